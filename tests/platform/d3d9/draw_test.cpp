// Drawing for real on an offscreen device and reading the pixels back:
// clears, pixel-exact pre-transformed quads, texture filtering, blending,
// the alpha test, stencil, culling, stage operations and the transformed path.
#include <gtest/gtest.h>

#include <vector>

#include "platform/d3d9/buffers.h"
#include "platform/d3d9/device.h"
#include "platform/d3d9/surface.h"
#include "platform/d3d9/texture.h"
#include "tests/platform/d3d9/scene_fixture.h"

namespace {

using namespace d3d9;
using testkit::BuildPixelQuad;
using testkit::NearColour;
using testkit::Picture;
using testkit::ScreenVertex;

// Draws into an offscreen device and compares the pixels read back, exactly where the result is
// fixed and within a tolerance where filtering or blending rounds. SetUp brings the device of the
// base fixture to a known set of stage states. A test then changes the states it is about, draws
// with Quad, DrawQuads or a direct draw call, and reads the target. States stay set between the
// draws of one test, so a later draw depends on what the earlier ones left. The stencil test makes
// a device of its own, which does not get the states from SetUp.
class DrawTest : public d3d9test::SceneTest {
protected:
    void SetUp() override
    {
        // The base fixture goes first, so that the states below are the last ones set before the
        // test begins.
        SceneTest::SetUp();
        // With lighting on, the fixed pipeline would work out a colour for untransformed vertices
        // instead of passing on the one they carry.
        d_->SetRenderState(RenderState::Lighting, 0);
        // As the engine's 2D states: texture times vertex colour, alpha too.
        d_->SetTextureStageState(0, TextureStageState::ColorArg2, kTaDiffuse);
        d_->SetTextureStageState(0, TextureStageState::AlphaOp, kTopModulate);
        d_->SetTextureStageState(0, TextureStageState::AlphaArg2, kTaDiffuse);
    }

    // A texture of the given 32-bit pixels, rows top first.
    Ref<Texture> MakeTexture(uint32_t width, uint32_t height, const std::vector<uint32_t>& pixels,
                             Format format = Format::A8R8G8B8)
    {
        Ref<Texture> t;
        EXPECT_EQ(d_->CreateTexture(width, height, 1, 0, format, Pool::Managed, t.Out()), Result::Ok);
        LockedRect lr;
        EXPECT_EQ(t->LockRect(0, &lr, nullptr, 0), Result::Ok);
        // Rows start at multiples of the pitch, which may be wider than the pixels, while the
        // source is packed with no gap. The vector must hold width * height values, and the format
        // must use four bytes per pixel.
        for (uint32_t y = 0; y < height; ++y)
            for (uint32_t x = 0; x < width; ++x)
                static_cast<uint32_t*>(lr.bits)[y * (lr.pitch / 4) + x] = pixels[y * width + x];
        EXPECT_EQ(t->UnlockRect(0), Result::Ok);
        return t;
    }

