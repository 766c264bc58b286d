// A particle burst drawn for real on the offscreen device: additive
// particles add their colour to what is there, twice where two overlap,
// and leave the rest of the screen alone.
#include <gtest/gtest.h>

#include <string>

#include "engine/math/random.h"
#include "engine/part2d/part2d_system.h"
#include "tests/engine/vfx/offscreen/effect_env.h"
#include "tests/support/image_fixtures.h"

namespace {

using fx_test::Channel;

class Part2DOffscreenTest : public fx_test::EffectEnv {
protected:
    void SetUp() override
    {
        EffectEnv::SetUp();
        if (HasFatalFailure())
            return;
        Picture("fx/white.png", 8, fx_test::kWhite, fx_test::kWhite);
        // Square particles a quarter of the screen wide, moving right (so
        // their quads lie along x), in a dark orange that adds.
        ASSERT_TRUE(dir_.WriteFile("effects/burst.p2d", R"(
Part2D = { { Image = "fx/white.png", MaxC = 2, Additive = 1, LockSize = 1, LockRect = 1,
             SizeFromMin = { 0.25, 0.25 }, SizeFromMax = { 0.25, 0.25 },
             MinSpeed = { 0.01, 0 }, MaxSpeed = { 0.01, 0 }, Lifespan = { 5, 5 },
             Color = { { 0.5, 0.25, 0, 1 } } } }
System = { SrcWidth = 64, SrcHeight = 64 }
)"));
    }

    // The burst of `count` particles at the screen's centre, drawn over black.
    bool DrawBurst(int count)
    {
        part2d::Part2DSystem system;
        if (!system.Load("effects/burst.p2d") || !BeginBlended(fx_test::kBlack))
            return false;
        system.EmitCount(count, {0.5f, 0.5f});
        system.Render({0.0f, 0.0f}, 1.0f);
        End();
        return true;
    }
};

TEST_F(Part2DOffscreenTest, AnAdditiveBurstAddsItsColour)
{
    ASSERT_TRUE(DrawBurst(1));
    // The quad covers pixels 24 to 39 on both axes.
    for (const auto& [x, y] : {std::pair{32u, 32u}, std::pair{25u, 25u}, std::pair{38u, 38u}}) {
        const uint32_t pixel = Pixel(x, y);
        EXPECT_NEAR(Channel(pixel, 16), 127, 2) << x << "," << y;
        EXPECT_NEAR(Channel(pixel, 8), 63, 2) << x << "," << y;
        EXPECT_NEAR(Channel(pixel, 0), 0, 2) << x << "," << y;
    }
    for (const auto& [x, y] : {std::pair{20u, 32u}, std::pair{44u, 32u}, std::pair{32u, 20u}, std::pair{32u, 44u}})
        EXPECT_EQ(Pixel(x, y), fx_test::kBlack) << x << "," << y;

    ASSERT_TRUE(DrawBurst(2));
    const uint32_t doubled = Pixel(32, 32);
    EXPECT_NEAR(Channel(doubled, 16), 254, 2) << "two particles on one another add up";
    EXPECT_NEAR(Channel(doubled, 8), 126, 2);
    EXPECT_EQ(Pixel(20, 32), fx_test::kBlack);
}

} // namespace
