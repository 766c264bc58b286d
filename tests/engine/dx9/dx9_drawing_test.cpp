// Drawing through the Graphics interface with the real back end on an
// offscreen device, checked on read-back pixels: clears, quads where the
// quad builders put them, textures with both filters, blending, the alpha
// test, stencil masks, render targets, every engine number for a blend
// factor, stage operation, stencil function and operation, primitive kind,
// cull mode and transform shown by what it draws, and the states and their
// caches as the device receives them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <utility>
#include <vector>

#include "engine/dx9/dx9_graphics.h"
#include "engine/render/graphics.h"
#include "platform/d3d9/device.h"
#include "platform/d3d9/surface.h"
#include "platform/d3d9/texture.h"
#include "tests/engine/dx9/dx9_rig.h"
#include "tests/support/colours.h"
#include "tests/support/log_capture.h"

namespace {

using dx9test::NearRgb;
using dx9test::Rig;

using testkit::kBlack;
using testkit::kRed;
using testkit::kGreen;
using testkit::kBlue;
using testkit::kWhite;

// googletest builds a new fixture object for each test, so each has a rig and a device of its own.
// PixelSnap and RenderTargetActive are statics of Graphics that outlive the rig, which is why
// TearDown puts them back.
class Dx9DrawingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes googletest skip the test body, so the tests can use G()
        // and D() without checking the rig again.
        ASSERT_TRUE(rig_.Error().empty()) << rig_.Error();
        savedSnap_ = Graphics::PixelSnap;
        Graphics::PixelSnap = true;
    }
    void TearDown() override
    {
        Graphics::PixelSnap = savedSnap_;
        // A test that stops at an ASSERT while drawing into a target leaves this flag set, and
        // later tests would then have their vertices scaled by the wrong rule.
        Graphics::RenderTargetActive = false;
    }

    // A rectangle in pixels of the 64 x 64 screen, through the quad builder.
    void DrawRect(float x, float y, float w, float h, uint32_t colour, Image* image = nullptr)
    {
        // Two triangles of three vertices make the rectangle. Dividing by 64 turns pixels into the
        // fractions BuildQuad takes, so x = 16 becomes 0.25.
        ScreenVertex v[6];
        Graphics::BuildQuad(math::Vec2(x / 64.0f, y / 64.0f), math::Vec2(w / 64.0f, h / 64.0f), math::Vec2(0, 0),
                            math::Vec2(1, 1), colour, v);
        // The texture is set on each call, null included, so an image from an earlier draw cannot
        // tint this one.
        G().SetTexture(0, image);
        G().DrawArray(v, 6, kPrimTriangleList);
    }

    Dx9Graphics& G() { return rig_.G(); }
    // This dereferences the device pointer, so it may be used only while a device exists.
    d3d9::Device& D() { return *rig_.G().Device(); }

    // These three readers ask the device itself and not the renderer's caches, so a test can tell
    // a state that was sent from one that was merely remembered.
    uint32_t DeviceRenderState(d3d9::RenderState state)
    {
        uint32_t value = 0;
        D().GetRenderState(state, &value);
        return value;
    }
    uint32_t DeviceSamplerState(uint32_t stage, d3d9::SamplerState state)
    {
        uint32_t value = 0;
        D().GetSamplerState(stage, state, &value);
        return value;
    }
    uint32_t DeviceStageState(uint32_t stage, d3d9::TextureStageState state)
    {
        uint32_t value = 0;
        D().GetTextureStageState(stage, state, &value);
        return value;
    }

    Rig rig_;
    bool savedSnap_ = false;
};

TEST_F(Dx9DrawingTest, ClearFillsTheBackBufferWithTheColour)
{
    ASSERT_TRUE(rig_.Begin(0xFF336699u));
    rig_.End();
    const testkit::Picture p = rig_.Read();
    // The size is asserted first, because the loop over an empty picture would pass without
    // checking a pixel.
    ASSERT_EQ(p.width, 64u);
    for (uint32_t pixel : p.argb)
        ASSERT_TRUE(NearRgb(pixel, 0xFF336699u, 0));
}

TEST_F(Dx9DrawingTest, UntexturedQuadCoversExactlyTheBuiltPixels)
{
    ASSERT_TRUE(rig_.Begin(kBlack));
    // 0.1 .. 0.55 of 64 pixels: snapped to columns 6 .. 34 and rows 6 .. 34.
    ScreenVertex v[6];
    // The left edge is 0.1 x 64 = 6.4 and the right edge 0.55 x 64 = 35.2. Snapping brings them to
    // 6 and 35, and since the right edge is exclusive, column 34 is the last one filled.
    Graphics::BuildQuad(math::Vec2(0.1f, 0.1f), math::Vec2(0.45f, 0.45f), math::Vec2(0, 0), math::Vec2(1, 1), kRed,
                        v);
    G().SetTexture(0, nullptr);
    G().DrawArray(v, 6, kPrimTriangleList);
    rig_.End();
    // One DrawArray counts as one call, and its six vertices as two triangles.
    EXPECT_EQ(G().frameDrawCalls, 1u);
    EXPECT_EQ(G().framePrimitives, 2u);

    const testkit::Picture p = rig_.Read();
    for (uint32_t y = 0; y < 64; ++y)
        for (uint32_t x = 0; x < 64; ++x) {
            const bool inside = x >= 6 && x <= 34 && y >= 6 && y <= 34;
            ASSERT_TRUE(NearRgb(p.At(x, y), inside ? kRed : kBlack, 0)) << x << "," << y;
        }
}

TEST_F(Dx9DrawingTest, TexturedQuadWithPointAndLinearFiltering)
{
    // Two by two texels stretched over 8 x 8 pixels.
    const uint32_t texels[4] = {kRed, kGreen, kBlue, kWhite};
    Image* image = rig_.MakeImage(2, 2, texels);
    ASSERT_NE(image, nullptr);

    ASSERT_TRUE(rig_.Begin(kBlack));
    // Wrapping is turned off for the sake of the linear case. The first pixel samples at 0.125 of
    // a texel, left of the first texel's centre at 0.5, and a wrapping sampler would mix in the
    // colour of the opposite edge.
    G().SetAddressMode(0, false, false);
    G().SetLinearFilter(false);
    DrawRect(0, 0, 8, 8, kWhite, image);
    G().SetLinearFilter(true);
    G().SetAddressMode(0, false, false);
    DrawRect(16, 0, 8, 8, kWhite, image);
    rig_.End();

    const testkit::Picture p = rig_.Read();
    // Point: hard 4 x 4 blocks.
    EXPECT_TRUE(NearRgb(p.At(0, 0), kRed, 0));
    // Eight pixels over two texels give blocks of four, so pixel 3 is the last of the first texel
    // and pixel 4 the first of the second.
    EXPECT_TRUE(NearRgb(p.At(3, 3), kRed, 0));
    EXPECT_TRUE(NearRgb(p.At(4, 0), kGreen, 0));
    EXPECT_TRUE(NearRgb(p.At(0, 4), kBlue, 0));
    EXPECT_TRUE(NearRgb(p.At(7, 7), kWhite, 0));
    // Linear: the corners keep their texel (clamped), the middle blends.
    EXPECT_TRUE(NearRgb(p.At(16, 0), kRed, 2));
    EXPECT_TRUE(NearRgb(p.At(23, 0), kGreen, 2));
    // The centre of pixel 3 lies at 3.5 / 8 x 2 = 0.875 texels, which is 0.375 past the first
    // texel's centre. Red is then 255 x 0.625 = 159 (0x9F) and green 255 x 0.375 = 96 (0x60).
    const uint32_t between = p.At(16 + 3, 0);  // 3/8 of the way from red to green
    EXPECT_TRUE(NearRgb(between, 0xFF9F6000u, 3)) << std::hex << between;
}