    // Checks the whole picture, so stray pixels far from the rectangle are found too. A width or
    // height of 0 puts no pixel inside, and the whole picture must then be the outside colour. The
    // assertion leaves only this helper, so a failure reports the first wrong pixel and the
    // calling test goes on.
    void ExpectRectangle(const Picture& p, int x, int y, int w, int h, uint32_t inside, uint32_t outside)
    {
        for (int py = 0; py < static_cast<int>(p.height); ++py)
            for (int px = 0; px < static_cast<int>(p.width); ++px) {
                const bool in = px >= x && px < x + w && py >= y && py < y + h;
                ASSERT_EQ(p.At(px, py), in ? inside : outside) << "pixel " << px << "," << py;
            }
    }
};

TEST_F(DrawTest, ClearFillsTheViewportOrTheGivenRectangles)
{
    Picture p = dev_.Read();
    ASSERT_EQ(p.width, 64u);
    ExpectRectangle(p, 0, 0, 0, 0, 0, kBlack);

    ASSERT_EQ(d_->Clear(0, nullptr, kClearTarget, 0xFF336699, 1.0f, 0), Result::Ok);
    // The rectangle is the full 64x64 target, so the outside colour of 0 is never compared.
    ExpectRectangle(dev_.Read(), 0, 0, 64, 64, 0xFF336699, 0);

    // A clear stays inside the viewport, and inside the rectangles given.
    ASSERT_EQ(d_->Clear(0, nullptr, kClearTarget, kBlack, 1.0f, 0), Result::Ok);
    // Covers columns 10 to 39 and rows 20 to 24.
    ASSERT_EQ(d_->SetViewport(Viewport{10, 20, 30, 5, 0, 1}), Result::Ok);
    ASSERT_EQ(d_->Clear(0, nullptr, kClearTarget, 0xFFFF0000, 1.0f, 0), Result::Ok);
    ExpectRectangle(dev_.Read(), 10, 20, 30, 5, 0xFFFF0000, kBlack);
    // The rectangle is in target coordinates, not relative to the viewport, and its right and
    // bottom edges are exclusive. Columns 0 to 11 and rows 0 to 21 meet the viewport in columns 10
    // to 11 and rows 20 to 21. So (11,21) turns green, (12,21) keeps the red and (9,21) stays
    // black.
    const Rect r{0, 0, 12, 22};
    ASSERT_EQ(d_->Clear(1, &r, kClearTarget, 0xFF00FF00, 1.0f, 0), Result::Ok);
    EXPECT_EQ(dev_.Read().At(11, 21), 0xFF00FF00u);
    EXPECT_EQ(dev_.Read().At(12, 21), 0xFFFF0000u);
    EXPECT_EQ(dev_.Read().At(9, 21), kBlack);

    // No depth-stencil buffer: depth and stencil clears are refused.
    EXPECT_EQ(d_->Clear(0, nullptr, kClearZBuffer, 0, 1.0f, 0), Result::InvalidCall);
    EXPECT_EQ(d_->Clear(0, nullptr, kClearStencil, 0, 1.0f, 0), Result::InvalidCall);
}

TEST_F(DrawTest, HalfPixelShiftedQuadCoversExactlyItsPixels)
{
    struct Case {
        float x, y, w, h;
    };
    // Besides a plain rectangle, these take the full target, the last corner pixel, a one-pixel
    // column that ends on the bottom edge (30 + 34 = 64) and a one-pixel row. An error of half a
    // pixel would add or lose a whole line in them.
    const Case cases[] = {{5, 7, 10, 4}, {0, 0, 64, 64}, {63, 63, 1, 1}, {0, 30, 1, 34}, {17, 0, 3, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.x << "," << c.y << " " << c.w << "x" << c.h);
        // Without this, pixels of the previous case would count as stray ones.
        ASSERT_EQ(d_->Clear(0, nullptr, kClearTarget, kBlack, 1.0f, 0), Result::Ok);
        Quad(c.x, c.y, c.w, c.h, 0xFFFFFFFF);
        ExpectRectangle(dev_.Read(), static_cast<int>(c.x), static_cast<int>(c.y), static_cast<int>(c.w),
                        static_cast<int>(c.h), 0xFFFFFFFF, kBlack);
    }
}

TEST_F(DrawTest, PointFilteredTextureMapsTexelsOntoPixels)
{
    // All eight values differ, so a flipped, swapped or shifted texel cannot pass for another.
    const std::vector<uint32_t> texels = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF,
                                          0xFF808080, 0xFF102030, 0xFFFFFF00, 0xFF00FFFF};
    Ref<Texture> t = MakeTexture(4, 2, texels);
    ASSERT_EQ(d_->SetTexture(0, t.Get()), Result::Ok);
    // One to one, and magnified twice.
    Quad(2, 3, 4, 2, 0xFFFFFFFF);
    Quad(10, 20, 8, 4, 0xFFFFFFFF);
    const Picture p = dev_.Read();
    for (uint32_t y = 0; y < 2; ++y)
        for (uint32_t x = 0; x < 4; ++x) {
            EXPECT_EQ(p.At(2 + x, 3 + y), texels[y * 4 + x]) << x << "," << y;
            // Each texel covers a 2x2 block, with k % 2 as the column and k / 2 as the row in it.
            // Texel (3,1) is looked for at columns 16 to 17 and rows 22 to 23.
            for (uint32_t k = 0; k < 4; ++k)
                EXPECT_EQ(p.At(10 + 2 * x + k % 2, 20 + 2 * y + k / 2), texels[y * 4 + x]);
        }
    // The small quad covers columns 2 to 5, so these are its neighbours on either side.
    EXPECT_EQ(p.At(1, 3), kBlack);
    EXPECT_EQ(p.At(6, 3), kBlack);
}

