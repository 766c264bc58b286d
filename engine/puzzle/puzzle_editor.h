#pragma once
// The puzzle editor belongs to the developer tools, which are built on top
// of the engine: a puzzle opens one through the maker the tools install.
// Until they do, no editor opens and the log says so once.
#include "engine/math/vector.h"
#include "engine/ui/service_slot.h"

namespace puzzle {

class Puzzle;

// What the puzzle asks of its open editor; the puzzle does not own it.
class PuzzleEditor {
public:
    virtual ~PuzzleEditor() = default;
    virtual void Update(float dt) = 0;
    virtual void Render(const math::Vec2& view, float zoom) = 0;
};

class PuzzleEditorMaker : public ui::ServiceSlot<PuzzleEditorMaker> {
public:
    virtual ~PuzzleEditorMaker() = default;
    // An editor of the puzzle with no parent editor; null when none opens.
    virtual PuzzleEditor* Create(Puzzle& puzzle);
};

} // namespace puzzle
