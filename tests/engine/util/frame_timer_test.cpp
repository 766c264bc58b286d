/*
 * Drives a frame timer with a clock moved by hand and checks the smoothed frame time, the running
 * total and the frame rate. Advancing the source alone changes nothing in the timer; the time is
 * taken up by the next Update. The smoothed value is limited and averaged, while the total keeps
 * the real time passed.
 */
#include "engine/util/frame_timer.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/util/clock.h"
#include "tests/support/test_clock.h"

namespace {

// A frame timer on a clock driven by hand.
struct Fixture {
    explicit Fixture(bool resolution = true, uint32_t startMs = 1000)
        : source(resolution, startMs), clock(source), timer(clock)
    {
    }
    void Frame(double seconds)
    {
        source.Advance(seconds);
        timer.Update();
    }
    // The order of these three matters. Members are built in the order they are declared, whatever
    // the constructor's list says, and the clock needs the source as the timer needs the clock.
    testkit::TestClock source;
    util::Clock clock;
    util::FrameTimer timer;
};

TEST(FrameTimer, ConstructionAsksForMillisecondResolution)
{
    for (bool granted : {true, false}) {
        SCOPED_TRACE(granted ? "granted" : "refused");
        Fixture f(granted);
        EXPECT_EQ(f.clock.HighResolution(), granted);
        f.Frame(0.02);
        EXPECT_NEAR(f.timer.Total(), 0.02f, 1e-6);
        EXPECT_EQ(f.timer.FrameCount(), 1u);
    }
}

// Each frame limits the delta to 0.1 and averages it with the previous smoothed value, which
// starts at 0; the result does not fall below kMinDelta. The sharp drop goes 0.05, 0.075, 0.0375.
TEST(FrameTimer, ClampsAndSmoothesHalfAndHalf)
{
    struct Case {
        const char* name;
        std::vector<double> deltas;
        float smoothed; // after the last delta
    };
    const Case cases[] = {
        {"first frame averages with zero", {0.016}, 0.008f},
        {"two frames", {0.016, 0.016}, 0.012f},
        {"long frame clamped to 0.1", {0.3}, 0.05f},
        {"clamped twice", {0.3, 5.0}, 0.075f},
        {"no time passed", {0.0}, util::FrameTimer::kMinDelta},
        {"sharp drop", {0.1, 0.1, 0.0}, 0.0375f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        for (double d : c.deltas)
            f.Frame(d);
        EXPECT_NEAR(f.timer.SmoothedDelta(), c.smoothed, 1e-6);
    }
}

TEST(FrameTimer, PauseGivesAtMostTheMaximumWhileTheTotalKeepsRealTime)
{
    Fixture f;
    // The distance to 0.016 halves with each frame, so after 40 frames it is far below the
    // tolerance.
    for (int i = 0; i < 40; ++i)
        f.Frame(0.016);
    EXPECT_NEAR(f.timer.SmoothedDelta(), 0.016f, 1e-6);
    const float total = f.timer.Total();
    f.Frame(0.25);
    EXPECT_NEAR(f.timer.SmoothedDelta(), (0.1f + 0.016f) / 2, 1e-6);
    EXPECT_NEAR(f.timer.Total() - total, 0.25f, 1e-4);
}

TEST(FrameTimer, UpdatesInTheSameMillisecondAddNothingToTheTotal)
{
    Fixture f;
    f.timer.Update();
    f.timer.Update();
    EXPECT_EQ(f.timer.Total(), 0.0f);
    EXPECT_EQ(f.timer.SmoothedDelta(), util::FrameTimer::kMinDelta);
    EXPECT_EQ(f.timer.FrameCount(), 2u);
}

TEST(FrameTimer, FrameRateOverEachWindowOfOneSecond)
{
    Fixture f(false); // the counter measures sixtieths of a second exactly enough
    // 59 frames make about 0.983 s, so the window is still open and the rate still 0. The 60th
    // closes it.
    for (int i = 0; i < 59; ++i)
        f.Frame(1.0 / 60);
    EXPECT_EQ(f.timer.FramesPerSecond(), 0.0f);
    f.Frame(1.0 / 60);
    EXPECT_NEAR(f.timer.FramesPerSecond(), 60.0f, 1e-2);

    // The window restarted: the next one closes after 23 frames of 45 ms.
    for (int i = 0; i < 22; ++i)
        f.Frame(0.045);
    EXPECT_NEAR(f.timer.FramesPerSecond(), 60.0f, 1e-2);
    f.Frame(0.045);
    EXPECT_NEAR(f.timer.FramesPerSecond(), 23 / 1.035f, 1e-3);
}

TEST(FrameTimer, CounterFrequencyIsReadAgainAtTheEndOfAWindow)
{
    Fixture f(false);
    f.source.SetFrequency(2000000); // the clock still counts at the old rate
    // The half second counts as a whole one at the old rate. That closes the window, the new
    // frequency is read, and the next half second adds 0.5.
    f.Frame(0.5);
    EXPECT_NEAR(f.timer.Total(), 1.0f, 1e-6);
    f.Frame(0.5);
    EXPECT_NEAR(f.timer.Total(), 1.5f, 1e-6);
}

TEST(FrameTimer, MillisecondTimerWrapIsAnOrdinaryFrame)
{
    // The start is 40 ms below the largest 32-bit value, so the third frame of 16 ms passes it.
    // Six halvings leave 1/64 missing from the smoothed value.
    Fixture f(true, 0xFFFFFFFFu - 40);
    for (int i = 0; i < 6; ++i)
        f.Frame(0.016);
    EXPECT_NEAR(f.timer.Total(), 0.096f, 1e-6);
    EXPECT_NEAR(f.timer.SmoothedDelta(), 0.016f * (1 - 1.0f / 64), 1e-6);
}

TEST(FrameTimer, InstanceRunsOnTheProcessClock)
{
    testkit::TestClock source;
    testkit::ScopedProcessClock installed(source);
    util::FrameTimer& timer = util::FrameTimer::Instance();
    timer.Update();
    // The instance is shared by the whole program and may already hold time from elsewhere, so
    // only the difference is checked.
    const float total = timer.Total();
    source.Advance(0.05);
    timer.Update();
    EXPECT_NEAR(timer.Total() - total, 0.05f, 1e-4);
    EXPECT_EQ(&timer, &util::FrameTimer::Instance());
}

} // namespace
