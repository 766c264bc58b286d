// The effects that draw through pooled render targets, drawn for real on
// the offscreen device (64 x 64 pixels) at fixed moments, their pixels read
// back: a page at the start, half way and at the end of a turn, a pond one
// step after a drop, and a lens cut to the shape of its mask.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/image_cache.h"
#include "engine/vfx/book/vfx_book.h"
#include "engine/vfx/grids/vert_grid.h"
#include "engine/vfx/vfx_water.h"
#include "engine/vfx/vfx_zoom.h"
#include "tests/engine/vfx/offscreen/effect_env.h"
#include "tests/support/image_fixtures.h"

namespace {

using image_test::kScreen;
using namespace fx_test;

constexpr uint32_t kYellow = 0xFFFFFF00u;

// A plain-coloured rectangle, no texture.
// A spread of two plain pages over the whole screen.
class Spread : public vfx::VFXBookObj {
public:
    Spread(Graphics& graphics, uint32_t left, uint32_t right) : graphics_(graphics), left_(left), right_(right) {}
    void RenderPage(const math::Vec2& offset) override
    {
        Fill(graphics_, -offset, math::Vec2(0.5f, 1.0f), left_);
        Fill(graphics_, math::Vec2(0.5f, 0.0f) - offset, math::Vec2(0.5f, 1.0f), right_);
    }

private:
    Graphics& graphics_;
    uint32_t left_;
    uint32_t right_;
};

class RenderTargetEffectsTest : public EffectEnv {
protected:
    void SetUp() override
    {
        EffectEnv::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(g_->imageCachePool);
    }

    void ExpectPixel(uint32_t x, uint32_t y, uint32_t colour, int tolerance = 2) const
    {
        EXPECT_TRUE(testkit::NearColour(Pixel(x, y), colour, tolerance))
            << x << ", " << y << ": " << std::hex << Pixel(x, y);
    }
};

TEST_F(RenderTargetEffectsTest, APageHalfWayThroughAForwardTurn)
{
    // Front spread red | green, back spread blue | yellow, over black.
    vfx::VFXBook book;
    book.Setup(math::Vec2(0.0f, 0.0f), math::Vec2(1.0f, 1.0f));
    Spread front(*g_, kRed, kGreen);
    Spread back(*g_, kBlue, kYellow);
    book.CaptureFront(front);
    book.CaptureBack(back);

    book.Start(1.0f, true);
    struct Probe {
        uint32_t x, y, colour;
    };
    struct Moment {
        const char* when;
        float elapsed; // since the moment before
        std::vector<Probe> probes;
    };
    const Moment moments[] = {
        // The front spread shows whole.
        {"at the start", 0.0f, {{16, 32, kRed}, {48, 32, kGreen}}},
        // The corner is pulled to (0.5, 0.1) and the fold runs from (0.26,
        // 0) to (0.06, 1): left of it the front's left page, right of it
        // the back's left page, and over that the turning page's back (the
        // front's right page) up to the line from the corner to (0.12,
        // 1.01). The right half is left to the owner.
        {"half way", 0.5f, {{3, 3, kRed}, {12, 38, kGreen}, {25, 38, kBlue}, {30, 50, kBlue}, {48, 32, kBlack}}},
        // The back spread's left page covers the left half.
        {"at the end", 1.0f, {{3, 32, kBlue}, {28, 60, kBlue}, {48, 32, kBlack}}},
    };
    for (const Moment& moment : moments) {
        SCOPED_TRACE(moment.when);
        book.Update(moment.elapsed);
        ASSERT_TRUE(BeginBlended(kBlack));
        book.Render(math::Vec2(0.0f, 0.0f), 1.0f);
        End();
        for (const Probe& probe : moment.probes)
            ExpectPixel(probe.x, probe.y, probe.colour);
    }
}

TEST_F(RenderTargetEffectsTest, APondOneStepAfterADrop)
{
    // The water item's 1.1 x 1.1 in 40 x 40 cells (1.76 pixels each), over
    // a white background with the owner's red square in the capture.
    Picture("water/white.png", 16, kWhite, kWhite);
    vfx::VFXWater water(math::Vec2(0.0f, 0.0f), math::Vec2(1.1f, 1.1f));
    ASSERT_TRUE(water.Create(40, 40, "water/white.png"));
    ASSERT_EQ(water.Target()->width, 64u);
    water.Disturb(20, 20, 75);
    water.Update(0.04f, math::Vec2(0.0f, 0.0f));
    ASSERT_EQ(water.Height(21, 20), 37);

    ASSERT_TRUE(water.BeginCapture(math::Vec2(0.0f, 0.0f)));
    Fill(*g_, math::Vec2(4.0f / kScreen, 4.0f / kScreen), math::Vec2(12.0f / kScreen, 12.0f / kScreen), kRed);
    water.EndCapture();
    ASSERT_TRUE(BeginBlended(kBlack));
    water.Render(math::Vec2(0.0f, 0.0f), 1.0f);
    End();

    // Calm water shows the capture at its place, tinted 200 / 255.
    ExpectPixel(10, 10, 0xFFC80000u, 4);
    ExpectPixel(50, 10, 0xFFC8C8C8u, 4);
    ExpectPixel(10, 55, 0xFFC8C8C8u, 4);
    // Across the drop's row (pixel row 33) the slope lightens the points
    // right of it and darkens those left of it.
    for (int shift : {16, 8, 0}) {
        EXPECT_GT(Channel(Pixel(36, 33), shift), 215) << std::hex << Pixel(36, 33);
        EXPECT_LT(Channel(Pixel(30, 33), shift), 185) << std::hex << Pixel(30, 33);
    }
}

TEST_F(RenderTargetEffectsTest, ALensCutToItsMask)
{
    // A 16-pixel mask, opaque on its left half only, centred at a quarter
    // of the lens image; the source is blue. The half-screen lens sits at
    // (16, 16) over green.
    Picture("zoom/mask.png", 16, kWhite, 0x00FFFFFFu);
    for (bool grid : {false, true}) {
        SCOPED_TRACE(grid ? "through a grid" : "plain");
        vfx::VFXZoom zoom;
        zoom.Setup(math::Vec2(0.0f, 0.0f), math::Vec2(0.5f, 0.5f), math::Vec2(0.25f, 0.25f),
                   math::Vec2(0.5f, 0.5f), "zoom/mask.png");
        if (grid)
            zoom.SetGrid(new vfx::VFXVertGrid, true, true, 4, 4);
        zoom.CenterMask(math::Vec2(0.25f, 0.25f));
        ImageCache* source = zoom.SourceImage();
        ASSERT_NE(source, nullptr);
        ASSERT_TRUE(source->BeginRender());
        source->Clear(kBlue);
        source->EndRender();

        zoom.Update(0.0f);
        ASSERT_TRUE(BeginBlended(kGreen));
        zoom.Render();
        End();
        // The mask covers lens pixels 8 to 24, screen pixels 24 to 40.
        ExpectPixel(28, 26, kBlue);
        ExpectPixel(28, 38, kBlue);
        ExpectPixel(36, 32, kGreen);
        ExpectPixel(20, 20, kGreen);
        ExpectPixel(5, 5, kGreen);
    }
}

} // namespace
