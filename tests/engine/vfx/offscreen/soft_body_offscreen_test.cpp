// A soft body drawn for real on the offscreen device (64 x 64 pixels), its
// pixels read back: a flag of 16 x 16 pixels, red on its left half and blue
// on its right, pinned along its left edge; laid out flat at first, then
// drooping under its weight on the free side while the pinned side stays.
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/vfx/softbody/soft_body.h"
#include "tests/engine/vfx/offscreen/effect_env.h"
#include "tests/support/image_fixtures.h"
#include "tests/support/offscreen_device.h"

namespace {

using namespace fx_test;

using SoftBodyOffscreenTest = EffectEnv;

TEST_F(SoftBodyOffscreenTest, APinnedFlagDroopsOnItsFreeSide)
{
    Picture("flags/halves.png", 16, kRed, kBlue);
    vfx::SFXSoftbody flag(true);
    flag.Build("flags/halves.png", 5, 5, vfx::SFXSoftbody::kStructural | vfx::SFXSoftbody::kShear, 1.0f, 3.0f);
    ASSERT_TRUE(flag.IsBuilt());
    flag.SetPins(vfx::SFXSoftbody::kPinTopLeft | vfx::SFXSoftbody::kPinBottomLeft | vfx::SFXSoftbody::kPinLeftEdge,
                 false);
    flag.position = math::Vec2(0.25f, 0.25f); // pixels 16 to 32 each way

    auto draw = [&] {
        if (!BeginBlended(kGreen))
            return false;
        flag.Render(math::Vec2(0.0f, 0.0f), 1.0f);
        End();
        return true;
    };
    ASSERT_TRUE(draw());
    EXPECT_TRUE(testkit::NearColour(Pixel(18, 18), kRed)) << std::hex << Pixel(18, 18);
    EXPECT_TRUE(testkit::NearColour(Pixel(30, 18), kBlue)) << std::hex << Pixel(30, 18);
    EXPECT_TRUE(testkit::NearColour(Pixel(40, 24), kGreen)) << std::hex << Pixel(40, 24);
    EXPECT_TRUE(testkit::NearColour(Pixel(30, 40), kGreen)) << std::hex << Pixel(30, 40);

    // Without a floor, it droops for a second.
    flag.hasFloor = false;
    for (int frame = 0; frame < 50; ++frame)
        flag.Update(0.02f);
    ASSERT_TRUE(draw());
    EXPECT_TRUE(testkit::NearColour(Pixel(17, 17), kRed)) << "the pinned edge stays " << std::hex << Pixel(17, 17);
    EXPECT_TRUE(testkit::NearColour(Pixel(30, 17), kGreen)) << "the free corner has dropped " << std::hex
                                                            << Pixel(30, 17);
    bool blueBelow = false;
    for (uint32_t y = 33; y < 60; ++y)
        blueBelow = blueBelow || testkit::NearColour(Pixel(28, y), kBlue, 40);
    EXPECT_TRUE(blueBelow) << "the free side hangs below where the flag lay";
}

} // namespace
