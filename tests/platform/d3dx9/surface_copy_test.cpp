// Copies between surfaces on a real offscreen device: reading render
// targets and the back buffer, decompressing blocks, rectangles, scaling,
// and the destinations a copy refuses.
#include <gtest/gtest.h>

#include "platform/d3d9/device.h"
#include "platform/d3d9/surface.h"
#include "platform/d3d9/texture.h"
#include "platform/d3dx9/surface_copy.h"
#include "platform/d3dx9/texture_create.h"
#include "tests/platform/d3dx9/texture_test_util.h"
#include "tests/support/image_fixtures.h"
#include "tests/support/offscreen_device.h"

namespace {

using d3d9::Format;
using d3d9::Ref;
using d3dx9::Filter;
using d3dx9::Result;
using texture_test::Solid;
using texture_test::SurfacePixels;

// Tests paint the back buffer or make system-memory surfaces, copy with LoadSurfaceFromSurface,
// then read the destination as 0xAARRGGBB values. The device member outlives the surface
// references held in the test bodies.
class SurfaceCopyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // When no device can be made the test stops here, before its body would use d_.
        ASSERT_TRUE(dev_.Ok()) << dev_.Error();
        d_ = dev_.Device();
    }

    // System-memory surfaces can be read back without a device, which is why the tests pass null
    // to SurfacePixels for them. A failed creation is reported here, but the reference is still
    // returned.
    Ref<d3d9::Surface> Plain(uint32_t w, uint32_t h, Format f = Format::A8R8G8B8)
    {
        Ref<d3d9::Surface> s;
        EXPECT_EQ(d_->CreateOffscreenPlainSurface(w, h, f, d3d9::Pool::SystemMem, s.Out()), d3d9::Result::Ok);
        return s;
    }

    // Clears the back buffer to one colour with a second colour in the
    // rectangle given.
    void PaintBackBuffer(uint32_t outside, uint32_t inside, const d3d9::Rect& r)
    {
        // No rectangles means the whole target. This clear must come first, or it would wipe out
        // the second colour.
        d_->Clear(0, nullptr, d3d9::kClearTarget, outside, 1.0f, 0);
        d_->Clear(1, &r, d3d9::kClearTarget, inside, 1.0f, 0);
    }

    testkit::OffscreenDevice dev_;
    d3d9::Device* d_ = nullptr;
};

TEST_F(SurfaceCopyTest, TheBackBufferIsReadThroughTheDeviceAndScaledByBoxes)
{
    PaintBackBuffer(0xFF102030, 0xFFF0E0D0, {0, 0, 32, 32}); // the top-left quarter
    Ref<d3d9::Surface> back;
    ASSERT_EQ(d_->GetBackBuffer(0, 0, back.Out()), d3d9::Result::Ok);

    // Without the device a render target cannot be read.
    Ref<d3d9::Surface> full = Plain(64, 64);
    EXPECT_EQ(d3dx9::LoadSurfaceFromSurface(nullptr, full.Get(), nullptr, back.Get(), nullptr, Filter::None),
              Result::InvalidCall);

    Ref<d3d9::Surface> half = Plain(32, 32);
    // Halving 64 x 64 averages 2 x 2 boxes. The painted edge at 32 falls between two boxes, so no
    // box mixes the colours and the result is exact, with the edge now at 16.
    ASSERT_EQ(d3dx9::LoadSurfaceFromSurface(d_, half.Get(), nullptr, back.Get(), nullptr, Filter::Box), Result::Ok);
    const auto pixels = SurfacePixels(nullptr, half.Get());
    ASSERT_EQ(pixels.size(), 32u * 32u);
    for (uint32_t y = 0; y < 32; ++y)
        for (uint32_t x = 0; x < 32; ++x)
            ASSERT_EQ(pixels[y * 32 + x], x < 16 && y < 16 ? 0xFFF0E0D0u : 0xFF102030u) << x << "," << y;
}

