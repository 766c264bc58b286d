// Where the back buffer lives: in the window's own framebuffer when that can
// hold it (no copy at Present; a kept picture only where the window keeps
// its back buffer through a swap), else in a texture of its own that
// Present copies (a kept picture's rows from the bottom). All draw, clear,
// cut, stencil, copy and read back the same pixels; a window that changes
// size without a Reset moves a back buffer in the window into a texture.
#include <gtest/gtest.h>

#include <optional>

#include "platform/d3d9/device.h"
#include "platform/d3d9/image_store.h"
#include "platform/d3d9/surface.h"
#include "platform/d3d9/texture.h"
#include "platform/win32/window.h"
#include "tests/support/offscreen_device.h"
#include "tests/support/scoped_env.h"
#include "tests/support/colours.h"

namespace {

using namespace d3d9;
using testkit::BuildPixelQuad;
using testkit::Picture;
using testkit::ScreenVertex;

using testkit::kRed, testkit::kGreen, testkit::kBlue, testkit::kWhite;
constexpr uint32_t kBackground = 0xFF102030;

bool BackBufferInWindow(Device* d)
{
    Ref<Surface> back;
    return Succeeded(d->GetBackBuffer(0, 0, back.Out())) && back->Store()->InWindow();
}

class BackBufferTest : public ::testing::Test {
protected:
    // A device that keeps its picture, or one that draws every frame in full.
    void Open(bool fullRedraw)
    {
        d_ = nullptr;
        dev_.reset();
        const testkit::ScopedEnv full("D3D9_FULL_REDRAW", fullRedraw ? "1" : nullptr);
        dev_.emplace(WithDepthStencil());
        ASSERT_TRUE(dev_->Ok()) << dev_->Error();
        d_ = dev_->Device();
    }

    static testkit::OffscreenDevice::Options WithDepthStencil()
    {
        testkit::OffscreenDevice::Options o;
        o.depthStencil = true;
        return o;
    }

    void Quad(float x, float y, float w, float h, uint32_t colour)
    {
        ScreenVertex v[6];
        BuildPixelQuad(x, y, w, h, colour, v);
        ASSERT_TRUE(dev_->DrawQuads(v, 6));
    }

    // A frame that uses everything whose rows depend on where the back buffer
    // lives; what a 16 x 16 render target copied out of it holds.
    Picture DrawScene()
    {
        EXPECT_EQ(d_->BeginScene(), Result::Ok);
        d_->SetRenderState(RenderState::ZEnable, 0);
        d_->Clear(0, nullptr, kClearTarget | kClearZBuffer | kClearStencil, kBackground, 1.0f, 0);
        // A clear limited by a viewport and a rectangle.
        d_->SetViewport(Viewport{4, 40, 20, 10, 0, 1});
        const Rect rect{0, 0, 12, 44};
        d_->Clear(1, &rect, kClearTarget, kGreen, 1.0f, 0);
        d_->SetViewport(Viewport{0, 0, 64, 64, 0, 1});
        Quad(5, 7, 10, 4, kRed);
        // Cut by the scissor rectangle.
        d_->SetRenderState(RenderState::ScissorTestEnable, 1);
        d_->SetScissorRect(Rect{30, 2, 34, 12});
        Quad(28, 0, 10, 20, kBlue);
        d_->SetRenderState(RenderState::ScissorTestEnable, 0);
        // Clockwise on the target is culled, counter-clockwise drawn.
        d_->SetRenderState(RenderState::CullMode, kCullClockwise);
        const ScreenVertex clockwise[3] = {{20, 50, 0, 1, kWhite, 0, 0}, {30, 50, 0, 1, kWhite, 0, 0},
                                           {20, 60, 0, 1, kWhite, 0, 0}};
        const ScreenVertex counter[3] = {{32, 50, 0, 1, kWhite, 0, 0}, {32, 60, 0, 1, kWhite, 0, 0},
                                         {42, 50, 0, 1, kWhite, 0, 0}};
        dev_->DrawQuads(clockwise, 3);
        dev_->DrawQuads(counter, 3);
        d_->SetRenderState(RenderState::CullMode, kCullNone);
        // Vertices through a projection: the top-right eighth of clip space.
        struct SceneVertex {
            float x, y, z;
            uint32_t colour;
            float u, v;
        };
        const uint32_t c = 0xFFFFFF00;
        const SceneVertex up[6] = {{0.5f, 0.5f, 0.5f, c, 0, 0}, {0.5f, 1, 0.5f, c, 0, 0}, {1, 0.5f, 0.5f, c, 0, 0},
                                   {1, 1, 0.5f, c, 0, 0},       {1, 0.5f, 0.5f, c, 0, 0}, {0.5f, 1, 0.5f, c, 0, 0}};
        d_->SetFVF(kFvfSceneVertex);
        d_->DrawPrimitiveUP(PrimitiveType::TriangleList, 2, up, sizeof(SceneVertex));
        // A stencil mask: 1 under a rectangle, then drawing only there.
        d_->SetRenderState(RenderState::StencilEnable, 1);
        d_->SetRenderState(RenderState::StencilFunc, kCmpAlways);
        d_->SetRenderState(RenderState::StencilRef, 1);
        d_->SetRenderState(RenderState::StencilPass, kStencilOpReplace);
        d_->SetRenderState(RenderState::ColorWriteEnable, 0);
        Quad(8, 20, 6, 3, kWhite);
        d_->SetRenderState(RenderState::ColorWriteEnable, 0xF);
        d_->SetRenderState(RenderState::StencilFunc, kCmpEqual);
        d_->SetRenderState(RenderState::StencilPass, kStencilOpKeep);
        Quad(0, 16, 32, 16, 0xFFFF00FF);
        d_->SetRenderState(RenderState::StencilEnable, 0);

        // Copies: a render target into the back buffer, scaled, and part of
        // the back buffer out into another target.
        Ref<Texture> small, copy;
        Ref<Surface> smallLevel, copyLevel, back;
        EXPECT_EQ(d_->CreateTexture(4, 4, 1, kUsageRenderTarget, Format::X8R8G8B8, Pool::Default, small.Out()),
                  Result::Ok);
        EXPECT_EQ(d_->CreateTexture(16, 16, 1, kUsageRenderTarget, Format::X8R8G8B8, Pool::Default, copy.Out()),
                  Result::Ok);
        small->GetSurfaceLevel(0, smallLevel.Out());
        copy->GetSurfaceLevel(0, copyLevel.Out());
        d_->GetBackBuffer(0, 0, back.Out());
        d_->SetRenderTarget(0, smallLevel.Get());
        d_->Clear(0, nullptr, kClearTarget, kGreen, 1.0f, 0);
        Quad(0, 0, 2, 1, kRed);
        d_->SetRenderTarget(0, back.Get());
        const Rect into{40, 40, 48, 56};
        EXPECT_EQ(d_->StretchRect(smallLevel.Get(), nullptr, back.Get(), &into, TextureFilterType::Point), Result::Ok);
        const Rect out{0, 0, 16, 16};
        EXPECT_EQ(d_->StretchRect(back.Get(), &out, copyLevel.Get(), nullptr, TextureFilterType::Point), Result::Ok);
        d_->EndScene();
        return dev_->Read(copyLevel.Get());
    }