TEST_F(Dx9DrawingTest, AlphaAndAdditiveBlending)
{
    ASSERT_TRUE(rig_.Begin(0xFF404040u));
    DrawRect(0, 0, 8, 8, 0x80FFFFFFu);  // half white over grey
    G().SetAdditive(true);
    DrawRect(16, 0, 8, 8, 0x80FF0000u); // half red added
    G().SetAdditive(false);
    DrawRect(32, 0, 8, 8, 0x80FF0000u); // back to blending
    rig_.End();

    const testkit::Picture p = rig_.Read();
    // Alpha 0x80 is 128 / 255, about 0.502. White over grey 64 gives 128 + 32 = 160 (0xA0). The
    // additive red gives 64 + 128 = 192 (0xC0) and leaves green and blue at 0x40. Blended red
    // gives 160, with green and blue cut to 32 (0x20).
    EXPECT_TRUE(NearRgb(p.At(4, 4), 0xFFA0A0A0u, 2)) << std::hex << p.At(4, 4);
    EXPECT_TRUE(NearRgb(p.At(20, 4), 0xFFC04040u, 2)) << std::hex << p.At(20, 4);
    EXPECT_TRUE(NearRgb(p.At(36, 4), 0xFFA02020u, 2)) << std::hex << p.At(36, 4);
    // Additive drawing switched the alpha test off; turning it off again does
    // not bring the test back.
    EXPECT_EQ(DeviceRenderState(d3d9::RenderState::AlphaTestEnable), 0u);
}

TEST_F(Dx9DrawingTest, AlphaTestDropsPixelsAtOrBelowTheReference)
{
    ASSERT_TRUE(rig_.Begin(kBlack));
    DrawRect(0, 0, 8, 8, 0x02FFFFFFu);  // default reference 2, "greater": dropped
    // The comparison is strictly greater, so alpha 0x80 fails against a reference of 0x80 and 0x81
    // is the lowest alpha that passes.
    G().SetRenderState(kRsAlphaRef, 0x80);
    DrawRect(16, 0, 8, 8, 0x80FFFFFFu); // dropped
    DrawRect(32, 0, 8, 8, 0x81FFFFFFu); // drawn
    G().SetRenderState(kRsAlphaTest, 0);
    DrawRect(48, 0, 8, 8, 0x80FFFFFFu); // drawn without the test
    rig_.End();

    const testkit::Picture p = rig_.Read();
    EXPECT_TRUE(NearRgb(p.At(4, 4), kBlack, 0));
    EXPECT_TRUE(NearRgb(p.At(20, 4), kBlack, 0));
    // White blended over black ends up at its own alpha in each colour channel, so 0x81 and 0x80
    // can be read straight from the picture.
    EXPECT_TRUE(NearRgb(p.At(36, 4), 0xFF818181u, 2)) << std::hex << p.At(36, 4);
    EXPECT_TRUE(NearRgb(p.At(52, 4), 0xFF808080u, 2)) << std::hex << p.At(52, 4);
}

TEST_F(Dx9DrawingTest, StencilMaskLimitsTheNextDraw)
{
    ASSERT_TRUE(G().hasStencilBuffer);
    ASSERT_TRUE(rig_.Begin(kBlack));
    // Write 1 into the stencil over the left half, without colour.
    G().SetRenderState(kRsColourWrite, 0);
    // The arguments are function, reference, write mask, and the operations for a failed test, a
    // pass and a third case kept here. The test always passes, so Replace stores the reference 1
    // under the rectangle.
    G().SetStencil(kStencilAlways, 1, 0xFF, kStencilOpKeep, kStencilOpReplace, kStencilOpKeep);
    // The opaque colour matters even with colour writes off: a pixel dropped by the alpha test
    // would not update the stencil either.
    DrawRect(0, 0, 32, 64, kWhite);
    // All four channels have to be switched on again before the green draw, or nothing of it would
    // show.
    G().SetRenderState(kRsColourWrite, 0xF);
    // Green over everything, where the stencil holds 1.
    G().SetStencil(kStencilEqual, 1, 0, kStencilOpKeep, kStencilOpKeep, kStencilOpKeep);
    // The write mask of 0 makes this a pure test, so the mask stays as it was drawn.
    DrawRect(0, 0, 64, 64, kGreen);
    G().DisableStencil();
    DrawRect(0, 48, 64, 16, kBlue); // unmasked again
    rig_.End();

    const testkit::Picture p = rig_.Read();
    EXPECT_TRUE(NearRgb(p.At(10, 10), kGreen, 0));
    // The green and black samples stay above row 48, where the blue strip covers both halves.
    EXPECT_TRUE(NearRgb(p.At(31, 40), kGreen, 0));
    EXPECT_TRUE(NearRgb(p.At(32, 10), kBlack, 0));
    EXPECT_TRUE(NearRgb(p.At(60, 40), kBlack, 0));
    EXPECT_TRUE(NearRgb(p.At(60, 50), kBlue, 0));
    EXPECT_EQ(DeviceRenderState(d3d9::RenderState::StencilEnable), 0u);
    EXPECT_EQ(DeviceRenderState(d3d9::RenderState::StencilWriteMask), 0u);
}

