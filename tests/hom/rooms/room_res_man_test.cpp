// The room resource manager as the rooms drive it: every load of another
// room ages the rooms not in use, and the fourth flushes a room's pictures
// except those the new room uses too.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hom/game_state/hom_state_rooms.h"
#include "hom/rooms/hom_room_res_man.h"
#include "tests/hom/rooms/room_kit.h"

namespace {

class RoomResManTest : public roomkit::RoomTest {
protected:
    RoomResManTest() { manager.SetLogging(true); }

    // Each room replaces the one before, as the game state changes rooms.
    void Visit(const std::vector<std::string>& rooms)
    {
        for (const std::string& name : rooms) {
            if (current)
                hom::HOMStateRooms::Get().Release(current, nullptr);
            current = hom::HOMStateRooms::Get().Acquire(name, nullptr);
            ASSERT_NE(current, nullptr) << name;
        }
    }

    hom::HOMRoomResMan& manager = hom::HOMRoomResMan::Get();
    hom::HOMRoom* current = nullptr;
};

TEST_F(RoomResManTest, ARoomIsFlushedWhenFourOtherRoomsHaveLoaded)
{
    Visit({"RoomA", "RoomB", "RoomC", "RoomD"});
    ASSERT_NE(manager.Find("RoomA"), nullptr);
    EXPECT_EQ(manager.Find("RoomA")->images.size(), 2u);
    Visit({"RoomE"});
    EXPECT_EQ(manager.Find("RoomA"), nullptr);
    EXPECT_NE(manager.Find("RoomB"), nullptr);
    EXPECT_EQ(log.Count("    *** Flushing Room: RoomA ***"), 1);
    EXPECT_EQ(log.Count("    -- Flush image 'rooms/a.png'"), 1);
    // The picture the new room uses as well stays.
    EXPECT_EQ(log.Count("Flush image 'rooms/shared.png'"), 0);
}

TEST_F(RoomResManTest, LoadingARoomAgainResetsItsAge)
{
    Visit({"RoomA", "RoomB", "RoomC", "RoomD", "RoomA", "RoomE"});
    EXPECT_NE(manager.Find("RoomA"), nullptr);
    EXPECT_EQ(manager.Find("RoomB"), nullptr);
}

TEST_F(RoomResManTest, FlushingAllOtherRoomsSparesRoomsInUse)
{
    Visit({"RoomA", "RoomB"});
    hom::HOMRoom* above = hom::HOMStateRooms::Get().Acquire("RoomC", nullptr);
    ASSERT_NE(above, nullptr);
    manager.FlushAllOtherRooms(above);
    EXPECT_EQ(manager.Find("RoomA"), nullptr);
    // Still on the stack beneath.
    EXPECT_NE(manager.Find("RoomB"), nullptr);
    EXPECT_NE(manager.Find("RoomC"), nullptr);
}

TEST_F(RoomResManTest, UnmanagedRoomsAndUntrackedRunsRecordNothing)
{
    Visit({"Outside"});
    EXPECT_EQ(manager.Find("Outside"), nullptr);
    manager.SetTracking(false);
    Visit({"RoomA"});
    manager.SetTracking(true);
    EXPECT_EQ(manager.Find("RoomA"), nullptr);
}

TEST(RoomResManKinds, KindNamesMapBothWays)
{
    EXPECT_EQ(hom::HOMRoomResMan::KindFromName("BGScene"), hom::HOMRoomResMan::kBGScene);
    EXPECT_EQ(hom::HOMRoomResMan::KindFromName("character"), hom::HOMRoomResMan::kCharacter);
    EXPECT_EQ(hom::HOMRoomResMan::KindFromName(""), hom::HOMRoomResMan::kSprite);
    EXPECT_EQ(hom::HOMRoomResMan::KindFromName("mesh"), hom::HOMRoomResMan::kSprite);
    EXPECT_EQ(hom::HOMRoomResMan::KindName(2), "video");
    EXPECT_EQ(hom::HOMRoomResMan::KindName(7), "sprite");
}

} // namespace
