// Textures, surfaces and copies on a real offscreen device: how each pixel
// format samples, locking and partial updates, render-target textures,
// read-back and stretch copies, textures made on another thread, and levels
// handed their pixels whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <thread>
#include <utility>
#include <vector>

#include "platform/d3d9/device.h"
#include "platform/d3d9/fixed_pipeline.h"
#include "platform/d3d9/format.h"
#include "platform/d3d9/image_store.h"
#include "platform/d3d9/surface.h"
#include "platform/d3d9/texture.h"
#include "tests/support/offscreen_device.h"

namespace {

using namespace d3d9;
using testkit::BuildPixelQuad;
using testkit::NearColour;
using testkit::Picture;
using testkit::ScreenVertex;

// Each test starts with a back buffer cleared to opaque black and stage 0 set so that a texture
// multiplies with the vertex colour. A white quad therefore shows the texels unchanged. dev_ owns
// the device and d_ only borrows it. A test's own textures and surfaces are locals of its body, so
// they are released before the fixture takes the device down.
class ResourceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here makes the test framework skip the test body, so no test runs with
        // d_ still null.
        ASSERT_TRUE(dev_.Ok()) << dev_.Error();
        d_ = dev_.Device();
        d_->SetRenderState(RenderState::CullMode, kCullNone);
        // The first argument and the colour operation stay at Direct3D's defaults for stage 0,
        // texture and modulate. The lines here supply what the defaults leave out, above all
        // alpha, which would otherwise not be multiplied.
        d_->SetTextureStageState(0, TextureStageState::ColorArg2, kTaDiffuse);
        d_->SetTextureStageState(0, TextureStageState::AlphaOp, kTopModulate);
        d_->SetTextureStageState(0, TextureStageState::AlphaArg2, kTaDiffuse);
        // Several tests expect 0xFF000000 just outside what they drew, so they rely on this clear.
        d_->Clear(0, nullptr, kClearTarget, 0xFF000000, 1.0f, 0);
    }

    // Draws into whatever render target is current and leaves `t` bound at stage 0 afterwards. The
    // assertions return from this helper only: a test that calls it carries on and then fails on
    // the pixels it reads.
    void DrawTexture(BaseTexture* t, float x, float y, float w, float h)
    {
        ASSERT_EQ(d_->SetTexture(0, t), Result::Ok);
        ScreenVertex v[6];
        BuildPixelQuad(x, y, w, h, 0xFFFFFFFF, v);
        ASSERT_TRUE(dev_.DrawQuads(v, 6));
    }

    // Returns the texture and, through `level`, the surface of its single level, which is what
    // SetRenderTarget and the read-back take. If creation fails the result is null and `level` is
    // left as it was. The pool has to be Default, as a managed render target is refused.
    Ref<Texture> RenderTarget(uint32_t w, uint32_t h, Ref<Surface>* level, Format f = Format::A8R8G8B8)
    {
        Ref<Texture> t;
        EXPECT_EQ(d_->CreateTexture(w, h, 1, kUsageRenderTarget, f, Pool::Default, t.Out()), Result::Ok);
        if (t) {
            EXPECT_EQ(t->GetSurfaceLevel(0, level->Out()), Result::Ok);
        }
        return t;
    }

    testkit::OffscreenDevice dev_;
    Device* d_ = nullptr;
};

