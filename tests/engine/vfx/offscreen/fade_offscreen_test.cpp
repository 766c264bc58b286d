// A few image transition styles drawn for real on the offscreen device over
// a black screen: the pixels read back show each style's pieces of the
// texture with their alphas. The texture's red rises with u and its green
// with v, so each pixel tells which texel it shows.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "engine/vfx/fade/fade_factory.h"
#include "tests/engine/render/image_env.h"
#include "tests/support/image_fixtures.h"

namespace {

using image_test::kScreen;

// Texel (x, y) of the 64 x 64 ramp.
int RampRed(float x) { return static_cast<int>(4.0f * x + 2.0f); }
int RampGreen(float y) { return static_cast<int>(4.0f * y + 2.0f); }

class FadeOffscreenTest : public image_test::ImageEnv {
protected:
    void SetUp() override
    {
        ImageEnv::SetUp();
        if (HasFatalFailure())
            return;
        testkit::Picture ramp;
        ramp.width = ramp.height = kScreen;
        for (uint32_t y = 0; y < kScreen; ++y)
            for (uint32_t x = 0; x < kScreen; ++x)
                ramp.argb.push_back(0xFF000000u | uint32_t(RampRed(float(x))) << 16 | uint32_t(RampGreen(float(y))) << 8);
        Write("fades/ramp.png", testkit::MakePng(ramp, testkit::PngOptions()));
        image.reset(g_->LoadImage("fades/ramp.png"));
        ASSERT_NE(image, nullptr);
    }

    // The style over the whole screen at that progress, blended over black.
    void Draw(const std::string& key, float progress, int32_t columns, int32_t rows)
    {
        std::unique_ptr<vfx::Fade> fade = vfx::FadeFactory::Get().Create(key, columns, rows);
        ASSERT_NE(fade, nullptr);
        ASSERT_TRUE(Begin(0xFF000000u));
        g_->SetRenderState(kRsAlphaBlend, 1);
        g_->SetDefaultBlend();
        g_->SetTexture(0, image.get());
        fade->Render(progress, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {1.0f, 1.0f});
        End();
        screen = Screen(0, 0, kScreen, kScreen);
    }
    uint32_t At(uint32_t x, uint32_t y) const { return screen[y * kScreen + x]; }
    static int Red(uint32_t pixel) { return static_cast<int>((pixel >> 16) & 0xFF); }
    static int Green(uint32_t pixel) { return static_cast<int>((pixel >> 8) & 0xFF); }

    std::unique_ptr<Image> image;
    std::vector<uint32_t> screen;
};

TEST_F(FadeOffscreenTest, TheCrossFadeShowsTheImageAtTheProgressAlpha)
{
    Draw("Alpha", 0.5f, 8, 6);
    for (uint32_t x : {4u, 30u, 60u}) {
        EXPECT_NEAR(Red(At(x, 20)), RampRed(float(x)) / 2, 3) << x;
        EXPECT_NEAR(Green(At(x, 20)), RampGreen(20.0f) / 2, 3) << x;
    }
}

TEST_F(FadeOffscreenTest, APanCarriesTheRightHalfInWithASoftLeadingEdge)
{
    // At 0.25 the left half shows the texture's right half, its alpha
    // falling from 0.5 at the left edge to 0 at the middle.
    Draw("PanRight", 0.25f, 8, 6);
    for (uint32_t x : {2u, 8u, 14u}) {
        const float alpha = 0.5f * (1.0f - (float(x) + 0.5f) / 32.0f);
        EXPECT_NEAR(Red(At(x, 40)), alpha * float(RampRed(32.0f + float(x))), 3) << x;
        EXPECT_NEAR(Green(At(x, 40)), alpha * float(RampGreen(40.0f)), 3) << x;
    }
    for (uint32_t x : {33u, 50u})
        EXPECT_EQ(At(x, 40) & 0xFFFFFFu, 0u) << x;
}

TEST_F(FadeOffscreenTest, SlicesFallIntoPlaceCarryingTheirPartOfTheImage)
{
    // Four strips; at 0.25 the first has fallen half way at alpha 0.5 and
    // shows its strip's lower half; the last two have not started.
    Draw("SliceDownRight", 0.25f, 4, 6);
    for (uint32_t y : {4u, 20u}) {
        EXPECT_NEAR(Red(At(8, y)), 0.5f * float(RampRed(8.0f)), 3) << y;
        EXPECT_NEAR(Green(At(8, y)), 0.5f * float(RampGreen(32.0f + float(y))), 3) << y;
    }
    EXPECT_EQ(At(8, 40) & 0xFFFFFFu, 0u);
    EXPECT_EQ(At(40, 4) & 0xFFFFFFu, 0u);
    EXPECT_EQ(At(56, 4) & 0xFFFFFFu, 0u);
}

TEST_F(FadeOffscreenTest, BoxesShrinkingInLeaveTheLaterRowsDark)
{
    // Row 0 of six, at alpha 0.5 and 1.5 times its size about its centre,
    // shows the middle of its cell's texture; rows 3 to 5 are not drawn.
    Draw("BoxOutDown", 0.25f, 8, 6);
    const uint32_t centre = At(28, 5); // cell (0, 3), whose centre is pixel (28, 5.3)
    EXPECT_NEAR(Red(centre), 0.5f * float(RampRed(28.0f)), 4);
    EXPECT_NEAR(Green(centre), 0.5f * float(RampGreen(5.0f)), 4);
    for (uint32_t y : {45u, 60u})
        EXPECT_EQ(At(28, y) & 0xFFFFFFu, 0u) << y;
}

TEST_F(FadeOffscreenTest, AtTheEndCurtainsShowTheWholeImage)
{
    Draw("CurtainRight", 1.0f, 8, 6);
    for (uint32_t y : {3u, 33u, 63u})
        for (uint32_t x : {0u, 7u, 8u, 31u, 63u})
            EXPECT_TRUE(testkit::NearColour(At(x, y), 0xFF000000u | uint32_t(RampRed(float(x))) << 16 |
                                                          uint32_t(RampGreen(float(y))) << 8))
                << x << ", " << y;
}

} // namespace