TEST_F(DrawTest, LinearFilterBlendsNeighbouringTexels)
{
    Ref<Texture> t = MakeTexture(2, 1, {0xFF000000, 0xFFFFFFFF});
    d_->SetTexture(0, t.Get());
    for (SamplerState s : {SamplerState::MagFilter, SamplerState::MinFilter})
        d_->SetSamplerState(0, s, kFilterLinear);
    // With wrapping, the first pixel would take a quarter of its colour from the white texel at
    // the other end, and the expected 0 and 255 at the edges would not hold.
    d_->SetSamplerState(0, SamplerState::AddressU, kAddressClamp);
    d_->SetSamplerState(0, SamplerState::AddressV, kAddressClamp);
    Quad(0, 0, 4, 1, 0xFFFFFFFF);
    // Pixel centres fall at a quarter, three quarters, ... of a texel.
    const Picture p = dev_.Read();
    // The pixel centres lie at 0.25, 0.75, 1.25 and 1.75 texels, and the texel centres at 0.5 and
    // 1.5. The share of white is therefore 0, 1/4, 3/4 and 1, which gives 0, 63.75, 191.25 and 255
    // before rounding.
    const uint32_t expected[] = {0, 64, 191, 255};
    // Multiplying by 0x010101 copies the grey level into all three channels: 64 becomes 0x404040.
    for (uint32_t x = 0; x < 4; ++x)
        EXPECT_TRUE(NearColour(p.At(x, 0), 0xFF000000 | expected[x] * 0x010101)) << x << ": " << std::hex << p.At(x, 0);
}

TEST_F(DrawTest, AlphaAndAdditiveBlending)
{
    ASSERT_EQ(d_->Clear(0, nullptr, kClearTarget, 0xFF0000FF, 1.0f, 0), Result::Ok);
    d_->SetRenderState(RenderState::AlphaBlendEnable, 1);
    d_->SetRenderState(RenderState::SrcBlend, kBlendSrcAlpha);
    d_->SetRenderState(RenderState::DestBlend, kBlendInvSrcAlpha);
    // Alpha 0x80 is 128/255. Red becomes 128 (0x80), and the blue already there keeps 127/255 of
    // its 255, which is 0x7F.
    Quad(0, 0, 8, 8, 0x80FF0000);
    d_->SetRenderState(RenderState::DestBlend, kBlendOne);
    // The additive case keeps all of the blue and adds the same 128 of red. It lies beside the
    // first quad, so both start from the cleared blue.
    Quad(8, 0, 8, 8, 0x80FF0000);
    const Picture p = dev_.Read();
    EXPECT_TRUE(NearColour(p.At(4, 4), 0xFF80007F)) << std::hex << p.At(4, 4);
    EXPECT_TRUE(NearColour(p.At(12, 4), 0xFF8000FF)) << std::hex << p.At(12, 4);
    EXPECT_EQ(p.At(20, 4), 0xFF0000FFu);
}

TEST_F(DrawTest, AlphaTestDropsPixelsThatFailTheComparison)
{
    d_->SetRenderState(RenderState::AlphaTestEnable, 1);
    // The values sit right at the limit: under Greater, alpha 2 is dropped and 3 passes, and under
    // Equal 2 passes. An error of one step in the reference would show.
    d_->SetRenderState(RenderState::AlphaRef, 2);
    d_->SetRenderState(RenderState::AlphaFunc, kCmpGreater);
    Quad(0, 0, 4, 4, 0x02FFFFFF);
    Quad(4, 0, 4, 4, 0x03FFFFFF);
    d_->SetRenderState(RenderState::AlphaFunc, kCmpEqual);
    Quad(8, 0, 4, 4, 0x02FF0000);
    const Picture p = dev_.Read();
    EXPECT_EQ(p.At(1, 1), kBlack);
    EXPECT_EQ(p.At(5, 1), 0xFFFFFFFFu);
    EXPECT_EQ(p.At(9, 1), 0xFFFF0000u);
}

