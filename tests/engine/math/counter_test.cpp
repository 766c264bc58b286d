/*
 * Checks a countdown and a track that splits a range into phases. Starting the counter fills
 * duration and remaining, ticks lower remaining, and expiry, progress and elapsed time are all
 * derived from those two fields. The phase track keeps no running state: breakpoints are added
 * first, and phase number and local progress then follow from the value asked about.
 */
#include "engine/math/counter.h"

#include <gtest/gtest.h>

namespace {

TEST(Counter, RunsOutStrictlyBelowZeroAndHoldsThere)
{
    math::Counter c;
    c.Start(2.0f);
    // Steps of 0.5 are exact in binary, so remaining lands on 0 itself, which is complete but not
    // yet expired.
    for (int i = 0; i < 4; ++i)
        c.Tick(0.5f);
    EXPECT_EQ(c.remaining, 0.0f);
    EXPECT_FALSE(c.IsExpired());
    EXPECT_EQ(c.GetProgress(), 1.0f);
    EXPECT_EQ(c.GetElapsed(), 2.0f);

    c.Tick(0.016f);
    EXPECT_TRUE(c.IsExpired());
    EXPECT_EQ(c.remaining, -0.00001f);
    // Duration minus remaining would be 2.00001 here; elapsed is held at the duration.
    EXPECT_EQ(c.GetElapsed(), 2.0f);
    EXPECT_EQ(c.GetProgress(), 1.0f);

    c.Tick(10.0f);
    EXPECT_EQ(c.remaining, -0.00001f);

    // Ticking never restarts it; the owner does.
    c.Restart();
    EXPECT_EQ(c.remaining, 2.0f);
    EXPECT_EQ(c.duration, 2.0f);
    EXPECT_FALSE(c.IsExpired());
    EXPECT_EQ(c.GetProgress(), 0.0f);
}

TEST(Counter, TinyOvershootStaysAboveTheFloor)
{
    math::Counter c;
    c.Start(1.0f);
    // Remaining becomes about -0.000004: below zero, so expired, but above the floor of -0.00001
    // and therefore not clamped.
    c.Tick(1.000004f);
    EXPECT_TRUE(c.IsExpired());
    EXPECT_GT(c.remaining, -0.00001f);
}

TEST(Counter, ProgressAndElapsedMidway)
{
    math::Counter c;
    c.duration = 4.0f;
    c.remaining = 3.0f;
    EXPECT_FLOAT_EQ(c.GetProgress(), 0.25f);
    EXPECT_FLOAT_EQ(c.GetElapsed(), 1.0f);

    c.Tick(0.0f);  // a paused game
    EXPECT_EQ(c.remaining, 3.0f);

    c.Tick(-2.0f);  // counts up past the duration
    EXPECT_EQ(c.remaining, 5.0f);
    // Progress is clamped at 0, but elapsed is not held from below: 4 - 5 = -1.
    EXPECT_EQ(c.GetProgress(), 0.0f);
    EXPECT_FLOAT_EQ(c.GetElapsed(), -1.0f);
}

TEST(Counter, ZeroDurationIsCompleteButNotExpiredUntilTicked)
{
    // A fresh counter starts with both fields at zero.
    math::Counter c;
    EXPECT_EQ(c.duration, 0.0f);
    EXPECT_EQ(c.remaining, 0.0f);
    EXPECT_FALSE(c.IsExpired());
    EXPECT_EQ(c.GetProgress(), 1.0f);
    EXPECT_EQ(c.GetElapsed(), 0.0f);

    c.Tick(0.0f);
    EXPECT_FALSE(c.IsExpired());
    c.Tick(0.016f);
    EXPECT_TRUE(c.IsExpired());
    EXPECT_EQ(c.GetProgress(), 1.0f);

    // A duration at the tolerance counts as none.
    c.duration = 0.00001f;
    c.remaining = 0.00001f;
    // With remaining equal to duration the plain formula would give 0, so a result of 1 shows that
    // the division was skipped.
    EXPECT_EQ(c.GetProgress(), 1.0f);
}

TEST(Counter, TickGoesThroughTheOverridableAdvance)
{
    struct Double : math::Counter {
        void Advance(float dt) override { math::Counter::Advance(2.0f * dt); }
    };
    Double d;
    d.Start(1.0f);
    // Ticking through a base reference proves the call is virtual: 1 - 2 * 0.25 = 0.5, where the
    // base step would leave 0.75.
    math::Counter& c = d;
    c.Tick(0.25f);
    EXPECT_EQ(c.remaining, 0.5f);
}

TEST(PhaseTrack, ThreeStepsOverOneProgress)
{
    math::PhaseTrack track(0.0f, 1.0f);
    // Breakpoints may come in any order; phases are still numbered from the low end.
    track.AddBreak(0.8f);
    track.AddBreak(0.2f);
    track.AddBreak(0.2000001f);  // within the tolerance of 0.2: ignored

    struct Case { float t; int phase; float progress; };
    // Progress is local to the phase: 0.5 gives (0.5 - 0.2) / (0.8 - 0.2) = 0.5. Values outside
    // the range take the nearest end.
    const Case cases[] = {
        {0.0f, 1, 0.0f},
        {0.1f, 1, 0.5f},
        {0.2f, 2, 0.0f},  // a breakpoint belongs to the phase it starts
        {0.2000001f, 2, 0.0f},
        {0.5f, 2, 0.5f},
        {0.8f, 3, 0.0f},
        {0.9f, 3, 0.5f},
        {1.0f, 3, 1.0f},
        {1.5f, 3, 1.0f},
        {-0.5f, 1, 0.0f},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(track.GetPhase(c.t), c.phase) << c.t;
        EXPECT_NEAR(track.GetPhaseProgress(c.t), c.progress, 0.00001f) << c.t;
    }
}

TEST(PhaseTrack, UnevenPhasesAndASingleSplit)
{
    math::PhaseTrack uneven(0.0f, 1.0f);
    uneven.AddBreak(0.15f);
    uneven.AddBreak(0.75f);
    EXPECT_EQ(uneven.GetPhase(0.5f), 2);
    EXPECT_NEAR(uneven.GetPhaseProgress(0.5f), 0.35f / 0.6f, 0.00001f);
    EXPECT_EQ(uneven.GetPhase(0.75f), 3);

    math::PhaseTrack halves(0.0f, 1.0f);
    halves.AddBreak(0.5f);
    halves.AddBreak(0.5f);
    EXPECT_EQ(halves.GetPhase(0.49f), 1);
    EXPECT_EQ(halves.GetPhase(0.5f), 2);
    EXPECT_EQ(halves.GetPhase(2.0f), 2);
    EXPECT_NEAR(halves.GetPhaseProgress(0.75f), 0.5f, 0.00001f);
}

TEST(PhaseTrack, PhaseOfNoLengthIsEitherAheadOrDone)
{
    // Start equals end, so there is no length to divide by; progress jumps from 0 to 1 at 0.5
    // itself.
    math::PhaseTrack empty(0.5f, 0.5f);
    EXPECT_EQ(empty.GetPhase(0.4f), 1);
    EXPECT_EQ(empty.GetPhaseProgress(0.4f), 0.0f);
    EXPECT_EQ(empty.GetPhaseProgress(0.5f), 1.0f);
    EXPECT_EQ(empty.GetPhaseProgress(0.6f), 1.0f);
}

} // namespace