TEST_F(Dx9DrawingTest, ADrawLimitHoldsDrawsToItsRectangleWithinTheScissorAndGivesItBack)
{
    ASSERT_TRUE(rig_.Begin(kBlack));
    // A scissor already set, as a pooled render target sets one.
    D().SetScissorRect({0, 0, 40, 64});
    D().SetRenderState(d3d9::RenderState::ScissorTestEnable, 1);
    // The limit of 16..56 by 8..24 meets the scissor of 0..40, leaving columns 16..39 and rows
    // 8..23 for the red draw.
    ASSERT_TRUE(G().BeginDrawLimit(16, 8, 56, 24));
    // The refused call must also leave the first limit in force: had it widened the limit to the
    // screen, red would show at (20, 24).
    EXPECT_FALSE(G().BeginDrawLimit(0, 0, 64, 64)) << "one limit at a time";
    DrawRect(0, 0, 64, 32, kRed);
    G().EndDrawLimit();
    // EndDrawLimit gives back the earlier scissor. A right edge of 40 shows the outer rectangle,
    // not the narrowed one, and the scissor test is still on.
    d3d9::Rect back{};
    D().GetScissorRect(&back);
    EXPECT_EQ(back.right, 40);
    EXPECT_EQ(DeviceRenderState(d3d9::RenderState::ScissorTestEnable), 1u);
    D().SetRenderState(d3d9::RenderState::ScissorTestEnable, 0);
    // A limit outside the scissor reaches nothing; without one, everything.
    DrawRect(0, 40, 64, 8, kBlue);
    // This scissor ends at 8 and the limit starts at 32, so they share no pixel. BeginDrawLimit
    // still succeeds, and the green draw leaves (40, 56) black.
    D().SetScissorRect({0, 0, 8, 8});
    D().SetRenderState(d3d9::RenderState::ScissorTestEnable, 1);
    ASSERT_TRUE(G().BeginDrawLimit(32, 48, 64, 64));
    DrawRect(0, 48, 64, 16, kGreen);
    G().EndDrawLimit();
    D().SetRenderState(d3d9::RenderState::ScissorTestEnable, 0);
    rig_.End();

    const testkit::Picture p = rig_.Read();
    const struct {
        uint32_t x, y, colour;
    } cases[] = {
        {16, 8, kRed},    {39, 23, kRed},   {15, 8, kBlack}, {40, 10, kBlack},
        {20, 24, kBlack}, {20, 7, kBlack},  {60, 44, kBlue}, {40, 56, kBlack},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(NearRgb(p.At(c.x, c.y), c.colour, 0)) << c.x << "," << c.y << ": " << std::hex << p.At(c.x, c.y);
}

TEST_F(Dx9DrawingTest, DrawIntoARenderTargetThenDrawTheTarget)
{
    d3d9::Ref<d3d9::Texture> target;
    // Direct3D 9 accepts render targets only in the default pool.
    ASSERT_EQ(D().CreateTexture(16, 16, 1, d3d9::kUsageRenderTarget, d3d9::Format::A8R8G8B8, d3d9::Pool::Default,
                                target.Out()),
              d3d9::Result::Ok);
    d3d9::Ref<d3d9::Surface> level;
    ASSERT_EQ(target->GetSurfaceLevel(0, level.Out()), d3d9::Result::Ok);
    Image* targetImage = rig_.ImageFor(target.Get());

    ASSERT_TRUE(rig_.Begin(kBlack));
    // A reference to the back buffer is kept while the texture is the target, so it can be set
    // again afterwards.
    d3d9::Ref<d3d9::Surface> backBuffer;
    ASSERT_EQ(D().GetRenderTarget(0, backBuffer.Out()), d3d9::Result::Ok);
    D().SetRenderTarget(0, level.Get());
    // The flag tells the renderer that vertices now land in a target and must not be scaled up to
    // the back buffer. It has to change together with the device's target.
    Graphics::RenderTargetActive = true;
    G().Clear(kBlue, 1.0f, 0, true, false, false);
    // Screen vertices are in pixels whatever the target's size, so 8 x 8 is a quarter of this 16 x
    // 16 texture although DrawRect divides by 64.
    DrawRect(0, 0, 8, 8, kRed);  // the top-left quarter of the target
    Graphics::RenderTargetActive = false;
    // The back buffer must be bound again before the texture is sampled, as a texture cannot be
    // read while it is the render target.
    D().SetRenderTarget(0, backBuffer.Get());

    G().SetLinearFilter(false);
    // Sixteen texels go onto sixteen pixels and white leaves their colours alone, so the red
    // quarter ends at column 27 and blue begins at 28.
    DrawRect(20, 20, 16, 16, kWhite, targetImage);
    rig_.End();

    const testkit::Picture inTarget = rig_.Read(level.Get());
    EXPECT_TRUE(NearRgb(inTarget.At(3, 3), kRed, 0));
    EXPECT_TRUE(NearRgb(inTarget.At(12, 12), kBlue, 0));
    const testkit::Picture p = rig_.Read();
    EXPECT_TRUE(NearRgb(p.At(20, 20), kRed, 0));
    EXPECT_TRUE(NearRgb(p.At(27, 27), kRed, 0));
    EXPECT_TRUE(NearRgb(p.At(28, 20), kBlue, 0));
    EXPECT_TRUE(NearRgb(p.At(35, 35), kBlue, 0));
    EXPECT_TRUE(NearRgb(p.At(19, 19), kBlack, 0));
    EXPECT_TRUE(NearRgb(p.At(36, 36), kBlack, 0));
}

TEST_F(Dx9DrawingTest, IndexedAndTwoTextureDrawsLeaveTheScreenVertexFormatUsable)
{
    const uint32_t white = kWhite;
    Image* image = rig_.MakeImage(1, 1, &white);
    ASSERT_TRUE(rig_.Begin(kBlack));
    // An indexed quad from four corners.
    ScreenVertex corners[4];
    // Direct3D 9 puts pixel centres at whole coordinates, so edges at -0.5 and 7.5 enclose exactly
    // pixels 0 to 7.
    const float xs[4] = {-0.5f, 7.5f, 7.5f, -0.5f}, ys[4] = {-0.5f, -0.5f, 7.5f, 7.5f};
    for (int i = 0; i < 4; ++i) {
        corners[i].x = xs[i];
        corners[i].y = ys[i];
        corners[i].colour = kGreen;
    }
    // Both triangles share the diagonal from corner 0 to corner 2, so four vertices are enough for
    // the quad.
    const uint16_t indices[6] = {0, 1, 2, 0, 2, 3};
    G().SetTexture(0, nullptr);
    G().DrawIndexed(corners, 4, indices, 6, kPrimTriangleList);

    // A two-texture draw: stage 1 blends its texture over stage 0 by alpha.
    ScreenVertex2 two[4];
    for (int i = 0; i < 4; ++i) {
        two[i].x = xs[i] + 16.0f;
        two[i].y = ys[i];
        two[i].colour = 0x80FF0000u;
    }
    G().SetTexture(0, image);
    G().SetTexture(1, image);
    G().DrawIndexedTwoTextures(two, 4, indices, 6, kPrimTriangleList);
    // After the draw no image is noted for stage 0 and stage 1 is switched off, so a following
    // one-texture draw does not inherit the second stage.
    EXPECT_EQ(G().boundImages[0], nullptr);
    EXPECT_EQ(DeviceStageState(1, d3d9::TextureStageState::ColorOp), d3d9::kTopDisable);

    // A plain draw afterwards still reads 28-byte screen vertices.
    G().SetTexture(1, nullptr);
    // Were the larger two-texture vertex layout still in force, these vertices would be read at
    // the wrong stride and the square would miss its place.
    DrawRect(32, 0, 8, 8, kBlue);
    rig_.End();
    EXPECT_EQ(G().frameDrawCalls, 3u);

    const testkit::Picture p = rig_.Read();
    EXPECT_TRUE(NearRgb(p.At(4, 4), kGreen, 0));
    EXPECT_TRUE(NearRgb(p.At(8, 4), kBlack, 0));
    // Half red from stage 0 blended with stage 1's white texel.
    EXPECT_TRUE(NearRgb(p.At(20, 4), 0xFFFF8080u, 2)) << std::hex << p.At(20, 4);
    EXPECT_TRUE(NearRgb(p.At(36, 4), kBlue, 0));
}

TEST_F(Dx9DrawingTest, DefaultStatesReachTheDevice)
{
    G().SetDefaultStates();
    EXPECT_EQ(DeviceRenderState(d3d9::RenderState::AlphaBlendEnable), 1u);
    EXPECT_EQ(DeviceRenderState(d3d9::RenderState::SrcBlend), d3d9::kBlendSrcAlpha);
    EXPECT_EQ(DeviceRenderState(d3d9::RenderState::DestBlend), d3d9::kBlendInvSrcAlpha);
    EXPECT_EQ(DeviceRenderState(d3d9::RenderState::AlphaTestEnable), 1u);
    EXPECT_EQ(DeviceRenderState(d3d9::RenderState::AlphaRef), 2u);
    EXPECT_EQ(DeviceRenderState(d3d9::RenderState::AlphaFunc), d3d9::kCmpGreater);
    EXPECT_EQ(DeviceRenderState(d3d9::RenderState::CullMode), d3d9::kCullNone);
    EXPECT_EQ(DeviceRenderState(d3d9::RenderState::ZEnable), 0u);
    EXPECT_EQ(DeviceRenderState(d3d9::RenderState::Lighting), 0u);
    EXPECT_EQ(DeviceStageState(0, d3d9::TextureStageState::ColorOp), d3d9::kTopModulate);
    EXPECT_EQ(DeviceStageState(0, d3d9::TextureStageState::ColorArg2), d3d9::kTaDiffuse);
    EXPECT_EQ(DeviceStageState(0, d3d9::TextureStageState::AlphaOp), d3d9::kTopModulate);
    // Direct3D stops at the first disabled stage, so the defaults amount to one texture multiplied
    // by the diffuse colour.
    EXPECT_EQ(DeviceStageState(1, d3d9::TextureStageState::ColorOp), d3d9::kTopDisable);
    EXPECT_EQ(DeviceSamplerState(0, d3d9::SamplerState::MagFilter), d3d9::kFilterLinear);
    EXPECT_EQ(DeviceSamplerState(0, d3d9::SamplerState::MipFilter), d3d9::kFilterLinear);
    EXPECT_TRUE(G().linearFilter);
    EXPECT_EQ(D().GetFVF(), d3d9::kFvfScreenVertex);
}

TEST_F(Dx9DrawingTest, EngineStateNumbersReachTheDeviceThroughTheirCaches)
{
    G().SetDefaultStates();
    struct RenderCase {
        uint32_t kind, value;
        d3d9::RenderState state;
        uint32_t expected;
    };
    // These pairs show the translations. The blend number 13 names no factor and becomes source
    // alpha. Cull modes 0 and 1 become clockwise and counter-clockwise. The colour write value
    // keeps its low four bits, so 0x13 becomes 0x3. The alpha function goes through unchanged.
    const RenderCase renderCases[] = {
        {kRsSrcBlend, 13, d3d9::RenderState::SrcBlend, d3d9::kBlendSrcAlpha},
        {kRsDestBlend, kBlendOne, d3d9::RenderState::DestBlend, d3d9::kBlendOne},
        {kRsCullMode, 1, d3d9::RenderState::CullMode, d3d9::kCullCounterClockwise},
        {kRsCullMode, 0, d3d9::RenderState::CullMode, d3d9::kCullClockwise},
        {kRsColourWrite, 0x13, d3d9::RenderState::ColorWriteEnable, 0x3},
        {kRsAlphaFunc, d3d9::kCmpLessEqual, d3d9::RenderState::AlphaFunc, d3d9::kCmpLessEqual},
        {kRsZEnable, 1, d3d9::RenderState::ZEnable, 1},
    };
    for (const RenderCase& c : renderCases) {
        G().SetRenderState(c.kind, c.value);
        EXPECT_EQ(DeviceRenderState(c.state), c.expected) << "kind " << c.kind << " value " << c.value;
    }
    G().SetRenderState(11, 1); // no such kind: nothing

    // Stage 0, kind 6 (mip filter), value 10: the sampler filters mips linearly.
    // The device gets the same number whatever the kind: 5 is "point" here.
    G().SetStageState(0, kStageMipFilter, kStageOpDisable);
    EXPECT_EQ(DeviceSamplerState(0, d3d9::SamplerState::MipFilter), d3d9::kFilterPoint);
    G().SetStageState(0, kStageMipFilter, kStageMipLinear);
    EXPECT_EQ(DeviceSamplerState(0, d3d9::SamplerState::MipFilter), d3d9::kFilterLinear);
    G().SetStageState(1, kStageColourOp, kStageOpAdd);
    EXPECT_EQ(DeviceStageState(1, d3d9::TextureStageState::ColorOp), d3d9::kTopAdd);

    // Equal values stop at the cache: a change behind the renderer's back stays.
    D().SetRenderState(d3d9::RenderState::SrcBlend, d3d9::kBlendZero);
    // The renderer was last given 13 for this kind and knows nothing of the direct write above, so
    // it sends nothing and the device keeps Zero. The next two pairs show the same for a stage
    // state and for the filter.
    G().SetRenderState(kRsSrcBlend, 13);
    EXPECT_EQ(DeviceRenderState(d3d9::RenderState::SrcBlend), d3d9::kBlendZero);
    D().SetTextureStageState(1, d3d9::TextureStageState::ColorOp, d3d9::kTopDisable);
    G().SetStageState(1, kStageColourOp, kStageOpAdd);
    EXPECT_EQ(DeviceStageState(1, d3d9::TextureStageState::ColorOp), d3d9::kTopDisable);
    D().SetSamplerState(0, d3d9::SamplerState::MagFilter, d3d9::kFilterPoint);
    G().SetLinearFilter(true);
    EXPECT_EQ(DeviceSamplerState(0, d3d9::SamplerState::MagFilter), d3d9::kFilterPoint);
    // The defaults forget the caches.
    G().SetDefaultStates();
    // This is the value that was held back above. It reaches the device now because
    // SetDefaultStates emptied the cache.
    G().SetStageState(1, kStageColourOp, kStageOpAdd);
    EXPECT_EQ(DeviceStageState(1, d3d9::TextureStageState::ColorOp), d3d9::kTopAdd);
    EXPECT_EQ(DeviceSamplerState(0, d3d9::SamplerState::MagFilter), d3d9::kFilterLinear);

    // Point filtering leaves the mip filter alone.
    G().SetLinearFilter(false);
    EXPECT_EQ(DeviceSamplerState(0, d3d9::SamplerState::MinFilter), d3d9::kFilterPoint);
    EXPECT_EQ(DeviceSamplerState(0, d3d9::SamplerState::MipFilter), d3d9::kFilterLinear);

    // A texture-stage value the device refuses is logged, not fatal.
    testkit::LogCapture log;
    // An operation number is given where an argument is expected, which the device rejects; the
    // test then only requires the warning text.
    G().SetStageState(0, kStageColourArg1, kStageOpAdd);
    EXPECT_TRUE(log.Contains("Unable to set texture stage because D3DERR_INVALIDCALL")) << log.All();
}

// Colour arithmetic of the tests below, channel by channel on 0xAARRGGBB.
uint32_t Channel(uint32_t colour, int shift) { return (colour >> shift) & 0xFF; }
// The callback gets the bit shift of a channel (0 blue, 8 green, 16 red, 24 alpha) and returns its
// value on the 0 to 255 scale. Clamping comes before rounding, so a sum of 256 becomes 255 and
// cannot spill into the next channel.
template <typename F>
uint32_t PerChannel(F f)
{
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const long value = std::lround(std::clamp(f(shift), 0.0, 255.0));
        out |= uint32_t(value) << shift;
    }
    return out;
}
uint32_t Mul(uint32_t a, uint32_t b)
{
    // Dividing by 255 treats 0xFF as one, so multiplying by white changes nothing. The division is
    // done in floating point to leave the rounding to PerChannel.
    return PerChannel([&](int s) { return Channel(a, s) * Channel(b, s) / 255.0; });
}
uint32_t Add(uint32_t a, uint32_t b)
{
    // The sum saturates through PerChannel: blue 0xC0 + 0x40 is 256 and comes out as 255.
    return PerChannel([&](int s) { return double(Channel(a, s) + Channel(b, s)); });
}
// The colour channels of rgb with alpha a, blended over black by alpha.
uint32_t OverBlack(uint32_t rgb, uint32_t a)
{
    // Of the second colour just the top byte counts, so a whole colour can be passed for its
    // alpha. White with alpha 0xC0 comes out as 0xC0 in the colour channels.
    return PerChannel([&](int s) { return s == 24 ? 255.0 : Channel(rgb, s) * Channel(a, 24) / 255.0; });
}
bool NearArgb(uint32_t a, uint32_t b, int tolerance)
{
    // Alpha is compared as well, since the blend test reads a target that stores it. The casts to
    // int keep a negative difference from wrapping round.
    for (int shift = 0; shift < 32; shift += 8)
        if (std::abs(int(Channel(a, shift)) - int(Channel(b, shift))) > tolerance)
            return false;
    return true;
}