TEST_F(DrawTest, ColourWriteMaskAndScissor)
{
    d_->SetRenderState(RenderState::ColorWriteEnable, kColorWriteGreen);
    Quad(0, 0, 4, 4, 0xFFFFFFFF);
    // All four channels are written again; otherwise the red quad below would leave no red at all.
    d_->SetRenderState(RenderState::ColorWriteEnable, 0xF);
    d_->SetRenderState(RenderState::ScissorTestEnable, 1);
    // Right and bottom are exclusive, so this lets through columns 10 to 11 and rows 0 to 1. The
    // quad spans columns 8 to 15, so the black at columns 9 and 12 and at row 2 is the scissor's
    // doing.
    d_->SetScissorRect(Rect{10, 0, 12, 2});
    Quad(8, 0, 8, 8, 0xFFFF0000);
    const Picture p = dev_.Read();
    EXPECT_EQ(p.At(1, 1), 0xFF00FF00u);
    EXPECT_EQ(p.At(10, 1), 0xFFFF0000u);
    EXPECT_EQ(p.At(9, 1), kBlack);
    EXPECT_EQ(p.At(12, 1), kBlack);
    EXPECT_EQ(p.At(10, 2), kBlack);
}

TEST_F(DrawTest, CullModeDropsTheNamedWindingAsSeenOnTheTarget)
{
    // Clockwise on the target (y grows downwards), then counter-clockwise.
    const ScreenVertex clockwise[3] = {{0, 0, 0, 1, 0xFFFFFFFF, 0, 0}, {20, 0, 0, 1, 0xFFFFFFFF, 0, 0},
                                       {0, 20, 0, 1, 0xFFFFFFFF, 0, 0}};
    const ScreenVertex counter[3] = {{30, 0, 0, 1, 0xFFFFFFFF, 0, 0}, {30, 20, 0, 1, 0xFFFFFFFF, 0, 0},
                                     {50, 0, 0, 1, 0xFFFFFFFF, 0, 0}};
    struct Case {
        uint32_t cull;
        bool clockwiseDrawn, counterDrawn;
    };
    // Each triangle is dropped in one mode and drawn in the other, so a swapped winding fails both
    // of the first two cases. The last one shows that both triangles can be drawn at all.
    for (const Case& c : {Case{kCullClockwise, false, true}, Case{kCullCounterClockwise, true, false},
                          Case{kCullNone, true, true}}) {
        d_->Clear(0, nullptr, kClearTarget, kBlack, 1.0f, 0);
        d_->SetRenderState(RenderState::CullMode, c.cull);
        dev_.DrawQuads(clockwise, 3);
        dev_.DrawQuads(counter, 3);
        const Picture p = dev_.Read();
        // (2,2) lies inside the first triangle and (32,2) inside the second.
        EXPECT_EQ(p.At(2, 2) != kBlack, c.clockwiseDrawn) << c.cull;
        EXPECT_EQ(p.At(32, 2) != kBlack, c.counterDrawn) << c.cull;
    }
}

TEST_F(DrawTest, TransformedVerticesUseWorldViewProjectionWithUpOnTop)
{
    struct SceneVertex {
        float x, y, z;
        uint32_t colour;
        float u, v;
    };
    // The top-left quarter of clip space, through a world matrix that
    // moves it from the bottom-right quarter.
    const uint32_t c = 0xFF00FF00;
    const SceneVertex quad[6] = {{0, -1, 0.5f, c, 0, 0}, {0, 0, 0.5f, c, 0, 0}, {1, -1, 0.5f, c, 0, 0},
                                 {1, 0, 0.5f, c, 0, 0},  {1, -1, 0.5f, c, 0, 0}, {0, 0, 0.5f, c, 0, 0}};
    Matrix world;
    // Vectors are rows, so the translation stands in the last row; a transposed matrix would not
    // move the quad this way. Only two cells are set, so the rest has to be the identity already.
    // The quad goes from x 0..1, y -1..0 to x -1..0, y 0..1.
    world.m[3][0] = -1.0f;
    world.m[3][1] = 1.0f;
    ASSERT_EQ(d_->SetTransform(Transform::World, world), Result::Ok);
    ASSERT_EQ(d_->SetFVF(kFvfSceneVertex), Result::Ok);
    ASSERT_EQ(d_->DrawPrimitiveUP(PrimitiveType::TriangleList, 2, quad, sizeof(SceneVertex)), Result::Ok);
    // On a 64-pixel target the edges land on 0 and 32. Pixel centres are at whole numbers, and
    // left and top edges count as inside, so pixels 0 to 31 are covered.
    ExpectRectangle(dev_.Read(), 0, 0, 32, 32, c, kBlack);
}

