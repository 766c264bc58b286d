// The hidden-object tutorial trigger in a game state with a real save
// store: what it arms, when a record fires, the keyword that keeps it from
// firing again after a reload, interrupts waiting for the running step,
// the popup and dialog flags, and a declined tutorial disarming it all.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/tutorial/tutorial_event.h"
#include "hom/game_state/hom_state_scene.h"
#include "hom/overlays/hom_overlay.h"
#include "hom/overlays/hom_popup_manager.h"
#include "hom/save/hom_game_rms.h"
#include "hom/save/hom_tutorial_save_data.h"
#include "hom/sys_opt/hom_sys_opt.h"
#include "hom/tutorial/hom_tutorial.h"
#include "hom/tutorial/hom_tutorial_trigger.h"
#include "tests/hom/tutorial/tutorial_kit.h"
#include "tests/support/log_capture.h"
#include "tests/support/memory_script_source.h"
#include "tests/support/temp_dir.h"

namespace homtut {
namespace {

using Names = std::vector<std::string>;

// A bare overlay whose type is set from outside, so a test can put a dialog or a plain overlay on
// the stack without any dialog data.
class Overlay : public hom::HOMOverlay {
public:
    explicit Overlay(int32_t kind) : HOMOverlay("test_overlay", nullptr) { type = kind; }
};

// The trigger is made by the scene, owned by the state and reads keywords from the store, so all
// three live side by side here. A test arms the trigger, sets keywords, and then calls Tick by
// hand, whose result says whether a record fired in that call.
class TutorialTriggerTest : public ::testing::Test {
protected:
    TutorialTriggerTest()
    {
        hom::InstallTutorialSaveData();
        hom::GameStateScene::Install(&scene);
        // "held" has no TriggerData, so it is never armed and has to be started by name. "PLAY"
        // differs in case from the state's "play" and still matches, while "map" keeps map_tip
        // out. The last two differ only in what they wait for: nopopup or nodialog.
        data.Use("{ Name = 'welcome', Type = 'wait', TriggerData = 'met_guard', TriggerState = 'PLAY' },"
                 "{ Name = 'map_tip', Type = 'wait', TriggerData = 'met_guard', TriggerState = 'map' },"
                 "{ Name = 'held', Type = 'test_held' },"
                 "{ Name = 'tip', Type = 'wait', TriggerData = 'tip_time', TriggerBranch = true },"
                 "{ Name = 'quiet', Type = 'wait', TriggerData = 'quiet', TriggerParams = 'nopopup' },"
                 "{ Name = 'calm', Type = 'wait', TriggerData = 'calm', TriggerParams = 'nodialog' }");
        OpenStore();
    }
    // Runs before the members are destroyed, so the tutorial, the scene and the store are still
    // there while the overlays are drained. The stack, the save data and the installed scene
    // outlive the fixture and would otherwise carry over into the next test; the frame limit keeps
    // a stuck overlay from hanging the run.
    ~TutorialTriggerTest() override
    {
        state.StopTutorial();
        HOMPopupManager& overlays = HOMPopupManager::Get();
        for (int frame = 0; frame < 100 && (overlays.HasEntries() || overlays.HasRequests()); ++frame) {
            overlays.Tick(0.1f);
            overlays.CloseAll(false);
            overlays.Tick(0.1f);
        }
        hom::HOMTutorialSaveData::Get().ResetAll();
        hom::GameStateScene::Install(nullptr);
        store.reset();
    }

    void OpenStore()
    {
        // The old store must be gone first, since make_unique would otherwise build the second one
        // while the first still lives. Both calls use the same file, so a second call after Save
        // reads back the profile and its keywords, and Ann is added only when no profile was read.
        store.reset();
        store = std::make_unique<HOMGameRMS>(dir.Path(), "save.dat");
        store->Load();
        if (store->GetProfileCount() == 0) {
            ASSERT_TRUE(store->AddProfile("Ann", "english", ""));
        }
        store->SelectProfile(0);
    }
    // The state's trigger, made and armed as the state makes it.
    hom::HOMTutorialTrigger& Arm()
    {
        // The reset destroys the trigger of an earlier Arm, so references returned before are dead
        // after this line. The table must hold at least one record that starts on its own:
        // otherwise the scene returns null and there is nothing to start.
        state.tutorialTrigger.reset(scene.CreateTutorialTrigger(&state));
        state.tutorialTrigger->Start();
        return *static_cast<hom::HOMTutorialTrigger*>(state.tutorialTrigger.get());
    }
    static Names Armed(const hom::HOMTutorialTrigger& trigger)
    {
        Names names;
        for (const tutorial::TutorialInfo* record : trigger.GetArmed())
            names.push_back(record->Name);
        return names;
    }
    hom::HOMTutorial* Running() { return dynamic_cast<hom::HOMTutorial*>(state.tutorial.get()); }
    std::string RunningStep()
    {
        hom::HOMTutorial* running = Running();
        return running && running->GetCurrentEvent() ? running->GetCurrentEvent()->GetInfo()->Name : "-";
    }
    void Set(const std::string& keyword) { store->SetKeywords(keyword, 0u, nullptr); }
    // Pushes an overlay of the kind and ticks the stack until it is open.
    void Show(int32_t kind)
    {
        HOMPopupManager& overlays = HOMPopupManager::Get();
        overlays.PushOverlay(new Overlay(kind), false, "", "", "");
        // Waits for the request to be taken and the opening animation to end, for at most 100
        // frames of 0.1 s, or ten seconds of overlay time.
        for (int frame = 0; frame < 100 && (overlays.HasRequests() || overlays.IsAnimating()); ++frame)
            overlays.Tick(0.1f);
        ASSERT_TRUE(overlays.HasEntries());
    }

