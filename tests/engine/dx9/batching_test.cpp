// The renderer's draws reach OpenGL in batches; drawn one by one instead
// (D3D9_UNBATCHED=1 when the device is made), a frame of every kind of draw,
// texture switch, blend, alpha test, filter, transform, stencil mask and
// render-target image comes out pixel for pixel the same; and every change
// the renderer makes to what a draw depends on sends the held draws first.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <vector>

#include "engine/dx9/dx9_cache_pool.h"
#include "engine/dx9/dx9_graphics.h"
#include "engine/dx9/dx9_image_cache.h"
#include "engine/render/graphics.h"
#include "engine/render/image_cache.h"
#include "platform/d3d9/device.h"
#include "tests/engine/dx9/dx9_rig.h"

namespace {

using dx9test::Rig;

struct Frame {
    testkit::Picture screen, image;
    uint32_t draws = 0;    // the renderer's draw calls
    uint32_t glDraws = 0;  // what reached OpenGL
};

// A 4 x 4 texture whose colour and alpha change from texel to texel.
std::vector<uint32_t> Gradient(uint32_t seed)
{
    std::vector<uint32_t> texels(16);
    for (uint32_t i = 0; i < 16; ++i)
        texels[i] = ((i * 17 + seed) & 0xFF) << 24 | ((i * 53 + seed * 7) & 0xFF) << 16 | ((i * 29) & 0xFF) << 8 |
                    ((seed * 91 + i * 11) & 0xFF);
    return texels;
}

class BatchedFrame {
public:
    explicit BatchedFrame(bool unbatched) : rig_(Options())
    {
        if (!rig_.Error().empty())
            return;
        dx9test::UseAsInstance(&rig_.G());
        // The device reads the switch when it is made.
        if (unbatched)
            setenv("D3D9_UNBATCHED", "1", 1);
        ready_ = rig_.G().InitDevice(64, 64, false, 0);
        unsetenv("D3D9_UNBATCHED");
        // Without the targets reserved at start, the image is made to size.
        if (auto* pool = dynamic_cast<DX9CachePool*>(rig_.G().imageCachePool.get()))
            pool->PurgeFree();
        Graphics::PixelSnap = true;
    }
    ~BatchedFrame()
    {
        Graphics::PixelSnap = false;
        Graphics::RenderTargetActive = false;
    }

    bool Ready() const { return ready_; }

