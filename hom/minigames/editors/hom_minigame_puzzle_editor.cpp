#include "hom/minigames/editors/hom_minigame_puzzle_editor.h"

#include "engine/puzzle/puzzle_editor.h"
#include "hom/minigames/kinds/physical/hom_minigame_puzzlebase.h"

namespace hom {

namespace {

constexpr const char* kHelp = "Editor Help [H]:\t\t\t\t\t\t     \n";

} // namespace

HOMMinigamePuzzleEditor::HOMMinigamePuzzleEditor(HOMMinigamePuzzleBase* minigame)
    : HOMMinigameEditorBase(minigame, "puzzle"), game(*minigame)
{
    helpText = kHelp;
    dialogFolder = "Puzzle";
}

HOMMinigamePuzzleEditor::~HOMMinigamePuzzleEditor() = default;

puzzle::PuzzleEditorLink* HOMMinigamePuzzleEditor::PuzzleEditor() const { return game.FindEditablePuzzle(); }

void HOMMinigamePuzzleEditor::Tick(float dt)
{
    HOMMinigameEditorBase::Tick(dt);
    if (!finished)
        PuzzleEditor();
}

// The puzzle's editor takes the keys first, F9 and F10 among them: it
// saves and loads the puzzle. F4 asks it to close; its puzzle deletes it
// and the next frame opens a new one.
bool HOMMinigamePuzzleEditor::OnKeyDown(int32_t key)
{
    if (!AcceptsKey(key))
        return finished;
    puzzle::PuzzleEditorLink* link = PuzzleEditor();
    if (!link)
        return EditorMain::OnKeyDown(key);
    link->OnEditorKey(key);
    return true;
}

void HOMMinigamePuzzleEditor::OnKeyHeld(int32_t key)
{
    HOMMinigameEditorBase::OnKeyHeld(key);
    if (finished || IsConsoleOpen())
        return;
    if (puzzle::PuzzleEditorLink* link = PuzzleEditor())
        link->OnEditorKeyHeld(key);
}

void HOMMinigamePuzzleEditor::OnMouseMove(const math::Vec2& oldPosition, const math::Vec2& newPosition)
{
    HOMMinigameEditorBase::OnMouseMove(oldPosition, newPosition);
    if (puzzle::PuzzleEditorLink* link = finished ? nullptr : PuzzleEditor())
        link->OnEditorMove(newPosition);
}

void HOMMinigamePuzzleEditor::OnMouseDown(int32_t button, const math::Vec2& position)
{
    HOMMinigameEditorBase::OnMouseDown(button, position);
    if (puzzle::PuzzleEditorLink* link = finished ? nullptr : PuzzleEditor())
        link->OnEditorButton(button, true, position);
}

void HOMMinigamePuzzleEditor::OnMouseUp(int32_t button, const math::Vec2& position)
{
    HOMMinigameEditorBase::OnMouseUp(button, position);
    if (puzzle::PuzzleEditorLink* link = finished ? nullptr : PuzzleEditor())
        link->OnEditorButton(button, false, position);
}

void HOMMinigamePuzzleEditor::OnWheel(int32_t steps, const math::Vec2& position)
{
    HOMMinigameEditorBase::OnWheel(steps, position);
    if (puzzle::PuzzleEditorLink* link = finished ? nullptr : PuzzleEditor())
        link->OnEditorWheel(steps);
}

HOMMinigameEditorBase* MakePuzzleMinigameEditor(HOMMinigamePuzzleBase& minigame, puzzle::PuzzleEditorLink* /*puzzleEditor*/)
{
    // The editor finds the current puzzle's editor itself on every event:
    // the puzzle replaces it after F4.
    auto* editor = new HOMMinigamePuzzleEditor(&minigame);
    editor->Activate();
    return editor;
}

} // namespace hom
