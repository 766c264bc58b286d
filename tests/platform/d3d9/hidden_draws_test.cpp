// A kept picture drawn again leaves out a draw that a later one paints over
// for certain, and draws it wherever the later one may let it show: the
// kept picture stays the one drawn call by call (D3D9_CHECK_REDRAW).
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/d3d9/device.h"
#include "platform/d3d9/opaque_region.h"
#include "platform/d3d9/report.h"
#include "platform/d3d9/surface.h"
#include "platform/d3d9/texture.h"
#include "tests/platform/d3d9/varied_picture.h"
#include "tests/support/offscreen_device.h"
#include "tests/support/scoped_env.h"

namespace {

using namespace d3d9;
using testkit::BuildPixelQuad;
using testkit::Picture;
using testkit::ScreenVertex;

// Width and height of the square target. Cases lean on it: a scissor of {0, 0, 20, 64} cuts
// columns but no rows, and a quad 40 square at (40, 50) keeps only 24 x 14 pixels on the target.
constexpr uint32_t kHiddenSide = 64;

// Drives one device that holds two pictures of the same frame, the kept one and the one drawn call
// by call. A test hands Frame what to draw beneath and what to draw over it; Frame submits both,
// compares the two pictures pixel by pixel and returns how many draws were left out. So a draw
// wrongly left out shows up twice, as a wrong count and as differing pixels. Tests share the
// device across their cases, which is why Frame puts states back after each one.
class HiddenDrawsTest : public ::testing::Test {
public:
    void SetUp() override
    {
        {
            // Lives to the end of this inner block, so the variable is set while the device is
            // constructed and not for the rest of the test.
            const testkit::ScopedEnv checking("D3D9_CHECK_REDRAW", "1");
            testkit::OffscreenDevice::Options o;
            o.width = o.height = kHiddenSide;
            o.depthStencil = true;
            dev_.emplace(o);
        }
        // Stops the setup before the first use of d() when no device could be made.
        ASSERT_TRUE(dev_->Ok()) << dev_->Error();
        ASSERT_EQ(d()->GetCheckBackBuffer(check_.Out()), Result::Ok);
        ASSERT_EQ(d()->GetBackBuffer(0, 0, back_.Out()), Result::Ok);
        ASSERT_EQ(d()->CreateTexture(8, 8, 1, 0, Format::A8R8G8B8, Pool::Managed, under_.Out()), Result::Ok);
        ASSERT_EQ(d()->CreateTexture(8, 8, 1, 0, Format::A8R8G8B8, Pool::Managed, over_.Out()), Result::Ok);
        // under_ has alpha 0x80 but for one texel of 0xFF, so it is never opaque as a whole; over_
        // is given 0xFF for both and is opaque at every texel.
        Fill(under_.Get(), 0x80, 0xFF);
        Fill(over_.Get(), 0xFF, 0xFF);
    }
    Device* d() const { return dev_->Device(); }

    // A picture of varied colour, alpha `alpha` everywhere but texel (5, 3), which has `odd`.
    static void Fill(Texture* t, uint8_t alpha, uint8_t odd) { testkit::FillVaried(t, alpha, odd, 0x40); }
    void Quad(float x, float y, float w, float h, uint32_t colour, BaseTexture* texture)
    {
        d()->SetTexture(0, texture);
        ScreenVertex v[6];
        BuildPixelQuad(x, y, w, h, colour, v);
        EXPECT_TRUE(dev_->DrawQuads(v, 6));
    }
    // A quad from (l, t) to (r, b) as given, corners at `rhw`: on whole
    // coordinates its edges run through pixel centres.
    void EdgeQuad(float l, float t, float r, float b, BaseTexture* texture, float rhw = 1.0f)
    {
        // Corners are used as passed. Both triangles share the diagonal from left top to right
        // bottom and run clockwise on the screen, so they survive the counter-clockwise culling
        // that Frame restores.
        d()->SetTexture(0, texture);
        const ScreenVertex lb{l, b, 0, rhw, 0xFFFFFFFF, 0, 1}, lt{l, t, 0, rhw, 0xFFFFFFFF, 0, 0};
        const ScreenVertex rb{r, b, 0, rhw, 0xFFFFFFFF, 1, 1}, rt{r, t, 0, rhw, 0xFFFFFFFF, 1, 0};
        const ScreenVertex v[6] = {lb, lt, rb, rt, rb, lt};
        EXPECT_TRUE(dev_->DrawQuads(v, 6));
    }
    // The factors weigh the source by its alpha and the target by the rest: at alpha 255 nothing
    // of the target remains, at 254 a trace does. They are set even when blending is turned off,
    // and have no effect then.
    void Blend(bool on)
    {
        d()->SetRenderState(RenderState::AlphaBlendEnable, on ? 1 : 0);
        d()->SetRenderState(RenderState::SrcBlend, kBlendSrcAlpha);
        d()->SetRenderState(RenderState::DestBlend, kBlendInvSrcAlpha);
    }

