// The layout editor's own keys as a designer uses them over a room: the
// waypoint keys, the grid sizes and switches, snapping to other waypoints,
// the level list, the position snapshot, renumbering, tags and the puzzle
// plugin.
#include <gtest/gtest.h>

#include "editor/editor_plugin.h"
#include "engine/util/log.h"
#include "engine/ui/lists/ui_list.h"
#include "engine/ui/ui_manager.h"
#include "engine/ui/ui_widget.h"
#include "engine/ui/widget_event.h"
#include "hom/rooms/hom_puzzle_editor.h"
#include "hom/rooms/hom_room.h"
#include "hom/rooms/layout_editor/hom_layout_brushes.h"
#include "platform/win32/virtual_keys.h"
#include "tests/hom/startup/layout_editor_kit.h"

namespace layoutkit {
namespace {

constexpr uint32_t kDemoWaypoints = 9;

// The digit keys count from 1 and the types from 0, so '4' starts type 3, while the hover text
// shows the key's number again.
TEST_F(LayoutEditorTest, KeysOneToNineStartWaypointsOfTypesZeroToEight)
{
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(Layout().waypoints.Count(), kDemoWaypoints) << "the demo's layout file";
    EXPECT_EQ(editor::EditorMain::AutosavePrefix(), "layoutedit");
    EXPECT_EQ(editor->dialogFolder, "layouts");
    Move(200.0f, 600.0f);
    const struct {
        int32_t key;
        int32_t type;
        const char* shown;
    } cases[] = {{'1', 0, "Type 1 "}, {'9', 8, "Type 9 "}, {'4', 3, "Type 4 "}};
    for (const auto& c : cases) {
        // No Space comes between the keys, so each round also replaces the brush of the round
        // before. The count therefore stays at 10 and doesn't climb to 12.
        Key(c.key);
        auto* brush = dynamic_cast<hom::HOMLayoutBrushWP*>(editor->GetBrush());
        ASSERT_NE(brush, nullptr) << c.key;
        ASSERT_NE(brush->GetHeld(), nullptr);
        EXPECT_EQ(brush->GetHeld()->Type, c.type);
        // rfind from position 0 compares the start of the text only. The space after the digit
        // keeps "Type 1 " from matching a longer number.
        EXPECT_EQ(hom::HOMLayoutEditor::HoverText(*brush->GetHeld()).rfind(c.shown, 0), 0u)
            << hom::HOMLayoutEditor::HoverText(*brush->GetHeld());
        EXPECT_EQ(Layout().waypoints.Count(), kDemoWaypoints + 1) << "the previous brush took its waypoint along";
    }
    Key(platform::VK_SPACE);
    EXPECT_EQ(editor->GetBrush(), nullptr);
    EXPECT_EQ(Layout().waypoints.Count(), kDemoWaypoints);
}

// The steps build on each other: size and switch carry over from one block to the next, so moving
// a block changes what the later ones expect.
TEST_F(LayoutEditorTest, GridSizesStayWithinFourAndTwoHundredFiftySix)
{
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(editor->GetGridSize(), 32);
    EXPECT_FALSE(editor->IsGridOn());
    {
        // The modifier lasts for this scope only; the plain G after it needs Shift released, or it
        // would count as another size step.
        Held shift(KMOD_LSHIFT);
        for (int32_t expected : {16, 8, 4}) {
            Key('G');
            EXPECT_EQ(editor->GetGridSize(), expected);
            EXPECT_TRUE(editor->IsGridOn());
        }
    }
    Key('G');
    EXPECT_FALSE(editor->IsGridOn()) << "plain G switches the grid";
    {
        Held shift(KMOD_LSHIFT);
        Key('G');
        EXPECT_EQ(editor->GetGridSize(), 4) << "Shift+G at 4 only switches the grid on";
        EXPECT_TRUE(editor->IsGridOn());
    }
    {
        Held ctrl(KMOD_LCTRL);
        // The grid starts this loop switched on at size 4, and six doublings bring it to 256. The
        // switch isn't touched on the way, so the plain G that follows turns it off.
        for (int32_t expected : {8, 16, 32, 64, 128, 256}) {
            Key('G');
            EXPECT_EQ(editor->GetGridSize(), expected);
        }
    }
    Key('G');
    ASSERT_FALSE(editor->IsGridOn());
    {
        Held ctrl(KMOD_LCTRL);
        Key('G');
        EXPECT_EQ(editor->GetGridSize(), 256) << "Ctrl+G at 256 only switches the grid on";
        EXPECT_TRUE(editor->IsGridOn());
    }
    // A grid of 256 pixels: a new waypoint lands on the nearest line crossing.
    Move(300.0f, 300.0f);
    Key('1');
    const hom::WaypointInfo* held = dynamic_cast<hom::HOMLayoutBrushWP*>(editor->GetBrush())->GetHeld();
    // The pointer is sent again at the same place because the brush now exists and can take its
    // position from the move.
    Move(300.0f, 300.0f);
    // With lines every 256 pixels, 300 is 44 past the first line and 212 short of the second, so
    // both coordinates go to 256.
    EXPECT_FLOAT_EQ(held->Pos.x, 256.0f / kWidth);
    EXPECT_FLOAT_EQ(held->Pos.y, 256.0f / kHeight);

    Key('W');
    EXPECT_TRUE(editor->IsSnappingToWaypoints());
    EXPECT_FALSE(editor->IsGridOn()) << "snapping to waypoints turns the grid off";
    // The brush is put away first, so the last G is pressed with only the snapping mode left on.
    Key(platform::VK_SPACE);
    Key('G');
    EXPECT_FALSE(editor->IsSnappingToWaypoints()) << "G then turns snapping off";
    EXPECT_TRUE(editor->IsGridOn());
}

TEST_F(LayoutEditorTest, ASnappedWaypointLiesOnTheOthersAxisSixPixelsAwayItDoesNot)
{
    ASSERT_NE(Open(), nullptr);
    Key('W');
    // card_2 stands at (683, 245.76) and card_5 at (683, 522.24).
    const hom::WaypointInfo* card2 = Layout().FindWaypoint("card_2", false);
    ASSERT_NE(card2, nullptr);
    // The start is 43 pixels from the x that card_2 and card_5 share, well outside the snapping
    // distance.
    Move(640.0f, 400.0f);
    Key('1');
    const hom::WaypointInfo* held = dynamic_cast<hom::HOMLayoutBrushWP*>(editor->GetBrush())->GetHeld();
    ASSERT_NE(held, nullptr);
    Move(683.0f + 5.0f, 400.0f);
    // The comparison is exact on purpose: snapping has to give the other waypoint's own
    // coordinate, not one rounded through pixels.
    EXPECT_EQ(held->Pos.x, card2->Pos.x) << "5 pixels away: on its x";
    // The axes snap separately. At y 400 the pointer is about 154 pixels from card_2 and 122 from
    // card_5, so y follows the pointer while x is snapped.
    EXPECT_FLOAT_EQ(held->Pos.y, 400.0f / kHeight);
    Move(683.0f + 6.0f, 400.0f);
    EXPECT_FLOAT_EQ(held->Pos.x, 689.0f / kWidth) << "6 pixels away: not snapped";
    // Now the axes change roles: y is 4 pixels from card_2's, while x is 123 pixels from 683 and
    // stays free.
    Move(560.0f, 245.76f - 4.0f);
    EXPECT_EQ(held->Pos.y, card2->Pos.y) << "on its y";
    EXPECT_FLOAT_EQ(held->Pos.x, 560.0f / kWidth);
    // The UID is kept before the click so that the layout itself can be asked for the waypoint
    // afterwards, without going through the brush or its pointer.
    const int32_t placed = held->UID;
    Click(560.0f, 245.76f - 4.0f);
    const hom::WaypointInfo* put = Layout().FindWaypointByUID(placed);
    ASSERT_NE(put, nullptr) << "the click leaves it";
    EXPECT_EQ(put->Pos.y, card2->Pos.y);
}

TEST_F(LayoutEditorTest, TheLevelListFiltersTheRoomTableAndEscClosesIt)
{
    ASSERT_NE(Open(), nullptr);
    Key('R');
    ui::UIWidget* panel = editor->GetLevelListPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->IsVisible());
    ASSERT_NE(editor->GetLevelList(), nullptr);
    EXPECT_EQ(editor->GetLevelList()->GetDataRowCount(), 3) << "every room with an empty filter";
    ASSERT_NE(editor->GetFilterField(), nullptr);
    editor->GetFilterField()->SetText("desk");
    // Setting the text stands for typing and the event for Enter; the row count is checked after
    // both.
    editor->GetFilterField()->FireEvent(ui::kEventTextEnter);
    ASSERT_EQ(editor->GetLevelList()->GetDataRowCount(), 2);
    // Rows count from 0, so row 1 is the second match, after "desk_cards".
    EXPECT_EQ(editor->GetLevelList()->GetItem(1, 0)->text, u"desk_study") << "in the table's order";
    // Esc closes the list while its filter still holds the text focus, and
    // the focus goes with it so the editor's keys work again.
    ASSERT_TRUE(ui::UIManager::Get().IsTextInputActive()) << "the filter has the focus";
    Key(platform::VK_ESCAPE);
    EXPECT_FALSE(panel->IsVisible());
    EXPECT_FALSE(ui::UIManager::Get().IsTextInputActive());
    EXPECT_FALSE(ui::UIManager::Get().enabled) << "interface drawing goes off with the list";
    Key(platform::VK_ESCAPE);
    EXPECT_FALSE(panel->IsVisible()) << "a hidden list leaves Esc to the framework";

