#pragma once
// The physical puzzle's editor: a plugin of the editor framework over one
// puzzle, with seven brushes on the digit keys (create objects, draw
// paths, create and edit volumes, assign target volumes, set pivots, set
// rotations, set the visuals' images). With no brush a left click takes up
// the object under the pointer to place it, or else edits the volume
// there; a right click removes the object there. F4 asks to close.
//
// Hosted by another editor (the puzzle minigame's, the layout editor's
// plugin), or host-less as the puzzle's own editor, which the puzzle ticks,
// draws, feeds and deletes after the close request. Positions are screen
// fractions; puzzle points are the puzzle's view + screen / zoom.
// Main thread only.
#include <cstdint>

#include "editor/editor_plugin.h"
#include "engine/puzzle/puzzle_editor.h"

namespace puzzle {

class PuzObjBase;
class Puzzle;

class PuzzleEditor : public editor::EditorPlugin, public PuzzleEditorLink {
public:
    static constexpr int32_t kCloseKey = 115; // F4

    PuzzleEditor(editor::EditorMain* host, Puzzle* puzzle);
    ~PuzzleEditor() override;

    // F4 asks to close.
    bool OnKey(int32_t key) override;
    // With no brush: the object under the point is placed anew, else the
    // volume under it is edited.
    bool OnLeftClickNoBrush(const math::Vec2& position) override;
    // With no brush: the object under the point is marked for removal.
    bool OnEditorRightClick(const math::Vec2& position) override;
    // A finished path brush's spline becomes a new path of the puzzle.
    void AddSpline(const math::Spline2D& spline) override;

    // The puzzle's own editor.
    void Update(float dt) override { Tick(dt); }
    void Render(const math::Vec2& view, float zoom) override { EditorMain::Render(view, zoom); }
    void OnEditorKey(int32_t key) override { OnKeyDown(key); }
    void OnEditorKeyHeld(int32_t key) override { OnKeyHeld(key); }
    void OnEditorButton(int32_t button, bool down, const math::Vec2& point) override;
    void OnEditorMove(const math::Vec2& point) override { EditorMain::OnMouseMove(point); }
    void OnEditorWheel(int32_t steps) override { EditorMain::OnWheel(steps); }
    bool WantsClose() const override { return closeRequested; }

    // The edited puzzle; it changes as the room editor steps.
    Puzzle* GetPuzzle() const { return puzzle_; }

protected:
    void SetPuzzle(Puzzle* puzzle);
    // The first object under the puzzle point whose visual agrees.
    PuzObjBase* ObjectAt(const math::Vec2& point) const;

private:
    Puzzle* puzzle_; // not owned
};

// Installs the maker of the puzzles' own editors; the program calls it at
// start-up with its other editors, and the removal at shut-down.
void InstallPuzzleEditors();
void RemovePuzzleEditors();

} // namespace puzzle
