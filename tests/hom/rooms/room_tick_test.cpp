// A room's frame: queued action lists wait for a tick that moves time,
// items tick, killed items leave the live list with the registry's notice,
// a pending sort happens once; a popup that is not there is reported.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/mouse.h"
#include "engine/util/log.h"
#include "hom/game_state/hom_state_rooms.h"
#include "hom/items/hom_item_registry.h"
#include "tests/hom/rooms/room_kit.h"

namespace {

// SetUp acquires the Study room from the game state's rooms; each test then changes an item, a
// queue or the room's record, runs single frames with a chosen time step and looks at the room's
// lists, position or log. The scroll test stands outside the unnamed namespace but can use the
// fixture because it is in the same source file.
class RoomTickTest : public roomkit::RoomTest {
protected:
    void SetUp() override
    {
        room = hom::HOMStateRooms::Get().Acquire("Study", nullptr);
        ASSERT_NE(room, nullptr);
        // Lists queued while the room was being acquired would upset the counts below.
        room->delayedActions.clear();
    }

    // The registry hands back the pointer given to Subscribe, here the vector that collects the
    // names.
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
    // The registry outlives this test, so the subscription must end before the local vector goes
    // out of scope.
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
    // Passing false only asks for a sort, so the order is still the old one on the next line. The
    // tick then puts the lamp first, because the highest layer leads the list.
    room->SortItems(false);
    EXPECT_EQ(ItemNames(*room).front(), "back");
    room->Tick(0.02f);
    EXPECT_EQ(ItemNames(*room), (std::vector<std::string>{"lamp", "back", "desk"}));
    EXPECT_TRUE(room->changedThisFrame);
}

TEST_F(RoomTickTest, APopupThatIsNotThereIsReported)
{
    // The empty image name selects the basic popup, a given one the image popup. The percent signs
    // must pass through as plain text.
    room->ShowPopup("Found 100%", "of %s items", "");
    EXPECT_EQ(log.Count("Unable to find popup UI basic_popup", util::MSG_BADDATA), 1);
    room->ShowPopup("Title", "Body", "map.png");
    EXPECT_EQ(log.Count("Unable to find popup UI image_popup", util::MSG_BADDATA), 1);
}

} // namespace

TEST_F(RoomTickTest, TheRoomScrollsAtTheScreenEdgesOnlyAsItsRecordSays)
{
    // Twice as wide as the screen, for this test.
    const hom::RoomInfo* own = room->info;
    const math::Vec2 ownMin = room->itemMin;
    const math::Vec2 ownMax = room->itemMax;
    room->itemMin = math::Vec2(0.0f, 0.0f);
    room->itemMax = math::Vec2(2.0f, 1.0f);
    // The expected move is speed times time times the depth into the margin. At 0.99 with a margin
    // of 0.2 the depth is 0.19, giving 3 * 0.02 * 0.19 = 0.0114; at 0.85 it is 0.05, giving 0.003.
    const struct {
        const char* what;
        bool canScroll;
        bool canMouseScroll;
        float pointerX;
        float moved;
    } cases[] = {
        {"a room that does not scroll", false, true, 0.99f, 0.0f},
        {"a room that scrolls, but not by the pointer", true, false, 0.99f, 0.0f},
        {"at the edge, by the record's speed", true, true, 0.99f, 3.0f * 0.02f * (0.2f + 0.99f - 1.0f)},
        {"inside the record's wider margin", true, true, 0.85f, 3.0f * 0.02f * (0.2f + 0.85f - 1.0f)},
    };
    for (const auto& c : cases) {
        hom::RoomInfo record = *own;
        record.canScroll = c.canScroll;
        record.canMouseScroll = c.canMouseScroll;
        record.scrollThreshold = 0.2f;
        record.scrollSpeed = 3.0f;
        // The room now points at a copy that lives for one pass of the loop, so its own record
        // must be restored afterwards.
        room->info = &record;
        // Starting from zero each time makes the position equal to the move of one update.
        room->position = math::Vec2(0.0f, 0.0f);
        input::Mouse::Instance().pointers[0].position = math::Vec2(c.pointerX, 0.5f);
        room->Update(0.02f);
        EXPECT_NEAR(room->position.x, c.moved, 1e-6f) << c.what;
    }
    room->info = own;
    room->itemMin = ownMin;
    room->itemMax = ownMax;
    room->position = math::Vec2(0.0f, 0.0f);
    // The mouse is shared, so a pointer left at the edge could scroll rooms in later tests.
    input::Mouse::Instance().pointers[0] = input::PointerState();
}
