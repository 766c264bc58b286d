/*
 * The default maker opens nothing: it notes the absence and returns null.
 */
#include "engine/puzzle/puzzle_editor.h"

#include "engine/app/absent_service.h"

namespace puzzle {

std::unique_ptr<PuzzleEditorLink> PuzzleEditorMaker::Create(Puzzle&)
{
    app::NoteServiceAbsent("puzzle editor");
    return nullptr;
}

} // namespace puzzle