TEST_F(Dx9DrawingTest, EveryBlendFactorBlendsThePixelsAsItsNameSays)
{
    // Source and destination with distinct colours and alphas, on a target
    // that keeps destination alpha.
    constexpr uint32_t kSource = 0xC0E04010u, kDest = 0x6030A0F0u;
    // This models the blend unit for one channel. For the alpha channel s and d are the alphas
    // themselves, so there a colour factor gives the same as the matching alpha factor.
    auto factor = [](uint32_t engine, int shift) -> double {
        const double s = Channel(kSource, shift) / 255.0, d = Channel(kDest, shift) / 255.0;
        const double sa = Channel(kSource, 24) / 255.0, da = Channel(kDest, 24) / 255.0;
        switch (engine) {
        case kBlendOne: return 1;
        case kBlendZero: return 0;
        case kBlendSrcColour: return s;
        case kBlendInvSrcColour: return 1 - s;
        case kBlendInvSrcAlpha: return 1 - sa;
        case kBlendDestColour: return d;
        case kBlendInvDestColour: return 1 - d;
        case kBlendDestAlpha: return da;
        case kBlendInvDestAlpha: return 1 - da;
        default: return sa; // source alpha, also for numbers that name no factor
        }
    };
    const uint32_t factors[] = {kBlendOne,           kBlendZero,      kBlendSrcColour,        kBlendInvSrcColour,
                                kBlendSrcAlpha,      kBlendInvSrcAlpha, kBlendDestColour,     kBlendInvDestColour,
                                kBlendDestAlpha,     kBlendInvDestAlpha, 13,                  0};
    d3d9::Ref<d3d9::Texture> target;
    // Twelve factors in two roles need 24 cells of 4 x 4 pixels. Eight fit in a row of the
    // 32-pixel target, so they fill the top 12 rows.
    ASSERT_EQ(D().CreateTexture(32, 32, 1, d3d9::kUsageRenderTarget, d3d9::Format::A8R8G8B8, d3d9::Pool::Default,
                                target.Out()),
              d3d9::Result::Ok);
    d3d9::Ref<d3d9::Surface> level;
    ASSERT_EQ(target->GetSurfaceLevel(0, level.Out()), d3d9::Result::Ok);
    ASSERT_TRUE(rig_.Begin(kBlack));
    d3d9::Ref<d3d9::Surface> backBuffer;
    ASSERT_EQ(D().GetRenderTarget(0, backBuffer.Out()), d3d9::Result::Ok);
    D().SetRenderTarget(0, level.Get());
    Graphics::RenderTargetActive = true;
    // The cells start out as kDest, alpha included, which is the destination that the factors are
    // applied to.
    G().Clear(kDest, 1.0f, 0, true, false, false);
    G().SetRenderState(kRsAlphaTest, 0);
    // Each factor once as the source's (the destination's zero) and once as
    // the destination's (the source's zero), each in a 4 x 4 cell.
    const size_t count = std::size(factors);
    for (size_t i = 0; i < 2 * count; ++i) {
        const bool asSource = i < count;
        // With the other side's factor at zero, a cell holds one product alone, and a wrong factor
        // cannot be hidden by the second term.
        G().SetRenderState(kRsSrcBlend, asSource ? factors[i % count] : kBlendZero);
        G().SetRenderState(kRsDestBlend, asSource ? kBlendZero : factors[i % count]);
        // Cell 13 has column 13 % 8 = 5 and row 13 / 8 = 1, so it starts at (20, 4). It holds the
        // destination side of factor 13 % 12 = 1.
        DrawRect(float(i % 8 * 4), float(i / 8 * 4), 4, 4, kSource);
    }
    Graphics::RenderTargetActive = false;
    D().SetRenderTarget(0, backBuffer.Get());
    rig_.End();

    const testkit::Picture p = rig_.Read(level.Get());
    for (size_t i = 0; i < 2 * count; ++i) {
        const bool asSource = i < count;
        const uint32_t engine = factors[i % count];
        // For destination alpha as the source factor, red is 224 x 96 / 255 = 84. The model takes
        // the channel on the 0 to 255 scale and the factor between 0 and 1.
        const uint32_t expected = PerChannel([&](int s) {
            return (asSource ? Channel(kSource, s) : Channel(kDest, s)) * factor(engine, s);
        });
        // One pixel in from the cell's corner keeps the sample clear of the neighbouring cells.
        const uint32_t got = p.At(uint32_t(i % 8 * 4 + 1), uint32_t(i / 8 * 4 + 1));
        EXPECT_TRUE(NearArgb(got, expected, 2))
            << (asSource ? "source " : "destination ") << engine << ": " << std::hex << got << " not " << expected;
    }
}

