// One biped drawn for real on an offscreen device (64 x 64 pixels) and read
// back: an upright part standing on its pivot, and a part turned a quarter
// to the left.
#include <gtest/gtest.h>

#include <string>

#include "engine/bones/biped.h"
#include "engine/bones/biped_animation_set.h"
#include "tests/engine/render/image_env.h"
#include "tests/support/image_fixtures.h"

namespace {

constexpr uint32_t kBlack = 0xFF000000u;
constexpr uint32_t kRed = 0xFFFF0000u;
constexpr uint32_t kGreen = 0xFF00FF00u;

// The body stands on the origin; the arm's pivot is 4 pixels left of it
// and 24 up, and it points left.
constexpr const char* kFigure = R"(
AnimationData = {
   { Name = "Body", Height = 16, DefaultImg = "offscreen_body.png", DefaultsortL = 1,
     Frames = { { Pos = { 0, 0 }, Rot = 0 }, { Pos = { 0, 0 }, Rot = 0 } } },
   { Name = "Arm", Height = 16, DefaultImg = "offscreen_arm.png", DefaultsortL = 2,
     Frames = { { Pos = { -4, -24 }, Rot = 90 }, { Pos = { -4, -24 }, Rot = 90 } } },
}
)";

class BipedOffscreenTest : public image_test::ImageEnv {
protected:
    void WriteSolid(const std::string& name, uint32_t width, uint32_t height, uint32_t colour)
    {
        testkit::Picture picture;
        picture.width = width;
        picture.height = height;
        picture.argb.assign(static_cast<size_t>(width) * height, colour);
        Write(name, testkit::MakePng(picture, testkit::PngOptions()));
    }
};

TEST_F(BipedOffscreenTest, PartsStandOnTheirPivotsAndTurnWithTheirKeyframes)
{
    WriteSolid("offscreen_body.png", 8, 16, kRed);
    WriteSolid("offscreen_arm.png", 8, 16, kGreen);
    ASSERT_TRUE(dir_.WriteFile("anim/offscreen_figure.sbp", kFigure));
    ASSERT_TRUE(bones::BipedAnimationSet::Get().ReadScript("anim/offscreen_figure.sbp"));

    bones::Biped biped;
    ASSERT_TRUE(biped.SetAnimation("offscreen_figure", false));
    EXPECT_TRUE(biped.LoadPartImages());
    biped.position = {0.5f, 0.75f};
    ASSERT_TRUE(Begin(kBlack));
    biped.Render({0.0f, 0.0f});
    End();

    struct Probe {
        uint32_t x, y, colour;
        const char* what;
    };
    const Probe probes[] = {
        {32, 40, kRed, "the body, above its pivot"},
        {29, 33, kRed, "the body's top left"},
        {32, 50, kBlack, "below the pivot"},
        {32, 30, kBlack, "above the body"},
        {16, 24, kGreen, "the arm, left of its pivot"},
        {13, 21, kGreen, "the arm's far end"},
        {30, 24, kBlack, "right of the arm's pivot"},
    };
    for (const Probe& p : probes) {
        const uint32_t seen = image_test::Opaque(Screen(p.x, p.y, 1, 1))[0];
        EXPECT_TRUE(testkit::NearColour(seen, p.colour)) << p.what << ": " << std::hex << seen;
    }
}

} // namespace
