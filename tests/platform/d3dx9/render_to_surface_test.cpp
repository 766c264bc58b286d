// Drawing into render-target textures through a render-to-surface object
// on a real offscreen device.
#include <gtest/gtest.h>

#include "platform/d3d9/device.h"
#include "platform/d3d9/surface.h"
#include "platform/d3d9/texture.h"
#include "platform/d3dx9/render_to_surface.h"
#include "platform/d3dx9/texture_create.h"
#include "tests/platform/d3dx9/texture_test_util.h"
#include "tests/support/offscreen_device.h"

namespace {

using d3d9::Format;
using d3d9::Ref;
using d3dx9::RenderToSurface;
using d3dx9::Result;
using texture_test::Solid;
using texture_test::SurfacePixels;

// Gives each test its own device, a 16 x 8 render-target texture with its top surface, and a
// render-to-surface object of the same size and format. The back buffer is kept so that tests can
// check it is the target again after a scene. A failed ASSERT in SetUp keeps the test body from
// running.
class RenderToSurfaceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dev_.Ok()) << dev_.Error();
        d_ = dev_.Device();
        ASSERT_EQ(d3dx9::CreateTexture(d_, 16, 8, 1, d3d9::kUsageRenderTarget, Format::A8R8G8B8,
                                       d3d9::Pool::Default, target_.Out()),
                  Result::Ok);
        ASSERT_EQ(target_->GetSurfaceLevel(0, level_.Out()), d3d9::Result::Ok);
        ASSERT_EQ(RenderToSurface::Create(d_, 16, 8, Format::A8R8G8B8, rts_.Out()), Result::Ok);
        ASSERT_EQ(d_->GetBackBuffer(0, 0, back_.Out()), d3d9::Result::Ok);
    }

    // The local Ref ends with the function, so the pointer is for comparing with surfaces the
    // fixture holds, not for keeping.
    d3d9::Surface* CurrentTarget()
    {
        Ref<d3d9::Surface> current;
        d_->GetRenderTarget(0, current.Out());
        return current.Get();
    }

    // Declared first, so it is destroyed last: members go in reverse order, and everything below
    // was made from this device.
    testkit::OffscreenDevice dev_;
    d3d9::Device* d_ = nullptr;
    Ref<d3d9::Texture> target_;
    Ref<d3d9::Surface> level_, back_;
    Ref<RenderToSurface> rts_;
};

TEST_F(RenderToSurfaceTest, AScenePaintsTheSurfaceAndGivesTheTargetBack)
{
    // Paints the back buffer while it is still the target, so the last check can tell whether the
    // scene touched it.
    d_->Clear(0, nullptr, d3d9::kClearTarget, 0xFF000000, 1.0f, 0);
    // With no viewport given the whole surface is drawn to, as the clear to 0xFF336699 shows.
    ASSERT_EQ(rts_->BeginScene(level_.Get(), nullptr), Result::Ok);
    EXPECT_TRUE(d_->InScene());
    EXPECT_EQ(CurrentTarget(), level_.Get());
    d_->Clear(0, nullptr, d3d9::kClearTarget, 0xFF336699, 1.0f, 0);
    // Clear is confined to the viewport, so just the 4 x 2 corner takes the second colour. Pixel
    // (3,1) becomes 0x80FF0000 and (4,1) keeps 0xFF336699.
    const d3d9::Viewport corner{0, 0, 4, 2, 0.0f, 1.0f};
    d_->SetViewport(corner);
    d_->Clear(0, nullptr, d3d9::kClearTarget, 0x80FF0000, 1.0f, 0);
    ASSERT_EQ(rts_->EndScene(), Result::Ok);
    EXPECT_FALSE(d_->InScene());
    EXPECT_EQ(CurrentTarget(), back_.Get());
    // The scene left a viewport 4 wide, so reading 64, the back buffer's width, shows that
    // EndScene put the old one back.
    d3d9::Viewport viewport;
    d_->GetViewport(&viewport);
    EXPECT_EQ(viewport.width, 64u);

    const auto pixels = SurfacePixels(d_, level_.Get());
    ASSERT_EQ(pixels.size(), 16u * 8u);
    for (uint32_t y = 0; y < 8; ++y)
        for (uint32_t x = 0; x < 16; ++x)
            EXPECT_EQ(pixels[y * 16 + x], x < 4 && y < 2 ? 0x80FF0000u : 0xFF336699u) << x << "," << y;
    // The back buffer was left alone.
    EXPECT_EQ(SurfacePixels(d_, back_.Get()), Solid(64, 64, 0xFF000000));
}