// Each format goes the whole way: raw bytes into a locked level, a draw into a render target that
// has alpha, and a read-back of one pixel. The target is not cleared between cases, because each
// quad covers all 4 x 4 pixels of it.
TEST_F(ResourceTest, EachFormatSamplesAsTheDeviceFormatDoes)
{
    struct Case {
        Format format;
        std::vector<uint8_t> bytes;  // level 0 of a 4x4 texture: one pixel repeated, or one block
        uint32_t expected;           // ARGB as sampled
    };
    auto repeat = [](std::vector<uint8_t> pixel, uint32_t pitch) {
        std::vector<uint8_t> out;
        for (uint32_t y = 0; y < 4; ++y) {
            for (uint32_t x = 0; x < 4; ++x)
                out.insert(out.end(), pixel.begin(), pixel.end());
            // Brings each row to exactly `pitch` bytes, with zeros after the pixels if there is
            // room. In the cases below four pixels fill the row already, such as 4 x 3 = 12 for
            // R8G8B8.
            out.resize((y + 1) * pitch, 0);
        }
        return out;
    };
    // Bytes are in memory order, lowest first, so 0x33 0x22 0x11 0x80 is the pixel 0x80112233.
    // Narrow channels widen to the full range: 0xF0 0x80 is the A4R4G4B4 pixel 0x80F0, whose alpha
    // 8 becomes 0x88 and whose green 15 becomes 0xFF. A8 samples with black colour, and L8 repeats
    // its one value in red, green and blue.
    const Case cases[] = {
        {Format::A8R8G8B8, repeat({0x33, 0x22, 0x11, 0x80}, 16), 0x80112233},
        {Format::X8R8G8B8, repeat({0x33, 0x22, 0x11, 0x00}, 16), 0xFF112233},
        {Format::R8G8B8, repeat({0x33, 0x22, 0x11}, 12), 0xFF112233},
        {Format::R5G6B5, repeat({0x00, 0xF8}, 8), 0xFFFF0000},
        {Format::X1R5G5B5, repeat({0x1F, 0x00}, 8), 0xFF0000FF},
        {Format::A1R5G5B5, repeat({0xE0, 0x03}, 8), 0x0000FF00},
        {Format::A4R4G4B4, repeat({0xF0, 0x80}, 8), 0x8800FF00},
        {Format::A8, repeat({0x40}, 4), 0x40000000},
        {Format::L8, repeat({0x80}, 4), 0xFF808080},
        {Format::A8L8, repeat({0x80, 0x40}, 8), 0x40808080},
        // One block: end points red and blue, every index 0.
        {Format::Dxt1, {0x00, 0xF8, 0x1F, 0x00, 0, 0, 0, 0}, 0xFFFF0000},
        // Alpha end points 0x80 and 0, every alpha index 0; colour green.
        {Format::Dxt5, {0x80, 0x00, 0, 0, 0, 0, 0, 0, 0xE0, 0x07, 0x00, 0x00, 0, 0, 0, 0}, 0x8000FF00},
    };
    Ref<Surface> level;
    Ref<Texture> target = RenderTarget(4, 4, &level);
    ASSERT_EQ(d_->SetRenderTarget(0, level.Get()), Result::Ok);
    // Straight copy of the texel, alpha included.
    d_->SetTextureStageState(0, TextureStageState::ColorOp, kTopSelectArg1);
    d_->SetTextureStageState(0, TextureStageState::AlphaOp, kTopSelectArg1);
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.format));
        Ref<Texture> t;
        ASSERT_EQ(d_->CreateTexture(4, 4, 1, 0, c.format, Pool::Managed, t.Out()), Result::Ok);
        LockedRect lr;
        ASSERT_EQ(t->LockRect(0, &lr, nullptr, 0), Result::Ok);
        // The single memcpy below is right only if the level has no padding and the case supplies
        // all of it. Rows are counted in blocks for the compressed formats: the one Dxt1 block
        // makes a single row of 8 bytes, while R5G6B5 has 4 rows of 8.
        ASSERT_EQ(static_cast<size_t>(lr.pitch) * RowCount(c.format, 4), c.bytes.size());
        std::memcpy(lr.bits, c.bytes.data(), c.bytes.size());
        ASSERT_EQ(t->UnlockRect(0), Result::Ok);
        DrawTexture(t.Get(), 0, 0, 4, 4);
        const Picture p = dev_.Read(level.Get());
        EXPECT_TRUE(NearColour(p.At(1, 2), c.expected, 1)) << std::hex << p.At(1, 2) << " for " << c.expected;
    }
}

// The texture memory the device reports free counts what the GPU holds:
// an A4R4G4B4 picture is held there with 8 bits a channel.
TEST_F(ResourceTest, TextureMemoryCountsTheBytesTheGpuHolds)
{
    const struct {
        Format format;
        uint64_t bytesPerPixel;
    } cases[] = {{Format::A8R8G8B8, 4}, {Format::A4R4G4B4, 4}, {Format::R5G6B5, 2}, {Format::A8, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.format));
        Ref<Texture> t;
        ASSERT_EQ(d_->CreateTexture(16, 16, 1, 0, c.format, Pool::Managed, t.Out()), Result::Ok);
        const detail::GlContext& context = t->Store()->Context();
        // Taken after creation but before the first lock. The lock and unlock that follow write no
        // pixel, yet must be enough for the level to be counted: 16 x 16 x 4 = 1024 bytes for
        // A4R4G4B4, though its pixels are 2 bytes each in a locked level.
        const uint64_t before = context.TextureBytes();
        LockedRect lr;
        ASSERT_EQ(t->LockRect(0, &lr, nullptr, 0), Result::Ok);
        ASSERT_EQ(t->UnlockRect(0), Result::Ok);
        EXPECT_EQ(context.TextureBytes() - before, 16u * 16u * c.bytesPerPixel);
        // The memory must be given back as soon as the texture is released, with no frame in
        // between. `context` is read again after this, so it has to outlive the texture it was
        // reached through.
        t.Reset();
        EXPECT_EQ(context.TextureBytes(), before);
    }
}