TEST_F(DrawTest, StencilMasksLaterDrawing)
{
    testkit::OffscreenDevice::Options o;
    o.depthStencil = true;
    testkit::OffscreenDevice stencilled(o);
    ASSERT_TRUE(stencilled.Ok()) << stencilled.Error();
    Device* d = stencilled.Device();
    // This device has not been through SetUp, so culling has to be turned off here.
    d->SetRenderState(RenderState::CullMode, kCullNone);
    ASSERT_EQ(d->Clear(0, nullptr, kClearTarget | kClearZBuffer | kClearStencil, kBlack, 1.0f, 0), Result::Ok);
    // Takes depth out of the matter, so that the stencil alone decides which pixels pass.
    d->SetRenderState(RenderState::ZEnable, 0);
    // Write 1 into the stencil where the mask goes, drawing no colour.
    d->SetRenderState(RenderState::StencilEnable, 1);
    d->SetRenderState(RenderState::StencilFunc, kCmpAlways);
    d->SetRenderState(RenderState::StencilRef, 1);
    d->SetRenderState(RenderState::StencilPass, kStencilOpReplace);
    d->SetRenderState(RenderState::ColorWriteEnable, 0);
    ScreenVertex v[6];
    BuildPixelQuad(8, 8, 16, 16, 0xFFFFFFFF, v);
    ASSERT_TRUE(stencilled.DrawQuads(v, 6));
    // Then draw everywhere where the stencil holds 1.
    d->SetRenderState(RenderState::ColorWriteEnable, 0xF);
    // StencilRef is still 1 from the first pass, and the clear left 0 outside the mask, so only
    // pixels 8 to 23 both ways compare equal. Keep leaves the mask as it is while this quad is
    // drawn.
    d->SetRenderState(RenderState::StencilFunc, kCmpEqual);
    d->SetRenderState(RenderState::StencilPass, kStencilOpKeep);
    BuildPixelQuad(0, 0, 64, 64, 0xFFFF0000, v);
    ASSERT_TRUE(stencilled.DrawQuads(v, 6));
    ExpectRectangle(stencilled.Read(), 8, 8, 16, 16, 0xFFFF0000, kBlack);
}

TEST_F(DrawTest, SecondStageBlendsByTheFirstStagesAlpha)
{
    // The engine's two-texture draw: stage 1 mixes the current colour with
    // its texture by the current alpha and takes the texture's alpha.
    Ref<Texture> first = MakeTexture(1, 1, {0x40FF0000});
    Ref<Texture> second = MakeTexture(1, 1, {0xFF0000FF});
    Ref<Texture> target;
    ASSERT_EQ(d_->CreateTexture(8, 8, 1, kUsageRenderTarget, Format::A8R8G8B8, Pool::Default, target.Out()),
              Result::Ok);
    Ref<Surface> surface;
    ASSERT_EQ(target->GetSurfaceLevel(0, surface.Out()), Result::Ok);
    // From here on draws go to the 8x8 texture, which is why the result is read from this surface
    // and not from the back buffer.
    ASSERT_EQ(d_->SetRenderTarget(0, surface.Get()), Result::Ok);
    d_->SetTexture(0, first.Get());
    d_->SetTexture(1, second.Get());
    // With alpha 0x40 from the first texture, red keeps 64/255 of 255, which is 0x40, and blue
    // gets the other 191/255, which is 0xBF. Alpha comes from the second texture as 0xFF, so the
    // result is 0xFF4000BF. Swapping the two colour arguments would swap the shares.
    const struct {
        TextureStageState state;
        uint32_t value;
    } stage1[] = {{TextureStageState::ColorOp, kTopBlendCurrentAlpha}, {TextureStageState::ColorArg1, kTaCurrent},
                  {TextureStageState::ColorArg2, kTaTexture},          {TextureStageState::AlphaOp, kTopSelectArg2},
                  {TextureStageState::AlphaArg1, kTaCurrent},          {TextureStageState::AlphaArg2, kTaTexture}};
    for (const auto& s : stage1)
        ASSERT_EQ(d_->SetTextureStageState(1, s.state, s.value), Result::Ok);

    // The order of the fields must match kFvfScreenVertex2, because the device reads these bytes
    // by that format.
    struct Vertex2 {
        float x, y, z, rhw;
        uint32_t colour;
        float u0, v0, u1, v1;
    };
    // Shifted by half a pixel, so that the edges at -0.5 and 7.5 enclose the pixel centres 0 to 7.
    const Vertex2 v[4] = {{-0.5f, -0.5f, 0, 1, 0xFFFFFFFF, 0, 0, 0, 0},
                          {7.5f, -0.5f, 0, 1, 0xFFFFFFFF, 1, 0, 1, 0},
                          {-0.5f, 7.5f, 0, 1, 0xFFFFFFFF, 0, 1, 0, 1},
                          {7.5f, 7.5f, 0, 1, 0xFFFFFFFF, 1, 1, 1, 1}};
    const uint16_t indices[6] = {0, 1, 2, 2, 1, 3};
    ASSERT_EQ(d_->SetFVF(kFvfScreenVertex2), Result::Ok);
    ASSERT_EQ(d_->DrawIndexedPrimitiveUP(PrimitiveType::TriangleList, 0, 4, 2, indices, IndexFormat::Index16, v,
                                         sizeof(Vertex2)),
              Result::Ok);
    const Picture p = dev_.Read(surface.Get());
    ASSERT_EQ(p.width, 8u);
    EXPECT_TRUE(NearColour(p.At(3, 3), 0xFF4000BF)) << std::hex << p.At(3, 3);
}

