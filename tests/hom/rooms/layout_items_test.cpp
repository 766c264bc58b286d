// Room items and the layout: item links carry waypoints with their items,
// items stand on waypoints, swap them and are forgotten when they go, and
// a layout outlives the release of its room.
#include <memory>
#include <vector>

#include "editor/editor_main.h"
#include "engine/util/log.h"
#include "hom/rooms/hom_room_cache.h"
#include "hom/sys_opt/hom_sys_opt.h"
#include "hom/tables/items/interactive_data.h"
#include "tests/hom/rooms/layout_kit.h"
#include "tests/support/temp_dir.h"

namespace {

// Items and waypoints are created in the fixture's layout and room, tied together by a link or by
// standing an item on a waypoint, and then moved, swapped or destroyed. A link makes waypoints
// follow an item, while a placed item follows its waypoint, so moving a linked item carries both.
// The tests compare what GetPos reports with the stored Pos, and look items up again after every
// change. The scratch folder is declared before the object that enters it, because its path is
// needed there and it must be destroyed last.
class LayoutItems : public layoutkit::LayoutTest {
    // The editors' undo steps go into the working folder: a scratch one.
    testkit::TempDir undoFolder_;
    testkit::WorkingFolder inUndoFolder_{undoFolder_.Path()};
protected:
    hom::WaypointInfo* At(float x, float y, int32_t type = 0) { return layout.CreateWaypoint({x, y}, type, 0.0f, -1, -1); }
};

TEST_F(LayoutItems, AWaypointFollowsItsLinkedItemAndCarriesTheItemStandingOnIt)
{
    // UIDs are handed out from 1 in order of creation, so shelf is 1 and other is 2. The UID lists
    // below rely on that order.
    hom::WaypointInfo* shelf = At(0.5f, 0.5f, 2);
    hom::WaypointInfo* other = At(0.2f, 0.2f, 1);
    hom::HOMItem* cart = AddItem("cart", 100, 100);
    hom::HOMItem* vase = AddItem("vase", 0, 0);
    // Linking does not pull the waypoint to the cart. The shelf stays at 0.5 and from then on
    // takes over only the distance the cart moves.
    layout.LinkItemToType(cart, 2);
    EXPECT_EQ(layout.FindLinkedItem(shelf), cart);
    EXPECT_EQ(layout.FindLinkedItem(other), nullptr);

    hom::PathInfo* path = layout.CreatePath(shelf);
    layout.AddPathPoint(path, other);
    // The curve is built here, while the shelf still stands at 0.5. The node check below depends
    // on this happening before the cart moves.
    layout.RebuildSpline(path);

    // Passing true also positions the item. The vase is 40 of 800 pixels wide, 0.05, so its left
    // edge lands at 0.5 - 0.025 = 0.475.
    ASSERT_TRUE(layout.AddWaypointItem(vase, shelf, true));
    EXPECT_EQ(vase->parent, cart) << "it moves with the linked item";
    EXPECT_FALSE(vase->RecordChanges || vase->RestoreFromSave) << "the profile keeps nothing of it";
    EXPECT_FLOAT_EQ(vase->pos.x, 0.5f - vase->size.x * 0.5f) << "centred";

    // One move runs through the whole chain: the cart goes 0.1 to the right, the shelf reports 0.6
    // and the vase's left edge goes to 0.575.
    cart->SetPos(cart->pos + math::Vec2{0.1f, 0.0f}, true);
    EXPECT_FLOAT_EQ(shelf->GetPos().x, 0.6f);
    EXPECT_FLOAT_EQ(shelf->Pos.x, 0.5f) << "the stored position stays";
    EXPECT_NEAR(vase->pos.x, 0.6f - vase->size.x * 0.5f, 1e-6f);
    math::Vec2 node;
    ASSERT_TRUE(path->spline->GetNodePosition(0, node));
    EXPECT_FLOAT_EQ(node.x, 0.5f) << "the path keeps its curve until rebuilt";

    EXPECT_FALSE(layout.AddWaypointItem(cart, shelf, true)) << "the waypoint is taken";
    EXPECT_FALSE(layout.AddWaypointItem(vase, other, true)) << "the vase stands on one already";
    // An item that stands on a waypoint may not have waypoints linked to it. The call logs one
    // message and leaves no link behind.
    layout.LinkItemToUIDs(vase, {2});
    EXPECT_EQ(log.Count("Cannot add a layered item 'vase' tp an item link structure!!", util::MSG_BADDATA), 1);
    EXPECT_EQ(layout.FindItemLink(vase), nullptr);

    std::vector<hom::HOMItem*> standing;
    // The vase stands on a waypoint of type 2, so asking for type 1 finds nothing, while -1
    // accepts every type.
    EXPECT_EQ(layout.GetWaypointItems(standing, 1), 0);
    EXPECT_EQ(layout.GetWaypointItems(standing, -1), 1);
}

TEST_F(LayoutItems, TheRoomsLinkRecordLinksItsItemsAndNamesTheMissingOnes)
{
    // This one takes UID 1 and type 0, which the record does not mention, so that the next two get
    // the UIDs 2 and 3 it names.
    At(0.1f, 0.1f, 0);
    hom::WaypointInfo* second = At(0.2f, 0.2f, 1);
    hom::WaypointInfo* third = At(0.3f, 0.3f, 2);
    hom::HOMItem* cart = AddItem("cart", 100, 100);
    room.name = "workshop";
    hom::LayoutItemLinkInfo entry;
    // The cart is linked to type 2 and to the UIDs 2 and 3. The second waypoint has type 1 and
    // matches by UID alone; the third matches both ways.
    entry.nodes.push_back(std::make_unique<hom::LayoutItemNode>(hom::LayoutItemNode{"cart", 2, 2, 3}));
    entry.nodes.push_back(std::make_unique<hom::LayoutItemNode>(hom::LayoutItemNode{"ghost", 0, -1, -1}));
    layout.SetupItemLinks(&entry);
    const hom::ItemLinkInfo* link = layout.FindItemLink(cart);
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->types, std::vector<int32_t>{2});
    EXPECT_EQ(link->uids, (std::vector<int32_t>{2, 3}));
    EXPECT_EQ(layout.FindLinkedItem(second), cart) << "by UID";
    EXPECT_EQ(layout.FindLinkedItem(third), cart);
    EXPECT_EQ(log.Count("Could not locate item 'ghost' in room 'workshop' !!", util::MSG_BADDATA), 1) << log.All();

