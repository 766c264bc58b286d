/*
 * Checks the vector types, rounding, grid snapping and screen-space placement against numbers
 * worked out by hand. Most tests are independent tables or short chains of calls on local values.
 * The placement tests at the end also depend on a screen size held outside them, which their
 * fixture puts back. Several expected values are deliberately inexact, because the rotation uses a
 * shortened degree factor.
 */
#include "engine/math/vector.h"

#include <climits>
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "engine/math/screen_metrics.h"
#include "tests/engine/math/expect_vec.h"

namespace {

using mathtest::nearly::ExpectVec;

TEST(NearlyEqual, ToleranceIsTheFloatNearestOneHundredThousandth)
{
    struct Case { float a, b; bool equal; };
    // A difference equal to the tolerance still counts as equal, as the pairs of 0 and 0.00001
    // show in both orders. Floats just above 1 are about 1.19e-7 apart, so 1.00001f is stored as
    // roughly 1.0000100136, and its difference from 1 is too large.
    const Case cases[] = {
        {1.0f, 1.000009f, true},
        {1.0f, 1.0f, true},
        {0.0f, 0.00001f, true},
        {0.00001f, 0.0f, true},
        {1.0f, 1.00002f, false},
        // The float nearest 1.00001 lies just above 1 + the tolerance.
        {1.0f, 1.00001f, false},
        {-3.0f, -3.000005f, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(math::NearlyEqual(c.a, c.b), c.equal) << c.a << ", " << c.b;
}

TEST(Vec2, ArithmeticOperators)
{
    const math::Vec2 a(1.5f, -2.0f);
    const math::Vec2 b(0.5f, 4.0f);
    ExpectVec(a + b, 2.0f, 2.0f);
    ExpectVec(a - b, 1.0f, -6.0f);
    ExpectVec(-a, -1.5f, 2.0f);
    ExpectVec(a * 2.0f, 3.0f, -4.0f);
    ExpectVec(2.0f * a, 3.0f, -4.0f);
    ExpectVec(a / 4.0f, 0.375f, -0.5f);
    EXPECT_FLOAT_EQ(math::Dot(a, b), -7.25f);

    // The chained forms work on v itself only because each operator returns a reference: (1.5, -2)
    // + (0.5, 4) - (1, 1) = (1, 1). If += returned a copy, v would stay at (2, 2).
    math::Vec2 v = a;
    (v += b) -= math::Vec2(1.0f, 1.0f);
    ExpectVec(v, 1.0f, 1.0f);
    (v *= 3.0f) /= 2.0f;
    ExpectVec(v, 1.5f, 1.5f);
    v.SetZero();
    ExpectVec(v, 0.0f, 0.0f);
    ExpectVec(math::Vec2(), 0.0f, 0.0f);
}

TEST(Vec2, NormalizeKeepsZeroAndScalesToUnitLength)
{
    // A zero vector has no direction, and dividing by its length would give NaN, so it comes back
    // unchanged.
    math::Vec2 zero;
    ExpectVec(zero.Normalize(), 0.0f, 0.0f);
    math::Vec2 v(3.0f, 4.0f);
    ExpectVec(v.Normalize(), 0.6f, 0.8f);
    // The perpendicular of (x, y) is (y, -x) over the length: (4, -3) / 5.
    ExpectVec(math::UnitPerpendicular(math::Vec2(3.0f, 4.0f)), 0.8f, -0.6f);
    ExpectVec(math::UnitPerpendicular(math::Vec2()), 0.0f, 0.0f);
}

TEST(Vec2, RotateUsesTheTruncatedDegreeFactor)
{
    math::Vec2 v(1.0f, 0.0f);
    v.Rotate(90.0f);
    // 90 * 0.01745 = 1.5705 rad, a little short of a right angle.
    EXPECT_NEAR(v.x, 0.000296f, 0.000001f);
    // The error of 0.000296 on x is about thirty times the tolerance. On y the error is only its
    // square halved, far below it.
    EXPECT_FALSE(math::NearlyEqual(v.x, 0.0f));
    EXPECT_TRUE(math::NearlyEqual(v.y, 1.0f));

    // Positive angles turn clockwise on screen: right becomes down.
    math::Vec2 w(0.0f, 1.0f);
    w.Rotate(90.0f);
    EXPECT_NEAR(w.x, -1.0f, 0.00001f);
    EXPECT_NEAR(w.y, 0.000296f, 0.000001f);

    // A full turn is 6.282 rad, not 2 pi.
    math::Vec2 full(1.0f, 0.0f);
    full.Rotate(360.0f);
    // 360 * 0.01745 = 6.282 is about 0.0012 short of a full circle, and the turned vector ends
    // that far off on y.
    EXPECT_NEAR(full.y, std::sin(6.282f), 0.000001f);
    EXPECT_LT(full.y, -0.001f);
}

TEST(Vec4, OperationsAreComponentWise)
{
    math::Vec4 v(1.0f, 2.0f, 3.0f, 4.0f);
    const math::Vec4 doubled = v * 2.0f;
    const math::Vec4 also = 2.0f * v;
    EXPECT_FLOAT_EQ(doubled.w, 8.0f);
    EXPECT_FLOAT_EQ(also.z, 6.0f);
    v *= 0.5f;
    v += math::Vec4(1.0f, 1.0f, 1.0f, 1.0f);
    EXPECT_FLOAT_EQ(v.x, 1.5f);
    EXPECT_FLOAT_EQ(v.w, 3.0f);

    math::Vec4 out;
    out.Add(math::Vec4(1, 2, 3, 4), math::Vec4(10, 20, 30, 40));
    EXPECT_FLOAT_EQ(out.x, 11.0f);
    EXPECT_FLOAT_EQ(out.w, 44.0f);
    // The target is also the first operand, so the call has to cope with overwriting its own
    // input: 22 - 2 = 20 and 33 - 3 = 30.
    out.Subtract(out, math::Vec4(1, 2, 3, 4));
    EXPECT_FLOAT_EQ(out.y, 20.0f);
    EXPECT_FLOAT_EQ(out.z, 30.0f);
    out.SetZero();
    EXPECT_FLOAT_EQ(out.x + out.y + out.z + out.w, 0.0f);
}

TEST(Vector3D, CrossDotAndNormalize)
{
    const math::Vector3D x(1, 0, 0), y(0, 1, 0);
    ExpectVec(math::Cross(x, y), 0.0f, 0.0f, 1.0f);
    // (2*6 - 3*5, 3*4 - 1*6, 1*5 - 2*4) = (-3, 6, -3).
    ExpectVec(math::Cross(math::Vector3D(1, 2, 3), math::Vector3D(4, 5, 6)), -3.0f, 6.0f, -3.0f);
    EXPECT_FLOAT_EQ(math::Dot(math::Vector3D(1, 2, 3), math::Vector3D(4, 5, 6)), 32.0f);

    math::Vector3D zero;
    ExpectVec(zero.Normalize(), 0.0f, 0.0f, 0.0f);
    math::Vector3D v(0, 3, 4);
    ExpectVec(v.Normalize(), 0.0f, 0.6f, 0.8f);
    // Normalize has changed v itself as well as returning it, so scaling by 5 brings back (0, 3,
    // 4).
    v *= 5.0f;
    ExpectVec(v, 0.0f, 3.0f, 4.0f);
}

TEST(Vector3D, PerpendicularsFallBackToTheYAxisNearTheirOwnAxis)
{
    // The result is the unit cross product of the axis and the vector: X cross (0, 0, 1) is (0,
    // -1, 0). For a vector along X itself that product is zero, so Y takes the place of the axis,
    // and Y cross (1, 0, 0) is (0, 0, -1).
    ExpectVec(math::PerpendicularFromAxisX(math::Vector3D(0, 0, 1)), 0.0f, -1.0f, 0.0f);
    ExpectVec(math::PerpendicularFromAxisX(math::Vector3D(1, 0, 0)), 0.0f, 0.0f, -1.0f);
    ExpectVec(math::PerpendicularFromAxisX(math::Vector3D(0, 0, 3)), 0.0f, -1.0f, 0.0f);
    ExpectVec(math::PerpendicularFromAxisZ(math::Vector3D(0, 1, 0)), -1.0f, 0.0f, 0.0f);
    ExpectVec(math::PerpendicularFromAxisZ(math::Vector3D(0, 0, -1)), -1.0f, 0.0f, 0.0f);
    // Just under the 0.99 threshold the own axis is still used.
    const math::Vector3D p = math::PerpendicularFromAxisX(math::Vector3D(0.98f, 0.0f, 0.198997f));
    // Only y tells the two ways apart: crossing with the Y axis would leave it at 0.
    EXPECT_NEAR(p.y, -1.0f, 0.00001f);
}

TEST(RoundToInt, HalvesRoundUpForEitherSign)
{
    struct Case { float x; int expected; };
    // The rule is the floor of x + 0.5, so -2.5 gives -2. Adding 0.5 to 0.49999997 in float rounds
    // up to 1, which makes it the case that catches a plain float sum. Values beyond the int range
    // are held at its ends, as converting them directly is undefined in C++, and NaN gives 0.
    const Case cases[] = {
        {2.5f, 3}, {-2.5f, -2}, {-2.6f, -3}, {2.49f, 2}, {0.0f, 0}, {-0.5f, 0},
        {0.49999997f, 0}, {1e10f, INT_MAX}, {-1e10f, INT_MIN},
        {std::numeric_limits<float>::quiet_NaN(), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(math::RoundToInt(c.x), c.expected) << c.x;
}

TEST(Quantize, SnapsToTheNearestGridValueHalvesUp)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case { float value; int count; float min, max; float expected; };
    // The count is the number of steps, so a count of 4 over 0 to 1 has five grid values 0.25
    // apart. 0.375 lies midway between 0.25 and 0.5 and goes up. With the grid -10, 0, 10 the
    // midpoint is -5, so -4 goes to 0 and -6 to -10. Refused arguments leave the value as it was.
    const Case cases[] = {
        {0.3f, 4, 0.0f, 1.0f, 0.25f},
        {0.375f, 4, 0.0f, 1.0f, 0.5f},
        {0.9f, 4, 0.0f, 1.0f, 1.0f},
        {1.7f, 4, 0.0f, 1.0f, 1.0f},
        {-0.2f, 4, 0.0f, 1.0f, 0.0f},
        {0.3f, 1, 0.0f, 1.0f, 0.3f},     // a count of 1 is refused
        {0.3f, 4, 1.0f, 0.0f, 0.3f},     // min above max
        {0.3f, 4, nan, 1.0f, 0.3f},
        {0.3f, 4, 0.0f, nan, 0.3f},
        {3.0f, 4, 2.0f, 2.0f, 2.0f},     // an empty range still clamps
        {2.0f, 4, 2.0f, 2.0f, 2.0f},
        {-4.0f, 2, -10.0f, 10.0f, 0.0f}, // grid -10, 0, 10
        {-6.0f, 2, -10.0f, 10.0f, -10.0f},
    };
    for (const Case& c : cases) {
        // Quantize changes its argument in place, so the const table entry is copied first.
        float v = c.value;
        math::Quantize(v, c.count, c.min, c.max);
        EXPECT_FLOAT_EQ(v, c.expected) << c.value << " count " << c.count << " [" << c.min << ", " << c.max << "]";
    }
}

TEST(Quantize, StepTooSmallForTheMagnitudeEndsTheWalk)
{
    // 1e7 + 0.001 rounds back to 1e7 as a float: the walk cannot advance.
    float v = 10000000.5f;
    // Floats of this size are 1 apart, so a step of 1 / 1000 disappears when added. A walk that
    // did not notice would not reach the end of the range.
    math::Quantize(v, 1000, 10000000.0f, 10000001.0f);
    EXPECT_EQ(v, 10000000.5f);
}

TEST(LerpPerAxis, EachAxisHasItsOwnFactor)
{
    // Each axis is start + (end - start) * factor: 0 + 2 * 0.5 = 1 and 10 + 20 * 0.25 = 15.
    ExpectVec(math::LerpPerAxis(math::Vec2(0.5f, 0.25f), math::Vec2(0, 10), math::Vec2(2, 30)), 1.0f, 15.0f);
}

class ScaleOffsetAboutTest : public ::testing::Test {
protected:
    // The screen size is shared state, and the tests of this fixture expect 800 by 600 when they
    // start.
    void TearDown() override { math::SetScreenSize(800, 600); }
};

TEST_F(ScaleOffsetAboutTest, ScalesTheOffsetAboutTheBase)
{
    // 0.5 + 2 * 0.1 = 0.7 and 0.5 + 3 * 0.1 = 0.8. Without a pivot the angle of 90 has no effect.
    const math::Vec2 r = math::ScaleOffsetAbout(math::Vec2(2, 3), math::Vec2(0.5f, 0.5f),
                                                math::Vec2(0.1f, 0.1f), nullptr, 90.0f);
    ExpectVec(r, 0.7f, 0.8f);
}

TEST_F(ScaleOffsetAboutTest, TurnsAboutThePivotWithAspectCorrection)
{
    // The turn keeps lengths in pixels: 0.2 of 800 is 160 pixels, which is 0.2667 of a height of
    // 600. The small excess on x comes from the shortened degree factor.
    const math::Vec2 pivot(0.5f, 0.5f);
    // 800 x 600: a horizontal offset turned by 90 stretches by width/height.
    ExpectVec(math::ScaleOffsetAbout(math::Vec2(1, 1), math::Vec2(0.5f, 0.5f), math::Vec2(0.2f, 0.0f),
                                     &pivot, 90.0f),
              0.5000593f, 0.7666667f);

    // 0.2 of 500 is 100 pixels, or 0.1 of a width of 1000, and a downward offset turns to the
    // left: 0.5 - 0.1 = 0.4.
    math::SetScreenSize(1000, 500);
    // A vertical offset turned by 90 shrinks by height/width.
    ExpectVec(math::ScaleOffsetAbout(math::Vec2(1, 1), math::Vec2(0.5f, 0.5f), math::Vec2(0.0f, 0.2f),
                                     &pivot, 90.0f),
              0.4f, 0.5000593f);
}

} // namespace