TEST_F(DrawTest, DrawsFromVertexAndIndexBuffers)
{
    Ref<VertexBuffer> vb;
    Ref<IndexBuffer> ib;
    // Room for 12 vertices, two quads of six. The refused draw further down starts at 6 and asks
    // for three triangles, which would need 15.
    ASSERT_EQ(d_->CreateVertexBuffer(12 * sizeof(ScreenVertex), kUsageDynamic | kUsageWriteOnly, kFvfScreenVertex,
                                     Pool::Default, vb.Out()),
              Result::Ok);
    ASSERT_EQ(d_->CreateIndexBuffer(6 * 2, kUsageDynamic, IndexFormat::Index16, Pool::Default, ib.Out()), Result::Ok);
    ScreenVertex* v = nullptr;
    // Offset and size of 0 lock the whole buffer.
    ASSERT_EQ(vb->Lock(0, 0, reinterpret_cast<void**>(&v), kLockDiscard), Result::Ok);
    BuildPixelQuad(0, 0, 4, 4, 0xFFFF0000, v);
    ASSERT_EQ(vb->Unlock(), Result::Ok);
    // A second quad appended without disturbing the first.
    ASSERT_EQ(vb->Lock(6 * sizeof(ScreenVertex), 6 * sizeof(ScreenVertex), reinterpret_cast<void**>(&v),
                       kLockNoOverwrite),
              Result::Ok);
    BuildPixelQuad(10, 0, 4, 4, 0xFF00FF00, v);
    ASSERT_EQ(vb->Unlock(), Result::Ok);
    uint16_t* idx = nullptr;
    ASSERT_EQ(ib->Lock(0, 0, reinterpret_cast<void**>(&idx), kLockDiscard), Result::Ok);
    for (uint16_t i = 0; i < 6; ++i)
        idx[i] = i;
    ASSERT_EQ(ib->Unlock(), Result::Ok);

    d_->SetFVF(kFvfScreenVertex);
    ASSERT_EQ(d_->SetStreamSource(0, vb.Get(), 0, sizeof(ScreenVertex)), Result::Ok);
    ASSERT_EQ(d_->DrawPrimitive(PrimitiveType::TriangleList, 0, 2), Result::Ok);
    ASSERT_EQ(d_->SetIndices(ib.Get()), Result::Ok);
    // The indices are 0 to 5, and the base vertex of 6 moves them to vertices 6 to 11. If it were
    // ignored, the first quad would be drawn again and (11,1) would stay black.
    ASSERT_EQ(d_->DrawIndexedPrimitive(PrimitiveType::TriangleList, 6, 0, 6, 0, 2), Result::Ok);
    // Past the end of the buffer: refused.
    EXPECT_EQ(d_->DrawPrimitive(PrimitiveType::TriangleList, 6, 3), Result::InvalidCall);
    const Picture p = dev_.Read();
    EXPECT_EQ(p.At(1, 1), 0xFFFF0000u);
    EXPECT_EQ(p.At(11, 1), 0xFF00FF00u);
    EXPECT_EQ(p.At(6, 1), kBlack);
}

} // namespace