    layout.SetupItemLinks(nullptr);
    EXPECT_TRUE(layout.itemLinks.empty()) << "set up again from nothing";
}

TEST_F(LayoutItems, SwappingHandsAnItemWithoutAWaypointTheOthers)
{
    hom::WaypointInfo* left = At(0.2f, 0.5f);
    hom::WaypointInfo* right = At(0.8f, 0.5f);
    hom::HOMItem* a = AddItem("a", 0, 0);
    hom::HOMItem* b = AddItem("b", 0, 0);
    hom::HOMItem* c = AddItem("c", 0, 0);
    // With false the item is only recorded on its waypoint and keeps its position, which is why a
    // is still at 0 after the swap.
    ASSERT_TRUE(layout.AddWaypointItem(a, left, false));
    ASSERT_TRUE(layout.AddWaypointItem(b, right, false));
    hom::WaypointInfo* ofA = nullptr;
    hom::WaypointInfo* ofB = nullptr;
    // The result counts the items that have a waypoint after the swap, and the two outputs tell
    // which one each item now has.
    EXPECT_EQ(layout.SwapWaypointItems(a, b, &ofA, &ofB), 2);
    EXPECT_EQ(ofA, right);
    EXPECT_EQ(ofB, left);
    EXPECT_EQ(layout.GetWaypointItem(left), b);
    EXPECT_FLOAT_EQ(a->pos.x, 0.0f) << "the items are not moved";

    hom::WaypointInfo* ofC = nullptr;
    // Here c had no waypoint, so it takes the right one from a, and a is left without. An output
    // nobody needs may be null.
    EXPECT_EQ(layout.SwapWaypointItems(c, a, &ofC, nullptr), 1);
    EXPECT_EQ(ofC, right);
    EXPECT_EQ(layout.GetWaypointItem(right), c);
    // Neither side has a waypoint to give. The output is still written, so ofA changes from its
    // earlier value to null.
    EXPECT_EQ(layout.SwapWaypointItems(a, nullptr, &ofA, &ofB), 0);
    EXPECT_EQ(ofA, nullptr);
}

TEST_F(LayoutItems, ItemsThatGoAwayAreForgottenAndClearingDeletesThePlacedOnes)
{
    hom::WaypointInfo* one = At(0.2f, 0.5f);
    hom::WaypointInfo* two = At(0.8f, 0.5f);
    hom::HOMItem* cart = AddItem("cart", 0, 0);
    hom::HOMItem* vase = AddItem("vase", 0, 0);
    layout.LinkItemToType(cart, 7);
    ASSERT_TRUE(layout.AddWaypointItem(vase, one, false));
    // The pointer is dead after this call. Both the waypoint and the link list hold such pointers,
    // so the layout must drop them when the room destroys an item.
    room.RemoveItem(vase, true);
    EXPECT_EQ(layout.GetWaypointItem(one), nullptr) << "a destroyed item leaves its waypoint";
    room.RemoveItem(cart, true);
    EXPECT_TRUE(layout.itemLinks.empty()) << "and its link";

    hom::HOMItem* lamp = AddItem("lamp", 0, 0);
    ASSERT_TRUE(layout.AddWaypointItem(lamp, two, false));
    // Counted with the lamp already in the room, so clearing has to bring the number down by
    // exactly one.
    const size_t before = room.items.size();
    layout.ClearLayeredItems();
    EXPECT_EQ(room.items.size(), before - 1) << "the room no longer holds it";
    EXPECT_EQ(layout.GetWaypointItem(two), nullptr);
    EXPECT_EQ(layout.waypoints.Count(), 2u) << "the marks stay";
}

