// The tutorial runner over the program's tutorial table, told through the
// four tutorial notices, the progress listener and the runner's hooks: the
// start, prerequisite skipping (also round a cycle of records), the chain
// along Next and Repeat, the end, interrupt steps, the abort flag, the step
// flags and the interface's unlock level.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/ui_enabler.h"
#include "tests/engine/tutorial/tutorial_rig.h"
#include "tests/support/log_capture.h"

namespace {

using tutorialtest::RecordingListener;
using tutorialtest::RecordingTutorial;
using tutorialtest::SwitchedOn;
using Lines = std::vector<std::string>;

// Refuses interrupts while it runs.
class ClosedStep : public tutorial::TutorialEvent {
public:
    using TutorialEvent::TutorialEvent;
    // The runner asks this of the current step and of the top interrupt step, so the same class
    // serves to test both.
    bool AllowsInterrupt() override { return false; }
};

// Notes its cancelling.
class CancelledStep : public tutorial::TutorialEvent {
public:
    using TutorialEvent::TutorialEvent;
    // The base is not called, so a cancelled step leaves this one line in the journal.
    void Cancel() override { tutorialtest::Journal().push_back("cancel " + GetInfo()->Name); }
};

// The factory takes a plain function for each kind, and the template makes one for any step class
// with the usual constructor. The step comes from new and is handed to the caller.
template <typename Kind> tutorial::TutorialEvent* Make(tutorial::Tutorial* tutorial, tutorial::TutorialInfo* record)
{
    return new Kind(tutorial, record);
}

class TutorialRunnerTest : public ::testing::Test {
protected:
    TutorialRunnerTest()
    {
        // The factory is shared by the program, so the destructor replaces these entries with null
        // again, just as the rig does with its condition and action.
        factory.Register("test_closed", &Make<ClosedStep>, true);
        factory.Register("test_cancel", &Make<CancelledStep>, true);
        runner.SetProgressListener(&listener);
    }
    ~TutorialRunnerTest() override
    {
        factory.Register("test_closed", nullptr, true);
        factory.Register("test_cancel", nullptr, true);
    }

    std::string Current() const
    {
        return runner.GetCurrentEvent() ? runner.GetCurrentEvent()->GetInfo()->Name : "-";
    }
    // Updates until the current step is no longer `name`; false after a
    // generous number of updates.
    bool UpdateWhileAt(const std::string& name)
    {
        // A hundred updates of 0.1 make ten seconds of tutorial time, well beyond the one-second
        // interval the tests wait for. A step that never moves on gives false instead of an
        // endless loop.
        for (int i = 0; i < 100 && Current() == name && !runner.IsFinished(); ++i)
            runner.Update(0.1f);
        return Current() != name;
    }

