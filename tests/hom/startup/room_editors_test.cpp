// The developer editors a room opens in a developer run, as the program
// wires them: F3 opens the particle editor on an empty system of its own and
// closes it again, the room hands it its frame and keys meanwhile; a puzzle
// item's puzzle hears F4 and opens its own editor through the installed maker.
#include <gtest/gtest.h>

#include "editor/cutscene/part_editor.h"
#include "editor/puzzle_editor.h"
#include "engine/part2d/part2d_system.h"
#include "engine/puzzle/puzzle.h"
#include "hom/items/kinds/hom_item_puzzle.h"
#include "hom/rooms/hom_room.h"
#include "tests/hom/startup/wiring_kit.h"

namespace wirekit {
namespace {

class RoomEditorsTest : public WiredTest {
protected:
    RoomEditorsTest() { files.Put("rooms/e.lua", "Layers = { }"); }
};

TEST_F(RoomEditorsTest, F3OpensAndClosesTheParticleEditorAndF4APuzzlesOwnEditor)
{
    Enter("RoomE");
    hom::HOMRoom& room = *state->currentRoom;
    ASSERT_TRUE(policy.AllowsEditors()) << "a developer run";
    room.OnKeyDown(part2d::PartEditor::kEditorKey);
    ASSERT_NE(room.partEditor, nullptr);
    EXPECT_EQ(part2d::PartEditor::GetCurrent(), room.partEditor);
    EXPECT_TRUE(room.IsEditing());
    EXPECT_EQ(room.partEditor->GetSystem()->GroupCount(), 0u) << "a new empty system";
    room.OnKeyDown('H');
    EXPECT_FALSE(room.partEditor->showHelp) << "the room passes its keys on";
    room.Tick(0.02f);
    room.Render(math::Vec2(0.0f, 0.0f), 1.0f);
    room.OnKeyDown(part2d::PartEditor::kEditorKey);
    EXPECT_EQ(room.partEditor, nullptr);
    EXPECT_EQ(part2d::PartEditor::GetCurrent(), nullptr);

    auto* item = new hom::HOMItemPuzzle(&room);
    item->Init("board", "", 0, 0, 1366, 768, 10, "");
    room.AddItem(item);
    ASSERT_NE(item->puzzle, nullptr);
    room.OnKeyDown(puzzle::Puzzle::kEditorKey);
    EXPECT_NE(dynamic_cast<puzzle::PuzzleEditor*>(item->puzzle->editor), nullptr)
        << "the program installed the puzzles' own editors";
    room.OnKeyDown(puzzle::Puzzle::kEditorKey);
    item->puzzle->Update(0.02f);
    EXPECT_EQ(item->puzzle->editor, nullptr) << "closed by F4 again";
}

} // namespace
} // namespace wirekit
