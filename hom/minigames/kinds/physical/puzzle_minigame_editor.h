#pragma once
// The physical-puzzle minigame's editor belongs to the developer tools: it
// hosts the puzzle editor of the room's puzzle. The tools install its maker
// here; a program without them opens no editor, and says so.
#include "hom/minigames/hom_minigame_editor_base.h"

namespace puzzle {
class PuzzleEditorLink;
}

namespace hom {

class HOMMinigamePuzzleBase;

struct PuzzleMinigameEditorMaker {
    // The editor of the minigame, handed the puzzle editor it hosts (null
    // when no puzzle can be edited); owned by the minigame once made.
    HOMMinigameEditorBase* (*create)(HOMMinigamePuzzleBase& minigame, puzzle::PuzzleEditorLink* puzzleEditor) = nullptr;
};

void SetPuzzleMinigameEditorMaker(const PuzzleMinigameEditorMaker& maker);
const PuzzleMinigameEditorMaker& GetPuzzleMinigameEditorMaker();

} // namespace hom
