/*
 * Checks a curve that is edited as keys but read from a table of samples. Adding keys changes only
 * the key list; Bake sorts the keys and fills the table, and Sample and Entry read that table. The
 * tests therefore add keys, bake and then look at entries. SetThreeKeys is the exception, as it
 * fills the table itself by a spacing of its own.
 */
#include "engine/math/keyframe_curve.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/math/easing.h"
#include "engine/util/log.h"
#include "tests/support/log_capture.h"

namespace math {
namespace {

TEST(Curve, NewAndClearedCurvesAreZero)
{
    Curve curve;
    EXPECT_TRUE(curve.Keys().empty());
    for (int n = 0; n < Curve::kSamples; ++n)
        ASSERT_EQ(curve.Entry(n), 0.0f) << n;

    // Baking puts non-zero values into the table first, so the loop below proves that Clear wipes
    // the samples as well as the keys.
    curve.AddKey(4.0f, 0.0f);
    curve.AddKey(8.0f, 1.0f);
    curve.Bake();
    curve.Clear();
    EXPECT_TRUE(curve.Keys().empty());
    for (int n = 0; n < Curve::kSamples; ++n)
        ASSERT_EQ(curve.Entry(n), 0.0f) << n;
}

// The arguments are value, then time. Times of -3 and 2 are pulled to 0 and 1, while values and
// easing parameters are stored as given.
TEST(Curve, AddKeyClampsTimeAndWaitsForBake)
{
    Curve curve;
    curve.AddKey(1.0f, -3.0f);
    curve.AddKey(2.0f, 2.0f, EASE_BACK | EASE_OUT, 1.5f, 0.25f);
    ASSERT_EQ(curve.Keys().size(), 2u);
    EXPECT_EQ(curve.Keys()[0].time, 0.0f);
    EXPECT_EQ(curve.Keys()[0].easing, 0);
    EXPECT_EQ(curve.Keys()[1].time, 1.0f);
    EXPECT_EQ(curve.Keys()[1].easing, EASE_BACK | EASE_OUT);
    EXPECT_EQ(curve.Keys()[1].easingParam1, 1.5f);
    EXPECT_EQ(curve.Keys()[1].easingParam2, 0.25f);
    EXPECT_EQ(curve.Sample(0.5f), 0.0f); // not baked yet
}

// Infinite times are refused rather than clamped to an end, and each refusal logs one error and
// leaves the key list alone.
TEST(Curve, KeysWithoutAFiniteTimeAreRefused)
{
    testkit::LogCapture log;
    Curve curve;
    curve.AddKey(1.0f, 0.0f);
    for (float time : {NAN, INFINITY, -INFINITY}) {
        curve.AddKey(7.0f, time);
        EXPECT_EQ(curve.Keys().size(), 1u) << time;
    }
    EXPECT_EQ(log.Count("refused: its time is not a finite number", util::MSG_ERROR), 3) << log.All();

    // The curve goes on as if the bad keys had never been given.
    curve.AddKey(3.0f, 1.0f);
    curve.Bake();
    EXPECT_EQ(curve.Entry(0), 1.0f);
    EXPECT_EQ(curve.Entry(Curve::kSamples - 1), 3.0f);
}

// With one key there is no stretch to interpolate, so its time does not matter and its value fills
// each entry.
TEST(Curve, SingleKeyFillsTheTable)
{
    Curve curve;
    curve.AddKey(5.0f, 0.3f);
    curve.Bake();
    for (int n = 0; n < Curve::kSamples; ++n)
        ASSERT_EQ(curve.Entry(n), 5.0f) << n;
}

TEST(Curve, LinearKeysRunOverTheWholeTable)
{
    Curve curve;
    curve.AddKey(10.0f, 1.0f); // out of order: baking sorts
    curve.AddKey(0.0f, 0.0f);
    curve.Bake();
    EXPECT_EQ(curve.Keys()[0].value, 0.0f);
    for (int n : {0, 1, 100, 128, 254, 255})
        EXPECT_NEAR(curve.Entry(n), 10.0f * n / 255.0f, 1e-5f) << n;
    // Sample picks an entry without blending: 0.5 * 256 is entry 128, which holds 10 * 128 / 255 =
    // 5.0196 rather than 5.
    EXPECT_NEAR(curve.Sample(0.5f), 5.0196f, 1e-4f);
    EXPECT_EQ(curve.Sample(1.0f), 10.0f);
    // Positions past either end read the last or first entry, and NaN reads the first.
    EXPECT_EQ(curve.Sample(7.0f), 10.0f);
    EXPECT_EQ(curve.Sample(-0.5f), 0.0f);
    EXPECT_EQ(curve.Sample(NAN), 0.0f);
    // Truncation toward zero: just below 1/256 is still entry 0.
    EXPECT_EQ(curve.Sample(0.0039f), curve.Entry(0));
    EXPECT_EQ(curve.Sample(0.0040f), curve.Entry(1));
}

// The span from 0.5 to 0.75 is stretched over the full table, so entry 51 lies 51 / 255 = 0.2 of
// the way and holds 2.
TEST(Curve, TimesAreRelativeToTheFirstAndLastKey)
{
    Curve curve;
    curve.AddKey(0.0f, 0.5f);
    curve.AddKey(10.0f, 0.75f);
    curve.Bake();
    EXPECT_EQ(curve.Entry(0), 0.0f);
    EXPECT_EQ(curve.Entry(255), 10.0f);
    EXPECT_NEAR(curve.Entry(51), 2.0f, 1e-5f);
}

// The span here is zero, so positions cannot be scaled by it. The key added first keeps entry 0
// and the later one takes the rest, which also needs sorting to keep the order of equal times.
TEST(Curve, KeysAtTheSameTime)
{
    Curve curve;
    curve.AddKey(3.0f, 0.4f);
    curve.AddKey(7.0f, 0.4f);
    curve.Bake();
    EXPECT_EQ(curve.Entry(0), 3.0f);
    for (int n = 1; n < Curve::kSamples; ++n)
        ASSERT_EQ(curve.Entry(n), 7.0f) << n;
}

// A key's easing shapes the stretch that starts at it, so the last key's easing has nothing to act
// on.
TEST(Curve, EasedStretchesAndTheirSharedEntry)
{
    Curve curve;
    curve.AddKey(0.0f, 0.0f, EASE_QUAD);
    curve.AddKey(10.0f, 0.5f, EASE_QUAD | EASE_OUT);
    curve.AddKey(20.0f, 1.0f);
    curve.Bake();
    // First stretch: entries 0..128, quad-in.
    EXPECT_EQ(curve.Entry(0), 0.0f);
    // Entry 64 is halfway through 128 steps, and quad-in of 0.5 is 0.25.
    EXPECT_NEAR(curve.Entry(64), 10.0f * 0.25f, 1e-5f);
    // The shared entry holds the later stretch's start value.
    EXPECT_EQ(curve.Entry(128), 10.0f);
    // Second stretch: entries 128..255, quad-out over 127 steps.
    const float u = 64.0f / 127.0f;
    EXPECT_NEAR(curve.Entry(192), 10.0f + 10.0f * (1.0f - (1.0f - u) * (1.0f - u)), 1e-4f);
    EXPECT_EQ(curve.Entry(255), 20.0f);
}

// Entries may go beyond the values of the keys around them; clamping the table to that range would
// flatten the overshoot.
TEST(Curve, OvershootingEasingIsKept)
{
    Curve curve;
    curve.AddKey(0.0f, 0.0f, EASE_BACK | EASE_OUT, 1.70158f);
    curve.AddKey(1.0f, 1.0f);
    curve.Bake();
    float highest = 0.0f;
    for (int n = 0; n < Curve::kSamples; ++n)
        highest = std::max(highest, curve.Entry(n));
    EXPECT_GT(highest, 1.05f);
    EXPECT_NEAR(curve.Entry(255), 1.0f, 1e-6f);
}

// No Bake call is needed. The three values land on entries 0, 64 and 128, not across all 256. From
// the middle key the line falls 1/64 per entry, so entry 255 holds 1 - 191 / 64 = -1.984375.
TEST(Curve, ThreeKeysWriteTheirOwnTable)
{
    Curve curve;
    curve.SetThreeKeys(0.0f, 1.0f, 0.0f);
    ASSERT_EQ(curve.Keys().size(), 3u);
    EXPECT_EQ(curve.Keys()[1].time, 0.5f);
    EXPECT_EQ(curve.Keys()[2].value, 0.0f);
    EXPECT_EQ(curve.Entry(0), 0.0f);
    EXPECT_NEAR(curve.Entry(32), 0.5f, 1e-6f);
    EXPECT_EQ(curve.Entry(64), 1.0f);
    EXPECT_NEAR(curve.Entry(96), 0.5f, 1e-6f);
    EXPECT_NEAR(curve.Entry(128), 0.0f, 1e-6f);
    // The line carries on past the last key.
    EXPECT_NEAR(curve.Entry(255), -1.984375f, 1e-5f);

    // Equal values give a constant curve.
    curve.SetThreeKeys(0.7f, 0.7f, 0.7f);
    for (int n = 0; n < Curve::kSamples; ++n)
        ASSERT_NEAR(curve.Entry(n), 0.7f, 1e-6f) << n;
}

// Values and times are overwritten but an existing key keeps its easing and parameters. Missing
// keys are added with easing 0.
TEST(Curve, ThreeKeysKeepExistingEasings)
{
    Curve curve;
    curve.AddKey(5.0f, 0.2f, EASE_SINE | EASE_INOUT, 0.5f);
    curve.SetThreeKeys(1.0f, 2.0f, 3.0f);
    ASSERT_EQ(curve.Keys().size(), 3u);
    EXPECT_EQ(curve.Keys()[0].value, 1.0f);
    EXPECT_EQ(curve.Keys()[0].time, 0.0f);
    EXPECT_EQ(curve.Keys()[0].easing, EASE_SINE | EASE_INOUT);
    EXPECT_EQ(curve.Keys()[0].easingParam1, 0.5f);
    EXPECT_EQ(curve.Keys()[1].easing, 0);
    EXPECT_EQ(curve.Keys()[2].easing, 0);

    // Grows the list to seven keys, to show that the surplus is dropped.
    for (int i = 0; i < 4; ++i)
        curve.AddKey(9.0f, 0.9f);
    curve.SetThreeKeys(1.0f, 2.0f, 3.0f);
    EXPECT_EQ(curve.Keys().size(), 3u);
}

} // namespace
} // namespace math
