// The tutorial table as the program wires it: the policy's script reload
// reads it again, but not while a trigger of the play state points at its
// records (a reload would free them under it); the other tables reload.
#include <string>

#include "engine/tutorial/tutorial_data.h"
#include "engine/tutorial/tutorial_trigger.h"
#include "engine/util/log.h"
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

class TutorialWiringTest : public WiredTest {
protected:
    ~TutorialWiringTest() override
    {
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

} // namespace
} // namespace wirekit
