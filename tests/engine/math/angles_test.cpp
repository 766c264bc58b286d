/*
 * Pins the angle helpers and the rotator to worked values in degrees, with 0 at screen up and 90
 * at left on a y-down screen. Free functions turn angles into directions and back; the screen
 * variants also read a shared screen size to correct for the aspect, so tests that set it run in
 * the fixture. The rotator is given a target, and each tick then carries its current angle towards
 * it at a fixed speed.
 */
#include "engine/math/angles.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/screen_metrics.h"
#include "tests/engine/math/expect_vec.h"

namespace math {
namespace {

// Tests that change the screen size leave the default behind.
class ScreenAngles : public ::testing::Test {
protected:
    void TearDown() override { SetScreenSize(800, 600); }
};

using mathtest::within::ExpectVec;

TEST(Angles, NormalizeWrapsIntoOneTurn)
{
    const struct {
        float in, out;
    } cases[] = {
        {-30.0f, 330.0f}, {725.0f, 5.0f}, {360.0f, 0.0f}, {-720.0f, 0.0f},
        {0.0f, 0.0f},     {359.5f, 359.5f}, {-0.5f, 359.5f}, {1080.25f, 0.25f},
    };
    for (const auto& c : cases) {
        float a = c.in;
        EXPECT_EQ(NormalizeAngle(a), c.out) << c.in;
        EXPECT_EQ(a, c.out) << c.in;
    }
}

TEST(Angles, NormalizeEndsForFarOutAngles)
{
    // Near 1e12 neighbouring floats are 65536 apart, so taking 360 off leaves the value unchanged
    // and a loop of subtractions would never end.
    for (float far : {1e12f, -1e12f, 3.4e38f}) {
        float a = far;
        NormalizeAngle(a);
        EXPECT_GE(a, 0.0f) << far;
        EXPECT_LT(a, 360.0f) << far;
    }
}

TEST(Angles, DifferenceTakesTheShorterWay)
{
    // d is the signed turn from a to b: 350 to 10 is +20, not -340, while an exact half turn keeps
    // the sign it came with.
    const struct {
        float a, b, d;
    } cases[] = {
        {350.0f, 10.0f, 20.0f}, {10.0f, 350.0f, -20.0f}, {0.0f, 180.0f, 180.0f},
        {0.0f, -180.0f, -180.0f}, {90.0f, 45.0f, -45.0f}, {0.0f, 181.0f, -179.0f},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(AngleDifference(c.a, c.b), c.d) << c.a << " -> " << c.b;
}

TEST(Angles, DirectionsUseTheTruncatedConstants)
{
    // 0 up, 90 left, 180 down, 270 right; the truncated constants leave the
    // small errors that the content was tuned with.
    ExpectVec(AngleToDirection(0.0f), 0.0f, -1.0f, 1e-6f);
    const Vec2 left = AngleToDirection(90.0f);
    EXPECT_NEAR(left.x, -1.0f, 1e-6f);
    // Each quarter turn falls about 0.0003 radians short, so the small component grows from
    // 0.000303 here to 0.000593 at 180 and 0.000896 at 270.
    EXPECT_NEAR(left.y, -0.000303f, 2e-6f);
    const Vec2 down = AngleToDirection(180.0f);
    EXPECT_NEAR(down.x, -0.000593f, 2e-6f);
    EXPECT_NEAR(down.y, 1.0f, 1e-6f);
    const Vec2 right = AngleToDirection(270.0f);
    EXPECT_NEAR(right.x, 1.0f, 1e-6f);
    EXPECT_NEAR(right.y, 0.000896f, 2e-6f);
}

TEST_F(ScreenAngles, ScreenDirectionsCorrectForTheAspect)
{
    SetScreenSize(1000, 500);
    // H measures in screen heights and W in widths: at 1000 x 500, 0.5 across or 1 down is 500
    // pixels, and 1 across or 2 down is 1000.
    ExpectVec(AngleToScreenDirectionH(90.0f), -0.5f, -0.0003f, 1e-4f);
    ExpectVec(AngleToScreenDirectionH(0.0f), 0.0f, -1.0f, 1e-6f);
    ExpectVec(AngleToScreenDirectionW(0.0f), 0.0f, -2.0f, 1e-6f);
    ExpectVec(AngleToScreenDirectionW(90.0f), -1.0f, -0.0006f, 1e-4f);
}

TEST(Angles, VectorToAngleInvertsDirections)
{
    // Straight up lies on the seam of the turn, and the sign of a zero x picks the end: 0.0 gives
    // 360, -0.0 gives 0.
    const struct {
        Vec2 v;
        float angle;
    } cases[] = {
        {{0.0f, -1.0f}, 360.0f}, {{-1.0f, 0.0f}, 90.0f}, {{0.0f, 1.0f}, 180.0f},
        {{1.0f, 0.0f}, 270.0f},  {{-0.0f, -1.0f}, 0.0f}, {{-1.0f, 1.0f}, 135.0f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(VectorToAngle(c.v), c.angle, 1e-3f) << c.v.x << ", " << c.v.y;

    // The round trip is off by the truncation of the degree factor, most at
    // the far end of the turn.
    for (float a : {10.0f, 45.0f, 123.0f, 200.0f, 300.0f, 355.0f})
        EXPECT_NEAR(VectorToAngle(AngleToDirection(a)), a, 0.07f) << a;

    EXPECT_NEAR(AngleBetweenPoints(Vec2(0.5f, 0.5f), Vec2(0.2f, 0.5f)), 90.0f, 1e-3f);
    EXPECT_NEAR(AngleBetweenPoints(Vec2(0.5f, 0.5f), Vec2(0.5f, 0.9f)), 180.0f, 1e-3f);
}

TEST_F(ScreenAngles, ScreenAnglesAreMeasuredInPixels)
{
    SetScreenSize(800, 600);
    // (0.75, 1) of the screen is (600, 600) pixels: a diagonal on screen.
    EXPECT_NEAR(ScreenAngleBetweenPoints(Vec2(0.0f, 0.0f), Vec2(0.75f, 1.0f)), 225.0f, 1e-3f);
    EXPECT_NEAR(AngleBetweenPoints(Vec2(0.0f, 0.0f), Vec2(0.75f, 1.0f)), 216.8699f, 1e-3f);

    EXPECT_NEAR(ScreenAngleBetweenVectors(Vec2(0.75f, 1.0f), Vec2(1.0f, 0.0f)), 45.0f, 1e-3f);
    EXPECT_NEAR(ScreenAngleBetweenVectors(Vec2(0.0f, 1.0f), Vec2(0.0f, -1.0f)), 180.0f, 1e-3f);
    // Parallel vectors give 0, not the NaN of an acos just past 1.
    for (const Vec2& v : {Vec2(0.3f, 0.1f), Vec2(0.123f, 0.777f), Vec2(-0.9f, 0.01f)}) {
        const float angle = ScreenAngleBetweenVectors(v, v * 3.0f);
        EXPECT_FALSE(std::isnan(angle));
        // acos is steep near 1: a rounding error of 1e-7 in the cosine already shows as about
        // 0.026 degrees, hence the wide tolerance.
        EXPECT_NEAR(angle, 0.0f, 0.05f);
    }
}

TEST(Angles, AngleBetweenVectorsIsSignedAndNotWrapped)
{
    EXPECT_NEAR(AngleBetweenVectors(Vec2(1.0f, 0.0f), Vec2(0.0f, 1.0f)), 90.0f, 1e-3f);
    EXPECT_NEAR(AngleBetweenVectors(Vec2(0.0f, 1.0f), Vec2(1.0f, 0.0f)), -90.0f, 1e-3f);
    // Measured from the x axis the vectors stand at 179.427 and -179.427, and their plain
    // difference is kept although the short way is 1.146.
    EXPECT_NEAR(AngleBetweenVectors(Vec2(-1.0f, 0.01f), Vec2(-1.0f, -0.01f)), -358.854f, 1e-2f);
}

TEST_F(ScreenAngles, RotateVectorTurnsInPixelSpace)
{
    SetScreenSize(800, 600);
    // 600 pixels right, turned a quarter, is 600 pixels down: the full height.
    Vec2 v(0.75f, 0.0f);
    // This angle is in radians, and a positive one turns right into down, opposite to the degree
    // angles, which run from up to left.
    RotateVector(v, 1.5707964f);
    ExpectVec(v, 0.0f, 1.0f, 1e-6f);
    Vec2 w(0.0f, 1.0f);
    RotateVector(w, -1.5707964f);
    ExpectVec(w, 0.75f, 0.0f, 1e-6f);
    Vec2 same(0.3f, -0.2f);
    RotateVector(same, 0.0f);
    ExpectVec(same, 0.3f, -0.2f, 0.0f);
}

TEST(Rotator, TurnsTheShortWayAcrossZero)
{
    Rotator r;
    r.Init(90.0f, 350.0f);
    EXPECT_EQ(r.active, 1);
    r.SetTarget(10.0f);
    r.Tick(0.1f);
    EXPECT_FLOAT_EQ(r.current, 359.0f);
    r.Tick(0.1f); // 11 degrees left, within two steps of 9: snaps
    EXPECT_FLOAT_EQ(r.current, 10.0f);
}

TEST(Rotator, SnapsWithinTwoSteps)
{
    Rotator r;
    r.Init(90.0f, 0.0f);
    r.SetTarget(90.0f);
    r.Tick(0.5f);
    // The 90 degrees left were exactly two steps of 45, which does not snap yet: the distance must
    // be smaller than that.
    EXPECT_FLOAT_EQ(r.current, 45.0f);
    r.Tick(0.5f);
    EXPECT_FLOAT_EQ(r.current, 90.0f);
}

TEST(Rotator, LeavesRangeByOneStepAndComesBack)
{
    Rotator r;
    r.Init(90.0f, 5.0f);
    r.SetTarget(300.0f);
    r.Tick(0.1f);
    // The step is taken without wrapping, so 5 - 9 stays at -4; the next tick wraps it to 356 and
    // then steps to 347.
    EXPECT_FLOAT_EQ(r.current, -4.0f);
    r.Tick(0.1f);
    EXPECT_FLOAT_EQ(r.current, 347.0f);

    // A target one turn out is brought back the same way.
    r.Snap(20.0f);
    r.SetTarget(370.0f);
    r.Tick(0.01f);
    EXPECT_FLOAT_EQ(r.target, 10.0f);
    EXPECT_FLOAT_EQ(r.current, 19.1f);
}

TEST(Rotator, SpeedZeroNeverMoves)
{
    Rotator r;
    r.Init(0.0f, 100.0f);
    // A step of 0 makes the snap distance 0 as well, so the 100 degrees left are never jumped.
    r.SetTarget(200.0f);
    for (int i = 0; i < 10; ++i)
        r.Tick(1.0f);
    EXPECT_EQ(r.current, 100.0f);
}

TEST_F(ScreenAngles, RotatorRemainingAndDirections)
{
    SetScreenSize(1000, 500);
    Rotator r;
    r.Snap(359.0f);
    r.SetTarget(1.0f);
    EXPECT_FLOAT_EQ(r.GetRemaining(), 2.0f);
    r.SetTarget(200.0f);
    // The remaining turn is reported without its sign: 359 to 200 is 159 degrees backwards.
    EXPECT_FLOAT_EQ(r.GetRemaining(), 159.0f);

    r.Snap(0.0f);
    ExpectVec(r.GetUnitDirection(), 0.0f, -1.0f, 1e-6f);
    ExpectVec(r.GetDirection(), 0.0f, -2.0f, 1e-5f);
    ExpectVec(r.GetSideDirection(), -1.0f, 0.0f, 1e-4f); // 90: left
    r.Snap(90.0f);
    ExpectVec(r.GetUnitDirection(), -1.0f, 0.0f, 1e-3f);
    ExpectVec(r.GetSideDirection(), 0.0f, 1.0f, 1e-3f); // 180: down
}

} // namespace
} // namespace math
