// The policy object installs the scene services through which the
// hidden-object game state runs its trigger queue, prerequisite watcher and
// the rooms' weather, and prepares and ends the drag sessions.
#include <gtest/gtest.h>

#include "engine/gameflow/popups/ui_popup_manager.h"
#include "engine/vfx/env/uni_env_set.h"
#include "engine/vfx/env/unified_environment.h"
#include "hom/drag/hom_drag_session.h"
#include "hom/game_state/hom_state_scene.h"
#include "hom/rooms/hom_room.h"
#include "hom/rooms/prerequisite_watcher.h"
#include "hom/rooms/trigger_item_queue.h"
#include "hom/sys_opt/hom_sys_opt.h"
#include "tests/hom/rooms/trigger_kit.h"
#include "tests/support/memory_script_source.h"

namespace {

using trigkit::Journal;

TEST(StateSceneTest, TheGameStateRunsTheQueueAndTheWatcherThroughThePolicysServices)
{
    itemkit::LoadItemTable();
    testkit::MemoryScriptSource files;
    trigkit::Links& links = trigkit::SharedLinks();
    // The links are one shared object, so the journal and the takes flag are set afresh here.
    // Otherwise entries from an earlier test would fail the comparisons with the whole journal
    // below.
    hom::SceneLinks::Install(&links);
    links.journal.clear();
    links.takes = true;
    struct Policy : hom::HOMSysOpt {
        bool AllowsScriptReload() override { return false; }
    } policy;
    // Loading the data is the step that puts the policy's scene in place, so it has to come before
    // a state is entered. The cast proves that the current scene is the policy's and not the
    // default one.
    policy.OnDataLoaded();
    ASSERT_NE(dynamic_cast<hom::HOMStateScene*>(&hom::GameStateScene::Current()), nullptr);

    hom::HOMRoom room;
    trigkit::QueueItem* lamp = trigkit::AddQueueItem(room, "lamp");
    trigkit::QueueItem* door = trigkit::AddQueueItem(room, "door");
    hom::TriggerItemQueue& queue = hom::TriggerItemQueue::Get();
    {
        // The inner block ends the state's life before the policy that serves it is shut down.
        trigkit::State state;
        state.OnEnter();
        EXPECT_EQ(hom::PrerequisiteWatcher::Get().AttachedState(), &state);

        ASSERT_TRUE(queue.PushClick(lamp, {0.5f, 0.5f}, 0, false));
        // A tick of zero length leaves the click in the queue. The next tick, with 0.1 seconds, is
        // the one that delivers it to the room.
        state.Tick(0.0f);
        EXPECT_TRUE(links.journal.empty()) << "no queue step without frame time";
        state.Tick(0.1f);
        EXPECT_EQ(links.journal, (Journal{"room click 0 (0.50,0.50) lamp"}));

        // With takes off, the click on the door is not used up by its tick. The door is still the
        // queue's current item, so OnExit has something to clear.
        links.takes = false;
        ASSERT_TRUE(queue.PushClick(door, {}, 0, false));
        state.Tick(0.1f);
        ASSERT_EQ(queue.TakeCurrent(false), door);
        state.OnExit();
        EXPECT_FALSE(queue.Contains(door)) << "leaving the state clears the queue";
        EXPECT_EQ(hom::PrerequisiteWatcher::Get().AttachedState(), nullptr);
    }
    hom::HOMDragSessionSet& drags = hom::HOMDragSessionSet::Get();
    const int32_t session = drags.BeginRoomSession(&room, 0);
    // The session began outside any state, and the notice carries no popup. The pointer can
    // therefore be cancelled only through the subscription the policy made when it loaded its
    // data.
    gameflow::UIPopupManager::Get().shown.Notify(nullptr);
    EXPECT_TRUE(drags.FindSession(session)->pointers[0].cancelled) << "the policy subscribed the sessions";

    // Shutdown undoes OnDataLoaded: the session's number no longer finds anything and the policy's
    // scene is no longer current. The links come out last, after everything that could call them
    // has stopped.
    policy.Shutdown();
    EXPECT_EQ(drags.FindSession(session), nullptr) << "shut-down ends every session";
    EXPECT_EQ(dynamic_cast<hom::HOMStateScene*>(&hom::GameStateScene::Current()), nullptr);
    hom::SceneLinks::Install(nullptr);
}

TEST(StateSceneTest, TheGameStateAdvancesTheWeatherAndDropsItWhenLeft)
{
    itemkit::LoadItemTable();
    testkit::MemoryScriptSource files;
    struct Policy : hom::HOMSysOpt {
        bool AllowsScriptReload() override { return false; }
    } policy;
    policy.OnDataLoaded();

    vfx::VFXUniEnvSet breeze;
    vfx::VFXUniEnvEntry gust;
    gust.ForceX = 0.25f;
    // Equal limits fix the sustain time at 5 seconds. The two ticks below add up to 0.2 seconds,
    // so the gust is still blowing at its full force of 0.25 when it is read.
    gust.SustainTimeMin = gust.SustainTimeMax = 5.0f;
    breeze.Entries.push_back(gust);
    vfx::VFXUnifiedEnvironment& weather = vfx::VFXUnifiedEnvironment::Get();
    {
        trigkit::State state;
        state.OnEnter();
        vfx::EnvironmentInst* hall = weather.SetEnvironment("hall", &breeze, false);
        ASSERT_NE(hall, nullptr);
        state.Tick(0.1f);
        state.Tick(0.1f);
        EXPECT_FLOAT_EQ(hall->Force.x, 0.25f) << "the gust blows with the state's frame time";
        state.OnExit();
        // After OnExit the test asks the environment again and does not read hall, since a room's
        // instance is no longer found once the state is left.
        EXPECT_EQ(weather.Current(), nullptr) << "leaving the state drops every room's weather";
        EXPECT_EQ(weather.Find("hall"), nullptr);
    }
    policy.Shutdown();
}

} // namespace