    // One frame drawn in full: a clear, a blended textured quad, then
    // `cover` drawing over it; the draws left out, the kept picture
    // compared with the one drawn call by call.
    uint64_t Frame(const std::function<void()>& cover, const std::function<void()>& beneath = {})
    {
        d()->SetRedrawInFull(false);
        // The count runs on over the device's life, so a frame's own share is the difference from
        // here.
        const uint64_t before = d()->HiddenDrawCount();
        EXPECT_EQ(d()->BeginScene(), Result::Ok);
        d()->Clear(0, nullptr, kClearTarget | kClearZBuffer | kClearStencil, 0xFF203040, 1.0f, 0);
        // Beneath, nothing but colour is written.
        d()->SetRenderState(RenderState::ZEnable, 0);
        Blend(true);
        if (beneath)
            beneath();
        else
            Quad(10, 10, 20, 20, 0xFFFFFFFF, under_.Get());
        // Runs with blending on and the depth test off unless `beneath` changed them, so a cover
        // that sets no state of its own is a blended one without depth.
        cover();
        // The states stay the device's defaults for the next frame.
        d()->SetRenderState(RenderState::ZEnable, 0);
        // Undoes the states the covers in these tests switch on. The alpha function, alpha
        // reference and scissor rectangle may keep a case's values, which do nothing while their
        // tests are off. Viewport and sampler filters are not restored here: a cover that changes
        // those must put them back itself.
        d()->SetRenderState(RenderState::ScissorTestEnable, 0);
        d()->SetRenderState(RenderState::ColorWriteEnable, 0xF);
        d()->SetRenderState(RenderState::CullMode, kCullCounterClockwise);
        d()->SetRenderState(RenderState::AlphaTestEnable, 0);
        // The texture's alpha alone, with the vertex alpha ignored, is what the next cover starts
        // from.
        d()->SetTextureStageState(0, TextureStageState::AlphaOp, kTopSelectArg1);
        Blend(false);
        EXPECT_EQ(d()->EndScene(), Result::Ok);
        EXPECT_EQ(d()->Present(), Result::Ok);
        const uint64_t leftOut = d()->HiddenDrawCount() - before;
        const Picture kept = dev_->Read(back_.Get());
        const Picture drawn = dev_->Read(check_.Get());
        size_t differing = 0;
        // Bounded by both sizes, so a short read is not overrun. The size check below is needed
        // beside it: with an empty kept picture the loop would find nothing differing.
        for (size_t i = 0; i < kept.argb.size() && i < drawn.argb.size(); ++i)
            differing += kept.argb[i] != drawn.argb[i];
        EXPECT_EQ(kept.argb.size(), size_t(kHiddenSide) * kHiddenSide);
        EXPECT_EQ(differing, 0u) << "pixels of the kept picture unlike those drawn call by call";
        // The next frame is drawn in full again.
        d()->SetRedrawInFull(true);
        return leftOut;
    }

