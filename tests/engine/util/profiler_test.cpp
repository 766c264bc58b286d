/*
 * Checks the frame profiler: AddTime charges named groups during a frame, and EndFrame moves those
 * charges into each group's last, longest and total values while measuring the frame itself from
 * BeginFrame. Nothing is recorded while the profiler is disabled. The tests drive the clock by
 * hand and mostly use a profiler of their own. The sample objects charge the process-wide instance
 * instead, so their test enables that one and the fixture switches it off again.
 */
#include "engine/util/profiler.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/test_clock.h"

namespace {

constexpr float kTimeTolerance = 1e-4f;

// Time comes from a clock driven by hand, a second past its first reading
// so that a frame start is never read as "no frame yet".
class ProfilerTest : public ::testing::Test {
protected:
    ProfilerTest() : scope_(clock_)
    {
        // The clock counts from its first reading: read it, then move on.
        util::GetTimeSeconds();
        clock_.Advance(1.0);
    }
    // The process's profiler outlives the fixture, so it is switched off here even when a test
    // leaves early through a failed ASSERT.
    ~ProfilerTest() override { util::Profiler::Instance().SetEnabled(false); }

    // Names in the profiler's own iteration order, unsorted, so that a test can check the order
    // too.
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (auto item : profiler)
            names.push_back(item.value->name);
        return names;
    }

    testkit::TestClock clock_;
    testkit::ScopedProcessClock scope_;
    util::Profiler profiler;
};

TEST_F(ProfilerTest, StartsDisabledWithRenderAndUiGroups)
{
    EXPECT_FALSE(profiler.IsEnabled());
    EXPECT_EQ(Names(), (std::vector<std::string>{"Render", "UI"}));
    for (auto item : profiler)
        EXPECT_EQ(item.value->frameCount, 0);
    EXPECT_EQ(profiler.FrameCount(), 0);
    // With no frames yet the average is 0 instead of a division by zero; the same holds for a
    // group.
    EXPECT_EQ(profiler.AverageFrameTime(), 0.0f);
    EXPECT_EQ(profiler.GetGroup("render")->Average(), 0.0f);
}

TEST_F(ProfilerTest, WhileDisabledNothingIsRecordedButGroupsCanBeMade)
{
    profiler.BeginFrame();
    profiler.AddTime("rope", 0.5f);
    clock_.Advance(0.5);
    profiler.EndFrame();
    // Find does not create a group, while GetGroup does. Asking with GetGroup here would make the
    // very group whose absence is checked.
    EXPECT_EQ(profiler.Find("rope"), nullptr);
    EXPECT_EQ(profiler.FrameStart(), 0.0f);
    EXPECT_EQ(profiler.FrameCount(), 0);
    EXPECT_EQ(profiler.GetGroup("Render")->frameCount, 0);

    util::ProfilingGroup* made = profiler.GetGroup("Made Anyway");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->name, "Made Anyway");
    // A lookup in another case returns the same object, and the name keeps the spelling it was
    // made with.
    EXPECT_EQ(profiler.GetGroup("made anyway"), made);
    EXPECT_EQ(Names().size(), 3u);
}

TEST_F(ProfilerTest, FramesChargeGroupsAndMeasureThemselves)
{
    profiler.SetEnabled(true);
    profiler.BeginFrame();
    profiler.AddTime("rope", 0.125f);
    profiler.AddTime("ROPE", 0.25f); // the same group: names ignore case
    clock_.Advance(0.5);
    // Charges add up here during the frame, 0.125 + 0.25, and reach the totals only at EndFrame.
    EXPECT_NEAR(profiler.GetGroup("rope")->accumulated, 0.375f, kTimeTolerance);
    profiler.EndFrame();

    // This reference is used until the end of the test, after another group has been made, so
    // adding groups must not move existing ones.
    const util::ProfilingGroup& rope = *profiler.GetGroup("rope");
    EXPECT_EQ(rope.name, "rope");
    EXPECT_EQ(rope.frameCount, 1);
    EXPECT_NEAR(rope.last, 0.375f, kTimeTolerance);
    EXPECT_EQ(rope.accumulated, 0.0f);
    EXPECT_NEAR(rope.longest, 0.375f, kTimeTolerance);
    EXPECT_NEAR(rope.total, 0.375f, kTimeTolerance);
    // A group charged nothing still counts the frame.
    const util::ProfilingGroup& ui = *profiler.GetGroup("UI");
    EXPECT_EQ(ui.frameCount, 1);
    EXPECT_EQ(ui.last, 0.0f);
    EXPECT_EQ(profiler.FrameCount(), 1);
    // Measured by the clock from BeginFrame to EndFrame, and not from the 0.375 charged to the
    // groups.
    EXPECT_NEAR(profiler.LastFrameTime(), 0.5f, kTimeTolerance);

    profiler.BeginFrame();
    profiler.AddTime("rope", 0.125f);
    clock_.Advance(0.25);
    profiler.EndFrame();
    EXPECT_EQ(rope.frameCount, 2);
    EXPECT_NEAR(rope.last, 0.125f, kTimeTolerance);
    // The second frame's 0.125 is shorter, so the longest value stays that of the first.
    EXPECT_NEAR(rope.longest, 0.375f, kTimeTolerance);
    EXPECT_NEAR(rope.total, 0.5f, kTimeTolerance);
    // Total over counted frames: 0.5 / 2.
    EXPECT_NEAR(rope.Average(), 0.25f, kTimeTolerance);
    EXPECT_EQ(profiler.FrameCount(), 2);
    EXPECT_NEAR(profiler.TotalFrameTime(), 0.75f, kTimeTolerance);
    EXPECT_NEAR(profiler.LongestFrameTime(), 0.5f, kTimeTolerance);
    // Frames of 0.5 and 0.25 give a total of 0.75 and, over two frames, 0.375.
    EXPECT_NEAR(profiler.AverageFrameTime(), 0.375f, kTimeTolerance);

    // A group made late counts only the frames it saw.
    profiler.GetGroup("late");
    profiler.BeginFrame();
    clock_.Advance(0.25);
    profiler.EndFrame();
    // Rope stands at 3 after the same frame: each group divides by its own count, so a late
    // group's average isn't lowered by frames before it existed.
    EXPECT_EQ(profiler.GetGroup("late")->frameCount, 1);
    EXPECT_EQ(rope.frameCount, 3);
    EXPECT_EQ(Names().size(), 4u);
}

