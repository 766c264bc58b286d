// A room's frame: queued action lists wait for a tick that moves time,
// items tick, killed items leave the live list with the registry's notice,
// a pending sort happens once; a popup that is not there is reported.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/util/log.h"
#include "hom/game_state/hom_state_rooms.h"
#include "hom/items/hom_item_registry.h"
#include "tests/hom/rooms/room_kit.h"

namespace {

class RoomTickTest : public roomkit::RoomTest {
protected:
    void SetUp() override
    {
        room = hom::HOMStateRooms::Get().Acquire("Study", nullptr);
        ASSERT_NE(room, nullptr);
        room->delayedActions.clear();
    }

    static void NoteRemoved(hom::HOMItem* item, void* subscriber, void*)
    {
        static_cast<std::vector<std::string>*>(subscriber)->push_back(item->name);
    }

    hom::HOMRoom* room = nullptr;
};

TEST_F(RoomTickTest, QueuedListsWaitForATickThatMovesTime)
{
    room->RunNamedActions("later", true, "", false);
    room->Tick(0.0f);
    EXPECT_EQ(room->delayedActions.size(), 1u);
    room->Tick(0.02f);
    EXPECT_TRUE(room->delayedActions.empty());
    EXPECT_TRUE(room->tickedOnce);
}

TEST_F(RoomTickTest, KilledItemsLeaveTheLiveListAndAreAnnounced)
{
    std::vector<std::string> removed;
    hom::HOMItemRegistry::Get().Event(hom::HOMItemRegistry::kRemoved).Subscribe(&removed, &NoteRemoved, nullptr);
    room->FindItem("desk", false, nullptr)->Kill();
    room->Tick(0.02f);
    hom::HOMItemRegistry::Get().Event(hom::HOMItemRegistry::kRemoved).Unsubscribe(&removed);
    EXPECT_EQ(removed, std::vector<std::string>{"desk"});
    EXPECT_EQ(ItemNames(*room), (std::vector<std::string>{"back", "lamp"}));
    ASSERT_EQ(room->killedItems.size(), 1u);
    // A reset brings it back in its place.
    room->killedItems[0]->Killed = false;
    room->Reset();
    EXPECT_EQ(ItemNames(*room), (std::vector<std::string>{"back", "desk", "lamp"}));
}

TEST_F(RoomTickTest, ALayerChangeIsSortedOnTheNextTick)
{
    room->FindItem("lamp", false, nullptr)->SetLayer(20, false);
    room->SortItems(false);
    EXPECT_EQ(ItemNames(*room).front(), "back");
    room->Tick(0.02f);
    EXPECT_EQ(ItemNames(*room), (std::vector<std::string>{"lamp", "back", "desk"}));
    EXPECT_TRUE(room->changedThisFrame);
}

TEST_F(RoomTickTest, APopupThatIsNotThereIsReported)
{
    room->ShowPopup("Found 100%", "of %s items", "");
    EXPECT_EQ(log.Count("Unable to find popup UI basic_popup", util::MSG_BADDATA), 1);
    room->ShowPopup("Title", "Body", "map.png");
    EXPECT_EQ(log.Count("Unable to find popup UI image_popup", util::MSG_BADDATA), 1);
}

} // namespace
