#include "hom/minigames/kinds/physical/puzzle_minigame_editor.h"

namespace hom {

namespace {

PuzzleMinigameEditorMaker& Maker()
{
    static PuzzleMinigameEditorMaker maker;
    return maker;
}

} // namespace

void SetPuzzleMinigameEditorMaker(const PuzzleMinigameEditorMaker& maker) { Maker() = maker; }

const PuzzleMinigameEditorMaker& GetPuzzleMinigameEditorMaker() { return Maker(); }

} // namespace hom