TEST_F(LayoutItems, ARoomOverrideGivesThePlacedItemItsLayer)
{
    hom::WaypointInfo* slot = layout.CreateWaypoint({0.5f, 0.5f}, 1, 30.0f, 4, -1);
    // Alignment 1 puts the middle of the item's bottom edge on the point: with a height of 40 of
    // 600 pixels, the top lies at 0.5 - 0.0667 = 0.4333.
    slot->Alignment = 1;
    hom::HOMItem* vase = AddItem("vase", 0, 0);
    // Set before the item is placed, since the override is applied at that moment and wins over
    // the waypoint's layer 4.
    room.SetLayerOverride(1, 12);
    ASSERT_TRUE(layout.AddWaypointItem(vase, slot, true));
    EXPECT_EQ(vase->layer, 12);
    EXPECT_FLOAT_EQ(vase->rotation, 30.0f);
    EXPECT_FLOAT_EQ(vase->pos.y, 0.5f - vase->size.y) << "standing on the point";

    layout.PlaceLayeredItems();
    EXPECT_EQ(vase->layer, 4) << "placing again takes the waypoint's own layer";
    // The shift adds to the waypoint's own layer, 4 + 2 = 6, and the item standing there is taken
    // along.
    layout.ShiftWaypointLayers(2, false, 1);
    EXPECT_EQ(slot->Layer, 6);
    EXPECT_EQ(vase->layer, 6);
}

TEST_F(LayoutItems, AReleasedRoomLeavesTheLayoutUsableWithoutIt)
{
    hom::HOMSysOpt policy; // the room factory
    hom::HOMRoomCache& cache = hom::HOMRoomCache::Get();
    hom::HOMRoom* pooled = cache.AcquireRoom(nullptr, true);
    ASSERT_NE(pooled, nullptr);
    hom::HOMLayout own(pooled, false);
    hom::WaypointInfo* spot = own.CreateWaypoint({0.5f, 0.5f}, 0, 0.0f, -1, -1);
    // Opened before the release, so that the release has an editor to close.
    own.OpenEditor();
    cache.ReleaseRoom(pooled);
    EXPECT_EQ(own.room, nullptr);
    EXPECT_EQ(own.editor, nullptr) << "the editor closes with the room";

    hom::HOMItem* loose = AddItem("loose", 0, 0);
    // This item belongs to the fixture's room. With no room of its own the layout still records
    // who stands where, but does not position the item even though true is passed.
    EXPECT_TRUE(own.AddWaypointItem(loose, spot, true)) << "recorded without placing";
    EXPECT_FLOAT_EQ(loose->pos.x, 0.0f);
    EXPECT_EQ(own.AddLayeredItem("picture", "picture.png", own.CreateWaypoint({}, 0, 0.0f, -1, -1)), nullptr);
    // Forgetting an item works without a room too.
    own.ForgetItem(loose);
    EXPECT_EQ(own.GetWaypointItem(spot), nullptr);
}

TEST_F(LayoutItems, ALayeredItemWhosePictureDoesNotLoadIsNotMade)
{
    hom::WaypointInfo* spot = At(0.5f, 0.5f);
    const size_t before = room.items.size();
    EXPECT_EQ(layout.AddLayeredItem("picture", "missing.png", spot), nullptr);
    EXPECT_EQ(log.Count("Could not add layered item because failed to load sprite missing.png !!!",
                        util::MSG_WARNING),
              1)
        << log.All();
    // A failed picture must not leave a half-made item in the room.
    EXPECT_EQ(room.items.size(), before);
}

TEST_F(LayoutItems, WhileTheEditorIsOpenWaypointsStandWhereTheyAreStored)
{
    hom::WaypointInfo* shelf = At(0.5f, 0.5f, 2);
    hom::HOMItem* cart = AddItem("cart", 100, 100);
    layout.LinkItemToType(cart, 2);
    cart->SetPos(cart->pos + math::Vec2{0.1f, 0.0f}, true);
    // Confirms the link offset is in effect; otherwise the 0.5 read while the editor is open would
    // prove nothing.
    ASSERT_FLOAT_EQ(shelf->GetPos().x, 0.6f);

    layout.OpenEditor();
    const editor::EditorMain* opened = layout.editor.get();
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->dialogFolder, "layouts");
    EXPECT_FLOAT_EQ(shelf->GetPos().x, 0.5f) << "the editor edits stored positions";
    layout.OpenEditor();
    EXPECT_EQ(layout.editor.get(), opened) << "one editor at a time";
    layout.CloseEditor();
    EXPECT_EQ(layout.editor, nullptr);
    // Closing brings the offset back: the link and the distance moved survive the editing.
    EXPECT_FLOAT_EQ(shelf->GetPos().x, 0.6f);
    EXPECT_EQ(layout.GetTypeName(), "layout");
}

} // namespace