    std::optional<testkit::OffscreenDevice> dev_;
    Device* d_ = nullptr;
};

TEST_F(BackBufferTest, WindowFramebufferAndOwnTextureDrawTheSame)
{
    Open(true);
    ASSERT_TRUE(BackBufferInWindow(d_));
    const Picture copiedFromWindow = DrawScene();
    const Picture inWindow = dev_->Read();
    EXPECT_EQ(d_->Present(), Result::Ok);

    // A swap effect that keeps the picture after Present needs a back buffer
    // of its own.
    PresentParameters p = d_->GetPresentParameters();
    p.swapEffect = SwapEffect::Copy;
    ASSERT_EQ(d_->Reset(&p), Result::Ok);
    ASSERT_FALSE(BackBufferInWindow(d_));
    const Picture copiedFromOwn = DrawScene();
    const Picture own = dev_->Read();
    EXPECT_EQ(d_->Present(), Result::Ok);

    // Kept pictures, drawn from their records: in the window, whose back
    // buffer keeps its picture through a swap here, and in a texture.
    Open(false);
    ASSERT_TRUE(BackBufferInWindow(d_));
    const Picture copiedFromKept = DrawScene();
    const Picture kept = dev_->Read();
    EXPECT_EQ(d_->Present(), Result::Ok);
    p = d_->GetPresentParameters();
    p.swapEffect = SwapEffect::Copy;
    ASSERT_EQ(d_->Reset(&p), Result::Ok);
    ASSERT_FALSE(BackBufferInWindow(d_));
    const Picture copiedFromKeptTexture = DrawScene();
    const Picture keptTexture = dev_->Read();
    EXPECT_EQ(d_->Present(), Result::Ok);

    ASSERT_EQ(inWindow.argb.size(), 64u * 64u);
    EXPECT_TRUE(inWindow.argb == own.argb);
    EXPECT_TRUE(inWindow.argb == kept.argb);
    EXPECT_TRUE(inWindow.argb == keptTexture.argb);
    EXPECT_TRUE(copiedFromWindow.argb == copiedFromOwn.argb);
    EXPECT_TRUE(copiedFromWindow.argb == copiedFromKept.argb);
    EXPECT_TRUE(copiedFromWindow.argb == copiedFromKeptTexture.argb);
    // And the picture is the right way up.
    const struct {
        uint32_t x, y, colour;
    } spots[] = {{5, 7, kRed},   {14, 10, kRed},   {4, 40, kGreen},  {11, 43, kGreen},   {12, 43, kBackground},
                 {30, 2, kBlue}, {29, 2, kBackground}, {33, 11, kBlue}, {34, 11, kBackground}, {21, 51, kBackground},
                 {33, 51, kWhite}, {56, 8, 0xFFFFFF00}, {8, 20, 0xFFFF00FF}, {7, 20, kBackground}, {40, 40, kRed},
                 {43, 43, kRed}, {44, 40, kGreen},  {40, 44, kGreen}};
    for (const auto& s : spots)
        EXPECT_EQ(own.At(s.x, s.y), s.colour) << s.x << "," << s.y;
    EXPECT_EQ(copiedFromOwn.At(5, 7), kRed);
    EXPECT_EQ(copiedFromOwn.At(4, 15), kBackground);
}

TEST_F(BackBufferTest, AWindowThatChangesSizeSendsTheBackBufferToATexture)
{
    Open(true);
    ASSERT_TRUE(BackBufferInWindow(d_));
    dev_->Window()->SetClientSize(80, 48);
    ASSERT_EQ(d_->BeginScene(), Result::Ok);
    EXPECT_FALSE(BackBufferInWindow(d_));
    d_->Clear(0, nullptr, kClearTarget, kBackground, 1.0f, 0);
    Quad(5, 7, 10, 4, kRed);
    d_->EndScene();
    const Picture p = dev_->Read();
    ASSERT_EQ(p.width, 64u);
    EXPECT_EQ(p.At(5, 7), kRed);
    EXPECT_EQ(p.At(4, 7), kBackground);
    EXPECT_EQ(p.At(14, 10), kRed);
    EXPECT_EQ(p.At(14, 11), kBackground);
    EXPECT_EQ(d_->Present(), Result::Ok);
}

} // namespace
