// The game state keeps the checkpoint tracker and the goals going through
// the scene services the policy installs: entering brings the checkpoints in
// line with the profile and evaluates the goals, entering a room is the
// tracker's "room" event, and every frame delivers one event and completes
// one delayed checkpoint once the room has time to run.
#include "hom/checkpoint/checkpoint_data.h"
#include "hom/checkpoint/hom_checkpoint_manager.h"
#include "hom/checkpoint/hom_goal_manager.h"
#include "hom/items/hom_item.h"
#include "hom/rooms/hom_room_cache.h"
#include "hom/tables/story/story_data.h"
#include "tests/hom/startup/wiring_kit.h"

namespace wirekit {
namespace {

class StateCheckpointsTest : public WiredTest {
protected:
    hom::HOMCheckpointManager& checkpoints = hom::HOMCheckpointManager::Get();
};

TEST_F(StateCheckpointsTest, EnteringARoomCompletesItsCheckpoint)
{
    Enter("Study");
    ASSERT_NE(state->currentRoom, nullptr) << log.All();
    EXPECT_TRUE(checkpoints.IsDone("c_enter", false, false));
    EXPECT_FALSE(checkpoints.IsDone("c_door", false, false));
}

TEST_F(StateCheckpointsTest, TheHintsPointWhereTheDueCheckpointSays)
{
    Enter("");
    hom::GameStateScene& scene = hom::GameStateScene::Current();
    EXPECT_EQ(scene.CheckpointHintTarget(), "Study[lamp]");
    ASSERT_TRUE(checkpoints.CompleteByName("c_enter", false));
    EXPECT_EQ(scene.CheckpointHintTarget(), "Study[desk]");
    EXPECT_EQ(scene.TeleportTarget(), "Study[desk]");
}

TEST_F(StateCheckpointsTest, ADelayedCheckpointCompletesOnAFrameWithRoomTime)
{
    Enter("Study");
    store->SetKeywords("lamp", false, nullptr, true);
    const checkpoint::CheckpointInfo* lamp = checkpoint::CheckpointData::Get().Find("c_lamp");
    state->Tick(0.0f);
    EXPECT_TRUE(checkpoints.IsPending(lamp)) << "the keyword event is delivered in the frame";
    EXPECT_FALSE(checkpoints.IsDone("c_lamp", false, false)) << "no room time, no completion";
    state->Tick(0.1f);
    EXPECT_FALSE(checkpoints.IsPending(lamp));
    EXPECT_TRUE(checkpoints.IsDone("c_lamp", false, false));
}

TEST_F(StateCheckpointsTest, EnteringRefreshesTheCheckpointsFromTheProfileAndResetsTheGoals)
{
    ASSERT_TRUE(checkpoints.CompleteByName("c_enter", false));
    ASSERT_TRUE(checkpoints.IsNextCheckpoint("c_lamp", false, true));
    // The profile's record forgets it behind the tracker's back.
    checkpoints.ClearSlot(store->GetCurrentProfileIndex());
    store->SetKeywords("rope_seen", false, nullptr, true);
    hom::HOMGoalManager* goals = hom::HOMGoalManager::Get();
    ASSERT_NE(goals, nullptr);
    const hom::GoalInfo* rope = hom::GoalData::Get().FindGoal("rope");
    ASSERT_NE(rope, nullptr);

    Enter("");
    EXPECT_TRUE(checkpoints.IsNextCheckpoint("c_enter", false, true));
    EXPECT_FALSE(checkpoints.IsNextCheckpoint("c_lamp", false, true));
    EXPECT_EQ(goals->GetState(rope), hom::HOMGoalManager::kActive);
}

TEST_F(StateCheckpointsTest, QueuedEventsForgetReleasedRoomsAndDestroyedItems)
{
    Enter("Study");
    hom::HOMRoom* room = state->currentRoom;
    ASSERT_NE(room, nullptr);
    ASSERT_FALSE(room->items.empty());
    checkpoints.PostEvent("invitem", "lamp", room->items.front(), room, true);
    state->DropRoom();
    ASSERT_EQ(checkpoints.Queue().size(), 1u);
    EXPECT_EQ(checkpoints.Queue()[0].room, nullptr);
    EXPECT_EQ(checkpoints.Queue()[0].item, nullptr);
}

} // namespace
} // namespace wirekit