TEST_F(Dx9DrawingTest, StageOperationsAndArgumentsGiveTheirColours)
{
    constexpr uint32_t kTexel = 0xC04080C0u, kDiffuse = 0xFF806040u, kHalfDiffuse = 0x80806040u;
    constexpr uint32_t kFactor = 0xFF20E060u;
    // A single texel gives the same colour wherever it is sampled, so filtering and coordinates
    // have no part in the results.
    Image* image = rig_.MakeImage(1, 1, &kTexel);
    // Colour and alpha are expected separately because the stage works them out by separate
    // operations. OverBlack then takes the colour channels from one and the top byte from the
    // other.
    struct Case {
        const char* name;
        std::vector<std::pair<uint32_t, uint32_t>> stage0; // kind, value after the defaults
        uint32_t diffuse, colour, alpha;  // the stage's output: colour and alpha
    };
    const Case cases[] = {
        {"defaults: texture times diffuse", {}, kDiffuse, Mul(kTexel, kDiffuse), kTexel},
        {"add", {{kStageColourOp, kStageOpAdd}}, kDiffuse, Add(kTexel, kDiffuse), kTexel},
        {"select the texture", {{kStageColourOp, kStageOpSelectArg1}}, kDiffuse, kTexel, kTexel},
        {"select the diffuse", {{kStageColourOp, kStageOpSelectArg2}}, kDiffuse, kDiffuse, kTexel},
        {"disabled: the diffuse alone", {{kStageColourOp, kStageOpDisable}, {kStageAlphaOp, kStageOpDisable}},
         kHalfDiffuse, kHalfDiffuse, kHalfDiffuse},
        {"texture factor as argument 1", {{kStageColourOp, kStageOpSelectArg1}, {kStageColourArg1, kStageArgTFactor}},
         kDiffuse, kFactor, kTexel},
        {"diffuse as argument 1", {{kStageColourOp, kStageOpSelectArg1}, {kStageColourArg1, kStageArgDiffuse}},
         kDiffuse, kDiffuse, kTexel},
        {"current on stage 0 is the diffuse", {{kStageColourOp, kStageOpSelectArg1}, {kStageColourArg1, kStageArgCurrent}},
         kDiffuse, kDiffuse, kTexel},
        {"texture times texture factor", {{kStageColourArg2, kStageArgTFactor}}, kDiffuse, Mul(kTexel, kFactor),
         kTexel},
        {"alpha of the diffuse", {{kStageAlphaOp, kStageOpSelectArg2}}, kHalfDiffuse, Mul(kTexel, kHalfDiffuse),
         kHalfDiffuse},
        {"alpha of the texture times the diffuse's", {}, kHalfDiffuse, Mul(kTexel, kHalfDiffuse),
         Mul(kTexel, kHalfDiffuse)},
        {"alpha argument 1 the texture factor", {{kStageAlphaOp, kStageOpSelectArg1}, {kStageAlphaArg1, kStageArgTFactor}},
         kHalfDiffuse, Mul(kTexel, kHalfDiffuse), kFactor},
    };
    ASSERT_TRUE(rig_.Begin(kBlack));
    for (size_t i = 0; i < std::size(cases); ++i) {
        // The defaults must come before a case's own values: they undo what the previous case
        // changed, and they would wipe the new values if called after them.
        G().SetDefaultStates();
        D().SetRenderState(d3d9::RenderState::TextureFactor, kFactor);
        for (const auto& [kind, value] : cases[i].stage0)
            G().SetStageState(0, kind, value);
        // Quads of 4 x 4 stand 8 pixels apart, eight to a row, so case 9 is drawn at (8, 8).
        DrawRect(float(i % 8 * 8), float(i / 8 * 8), 4, 4, cases[i].diffuse, image);
    }
    rig_.End();

    const testkit::Picture p = rig_.Read();
    for (size_t i = 0; i < std::size(cases); ++i) {
        // For the defaults case red is 64 x 128 / 255 = 32 after the stage, and blending over
        // black with alpha 192 / 255 brings it to 24.
        const uint32_t expected = OverBlack(cases[i].colour, cases[i].alpha);
        const uint32_t got = p.At(uint32_t(i % 8 * 8 + 1), uint32_t(i / 8 * 8 + 1));
        EXPECT_TRUE(NearRgb(got, expected, 2)) << cases[i].name << ": " << std::hex << got << " not " << expected;
    }
}

