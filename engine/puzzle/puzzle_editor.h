#pragma once
// The puzzle editor belongs to the developer tools, which are built on top
// of the engine: a puzzle opens one through the maker the tools install.
// Until they do, no editor opens and the log says so once.
#include <cstdint>
#include <memory>

#include "engine/math/vector.h"
#include "engine/ui/service_slot.h"

namespace puzzle {

class Puzzle;

// What the puzzle asks of the editor it opened for itself (one with no
// host editor). The puzzle owns it: it ticks and draws it after its own
// content, hands it its keys and pointer, and deletes it at its first
// update after the editor asked to close.
class PuzzleEditorLink {
public:
    virtual ~PuzzleEditorLink() = default;
    virtual void Update(float dt) = 0;
    virtual void Render(const math::Vec2& view, float zoom) = 0;
    virtual void OnEditorKey(int32_t /*key*/) {}
    virtual void OnEditorKeyHeld(int32_t /*key*/) {}
    // Button 0 is the left, 1 the right; the point in screen fractions.
    virtual void OnEditorButton(int32_t /*button*/, bool /*down*/, const math::Vec2& /*point*/) {}
    virtual void OnEditorMove(const math::Vec2& /*point*/) {}
    virtual void OnEditorWheel(int32_t /*steps*/) {}
    virtual bool WantsClose() const { return false; }
};

class PuzzleEditorMaker : public ui::ServiceSlot<PuzzleEditorMaker> {
public:
    virtual ~PuzzleEditorMaker() = default;
    // An editor of the puzzle with no parent editor; null when none opens.
    virtual std::unique_ptr<PuzzleEditorLink> Create(Puzzle& puzzle);
};

} // namespace puzzle
