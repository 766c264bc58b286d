// Draws held back and sent together: every real change of what a draw
// depends on sends the pending ones first, a change to nothing does not, and
// pixels a pending draw reads or covers are never changed under it.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <thread>
#include <vector>

#include "platform/d3d9/buffers.h"
#include "platform/d3d9/device.h"
#include "platform/d3d9/direct3d.h"
#include "platform/d3d9/fixed_pipeline.h"
#include "platform/d3d9/gl_context.h"
#include "platform/d3d9/surface.h"
#include "platform/d3d9/texture.h"
#include "tests/platform/d3d9/scene_fixture.h"
#include "tests/support/colours.h"

namespace {

using namespace d3d9;
using testkit::BuildPixelQuad;
using testkit::Picture;
using testkit::ScreenVertex;

using testkit::kRed;
using testkit::kGreen;

class BatchTest : public d3d9test::SceneTest {
protected:
    // GL draws the scene has sent once everything pending is out.
    uint32_t SentDraws()
    {
        d_->EndScene();
        const uint32_t sent = d_->SceneGlDraws();
        d_->BeginScene();
        return sent;
    }

    Ref<Texture> SolidTexture(uint32_t colour, uint32_t width = 2, uint32_t levels = 1)
    {
        Ref<Texture> t;
        EXPECT_EQ(d_->CreateTexture(width, 2, levels, 0, Format::A8R8G8B8, Pool::Managed, t.Out()), Result::Ok);
        Fill(t.Get(), colour, width);
        return t;
    }
    static void Fill(Texture* t, uint32_t colour, uint32_t width = 2)
    {
        LockedRect lr;
        ASSERT_EQ(t->LockRect(0, &lr, nullptr, 0), Result::Ok);
        for (uint32_t y = 0; y < 2; ++y)
            for (uint32_t x = 0; x < width; ++x)
                static_cast<uint32_t*>(lr.bits)[y * (lr.pitch / 4) + x] = colour;
        ASSERT_EQ(t->UnlockRect(0), Result::Ok);
    }
    detail::FixedPipeline& Pipeline() { return dev_.Direct3D()->Context()->Pipeline(); }
    bool Indexed() { return Pipeline().IndexedSlots(); }
};

TEST_F(BatchTest, ARealChangeSendsThePendingDrawsAndAnEqualValueDoesNot)
{
    Ref<Texture> red = SolidTexture(kRed), green = SolidTexture(kGreen);
    Ref<Texture> sixteenBits;  // another kind: kept with 16 bits a pixel
    ASSERT_EQ(d_->CreateTexture(2, 2, 1, 0, Format::R5G6B5, Pool::Managed, sixteenBits.Out()), Result::Ok);
    // Where slots index an array, a batch's textures are of one kind;
    // A4R4G4B4's 16-bit pixels are kept as 32-bit ones, A8R8G8B8's kind.
    const uint32_t kindDraws = Indexed() ? 2 : 1;
    Ref<Texture> widened;
    ASSERT_EQ(d_->CreateTexture(2, 2, 1, 0, Format::A4R4G4B4, Pool::Managed, widened.Out()), Result::Ok);
    Ref<Texture> targetTexture;
    ASSERT_EQ(d_->CreateTexture(8, 8, 1, kUsageRenderTarget, Format::A8R8G8B8, Pool::Default, targetTexture.Out()),
              Result::Ok);
    Ref<Surface> back, backAgain, target;
    ASSERT_EQ(d_->GetBackBuffer(0, 0, back.Out()), Result::Ok);
    ASSERT_EQ(d_->GetBackBuffer(0, 0, backAgain.Out()), Result::Ok);
    ASSERT_EQ(targetTexture->GetSurfaceLevel(0, target.Out()), Result::Ok);
    Matrix moved;
    moved.m[3][0] = 1.0f;
    d_->SetTexture(0, red.Get());

    struct Case {
        const char* name;
        std::function<void()> change;
        uint32_t draws;  // GL draws for: quad, change, quad
    };
    const Case cases[] = {
        {"blend on", [&] { d_->SetRenderState(RenderState::AlphaBlendEnable, 1); }, 2},
        {"cull mode as it is", [&] { d_->SetRenderState(RenderState::CullMode, kCullNone); }, 1},
        {"stage operation as it is", [&] { d_->SetTextureStageState(0, TextureStageState::ColorOp, kTopModulate); }, 1},
        {"stage operation", [&] { d_->SetTextureStageState(0, TextureStageState::ColorOp, kTopAdd); }, 2},
        {"filter", [&] { d_->SetSamplerState(0, SamplerState::MagFilter, kFilterLinear); }, 2},
        {"another texture", [&] { d_->SetTexture(0, green.Get()); }, 1},
        {"a texture of another kind", [&] { d_->SetTexture(0, sixteenBits.Get()); }, kindDraws},
        {"a texture kept in the same form", [&] { d_->SetTexture(0, widened.Get()); }, 1},
        {"no texture", [&] { d_->SetTexture(0, nullptr); }, 2},
        {"another texture in the second stage", [&] { d_->SetTexture(1, green.Get()); d_->SetTexture(1, nullptr); }, 2},
        {"the same texture", [&] { d_->SetTexture(0, red.Get()); }, 1},
        {"texture factor", [&] { d_->SetRenderState(RenderState::TextureFactor, 0xFF102030); }, 2},
        {"transform", [&] { d_->SetTransform(Transform::World, moved); }, 2},
        {"transform as it is", [&] { d_->SetTransform(Transform::World, Matrix()); }, 1},
        {"viewport", [&] { d_->SetViewport(Viewport{0, 0, 32, 32, 0, 1}); }, 2},
        {"viewport as it is", [&] { d_->SetViewport(Viewport{0, 0, 64, 64, 0, 1}); }, 1},
        {"scissor", [&] { d_->SetScissorRect(Rect{0, 0, 8, 8}); }, 2},
        {"vertex format", [&] { d_->SetFVF(kFvfScreenVertex2); d_->SetFVF(kFvfScreenVertex); }, 2},
        {"render target", [&] { d_->SetRenderTarget(0, target.Get()); }, 2},
        {"another view of the target", [&] { d_->SetRenderTarget(0, backAgain.Get()); }, 1},
        {"clear", [&] { d_->Clear(0, nullptr, kClearTarget, kBlack, 1.0f, 0); }, 2},
        {"the bound texture's pixels", [&] { Fill(red.Get(), kRed); }, 2},
        {"another texture's pixels", [&] { Fill(green.Get(), kGreen); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Put back what the previous case changed, outside the count.
        d_->SetRenderTarget(0, back.Get());
        d_->SetTexture(0, red.Get());
        d_->SetTransform(Transform::World, Matrix());
        SentDraws();
        Quad(0, 0, 4, 4);
        c.change();
        Quad(8, 0, 4, 4);
        EXPECT_EQ(SentDraws(), c.draws);
    }
}

TEST_F(BatchTest, DrawsBeyondTheViewportLeaveTheBatchAlone)
{
    // Untextured quads wholly beyond each edge of the viewport, between
    // red ones: they are no batch of their own, and nothing of them lands.
    // A green one that reaches into the viewport is drawn.
    Ref<Texture> red = SolidTexture(kRed), green = SolidTexture(kGreen);
    ASSERT_EQ(d_->SetViewport(Viewport{16, 16, 32, 32, 0, 1}), Result::Ok);
    d_->SetTexture(0, red.Get());
    Quad(16, 16, 4, 4);
    d_->SetTexture(0, nullptr);
    Quad(0, 20, 8, 4);   // left of the viewport
    Quad(49, 20, 8, 4);  // right
    Quad(20, 4, 4, 8);   // above
    Quad(20, 49, 4, 8);  // below
    d_->SetTexture(0, red.Get());
    Quad(24, 16, 4, 4);
    EXPECT_EQ(SentDraws(), 2u);

    d_->SetTexture(0, green.Get());
    Quad(14, 40, 4, 4);  // its last two columns are inside
    d_->SetTexture(0, red.Get());
    Quad(24, 24, 4, 4);
    EXPECT_EQ(SentDraws(), 1u);
    // Drawn from a buffer, beyond the viewport: no draw at all.
    Ref<VertexBuffer> vb;
    ASSERT_EQ(d_->CreateVertexBuffer(6 * sizeof(ScreenVertex), 0, kFvfScreenVertex, Pool::Managed, vb.Out()),
              Result::Ok);
    ScreenVertex* v = nullptr;
    ASSERT_EQ(vb->Lock(0, 0, reinterpret_cast<void**>(&v), 0), Result::Ok);
    BuildPixelQuad(60, 60, 4, 4, kGreen, v);
    ASSERT_EQ(vb->Unlock(), Result::Ok);
    ASSERT_EQ(d_->SetStreamSource(0, vb.Get(), 0, sizeof(ScreenVertex)), Result::Ok);
    d_->SetTexture(0, green.Get());
    EXPECT_EQ(d_->DrawPrimitive(PrimitiveType::TriangleList, 0, 2), Result::Ok);
    EXPECT_EQ(SentDraws(), 0u);

    // With the scissor test on, the scissor rectangle bounds the viewport:
    // a quad beyond it leaves the batch alone; with the test off the
    // rectangle does not count.
    ASSERT_EQ(d_->SetScissorRect(Rect{16, 16, 32, 32}), Result::Ok);
    d_->SetRenderState(RenderState::ScissorTestEnable, 1);
    d_->SetTexture(0, red.Get());
    Quad(28, 28, 4, 4);
    d_->SetTexture(0, green.Get());
    Quad(33, 36, 8, 8);  // below and right of the rectangle, inside the viewport
    d_->SetTexture(0, red.Get());
    Quad(16, 28, 4, 4);
    EXPECT_EQ(SentDraws(), 1u);
    d_->SetRenderState(RenderState::ScissorTestEnable, 0);
    d_->SetTexture(0, green.Get());
    Quad(40, 40, 4, 4);
    d_->SetTexture(0, red.Get());
    Quad(16, 36, 4, 4);
    EXPECT_EQ(SentDraws(), 1u);

    const Picture p = dev_.Read();
    EXPECT_EQ(p.At(29, 29), kRed);
    EXPECT_EQ(p.At(36, 38), kBlack);  // never drawn: beyond the rectangle
    EXPECT_EQ(p.At(17, 29), kRed);
    EXPECT_EQ(p.At(41, 41), kGreen);  // drawn once the test is off
    EXPECT_EQ(p.At(17, 17), kRed);
    EXPECT_EQ(p.At(25, 17), kRed);
    EXPECT_EQ(p.At(25, 25), kRed);
    EXPECT_EQ(p.At(16, 41), kGreen);
    EXPECT_EQ(p.At(15, 41), kBlack);  // outside the viewport: clipped
    EXPECT_EQ(p.At(4, 21), kBlack);
    EXPECT_EQ(p.At(50, 21), kBlack);
    EXPECT_EQ(p.At(21, 6), kBlack);
    EXPECT_EQ(p.At(21, 50), kBlack);
}

TEST_F(BatchTest, TexturesOfTheFirstStageShareADraw)
{
    // Forty textures of their own colours, drawn in turn and then some
    // again: they share a few draws (as many textures a draw as the driver
    // chooses among cheaply, forty always more than one draw holds), and
    // every quad shows its own texture.
    std::vector<Ref<Texture>> textures;
    std::vector<uint32_t> colours;
    for (uint32_t i = 0; i < 40; ++i) {
        colours.push_back(0xFF000000u | (i * 6) << 16 | (255 - i * 6) << 8 | (i * 3));
        textures.push_back(SolidTexture(colours.back()));
    }
    std::vector<int> order;
    for (int i = 0; i < 40; ++i)
        order.push_back(i);
    order.insert(order.end(), {3, 0, 39, 1});
    int column = 0;
    for (int i : order) {
        d_->SetTexture(0, textures[i].Get());
        Quad(float(column % 16) * 4, float(column / 16) * 4, 2, 2);
        ++column;
    }
    const uint32_t sent = SentDraws();
    EXPECT_GE(sent, 2u);
    EXPECT_LE(sent, 11u);
    Picture p = dev_.Read();
    column = 0;
    for (int i : order) {
        EXPECT_EQ(p.At(column % 16 * 4, column / 16 * 4), colours[i]) << "quad " << column;
        ++column;
    }

    // The draws keep their textures: one given up by its last holder while
    // the draw is pending, one rewritten after the draw (sending it first).
    d_->SetTexture(0, textures[0].Get());
    Quad(0, 32, 4, 4);
    d_->SetTexture(0, textures[1].Get());
    Quad(8, 32, 4, 4);
    Ref<Texture> fleeting = SolidTexture(kRed);
    d_->SetTexture(0, fleeting.Get());
    Quad(16, 32, 4, 4);
    d_->SetTexture(0, textures[1].Get());
    fleeting.Reset();
    Fill(textures[0].Get(), kGreen);
    Quad(24, 32, 4, 4);
    p = dev_.Read();
    EXPECT_EQ(p.At(1, 33), colours[0]);
    EXPECT_EQ(p.At(9, 33), colours[1]);
    EXPECT_EQ(p.At(17, 33), kRed);
    EXPECT_EQ(p.At(25, 33), colours[1]);

    // A draw over many pixels, then a texture change: whether they share a
    // draw depends on what choosing costs the driver; either way each
    // shows its own texture.
    SentDraws();
    d_->SetTexture(0, textures[2].Get());
    Quad(0, 40, 600, 600);
    d_->SetTexture(0, textures[3].Get());
    Quad(8, 48, 4, 4);
    SentDraws();
    p = dev_.Read();
    EXPECT_EQ(p.At(1, 41), colours[2]);
    EXPECT_EQ(p.At(9, 49), colours[3]);
}

TEST_F(BatchTest, BatchesOfOneKindShareAProgramWhateverTheirNumberOfTextures)
{
    if (!Indexed())
        GTEST_SKIP() << "choosing among textures reads each, so each number of textures has a program of its own";
    // Textures of one kind (sides powers of two, one level, A8R8G8B8) and
    // of others: a side of 3, a smaller level. A change of kind starts a
    // new draw; draws of 2, 3 and 5 textures of one kind take one program,
    // and each quad shows its own texture.
    std::vector<Ref<Texture>> textures;
    std::vector<uint32_t> colours;
    for (uint32_t i = 0; i < 12; ++i) {
        colours.push_back(0xFF000000u | (i * 20) << 16 | (255 - i * 20) << 8 | 0x40);
        textures.push_back(SolidTexture(colours.back(), i >= 10 ? 3 : 2, i == 7 ? 2 : 1));
    }
    struct Case {
        const char* name;
        std::vector<int> order;
        uint32_t draws;
    };
    const Case cases[] = {
        {"one", {0}, 1},
        {"two", {0, 1, 0}, 1},
        {"five", {2, 3, 4, 5, 6, 2}, 1},
        {"three, a mipmapped one between", {0, 1, 7, 2}, 3},
        {"a side of 3 between", {3, 10, 11, 4}, 3},
    };
    SentDraws();
    size_t programs = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        d_->Clear(0, nullptr, kClearTarget, kBlack, 1.0f, 0);
        int column = 0;
        for (int i : c.order) {
            d_->SetTexture(0, textures[i].Get());
            Quad(float(column++) * 4, 0, 2, 2);
        }
        EXPECT_EQ(SentDraws(), c.draws);
        // The programs of one texture and of several are built by the first two cases.
        if (&c == &cases[1]) {
            programs = Pipeline().ProgramCount();
        } else if (programs) {
            EXPECT_EQ(Pipeline().ProgramCount(), programs);
        }
        const Picture p = dev_.Read();
        column = 0;
        for (int i : c.order) {
            EXPECT_EQ(p.At(column * 4, 0), colours[i]) << "quad " << column;
            EXPECT_EQ(p.At(column * 4 + 1, 1), colours[i]) << "quad " << column;
            ++column;
        }
    }
}

TEST_F(BatchTest, AnOpaqueTextureSharesADrawWithOnesThatHaveAlpha)
{
    // X8R8G8B8 textures whose unused byte is 0 and random, between
    // A8R8G8B8 ones: one draw, and each quad copies its texels, the
    // opaque ones with an alpha of 1, into a target that keeps alpha.
    Ref<Texture> translucent = SolidTexture(0x80102030), faint = SolidTexture(0x10A0B0C0);
    std::mt19937 random(3);
    Ref<Texture> zero, noise;
    ASSERT_EQ(d_->CreateTexture(2, 2, 1, 0, Format::X8R8G8B8, Pool::Managed, zero.Out()), Result::Ok);
    ASSERT_EQ(d_->CreateTexture(2, 2, 1, 0, Format::X8R8G8B8, Pool::Managed, noise.Out()), Result::Ok);
    Fill(zero.Get(), 0x00405060);
    LockedRect lr;
    ASSERT_EQ(noise->LockRect(0, &lr, nullptr, 0), Result::Ok);
    for (uint32_t y = 0; y < 2; ++y)
        for (uint32_t x = 0; x < 2; ++x)
            static_cast<uint32_t*>(lr.bits)[y * (lr.pitch / 4) + x] = (static_cast<uint32_t>(random()) & 0xFF000000u) |
                                                                      (y * 2 + x) * 0x00102030u;
    ASSERT_EQ(noise->UnlockRect(0), Result::Ok);
    Ref<Texture> targetTexture;
    ASSERT_EQ(d_->CreateTexture(16, 4, 1, kUsageRenderTarget, Format::A8R8G8B8, Pool::Default, targetTexture.Out()),
              Result::Ok);
    Ref<Surface> target;
    ASSERT_EQ(targetTexture->GetSurfaceLevel(0, target.Out()), Result::Ok);
    ASSERT_EQ(d_->SetRenderTarget(0, target.Get()), Result::Ok);
    d_->SetTextureStageState(0, TextureStageState::ColorOp, kTopSelectArg1);
    d_->SetTextureStageState(0, TextureStageState::AlphaOp, kTopSelectArg1);
    d_->Clear(0, nullptr, kClearTarget, 0, 1.0f, 0);
    SentDraws();
    Texture* order[] = {translucent.Get(), zero.Get(), faint.Get(), noise.Get()};
    for (int i = 0; i < 4; ++i) {
        d_->SetTexture(0, order[i]);
        Quad(float(i) * 4, 0, 2, 2);
    }
    EXPECT_EQ(SentDraws(), 1u);
    const Picture p = dev_.Read(target.Get());
    for (uint32_t y = 0; y < 2; ++y) {
        for (uint32_t x = 0; x < 2; ++x) {
            SCOPED_TRACE(testing::Message() << "texel " << x << "," << y);
            EXPECT_EQ(p.At(x, y), 0x80102030u);
            EXPECT_EQ(p.At(4 + x, y), 0xFF405060u);
            EXPECT_EQ(p.At(8 + x, y), 0x10A0B0C0u);
            EXPECT_EQ(p.At(12 + x, y), 0xFF000000u | (y * 2 + x) * 0x00102030u);
        }
    }
}

TEST_F(BatchTest, PendingDrawsKeepThePixelsTheyWereMadeWith)
{
    // A texture rewritten between two draws, on this thread and on another,
    // and a clear: the draws before each change show what was there then.
    Ref<Texture> t = SolidTexture(kRed);
    d_->SetTexture(0, t.Get());
    Quad(0, 0, 4, 4);
    Fill(t.Get(), kGreen);
    Quad(8, 0, 4, 4);
    std::thread writer([&] { Fill(t.Get(), 0xFF0000FF); });
    writer.join();
    Quad(16, 0, 4, 4);
    const Rect cleared{0, 8, 64, 16};
    Quad(0, 8, 4, 4);
    d_->Clear(1, &cleared, kClearTarget, kBlack, 1.0f, 0);
    Quad(8, 8, 4, 4);

    const Picture p = dev_.Read();
    EXPECT_EQ(p.At(1, 1), kRed);
    EXPECT_EQ(p.At(9, 1), kGreen);
    EXPECT_EQ(p.At(17, 1), 0xFF0000FFu);
    EXPECT_EQ(p.At(1, 9), kBlack);
    EXPECT_EQ(p.At(9, 9), 0xFF0000FFu);
}

TEST_F(BatchTest, ListsJoinOneDrawAndStripsStandAlone)
{
    // Triangle lists from memory and from a buffer refilled between the
    // draws join; an indexed list joins the next indexed one; strips do not.
    d_->SetFVF(kFvfScreenVertex);
    Ref<VertexBuffer> vb;
    ASSERT_EQ(d_->CreateVertexBuffer(6 * sizeof(ScreenVertex), kUsageDynamic, kFvfScreenVertex, Pool::Default,
                                     vb.Out()),
              Result::Ok);
    for (int i = 0; i < 3; ++i) {
        ScreenVertex* v = nullptr;
        ASSERT_EQ(vb->Lock(0, 0, reinterpret_cast<void**>(&v), kLockDiscard), Result::Ok);
        BuildPixelQuad(float(i) * 8, 0, 4, 4, kRed, v);
        ASSERT_EQ(vb->Unlock(), Result::Ok);
        ASSERT_EQ(d_->SetStreamSource(0, vb.Get(), 0, sizeof(ScreenVertex)), Result::Ok);
        ASSERT_EQ(d_->DrawPrimitive(PrimitiveType::TriangleList, 0, 2), Result::Ok);
        Quad(float(i) * 8, 8, 4, 4, kGreen);
    }
    EXPECT_EQ(SentDraws(), 1u);
    // A buffer that is locked has nothing to draw yet.
    void* open = nullptr;
    ASSERT_EQ(vb->Lock(0, 0, &open, 0), Result::Ok);
    EXPECT_EQ(d_->DrawPrimitive(PrimitiveType::TriangleList, 0, 2), Result::InvalidCall);
    ASSERT_EQ(vb->Unlock(), Result::Ok);
    // Nor is an indexed draw whose vertices run past the end of the buffer.
    Ref<IndexBuffer> ib;
    ASSERT_EQ(d_->CreateIndexBuffer(6 * 2, kUsageDynamic, IndexFormat::Index16, Pool::Default, ib.Out()), Result::Ok);
    ASSERT_EQ(d_->SetIndices(ib.Get()), Result::Ok);
    EXPECT_EQ(d_->DrawIndexedPrimitive(PrimitiveType::TriangleList, 1, 0, 6, 0, 2), Result::InvalidCall);

    // Lists with and without indices join too, each drawn as it was.
    const uint16_t indices[6] = {0, 1, 2, 3, 4, 5};
    Quad(32, 16, 4, 4, kRed);
    for (int i = 0; i < 2; ++i) {
        ScreenVertex v[6];
        BuildPixelQuad(float(i) * 8, 16, 4, 4, kGreen, v);
        ASSERT_EQ(d_->DrawIndexedPrimitiveUP(PrimitiveType::TriangleList, 0, 6, 2, indices, IndexFormat::Index16, v,
                                             sizeof(ScreenVertex)),
                  Result::Ok);
        Quad(float(i) * 8 + 16, 16, 4, 4, kRed);
    }
    EXPECT_EQ(SentDraws(), 1u);
    // An index outside the vertices the draw names is refused.
    const uint16_t outside[3] = {0, 1, 6};
    ScreenVertex v[6];
    BuildPixelQuad(0, 24, 4, 4, kGreen, v);
    EXPECT_EQ(d_->DrawIndexedPrimitiveUP(PrimitiveType::TriangleList, 0, 6, 1, outside, IndexFormat::Index16, v,
                                         sizeof(ScreenVertex)),
              Result::InvalidCall);

    const ScreenVertex strip[4] = {v[1], v[0], v[3], v[2]};
    for (int i = 0; i < 2; ++i)
        ASSERT_EQ(d_->DrawPrimitiveUP(PrimitiveType::TriangleStrip, 2, strip, sizeof(ScreenVertex)), Result::Ok);
    EXPECT_EQ(SentDraws(), 2u);

    const Picture p = dev_.Read();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(p.At(i * 8 + 1, 1), kRed) << i;
        EXPECT_EQ(p.At(i * 8 + 1, 9), kGreen) << i;
    }
    EXPECT_EQ(p.At(9, 17), kGreen);
    for (int x : {17, 25, 33})
        EXPECT_EQ(p.At(x, 17), kRed) << x;
    EXPECT_EQ(p.At(1, 25), kGreen);
}

} // namespace