TEST_F(Dx9DrawingTest, StencilFunctionsAndOperationsActOnTheStencilAsNamed)
{
    ASSERT_TRUE(G().hasStencilBuffer);
    ASSERT_TRUE(rig_.Begin(kBlack));
    // The last flag alone is set, so this clears the stencil to 1 and leaves the black picture
    // untouched.
    G().Clear(kBlack, 1.0f, 1, false, false, true);  // every stencil value 1

    // Functions: the reference against the stored 1; 6 names no function.
    auto passes = [](uint32_t function, uint32_t reference) {
        switch (function) {
        case kStencilAlways: return true;
        case kStencilLess: return reference < 1;
        case kStencilEqual: return reference == 1;
        case kStencilGreater: return reference > 1;
        case kStencilGreaterEqual: return reference >= 1;
        default: return false;
        }
    };
    const uint32_t functions[] = {kStencilNever, kStencilAlways, kStencilLess, kStencilEqual, kStencilGreater,
                                  kStencilGreaterEqual, 6};
    for (uint32_t f = 0; f < std::size(functions); ++f)
        for (uint32_t reference = 0; reference < 3; ++reference) {
            // The write mask is 0, so the stored 1 survives all 21 draws and no cell depends on
            // the one before.
            G().SetStencil(functions[f], reference, 0, kStencilOpKeep, kStencilOpKeep, kStencilOpKeep);
            DrawRect(float(f * 4), float(reference * 4), 2, 2, kGreen);
        }

    // Operations: 3 written over the stored 1 when the test passes (or, for
    // the last, fails); 5 names no operation. Each cell then shows the value
    // it holds by the one of five colours whose equality test passed.
    struct OpCase {
        uint32_t function, failOp, passOp, stored;
    };
    // From the stored 1, Zero gives 0, Replace gives the reference 3, increment 2 and decrement 0,
    // and an unknown operation keeps 1. In the last row the test fails, so the fail operation does
    // the writing.
    const OpCase ops[] = {
        {kStencilAlways, kStencilOpKeep, kStencilOpKeep, 1},    {kStencilAlways, kStencilOpKeep, kStencilOpZero, 0},
        {kStencilAlways, kStencilOpKeep, kStencilOpReplace, 3}, {kStencilAlways, kStencilOpKeep, kStencilOpIncrSat, 2},
        {kStencilAlways, kStencilOpKeep, kStencilOpDecrSat, 0}, {kStencilAlways, kStencilOpKeep, 5, 1},
        {kStencilNever, kStencilOpReplace, kStencilOpKeep, 3},
    };
    const uint32_t shows[5] = {kRed, kGreen, kBlue, kWhite, 0xFFFFFF00u};
    // Colour writes are off, so the operations change the stencil alone and the cells stay black
    // until their values are shown.
    G().SetRenderState(kRsColourWrite, 0);
    for (uint32_t i = 0; i < std::size(ops); ++i) {
        G().SetStencil(ops[i].function, 3, 0xFF, ops[i].failOp, ops[i].passOp, kStencilOpKeep);
        DrawRect(float(i * 4), 32, 2, 2, kWhite);
    }
    G().SetRenderState(kRsColourWrite, 0xF);
    // Each pass tests one value without writing, so a cell takes a colour in a single pass: a
    // stored 2 turns blue. The range runs to 4, one past the largest expected value, and a cell
    // holding more than that would stay black.
    for (uint32_t value = 0; value < 5; ++value) {
        G().SetStencil(kStencilEqual, value, 0, kStencilOpKeep, kStencilOpKeep, kStencilOpKeep);
        for (uint32_t i = 0; i < std::size(ops); ++i)
            DrawRect(float(i * 4), 32, 2, 2, shows[value]);
    }
    G().DisableStencil();
    rig_.End();

    const testkit::Picture p = rig_.Read();
    for (uint32_t f = 0; f < std::size(functions); ++f)
        for (uint32_t reference = 0; reference < 3; ++reference)
            EXPECT_TRUE(NearRgb(p.At(f * 4, reference * 4), passes(functions[f], reference) ? kGreen : kBlack, 0))
                << "function " << functions[f] << " reference " << reference;
    for (uint32_t i = 0; i < std::size(ops); ++i)
        EXPECT_TRUE(NearRgb(p.At(i * 4, 32), shows[ops[i].stored], 0))
            << "operation " << i << ": " << std::hex << p.At(i * 4, 32);
}