    Frame Draw()
    {
        Dx9Graphics& g = rig_.G();
        const std::vector<uint32_t> a = Gradient(1), b = Gradient(2), c = Gradient(3);
        Image* images[3] = {rig_.MakeImage(4, 4, a.data()), rig_.MakeImage(4, 4, b.data()),
                            rig_.MakeImage(2, 2, c.data())};
        ImageCache* target = Graphics::AcquireCacheImage(16, 16, 32, __FILE__, "BatchedFrame", __LINE__);
        Frame f;
        if (!target || !rig_.Begin(0xFF203040))
            return f;

        // Overlapping sprites, the texture changing now and then.
        const int order[] = {0, 0, 1, 0, 2, 2, 1, 1, 0, 2, 0, 1};
        for (int i = 0; i < 12; ++i)
            Rect(float(i * 4), float((i * 7) % 40), 12, 10, 0xFFFFFFFF - uint32_t(i) * 0x10100800, images[order[i]]);
        // A run of one texture, as text and tiles draw: one batch.
        for (int i = 0; i < 16; ++i)
            Rect(float(i * 4), 56, 5, 6, 0xFFFFFFFF, images[2]);
        g.SetAdditive(true);
        for (int i = 0; i < 3; ++i)
            Rect(float(10 + i * 6), 30, 10, 10, 0x80406080, images[i]);
        g.SetAdditive(false);
        g.SetRenderState(kRsAlphaTest, 1);
        g.SetRenderState(kRsAlphaRef, 128);
        Rect(0, 44, 20, 20, 0xFFFFFFFF, images[1]);
        g.SetRenderState(kRsAlphaRef, 2);
        g.SetLinearFilter(false);
        Rect(22, 44, 12, 12, 0xC0FFFFFF, images[0]);
        g.SetLinearFilter(true);

        // A render-target image drawn into mid-frame, then drawn twice.
        target->BeginRender();
        target->Clear(0x80FF8000);
        Rect(2, 2, 8, 8, 0xFFFFFFFF, images[2]);
        Rect(6, 6, 8, 8, 0xA000FF00, nullptr);
        target->EndRender();
        for (int i = 0; i < 2; ++i) {
            ScreenVertex v[6];
            Graphics::BuildQuad(math::Vec2(0.55f + i * 0.2f, 0.6f), math::Vec2(0.25f, 0.25f), math::Vec2(0, 0),
                                math::Vec2(1, 1), 0xFFFFFFFF, v);
            target->Bind(0);
            g.DrawArray(v, 6, kPrimTriangleList);
        }

        // Indexed, two-texture and transformed draws.
        ScreenVertex corners[4];
        const float xs[4] = {39.5f, 47.5f, 47.5f, 39.5f}, ys[4] = {0.5f, 0.5f, 8.5f, 8.5f};
        for (int i = 0; i < 4; ++i)
            corners[i] = {xs[i], ys[i], 0, 1, 0xFF80FF80, xs[i] / 8, ys[i] / 8};
        const uint16_t indices[6] = {0, 1, 2, 0, 2, 3};
        g.SetTexture(0, images[0]);
        g.DrawIndexed(corners, 4, indices, 6, kPrimTriangleList);
        ScreenVertex2 two[4];
        for (int i = 0; i < 4; ++i)
            two[i] = {xs[i] + 12, ys[i], 0, 1, 0x80FFFFFF, 0, 0, xs[i] / 8, ys[i] / 8};
        g.SetTexture(0, images[1]);
        g.SetTexture(1, images[2]);
        g.DrawIndexedTwoTextures(two, 4, indices, 6, kPrimTriangleList);
        g.SetTexture(1, nullptr);
        math::Matrix4 world;
        world.m[12] = 0.25f;
        g.SetTransform(0, world);
        SceneVertex scene[3] = {{-0.5f, 0.0f, 0.5f, 0xFF00FFFF, 0, 0},
                                {0.0f, 0.5f, 0.5f, 0xFFFF00FF, 1, 0},
                                {0.0f, -0.5f, 0.5f, 0xFFFFFF00, 0, 1}};
        g.SetTexture(0, nullptr);
        g.DrawArrayUP(scene, 3, kPrimTriangleList);

        // A stencil mask, then drawing through it.
        g.SetStencil(1, 1, 0xFF, 0, 2, 0);
        g.SetRenderState(kRsColourWrite, 0);
        Rect(50, 20, 6, 30, 0xFFFFFFFF, nullptr);
        g.SetRenderState(kRsColourWrite, 0xF);
        g.SetStencil(3, 1, 0, 0, 0, 0);
        Rect(40, 30, 24, 10, 0xFFFF4000, images[0]);
        g.DisableStencil();
        rig_.End();

        f.screen = rig_.Read();
        f.image = rig_.Read(static_cast<DX9ImageCache*>(target)->Level0());
        f.draws = g.frameDrawCalls;
        f.glDraws = g.Device()->SceneGlDraws();
        Graphics::FreeCacheImage(target);
        return f;
    }

private:
    static Rig::Options Options()
    {
        Rig::Options o;
        o.initDevice = false;
        return o;
    }

    void Rect(float x, float y, float w, float h, uint32_t colour, Image* image)
    {
        ScreenVertex v[6];
        const float lw = rig_.G().width, lh = rig_.G().height;
        Graphics::BuildQuad(math::Vec2(x / lw, y / lh), math::Vec2(w / lw, h / lh), math::Vec2(0, 0),
                            math::Vec2(1, 1), colour, v);
        rig_.G().SetTexture(0, image);
        rig_.G().DrawArray(v, 6, kPrimTriangleList);
    }

