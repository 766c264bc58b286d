// The active hint in the five-room world, with the player moving through
// rooms of the room cache: it refuses what it cannot lead to, says the way
// on room by room, traces again from a room off the way (and waits where
// there is none), and at the target room hints one of the target items a
// player can use, or none, and is done. The game state's scene makes it
// through the policy object.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/util/log.h"
#include "hom/checkpoint/hom_active_hint.h"
#include "hom/game_state/hom_game_state.h"
#include "hom/game_state/hom_state_scene.h"
#include "hom/rooms/hom_room.h"
#include "hom/rooms/hom_room_cache.h"
#include "hom/save/room_save_data.h"
#include "hom/sys_opt/hom_sys_opt.h"
#include "hom/tables/room_data.h"
#include "tests/hom/checkpoint/navigation/world_kit.h"
#include "tests/hom/items/item_kit.h"

namespace {

using worldkit::Lines;

// Notes the items it is asked to hint.
class HintedRoom : public hom::HOMRoom {
public:
    explicit HintedRoom(Lines* hinted) : hinted_(hinted) {}
    void HintItem(hom::HOMItem* item, int32_t) override { hinted_->push_back(name + ":" + item->name); }

private:
    Lines* hinted_;
};

class Policy : public hom::HOMSysOpt {
public:
    hom::HOMRoom* CreateRoom() override { return new HintedRoom(&hinted); }
    Lines hinted;
};

class State : public hom::HOMGameState {
public:
    State() : HOMGameState("play", nullptr, "") {}
    bool GoToRoom(const std::string&) override { return false; }
    void OnTick(float, bool) override {}
};

class ActiveHintTest : public worldkit::WorldTest {
protected:
    ~ActiveHintTest() override
    {
        state.currentRoom = nullptr;
        cache.Shutdown();
        hom::HOMRoomSaveData::Get().Reset();
    }

    // The player walks into the room, which holds the items named: the
    // state's current room, on top of the room cache, announced as loaded.
    void Enter(const std::string& name, const Lines& items = {})
    {
        if (state.currentRoom)
            cache.ReleaseRoom(state.currentRoom);
        hom::HOMRoom* room = cache.AcquireRoom(&state, false);
        room->name = name;
        room->info = hom::RoomData::Get().Find(name);
        for (const std::string& item : items)
            itemkit::AddTestItem(*room, item, 10, 10, 20, 20);
        state.currentRoom = room;
        cache.OnRoomLoaded(room);
    }

    // The hint follows on a frame with time.
    Lines Follow(hom::HOMActiveHint& hint)
    {
        hint.Tick(0.1f);
        return hint.DebugLines();
    }

    itemkit::ScreenSize screen{800, 600};
    Policy policy;
    State state;
    hom::HOMRoomCache& cache = hom::HOMRoomCache::Get();
};

TEST_F(ActiveHintTest, ItStartsOnlyWithAWayToAKnownRoomAndItem)
{
    hom::HOMActiveHint roomless(&state);
    EXPECT_FALSE(roomless.Start("Tower", "treasure")) << "no current room";

    Enter("Porch");
    const struct {
        const char* room;
        const char* items;
        bool started;
    } cases[] = {
        {"Tower", "nothing", false}, {"Nowhere", "treasure", false}, {"Vault", "treasure", false},
        {"Porch", "treasure", false}, {"Tower", "nothing; treasure", true},
    };
    for (const auto& c : cases) {
        hom::HOMActiveHint hint(&state);
        EXPECT_EQ(hint.Start(c.room, c.items), c.started) << c.room << " " << c.items;
        EXPECT_EQ(hint.needsUpdate, c.started);
    }
    EXPECT_EQ(log.Messages(util::MSG_BADDATA), (Lines{"Item data does not exist: nothing",
                                                      "Room data does not exist: Nowhere",
                                                      "Item data does not exist: nothing"}));
}

TEST_F(ActiveHintTest, ItLeadsRoomByRoomAndHintsAUsableTargetItemAtTheEnd)
{
    Enter("Porch");
    hom::HOMActiveHint hint(&state);
    ASSERT_TRUE(hint.Start("Tower", "treasure, lost_coin"));
    hint.Tick(0.0f);
    EXPECT_TRUE(hint.needsUpdate) << "a frame without time follows nothing";
    EXPECT_EQ(Follow(hint), (Lines{"GO TO ROOM: Hall", "VIA ITEM: porch_door"}));
    EXPECT_EQ(Follow(hint), (Lines{"GO TO ROOM: Hall", "VIA ITEM: porch_door"})) << "no room change, no update";

    Enter("Hall");
    EXPECT_EQ(Follow(hint), (Lines{"GO TO ROOM: Study", "VIA ITEM: stairs"}));
    // Down into the cellar, off the way: a new way from there.
    Enter("Cellar");
    EXPECT_EQ(Follow(hint), Lines{});
    EXPECT_EQ(Follow(hint), (Lines{"GO TO ROOM: Study", "VIA ITEM: cellar_lift"}));
    Enter("Study");
    EXPECT_EQ(Follow(hint), Lines{"GO TO ROOM: Tower"}) << "the room's trigger leads on, through no item";

    Enter("Tower", {"lost_coin", "treasure"});
    EXPECT_TRUE(hint.Tick(0.1f));
    EXPECT_TRUE(hint.done);
    EXPECT_EQ(policy.hinted, Lines{"Tower:treasure"}) << "the coin is not to be seen";
    // Done, it does nothing more.
    Enter("Tower", {"treasure"});
    EXPECT_TRUE(hint.Tick(0.1f));
    EXPECT_EQ(policy.hinted.size(), 1u);
}

TEST_F(ActiveHintTest, WithNoWayFromAStrayRoomItWaitsForThePlayerToComeBack)
{
    Enter("Porch");
    hom::HOMActiveHint hint(&state);
    ASSERT_TRUE(hint.Start("Tower", "lost_coin"));
    ASSERT_EQ(Follow(hint).size(), 2u);
    // The Attic of the other subgame leads nowhere.
    Enter("Attic");
    EXPECT_EQ(Follow(hint), Lines{});
    EXPECT_EQ(Follow(hint), Lines{});
    EXPECT_EQ(hint.steps.size(), 4u) << "the old way is kept";
    Enter("Hall");
    EXPECT_EQ(Follow(hint), (Lines{"GO TO ROOM: Study", "VIA ITEM: stairs"}));
    Enter("Study");
    Follow(hint);
    Enter("Tower", {"lost_coin"});
    EXPECT_EQ(Follow(hint), Lines{"AT DESTINATION, standby for hint..."});
    EXPECT_TRUE(hint.done) << "done without a hint: no target item can be used";
    EXPECT_TRUE(policy.hinted.empty());
}

TEST_F(ActiveHintTest, TheGameStatesSceneMakesItThroughThePolicyObject)
{
    hom::HOMStateScene scene;
    std::unique_ptr<hom::StateActiveHint> made(scene.CreateActiveHint(&state));
    const auto* hint = dynamic_cast<hom::HOMActiveHint*>(made.get());
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->gameState, &state);
}

} // namespace