// Follows one texture through a full lock, a partial lock and a read-only lock, drawing it after
// each one to see what the GPU holds. The steps build on each other: the later checks expect the
// blue written first.
TEST_F(ResourceTest, LockedRectanglesReachTheGpuWhenUnlocked)
{
    Ref<Texture> t;
    ASSERT_EQ(d_->CreateTexture(4, 4, 1, 0, Format::X8R8G8B8, Pool::Managed, t.Out()), Result::Ok);
    LockedRect lr;
    ASSERT_EQ(t->LockRect(0, &lr, nullptr, 0), Result::Ok);
    // The loop below still writes through `lr`, so this also relies on a refused lock leaving the
    // earlier pointer and pitch in place.
    EXPECT_EQ(t->LockRect(0, &lr, nullptr, 0), Result::InvalidCall);  // already locked
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            static_cast<uint32_t*>(lr.bits)[y * lr.pitch / 4 + x] = 0xFF0000FF;
    ASSERT_EQ(t->UnlockRect(0), Result::Ok);
    EXPECT_EQ(t->UnlockRect(0), Result::InvalidCall);
    DrawTexture(t.Get(), 0, 0, 4, 4);
    EXPECT_EQ(dev_.Read().At(3, 3), 0xFF0000FFu);

    // A locked sub-rectangle points at its own first pixel.
    const Rect r{2, 1, 3, 2};
    // Right and bottom are exclusive, so this locks the one pixel at column 2, row 1. The
    // neighbours checked below, (1, 1) and (2, 2), must stay blue.
    ASSERT_EQ(t->LockRect(0, &lr, &r, 0), Result::Ok);
    *static_cast<uint32_t*>(lr.bits) = 0xFFFF0000;
    ASSERT_EQ(t->UnlockRect(0), Result::Ok);
    DrawTexture(t.Get(), 0, 0, 4, 4);
    const Picture p = dev_.Read();
    EXPECT_EQ(p.At(2, 1), 0xFFFF0000u);
    EXPECT_EQ(p.At(1, 1), 0xFF0000FFu);
    EXPECT_EQ(p.At(2, 2), 0xFF0000FFu);

    // A read-only lock changes nothing on the GPU.
    ASSERT_EQ(t->LockRect(0, &lr, nullptr, kLockReadOnly), Result::Ok);
    // Written through the read-only lock on purpose: the draw below must still show the old blue,
    // which proves that this unlock sends nothing up.
    static_cast<uint32_t*>(lr.bits)[0] = 0xFF00FF00;
    ASSERT_EQ(t->UnlockRect(0), Result::Ok);
    DrawTexture(t.Get(), 0, 0, 4, 4);
    EXPECT_EQ(dev_.Read().At(0, 0), 0xFF0000FFu);

    // Its right edge is 5 on a level 4 pixels wide. The lock after it names level 1 of a texture
    // that has only level 0.
    const Rect outside{3, 3, 5, 4};
    EXPECT_EQ(t->LockRect(0, &lr, &outside, 0), Result::InvalidCall);
    EXPECT_EQ(t->LockRect(1, &lr, nullptr, 0), Result::InvalidCall);
}

// OpenGL counts rows from the bottom and Direct3D from the top. The red block fills only the upper
// left 8 x 4 of a 16 x 16 target, so a picture turned over anywhere, in drawing, reading back or
// sampling, puts green at (0, 0).
TEST_F(ResourceTest, RenderTargetTextureKeepsItsTopRowOnTop)
{
    Ref<Surface> level;
    Ref<Texture> target = RenderTarget(16, 16, &level);
    ASSERT_EQ(d_->SetRenderTarget(0, level.Get()), Result::Ok);
    Viewport vp;
    d_->GetViewport(&vp);
    EXPECT_EQ(vp.width, 16u);  // the viewport follows the new target
    ASSERT_EQ(d_->Clear(0, nullptr, kClearTarget, 0xFF00FF00, 1.0f, 0), Result::Ok);
    ScreenVertex v[6];
    BuildPixelQuad(0, 0, 8, 4, 0xFFFF0000, v);
    ASSERT_TRUE(dev_.DrawQuads(v, 6));
    // Render targets cannot be locked; they are read back instead.
    LockedRect lr;
    EXPECT_EQ(level->LockRect(&lr, nullptr, 0), Result::InvalidCall);
    // (7, 3) is the last pixel inside the red block; (8, 0) and (0, 4) are the first ones outside
    // it, to the right and below.
    const Picture inTarget = dev_.Read(level.Get());
    EXPECT_EQ(inTarget.At(0, 0), 0xFFFF0000u);
    EXPECT_EQ(inTarget.At(7, 3), 0xFFFF0000u);
    EXPECT_EQ(inTarget.At(8, 0), 0xFF00FF00u);
    EXPECT_EQ(inTarget.At(0, 4), 0xFF00FF00u);

    Ref<Surface> back;
    ASSERT_EQ(d_->GetBackBuffer(0, 0, back.Out()), Result::Ok);
    // The texture must stop being the render target before it is sampled, or the draw would read
    // and write the same pixels.
    ASSERT_EQ(d_->SetRenderTarget(0, back.Get()), Result::Ok);
    DrawTexture(target.Get(), 20, 30, 16, 16);
    const Picture p = dev_.Read();
    // The same corners as before, moved by (20, 30): (27, 33) is (7, 3) of the texture. (19, 30)
    // lies left of the quad and still has the black of SetUp, since the green clear went to the
    // texture.
    EXPECT_EQ(p.At(20, 30), 0xFFFF0000u);
    EXPECT_EQ(p.At(27, 33), 0xFFFF0000u);
    EXPECT_EQ(p.At(28, 30), 0xFF00FF00u);
    EXPECT_EQ(p.At(20, 34), 0xFF00FF00u);
    EXPECT_EQ(p.At(19, 30), 0xFF000000u);

    EXPECT_EQ(d_->SetRenderTarget(0, nullptr), Result::InvalidCall);
}