    // Declared before the references so that it is destroyed after them.
    std::optional<testkit::OffscreenDevice> dev_;
    // check_ is the picture drawn call by call, back_ the kept one.
    Ref<Surface> check_, back_;
    Ref<Texture> under_, over_;
};

// The draw beneath is Frame's own quad, pixels 10 to 30 each way, and most covers span 4 to 44. A
// case that does not hide is not always one where the draw would show: it may be one where hiding
// is not certain enough to rely on.
TEST_F(HiddenDrawsTest, ADrawUnderACertainlyOpaqueQuadIsLeftOutAndOneThatMayShowIsDrawn)
{
    struct Case {
        const char* what;
        std::function<void(HiddenDrawsTest&)> cover;
        bool hides;
    };
    const auto over = [](HiddenDrawsTest& t, uint32_t colour = 0xFFFFFFFF) {
        t.Quad(4, 4, 40, 40, colour, t.over_.Get());
    };
    const std::vector<Case> cases = {
        {"an opaque texture blended at full alpha", [&](HiddenDrawsTest& t) { over(t); }, true},
        {"no blending, whatever the alpha",
         [&](HiddenDrawsTest& t) {
             // Without blending the cover's colour and alpha replace the target's, so neither the
             // vertex alpha 0x10 nor the texture's 0x80 lets anything through.
             t.Blend(false);
             t.Quad(4, 4, 40, 40, 0x10FFFFFF, t.under_.Get());
         },
         true},
        {"a scissor that still holds the draw beneath",
         [&](HiddenDrawsTest& t) {
             t.d()->SetRenderState(RenderState::ScissorTestEnable, 1);
             // Cuts the cover from 4 .. 44 down to 8 .. 40, which still holds 10 .. 30.
             t.d()->SetScissorRect({8, 8, 40, 40});
             over(t);
         },
         true},
        {"an alpha test that passes at 255",
         [&](HiddenDrawsTest& t) {
             t.d()->SetRenderState(RenderState::AlphaTestEnable, 1);
             t.d()->SetRenderState(RenderState::AlphaFunc, kCmpGreater);
             // Each texel of the cover has alpha 255, which is greater than 0, so the test drops
             // no pixel.
             t.d()->SetRenderState(RenderState::AlphaRef, 0);
             over(t);
         },
         true},
        {"a vertex alpha of 254 the texture's alone replaces", [&](HiddenDrawsTest& t) { over(t, 0xFEFFFFFF); },
         true},
        {"a vertex alpha of 254 modulating the texture's",
         [&](HiddenDrawsTest& t) {
             // Alpha becomes 255 x 254 / 255 = 254, so the target beneath keeps a weight of 1/255.
             // The case before has the same vertex colour but ignores its alpha, and hides.
             t.d()->SetTextureStageState(0, TextureStageState::AlphaOp, kTopModulate);
             over(t, 0xFEFFFFFF);
         },
         false},
        {"a texture of half alpha", [&](HiddenDrawsTest& t) { t.Quad(4, 4, 40, 40, 0xFFFFFFFF, t.under_.Get()); },
         false},
        {"a cover that misses a corner of the draw", [&](HiddenDrawsTest& t) { t.Quad(11, 4, 40, 40, 0xFFFFFFFF, nullptr); },
         false},
        {"a scissor that cuts the cover",
         [&](HiddenDrawsTest& t) {
             t.d()->SetRenderState(RenderState::ScissorTestEnable, 1);
             // The cover now ends at column 20 while the draw beneath runs on to 30, so ten of its
             // columns stay in sight.
             t.d()->SetScissorRect({0, 0, 20, 64});
             over(t);
         },
         false},
        {"a colour write mask without alpha",
         [&](HiddenDrawsTest& t) {
             // Red, green and blue are painted over, but the alpha the draw beneath left in the
             // target stays, and Frame compares alpha too.
             t.d()->SetRenderState(RenderState::ColorWriteEnable, 0x7);
             over(t);
         },
         false},
        {"a depth test",
         [&](HiddenDrawsTest& t) {
             // Whether the cover's pixels pass depends on what the depth buffer holds, so the draw
             // beneath is expected to stay whatever the outcome here.
             t.d()->SetRenderState(RenderState::ZEnable, 1);
             over(t);
         },
         false},
        {"a cover culled away",
         [&](HiddenDrawsTest& t) {
             t.d()->SetRenderState(RenderState::CullMode, kCullClockwise);
             over(t);
         },
         false},
        {"a quad turned on its corner around the draw",
         [&](HiddenDrawsTest& t) {
             t.d()->SetTexture(0, nullptr);
             // A diamond about (20, 20) reaching 50 pixels along each axis. It does contain the
             // draw beneath, whose farthest corner is only 10 + 10 = 20 away by the same measure,
             // but its sides are slanted, and such a cover is not expected to count.
             const ScreenVertex v[6] = {{20, -30, 0, 1, 0xFFFFFFFF, 0, 0}, {70, 20, 0, 1, 0xFFFFFFFF, 0, 0},
                                        {20, 70, 0, 1, 0xFFFFFFFF, 0, 0}, {20, -30, 0, 1, 0xFFFFFFFF, 0, 0},
                                        {20, 70, 0, 1, 0xFFFFFFFF, 0, 0}, {-30, 20, 0, 1, 0xFFFFFFFF, 0, 0}};
             EXPECT_TRUE(t.dev_->DrawQuads(v, 6));
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Frame([&] { c.cover(*this); }), c.hides ? 1u : 0u);
    }
}

TEST_F(HiddenDrawsTest, AQuadOnWholeCoordinatesIsLeftOutUnderAnOpaqueQuadOnItsVeryEdges)
{
    // Beneath, a translucent quad whose edges run through pixel centres,
    // as the game's pictures lie: only a cover on those very edges, drawn
    // alike, is sure to fill the pixels on them.
    const auto beneath = [this] { EdgeQuad(10, 10, 30, 30, under_.Get()); };
    struct Case {
        const char* what;
        std::function<void(HiddenDrawsTest&)> cover;
        bool hides;
    };
    const std::vector<Case> cases = {
        {"the same quad", [](HiddenDrawsTest& t) { t.EdgeQuad(10, 10, 30, 30, t.over_.Get()); }, true},
        {"one on its left and top edges, past the others",
         [](HiddenDrawsTest& t) { t.EdgeQuad(10, 10, 40, 40, t.over_.Get()); }, true},
        {"one on its right and bottom edges, past the others",
         [](HiddenDrawsTest& t) { t.EdgeQuad(2, 2, 30, 30, t.over_.Get()); }, true},
        {"a left edge a hair inside, which leaves a column showing",
         [](HiddenDrawsTest& t) { t.EdgeQuad(10.01f, 10, 30, 30, t.over_.Get()); }, false},
        {"a left edge a hair outside, which rounding may leave either way",
         [](HiddenDrawsTest& t) { t.EdgeQuad(9.995f, 10, 30, 30, t.over_.Get()); }, false},
        {"the same quad at another rhw", [](HiddenDrawsTest& t) { t.EdgeQuad(10, 10, 30, 30, t.over_.Get(), 0.5f); },
         false},
        {"the same quad through another viewport",
         [](HiddenDrawsTest& t) {
             // Half the target is 32 pixels, which still holds the quad's 10 to 30, so nothing is
             // cut off: the differing viewport alone keeps the draw beneath.
             Viewport v;
             v.width = v.height = kHiddenSide / 2;
             t.d()->SetViewport(v);
             t.EdgeQuad(10, 10, 30, 30, t.over_.Get());
             // Frame does not reset the viewport, so the next case would otherwise be drawn
             // through the small one.
             v.width = v.height = kHiddenSide;
             t.d()->SetViewport(v);
         },
         false},
        {"the same quad of a translucent picture",
         [](HiddenDrawsTest& t) { t.EdgeQuad(10, 10, 30, 30, t.under_.Get()); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Frame([&] { c.cover(*this); }, beneath), c.hides ? 1u : 0u);
    }
}

// A picture of `side` x `side` texels opaque but for a ring `ring` texels wide, of alpha 0.
void FillFramed(Texture* t, uint32_t ring, uint32_t side = 16)
{
    LockedRect lr;
    ASSERT_EQ(t->LockRect(0, &lr, nullptr, 0), Result::Ok);
    for (uint32_t y = 0; y < side; ++y)
        for (uint32_t x = 0; x < side; ++x) {
            // With a ring of 2 in 16 texels, 2 to 13 are inside; with a ring of 6, only 6 to 9.
            const bool inside = x >= ring && y >= ring && x < side - ring && y < side - ring;
            // The pitch is in bytes and may exceed the row's own texels, so rows are stepped by it
            // and not by `side`.
            static_cast<uint32_t*>(lr.bits)[y * (lr.pitch / 4) + x] =
                (inside ? 0xFF000000u : 0u) | (x * 15) << 16 | 0x40;
        }
    ASSERT_EQ(t->UnlockRect(0), Result::Ok);
}

TEST_F(HiddenDrawsTest, ADrawUnderTheOpaquePartOfAPictureIsLeftOutWhereEverySampleReadsThere)
{
    Ref<Texture> framed;
    ASSERT_EQ(d()->CreateTexture(16, 16, 1, 0, Format::A8R8G8B8, Pool::Managed, framed.Out()), Result::Ok);
    FillFramed(framed.Get(), 2);
    // 40 pixels over 16 texels: the opaque texels 2 .. 13 are sampled whole
    // by the pixels from about 13 to 34, by a point or a bilinear filter.
    const auto cover = [&](uint32_t filter) {
        // `filter` is captured by value because the returned function runs after this call has
        // ended; the texture is held by reference and outlives it.
        return [&, filter] {
            d()->SetSamplerState(0, SamplerState::MinFilter, filter);
            d()->SetSamplerState(0, SamplerState::MagFilter, filter);
            Quad(4, 4, 40, 40, 0xFFFFFFFF, framed.Get());
            // Frame leaves the sampler alone, so the filters go back to point here.
            d()->SetSamplerState(0, SamplerState::MinFilter, kFilterPoint);
            d()->SetSamplerState(0, SamplerState::MagFilter, kFilterPoint);
        };
    };
    const auto inside = [this] { Quad(16, 16, 10, 10, 0xFFFFFFFF, under_.Get()); };
    // The first column's centre, 9.5, is 5.5 pixels into the cover, or 5.5 x 16 / 40 = 2.2 texels.
    // A bilinear sample there mixes texels 1 and 2, and texel 1 belongs to the ring.
    const auto onTheRing = [this] { Quad(9, 16, 10, 10, 0xFFFFFFFF, under_.Get()); };
    // A picture is looked at once it stays the same from one frame to the next.
    EXPECT_EQ(Frame(cover(kFilterPoint), inside), 0u);
    struct Case {
        const char* what;
        std::function<void()> cover, beneath;
        bool hides;
    };
    const std::vector<Case> cases = {
        {"inside, point samples", cover(kFilterPoint), inside, true},
        {"inside, bilinear samples", cover(kFilterLinear), inside, true},
        {"reaching the transparent ring", cover(kFilterLinear), onTheRing, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Frame(c.cover, c.beneath), c.hides ? 1u : 0u);
    }
    // The ring widened to reach the draw: its next version is looked at anew.
    FillFramed(framed.Get(), 6);
    // The first column of the draw, centre 16.5, reads the cover at 12.5 x 16 / 40 = 5 texels, now
    // inside the ring of 6. The first frame must not reuse the answer found for the old texels;
    // the second has a new answer, and it still does not hide.
    EXPECT_EQ(Frame(cover(kFilterPoint), inside), 0u);
    EXPECT_EQ(Frame(cover(kFilterPoint), inside), 0u);
    FillFramed(framed.Get(), 2);
    // Any refill starts the wait again, even one that brings back earlier texels: nothing is
    // hidden in the first frame, and the draw is left out in the second.
    EXPECT_EQ(Frame(cover(kFilterPoint), inside), 0u);
    EXPECT_EQ(Frame(cover(kFilterPoint), inside), 1u);
}

TEST_F(HiddenDrawsTest, LargePicturesComingInTogetherAreLookedAtOverFrames)
{
    // Each picture alone as many texels as are looked at in a frame.
    constexpr uint32_t kSide = 1024;
    // Ties the size to the budget. With another budget, the counts of 0, 1 and 2 expected below
    // would no longer follow frame by frame.
    static_assert(uint64_t(kSide) * kSide == detail::OpaqueRegion::kTexelsARound);
    Ref<Texture> upper, lower;
    ASSERT_EQ(d()->CreateTexture(kSide, kSide, 1, 0, Format::A8R8G8B8, Pool::Managed, upper.Out()), Result::Ok);
    ASSERT_EQ(d()->CreateTexture(kSide, kSide, 1, 0, Format::A8R8G8B8, Pool::Managed, lower.Out()), Result::Ok);
    FillFramed(upper.Get(), 2, kSide);
    FillFramed(lower.Get(), 2, kSide);
    // Each picture's opaque part over a draw of its own.
    const auto covers = [&] {
        // The covers span rows 4 to 44 and 24 to 64, the draws beneath rows 16 to 26 and 40 to 50.
        // Neither draw fits under the other's cover, so the count tells how many pictures have
        // been looked at. The upper cover is itself never hidden, as its rows 4 to 24 stay in
        // sight.
        Quad(4, 4, 40, 40, 0xFFFFFFFF, upper.Get());
        Quad(4, 24, 40, 40, 0xFFFFFFFF, lower.Get());
    };
    const auto beneath = [this] {
        Quad(16, 16, 10, 10, 0xFFFFFFFF, under_.Get());
        Quad(16, 40, 10, 10, 0xFFFFFFFF, under_.Get());
    };
    EXPECT_EQ(Frame(covers, beneath), 0u) << "asked about";
    EXPECT_EQ(Frame(covers, beneath), 1u) << "one looked at";
    EXPECT_EQ(Frame(covers, beneath), 2u) << "both looked at";
    EXPECT_EQ(Frame(covers, beneath), 2u);
}

TEST_F(HiddenDrawsTest, ADrawWritingDepthStaysAndATextureThatStopsBeingOpaqueStopsHiding)
{
    const auto cover = [this] { Quad(4, 4, 40, 40, 0xFFFFFFFF, over_.Get()); };
    EXPECT_EQ(Frame(cover), 1u);
    // Depth written beneath may matter to a later draw that tests it.
    const uint32_t withDepth = Frame([&] {
        // This quad lies wholly under the cover, at 12 to 20, and would be left out if only colour
        // mattered.
        d()->SetRenderState(RenderState::ZEnable, 1);
        d()->SetRenderState(RenderState::ZFunc, kCmpAlways);
        Quad(12, 12, 8, 8, 0xFFFF0000, nullptr);
        // The cover must go without the depth test, or it would hide nothing and the count would
        // be 0 for another reason.
        d()->SetRenderState(RenderState::ZEnable, 0);
        cover();
    });
    EXPECT_EQ(withDepth, 1u) << "the blended draw alone";
    // One texel of the cover's picture made translucent: its next version is looked at again.
    Fill(over_.Get(), 0xFF, 0xFE);
    // Texel (5, 3) spans 5 x 5 pixels of the cover from (29, 19), so it meets the draw beneath in
    // column 29.
    EXPECT_EQ(Frame(cover), 0u);
    Fill(over_.Get(), 0xFF, 0xFF);
    // A picture opaque all over hides in the first frame after its fill, unlike one with an opaque
    // part, which has to stay the same for a frame first.
    EXPECT_EQ(Frame(cover), 1u);
}

// The expected numbers are sums of rectangle areas: a draw left out adds nothing, and overlapping
// draws both count in full. Neither the clear nor the drawing of the check picture is part of
// them.
TEST_F(HiddenDrawsTest, TheShadedPixelsOfAFrameAreThoseOfTheDrawsLeftInWithinTheirBounds)
{
    struct Case {
        const char* what;
        std::function<void(HiddenDrawsTest&)> cover;
        uint64_t shaded;
    };
    const std::vector<Case> cases = {
        {"a cover hiding the draw beneath: its own pixels",
         [](HiddenDrawsTest& t) { t.Quad(4, 4, 40, 40, 0xFFFFFFFF, t.over_.Get()); }, 40 * 40},
        {"a translucent cover: both draws' pixels",
         [](HiddenDrawsTest& t) { t.Quad(4, 4, 40, 40, 0xFFFFFFFF, t.under_.Get()); }, 20 * 20 + 40 * 40},
        {"a cover cut by the scissor: the part within it",
         [](HiddenDrawsTest& t) {
             t.d()->SetRenderState(RenderState::ScissorTestEnable, 1);
             // The cover keeps columns 4 to 20, 16 x 40 pixels, and no longer hides the draw
             // beneath, which adds its 20 x 20: 1040 in all.
             t.d()->SetScissorRect({0, 0, 20, 64});
             t.Quad(4, 4, 40, 40, 0xFFFFFFFF, t.over_.Get());
         },
         20 * 20 + 16 * 40},
        {"a cover reaching past the target: the pixels on it",
         [](HiddenDrawsTest& t) { t.Quad(40, 50, 40, 40, 0xFFFFFFFF, t.under_.Get()); },
         20 * 20 + 24 * 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A running total like the count of hidden draws, so each case is measured as a difference
        // round its one frame.
        const uint64_t before = ShadedPixels();
        Frame([&] { c.cover(*this); });
        EXPECT_EQ(ShadedPixels() - before, c.shaded);
    }
}

} // namespace
