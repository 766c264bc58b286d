#pragma once
// The physical-puzzle minigame's editor, opened over the running minigame:
// it hands the developer's keys and pointer to the puzzle object editor of
// the minigame's current puzzle, which its puzzle owns, ticks and draws.
// F4 closes that editor; the puzzle deletes it and this editor opens a new
// one on the next frame, so F4 restarts the puzzle object editor.
// Main thread only.
#include <cstdint>

#include "hom/minigames/hom_minigame_editor_base.h"

namespace puzzle {
class PuzzleEditorLink;
}

namespace hom {

class HOMMinigamePuzzleBase;

class HOMMinigamePuzzleEditor : public HOMMinigameEditorBase {
public:
    static constexpr int32_t kRestartKey = 115; // F4

    explicit HOMMinigamePuzzleEditor(HOMMinigamePuzzleBase* minigame);
    ~HOMMinigamePuzzleEditor() override;

    // The current puzzle's editor is opened again once its puzzle dropped it.
    void Tick(float dt) override;
    bool OnKeyDown(int32_t key) override;
    using HOMMinigameEditorBase::OnKeyDown;
    void OnKeyHeld(int32_t key) override;
    using HOMMinigameEditorBase::OnKeyHeld;
    void OnMouseMove(const math::Vec2& oldPosition, const math::Vec2& newPosition) override;
    using HOMMinigameEditorBase::OnMouseMove;
    void OnMouseDown(int32_t button, const math::Vec2& position) override;
    void OnMouseUp(int32_t button, const math::Vec2& position) override;
    void OnWheel(int32_t steps, const math::Vec2& position) override;
    using HOMMinigameEditorBase::OnWheel;

    // The puzzle object editor of the minigame's current puzzle, or null.
    puzzle::PuzzleEditorLink* PuzzleEditor() const;

    HOMMinigamePuzzleBase& game;
};

// The maker the physical-puzzle minigame asks for its editor.
HOMMinigameEditorBase* MakePuzzleMinigameEditor(HOMMinigamePuzzleBase& minigame, puzzle::PuzzleEditorLink* puzzleEditor);

} // namespace hom