// An A8 target keeps no colour, so the test looks at the bytes themselves. The quad is 2 pixels
// wide with alpha 0x60 over a clear to 0.
TEST_F(ResourceTest, AlphaOnlyTargetKeepsTheAlphaThatWasDrawn)
{
    Ref<Surface> level;
    Ref<Texture> target = RenderTarget(4, 4, &level, Format::A8);
    ASSERT_TRUE(target);
    ASSERT_EQ(d_->SetRenderTarget(0, level.Get()), Result::Ok);
    ASSERT_EQ(d_->Clear(0, nullptr, kClearTarget, 0x00000000, 1.0f, 0), Result::Ok);
    ScreenVertex v[6];
    BuildPixelQuad(0, 0, 2, 4, 0x60FFFFFF, v);
    ASSERT_TRUE(dev_.DrawQuads(v, 6));
    Ref<Surface> copy;
    // A render target cannot be locked, so its pixels are copied to a system-memory surface of the
    // same size and format, which can.
    ASSERT_EQ(d_->CreateOffscreenPlainSurface(4, 4, Format::A8, Pool::SystemMem, copy.Out()), Result::Ok);
    ASSERT_EQ(d_->GetRenderTargetData(level.Get(), copy.Get()), Result::Ok);
    LockedRect lr;
    ASSERT_EQ(copy->LockRect(&lr, nullptr, kLockReadOnly), Result::Ok);
    // The pitch is in bytes and so is the pointer, which makes this row 1. Column 1 is the last
    // one the quad covers, column 2 the first it does not.
    const uint8_t* row = static_cast<const uint8_t*>(lr.bits) + lr.pitch;
    EXPECT_EQ(row[1], 0x60);
    EXPECT_EQ(row[2], 0x00);
    copy->UnlockRect();
}

TEST_F(ResourceTest, StretchRectCopiesIntoRenderTargets)
{
    // From a lockable surface: its pixels, scaled twice by point sampling.
    Ref<Surface> plain;
    ASSERT_EQ(d_->CreateOffscreenPlainSurface(2, 2, Format::A8R8G8B8, Pool::Default, plain.Out()), Result::Ok);
    LockedRect lr;
    ASSERT_EQ(plain->LockRect(&lr, nullptr, 0), Result::Ok);
    const uint32_t texels[4] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF};
    // Copied a row at a time because the pitch may be larger than the 8 bytes of two pixels.
    for (int y = 0; y < 2; ++y)
        std::memcpy(static_cast<uint8_t*>(lr.bits) + y * lr.pitch, texels + 2 * y, 8);
    ASSERT_EQ(plain->UnlockRect(), Result::Ok);
    Ref<Surface> back;
    ASSERT_EQ(d_->GetBackBuffer(0, 0, back.Out()), Result::Ok);
    // Two texels become four pixels each way, so each texel covers 2 x 2. Pixel (13, 11) is 3 and
    // 1 from the corner, which halves to texel (1, 0), or texels[1]. (14, 14) is already outside,
    // as right and bottom are exclusive.
    const Rect to{10, 10, 14, 14};
    ASSERT_EQ(d_->StretchRect(plain.Get(), nullptr, back.Get(), &to, TextureFilterType::Point), Result::Ok);
    Picture p = dev_.Read();
    EXPECT_EQ(p.At(10, 10), texels[0]);
    EXPECT_EQ(p.At(13, 11), texels[1]);
    EXPECT_EQ(p.At(11, 13), texels[2]);
    EXPECT_EQ(p.At(13, 13), texels[3]);
    EXPECT_EQ(p.At(14, 14), 0xFF000000u);

    // From the back buffer into a render-target texture, one to one.
    Ref<Surface> level;
    Ref<Texture> target = RenderTarget(4, 4, &level);
    const Rect from{10, 10, 14, 14};
    // No destination rectangle means the whole 4 x 4 level, the same size as `from`, so nothing is
    // scaled. The corners checked show that the copy also keeps the top row on top.
    ASSERT_EQ(d_->StretchRect(back.Get(), &from, level.Get(), nullptr, TextureFilterType::None), Result::Ok);
    p = dev_.Read(level.Get());
    EXPECT_EQ(p.At(0, 0), texels[0]);
    EXPECT_EQ(p.At(3, 3), texels[3]);

    // Only render targets receive; rectangles must lie inside.
    EXPECT_EQ(d_->StretchRect(back.Get(), nullptr, plain.Get(), nullptr, TextureFilterType::None), Result::InvalidCall);
    // This is outside only while the back buffer is less than 70 pixels wide or high. A larger
    // offscreen device would need another rectangle here.
    const Rect outside{60, 60, 70, 70};
    EXPECT_EQ(d_->StretchRect(back.Get(), &outside, level.Get(), nullptr, TextureFilterType::None),
              Result::InvalidCall);
}

