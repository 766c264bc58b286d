// A tapered transformed sprite drawn for real on the offscreen device:
// drawn with its edges' depths the texture is mapped in perspective, as
// the projection of a rectangle; drawn flat it is not.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/ui/sprites/ui_trsprite.h"
#include "tests/engine/render/image_env.h"
#include "tests/support/image_fixtures.h"

namespace {

using image_test::kScreen;

// Pixels of the quad: the left edge 48 pixels high, the right one 24,
// both centred on row 32, from column 8 to column 56.
constexpr float kLeft = 8.0f, kRight = 56.0f, kLeftHeight = 48.0f, kRightHeight = 24.0f;

class TrSpriteOffscreenTest : public image_test::ImageEnv {
protected:
    void SetUp() override
    {
        ImageEnv::SetUp();
        if (HasFatalFailure())
            return;
        // Red rises with u: texel x is 4x + 2, so red is about 256 u.
        testkit::Picture ramp;
        ramp.width = 64;
        ramp.height = 4;
        for (uint32_t y = 0; y < ramp.height; ++y)
            for (uint32_t x = 0; x < ramp.width; ++x)
                ramp.argb.push_back(0xFF000000u | (4 * x + 2) << 16);
        Write("trsprite/ramp.png", testkit::MakePng(ramp, testkit::PngOptions()));
        ASSERT_TRUE(sprite.Create("trsprite/ramp.png", {0.0f, 0.0f}, {1.0f, 1.0f}));
        const float s = static_cast<float>(kScreen);
        const float middle = 32.0f;
        sprite.SetCorners({kLeft / s, (middle - kLeftHeight / 2) / s}, {kRight / s, (middle - kRightHeight / 2) / s},
                          {kRight / s, (middle + kRightHeight / 2) / s}, {kLeft / s, (middle + kLeftHeight / 2) / s});
    }

    // The red channel along row 32 from column 8 to 55.
    std::vector<int> RedAlongTheMiddle()
    {
        std::vector<int> red;
        for (uint32_t pixel : Screen(8, 32, 48, 1))
            red.push_back(static_cast<int>((pixel >> 16) & 0xFF));
        return red;
    }

    ui::TrSprite sprite;
};

TEST_F(TrSpriteOffscreenTest, TheTaperedQuadIsTexturedInPerspective)
{
    ASSERT_TRUE(Begin(0xFF000000u));
    sprite.RenderPerspective(kLeftHeight);
    End();
    const std::vector<int> red = RedAlongTheMiddle();
    // The outermost columns also filter in the texture's other edge.
    for (size_t i = 1; i + 1 < red.size(); ++i) {
        // Where the pixel's centre lies between the edges, and the texture
        // coordinate a rectangle seen in perspective has there.
        const float s = (static_cast<float>(i) + 0.5f) / (kRight - kLeft);
        const float u = s * kRightHeight / ((1.0f - s) * kLeftHeight + s * kRightHeight);
        EXPECT_NEAR(red[i], 256.0f * u, 4.0f) << "column " << 8 + i;
    }
    // Half way across, a third of the texture has passed (flat: a half).
    EXPECT_NEAR(red[24], 256.0f / 3.0f, 5.0f);
}

TEST_F(TrSpriteOffscreenTest, FlatDrawingMapsTheSameQuadWithoutPerspective)
{
    ASSERT_TRUE(Begin(0xFF000000u));
    sprite.Render();
    End();
    const std::vector<int> red = RedAlongTheMiddle();
    EXPECT_GT(red[24], 256.0f / 3.0f + 20.0f);
}

} // namespace