TEST_F(Dx9DrawingTest, EveryPrimitiveKindDrawsAllItsVerticesAndCullingHidesTheNamedWinding)
{
    // Vertices sit at whole coordinates without the half-pixel shift, so the checks on filled
    // shapes are placed at least a pixel inside them.
    auto vertex = [](float x, float y) {
        ScreenVertex v;
        v.x = x;
        v.y = y;
        v.colour = kWhite;
        return v;
    };
    ASSERT_TRUE(rig_.Begin(kBlack));
    G().SetTexture(0, nullptr);
    ScreenVertex points[3] = {vertex(4, 4), vertex(8, 4), vertex(12, 4)};
    G().DrawArray(points, 3, kPrimPointList);
    ScreenVertex lines[4] = {vertex(2, 10), vertex(14, 10), vertex(2, 14), vertex(14, 14)};
    G().DrawArray(lines, 4, kPrimLineList);
    // Three vertices make two joined lines, one along y = 18 and one down x = 14; reading them as
    // a line list would draw only the first.
    ScreenVertex strip[3] = {vertex(2, 18), vertex(14, 18), vertex(14, 30)};
    G().DrawArray(strip, 3, kPrimLineStrip);
    // A square 20..28 x 2..10 from two triangles: a strip takes the corners
    // in Z order, a fan around the top-left corner.
    ScreenVertex zOrder[4] = {vertex(20, 2), vertex(28, 2), vertex(20, 10), vertex(28, 10)};
    G().DrawArray(zOrder, 4, kPrimTriangleStrip);
    // The fan splits the square along the other diagonal, into 0, 1, 2 and 0, 2, 3, so its samples
    // lie at the top right and the bottom left.
    ScreenVertex fan[4] = {vertex(36, 2), vertex(44, 2), vertex(44, 10), vertex(36, 10)};
    G().DrawArray(fan, 4, kPrimTriangleFan);

    // Clockwise on the screen (y down), then counter-clockwise, under each
    // engine cull mode: 0 hides clockwise, 1 counter-clockwise, 2 neither.
    for (uint32_t mode = 0; mode < 3; ++mode) {
        G().SetRenderState(kRsCullMode, mode);
        // The modes draw at rows 20, 30 and 40, and the checks read one row below each of them.
        const float y = 20 + 10 * float(mode);
        ScreenVertex clockwise[3] = {vertex(20, y), vertex(28, y), vertex(20, y + 8)};
        // The counter-clockwise triangle has the same shape as the other, with its last two
        // vertices exchanged.
        ScreenVertex counter[3] = {vertex(36, y), vertex(36, y + 8), vertex(44, y)};
        G().DrawArray(clockwise, 3, kPrimTriangleList);
        G().DrawArray(counter, 3, kPrimTriangleList);
    }
    rig_.End();

    const testkit::Picture p = rig_.Read();
    const struct {
        uint32_t x, y;
        bool lit;
        const char* what;
    } checks[] = {
        {4, 4, true, "first point"},       {12, 4, true, "last point"},       {8, 10, true, "first line"},
        {8, 14, true, "second line"},      {8, 18, true, "strip's first line"}, {14, 24, true, "strip's second line"},
        {21, 3, true, "strip's first triangle"}, {27, 9, true, "strip's second triangle"},
        {43, 3, true, "fan's first triangle"},   {37, 8, true, "fan's second triangle"},
        {8, 6, false, "between the points"},
        {21, 21, false, "clockwise, culled by 0"}, {37, 21, true, "counter-clockwise, kept by 0"},
        {21, 31, true, "clockwise, kept by 1"},    {37, 31, false, "counter-clockwise, culled by 1"},
        {21, 41, true, "clockwise, kept by 2"},    {37, 41, true, "counter-clockwise, kept by 2"},
    };
    for (const auto& c : checks)
        EXPECT_TRUE(NearRgb(p.At(c.x, c.y), c.lit ? kWhite : kBlack, 0)) << c.what;
}