TEST_F(ResourceTest, UpdateTextureCopiesSystemMemoryIntoARenderTarget)
{
    // The render-target pool's restore path: a system copy written back.
    Ref<Texture> staging;
    ASSERT_EQ(d_->CreateTexture(4, 4, 1, kUsageDynamic, Format::A8R8G8B8, Pool::SystemMem, staging.Out()), Result::Ok);
    LockedRect lr;
    ASSERT_EQ(staging->LockRect(0, &lr, nullptr, kLockDiscard), Result::Ok);
    // The upper and lower halves differ, so a copy that turned the rows over would be seen at (0,
    // 0) and (3, 3).
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            static_cast<uint32_t*>(lr.bits)[y * lr.pitch / 4 + x] = y < 2 ? 0xFF123456 : 0xFF654321;
    ASSERT_EQ(staging->UnlockRect(0), Result::Ok);
    Ref<Surface> level;
    Ref<Texture> target = RenderTarget(4, 4, &level);
    // Nothing is drawn in this test: the read-back below sees the copied pixels straight from the
    // target.
    ASSERT_EQ(d_->UpdateTexture(staging.Get(), target.Get()), Result::Ok);
    const Picture p = dev_.Read(level.Get());
    EXPECT_EQ(p.At(0, 0), 0xFF123456u);
    EXPECT_EQ(p.At(3, 3), 0xFF654321u);
    // The source must be in system memory.
    EXPECT_EQ(d_->UpdateTexture(target.Get(), staging.Get()), Result::InvalidCall);
}

TEST_F(ResourceTest, MipLevelsAndCubeFacesLockOnTheirOwn)
{
    Ref<Texture> t;
    // A level count of 0 asks for the full chain, each side halving down to 1. Level 2 of 8 x 4 is
    // thus 2 x 1, since a side never goes below 1.
    ASSERT_EQ(d_->CreateTexture(8, 4, 0, 0, Format::A8R8G8B8, Pool::Managed, t.Out()), Result::Ok);
    EXPECT_EQ(t->GetLevelCount(), 4u);  // 8x4, 4x2, 2x1, 1x1
    SurfaceDesc desc;
    ASSERT_EQ(t->GetLevelDesc(2, &desc), Result::Ok);
    EXPECT_EQ(desc.width, 2u);
    EXPECT_EQ(desc.height, 1u);
    LockedRect lr;
    ASSERT_EQ(t->LockRect(3, &lr, nullptr, 0), Result::Ok);
    // The smallest level is not padded: one pixel of 4 bytes is a pitch of 4.
    EXPECT_EQ(lr.pitch, 4);
    ASSERT_EQ(t->UnlockRect(3), Result::Ok);

    Ref<CubeTexture> cube;
    ASSERT_EQ(d_->CreateCubeTexture(8, 1, 0, Format::A8R8G8B8, Pool::Managed, cube.Out()), Result::Ok);
    // This face stays locked while the next line locks another, so the lock state has to be kept
    // for each face and not for the whole cube. Both locks share `lr`, which is fine because
    // neither pointer is used.
    ASSERT_EQ(cube->LockRect(CubeFace::NegativeY, 0, &lr, nullptr, 0), Result::Ok);
    EXPECT_EQ(cube->LockRect(CubeFace::PositiveX, 0, &lr, nullptr, 0), Result::Ok);  // another face
    EXPECT_EQ(cube->UnlockRect(CubeFace::NegativeY, 0), Result::Ok);
    EXPECT_EQ(cube->UnlockRect(CubeFace::PositiveX, 0), Result::Ok);
    EXPECT_EQ(cube->GetType(), ResourceType::CubeTexture);

    EXPECT_EQ(d_->CreateTexture(0, 4, 1, 0, Format::A8R8G8B8, Pool::Managed, t.Out()), Result::InvalidCall);
    EXPECT_EQ(d_->CreateTexture(4, 4, 1, kUsageRenderTarget, Format::A8R8G8B8, Pool::Managed, t.Out()),
              Result::InvalidCall);
    // A compressed format cannot be drawn into. This is reported as not available, unlike the bad
    // size and the wrong pool above, which are invalid calls.
    EXPECT_EQ(d_->CreateTexture(4, 4, 1, kUsageRenderTarget, Format::Dxt1, Pool::Default, t.Out()),
              Result::NotAvailable);
}

