/*
 * Checks the run profiler, which times named stamps within repeated instances of a run. BeginRun
 * makes a run current, and StartStamp and EndStamp then work on its newest instance, either on a
 * stamp as a whole or on named sub-stamps whose times add up in it. Time moves only when a test
 * advances the fixture's clock, so elapsed times are known in advance. The tests use the fixture's
 * own manager, apart from the one that looks at the process-wide instance.
 */
#include "engine/util/profile_run.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/util/log.h"
#include "tests/support/log_capture.h"
#include "tests/support/test_clock.h"

namespace {

using Manager = util::RunProfileManager;
constexpr double kTolerance = 1e-4;

class RunProfileTest : public ::testing::Test {
protected:
    RunProfileTest() : scope_(clock_)
    {
        // The clock counts from its first reading: read it, then move on.
        util::GetTimeSeconds();
        clock_.Advance(1.0);
    }

    // Looks in the newest instance of the current run, so it needs a current run with at least one
    // instance. Null means that the stamp was never made there.
    Manager::StampData* Stamp(const std::string& name) const
    {
        return manager.CurrentRun()->instances.back()->stamps.Find(name);
    }

    // Declared before scope_, which is constructed from it and must be destroyed first.
    testkit::TestClock clock_;
    testkit::ScopedProcessClock scope_;
    Manager manager;
};

// Nothing in the program makes a run current: the stamp calls do nothing.
TEST_F(RunProfileTest, WithoutACurrentRunStampsDoNothing)
{
    // The shared instance, not the fixture's manager: no test here gives it a current run, so the
    // order of tests does not matter.
    Manager& process = Manager::Instance();
    ASSERT_EQ(process.CurrentRun(), nullptr);
    testkit::LogCapture log;
    process.StartStamp("Overlay Tick 1", "");
    process.EndStamp("Overlay Tick 1", "");
    process.StartStamp("Overlay Tick 1", "part");
    process.EndStamp("Overlay Tick 1", "part");
    EXPECT_EQ(process.Groups().Count(), 0u);
    EXPECT_TRUE(log.Lines().empty()) << log.All();
}

TEST_F(RunProfileTest, AStampIsTimedOncePerInstance)
{
    manager.BeginRun("Minigame", "level 1");
    manager.StartStamp("Overlay Tick 1", "");
    const double start = Stamp("Overlay Tick 1")->start;
    clock_.Advance(0.5);
    manager.StartStamp("Overlay Tick 1", ""); // ignored
    // Compared exactly: an ignored start must not write the field at all, and a new reading would
    // be 0.5 later.
    EXPECT_EQ(Stamp("Overlay Tick 1")->start, start);
    manager.EndStamp("Overlay Tick 1", "");
    EXPECT_NEAR(Stamp("Overlay Tick 1")->elapsed, 0.5, kTolerance);
    clock_.Advance(0.5);
    manager.EndStamp("Overlay Tick 1", ""); // ignored
    // One second has passed since the start, so a second end that counted would give 1.0.
    EXPECT_NEAR(Stamp("Overlay Tick 1")->elapsed, 0.5, kTolerance);

    // A stamp timed by itself takes no sub-stamps.
    manager.StartStamp("Overlay Tick 1", "part");
    EXPECT_EQ(Stamp("Overlay Tick 1")->subStamps.Count(), 0u);

    // A new instance times the stamp again; the group lists its name once.
    manager.BeginRun("minigame", "LEVEL 1");
    // Group and run names are matched without regard to case, so this adds a second instance to
    // the existing run instead of making a new one.
    EXPECT_EQ(manager.CurrentRun()->instances.size(), 2u);
    manager.StartStamp("Overlay Tick 1", "");
    clock_.Advance(0.25);
    manager.EndStamp("Overlay Tick 1", "");
    // Just the new instance's time: the 0.5 of the first instance is not carried over.
    EXPECT_NEAR(Stamp("Overlay Tick 1")->elapsed, 0.25, kTolerance);
    const Manager::RunGroup* group = manager.FindGroup("MINIGAME");
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->stampNames, (std::vector<std::string>{"Overlay Tick 1"}));
}

