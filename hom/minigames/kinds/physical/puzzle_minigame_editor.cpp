#include "hom/minigames/kinds/physical/puzzle_minigame_editor.h"

#include "hom/minigames/editors/hom_minigame_puzzle_editor.h"

namespace hom {

namespace {

PuzzleMinigameEditorMaker& Maker()
{
    // The developer tools' editor, installed here where the minigame asks.
    static PuzzleMinigameEditorMaker maker{&MakePuzzleMinigameEditor};
    return maker;
}

} // namespace

void SetPuzzleMinigameEditorMaker(const PuzzleMinigameEditorMaker& maker) { Maker() = maker; }

const PuzzleMinigameEditorMaker& GetPuzzleMinigameEditorMaker() { return Maker(); }

} // namespace hom