TEST_F(SurfaceCopyTest, RectanglesPickThePartAndThePlace)
{
    // The painted rectangle is 4 wide and 2 high, and the copy takes exactly this part.
    PaintBackBuffer(0xFF000000, 0xFFFF0000, {10, 20, 14, 22});
    Ref<d3d9::Surface> back;
    ASSERT_EQ(d_->GetBackBuffer(0, 0, back.Out()), d3d9::Result::Ok);
    Ref<d3d9::Surface> target = Plain(8, 8, Format::X8R8G8B8);
    // Both rectangles measure 4 x 2, so the pixels are moved without scaling: source (10, 20)
    // lands on (2, 3).
    const d3d9::Rect from{10, 20, 14, 22}, to{2, 3, 6, 5};
    ASSERT_EQ(d3dx9::LoadSurfaceFromSurface(d_, target.Get(), &to, back.Get(), &from, Filter::None), Result::Ok);
    const auto pixels = SurfacePixels(nullptr, target.Get());
    // Pixels outside the destination rectangle must read as black. The target has no alpha
    // channel, so its pixels read back with alpha FF.
    for (uint32_t y = 0; y < 8; ++y)
        for (uint32_t x = 0; x < 8; ++x)
            EXPECT_EQ(pixels[y * 8 + x], x >= 2 && x < 6 && y >= 3 && y < 5 ? 0xFFFF0000u : 0xFF000000u)
                << x << "," << y;

    // The right and bottom edges at 70 pass the 64 x 64 back buffer. A source rectangle that is
    // only partly inside is refused as a whole.
    const d3d9::Rect outside{60, 60, 70, 70};
    EXPECT_EQ(d3dx9::LoadSurfaceFromSurface(d_, target.Get(), nullptr, back.Get(), &outside, Filter::None),
              Result::InvalidCall);
}

TEST_F(SurfaceCopyTest, BlocksAreDecodedIntoNarrowerFormats)
{
    // One DXT5 block: opaque red above a transparent bottom half.
    const std::vector<uint8_t> block = {0xFF, 0x00, 0x00, 0x00, 0x00, 0x49, 0x92, 0x24,
                                        0x00, 0xF8, 0x00, 0xF8, 0, 0, 0, 0};
    const auto file = testkit::MakeDdsFile(4, 4, 0, false, "DXT5", block);
    Ref<d3d9::Texture> t;
    d3dx9::TextureLoad load;
    load.mipLevels = 1;
    ASSERT_EQ(d3dx9::CreateTextureFromFileInMemoryEx(d_, file.data(), file.size(), load, nullptr, t.Out()),
              Result::Ok);
    Ref<d3d9::Surface> level;
    ASSERT_EQ(t->GetSurfaceLevel(0, level.Out()), d3d9::Result::Ok);

    Ref<d3d9::Surface> argb = Plain(4, 4);
    // The source is a texture level and not a render target, so the copy works without a device.
    ASSERT_EQ(d3dx9::LoadSurfaceFromSurface(nullptr, argb.Get(), nullptr, level.Get(), nullptr, Filter::None),
              Result::Ok);
    auto expected = Solid(4, 2, 0xFFFF0000);
    // The transparent half still carries red in its colour channels. The copy must keep that
    // colour and not turn it into zero.
    const auto clear = Solid(4, 2, 0x00FF0000);
    expected.insert(expected.end(), clear.begin(), clear.end());
    EXPECT_EQ(SurfacePixels(nullptr, argb.Get()), expected);

    Ref<d3d9::Surface> a1 = Plain(4, 4, Format::A1R5G5B5);
    ASSERT_EQ(d3dx9::LoadSurfaceFromSurface(nullptr, a1.Get(), nullptr, level.Get(), nullptr, Filter::None),
              Result::Ok);
    // The narrower format loses nothing here: alpha 255 and 0 fit in one bit, and red 255 becomes
    // 31 in five bits and expands back to 255. The same expected pixels therefore serve both
    // copies.
    EXPECT_EQ(SurfacePixels(nullptr, a1.Get()), expected);
}

TEST_F(SurfaceCopyTest, RenderTargetAndBlockDestinationsAreRefused)
{
    Ref<d3d9::Surface> back;
    ASSERT_EQ(d_->GetBackBuffer(0, 0, back.Out()), d3d9::Result::Ok);
    Ref<d3d9::Surface> source = Plain(4, 4);
    // Passing a device does not help: it allows reading a render target, not writing to one
    // through this call.
    EXPECT_EQ(d3dx9::LoadSurfaceFromSurface(d_, back.Get(), nullptr, source.Get(), nullptr, Filter::None),
              Result::InvalidCall);
    // Block formats can be a source but not a destination. The code is NotAvailable here, as
    // opposed to InvalidCall for the render target above.
    Ref<d3d9::Surface> blocks = Plain(4, 4, Format::Dxt1);
    EXPECT_EQ(d3dx9::LoadSurfaceFromSurface(d_, blocks.Get(), nullptr, source.Get(), nullptr, Filter::None),
              Result::NotAvailable);
}

} // namespace
