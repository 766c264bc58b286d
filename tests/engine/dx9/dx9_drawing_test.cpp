// Drawing through the Graphics interface with the real back end on an
// offscreen device, checked on read-back pixels: clears, quads where the
// quad builders put them, textures with both filters, blending, the alpha
// test, stencil masks, render targets, and the states and their caches as
// the device receives them.
#include <gtest/gtest.h>

#include <vector>

#include "engine/dx9/dx9_graphics.h"
#include "engine/render/graphics.h"
#include "platform/d3d9/device.h"
#include "platform/d3d9/surface.h"
#include "platform/d3d9/texture.h"
#include "tests/engine/dx9/dx9_rig.h"
#include "tests/support/log_capture.h"

namespace {

using dx9test::NearRgb;
using dx9test::Rig;

constexpr uint32_t kBlack = 0xFF000000u;
constexpr uint32_t kRed = 0xFFFF0000u;
constexpr uint32_t kGreen = 0xFF00FF00u;
constexpr uint32_t kBlue = 0xFF0000FFu;
constexpr uint32_t kWhite = 0xFFFFFFFFu;

class Dx9DrawingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(rig_.Error().empty()) << rig_.Error();
        savedSnap_ = Graphics::PixelSnap;
        Graphics::PixelSnap = true;
    }
    void TearDown() override
    {
        Graphics::PixelSnap = savedSnap_;
        Graphics::RenderTargetActive = false;
    }

    // A rectangle in pixels of the 64 x 64 screen, through the quad builder.
    void DrawRect(float x, float y, float w, float h, uint32_t colour, Image* image = nullptr)
    {
        ScreenVertex v[6];
        Graphics::BuildQuad(math::Vec2(x / 64.0f, y / 64.0f), math::Vec2(w / 64.0f, h / 64.0f), math::Vec2(0, 0),
                            math::Vec2(1, 1), colour, v);
        G().SetTexture(0, image);
        G().DrawArray(v, 6, kPrimTriangleList);
    }

    Dx9Graphics& G() { return rig_.G(); }
    d3d9::Device& D() { return *rig_.G().Device(); }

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
    ASSERT_EQ(p.width, 64u);
    for (uint32_t pixel : p.argb)
        ASSERT_TRUE(NearRgb(pixel, 0xFF336699u, 0));
}

TEST_F(Dx9DrawingTest, UntexturedQuadCoversExactlyTheBuiltPixels)
{
    ASSERT_TRUE(rig_.Begin(kBlack));
    // 0.1 .. 0.55 of 64 pixels: snapped to columns 6 .. 34 and rows 6 .. 34.
    ScreenVertex v[6];
    Graphics::BuildQuad(math::Vec2(0.1f, 0.1f), math::Vec2(0.45f, 0.45f), math::Vec2(0, 0), math::Vec2(1, 1), kRed,
                        v);
    G().SetTexture(0, nullptr);
    G().DrawArray(v, 6, kPrimTriangleList);
    rig_.End();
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
    EXPECT_TRUE(NearRgb(p.At(3, 3), kRed, 0));
    EXPECT_TRUE(NearRgb(p.At(4, 0), kGreen, 0));
    EXPECT_TRUE(NearRgb(p.At(0, 4), kBlue, 0));
    EXPECT_TRUE(NearRgb(p.At(7, 7), kWhite, 0));
    // Linear: the corners keep their texel (clamped), the middle blends.
    EXPECT_TRUE(NearRgb(p.At(16, 0), kRed, 2));
    EXPECT_TRUE(NearRgb(p.At(23, 0), kGreen, 2));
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
    G().SetRenderState(kRsAlphaRef, 0x80);
    DrawRect(16, 0, 8, 8, 0x80FFFFFFu); // dropped
    DrawRect(32, 0, 8, 8, 0x81FFFFFFu); // drawn
    G().SetRenderState(kRsAlphaTest, 0);
    DrawRect(48, 0, 8, 8, 0x80FFFFFFu); // drawn without the test
    rig_.End();

    const testkit::Picture p = rig_.Read();
    EXPECT_TRUE(NearRgb(p.At(4, 4), kBlack, 0));
    EXPECT_TRUE(NearRgb(p.At(20, 4), kBlack, 0));
    EXPECT_TRUE(NearRgb(p.At(36, 4), 0xFF818181u, 2)) << std::hex << p.At(36, 4);
    EXPECT_TRUE(NearRgb(p.At(52, 4), 0xFF808080u, 2)) << std::hex << p.At(52, 4);
}