TEST_F(RenderToSurfaceTest, ADeviceSceneAlreadyRunningIsNeitherNestedNorEnded)
{
    // Fills the whole surface with blue first, so the edge of the narrower second pass can be
    // seen.
    ASSERT_EQ(rts_->BeginScene(level_.Get(), nullptr), Result::Ok);
    d_->Clear(0, nullptr, d3d9::kClearTarget, 0xFF0000FF, 1.0f, 0);
    ASSERT_EQ(rts_->EndScene(), Result::Ok);

    // This scene belongs to the caller. The object must draw inside it and leave it open, so that
    // the caller's own EndScene still succeeds.
    ASSERT_EQ(d_->BeginScene(), d3d9::Result::Ok);
    const d3d9::Viewport viewport{0, 0, 8, 8, 0.0f, 1.0f};
    ASSERT_EQ(rts_->BeginScene(level_.Get(), &viewport), Result::Ok);
    d_->Clear(0, nullptr, d3d9::kClearTarget, 0xFF00FF00, 1.0f, 0);
    ASSERT_EQ(rts_->EndScene(), Result::Ok);
    EXPECT_TRUE(d_->InScene());
    EXPECT_EQ(d_->EndScene(), d3d9::Result::Ok);
    const auto pixels = SurfacePixels(d_, level_.Get());
    ASSERT_EQ(pixels.size(), 16u * 8u);
    // In the first row, index 7 is the last column of the 8 wide viewport and index 8 the first
    // one outside it, still blue from the first pass.
    EXPECT_EQ(pixels[7], 0xFF00FF00u);
    EXPECT_EQ(pixels[8], 0xFF0000FFu);
}

TEST_F(RenderToSurfaceTest, MisuseIsRefused)
{
    ASSERT_EQ(rts_->BeginScene(level_.Get(), nullptr), Result::Ok);
    // The refused call must leave the running scene intact, since the EndScene after it still has
    // to succeed.
    EXPECT_EQ(rts_->BeginScene(level_.Get(), nullptr), Result::InvalidCall); // already running
    ASSERT_EQ(rts_->EndScene(), Result::Ok);
    EXPECT_EQ(rts_->EndScene(), Result::InvalidCall); // nothing running

    Ref<RenderToSurface> other;
    ASSERT_EQ(RenderToSurface::Create(d_, 8, 8, Format::A8R8G8B8, other.Out()), Result::Ok);
    EXPECT_EQ(other->BeginScene(level_.Get(), nullptr), Result::InvalidCall); // another size
    Ref<d3d9::Surface> plain;
    ASSERT_EQ(d_->CreateOffscreenPlainSurface(16, 8, Format::A8R8G8B8, d3d9::Pool::SystemMem, plain.Out()),
              d3d9::Result::Ok);
    EXPECT_EQ(rts_->BeginScene(plain.Get(), nullptr), Result::InvalidCall); // not a render target
    // Neither refused BeginScene may leave its surface behind as the device's target.
    EXPECT_EQ(CurrentTarget(), back_.Get());
    EXPECT_EQ(RenderToSurface::Create(nullptr, 8, 8, Format::A8R8G8B8, other.Out()), Result::InvalidCall);
}

} // namespace