TEST_F(RunProfileTest, SubStampsAddUpInTheirStamp)
{
    manager.BeginRun("Minigame", "level 1");
    manager.StartStamp("Tick", "logic");
    clock_.Advance(0.25);
    manager.StartStamp("Tick", "draw");
    manager.StartStamp("Tick", "logic"); // ignored: already started
    clock_.Advance(0.25);
    manager.EndStamp("Tick", "logic");
    manager.EndStamp("Tick", "logic"); // ignored: already ended
    clock_.Advance(0.25);
    manager.EndStamp("Tick", "draw");
    manager.EndStamp("Tick", "missing");
    manager.EndStamp("Tick", ""); // ignored: the stamp has sub-stamps

    const Manager::StampData& tick = *Stamp("Tick");
    // A stamp with sub-stamps is never timed itself, so its start keeps the value that means not
    // started.
    EXPECT_EQ(tick.start, -1.0);
    EXPECT_NEAR(tick.subStamps.Find("logic")->elapsed, 0.5, kTolerance);
    EXPECT_NEAR(tick.subStamps.Find("DRAW")->elapsed, 0.5, kTolerance);
    // The sum of the sub-stamps, not the time that passed: logic runs from 0 to 0.5 and draw from
    // 0.25 to 0.75, so the overlap counts twice and 0.75 seconds give 1.0.
    EXPECT_NEAR(tick.elapsed, 1.0, kTolerance);
    EXPECT_EQ(manager.FindGroup("Minigame")->stampNames, (std::vector<std::string>{"Tick"}));
}

TEST_F(RunProfileTest, InconsistentRunsAssertAndStop)
{
    // A current run without instances changes nothing.
    Manager::RunData* run = manager.BeginRun("Minigame", "level 1");
    // The run stays current, so the stamp calls get past the check for a current run and meet the
    // empty list.
    run->instances.clear();
    {
        // Captured in its own block, so that the later counts start from an empty log.
        testkit::LogCapture log;
        manager.StartStamp("A", "");
        manager.EndStamp("A", "");
        EXPECT_EQ(log.Count("--- PROGRAMMER ASSERT!!! ---", util::MSG_FATAL), 2) << log.All();
        EXPECT_EQ(log.Count("profile_run(51)"), 1) << log.All();
        EXPECT_EQ(log.Count("profile_run(97)"), 1) << log.All();
    }
    EXPECT_TRUE(manager.FindGroup("Minigame")->stampNames.empty());

    // An instance whose group is gone keeps the stamp it made but records
    // no name and no sub-stamp.
    Manager::RunData orphan;
    orphan.instances.push_back(std::make_unique<Manager::RunInstance>());
    // No group of this name was ever begun, so looking it up fails.
    orphan.instances.back()->groupName = "gone";
    manager.SetCurrentRun(&orphan);
    testkit::LogCapture log;
    manager.StartStamp("A", "");
    EXPECT_EQ(log.Count("profile_run(66)"), 1) << log.All();
    ASSERT_NE(Stamp("A"), nullptr);
    // The start was recorded although the assert fired: a time of 0 or more means started.
    EXPECT_GE(Stamp("A")->start, 0.0);
    manager.StartStamp("B", "part");
    EXPECT_EQ(log.Count("profile_run(79)"), 1) << log.All();
    ASSERT_NE(Stamp("B"), nullptr);
    EXPECT_EQ(Stamp("B")->elapsed, 0.0);
    EXPECT_EQ(Stamp("B")->subStamps.Count(), 0u);
    // The orphan is a local that dies before the manager, so the manager must not keep pointing to
    // it.
    manager.SetCurrentRun(nullptr);
}

TEST_F(RunProfileTest, ReportListsStampsInFirstStartOrder)
{
    manager.BeginRun("Minigame", "level 1");
    // Started first and never ended. Sorting by name would put "First" ahead of it, so the order
    // check at the end tells the two orders apart.
    manager.StartStamp("Second", "");
    manager.StartStamp("First", "part");
    clock_.Advance(0.5);
    manager.EndStamp("First", "part");
    // Created after the stamps, so it holds the report's lines and nothing logged earlier.
    testkit::LogCapture log;
    manager.Report();
    const std::string all = log.All();
    EXPECT_TRUE(log.Contains("Run group Minigame")) << all;
    EXPECT_TRUE(log.Contains("level 1 #1")) << all;
    EXPECT_TRUE(log.Contains("Second: not ended")) << all;
    EXPECT_TRUE(log.Contains("part: 0.5")) << all;
    EXPECT_LT(all.find("Second"), all.find("First")) << all;
}

} // namespace
