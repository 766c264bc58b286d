// The room cache: rooms from the policy's factory are stacked, counted,
// pooled on release and handed out again; a set-aside room is deleted on
// release; a room released again while pooled stays pooled once; with the
// per-state flag each game state sees its own top room; a released top
// room tells the room beneath it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/util/log.h"
#include "hom/game_state/hom_game_state.h"
#include "hom/rooms/hom_room_cache.h"
#include "tests/hom/rooms/room_kit.h"

namespace {

// A room that notes what the cache tells it.
class NotedRoom : public hom::HOMRoom {
public:
    // The journal belongs to the policy and is written to even by the destructor, so it has to
    // outlive the room.
    explicit NotedRoom(std::vector<std::string>* journal) : journal_(journal) {}
    ~NotedRoom() override { journal_->push_back("deleted " + label); }
    // The cast holds because every room in these tests comes from NotingPolicy. The base version
    // still runs after the note.
    void OnRoomAboveReleased(hom::HOMRoom* room) override
    {
        journal_->push_back(label + " heard " + static_cast<NotedRoom*>(room)->label + " released");
        HOMRoom::OnRoomAboveReleased(room);
    }
    std::string label;

private:
    std::vector<std::string>* journal_;
};

// The game's policy object makes the rooms.
class NotingPolicy : public hom::HOMSysOpt {
public:
    // Counts the rooms really built, which tells a reused room from a new one: two acquisitions
    // with made at 1 mean the pool served the second.
    hom::HOMRoom* CreateRoom() override
    {
        ++made;
        return new NotedRoom(&journal);
    }
    std::vector<std::string> journal;
    int made = 0;
};

class RoomCacheTest : public ::testing::Test {
protected:
    // The cache is shared by all tests, so rooms and the per-state flag must not carry over.
    // Shutdown runs in the destructor's body, before the members go, because rooms deleted by it
    // still write to the policy's journal.
    ~RoomCacheTest() override
    {
        cache.Shutdown();
        cache.perState = false;
    }

    // Labels the room on every acquisition, so a pooled room handed out again loses its old name.
    NotedRoom* Acquire(const std::string& label, hom::HOMGameState* state = nullptr, bool setAside = false)
    {
        auto* room = static_cast<NotedRoom*>(cache.AcquireRoom(state, setAside));
        if (room)
            room->label = label;
        return room;
    }

    testkit::LogCapture log;
    NotingPolicy policy;
    hom::HOMRoomCache& cache = hom::HOMRoomCache::Get();
};

TEST_F(RoomCacheTest, AReleasedRoomIsPooledAndHandedOutAgain)
{
    NotedRoom* room = Acquire("a");
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(cache.GetActiveRoom(nullptr), room);
    cache.ReleaseRoom(room);
    EXPECT_FALSE(cache.IsStacked(room));
    EXPECT_TRUE(cache.IsPooled(room));
    EXPECT_EQ(Acquire("b"), room);
    EXPECT_EQ(policy.made, 1);
}

TEST_F(RoomCacheTest, ARoomUsedTwiceStaysStackedAfterOneRelease)
{
    NotedRoom* room = Acquire("a");
    // Acquiring counts as the first use, so this makes two; the releases below bring it to 1,
    // still stacked, and then to 0.
    EXPECT_EQ(cache.AddRoomUse(room), 2);
    cache.ReleaseRoom(room);
    EXPECT_TRUE(cache.IsStacked(room));
    EXPECT_EQ(cache.GetRoomUseCount(room), 1);
    cache.ReleaseRoom(room);
    EXPECT_EQ(cache.GetRoomUseCount(room), 0);
}

TEST_F(RoomCacheTest, ASetAsideRoomJoinsNoStackAndIsDeletedOnRelease)
{
    NotedRoom* room = Acquire("aside", nullptr, true);
    EXPECT_FALSE(cache.IsStacked(room));
    EXPECT_EQ(cache.GetActiveRoom(nullptr), nullptr);
    cache.ReleaseRoom(room);
    // The deletion is noted right at the release, before the fixture shuts the cache down.
    EXPECT_EQ(policy.journal, std::vector<std::string>{"deleted aside"});
}

TEST_F(RoomCacheTest, ARoomReleasedAgainWhilePooledIsNeitherDeletedNorPooledTwice)
{
    NotedRoom* room = Acquire("a");
    cache.ReleaseRoom(room);
    // A stale set-aside mark must not get the pooled room deleted.
    room->setAside = true;
    cache.ReleaseRoom(room);
    EXPECT_TRUE(policy.journal.empty());
    EXPECT_EQ(log.Count("released again while pooled", util::MSG_WARNING), 1);
    EXPECT_EQ(Acquire("b"), room);
    // The pool held the room once, so the second acquisition has to build a new one. Pooled twice,
    // the same room would have been handed out under both b and c.
    NotedRoom* other = Acquire("c");
    EXPECT_NE(other, room);
}

TEST_F(RoomCacheTest, ReleasingTheTopOfThreeRoomsTellsTheMiddleOne)
{
    Acquire("bottom");
    Acquire("middle");
    NotedRoom* top = Acquire("top");
    cache.ReleaseRoom(top);
    // Just the room directly beneath is told; bottom hears nothing.
    EXPECT_EQ(policy.journal, std::vector<std::string>{"middle heard top released"});
}

TEST_F(RoomCacheTest, WithThePerStateFlagEachStateSeesItsOwnTopRoom)
{
    // Bare addresses with no object behind them: the cache calls made here may compare the states
    // but must not look into them.
    auto* first = reinterpret_cast<hom::HOMGameState*>(0x10);
    auto* second = reinterpret_cast<hom::HOMGameState*>(0x20);
    NotedRoom* own = Acquire("own", first);
    NotedRoom* other = Acquire("other", second);
    // With the flag off there is one common top, so the first state is given the room of the
    // second.
    EXPECT_EQ(cache.GetActiveRoom(first), other);
    cache.perState = true;
    EXPECT_EQ(cache.GetActiveRoom(first), own);
    EXPECT_EQ(cache.GetActiveRoom(second), other);
    EXPECT_EQ(cache.GetRoomState(own), first);
    // Own was stacked first and other above it. The answer is yes for (own, other) and no for
    // (other, own), so the second argument is the one looked for at or above the first. With the
    // last argument true the pair, which belongs to two states, gives no.
    EXPECT_TRUE(cache.IsAtOrAbove(own, other, false));
    EXPECT_FALSE(cache.IsAtOrAbove(own, other, true));
    EXPECT_FALSE(cache.IsAtOrAbove(other, own, false));
    // Own was not released, so the check for the first state finds one room left over and warns
    // once.
    cache.CheckStateRooms(first, "explore");
    EXPECT_EQ(log.Count("Found allocated room not deallocated before destroying state explore !!!",
                        util::MSG_WARNING),
              1);
}

TEST_F(RoomCacheTest, OnlyUntickedRoomsOfTheStateAreTicked)
{
    NotedRoom* ticked = Acquire("ticked");
    NotedRoom* waiting = Acquire("waiting");
    // Marked by hand as already ticked, which leaves waiting as the room that TickUnticked has to
    // reach.
    ticked->tickedOnce = true;
    cache.TickUnticked(nullptr);
    EXPECT_TRUE(waiting->tickedOnce);
    cache.ResetTickedOnce(nullptr);
    EXPECT_FALSE(ticked->tickedOnce);
    EXPECT_FALSE(waiting->tickedOnce);
}

} // namespace