    tutorial::TutorialEvent::Factory& factory = tutorial::TutorialEvent::GetFactory();
    // The order of these members matters. The rig keeps a reference to files and writes to it in
    // its destructor, and the runner holds a pointer to the listener. Members go in reverse order,
    // so the runner is gone before either of them.
    testkit::MemoryScriptSource files;
    tutorialtest::TutorialRig rig{files};
    testkit::LogCapture log;
    RecordingListener listener;
    RecordingTutorial runner;
};

TEST_F(TutorialRunnerTest, AStartRecordWhosePrerequisitesFailWithoutNextStartsAndEndsAtOnce)
{
    // A name in test_on holds once it is in SwitchedOn. This one is never put there, so the
    // prerequisite fails.
    rig.Use("{ Name = 'a', Type = 'wait', Prerequisites = 'test_on[never]' }");
    runner.Start("a");
    // The start is announced although no step was made: there is a "started" but no "begun", and
    // no "progress -" after the end.
    EXPECT_EQ(rig.Take(), (Lines{"started a", "ended"})) << "the listener hears nothing from Start";
    EXPECT_TRUE(runner.IsFinished());
    EXPECT_EQ(runner.GetCurrentEvent(), nullptr);
    EXPECT_TRUE(log.Contains("Skipping tutorial event due to failed prerequisites: a", util::MSG_COMMENT));
}

TEST_F(TutorialRunnerTest, RecordsWhosePrerequisitesFailAreSkippedAlongNext)
{
    // The third record has one prerequisite that holds and one that fails, and it is skipped: all
    // of them have to hold.
    rig.Use("{ Name = 'a', Type = 'default', Prerequisites = 'test_on[never]', Next = 'b' },"
            "{ Name = 'b', Type = 'default', Prerequisites = 'test_on[never]', Next = 'c' },"
            "{ Name = 'c', Type = 'default', Prerequisites = 'test_on[x]+test_on[never]', Next = 'd' },"
            "{ Name = 'd', Type = 'wait', Prerequisites = 'test_on[x]' }");
    // The switch has to be set before Start, which tests the prerequisites and does the skipping
    // within the call.
    SwitchedOn() = {"x"};
    runner.Start("a");
    EXPECT_EQ(Current(), "d");
    // The start notice names the record asked for, while the first step to begin is the one the
    // skipping arrived at.
    EXPECT_EQ(rig.Take(), (Lines{"started a", "begun d", "step d"}));
    for (const char* name : {"a", "b", "c"})
        EXPECT_TRUE(log.Contains(std::string("failed prerequisites: ") + name)) << name;
    EXPECT_FALSE(runner.IsFinished());
}

TEST_F(TutorialRunnerTest, ACycleOfRecordsWhosePrerequisitesFailEnds)
{
    // Straight from Start, and from Next once the first step is done.
    for (const char* start : {"a", "s"}) {
        SCOPED_TRACE(start);
        rig.Use("{ Name = 's', Type = 'default', Next = 'a' },"
                "{ Name = 'a', Type = 'default', Prerequisites = 'test_on[never]', Next = 'b' },"
                "{ Name = 'b', Type = 'default', Prerequisites = 'test_on[never]', Next = 'a' }");
        RecordingTutorial again;
        again.SetProgressListener(&listener);
        log.Clear();
        again.Start(start);
        // From a, Start has already ended the tutorial and this update does nothing. From s, this
        // update completes the first step and runs into the cycle.
        again.Update(0.1f);
        EXPECT_TRUE(again.IsFinished());
        // The listener hears of an end reached by a step change during an update, but not of one
        // reached inside Start.
        EXPECT_EQ(rig.Take().back(), std::string(start) == "s" ? "progress -" : "ended");
        // Each record of the cycle is tested and skipped once; coming back to a is what ends the
        // walk.
        EXPECT_EQ(log.Count("failed prerequisites: "), 2);
        EXPECT_TRUE(log.Contains("infos/tutorial.lua: the Next of b leads back to a", util::MSG_BADDATA)) << log.All();
    }
}

TEST_F(TutorialRunnerTest, ADoneStepGoesToNextAndTheLastEndsTellingTheListener)
{
    rig.Use("{ Name = 'a', Type = 'default', Next = 'b', ActionType = 'test_act', ActionData = 'one' },"
            "{ Name = 'b', Type = 'default' }");
    runner.Start("a");
    runner.Update(0.1f);
    EXPECT_EQ(Current(), "b");
    runner.Update(0.1f);
    EXPECT_TRUE(runner.IsFinished());
    // Step a has no progress line because Start made it, while b was reached by a step change. The
    // space after "act one" comes before the empty target, and b has no action and so no such
    // line.
    EXPECT_EQ(rig.Take(), (Lines{"started a", "begun a", "step a", "act one ", "fired a", "finished a", "begun b",
                                 "progress b", "step b", "fired b", "finished b", "ended", "progress -"}));
    runner.Update(0.1f);
    EXPECT_TRUE(rig.Take().empty()) << "a finished tutorial does nothing more";
}

TEST_F(TutorialRunnerTest, StartFollowsTheStartRedirectionAndAnEmptyNameTakesTheFirstRecord)
{
    rig.Use("{ Name = 'first', Type = 'wait', Start = 'b' },"
            "{ Name = 'b', Type = 'wait', ConditionSet = 'test_on[never]' }");
    runner.Start("first");
    EXPECT_EQ(Current(), "b");
    // An empty name takes the first record, and its Start is followed as well, so this arrives at
    // b again.
    runner.Start("");
    EXPECT_EQ(Current(), "b");
    EXPECT_EQ(rig.Take(), (Lines{"started b", "begun b", "step b", "started b", "begun b", "step b"}))
        << "starting again drops the step without cancelling or ending";
}

TEST_F(TutorialRunnerTest, AnUnknownStartNameOrStepKindFiresNothingOrEnds)
{
    // The second record is never run. Its UILevel makes the data count as using levels, and that
    // lets Start touch the unlock level.
    rig.Use("{ Name = 'a', Type = 'no_such_kind' }, { Name = 'b', UILevel = 3 }");
    ui::UIEnabler::Get().SetLevel(5);
    runner.Start("missing");
    EXPECT_TRUE(rig.Take().empty());
    EXPECT_FALSE(runner.IsFinished()) << "idle";
    // Even a start that finds no record has put the level from 5 back to 0.
    EXPECT_EQ(ui::UIEnabler::Get().GetLevel(), 0) << "the data uses levels";

    // Here the record exists but no step can be made from its type, so the start is announced and
    // the end follows at once.
    runner.Start("a");
    EXPECT_EQ(rig.Take(), (Lines{"started a", "ended"}));
    EXPECT_TRUE(runner.IsFinished());
}

TEST_F(TutorialRunnerTest, RepeatWinsOverNextOnceTheRepeatIntervalRunsOut)
{
    // The condition never holds, so the step can be left only when its RepeatInterval runs out.
    rig.Use("{ Name = 'a', Type = 'wait', ConditionSet = 'test_on[never]', RepeatInterval = 1,"
            "  Repeat = 'again', Next = 'next' },"
            "{ Name = 'again', Type = 'wait', ConditionSet = 'test_on[never]' }, { Name = 'next', Type = 'wait' }");
    runner.Start("a");
    ASSERT_TRUE(UpdateWhileAt("a"));
    EXPECT_EQ(Current(), "again");
}

TEST_F(TutorialRunnerTest, InterruptStepsRunOnTopWhileTheCurrentStepStandsStill)
{
    rig.Use("{ Name = 'a', Type = 'wait', ConditionSet = 'test_on[a]', Next = 'b' },"
            "{ Name = 'b', Type = 'wait', Next = 'c' }, { Name = 'c', Type = 'wait', Next = 'a' },"
            "{ Name = 'o', Type = 'default', ConditionSet = 'test_on[o]' }, { Name = 'odd', Type = 'no_such_kind' }");
    runner.Start("a");
    rig.Take();
    // With a current, the records reachable along Next are a, b and c, in a loop, and the search
    // has to stop when it comes round. Names match in any case, and "odd" is off the chain but has
    // no step kind.
    for (const char* refused : {"a", "B", "c", "missing", "", "odd"})
        EXPECT_FALSE(runner.StartInterrupt(refused)) << "'" << refused << "': the chain, which loops, or no step";
    ASSERT_TRUE(runner.StartInterrupt("o"));
    EXPECT_EQ(rig.Take(), (Lines{"interrupt o"})) << "it begins on its first tick";

    // Taken as a copy, to be compared with the count after the updates below.
    const int checksOfA = tutorialtest::Checks()["a"];
    for (int i = 0; i < 5; ++i)
        runner.Update(0.1f);
    EXPECT_EQ(tutorialtest::Checks()["a"], checksOfA) << "the current step is not polled";
    EXPECT_EQ(rig.Take(), (Lines{"begun o", "step o"}));

    SwitchedOn() = {"o"};
    runner.Update(0.1f);
    EXPECT_TRUE(runner.GetInterruptEvents().empty());
    EXPECT_EQ(rig.Take(), (Lines{"fired o", "finished o"})) << "the listener is not told";
    runner.Update(0.1f);
    // One more check, not two: the update that finished the interrupt step did not poll a, and
    // polling resumed with the next one.
    EXPECT_EQ(tutorialtest::Checks()["a"], checksOfA + 1);
    EXPECT_EQ(Current(), "a");
}

TEST_F(TutorialRunnerTest, AStepThatRefusesInterruptsRefusesThemOnTopAndBelow)
{
    rig.Use("{ Name = 'a', Type = 'test_closed' }, { Name = 'b', Type = 'test_closed' },"
            "{ Name = 'c', Type = 'wait' }, { Name = 'o', Type = 'wait' }");
    EXPECT_TRUE(runner.AllowsInterrupt()) << "no step";
    runner.Start("a");
    EXPECT_FALSE(runner.AllowsInterrupt());
    EXPECT_FALSE(runner.StartInterrupt("o"));

    RecordingTutorial open;
    open.Start("c");
    // A step that refuses interrupts can still be started as one. Its refusal concerns steps that
    // would be put on top of it.
    ASSERT_TRUE(open.StartInterrupt("b"));
    EXPECT_FALSE(open.AllowsInterrupt()) << "the top interrupt step refuses";
    EXPECT_FALSE(open.StartInterrupt("o"));
}

TEST_F(TutorialRunnerTest, TheStepFlagsComeFromTheTopInterruptStepOrElseTheCurrentStep)
{
    rig.Use("{ Name = 'a', Type = 'wait', ConditionSet = 'test_on[never]', PauseGame = true, DisableUI = true },"
            "{ Name = 'o', Type = 'wait', ConditionSet = 'test_on[never]', BlockNavigation = true }");
    EXPECT_FALSE(runner.PausesGame() || runner.DisablesGame() || runner.DisablesUI() || runner.BlocksNavigation());
    runner.Start("a");
    EXPECT_TRUE(runner.PausesGame());
    EXPECT_TRUE(runner.DisablesUI());
    EXPECT_FALSE(runner.BlocksNavigation());
    ASSERT_TRUE(runner.StartInterrupt("o"));
    EXPECT_TRUE(runner.BlocksNavigation());
    // The records add up: the pause comes from a and the blocked navigation from o. An interrupt
    // step can switch a flag on but cannot switch off one set by the current record.
    EXPECT_TRUE(runner.PausesGame()) << "a flag the interrupt's record lacks is the current record's";
    EXPECT_FALSE(runner.DisablesGame());
}

TEST_F(TutorialRunnerTest, WithTheAbortFlagTheNextStepChangeEndsTheTutorial)
{
    rig.Use("{ Name = 'a', Type = 'default', ConditionSet = 'test_on[go]', Next = 'b' },"
            "{ Name = 'b', Type = 'wait' }");
    runner.Start("a");
    runner.RequestAbort();
    // The condition does not hold yet, so this update brings no step change and the request stays
    // pending.
    runner.Update(0.1f);
    EXPECT_FALSE(runner.IsFinished()) << "only a step change aborts";
    rig.Take();
    SwitchedOn() = {"go"};
    runner.Update(0.1f);
    EXPECT_TRUE(runner.IsFinished());
    EXPECT_EQ(runner.GetCurrentEvent(), nullptr);
    // The finished step still fires and reports, but its Next is not begun.
    EXPECT_EQ(rig.Take(), (Lines{"fired a", "finished a", "ended"}));
}

TEST_F(TutorialRunnerTest, EndCancelsEveryStepThatIsNotDone)
{
    rig.Use("{ Name = 'a', Type = 'test_cancel' }, { Name = 'o', Type = 'test_cancel' }");
    runner.Start("a");
    ASSERT_TRUE(runner.StartInterrupt("o"));
    rig.Take();
    runner.End();
    // The interrupt step is cancelled before the current one, and the end is announced last. The
    // listener hears nothing of a direct End.
    EXPECT_EQ(rig.Take(), (Lines{"cancel o", "cancel a", "ended"}));
}

TEST_F(TutorialRunnerTest, TheUnlockLevelFollowsTheStepsOnlyWhenTheDataUsesLevels)
{
    // Once set, the level never goes back to -1 (a -1 unlocks all and keeps it).
    ui::UIEnabler& enabler = ui::UIEnabler::Get();
    rig.Use("{ Name = 'a', Type = 'default', Next = 'b' }, { Name = 'b', Type = 'default' }");
    enabler.SetLevel(5);
    runner.Start("a");
    ASSERT_TRUE(UpdateWhileAt("a"));
    runner.Update(0.1f);
    ASSERT_TRUE(runner.IsFinished());
    EXPECT_EQ(enabler.GetLevel(), 5) << "no record uses UILevel";

    // Use expects its reload to succeed, and steps that hold records would make it be refused. The
    // first runner therefore has to be finished by now.
    rig.Use("{ Name = 'a', Type = 'default', Next = 'b' }, { Name = 'b', Type = 'wait', UILevel = 3 },"
            "{ Name = 'o', Type = 'wait', UILevel = 7 }");
    RecordingTutorial levelled;
    levelled.Start("a");
    EXPECT_EQ(enabler.GetLevel(), 0) << "a step without a level leaves the start's 0";
    levelled.Update(0.1f);
    EXPECT_EQ(enabler.GetLevel(), 3);
    ASSERT_TRUE(levelled.StartInterrupt("o"));
    // One tick lets o begin, so the level is checked after its UILevel of 7 had the chance to take
    // effect.
    levelled.Update(0.1f);
    EXPECT_EQ(enabler.GetLevel(), 3) << "interrupt steps leave the level alone";
}

} // namespace