// The worker may create, lock and fill textures, but binding one for drawing is refused there. The
// main thread touches neither texture until the worker has been joined.
TEST_F(ResourceTest, TexturesWrittenOnAnotherThreadAreDrawnOnTheMainThread)
{
    // Made and filled on a worker, as the loading screen's worker does.
    Texture* made = nullptr;
    // Starts as Ok so that the InvalidCall expected later can only have come from the worker's own
    // SetTexture.
    Result drawState = Result::Ok;
    Ref<Texture> existing;
    ASSERT_EQ(d_->CreateTexture(2, 2, 1, 0, Format::A8R8G8B8, Pool::Managed, existing.Out()), Result::Ok);
    std::thread worker([&] {
        auto fill = [](Texture* t, uint32_t colour) {
            LockedRect lr;
            // A failed lock is not reported here. It shows later, when the main thread draws the
            // texture and finds the wrong colour.
            if (Failed(t->LockRect(0, &lr, nullptr, 0)))
                return;
            for (int y = 0; y < 2; ++y)
                for (int x = 0; x < 2; ++x)
                    static_cast<uint32_t*>(lr.bits)[y * lr.pitch / 4 + x] = colour;
            t->UnlockRect(0);
        };
        if (Succeeded(d_->CreateTexture(2, 2, 1, 0, Format::A8R8G8B8, Pool::Managed, &made)))
            fill(made, 0xFF00FFFF);
        fill(existing.Get(), 0xFFFF00FF);
        // Drawing belongs to the main thread.
        drawState = d_->SetTexture(0, made);
    });
    // The join is what makes `made`, `drawState` and the pixels visible to this thread, so nothing
    // the worker wrote may be read before it.
    worker.join();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(drawState, Result::InvalidCall);
    Ref<Texture> fresh(made);
    ASSERT_EQ(d_->BeginScene(), Result::Ok);
    DrawTexture(fresh.Get(), 0, 0, 2, 2);
    // Also replaces the first texture at stage 0, so the device is no longer bound to `fresh` when
    // it is released below.
    DrawTexture(existing.Get(), 4, 0, 2, 2);
    d_->EndScene();
    const Picture p = dev_.Read();
    EXPECT_EQ(p.At(1, 1), 0xFF00FFFFu);
    EXPECT_EQ(p.At(5, 1), 0xFFFF00FFu);

    // Released on a worker: the GL texture goes at the next frame.
    std::thread releaser([t = fresh] {});
    fresh.Reset();
    releaser.join();
    // An empty scene after the join gives the release a frame in which to take effect, on the
    // thread that draws.
    EXPECT_EQ(d_->BeginScene(), Result::Ok);
    EXPECT_EQ(d_->EndScene(), Result::Ok);
}

