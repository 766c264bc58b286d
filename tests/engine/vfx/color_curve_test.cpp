// The colour of a cyclic effect's particle over its life: a curve per
// channel sampled as ARGB, from three colours or from keys.
#include "engine/vfx/color_curve.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using math::Vec4;
using vfx::ColorCurve;

TEST(ColorCurveTest, SamplesOfThreeColoursRedThenGreenThenBlue)
{
    ColorCurve curve;
    curve.SetThree(Vec4(1, 0, 0, 1), Vec4(0, 1, 0, 1), Vec4(0, 0, 1, 1));
    const struct {
        float t;
        uint32_t argb;
    } cases[] = {
        {0.0f, 0xFFFF0000u},
        {-3.0f, 0xFFFF0000u},   // sample 0
        {NAN, 0xFFFF0000u},     // sample 0
        {0.125f, 0xFF7F7F00u},  // sample 32: halfway from red to green, truncated
        {0.25f, 0xFF00FF00u},   // sample 64: the middle colour
        {0.5f, 0xFF0000FFu},    // sample 128: the end colour
        // Sample 255: the slope of the second half carries on past the end
        // colour; each channel is cut to its 8 bits.
        {1.0f, 0xFF0006F9u},
        {7.0f, 0xFF0006F9u},
    };
    for (const auto& c : cases)
        EXPECT_EQ(curve.Sample(c.t), c.argb) << c.t;
}

TEST(ColorCurveTest, AHalfChannelIsByte127AndKeysAreBakedPerChannel)
{
    ColorCurve orange;
    const Vec4 colour(1.0f, 0.5f, 0.0f, 1.0f);
    orange.SetThree(colour, colour, colour);
    EXPECT_EQ(orange.Sample(0.3f), 0xFFFF7F00u) << "opaque orange";

    ColorCurve fade;
    fade.AddKey(1.0f, 1.0f, 1.0f, 1.0f, 0.0f, 0);
    fade.AddKey(1.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0);
    EXPECT_EQ(fade.Sample(0.0f), 0u) << "nothing until baked";
    fade.Bake();
    EXPECT_EQ(fade.Sample(0.0f), 0xFFFFFFFFu);
    const uint32_t middle = fade.Sample(0.5f);
    EXPECT_EQ(middle >> 16 & 0xFFu, 0xFFu) << "red stays";
    EXPECT_NEAR(static_cast<double>(middle >> 24), 127.0, 1.0) << "the other channels half way";
    EXPECT_EQ(middle >> 24, middle & 0xFFu);
    EXPECT_EQ(middle >> 24, middle >> 8 & 0xFFu);

    fade.Clear();
    EXPECT_EQ(fade.Sample(0.0f), 0u);
    EXPECT_TRUE(fade.channels[ColorCurve::kAlpha].Keys().empty());
}

} // namespace
