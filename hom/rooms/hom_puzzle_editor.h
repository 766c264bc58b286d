#pragma once
// The puzzle editor over the puzzles placed in a room: the layout editor's
// plugin, which edits one puzzle item's puzzle at a time, and steps to the
// previous or next puzzle item of the layout's room with PgUp and PgDn.
// Main thread only.
#include <cstdint>
#include <string>

#include "editor/puzzle_editor.h"

namespace hom {

class HOMLayout;

class HOMPuzzleEditor : public puzzle::PuzzleEditor {
public:
    static constexpr int32_t kPreviousKey = 33; // PgUp
    static constexpr int32_t kNextKey = 34;     // PgDn

    HOMPuzzleEditor(HOMLayout* layout, editor::EditorMain* host, puzzle::Puzzle* puzzle);
    ~HOMPuzzleEditor() override;

    // PgUp and PgDn step; other keys are the puzzle editor's.
    bool OnKey(int32_t key) override;
    void RenderOverlay(const math::Vec2& view, float zoom) override;

    const std::string& GetItemName() const { return itemName_; }

private:
    // Walks the room's puzzle items from the current one; the next one with
    // another puzzle becomes current.
    void Step(int32_t direction);
    void RefreshItemName();

    HOMLayout* layout_; // not owned
    std::string itemName_;
};

} // namespace hom
