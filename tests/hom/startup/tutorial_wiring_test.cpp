// The tutorials as the program wires them: the policy's script reload
// reads the tutorial table again, but not while a trigger of the play state
// points at its records (a reload would free them under it); the other
// tables reload. The progress of the play state's tutorial, with its
// trigger's flag, goes into the profile's save and comes back from it. The
// data-loaded stage adds the hidden-object message and dialog steps.
#include <memory>
#include <string>
#include <utility>

#include "engine/tutorial/tutorial.h"
#include "engine/tutorial/tutorial_data.h"
#include "engine/tutorial/tutorial_event.h"
#include "engine/tutorial/tutorial_trigger.h"
#include "engine/util/log.h"
#include "hom/save/hom_tutorial_save_data.h"
#include "hom/tutorial/hom_tutorial_messages.h"
#include "hom/tables/critters/critter_data.h"
#include "tests/hom/startup/wiring_kit.h"

namespace wirekit {
namespace {

class IdleTrigger : public tutorial::TutorialTrigger {
public:
    using TutorialTrigger::TutorialTrigger;
    bool HasTutorial() override { return false; }
    bool Test(tutorial::TutorialInfo*) override { return false; }
    bool Fire(tutorial::TutorialInfo*) override { return false; }
    bool WasFired(tutorial::TutorialInfo*) override { return false; }
};

// The game state's tutorial and trigger as the hidden-object tutorial will
// hand them over: the runner, and a trigger that fires on request.
class HeldTutorial : public hom::StateTutorial {
public:
    explicit HeldTutorial(tutorial::Tutorial& runner) : runner_(runner) {}
    void Start(const std::string& name) override { runner_.Start(name); }
    Step Tick(float) override { return Step::Running; }
    tutorial::Tutorial* GetRunner() override { return &runner_; }

private:
    tutorial::Tutorial& runner_;
};

class HeldTrigger : public hom::StateTutorialTrigger {
public:
    bool Tick(float) override { return std::exchange(fire, false); }
    bool HasEntries() const override { return true; }
    bool fire = false;
};

class TutorialWiringTest : public WiredTest {
protected:
    ~TutorialWiringTest() override
    {
        hom::HOMTutorialSaveData::Get().ResetAll();
        files.Put(tutorial::TutorialData::kFile, "Tutorial = {}");
        tutorial::TutorialData::Get().Reload();
        files.Put(hom::HOMCritterData::kFile, "Critter = {}");
        hom::HOMCritterData::Get().Reload();
    }
};

TEST_F(TutorialWiringTest, TheScriptReloadReadsTheTutorialTableAgainUnlessATriggerHoldsIt)
{
    files.Put(tutorial::TutorialData::kFile, "Tutorial = { { Name = 'hint', TriggerData = 'k', Message = 'old' } }");
    policy.ReloadScripts();
    const tutorial::TutorialInfo* hint = tutorial::TutorialData::Get().Find("hint");
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->Message, "old");

    files.Put(tutorial::TutorialData::kFile, "Tutorial = { { Name = 'hint', TriggerData = 'k', Message = 'new' } }");
    files.Put(hom::HOMCritterData::kFile, "Critter = { { Name = 'cat.png', MoveTime = 7 } }");
    {
        IdleTrigger trigger(state.get());
        trigger.Arm();
        ASSERT_EQ(trigger.GetArmed().size(), 1u);
        log.Clear();
        policy.ReloadScripts();
        EXPECT_EQ(tutorial::TutorialData::Get().Find("hint"), hint);
        EXPECT_EQ(trigger.GetArmed().front()->Message, "old") << "the armed record is the one read before";
        EXPECT_TRUE(log.Contains("infos/tutorial.lua is not read again", util::MSG_WARNING)) << log.All();
        ASSERT_NE(hom::HOMCritterData::Get().FindRow("cat.png"), nullptr) << "the other tables reload";
        EXPECT_FLOAT_EQ(hom::HOMCritterData::Get().FindRow("cat.png")->MoveTime, 7.0f);
    }
    policy.ReloadScripts();
    ASSERT_NE(tutorial::TutorialData::Get().Find("hint"), nullptr);
    EXPECT_EQ(tutorial::TutorialData::Get().Find("hint")->Message, "new");
}

TEST_F(TutorialWiringTest, TheTutorialProgressOfAStateGoesIntoTheProfileAndComesBack)
{
    files.Put(tutorial::TutorialData::kFile, "Tutorial = { { Name = 'intro_1', Type = 'default', Next = 'intro_2' },"
                                             " { Name = 'intro_2', Type = 'wait' } }");
    ASSERT_TRUE(tutorial::TutorialData::Get().Reload());
    hom::HOMTutorialSaveData& saved = hom::HOMTutorialSaveData::Get();
    ASSERT_EQ(hom::SaveHooks::Get().Owner(hom::HOMSaveBlock::Tutorial), &saved);
    Enter("Study");
    state->name = "play"; // as the game flow names the states it holds
    {
        tutorial::Tutorial runner(state.get());
        runner.SetProgressListener(&saved);
        state->tutorial = std::make_unique<HeldTutorial>(runner);
        auto* trigger = new HeldTrigger;
        state->tutorialTrigger.reset(trigger);
        runner.Start("intro_1");
        runner.Update(0.1f);
        const hom::TutorialSaveInfo* info = saved.GetInfo(state.get());
        ASSERT_NE(info, nullptr) << "the step change stored it";
        EXPECT_EQ(info->stepName, "intro_2");
        EXPECT_EQ(info->flags, hom::TutorialSaveInfo::kTriggersArmed) << "the state's trigger has entries";

        // A trigger that fires while the tutorial runs stores it again.
        saved.ResetAll();
        trigger->fire = true;
        state->Tick(0.05f);
        ASSERT_NE(saved.GetInfo(state.get()), nullptr);
        EXPECT_EQ(saved.GetInfo(state.get())->stepName, "intro_2");

        ASSERT_TRUE(store->Save()) << log.All();
        state->tutorial.reset();
        state->tutorialTrigger.reset();
    }

    // A restart: the store reads the file again.
    saved.ResetAll();
    store = std::make_unique<GameStore>(folder.Path());
    ASSERT_TRUE(store->Load()) << log.All();
    store->SelectProfile(0);
    bool resumeTrigger = false;
    EXPECT_EQ(hom::GameStateScene::Current().SavedTutorial(state.get(), resumeTrigger), "intro_2");
    EXPECT_TRUE(resumeTrigger);
}

TEST_F(TutorialWiringTest, TheDataLoadedStageAddsTheMessageAndDialogSteps)
{
    tutorial::TutorialInfo record;
    tutorial::Tutorial runner(state.get());
    const std::unique_ptr<tutorial::TutorialEvent> message(tutorial::TutorialEvent::Create("message", &runner, &record));
    const std::unique_ptr<tutorial::TutorialEvent> over(tutorial::TutorialEvent::Create("message_over", &runner, &record));
    const std::unique_ptr<tutorial::TutorialEvent> dialog(tutorial::TutorialEvent::Create("dialog", &runner, &record));
    EXPECT_NE(dynamic_cast<hom::HOMTutorialMessage*>(message.get()), nullptr);
    EXPECT_NE(dynamic_cast<hom::HOMTutorialOverMessage*>(over.get()), nullptr);
    EXPECT_NE(dynamic_cast<hom::HOMTutorialDialog*>(dialog.get()), nullptr);
}

} // namespace
} // namespace wirekit
