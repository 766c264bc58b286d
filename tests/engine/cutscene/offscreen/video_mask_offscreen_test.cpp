// A video with a mask drawn for real on an offscreen device (64 x 64
// pixels) and read back: the mask shape cuts the sprite that may be masked
// through the video's render target, at the place and scale it was drawn
// for and at others, and without render targets the mask is not drawn and
// the sprite shows whole.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/cutscene/vfx_entry_cache.h"
#include "engine/cutscene/video/video.h"
#include "engine/render/image_cache.h"
#include "tests/engine/render/image_env.h"
#include "tests/support/colours.h"
#include "tests/support/image_fixtures.h"
#include "tests/support/memory_script_source.h"

namespace {

using image_test::kScreen;

using testkit::kBlue;
using testkit::kRed;
using testkit::kGreen;
using testkit::kWhite;

// A 16 x 16 hole in the middle, a 32 x 8 red bar across it that the hole
// cuts, and a green 8 x 8 square near the corner that is never masked.
constexpr const char* kWindow = R"(
VideoSettings = { NativeWidth = 64, NativeHeight = 64, TotalMin = { 0, 0 }, TotalMax = { 1, 1 } }
VideoObjects = {
   { Type = "sprite", Name = "hole", ID = 0, Vis = "sprite", VisImage = "mask_hole.png", Mask = true,
     Timeline = { { Frame = 0, Pos = { 0.5, 0.5 }, Image = "mask_hole.png" }, { Frame = 30, Pos = { 0.5, 0.5 }, Image = "mask_hole.png" } } },
   { Type = "sprite", Name = "bar", ID = 1, Vis = "sprite", VisImage = "mask_bar.png",
     Timeline = { { Frame = 0, Pos = { 0.5, 0.5 }, Image = "mask_bar.png" } } },
   { Type = "sprite", Name = "corner", ID = 2, Vis = "sprite", VisImage = "mask_corner.png", CanMask = false,
     Timeline = { { Frame = 0, Pos = { 0.125, 0.125 }, Image = "mask_corner.png" } } },
}
)";

class VideoMaskOffscreenTest : public image_test::ImageEnv {
protected:
    void SetUp() override
    {
        ImageEnv::SetUp();
        WritePicture("mask_hole.png", Solid(16, 16, kWhite));
        WritePicture("mask_bar.png", Solid(32, 8, kRed));
        WritePicture("mask_corner.png", Solid(8, 8, kGreen));
        files_.Put("cutscenes/window.lua", kWindow);
    }
    void TearDown() override
    {
        set_.Clear(false);
        ImageEnv::TearDown();
    }

    void WritePicture(const std::string& name, const testkit::Picture& picture)
    {
        Write(name, testkit::MakePng(picture, testkit::PngOptions()));
    }
    static testkit::Picture Solid(uint32_t width, uint32_t height, uint32_t colour)
    {
        testkit::Picture picture;
        picture.width = width;
        picture.height = height;
        picture.argb.assign(static_cast<size_t>(width) * height, colour);
        return picture;
    }

    // One frame over blue with the default states, as the game draws.
    testkit::Picture Frame(cutscene::Video& video, const math::Vec2& position, float scale)
    {
        if (!g_->BeginScene())
            return {};
        g_->SetDefaultStates();
        g_->Clear(kBlue, 1.0f, 0, true, false, false);
        video.Render(position, scale);
        End();
        return dev_.Read();
    }

    testkit::MemoryScriptSource files_;
    cutscene::VFXEntryCacheSet set_{cutscene::VFXEntryFactory::Get()};
};

struct Probe {
    uint32_t x, y;
    uint32_t colour;
};

void ExpectPixels(const testkit::Picture& shown, const std::vector<Probe>& probes)
{
    ASSERT_EQ(shown.width, kScreen);
    for (const Probe& p : probes)
        EXPECT_TRUE(testkit::NearColour(shown.At(p.x, p.y) | 0xFF000000u, p.colour, 4))
            << "at " << p.x << ", " << p.y << ": " << std::hex << shown.At(p.x, p.y) << " for " << p.colour;
}

TEST_F(VideoMaskOffscreenTest, TheMaskCutsTheSpriteThroughTheRenderTargetWhereverTheVideoIsDrawn)
{
    auto* video = dynamic_cast<cutscene::Video*>(set_.Acquire("video", "window"));
    ASSERT_NE(video, nullptr);
    ASSERT_TRUE(video->renderTargetsAvailable);
    video->Tick(0.01f, false);
    ASSERT_NE(video->GetMaskTarget(), nullptr);
    EXPECT_TRUE(video->hasMask);

    struct Row {
        math::Vec2 position;
        float scale;
        std::vector<Probe> probes;
    };
    const Row rows[] = {
        // The bar shows inside the hole only; the hole itself never shows.
        {{0.0f, 0.0f}, 1.0f, {{32, 32, kRed}, {20, 32, kBlue}, {44, 32, kBlue}, {8, 8, kGreen}, {32, 50, kBlue}}},
        // Moved a quarter of the screen to the right and down.
        {{-0.25f, -0.25f}, 1.0f, {{48, 48, kRed}, {36, 48, kBlue}, {60, 48, kBlue}, {24, 24, kGreen}, {8, 8, kBlue}}},
        // At half size.
        {{0.0f, 0.0f}, 0.5f, {{16, 16, kRed}, {10, 16, kBlue}, {22, 16, kBlue}, {4, 4, kGreen}, {32, 32, kBlue}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "at " << row.position.x << ", " << row.position.y << " x " << row.scale);
        // First the target as it was drawn, moved and scaled into place;
        // then drawn again by the next tick for the new place.
        ExpectPixels(Frame(*video, row.position, row.scale), row.probes);
        video->Tick(0.01f, false);
        EXPECT_EQ(video->maskRenderPosition.x, row.position.x);
        EXPECT_EQ(video->maskRenderScale, row.scale);
        const testkit::Picture shown = Frame(*video, row.position, row.scale);
        ExpectPixels(shown, row.probes);
        const uint32_t holeX = static_cast<uint32_t>((0.5f - row.position.x) * row.scale * kScreen);
        const uint32_t holeY = static_cast<uint32_t>((0.5f - 6.0f / 64.0f - row.position.y) * row.scale * kScreen);
        EXPECT_FALSE(testkit::NearColour(shown.At(holeX, holeY) | 0xFF000000u, kWhite, 4))
            << "the hole's own picture does not show";
    }
}

TEST_F(VideoMaskOffscreenTest, WithoutRenderTargetsTheMaskIsNotDrawnAndTheSpriteShowsWhole)
{
    g_->renderTargetsDisabled = true;
    auto* video = dynamic_cast<cutscene::Video*>(set_.Acquire("video", "window"));
    ASSERT_NE(video, nullptr);
    EXPECT_FALSE(video->renderTargetsAvailable);
    video->Tick(0.01f, false);
    EXPECT_EQ(video->GetMaskTarget(), nullptr);
    ExpectPixels(Frame(*video, {0.0f, 0.0f}, 1.0f),
                 {{32, 32, kRed}, {20, 32, kRed}, {44, 32, kRed}, {32, 26, kBlue}, {8, 8, kGreen}});
    g_->renderTargetsDisabled = false;
}

} // namespace