    testkit::TempDir dir;
    testkit::LogCapture log;
    testkit::MemoryScriptSource files;
    TutorialData data{files};
    hom::HOMSysOpt policy;
    hom::HOMStateScene scene;
    std::unique_ptr<HOMGameRMS> store;
    State state{"play"};
};

TEST_F(TutorialTriggerTest, ARecordFiresOnceSetsItsKeywordAndIsLeftOutAfterAReload)
{
    hom::HOMTutorialTrigger& trigger = Arm();
    EXPECT_EQ(Armed(trigger), (Names{"welcome", "tip", "quiet", "calm"})) << "map_tip waits for the map state";
    EXPECT_FALSE(trigger.Tick(0.1f)) << "its keyword does not hold yet";
    EXPECT_EQ(state.tutorial, nullptr);

    Set("met_guard");
    // One firing does three things checked below: it starts the record's tutorial, sets the
    // keyword made of its name plus "_tutorial_triggered", and takes it off the armed list.
    EXPECT_TRUE(trigger.Tick(0.1f));
    EXPECT_EQ(RunningStep(), "welcome");
    EXPECT_TRUE(store->TestKeywords("welcome_tutorial_triggered", false, nullptr));
    EXPECT_EQ(Armed(trigger), (Names{"tip", "quiet", "calm"}));
    EXPECT_FALSE(trigger.Tick(0.1f)) << "nothing else holds";

    // Saved and read back: the keyword keeps it from being armed again.
    state.StopTutorial();
    ASSERT_TRUE(store->Save());
    OpenStore();
    EXPECT_TRUE(store->TestKeywords("welcome_tutorial_triggered", false, nullptr));
    EXPECT_EQ(Armed(Arm()), (Names{"tip", "quiet", "calm"}));
}

TEST_F(TutorialTriggerTest, ABranchRecordWaitsUntilTheRunningStepAllowsAnInterrupt)
{
    hom::HOMTutorialTrigger& trigger = Arm();
    state.StartTutorial("held");
    ASSERT_EQ(RunningStep(), "held");
    Running()->Update(0.1f);
    HeldRefuses() = true;
    Set("tip_time");
    // A refused interrupt must leave no trace: had the keyword been set here, the record would
    // count as triggered without having been shown.
    EXPECT_FALSE(trigger.Tick(0.1f)) << "the step still shows its message";
    EXPECT_FALSE(store->TestKeywords("tip_tutorial_triggered", false, nullptr));

    HeldRefuses() = false;
    EXPECT_TRUE(trigger.Tick(0.1f));
    // The branch joins the running tutorial as an interrupt event instead of replacing its current
    // step.
    ASSERT_EQ(Running()->GetInterruptEvents().size(), 1u);
    EXPECT_EQ(Running()->GetInterruptEvents().back()->GetInfo()->Name, "tip");
    EXPECT_EQ(RunningStep(), "held") << "the chain stays where it was";
    EXPECT_TRUE(store->TestKeywords("tip_tutorial_triggered", false, nullptr));
}

TEST_F(TutorialTriggerTest, NoPopupAndNoDialogRecordsWaitForTheOverlaysToClose)
{
    hom::HOMTutorialTrigger& trigger = Arm();
    // The front is removed twice because the list closes up: once welcome is gone, tip is first.
    // That leaves quiet and calm.
    trigger.Disarm(trigger.GetArmed().front()); // welcome
    trigger.Disarm(trigger.GetArmed().front()); // tip
    Set("quiet");
    Set("calm");
    Show(hom::HOMOverlay::kDialog);
    EXPECT_FALSE(trigger.Tick(0.1f)) << "an overlay is open and a dialog shows";

    HOMPopupManager::Get().CloseAll(false);
    HOMPopupManager::Get().Tick(0.1f);
    // A plain overlay is still an entry on the stack, so quiet goes on waiting, but it is no
    // dialog, so calm may fire.
    Show(hom::HOMOverlay::kBase);
    EXPECT_TRUE(trigger.Tick(0.1f)) << "no dialog: the nodialog record fires";
    EXPECT_EQ(RunningStep(), "calm");
    EXPECT_EQ(Armed(trigger), (Names{"quiet"}));
}

TEST_F(TutorialTriggerTest, DecliningDisarmsTheTriggerAndForgetsTheStatesProgress)
{
    hom::HOMTutorialTrigger& trigger = Arm();
    state.StartTutorial("held");
    Running()->Update(0.1f);
    scene.RecordTutorial(&state);
    ASSERT_NE(hom::HOMTutorialSaveData::Get().GetInfo(&state), nullptr);

    Running()->Decline();
    EXPECT_FALSE(trigger.HasEntries());
    Set("met_guard");
    EXPECT_FALSE(trigger.Tick(0.1f));
    EXPECT_TRUE(Running()->IsFinished());
    EXPECT_EQ(hom::HOMTutorialSaveData::Get().GetInfo(&state), nullptr);
    // Starts as true so that the false expected below can only come from the call writing it.
    bool resumeTrigger = true;
    EXPECT_EQ(scene.SavedTutorial(&state, resumeTrigger), "");
    EXPECT_FALSE(resumeTrigger);
}

TEST_F(TutorialTriggerTest, NoTriggerIsMadeWhenNoRecordStartsOnItsOwn)
{
    data.Use("{ Name = 'plain', Type = 'wait' }");
    EXPECT_EQ(scene.CreateTutorialTrigger(&state), nullptr);
}

} // namespace
} // namespace homtut