TEST_F(Dx9DrawingTest, StencilMaskLimitsTheNextDraw)
{
    ASSERT_TRUE(G().hasStencilBuffer);
    ASSERT_TRUE(rig_.Begin(kBlack));
    // Write 1 into the stencil over the left half, without colour.
    G().SetRenderState(kRsColourWrite, 0);
    G().SetStencil(kStencilAlways, 1, 0xFF, kStencilOpKeep, kStencilOpReplace, kStencilOpKeep);
    DrawRect(0, 0, 32, 64, kWhite);
    G().SetRenderState(kRsColourWrite, 0xF);
    // Green over everything, where the stencil holds 1.
    G().SetStencil(kStencilEqual, 1, 0, kStencilOpKeep, kStencilOpKeep, kStencilOpKeep);
    DrawRect(0, 0, 64, 64, kGreen);
    G().DisableStencil();
    DrawRect(0, 48, 64, 16, kBlue); // unmasked again
    rig_.End();

    const testkit::Picture p = rig_.Read();
    EXPECT_TRUE(NearRgb(p.At(10, 10), kGreen, 0));
    EXPECT_TRUE(NearRgb(p.At(31, 40), kGreen, 0));
    EXPECT_TRUE(NearRgb(p.At(32, 10), kBlack, 0));
    EXPECT_TRUE(NearRgb(p.At(60, 40), kBlack, 0));
    EXPECT_TRUE(NearRgb(p.At(60, 50), kBlue, 0));
    EXPECT_EQ(DeviceRenderState(d3d9::RenderState::StencilEnable), 0u);
    EXPECT_EQ(DeviceRenderState(d3d9::RenderState::StencilWriteMask), 0u);
}

TEST_F(Dx9DrawingTest, DrawIntoARenderTargetThenDrawTheTarget)
{
    d3d9::Ref<d3d9::Texture> target;
    ASSERT_EQ(D().CreateTexture(16, 16, 1, d3d9::kUsageRenderTarget, d3d9::Format::A8R8G8B8, d3d9::Pool::Default,
                                target.Out()),
              d3d9::Result::Ok);
    d3d9::Ref<d3d9::Surface> level;
    ASSERT_EQ(target->GetSurfaceLevel(0, level.Out()), d3d9::Result::Ok);
    Image* targetImage = rig_.ImageFor(target.Get());

    ASSERT_TRUE(rig_.Begin(kBlack));
    d3d9::Ref<d3d9::Surface> backBuffer;
    ASSERT_EQ(D().GetRenderTarget(0, backBuffer.Out()), d3d9::Result::Ok);
    D().SetRenderTarget(0, level.Get());
    Graphics::RenderTargetActive = true;
    G().Clear(kBlue, 1.0f, 0, true, false, false);
    DrawRect(0, 0, 8, 8, kRed);  // the top-left quarter of the target
    Graphics::RenderTargetActive = false;
    D().SetRenderTarget(0, backBuffer.Get());

    G().SetLinearFilter(false);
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
    const float xs[4] = {-0.5f, 7.5f, 7.5f, -0.5f}, ys[4] = {-0.5f, -0.5f, 7.5f, 7.5f};
    for (int i = 0; i < 4; ++i) {
        corners[i].x = xs[i];
        corners[i].y = ys[i];
        corners[i].colour = kGreen;
    }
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
    EXPECT_EQ(G().boundImages[0], nullptr);
    EXPECT_EQ(DeviceStageState(1, d3d9::TextureStageState::ColorOp), d3d9::kTopDisable);

    // A plain draw afterwards still reads 28-byte screen vertices.
    G().SetTexture(1, nullptr);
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
    G().SetStageState(1, kStageColourOp, kStageOpAdd);
    EXPECT_EQ(DeviceStageState(1, d3d9::TextureStageState::ColorOp), d3d9::kTopAdd);
    EXPECT_EQ(DeviceSamplerState(0, d3d9::SamplerState::MagFilter), d3d9::kFilterLinear);

    // Point filtering leaves the mip filter alone.
    G().SetLinearFilter(false);
    EXPECT_EQ(DeviceSamplerState(0, d3d9::SamplerState::MinFilter), d3d9::kFilterPoint);
    EXPECT_EQ(DeviceSamplerState(0, d3d9::SamplerState::MipFilter), d3d9::kFilterLinear);

    // A texture-stage value the device refuses is logged, not fatal.
    testkit::LogCapture log;
    G().SetStageState(0, kStageColourArg1, kStageOpAdd);
    EXPECT_TRUE(log.Contains("Unable to set texture stage because D3DERR_INVALIDCALL")) << log.All();
}

