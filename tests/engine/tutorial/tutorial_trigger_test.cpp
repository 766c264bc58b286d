// The tutorial trigger over records of the program's tutorial table, with a
// recording runner in place of a game state's tutorial: what it arms, the
// order it fires in, the branch rule, the records the tutorial chain reaches
// by itself (told by the step-begun notice, as the runner's steps tell it),
// a failed start, and the table held while the trigger lives.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/gameflow/game_state.h"
#include "engine/tutorial/tutorial_data.h"
#include "engine/tutorial/tutorial_notify.h"
#include "engine/tutorial/tutorial_trigger.h"
#include "engine/util/log.h"
#include "tests/engine/tutorial/still_state.h"
#include "tests/support/log_capture.h"
#include "tests/support/memory_script_source.h"

namespace {

using tutorial::TutorialData;
using tutorial::TutorialInfo;

using tutorialtest::StillState;

// Holds the records named in `holding`, notes every start in `started` and
// begins the started record's step as a runner does; a start fails while
// `refuse` is set.
class RecordingTrigger : public tutorial::TutorialTrigger {
public:
    using TutorialTrigger::TutorialTrigger;

    // The base class asks these questions while it walks its armed records; the answers come
    // straight from the fields below, which a test may change between updates.
    bool HasTutorial() override { return running; }
    bool CanBranch() override { return branching; }
    bool Test(TutorialInfo* record) override { return holding.count(record->Name) > 0; }
    bool Fire(TutorialInfo* record) override
    {
        // Noted before the refusal, so `started` lists attempts, including failed ones.
        started.push_back(record->Name);
        if (refuse)
            return false;
        // The first step is the record itself, or the record its Start names.
        TutorialInfo* first = record->Start.empty() ? record : TutorialData::Get().Find(record->Start);
        // The notice reaches the trigger while Update is still inside this call, so the armed list
        // can change in the middle of the walk.
        tutorial::GetNotifyEvents()[tutorial::kStepBegun].Notify(nullptr, first);
        // Keeps the fired record's own name, not that of the step it starts: after 'redirect' the
        // set holds "redirect" and not "second".
        fired.insert(record->Name);
        return true;
    }
    bool WasFired(TutorialInfo* record) override { return fired.count(record->Name) > 0; }

    std::vector<std::string> Armed() const
    {
        std::vector<std::string> names;
        for (const TutorialInfo* record : GetArmed())
            names.push_back(record->Name);
        return names;
    }

    // Fire does not set this, so without a test's doing the trigger keeps seeing no tutorial and
    // can fire again on the next update.
    bool running = false;
    bool branching = false;
    bool refuse = false;
    std::set<std::string> holding;
    std::set<std::string> fired;
    std::vector<std::string> started;
};

// Loads a small tutorial table for each test. The triggers are locals of the tests, so they are
// gone before the destructor reads the table again.
class TutorialTriggerTest : public ::testing::Test {
protected:
    TutorialTriggerTest()
    {
        // Each record covers one rule: 'intro' has no TriggerData and is not armed, two are bound
        // to a state, one is a branch, and 'redirect' starts at another record that can itself be
        // armed.
        files.Put(TutorialData::kFile,
                  "Tutorial = {"
                  " { Name = 'intro', Next = 'first' },"
                  " { Name = 'first', TriggerData = 'a', Next = 'second' },"
                  " { Name = 'second', TriggerData = 'b' },"
                  " { Name = 'on_map', TriggerData = 'c', TriggerState = 'map' },"
                  " { Name = 'in_play', TriggerData = 'd', TriggerState = 'play' },"
                  " { Name = 'branch', TriggerData = 'e', TriggerBranch = true },"
                  " { Name = 'redirect', TriggerData = 'f', Start = 'second' } }");
        // An EXPECT, since the ASSERT macros return from the function and cannot be used in a
        // constructor.
        EXPECT_TRUE(TutorialData::Get().Reload());
        owner.name = "Map";
    }
    ~TutorialTriggerTest() override
    {
        // The table is shared by the whole program, so it is left empty for the tests that follow.
        files.Put(TutorialData::kFile, "Tutorial = {}");
        TutorialData::Get().Reload();
        util::Log::Instance().Close();
    }