TEST_F(Dx9DrawingTest, WorldViewAndProjectionApplyInThatOrder)
{
    // World doubles, view moves x by 0.25, projection halves: only that
    // order moves the square by 0.125 (4 pixels) and keeps its size.
    math::Matrix4 world, view, projection;
    // A default matrix is the identity, so just the changed elements are written: 0 and 5 scale x
    // and y, and 12 moves x for Direct3D's row vectors. Together they give (2x + 0.25) / 2 = x +
    // 0.125. The reverse order would give (x / 2 + 0.25) x 2 = x + 0.5, a shift of 16 pixels.
    world.m[0] = world.m[5] = 2.0f;
    view.m[12] = 0.25f;
    projection.m[0] = projection.m[5] = 0.5f;
    ASSERT_TRUE(rig_.Begin(kBlack));
    G().SetTransform(kTransformWorld, world);
    G().SetTransform(kTransformView, view);
    G().SetTransform(kTransformProjection, projection);
    G().SetTexture(0, nullptr);
    // Clip-space x -0.25 .. 0 and y -0.25 .. 0: columns 24 .. 31 unmoved.
    const float xs[6] = {-0.25f, 0, 0, -0.25f, 0, -0.25f}, ys[6] = {0, 0, -0.25f, 0, -0.25f, -0.25f};
    // In clip space one unit is 32 pixels, so x -0.25 lands on column 24 and 0 on 32. Shifted by 4
    // the square covers columns 28 to 35. Its rows are 32 to 39, as y points up there.
    SceneVertex square[6];
    for (int i = 0; i < 6; ++i)
        square[i] = {xs[i], ys[i], 0.5f, kWhite, 0, 0};
    G().DrawArrayUP(square, 6, kPrimTriangleList);
    G().SetTransform(kTransformWorld, math::Matrix4());
    G().SetTransform(kTransformView, math::Matrix4());
    G().SetTransform(kTransformProjection, math::Matrix4());
    rig_.End();

    const testkit::Picture p = rig_.Read();
    // Columns 26 and 38 lie on either side of the moved square. Column 26 would be white if the
    // view's shift had been lost.
    EXPECT_TRUE(NearRgb(p.At(26, 36), kBlack, 0));
    EXPECT_TRUE(NearRgb(p.At(30, 36), kWhite, 0));
    EXPECT_TRUE(NearRgb(p.At(34, 36), kWhite, 0));
    EXPECT_TRUE(NearRgb(p.At(38, 36), kBlack, 0));
}

TEST_F(Dx9DrawingTest, VerticesAreScaledToTheBackBufferButNotUpInARenderTarget)
{
    ScreenVertex v[1];
    struct Case {
        float scale;
        bool renderTarget;
        float expected;
    };
    // Scaling up applies on the back buffer (10 x 1.5 = 15) but not in a target, while scaling
    // down applies in a target too (10 x 0.8 = 8). A scale within a hair of 1 leaves the vertex
    // exactly alone: 10.00001 would already fail the float comparison.
    const Case cases[] = {{1.5f, false, 15.0f}, {1.5f, true, 10.0f}, {0.8f, true, 8.0f}, {1.000001f, false, 10.0f}};
    for (const Case& c : cases) {
        G().SetScale(c.scale);
        Graphics::RenderTargetActive = c.renderTarget;
        // ScaleVertices writes over the positions it is given, so they are set anew for each case.
        v[0].x = 10.0f;
        v[0].y = 10.0f;
        G().ScaleVertices(v, 1, sizeof(ScreenVertex));
        EXPECT_FLOAT_EQ(v[0].x, c.expected) << c.scale << " " << c.renderTarget;
        EXPECT_FLOAT_EQ(v[0].y, c.expected);
    }
}

TEST_F(Dx9DrawingTest, BufferPoolsHandOutTiersRoundRobinAndRebuildAfterARelease)
{
    GraphicsBuffer* first = G().GetVertexBuffer(6);
    ASSERT_NE(first, nullptr);
    // A request is served from the first tier that holds it, so 6 vertices come from a buffer of
    // 32.
    EXPECT_EQ(static_cast<DX9VertexBuffer*>(first)->count, 32u);
    // These 29 calls and the first make 30 buffers. Handing them out in turn puts the most draws
    // between two uses of the same buffer.
    for (int i = 1; i < 30; ++i)
        EXPECT_NE(G().GetVertexBuffer(6), first);
    EXPECT_EQ(G().GetVertexBuffer(6), first); // the 31st reuses the first
    EXPECT_EQ(static_cast<DX9VertexBuffer*>(G().GetVertexBuffer(65535))->count, 65536u);
    // The count has to stay below the largest tier: 65535 still gets a buffer and 65536 gets null,
    // which callers must check for.
    EXPECT_EQ(G().GetVertexBuffer(65536), nullptr);
    EXPECT_EQ(static_cast<DX9IndexBuffer*>(G().GetIndexBuffer(32))->count, 1024u);
    EXPECT_EQ(G().vertexBufferSets.size(), 4u);
    EXPECT_EQ(G().indexBufferSets.size(), 3u);

    // The release empties the pools, so buffers handed out before it must not be used afterwards.
    G().ReleaseDeviceResources();
    EXPECT_TRUE(G().vertexBufferSets.empty());
    EXPECT_TRUE(G().indexBufferSets.empty());
    // The next draw builds them again and draws.
    ASSERT_TRUE(rig_.Begin(kBlack));
    DrawRect(0, 0, 4, 4, kRed);
    rig_.End();
    // One small draw brings back all four vertex tiers, not just the one it needed.
    EXPECT_EQ(G().vertexBufferSets.size(), 4u);
    EXPECT_TRUE(NearRgb(rig_.Read().At(1, 1), kRed, 0));
}

TEST_F(Dx9DrawingTest, BordersAreBlackAndTheFrameIsCounted)
{
    // The counter is a static that other tests advance too, so the check is on the difference.
    const uint32_t frames = Graphics::FrameCount;
    // An offset of 4 pixels makes a black border over columns 0 to 3, though the clear itself was
    // white. The offset stays set until the frame has ended.
    G().SetPixelOffsets(4, 0);
    ASSERT_TRUE(rig_.Begin(kWhite));
    rig_.End();
    G().SetPixelOffsets(0, 0);
    EXPECT_EQ(Graphics::FrameCount, frames + 1);
    const testkit::Picture p = rig_.Read();
    EXPECT_TRUE(NearRgb(p.At(0, 10), kBlack, 0));
    EXPECT_TRUE(NearRgb(p.At(3, 10), kBlack, 0));
    EXPECT_TRUE(NearRgb(p.At(4, 10), kWhite, 0));
    // BorderX is a static and would outlive this rig, moving the drawing of later tests.
    Graphics::BorderX = 0;
}

TEST_F(Dx9DrawingTest, GammaRampIsSetInFullScreenOnly)
{
    G().SetGammaRamp(1.0f, 0.0f, 0.5f);
    EXPECT_FLOAT_EQ(G().gammaRed, 0.5f); // windowed: nothing stored
    d3d9::GammaRamp ramp;
    D().GetGammaRamp(0, &ramp);
    // The middle entry is kept so that the last check can show the device's own ramp changed, and
    // not just the stored gamma values.
    const uint16_t before = ramp.red[128];

    // Only the renderer's flag is changed, which avoids a real mode switch. It is put back right
    // after the call so that the later steps see the true state.
    G().windowed = false; // as if full screen
    G().SetGammaRamp(1.0f, 0.0f, 0.5f);
    G().windowed = true;
    EXPECT_FLOAT_EQ(G().gammaRed, 1.0f);
    D().GetGammaRamp(0, &ramp);
    EXPECT_EQ(ramp.red[128], 65279);
    EXPECT_EQ(ramp.green[64], 12255);
    // A blue value of 0.5 gives 128 x 256 = 32768, the entry a straight ramp holds at 128; red at
    // 1.0 lies far above that at the same entry.
    EXPECT_EQ(ramp.blue[128], 32768);
    EXPECT_NE(ramp.red[128], before);
}

} // namespace
