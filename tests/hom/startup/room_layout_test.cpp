// A room's layout as the program wires it: the room loads the layout its
// record names and links its items to it, the mover actions find the
// layout's waypoints through the services the policy installs, and a
// room without its layout file goes on without one.
#include <memory>
#include <vector>

#include "engine/util/log.h"
#include "hom/actions/kinds/item_action_links.h"
#include "hom/items/hom_item.h"
#include "hom/rooms/hom_layout.h"
#include "hom/rooms/hom_room.h"
#include "tests/hom/startup/wiring_kit.h"

namespace wirekit {
namespace {

constexpr const char* kStudyLayout = R"(
Settings = { OrigWidth = 800, OrigHeight = 600 }
Waypoints = {
  { UID = 1, Pos = { 0.5, 0.9 }, Alignment = 1, Layer = 8, Tag = "door" },
  { UID = 2, Pos = { 0.25, 0.5 }, Type = 1 },
  { UID = 3, Pos = { 0.75, 0.5 } },
}
Volumes = { { From = { 0.1, 0.1 }, To = { 0.3, 0.3 } } }
)";

using RoomLayoutTest = WiredTest;

TEST_F(RoomLayoutTest, TheRoomLoadsItsLayoutAndItsItemsCarryTheLinkedWaypoints)
{
    files.Put("layouts/study.lua", kStudyLayout);
    Enter("Study");
    hom::HOMRoom* room = state->currentRoom;
    ASSERT_NE(room, nullptr) << log.All();
    ASSERT_NE(room->layout, nullptr) << log.All();
    EXPECT_EQ(log.Count("could not load layout"), 0);
    EXPECT_EQ(room->layout->path, "layouts/study.lua");
    EXPECT_EQ(room->layout->volumes.size(), 1u);

    hom::HOMItem* desk = room->FindItem("desk", false, nullptr);
    ASSERT_NE(desk, nullptr);
    desk->SetPos(desk->pos + math::Vec2{0.1f, 0.0f}, true);
    hom::ItemActionServices& services = hom::ItemActionServices::Current();
    ASSERT_TRUE(services.HasLayout(room)) << "installed by the policy";
    hom::ActionWaypoint third;
    ASSERT_TRUE(services.FindWaypoint(room, "3", third));
    EXPECT_FLOAT_EQ(third.pos.x, 0.85f) << "linked to the desk by UID";
    std::vector<hom::ActionWaypoint> typeOne;
    services.GetWaypoints(room, 1, typeOne);
    ASSERT_EQ(typeOne.size(), 1u);
    EXPECT_FLOAT_EQ(typeOne[0].pos.x, 0.35f) << "and by type";

    hom::HOMItem* lamp = room->FindItem("lamp", false, nullptr);
    ASSERT_NE(lamp, nullptr);
    lamp->RunAction("lamp_to_door");
    for (int frame = 0; frame < 4; ++frame)
        lamp->Tick(0.25f);
    EXPECT_NEAR(lamp->pos.x, 0.5f - lamp->size.x * 0.5f, 1e-5f) << log.All();
    EXPECT_NEAR(lamp->pos.y, 0.9f - lamp->size.y, 1e-5f) << "standing on the door";

    // The game state's layout editing takes the layout over from the room.
    const std::unique_ptr<hom::HOMLayout> detached(room->DetachLayout(true));
    EXPECT_EQ(room->layout, nullptr);
    EXPECT_EQ(detached->room, room);
    EXPECT_FALSE(services.HasLayout(room));
    state->DropRoom();
    EXPECT_EQ(detached->room, nullptr) << "the released room is let go";
    EXPECT_EQ(log.Count("hom_layout("), 0) << log.All();
}

TEST_F(RoomLayoutTest, ARoomWhoseLayoutFileIsMissingHasNoLayout)
{
    Enter("Study");
    ASSERT_NE(state->currentRoom, nullptr) << log.All();
    EXPECT_EQ(state->currentRoom->layout, nullptr);
    EXPECT_EQ(log.Count("Room could not load layout study from layouts/study.lua !!", util::MSG_BADDATA), 1);
    EXPECT_FALSE(hom::ItemActionServices::Current().HasLayout(state->currentRoom));
}

} // namespace
} // namespace wirekit