    TutorialInfo* Record(const std::string& name) { return TutorialData::Get().Find(name); }

    testkit::MemoryScriptSource files;
    StillState owner;
};

TEST_F(TutorialTriggerTest, RecordsWithTriggerDataAreArmedInTheirStateUnlessFiredBefore)
{
    RecordingTrigger trigger(&owner);
    // Set before Arm, which asks WasFired for the records: 'second' is left out of both lists
    // below.
    trigger.fired.insert("second");
    trigger.Arm();
    EXPECT_EQ(trigger.Armed(), (std::vector<std::string>{"first", "on_map", "branch", "redirect"}))
        << "\"map\" arms in the state named \"Map\"";

    owner.name = "play";
    trigger.Arm();
    EXPECT_EQ(trigger.Armed(), (std::vector<std::string>{"first", "in_play", "branch", "redirect"}))
        << "arming again starts afresh";

    // Without an owner there is no state to match, so 'on_map' and 'in_play' both stay out.
    // 'second' is back because this trigger has its own, empty `fired` set.
    RecordingTrigger ownerless(nullptr);
    ownerless.Arm();
    EXPECT_EQ(ownerless.Armed(), (std::vector<std::string>{"first", "second", "branch", "redirect"}));
}

TEST_F(TutorialTriggerTest, RecordsHoldingInOneFrameFireInFileOrderOnePerUpdate)
{
    RecordingTrigger trigger(&owner);
    trigger.Arm();
    // All three hold at once, so what decides is their place in the table.
    trigger.holding = {"on_map", "first", "redirect"};
    EXPECT_TRUE(trigger.Update(0.016f));
    EXPECT_EQ(trigger.started, (std::vector<std::string>{"first"}));
    EXPECT_TRUE(trigger.Update(0.016f));
    EXPECT_TRUE(trigger.Update(0.016f));
    EXPECT_EQ(trigger.started, (std::vector<std::string>{"first", "on_map", "redirect"}));
    // 'second' is gone although it never held: 'redirect' starts there, and the step-begun notice
    // disarmed it. 'first' still holds but is no longer armed, so the next update fires nothing.
    EXPECT_EQ(trigger.Armed(), (std::vector<std::string>{"branch"}));
    EXPECT_FALSE(trigger.Update(0.016f)) << "nothing armed holds";
    EXPECT_EQ(trigger.started.size(), 3u);
}

TEST_F(TutorialTriggerTest, BranchRecordsFireOnlyWhileBranchingAndOthersOnlyWithoutATutorial)
{
    RecordingTrigger trigger(&owner);
    trigger.Arm();
    trigger.holding = {"first", "branch"};
    // With a tutorial running, 'first' is held back for good, and 'branch' depends on `branching`
    // alone.
    trigger.running = true;
    EXPECT_FALSE(trigger.Update(0.016f)) << "a tutorial runs and branching is off";
    trigger.branching = true;
    EXPECT_TRUE(trigger.Update(0.016f));
    EXPECT_EQ(trigger.started, (std::vector<std::string>{"branch"})) << "the earlier normal record waits";
    // 'branch' was disarmed by firing, and 'first' still waits for the running tutorial to end.
    EXPECT_FALSE(trigger.Update(0.016f));

    // The opposite case: no tutorial runs, which would let a normal record fire, but this one is a
    // branch.
    RecordingTrigger idle(&owner);
    idle.Arm();
    idle.holding = {"branch"};
    idle.branching = false;
    EXPECT_FALSE(idle.Update(0.016f)) << "a branch record needs CanBranch even without a tutorial";
    EXPECT_TRUE(idle.started.empty());
}

TEST_F(TutorialTriggerTest, ARecordTheChainReachesIsDroppedWithOneWarning)
{
    RecordingTrigger trigger(&owner);
    trigger.Arm();
    testkit::LogCapture capture;
    tutorial::TutorialNotifyEvent* events = tutorial::GetNotifyEvents();
    // Only the first notice finds an armed record, so it alone disarms and warns. The second finds
    // 'first' already gone, 'intro' was not armed to begin with, and a null record is passed over.
    events[tutorial::kStepBegun].Notify(nullptr, Record("first"));
    events[tutorial::kStepBegun].Notify(nullptr, Record("first"));
    events[tutorial::kStepBegun].Notify(nullptr, Record("intro"));
    events[tutorial::kStepBegun].Notify(nullptr, nullptr);
    // 'second' stays armed although it is the Next of 'first': a record is dropped when its own
    // step begins, not when the one before it does.
    EXPECT_EQ(trigger.Armed(), (std::vector<std::string>{"second", "on_map", "branch", "redirect"}));
    EXPECT_EQ(capture.Count("Tutorial event 'first' is being called outside of its trigger", util::MSG_WARNING), 1)
        << capture.All();
    // Counted without a name too, so a warning about any other record would show.
    EXPECT_EQ(capture.Count("outside of its trigger"), 1);

    // A fired record begins its own step without a warning.
    trigger.holding = {"on_map"};
    ASSERT_TRUE(trigger.Update(0.016f));
    EXPECT_EQ(trigger.Armed(), (std::vector<std::string>{"second", "branch", "redirect"}));
    EXPECT_EQ(capture.Count("outside of its trigger"), 1) << capture.All();
}

TEST_F(TutorialTriggerTest, AStartRedirectedToAnArmedRecordDisarmsIt)
{
    RecordingTrigger trigger(nullptr);
    trigger.Arm();
    trigger.holding = {"redirect"};
    testkit::LogCapture capture;
    ASSERT_TRUE(trigger.Update(0.016f));
    // One update takes two records off the list: 'redirect' because it fired and 'second' because
    // its step began. No owner is given, so the two state records were not armed.
    EXPECT_EQ(trigger.Armed(), (std::vector<std::string>{"first", "branch"}));
    EXPECT_EQ(capture.Count("Tutorial event 'second' is being called outside of its trigger"), 1) << capture.All();
    EXPECT_EQ(capture.Count("Tutorial event 'redirect'"), 0) << "the fired record itself is not reported";
}

TEST_F(TutorialTriggerTest, AFailedStartStaysArmedAndStopsTheWalk)
{
    RecordingTrigger trigger(&owner);
    trigger.Arm();
    // Both records hold, so a walk that went on after the failure would add "on_map" to `started`.
    trigger.holding = {"first", "on_map"};
    trigger.refuse = true;
    EXPECT_FALSE(trigger.Update(0.016f));
    EXPECT_EQ(trigger.started, (std::vector<std::string>{"first"})) << "the later record is not tried";
    // Five of the seven are armed in the state "Map": all but 'intro', which has no TriggerData,
    // and 'in_play', which belongs to another state. The failed start removed none.
    EXPECT_EQ(trigger.Armed().size(), 5u);
    trigger.refuse = false;
    EXPECT_TRUE(trigger.Update(0.016f));
    // The second "first" is the retry on the next update; the record was still armed and needed no
    // new Arm.
    EXPECT_EQ(trigger.started, (std::vector<std::string>{"first", "first"}));
    EXPECT_EQ(trigger.Armed(), (std::vector<std::string>{"second", "on_map", "branch", "redirect"}));
}

TEST_F(TutorialTriggerTest, TheTableIsNotReadAgainWhileATriggerLives)
{
    {
        // The inner block ends this trigger's life before the last Reload, which can then succeed.
        RecordingTrigger trigger(&owner);
        trigger.Arm();
        testkit::LogCapture capture;
        EXPECT_FALSE(TutorialData::Get().Reload());
        // Compares pointers, not names: the armed list points at the table's own records, which
        // must still be the same objects after the refused Reload.
        EXPECT_EQ(trigger.GetArmed().front(), Record("first")) << "the armed records stay valid";
    }
    EXPECT_TRUE(TutorialData::Get().Reload());
    // A trigger that is gone hears no notices.
    tutorial::GetNotifyEvents()[tutorial::kStepBegun].Notify(nullptr, Record("first"));
}

} // namespace