    // A row clicked: the list goes and the edited room becomes that room.
    Key('R');
    ASSERT_TRUE(panel->IsVisible());
    ui::UIListWidget* list = editor->GetLevelList();
    ASSERT_EQ(list->GetDataRowCount(), 2) << "the filter is kept";
    ASSERT_NE(list->boundClick.call, nullptr);
    // The list's bound handler is called directly with the first cell of row 1, so the test
    // doesn't depend on where the row is drawn. That row is "desk_study" only because the filter
    // from before still applies.
    list->boundClick.call(list->boundClick.object, list->GetItem(1, 0), true, list);
    EXPECT_FALSE(panel->IsVisible());
    ASSERT_NE(Layout().room, nullptr);
    EXPECT_EQ(Layout().room->name, "desk_study");
}

TEST_F(LayoutEditorTest, ARestoredSnapshotSkipsDeletedWaypointsAndIRenumbers)
{
    ASSERT_NE(Open(), nullptr);
    Key('Z');
    EXPECT_EQ(editor->SnapshotSize(), kDemoWaypoints);
    // This is a copy, not a reference, because the waypoint itself is moved below and the old
    // position is needed for the comparison.
    const math::Vec2 card1 = Layout().FindWaypointByUID(1)->Pos;
    // Pick up card_1, put it down elsewhere; delete card_2 with a right click.
    Click(409.8f, 245.76f);
    ASSERT_NE(dynamic_cast<hom::HOMLayoutBrushWP*>(editor->GetBrush()), nullptr);
    Move(300.0f, 100.0f);
    // The first click picked the waypoint up, and this second one puts it down, which is why the
    // brush is gone afterwards.
    Click(300.0f, 100.0f);
    EXPECT_EQ(editor->GetBrush(), nullptr) << "a moved waypoint ends the brush";
    EXPECT_FLOAT_EQ(Layout().FindWaypointByUID(1)->Pos.x, 300.0f / kWidth);
    Click(683.0f, 245.76f, 1);
    EXPECT_EQ(Layout().FindWaypointByUID(2), nullptr) << "a right click deletes the waypoint";
    {
        // Z alone takes a snapshot and Ctrl+Z restores it, so a missing modifier here would
        // overwrite the saved positions with the moved ones.
        Held ctrl(KMOD_LCTRL);
        Key('Z');
    }
    EXPECT_EQ(Layout().FindWaypointByUID(1)->Pos.x, card1.x) << "back at the snapshot";
    EXPECT_EQ(Layout().FindWaypointByUID(2), nullptr) << "a deleted waypoint stays deleted";
    EXPECT_EQ(Layout().waypoints.Count(), kDemoWaypoints - 1);

    // The index is compared with its value just before the key, since the edits above may already
    // have added steps.
    const int32_t undoBefore = editor::EditorMain::UndoIndex();
    Key('I');
    EXPECT_EQ(editor::EditorMain::UndoIndex(), undoBefore + 1) << "an undo step first";
    // Renumbering follows the order in the list and closes the gap left by UID 2: the eight
    // waypoints get 1 to 8, and card_3 drops from 3 to 2.
    for (uint32_t at = 0; at < Layout().waypoints.Count(); ++at)
        EXPECT_EQ(Layout().waypoints[at]->UID, int32_t(at + 1));
    EXPECT_EQ(Layout().FindWaypoint("card_3", false)->UID, 2);
}

TEST_F(LayoutEditorTest, TTagsTheWaypointUnderThePointerAndATakenTagChangesNothing)
{
    ASSERT_NE(Open(), nullptr);
    hom::WaypointInfo* card1 = Layout().FindWaypoint("card_1", false);
    ASSERT_NE(card1, nullptr);
    Move(409.8f, 245.76f);
    Key('T');
    ui::UIWidget* entry = editor->GetTagEntry();
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->GetText(), "card_1");
    Tick();
    EXPECT_TRUE(ui::UIManager::Get().IsTextInputActive()) << "the entry has the focus";
    entry->SetText("card_2");
    entry->FireEvent(ui::kEventTextEnter);
    EXPECT_EQ(card1->Tag, "card_1") << "a tag of another waypoint is refused";
    // The lookup still has to find the waypoint with UID 2, which shows that the refused tag
    // didn't end up on two waypoints.
    EXPECT_EQ(Layout().FindWaypoint("card_2", false)->UID, 2);
    // The same entry is used again, so a refusal must leave it open; only the accepted tag closes
    // it and releases the focus.
    entry->SetText("first_card");
    entry->FireEvent(ui::kEventTextEnter);
    EXPECT_EQ(card1->Tag, "first_card");
    EXPECT_EQ(Layout().FindWaypoint("first_card", false), card1);
    EXPECT_FALSE(ui::UIManager::Get().IsTextInputActive()) << "the entry closes";
}