// AdoptLevel takes a ready block of pixels in place of a lock and a copy. The test covers a level
// never written, the blocks that must be refused, and then one that is accepted and must be seen
// by both drawing and locking.
TEST_F(ResourceTest, ALevelHandedOverWholeIsWhatIsDrawnAndLocked)
{
    Ref<Texture> t;
    ASSERT_EQ(d_->CreateTexture(4, 2, 1, 0, Format::A8R8G8B8, Pool::Managed, t.Out()), Result::Ok);
    detail::ImageStore& store = *t->Store();
    // Never written: drawn as transparent black, with nothing of it seen.
    detail::UvBox seen;
    // The call succeeds for an unwritten level and reports an empty box; it does not fail for want
    // of pixels.
    ASSERT_TRUE(store.SeenUv(&seen));
    EXPECT_TRUE(seen.Empty());
    ASSERT_EQ(d_->BeginScene(), Result::Ok);
    d_->Clear(0, nullptr, kClearTarget, 0xFF102030, 1.0f, 0);
    DrawTexture(t.Get(), 0, 0, 4, 2);
    d_->EndScene();
    // Alpha is masked off. Black here shows that the quad was really drawn, as the background was
    // just cleared to 0x102030.
    EXPECT_EQ(dev_.Read().At(1, 1) & 0x00FFFFFFu, 0u);

    auto block = [](size_t pixels, uint32_t colour) {
        detail::ZeroedBytes bytes;
        EXPECT_TRUE(bytes.Allocate(pixels * 4));
        for (size_t i = 0; i < pixels; ++i)
            std::memcpy(bytes.data() + i * 4, &colour, 4);
        return bytes;
    };
    // One row short: 4 x 1 pixels are 16 bytes, but the 4 x 2 level needs 32. The next block has
    // the right size, but index 1 is out of range for a texture with a single level.
    EXPECT_EQ(store.AdoptLevel(0, 0, block(4 * 1, 0xFF00FF00)), Result::InvalidCall);
    EXPECT_EQ(store.AdoptLevel(0, 1, block(4 * 2, 0xFF00FF00)), Result::InvalidCall);
    LockedRect lr;
    ASSERT_EQ(t->LockRect(0, &lr, nullptr, 0), Result::Ok);
    // Refused while the level is locked, because the holder of the lock still has a pointer to the
    // level's present bytes.
    EXPECT_EQ(store.AdoptLevel(0, 0, block(4 * 2, 0xFF00FF00)), Result::InvalidCall);
    t->UnlockRect(0);

    // Kept in a variable, unlike the refused blocks, so that the checks after the move can see
    // that it gave its bytes up.
    detail::ZeroedBytes whole = block(4 * 2, 0xFFFF8000);
    ASSERT_EQ(store.AdoptLevel(0, 0, std::move(whole)), Result::Ok);
    EXPECT_EQ(whole.data(), nullptr);
    EXPECT_EQ(whole.size(), 0u);
    ASSERT_EQ(d_->BeginScene(), Result::Ok);
    DrawTexture(t.Get(), 0, 0, 4, 2);
    d_->EndScene();
    const Picture p = dev_.Read();
    EXPECT_EQ(p.At(0, 0), 0xFFFF8000u);
    EXPECT_EQ(p.At(3, 1), 0xFFFF8000u);
    ASSERT_EQ(t->LockRect(0, &lr, nullptr, kLockReadOnly), Result::Ok);
    // Row 1, column 3, the last pixel. It shows that a lock returns the adopted pixels and not the
    // ones the level had before.
    EXPECT_EQ(static_cast<const uint32_t*>(lr.bits)[lr.pitch / 4 + 3], 0xFFFF8000u);
    t->UnlockRect(0);
}