TEST_F(Dx9DrawingTest, VerticesAreScaledToTheBackBufferButNotUpInARenderTarget)
{
    ScreenVertex v[1];
    struct Case {
        float scale;
        bool renderTarget;
        float expected;
    };
    const Case cases[] = {{1.5f, false, 15.0f}, {1.5f, true, 10.0f}, {0.8f, true, 8.0f}, {1.000001f, false, 10.0f}};
    for (const Case& c : cases) {
        G().SetScale(c.scale);
        Graphics::RenderTargetActive = c.renderTarget;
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
    EXPECT_EQ(static_cast<DX9VertexBuffer*>(first)->count, 32u);
    for (int i = 1; i < 30; ++i)
        EXPECT_NE(G().GetVertexBuffer(6), first);
    EXPECT_EQ(G().GetVertexBuffer(6), first); // the 31st reuses the first
    EXPECT_EQ(static_cast<DX9VertexBuffer*>(G().GetVertexBuffer(65535))->count, 65536u);
    EXPECT_EQ(G().GetVertexBuffer(65536), nullptr);
    EXPECT_EQ(static_cast<DX9IndexBuffer*>(G().GetIndexBuffer(32))->count, 1024u);
    EXPECT_EQ(G().vertexBufferSets.size(), 4u);
    EXPECT_EQ(G().indexBufferSets.size(), 3u);

    G().ReleaseDeviceResources();
    EXPECT_TRUE(G().vertexBufferSets.empty());
    EXPECT_TRUE(G().indexBufferSets.empty());
    // The next draw builds them again and draws.
    ASSERT_TRUE(rig_.Begin(kBlack));
    DrawRect(0, 0, 4, 4, kRed);
    rig_.End();
    EXPECT_EQ(G().vertexBufferSets.size(), 4u);
    EXPECT_TRUE(NearRgb(rig_.Read().At(1, 1), kRed, 0));
}

TEST_F(Dx9DrawingTest, BordersAreBlackAndTheFrameIsCounted)
{
    const uint32_t frames = Graphics::FrameCount;
    G().SetPixelOffsets(4, 0);
    ASSERT_TRUE(rig_.Begin(kWhite));
    rig_.End();
    G().SetPixelOffsets(0, 0);
    EXPECT_EQ(Graphics::FrameCount, frames + 1);
    const testkit::Picture p = rig_.Read();
    EXPECT_TRUE(NearRgb(p.At(0, 10), kBlack, 0));
    EXPECT_TRUE(NearRgb(p.At(3, 10), kBlack, 0));
    EXPECT_TRUE(NearRgb(p.At(4, 10), kWhite, 0));
    Graphics::BorderX = 0;
}

TEST_F(Dx9DrawingTest, GammaRampIsSetInFullScreenOnly)
{
    G().SetGammaRamp(1.0f, 0.0f, 0.5f);
    EXPECT_FLOAT_EQ(G().gammaRed, 0.5f); // windowed: nothing stored
    d3d9::GammaRamp ramp;
    D().GetGammaRamp(0, &ramp);
    const uint16_t before = ramp.red[128];

    G().windowed = false; // as if full screen
    G().SetGammaRamp(1.0f, 0.0f, 0.5f);
    G().windowed = true;
    EXPECT_FLOAT_EQ(G().gammaRed, 1.0f);
    D().GetGammaRamp(0, &ramp);
    EXPECT_EQ(ramp.red[128], 65279);
    EXPECT_EQ(ramp.green[64], 12255);
    EXPECT_EQ(ramp.blue[128], 32768);
    EXPECT_NE(ramp.red[128], before);
}

} // namespace
