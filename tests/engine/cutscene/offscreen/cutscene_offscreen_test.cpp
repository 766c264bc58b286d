// An actor cutscene drawn for real on an offscreen device (64 x 64 pixels)
// and read back: two overlapping decals, red at (8, 8) and green at
// (16, 16), 16 pixels square; the red one takes a high sort key in its
// second frame and comes to the front, and the green one is deleted by its
// third. A biped figure stands at (40, 40) mirrored: its arm, which points
// left from 4 pixels left of the origin and 24 up, points right.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/cutscene/actors/cutscene.h"
#include "tests/engine/cutscene/biped_kit.h"
#include "tests/engine/render/image_env.h"
#include "tests/support/colours.h"
#include "tests/support/image_fixtures.h"
#include "tests/support/memory_script_source.h"

namespace {

using testkit::kBlack;
using testkit::kRed;
using testkit::kGreen;
using testkit::kBlue;
using testkit::kWhite;

constexpr const char* kScene = R"(
Cutscene = { Actors = { "Red", "Green", "Figure" } }
Red = { Type = "decal", Frames = {
  { SetAnimation = "act_red.png", From = { 8, 8 } },
  { To = { 8, 8 }, Duration = 10, SetSort = 100000 },
} }
Green = { Type = "decal", Frames = {
  { SetAnimation = "act_green.png", From = { 16, 16 } },
  { },
  { ToDelete = true },
} }
Figure = { Type = "biped", Frames = { { SetAnimation = "act_figure", From = { 40, 40 }, Flip = true } } }
)";

testkit::Picture Solid(uint32_t width, uint32_t height, uint32_t colour)
{
    testkit::Picture picture;
    picture.width = width;
    picture.height = height;
    picture.argb.assign(static_cast<size_t>(width) * height, colour);
    return picture;
}

class CutsceneOffscreenTest : public image_test::ImageEnv {
protected:
    void SetUp() override
    {
        ImageEnv::SetUp();
        Write("act_red.png", testkit::MakePng(Solid(16, 16, kRed), testkit::PngOptions()));
        Write("act_green.png", testkit::MakePng(Solid(16, 16, kGreen), testkit::PngOptions()));
        Write(bipedkit::kBodyImage, testkit::MakePng(Solid(8, 16, kBlue), testkit::PngOptions()));
        Write(bipedkit::kArmImage, testkit::MakePng(Solid(8, 16, kWhite), testkit::PngOptions()));
        // Read from disk, before the script files stand in for it.
        ASSERT_TRUE(bipedkit::AddAnimation("act_figure"));
        files_.emplace();
        files_->Put("cutscenes/scene.lua", kScene);
        ASSERT_TRUE(cutscene_.Load("cutscenes/scene.lua"));
    }

    testkit::Picture Frame()
    {
        if (!g_->BeginScene())
            return {};
        g_->SetDefaultStates();
        g_->Clear(kBlack, 1.0f, 0, true, false, false);
        cutscene_.Render({0.0f, 0.0f}, 1.0f);
        End();
        return dev_.Read();
    }

    std::optional<testkit::MemoryScriptSource> files_;
    cutscene::Cutscene cutscene_;
};

TEST_F(CutsceneOffscreenTest, ActorsDrawInSortOrderUntilDeletedAndMirrored)
{
    struct Probe {
        uint32_t x, y;
        uint32_t colours[3]; // after the first, second and third update
    };
    const Probe probes[] = {
        {12, 12, {kRed, kRed, kRed}},        // red alone
        {20, 20, {kGreen, kRed, kRed}},      // the overlap: green, then red in front
        {28, 28, {kGreen, kGreen, kBlack}},  // green alone, until deleted
        {40, 32, {kBlue, kBlue, kBlue}},     // the figure's body
        {52, 16, {kWhite, kWhite, kWhite}},  // its arm, pointing right
        {34, 14, {kBlack, kBlack, kBlack}},  // where the arm points unmirrored
    };
    for (int update = 0; update < 3; ++update) {
        SCOPED_TRACE(update + 1);
        cutscene_.Update(0.1f);
        const testkit::Picture picture = Frame();
        ASSERT_EQ(picture.width, image_test::kScreen);
        for (const Probe& probe : probes)
            EXPECT_TRUE(testkit::NearColour(picture.At(probe.x, probe.y) | 0xFF000000u, probe.colours[update]))
                << probe.x << "," << probe.y << ": " << std::hex << picture.At(probe.x, probe.y);
    }
}

} // namespace
