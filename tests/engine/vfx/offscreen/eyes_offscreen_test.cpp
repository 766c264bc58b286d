// Eyes drawn for real on the offscreen device (64 x 64 pixels), their
// pixels read back: a white eye of 16 pixels with a black pupil of 4 that
// looks where it is told, within the eye's range, and two eyes at their
// offsets with nothing at the bare centre.
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/vfx/eyes.h"
#include "tests/engine/vfx/offscreen/effect_env.h"

namespace {

using namespace fx_test;

class EyesOffscreenTest : public EffectEnv {
protected:
    void SetUp() override
    {
        EffectEnv::SetUp();
        if (HasFatalFailure())
            return;
        Picture("eye.png", 16, kWhite, kWhite);
        Picture("pupil.png", 4, kBlack, kBlack);
        eyes.Init("eye.png", "pupil.png", "", math::Vec2(0.5f, 0.5f), false, false);
    }

    void DrawFrame()
    {
        ASSERT_TRUE(BeginBlended(kBlack));
        eyes.Render(math::Vec2(0.0f, 0.0f), 1.0f);
        End();
    }

    vfx::VFXEyes eyes;
};

// Half a screen to a side aims the pupil 0.5 x 16 = 8 pixels that way.
TEST_F(EyesOffscreenTest, ThePupilTurnsTowardsThePointWithinItsRange)
{
    DrawFrame();
    EXPECT_EQ(Pixel(32, 32), kBlack) << "straight ahead";
    EXPECT_EQ(Pixel(26, 32), kWhite);
    EXPECT_EQ(Pixel(37, 32), kWhite);

    eyes.LookAt(math::Vec2(1.0f, 0.5f), true);
    DrawFrame();
    EXPECT_EQ(Pixel(39, 32), kBlack) << "turned right";
    EXPECT_EQ(Pixel(32, 32), kWhite);

    eyes.LookAt(math::Vec2(0.0f, 0.5f), true);
    DrawFrame();
    EXPECT_EQ(Pixel(24, 32), kBlack) << "turned left";
    EXPECT_EQ(Pixel(32, 32), kWhite);
    EXPECT_EQ(Pixel(39, 32), kWhite);

    eyes.SetRangeH(math::Vec2(0.0f, 1.0f));
    eyes.LookAt(math::Vec2(0.1f, 0.5f), true);
    DrawFrame();
    EXPECT_EQ(Pixel(32, 32), kBlack) << "a range of nought to the left keeps it in the middle";
    EXPECT_EQ(Pixel(25, 32), kWhite);
}

TEST_F(EyesOffscreenTest, TwoEyesAtTheirOffsetsAndNoneBetween)
{
    eyes.AddEyeOffset(math::Vec2(-0.1875f, 0.0f)); // 12 pixels
    eyes.AddEyeOffset(math::Vec2(0.1875f, 0.0f));
    DrawFrame();
    for (uint32_t x : {20u, 44u})
        EXPECT_EQ(Pixel(x, 32), kBlack) << "a pupil at " << x;
    for (uint32_t x : {14u, 25u, 39u, 50u})
        EXPECT_EQ(Pixel(x, 32), kWhite) << "an eye at " << x;
    EXPECT_EQ(Pixel(32, 32), kBlack) << "nothing at the bare centre";
    EXPECT_EQ(Pixel(32, 26), kBlack);
}

} // namespace
