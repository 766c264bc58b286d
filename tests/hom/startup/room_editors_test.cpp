// The developer editors a room opens in a developer run, as the program
// wires them: F3 opens the particle editor on an empty system of its own and
// closes it again, the room hands it its frame and keys meanwhile; a puzzle
// item's puzzle hears F4 and opens its own editor through the installed maker.
// F6 opens the editors of the room's cutscene entry items one after another
// (here a snow and a particle cutscene) and the room hands the open one its
// keys; leaving the room closes it.
#include <gtest/gtest.h>

#include "editor/cutscene/part_editor.h"
#include "editor/cutscene/particle_editor.h"
#include "editor/cutscene/vfx_snow_editor.h"
#include "editor/puzzle_editor.h"
#include "engine/cutscene/effects/particle_cutscene.h"
#include "engine/cutscene/effects/vfx_snow_layer.h"
#include "engine/part2d/part2d_system.h"
#include "engine/puzzle/puzzle.h"
#include "hom/items/kinds/hom_item_puzzle.h"
#include "hom/items/video/hom_item_vfxentry.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/items/item_data.h"
#include "tests/hom/support/design_rows.h"
#include "tests/hom/startup/wiring_kit.h"
#include "tests/support/temp_dir.h"

namespace wirekit {
namespace {

class RoomEditorsTest : public WiredTest {
    // The editors' undo steps go into the working folder: a scratch one.
    testkit::TempDir undoFolder_;
    testkit::WorkingFolder inUndoFolder_{undoFolder_.Path()};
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

class RoomEntryEditorsTest : public WiredTest {
    // The editors' undo steps go into the working folder: a scratch one.
    testkit::TempDir undoFolder_;
    testkit::WorkingFolder inUndoFolder_{undoFolder_.Path()};
protected:
    RoomEntryEditorsTest()
    {
        files.Put("cutscenes/snowfall.lua", R"(SnowVFX = { Layers = { { Max = 6, Texture = "flake.png" } } })");
        files.Put("cutscenes/sparks.lua", "ParticleCutscene = { Particles = { { Name = 'sparks' } } }");
        files.Put("rooms/e.lua", "Layers = { { Name = 'snowfall[SnowVFX]', X = 0, Y = 0, Width = 100, Height = 100, "
                                 "ImageWidth = 100, ImageHeight = 100, LayerID = 4 }, "
                                 "{ Name = 'sparks[PartCutscene]', X = 0, Y = 0, Width = 100, Height = 100, "
                                 "ImageWidth = 100, ImageHeight = 100, LayerID = 3 } }");
        homkit::ReadRows<hom::ItemData>("Items = { { Name = 'snowfall', IsVisible = true, IsActive = true }, "
                                        "{ Name = 'sparks', IsVisible = true, IsActive = true } }");
    }

    cutscene::VFXEntry* EntryOf(hom::HOMRoom& room, const char* name)
    {
        auto* item = dynamic_cast<hom::HOMItemVFXEntry*>(room.FindItem(name, false, nullptr));
        if (!item)
            return nullptr;
        item->Update(0.0f, true);
        return dynamic_cast<cutscene::VFXEntry*>(item->entry);
    }
};

TEST_F(RoomEntryEditorsTest, F6OpensTheCutsceneEntriesEditorsInTurnAndTheRoomHandsThemItsKeys)
{
    Enter("RoomE");
    ASSERT_NE(state->currentRoom, nullptr);
    hom::HOMRoom& room = *state->currentRoom;
    auto* snow = dynamic_cast<cutscene::VFXSnowLayer*>(EntryOf(room, "snowfall"));
    auto* sparks = dynamic_cast<cutscene::ParticleSystem*>(EntryOf(room, "sparks"));
    ASSERT_NE(snow, nullptr);
    ASSERT_NE(sparks, nullptr);
    ASSERT_TRUE(policy.AllowsEditors()) << "a developer run";

    room.OnKeyDown(hom::HOMRoom::kEntryEditorKey);
    auto* snowEditor = dynamic_cast<cutscene::VFXSnowEditor*>(snow->GetEditor());
    ASSERT_NE(snowEditor, nullptr) << "the first entry item's editor, in the room's item order";
    EXPECT_EQ(room.GetEditedEntry(), snow);
    EXPECT_TRUE(room.IsEditing());
    room.OnKeyDown('1');
    EXPECT_NE(snowEditor->GetBrush(), nullptr) << "the room hands the editor its keys";

    room.OnKeyDown(hom::HOMRoom::kEntryEditorKey);
    EXPECT_FALSE(snow->IsEditing());
    auto* particleEditor = dynamic_cast<cutscene::ParticleEditor*>(sparks->GetEditor());
    ASSERT_NE(particleEditor, nullptr) << "then the next one's";
    room.OnKeyDown(cutscene::ParticleEditor::kNewGroupKey);
    EXPECT_EQ(sparks->Groups().size(), 2u);

    room.OnKeyDown(hom::HOMRoom::kEntryEditorKey);
    EXPECT_FALSE(sparks->IsEditing());
    EXPECT_EQ(room.GetEditedEntry(), nullptr) << "after the last, none";
    EXPECT_FALSE(room.IsEditing());

    room.OnKeyDown(hom::HOMRoom::kEntryEditorKey);
    ASSERT_TRUE(snow->IsEditing());
    room.CloseEntryEditor();
    EXPECT_FALSE(snow->IsEditing()) << "leaving the room closes the editor before its entries go back";
}

} // namespace
} // namespace wirekit