// The byte X8R8G8B8 leaves unused holds whatever the program wrote there:
// the GPU's texels have an alpha of 255 after every kind of upload, while
// a lock still returns the bytes as written.
TEST_F(ResourceTest, AnOpaqueTextureHoldsAlphaOneOnTheGpuAndItsBytesAsWritten)
{
    // A fixed seed gives the same pixels in every run, so a failure can be repeated.
    std::mt19937 random(7);
    // Writes random colours, the unused byte 0 on even rows and random on
    // odd ones; what was written, row after row.
    auto write = [&random](void* bits, int32_t pitch, uint32_t width, uint32_t height) {
        std::vector<uint32_t> written;
        for (uint32_t y = 0; y < height; ++y)
            for (uint32_t x = 0; x < width; ++x) {
                const uint32_t pixel = static_cast<uint32_t>(random());
                // The unused byte varies to catch different mistakes: 0 on even rows would show as
                // transparent if it reached the GPU, and random values on odd rows must come back
                // from a lock untouched. A random 0xAB123456 is written as 0x00123456 on row 0 but
                // whole on row 1.
                written.push_back(y % 2 ? pixel : pixel & 0x00FFFFFFu);
                static_cast<uint32_t*>(bits)[y * pitch / 4 + x] = written.back();
            }
        return written;
    };
    // Returns an empty list if the level cannot be locked. That can never equal the texels read
    // back in `check`, so the failure is still noticed, even when this ran on the worker.
    auto writeLevel = [&write](Texture* t, uint32_t level) {
        SurfaceDesc desc;
        LockedRect lr;
        if (Failed(t->GetLevelDesc(level, &desc)) || Failed(t->LockRect(level, &lr, nullptr, 0)))
            return std::vector<uint32_t>();
        std::vector<uint32_t> written = write(lr.bits, lr.pitch, desc.width, desc.height);
        t->UnlockRect(level);
        return written;
    };
    // The system copy of a level, as a lock returns it, and what the GPU holds.
    auto bytes = [](Texture* t, uint32_t level) {
        SurfaceDesc desc;
        EXPECT_EQ(t->GetLevelDesc(level, &desc), Result::Ok);
        std::vector<uint32_t> out;
        LockedRect lr;
        if (Failed(t->LockRect(level, &lr, nullptr, kLockReadOnly)))
            return out;
        for (uint32_t y = 0; y < desc.height; ++y)
            for (uint32_t x = 0; x < desc.width; ++x)
                out.push_back(static_cast<const uint32_t*>(lr.bits)[y * lr.pitch / 4 + x]);
        t->UnlockRect(level);
        return out;
    };
    // Reads the GL texture directly, past the Direct3D interface, so it has to run on the thread
    // that owns the GL context.
    auto texels = [](Texture* t, uint32_t level) {
        SurfaceDesc desc;
        EXPECT_EQ(t->GetLevelDesc(level, &desc), Result::Ok);
        std::vector<uint32_t> out(size_t(desc.width) * desc.height);
        glActiveTexture(detail::FixedPipeline::kUploadUnit);
        glBindTexture(GL_TEXTURE_2D, t->Store()->Texture());
        // Pixels are 4 bytes, so an alignment of 4 adds no padding between rows, and width x
        // height values are enough room even for a row of 3.
        glPixelStorei(GL_PACK_ALIGNMENT, 4);
        // This format and type give each pixel as one 0xAARRGGBB value, the layout `write` uses,
        // so the two lists compare directly.
        glGetTexImage(GL_TEXTURE_2D, static_cast<GLint>(level), GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, out.data());
        return out;
    };
    // One list of written pixels serves both checks: as it is for the bytes of a lock, and with
    // the top byte set to 0xFF for the GPU. 0x00123456 must be read back from GL as 0xFF123456.
    auto check = [&](Texture* t, uint32_t level, const std::vector<uint32_t>& written) {
        EXPECT_EQ(bytes(t, level), written);
        std::vector<uint32_t> opaque = written;
        for (uint32_t& pixel : opaque)
            pixel |= 0xFF000000u;
        EXPECT_EQ(texels(t, level), opaque);
    };

    // Rows of 7, 3 and 5 pixels: some go four at a time, some one by one.
    // Both levels written on a worker go up together when first used.
    Ref<Texture> t;
    // Level 0 is 7 x 5 and level 1 is 3 x 2, each side halved and rounded down.
    ASSERT_EQ(d_->CreateTexture(7, 5, 2, 0, Format::X8R8G8B8, Pool::Managed, t.Out()), Result::Ok);
    std::vector<uint32_t> level0, level1;
    std::thread worker([&] {
        level0 = writeLevel(t.Get(), 0);
        level1 = writeLevel(t.Get(), 1);
    });
    worker.join();
    {
        SCOPED_TRACE("first upload");
        check(t.Get(), 0, level0);
        check(t.Get(), 1, level1);
    }
    // Then a level on its own, and a sub-rectangle through a surface.
    level1 = writeLevel(t.Get(), 1);
    Ref<Surface> surface;
    ASSERT_EQ(t->GetSurfaceLevel(0, surface.Out()), Result::Ok);
    const Rect part{2, 1, 7, 3};
    LockedRect lr;
    ASSERT_EQ(surface->LockRect(&lr, &part, 0), Result::Ok);
    // The part is 7 - 2 = 5 wide and 3 - 1 = 2 high. The pitch is the one the lock returned, so
    // the second row lands below the first in the level.
    const std::vector<uint32_t> inPart = write(lr.bits, lr.pitch, 5, 2);
    ASSERT_EQ(surface->UnlockRect(), Result::Ok);
    // Brings the expected level up to date with the same change. Part row `y` is level row 1 + y,
    // starting at column 2, so its first pixel goes to index 1 x 7 + 2 = 9.
    for (uint32_t y = 0; y < 2; ++y)
        std::copy_n(inPart.begin() + y * 5, 5, level0.begin() + (1 + y) * 7 + 2);
    {
        SCOPED_TRACE("a level, and a sub-rectangle of a surface");
        check(t.Get(), 0, level0);
        check(t.Get(), 1, level1);
    }

    // Copied in from system memory; a change taller than a strip of upload.
    Ref<Texture> staging, copy;
    ASSERT_EQ(d_->CreateTexture(256, 300, 1, 0, Format::X8R8G8B8, Pool::SystemMem, staging.Out()), Result::Ok);
    ASSERT_EQ(d_->CreateTexture(256, 300, 1, 0, Format::X8R8G8B8, Pool::Default, copy.Out()), Result::Ok);
    copy->Store()->Texture();  // made now, so that the copy goes up as a change
    const std::vector<uint32_t> copied = writeLevel(staging.Get(), 0);
    ASSERT_EQ(d_->UpdateTexture(staging.Get(), copy.Get()), Result::Ok);
    {
        SCOPED_TRACE("copied from system memory");
        check(copy.Get(), 0, copied);
    }

    // Handed over whole.
    detail::ZeroedBytes whole;
    // Exactly the size of level 0, 5 rows of 7 x 4 = 28 bytes with no padding, as AdoptLevel
    // refuses a block of another size.
    ASSERT_TRUE(whole.Allocate(7 * 4 * 5));
    // The block must be filled before it is moved away, and the list kept in level0 is then what
    // the last check compares against.
    level0 = write(whole.data(), 7 * 4, 7, 5);
    ASSERT_EQ(t->Store()->AdoptLevel(0, 0, std::move(whole)), Result::Ok);
    {
        SCOPED_TRACE("handed over whole");
        check(t.Get(), 0, level0);
    }
}

} // namespace
