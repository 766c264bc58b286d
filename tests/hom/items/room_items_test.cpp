// The room's side of its items: sorting by layer, finding an item by name
// in linked rooms without coming back, layer overrides of waypoint slots,
// and named action lists run on an item.
#include <gtest/gtest.h>

#include "tests/hom/actions/core/action_kit.h"
#include "tests/hom/items/item_kit.h"

namespace {

using itemkit::AddTestItem;

// Rooms are put together by hand and questioned directly, with nothing drawn. The tests look at
// what a call leaves in the room, such as the order of its items, its override pairs or its
// running actions, as well as at what it returns. Those that add items load the item table first.
TEST(RoomItemsTest, SortingPutsTheLargerLayerFirst)
{
    itemkit::LoadItemTable();
    hom::HOMRoom room;
    hom::HOMItem* front = AddTestItem(room, "front", 0, 0, 1, 1, 1);
    hom::HOMItem* back = AddTestItem(room, "back", 0, 0, 1, 1, 9);
    hom::HOMItem* middle = AddTestItem(room, "middle", 0, 0, 1, 1, 5);
    EXPECT_TRUE(room.needsSort);
    EXPECT_EQ(room.SortItems(true), 3);
    EXPECT_EQ(room.items, (std::vector<hom::HOMItem*>{back, middle, front}));
    EXPECT_FALSE(room.needsSort);
}

TEST(RoomItemsTest, FindingThroughLinkedRoomsEndsWhereItStarted)
{
    itemkit::LoadItemTable();
    hom::HOMRoom hall, study;
    hall.childRoom = &study;
    study.parentRoom = &hall;
    study.childRoom = &hall; // linked back both ways
    hall.parentRoom = &study;
    hom::HOMItem* book = AddTestItem(study, "book", 0, 0, 1, 1);
    // The flag lets the search leave the room; hall has no items of its own. Upper and lower case
    // count as the same.
    EXPECT_EQ(hall.FindItem("BOOK", false, nullptr), nullptr);
    EXPECT_EQ(hall.FindItem("BOOK", true, nullptr), book);
    // A missing name takes the search round the whole ring, where it must stop on its own.
    EXPECT_EQ(hall.FindItem("ghost", true, nullptr), nullptr);
    EXPECT_EQ(hom::FindActionTarget(&hall, "book"), book);
}

TEST(RoomItemsTest, LayerOverrides)
{
    hom::HOMRoom room;
    room.SetLayerOverride(3, hom::HOMRoom::kRemoveOverride);
    EXPECT_TRUE(room.layerOverrides.empty()) << "removing a missing pair appends nothing";
    room.SetLayerOverride(-1, 5);
    room.SetLayerOverride(3, 7);
    // Slot 3 has its own pair, while slot 4 has none and takes the value stored under -1.
    EXPECT_EQ(room.GetLayerOverride(3, 0), 7);
    EXPECT_EQ(room.GetLayerOverride(4, 0), 5);
    room.SetLayerOverride(-2, 1);
    room.SetLayerOverride(-1, hom::HOMRoom::kRemoveOverride);
    // With the -1 pair gone, slot 4 gets the caller's default, and the 1 given for -2 plays no
    // part.
    EXPECT_EQ(room.GetLayerOverride(4, 0), 0);
    room.SetLayerOverride(3, 8);
    // Setting slot 3 again replaces its value, and nothing is kept for -2.
    EXPECT_EQ(room.layerOverrides.size(), 1u);
    EXPECT_EQ(room.GetLayerOverride(3, 0), 8);
}

TEST(RoomItemsTest, NamedActionListsRunOnTheirItemOrStayWithTheRoom)
{
    itemkit::LoadItemTable();
    actionkit::Kit kit;
    kit.rows.Add({"open_all", "TIMED", "", -1.0f, "", "", ""});
    kit.rows.Add({"open_all", "TIMED", "lid", -1.0f, "", "", ""});
    hom::HOMRoom room;
    hom::HOMItem* lid = AddTestItem(room, "lid", 0, 0, 1, 1);
    // The finder turns the "lid" of the second row into an item. The factory is shared, so the
    // finder is taken out again after the run.
    hom::HOMActionFactory::Get().SetItemFinder(&hom::FindActionTarget);
    room.RunNamedActions("open_all", nullptr);
    hom::HOMActionFactory::Get().SetItemFinder(nullptr);
    // The row without an item name stays with the room; the other runs on the lid.
    EXPECT_EQ(room.runningActions.Actions().size(), 1u);
    EXPECT_EQ(lid->actions.Actions().size(), 1u);
    EXPECT_EQ(kit.Seen().executed, 2);
}

} // namespace