TEST_F(LayoutEditorTest, CtrlOneOpensThePuzzleEditorOnANewPuzzleItemOfTheRoom)
{
    files.Put("puzzle/new_puzzle.lua", "Objects = { }");
    ASSERT_NE(Open(), nullptr);
    {
        // Without Ctrl the same key would start a waypoint of type 0, so the modifier decides
        // between the two meanings.
        Held ctrl(KMOD_LCTRL);
        Key('1');
    }
    auto* plugin = dynamic_cast<hom::HOMPuzzleEditor*>(editor->GetPlugin());
    ASSERT_NE(plugin, nullptr) << log.All();
    EXPECT_EQ(plugin->GetItemName(), "__editor_puzzle_item");
    EXPECT_EQ(editor->GetBrush(), nullptr) << "Ctrl+1 starts no waypoint";

    // A layout with a null room reaches the refusal directly: the maker returns null and logs a
    // warning. The editor's own layout has a room and can't show this.
    hom::HOMLayout roomless(nullptr, false);
    EXPECT_EQ(hom::CreatePuzzlePlugin(editor, &roomless), nullptr);
    EXPECT_TRUE(log.Contains("Can't start puzzle editor without valid room!!!", util::MSG_WARNING)) << log.All();
}

TEST_F(LayoutEditorTest, PWithoutAPreviewImageAsksForOneAndACancelPlacesNothing)
{
    ASSERT_NE(Open(), nullptr);
    // The preview image is read through the class, not through this editor, so the test first
    // makes sure that no image is set already.
    ASSERT_TRUE(hom::HOMLayoutEditor::PreviewImage().empty());
    // A brush is started so that there is something for P to end.
    Key('1');
    dialog.answer = "";
    Key('P');
    EXPECT_EQ(editor->GetBrush(), nullptr) << "P ends the brush";
    // This has to be an ASSERT, because the checks after it index the first request.
    ASSERT_EQ(dialog.asked.size(), 1u);
    EXPECT_FALSE(dialog.asked[0].save);
    EXPECT_EQ(dialog.asked[0].title, "Load image");
    EXPECT_EQ(dialog.asked[0].extension, "png");
    EXPECT_EQ(dialog.asked[0].folder, "img");
    EXPECT_TRUE(hom::HOMLayoutEditor::PreviewImage().empty());
    EXPECT_TRUE(Layout().waypointItems.empty());
}

} // namespace
} // namespace layoutkit
