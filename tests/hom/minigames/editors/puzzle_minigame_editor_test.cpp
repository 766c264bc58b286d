// The physical-puzzle minigame's editor, opened over the running minigame
// as the holder opens it: it hands the developer's keys on to the puzzle
// object editor of the room's puzzle, and F4, which closes that editor,
// makes the puzzle open a new one on the next frame.
#include <memory>
#include <string>

#include "editor/puzzle_editor.h"
#include "engine/puzzle/puzzle.h"
#include "hom/items/kinds/hom_item_puzzle.h"
#include "hom/minigames/editors/hom_minigame_puzzle_editor.h"
#include "hom/minigames/kinds/physical/hom_minigame_puzzlebase.h"
#include "hom/sys_opt/hom_sys_opt.h"
#include "platform/win32/virtual_keys.h"
#include "tests/hom/minigames/editors/editors_kit.h"
#include "tests/hom/minigames/minigame_kit.h"
#include "tests/support/log_capture.h"
#include "tests/support/memory_script_source.h"

namespace {

using editorkit::Key;
using editorkit::kF1;

constexpr const char* kBoard = R"(
Volumes = { { ID = 0, Volumes = { { Min = { 0.45, 0.05 }, Max = { 0.55, 0.25 } } } } }
Paths = {}
Objects = {
  { Type = "pickup", Pos = { 0.3, 0.3 }, Vis = "sprite", idle = "tile.png", Volumes = { { ID = 0, Correct = 1 } } },
}
)";

class PuzzleEditorTest : public minikit::PieceTest {
protected:
    PuzzleEditorTest()
    {
        files.Put("puzzle/board.lua", kBoard);
        puzzle::InstallPuzzleEditors();
    }
    ~PuzzleEditorTest() override
    {
        // The puzzle's sprites go while the kit's sprite registry still stands.
        room.Clear();
        puzzle::RemovePuzzleEditors();
    }

    editorkit::EditorScope scope;
    hom::HOMSysOpt policy;
    testkit::MemoryScriptSource files;
    testkit::LogCapture log;
};

TEST_F(PuzzleEditorTest, KeysReachThePuzzlesEditorAndF4RestartsIt)
{
    auto* item = new hom::HOMItemPuzzle(&room);
    item->Init("board", "", 0, 0, 1366, 768, 10, "board");
    room.AddItem(item);
    auto game = MakeKind<hom::HOMMinigamePuzzleBase>("Minigames = { { Name = 'puzzles', Type = 'puzzle' } }",
                                                     "puzzles");
    ASSERT_TRUE(game);
    game->Open();
    ASSERT_FALSE(game->entries.empty());
    puzzle::Puzzle* board = item->puzzle.get();
    ASSERT_NE(board, nullptr);

    game->OpenEditor(true);
    Key(kF1);
    auto* editor = dynamic_cast<hom::HOMMinigamePuzzleEditor*>(game->editor);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->dialogFolder, "Puzzle");
    auto* first = dynamic_cast<puzzle::PuzzleEditor*>(board->editor);
    ASSERT_NE(first, nullptr) << "the puzzle's editor is open";
    EXPECT_FALSE(editor->finished) << "the opening press did not close it";

    Key('1');
    EXPECT_NE(first->GetBrush(), nullptr) << "the key reached the puzzle's editor";
    // F9 is the puzzle's editor's too: the puzzle is saved.
    editorkit::AnsweringDialog dialog;
    dialog.answer = "board_saved.lua";
    Key(platform::VK_F1 + 8);
    EXPECT_EQ(dialog.asked.size(), 1u);
    EXPECT_NE(scope.folder.ReadFile("board_saved.lua").find("Objects"), std::string::npos);
    Key(hom::HOMMinigamePuzzleEditor::kRestartKey);
    EXPECT_TRUE(first->closeRequested);
    item->Tick(kFrame);
    game->Tick(kFrame);
    ASSERT_NE(board->editor, nullptr) << "a new puzzle editor after F4";
    EXPECT_FALSE(dynamic_cast<puzzle::PuzzleEditor*>(board->editor)->closeRequested);

    Key(kF1);
    game->Tick(kFrame);
    EXPECT_EQ(game->editor, nullptr);
    EXPECT_EQ(board->editor, nullptr) << "the minigame's close ends the puzzle's editor";
}

} // namespace