    Rig rig_;
    bool ready_ = false;
};

TEST(BatchingTest, BatchedAndUnbatchedFramesAreTheSame)
{
    Frame frames[2];
    for (int unbatched = 0; unbatched < 2; ++unbatched) {
        BatchedFrame frame(unbatched == 1);
        ASSERT_TRUE(frame.Ready());
        frames[unbatched] = frame.Draw();
    }
    const Frame& batched = frames[0];
    const Frame& single = frames[1];
    ASSERT_EQ(batched.screen.argb.size(), 64u * 64u);
    ASSERT_EQ(batched.image.argb.size(), 16u * 16u);
    EXPECT_TRUE(batched.screen.argb == single.screen.argb);
    EXPECT_TRUE(batched.image.argb == single.image.argb);
    // The same calls, far fewer draws for OpenGL.
    EXPECT_EQ(batched.draws, single.draws);
    EXPECT_EQ(single.glDraws, single.draws);
    EXPECT_LE(batched.glDraws + 15, single.glDraws);
}

// Through the renderer's own setters: every change of what a draw depends
// on sends the draws held so far before the next one joins; setting what is
// already set does not.
TEST(BatchingTest, EveryStateChangeSendsThePendingDraws)
{
    Rig rig;
    ASSERT_TRUE(rig.Error().empty()) << rig.Error();
    dx9test::UseAsInstance(&rig.G());
    Dx9Graphics& g = rig.G();
    const std::vector<uint32_t> a = Gradient(1), b = Gradient(2);
    Image* first = rig.MakeImage(4, 4, a.data());
    Image* second = rig.MakeImage(4, 4, b.data());
    ImageCache* target = Graphics::AcquireCacheImage(16, 16, 32, __FILE__, "EveryStateChange", __LINE__);
    ASSERT_NE(target, nullptr);
    math::Matrix4 moved;
    moved.m[12] = 0.25f;
    auto quad = [&](float x) {
        ScreenVertex v[6];
        Graphics::BuildQuad(math::Vec2(x, 0.1f), math::Vec2(0.1f, 0.1f), math::Vec2(0, 0), math::Vec2(1, 1),
                            0xFFFFFFFF, v);
        g.DrawArray(v, 6, kPrimTriangleList);
    };
    struct Case {
        const char* name;
        std::function<void()> change;
        uint32_t draws; // GL draws for: quad, change, quad
    };
    const Case cases[] = {
        // Draws of several images share one GL draw.
        {"another image", [&] { g.SetTexture(0, second); }, 1},
        {"the same image", [&] { g.SetTexture(0, first); }, 1},
        {"additive", [&] { g.SetAdditive(true); }, 2},
        {"alpha reference", [&] { g.SetRenderState(kRsAlphaRef, 100); }, 2},
        {"alpha reference as it is", [&] { g.SetRenderState(kRsAlphaRef, 2); }, 1},
        {"alpha test off", [&] { g.SetRenderState(kRsAlphaTest, 0); }, 2},
        {"blend factor", [&] { g.SetRenderState(kRsDestBlend, kBlendOne); }, 2},
        {"colour write", [&] { g.SetRenderState(kRsColourWrite, 0x7); }, 2},
        {"point filter", [&] { g.SetLinearFilter(false); }, 2},
        {"clamped addressing", [&] { g.SetAddressMode(0, false, false); }, 2},
        {"stage operation", [&] { g.SetStageState(0, kStageColourOp, kStageOpAdd); }, 2},
        {"transform", [&] { g.SetTransform(kTransformWorld, moved); }, 2},
        {"viewport", [&] { g.SetViewport(Viewport{0, 0, 32, 32, 0, 1}); }, 2},
        {"stencil", [&] { g.SetStencil(kStencilAlways, 1, 0xFF, kStencilOpKeep, kStencilOpReplace, kStencilOpKeep); },
         2},
        {"render target", [&] { target->BeginRender(); target->EndRender(); }, 2},
        {"clear", [&] { g.Clear(0xFF000000, 1.0f, 0, true, false, false); }, 2},
    };
    ASSERT_TRUE(rig.Begin(0xFF000000));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Put back what the previous case changed, outside the count.
        g.SetDefaultStates();
        g.DisableStencil();
        g.SetTransform(kTransformWorld, math::Matrix4());
        g.SetViewport(Viewport{0, 0, 64, 64, 0, 1});
        g.SetTexture(0, first);
        g.EndScene();
        ASSERT_TRUE(g.BeginScene());
        quad(0.1f);
        c.change();
        quad(0.5f);
        g.EndScene();
        EXPECT_EQ(g.Device()->SceneGlDraws(), c.draws);
        ASSERT_TRUE(g.BeginScene());
    }
    rig.End();
    Graphics::FreeCacheImage(target);
    dx9test::UseAsInstance(nullptr);
}

} // namespace
