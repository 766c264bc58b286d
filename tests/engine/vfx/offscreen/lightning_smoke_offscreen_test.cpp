// A lightning bolt and a smoke puff drawn for real on the offscreen device:
// the bolt as a coloured band along its path, shaken by two pixels and
// fading over its flash; the puff raised above its position and fading in
// over its frame time.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/crt_rand.h"
#include "engine/math/random.h"
#include "engine/vfx/env/lightning.h"
#include "engine/vfx/env/smoke.h"
#include "tests/engine/render/image_env.h"
#include "tests/support/image_fixtures.h"
#include "tests/support/offscreen_device.h"

namespace {

using image_test::kScreen;

int Red(uint32_t argb)
{
    return static_cast<int>((argb >> 16) & 0xFF);
}

class LightningSmokeOffscreenTest : public image_test::ImageEnv {
protected:
    void SetUp() override
    {
        ImageEnv::SetUp();
        if (HasFatalFailure())
            return;
        seeded_ = math::Random::Instance();
        math::Random::Instance().Seed(7);
        math::CrtSrand(7);
        WhitePicture("effects/lightning.png", 4);
        WhitePicture("effects/mist_1.png", 16);
    }
    void TearDown() override
    {
        math::Random::Instance() = seeded_;
        ImageEnv::TearDown();
    }

    void WhitePicture(const std::string& name, uint32_t side)
    {
        testkit::Picture white;
        white.width = white.height = side;
        white.argb.assign(side * side, 0xFFFFFFFFu);
        Write(name, testkit::MakePng(white, testkit::PngOptions()));
    }

    // Blending as the room draws effects: source alpha over the rest.
    bool BeginBlended()
    {
        if (!Begin(0xFF000000u))
            return false;
        g_->SetRenderState(kRsAlphaBlend, 1);
        g_->SetDefaultBlend();
        return true;
    }

    // The column's pixels from row `from` to row `to`, inclusive.
    std::vector<uint32_t> Column(uint32_t x, uint32_t from, uint32_t to) const { return Screen(x, from, 1, to - from + 1); }

private:
    math::Random seeded_;
};

TEST_F(LightningSmokeOffscreenTest, ABoltIsABandAlongItsPathThatFadesOverItsFlash)
{
    vfx::Lightning lightning;
    lightning.jitter = 0.0f; // a straight path
    lightning.branchProbability = 0;
    lightning.rayWidth = 2.0f; // four pixels across
    lightning.colour = math::Vec4(1.0f, 0.5f, 0.25f, 1.0f);
    lightning.AddStrike(math::Vec2(0.125f, 0.5f), math::Vec2(0.875f, 0.5f), nullptr, nullptr);

    // From column 8 to 56 along row 32, shaken two pixels right and down
    // (on a square screen both bounds of the shake are two pixels): the
    // band covers columns 9 to 56 and rows 31 to 34.
    ASSERT_TRUE(BeginBlended());
    lightning.Render(math::Vec2(), 1.0f);
    End();
    for (uint32_t x : {12u, 32u, 54u}) {
        const std::vector<uint32_t> column = Column(x, 28, 38);
        for (uint32_t row = 28; row <= 38; ++row) {
            const uint32_t pixel = column[row - 28];
            // The band's edge rows are left to the rasteriser.
            const bool inside = row >= 32 && row <= 33;
            const bool outside = row <= 29 || row >= 36;
            if (inside || outside) {
                EXPECT_TRUE(testkit::NearColour(pixel, inside ? 0xFFFF7F3Fu : 0xFF000000u))
                    << std::hex << pixel << " at " << std::dec << x << ", " << row;
            }
        }
    }
    EXPECT_TRUE(testkit::NearColour(Screen(5, 32, 1, 1)[0], 0xFF000000u)) << "before the start";
    EXPECT_TRUE(testkit::NearColour(Screen(60, 32, 1, 1)[0], 0xFF000000u)) << "past the end";

    // Half way through the flash the band is half as bright.
    lightning.Update(0.05f);
    ASSERT_TRUE(BeginBlended());
    lightning.Render(math::Vec2(), 1.0f);
    End();
    EXPECT_NEAR(Red(Screen(32, 32, 1, 1)[0]), 127, 2);
}

TEST_F(LightningSmokeOffscreenTest, APuffRisesAboveItsPositionAndFadesIn)
{
    vfx::Smoke puff;
    puff.frameCount = 1;
    puff.randomStartRotation = false;
    puff.maxRotationSpeed = 0.0f;
    puff.drift = math::Vec2();
    puff.SetBaseName("mist");
    ASSERT_TRUE(puff.current.HasImage());
    puff.position = math::Vec2(0.5f, 0.5f);
    puff.frameTimer.Start(2.0f);
    puff.Update(0.5f); // a quarter of the frame time: a quarter visible

    // 16 pixels square, its centre 0.4 of its height (6.4 pixels) above
    // the position: columns 24 to 39, rows 18 to 33.
    ASSERT_TRUE(BeginBlended());
    puff.Render(math::Vec2(), 1.0f);
    End();
    const std::vector<uint32_t> column = Column(32, 10, 40);
    for (uint32_t row = 10; row <= 40; ++row) {
        const int red = Red(column[row - 10]);
        if (row >= 19 && row <= 32) {
            EXPECT_NEAR(red, 63, 2) << "row " << row;
        } else if (row <= 16 || row >= 35) {
            EXPECT_EQ(red, 0) << "row " << row;
        }
    }
    EXPECT_EQ(Red(Screen(20, 25, 1, 1)[0]), 0);
    EXPECT_NEAR(Red(Screen(26, 25, 1, 1)[0]), 63, 2);

    // The next frame fades in as this one fades out: a quarter of the new
    // over three quarters of the old.
    puff.NextFrame();
    puff.frameTimer.Start(2.0f);
    puff.Update(0.5f);
    ASSERT_TRUE(BeginBlended());
    puff.Render(math::Vec2(), 1.0f);
    End();
    EXPECT_NEAR(Red(Screen(32, 25, 1, 1)[0]), 191 + 16, 3);
}

} // namespace
