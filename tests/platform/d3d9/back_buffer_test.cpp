// Where the back buffer lives: in the window's own framebuffer when that can
// hold it (no copy at Present; a kept picture only where the window keeps
// its back buffer through a swap), else in a texture of its own that
// Present copies (a kept picture's rows from the bottom). All draw, clear,
// cut, stencil, copy and read back the same pixels; a window that changes
// size without a Reset moves a back buffer in the window into a texture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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

// A present that gives the window only what changed copies, for each
// changed rectangle of the back buffer, the window part WindowPartOf names:
// it must hold every window pixel whose sample (bilinear, or nearest at the
// same size) reads a changed texel, scaled either way, and little more.
TEST(WindowPartTest, HoldsEveryPixelThatSamplesAChangedTexel)
{
    struct Case {
        const char* what;
        uint32_t backWidth, backHeight;
        int32_t width, height;
        Rect changed;
    };
    const Case cases[] = {
        {"shrunk, inside", 1321, 743, 1290, 730, {157, 268, 254, 365}},
        {"shrunk more, at the top left", 1321, 743, 1200, 700, {0, 0, 40, 30}},
        {"shrunk, at the bottom right", 1366, 768, 1310, 737, {1300, 700, 1366, 768}},
        {"one texel", 1366, 768, 1310, 737, {683, 400, 684, 401}},
        {"grown", 200, 100, 513, 301, {37, 11, 38, 60}},
        {"the same size", 96, 64, 96, 64, {10, 20, 30, 21}},
    };
    // The first and last texel a window pixel's sample reads along an axis
    // (GL's rule for a blit over the whole of both).
    const auto reads = [](int32_t pixel, uint32_t back, int32_t size, int32_t& first, int32_t& last) {
        const double u = (pixel + 0.5) * back / size;
        if (static_cast<int32_t>(back) == size) {
            first = last = static_cast<int32_t>(std::floor(u));
            return;
        }
        const int32_t low = static_cast<int32_t>(std::floor(u - 0.5));
        first = std::max(low, 0);
        last = std::min(low + 1, static_cast<int32_t>(back) - 1);
    };
    for (const Case& c : cases) {
        const Rect part = Device::WindowPartOf(c.changed, c.backWidth, c.backHeight, c.width, c.height);
        EXPECT_GE(part.left, 0) << c.what;
        EXPECT_GE(part.top, 0) << c.what;
        EXPECT_LE(part.right, c.width) << c.what;
        EXPECT_LE(part.bottom, c.height) << c.what;
        // The pixels that must be copied, in GL's rows from the bottom; the
        // window's row y from the top shows back buffer rows from the top.
        Rect needed{c.width, c.height, 0, 0};
        for (int32_t y = 0; y < c.height; ++y) {
            int32_t rowFirst = 0, rowLast = 0;
            reads(y, c.backHeight, c.height, rowFirst, rowLast);
            if (rowLast < c.changed.top || rowFirst >= c.changed.bottom)
                continue;
            for (int32_t x = 0; x < c.width; ++x) {
                int32_t first = 0, last = 0;
                reads(x, c.backWidth, c.width, first, last);
                if (last < c.changed.left || first >= c.changed.right)
                    continue;
                const int32_t glY = c.height - 1 - y;
                needed = {std::min(needed.left, x), std::min(needed.top, glY), std::max(needed.right, x + 1),
                          std::max(needed.bottom, glY + 1)};
            }
        }
        EXPECT_LE(part.left, needed.left) << c.what;
        EXPECT_LE(part.top, needed.top) << c.what;
        EXPECT_GE(part.right, needed.right) << c.what;
        EXPECT_GE(part.bottom, needed.bottom) << c.what;
        // Little more: a few pixels round what is needed.
        EXPECT_GE(part.left, needed.left - 4) << c.what;
        EXPECT_GE(part.top, needed.top - 4) << c.what;
        EXPECT_LE(part.right, needed.right + 4) << c.what;
        EXPECT_LE(part.bottom, needed.bottom + 4) << c.what;
    }
}

} // namespace