TEST_F(ProfilerTest, TimeBetweenFramesIsDropped)
{
    profiler.SetEnabled(true);
    profiler.BeginFrame();
    profiler.EndFrame();
    // Charged after one frame ended and before the next began. Beginning a frame clears what is
    // pending, so the next EndFrame finds 0.
    profiler.AddTime("rope", 0.5f);
    profiler.BeginFrame();
    profiler.EndFrame();
    EXPECT_EQ(profiler.GetGroup("rope")->last, 0.0f);
    EXPECT_EQ(profiler.GetGroup("rope")->total, 0.0f);
}

TEST_F(ProfilerTest, NoFrameIsCountedWithoutAFrameStart)
{
    // Switched on in the middle of the first frame: its end counts nothing.
    profiler.BeginFrame();
    // BeginFrame recorded no start while disabled, so EndFrame has nothing to measure from even
    // though the profiler is now on.
    profiler.SetEnabled(true);
    profiler.EndFrame();
    EXPECT_EQ(profiler.FrameCount(), 0);
    EXPECT_EQ(profiler.GetGroup("Render")->frameCount, 0);

    // One complete frame, to give the totals that Reset must leave alone.
    profiler.BeginFrame();
    profiler.AddTime("rope", 0.25f);
    clock_.Advance(0.5);
    profiler.EndFrame();
    ASSERT_EQ(profiler.FrameCount(), 1);

    // Reset drops the current frame, disabled or not, and keeps the totals.
    profiler.BeginFrame();
    profiler.AddTime("rope", 0.25f);
    profiler.SetEnabled(false);
    // Called while disabled on purpose of the check: the pending 0.25 and the frame start must go
    // even then.
    profiler.Reset();
    profiler.SetEnabled(true);
    EXPECT_EQ(profiler.GetGroup("rope")->accumulated, 0.0f);
    // The start was dropped by Reset, so this end counts no frame and the count stays at 1.
    profiler.EndFrame();
    EXPECT_EQ(profiler.FrameCount(), 1);
    EXPECT_EQ(profiler.GetGroup("rope")->frameCount, 1);
    EXPECT_NEAR(profiler.GetGroup("rope")->total, 0.25f, kTimeTolerance);
    EXPECT_NEAR(profiler.TotalFrameTime(), 0.5f, kTimeTolerance);
}

// An end without a new begin measures from the older start.
TEST_F(ProfilerTest, EndWithoutBeginMeasuresFromTheLastStart)
{
    profiler.SetEnabled(true);
    profiler.BeginFrame();
    clock_.Advance(0.5);
    profiler.EndFrame();
    clock_.Advance(0.25);
    // EndFrame leaves the frame start in place, so this frame runs from 0 to 0.75 and contains the
    // first one's 0.5 again. The total is 0.5 + 0.75 = 1.25 although only 0.75 has passed.
    profiler.EndFrame();
    EXPECT_EQ(profiler.FrameCount(), 2);
    EXPECT_NEAR(profiler.LastFrameTime(), 0.75f, kTimeTolerance);
    EXPECT_NEAR(profiler.TotalFrameTime(), 1.25f, kTimeTolerance);
}

// Samples charge the process's profiler.
TEST_F(ProfilerTest, SamplesChargeTheirScopeIncludingExceptions)
{
    // A sample takes just a name and charges this shared instance. Groups made here stay in it
    // after the test, so the names must not be ones another test expects to be absent.
    util::Profiler& process = util::Profiler::Instance();
    {
        util::ProfileSample sample("SampleTest_Off");
        clock_.Advance(0.25);
    }
    EXPECT_EQ(process.Find("SampleTest_Off"), nullptr) << "disabled samples record nothing";

    process.SetEnabled(true);
    process.BeginFrame();
    // The sample is destroyed at the end of each pass and charges its 0.25 then, so two passes
    // give 0.5 in one group.
    for (int i = 0; i < 2; ++i) {
        util::ProfileSample sample("SampleTest_Rope");
        clock_.Advance(0.25);
    }
    // Read before EndFrame, which moves the charge to last and sets this back to 0.
    EXPECT_NEAR(process.GetGroup("sampletest_rope")->accumulated, 0.5f, kTimeTolerance);

    try {
        util::ProfileSample sample("SampleTest_Throw");
        clock_.Advance(0.125);
        // Leaving the block by an exception destroys the sample before the handler runs, so the
        // 0.125 is charged as on a normal exit.
        throw std::runtime_error("leaves the scope");
    } catch (const std::runtime_error&) {
    }
    EXPECT_NEAR(process.GetGroup("SampleTest_Throw")->accumulated, 0.125f, kTimeTolerance);
    process.EndFrame();
    EXPECT_NEAR(process.GetGroup("SampleTest_Rope")->last, 0.5f, kTimeTolerance);
}

} // namespace
