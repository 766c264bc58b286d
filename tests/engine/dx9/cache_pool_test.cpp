// Render-target images and their pool with the real back end on an
// offscreen device: what the pool hands out and takes back, drawing into
// images and drawing them, memory backups, and the loss of the device.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/dx9/dx9_cache_pool.h"
#include "engine/dx9/dx9_graphics.h"
#include "engine/dx9/dx9_image_cache.h"
#include "engine/render/graphics.h"
#include "engine/render/image_cache_filter.h"
#include "engine/util/log.h"
#include "platform/d3d9/device.h"
#include "tests/engine/dx9/dx9_rig.h"
#include "tests/support/colours.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace {

using dx9test::NearRgb;
using dx9test::Rig;

using testkit::kRed;
using testkit::kGreen;
using testkit::kBlue;

// A process-wide renderer with its pool, started the way the window
// handler starts it: logical size = design size, back buffer 64 x 64. The
// two targets the renderer reserves at start are purged unless kept.
class PoolRig {
public:
    // An early return leaves pool_ null, which Ok() reports, so a test asserts Ok() before it
    // touches the pool or the device.
    explicit PoolRig(uint32_t designSize = 64, bool keepReserved = false) : rig_(OptionsFor(designSize))
    {
        if (!rig_.Error().empty())
            return;
        // The renderer has to be the process-wide instance before the device starts, because
        // making a target goes through that instance and InitDevice already makes the two reserved
        // ones.
        dx9test::UseAsInstance(&rig_.G());
        if (!rig_.G().InitDevice(64, 64, false, 0))
            return;
        // The cast gives null for a missing pool as well as for one of another type, and both end
        // as a failed Ok().
        pool_ = dynamic_cast<DX9CachePool*>(rig_.G().imageCachePool.get());
        // A reserved 1024 x 1024 image would satisfy the small 32-bit requests of the tests, so
        // the free list is emptied to make their first images new and their counts start from
        // zero.
        if (pool_ && !keepReserved)
            pool_->PurgeFree();
        Graphics::PixelSnap = true;
    }
    // Both flags are globals that outlive the rig. RenderTargetActive is reset too because a
    // failed assertion can leave a test between BeginRender and EndRender.
    ~PoolRig()
    {
        Graphics::PixelSnap = false;
        Graphics::RenderTargetActive = false;
    }

    bool Ok() const { return pool_ != nullptr; }
    Rig& R() { return rig_; }
    Dx9Graphics& G() { return rig_.G(); }
    DX9CachePool& Pool() { return *pool_; }

    // The "PoolRig" tag ends up in the image's description, where a test looks for it. The result
    // may be null when no target can be made.
    DX9ImageCache* Acquire(uint32_t w, uint32_t h, uint32_t bits = 32)
    {
        return static_cast<DX9ImageCache*>(Graphics::AcquireCacheImage(w, h, bits, __FILE__, "PoolRig", __LINE__));
    }

    // A rectangle in logical pixels, untextured.
    void DrawRect(float x, float y, float w, float h, uint32_t colour)
    {
        // The fractions are taken of the renderer's logical size, not of the image being drawn
        // into. With a logical width of 64, a rectangle 16 wide becomes 0.25 of the screen and
        // covers 16 pixels of a 32-pixel image.
        const float lw = G().width, lh = G().height;
        ScreenVertex v[6];
        Graphics::BuildQuad(math::Vec2(x / lw, y / lh), math::Vec2(w / lw, h / lh), math::Vec2(0, 0),
                            math::Vec2(1, 1), colour, v);
        G().SetTexture(0, nullptr);
        G().DrawArray(v, 6, kPrimTriangleList);
    }

    // The image over the whole screen, through its uv scale.
    void DrawImage(DX9ImageCache& image)
    {
        // GetUVScale turns the corner (1, 1) into the corner of the part in use, so a 32 x 32
        // image handed out for 16 x 16 is sampled from 0 to 0.5.
        math::Vec2 uv;
        image.GetUVScale(uv, math::Vec2(1.0f, 1.0f));
        ScreenVertex v[6];
        Graphics::BuildQuad(math::Vec2(0, 0), math::Vec2(1, 1), math::Vec2(0, 0), uv, 0xFFFFFFFFu, v);
        image.Bind(0);
        G().DrawArray(v, 6, kPrimTriangleList);
    }

    // Left half red, right half blue, drawn into the image.
    bool PaintHalves(DX9ImageCache& image)
    {
        // A refused BeginRender, as on a lost device, must not be followed by EndRender, so the
        // method leaves at once.
        if (!image.BeginRender())
            return false;
        // Blue goes over the image first and red then covers the left half. The half is measured
        // on the image's real width, so in a 32-pixel image held for 16 x 16 the part in use comes
        // out wholly red.
        image.Clear(kBlue);
        DrawRect(0, 0, image.width / 2.0f, float(image.height), kRed);
        image.EndRender();
        return true;
    }

    // Reads the full surface, including pixels outside the part its holder asked for.
    testkit::Picture ReadImage(DX9ImageCache& image) { return rig_.Read(image.Level0()); }

private:
    // Static, because it runs in the constructor's initialiser list before rig_ exists. The device
    // start is switched off here so that the constructor can register the instance first.
    static Rig::Options OptionsFor(uint32_t designSize)
    {
        Rig::Options options;
        options.designWidth = options.designHeight = designSize;
        options.initDevice = false;
        return options;
    }

    Rig rig_;
    // Points into the renderer that rig_ holds and is not owned here.
    DX9CachePool* pool_ = nullptr;
};

bool ShowsHalves(const testkit::Picture& p, uint32_t width, uint32_t height)
{
    // The size is compared first, so a picture of the wrong size is not sampled. The middle
    // samples sit on both sides of the edge: for a width of 32, column 15 must be red and column
    // 16 blue, which catches a shift by one pixel.
    return p.width == width && p.height == height && NearRgb(p.At(1, 1), kRed) &&
           NearRgb(p.At(width / 2 - 1, height - 1), kRed) && NearRgb(p.At(width / 2, 0), kBlue) &&
           NearRgb(p.At(width - 1, height - 1), kBlue);
}

TEST(CachePoolTest, RendererStartsWithTwoReservedTargets)
{
    PoolRig env(64, true);
    ASSERT_TRUE(env.Ok()) << env.R().Error();
    // The nines make a counter that GetCacheStats fails to write show up as a wrong value.
    uint32_t used = 9, free = 9, usedBytes = 9, freeBytes = 9;
    Graphics::GetCacheStats(used, free, usedBytes, freeBytes);
    EXPECT_EQ(used, 0u);
    EXPECT_EQ(free, 2u);
    EXPECT_EQ(usedBytes, 0u);
    EXPECT_EQ(freeBytes, 2u * 1024 * 1024 * 32);
    for (const ImageCache* image : env.Pool().FreeImages()) {
        EXPECT_EQ(image->width, 1024u);
        EXPECT_NE(image->description.find("ImageCachePool::Reserve"), std::string::npos) << image->description;
    }

    DX9CachePool empty(-1.0f, 0, true, false);
    empty.GetStats(used, free, usedBytes, freeBytes);
    // One comparison covers the four counters, since a single one left above zero spoils the sum.
    EXPECT_EQ(used + free + usedBytes + freeBytes, 0u);
}

TEST(CachePoolTest, ExactMatchThenSmallestLargerImageThenNewOne)
{
    PoolRig env;
    ASSERT_TRUE(env.Ok()) << env.R().Error();
    DX9CachePool& pool = env.Pool();

    // Free images of 1024 x 512, 512 x 1024 and 600 x 600.
    std::vector<DX9ImageCache*> made = {env.Acquire(1024, 512), env.Acquire(512, 1024), env.Acquire(600, 600)};
    for (DX9ImageCache* image : made) {
        ASSERT_NE(image, nullptr);
        EXPECT_NE(image->description.find(" New"), std::string::npos) << image->description;
        Graphics::FreeCacheImage(image);
    }

    // The request fits in each of the three free images. The areas are 524288 for both oblong ones
    // and 360000 for 600 x 600, so the last one is chosen.
    DX9ImageCache* smallest = env.Acquire(256, 256);
    EXPECT_EQ(smallest, made[2]);
    math::Vec2 uv;
    smallest->GetUVScale(uv, math::Vec2(1.0f, 1.0f));
    // The surface keeps its 600 pixels while the holder uses 256 of them, so the scale is about
    // 0.427.
    EXPECT_FLOAT_EQ(uv.x, 256.0f / 600.0f);
    EXPECT_FLOAT_EQ(uv.y, 256.0f / 600.0f);
    // The description gives the real size of the surface, not the 256 x 256 that was requested.
    EXPECT_NE(smallest->description.find("[600x600x32]"), std::string::npos) << smallest->description;
    EXPECT_NE(smallest->description.find("(PoolRig) Reused"), std::string::npos) << smallest->description;

    // Equal areas: either of the two oblong images.
    DX9ImageCache* oblong = env.Acquire(256, 256);
    EXPECT_TRUE(oblong == made[0] || oblong == made[1]);

    // Another depth never takes a 32-bit image.
    DX9ImageCache* sixteen = env.Acquire(256, 256, 16);
    ASSERT_NE(sixteen, nullptr);
    // One oblong image is still free and large enough at this point, so the depth alone rules it
    // out.
    EXPECT_NE(sixteen, made[0]);
    EXPECT_NE(sixteen, made[1]);
    EXPECT_EQ(sixteen->bitsPerPixel, 16u);

    // An exact match wins over a larger free image and keeps uv 1.
    Graphics::FreeCacheImage(smallest);
    DX9ImageCache* exact = env.Acquire(600, 600);
    EXPECT_EQ(exact, made[2]);
    // The scale belongs to the hand-out, not to the surface: this same image had 256/600 for its
    // previous holder.
    exact->GetUVScale(uv, math::Vec2(1.0f, 1.0f));
    EXPECT_FLOAT_EQ(uv.x, 1.0f);
    // No more than three images were in use at once, so the peak counts free images as well: the
    // three made first and the 16-bit one.
    EXPECT_EQ(pool.Peak(), 4u);
}

TEST(CachePoolTest, PoolWithoutLargerImagesMakesANewOne)
{
    PoolRig env;
    ASSERT_TRUE(env.Ok()) << env.R().Error();
    // Declared after env, so this pool and its images are destroyed while the renderer still
    // exists.
    DX9CachePool strict(-1.0f, 0, false, false);
    ImageCache* big = strict.Acquire(64, 64, 32, __FILE__, "test", __LINE__);
    ASSERT_NE(big, nullptr);
    // The image has to be free before the next request; while it was in use, getting a different
    // one would prove nothing.
    strict.Free(big);
    ImageCache* small = strict.Acquire(32, 32, 32, __FILE__, "test", __LINE__);
    EXPECT_NE(small, big);
    EXPECT_EQ(small->width, 32u);
}

TEST(CachePoolTest, ImageIsDrawnIntoAndDrawnThroughItsUvScale)
{
    PoolRig env;
    ASSERT_TRUE(env.Ok()) << env.R().Error();
    DX9ImageCache* image = env.Acquire(32, 32);
    ASSERT_NE(image, nullptr);
    // Being handed out does not make an image valid; a finished BeginRender and EndRender pair
    // does.
    EXPECT_FALSE(image->valid);
    ASSERT_TRUE(env.PaintHalves(*image));
    EXPECT_TRUE(image->valid);
    EXPECT_EQ(image->beginCount, 1u);
    EXPECT_EQ(image->endCount, 1u);
    EXPECT_FALSE(Graphics::RenderTargetActive);
    EXPECT_TRUE(ShowsHalves(env.ReadImage(*image), 32, 32));

    // Handed out again for 16 x 16, the image covers a quarter of itself:
    // the uv scale shows just that part on screen.
    Graphics::FreeCacheImage(image);
    DX9ImageCache* reused = env.Acquire(16, 16);
    // The rest of the test needs the larger surface, so a different image ends it here.
    ASSERT_EQ(reused, image);
    ASSERT_TRUE(env.PaintHalves(*reused)); // halves of the whole 32 x 32 target
    ASSERT_TRUE(env.R().Begin(kGreen));
    env.DrawImage(*reused);
    env.R().End();
    const testkit::Picture screen = env.R().Read();
    EXPECT_TRUE(NearRgb(screen.At(2, 2), kRed));
    // Screen column 60 samples the image near column 15.1, still in the red half. Without the uv
    // scale it would sample near column 30, which is blue.
    EXPECT_TRUE(NearRgb(screen.At(60, 60), kRed)) << std::hex << screen.At(60, 60);
}

TEST(CachePoolTest, ALargerImageIsDrawnOnlyWhereItsHolderLooks)
{
    // A 32 x 32 image handed out for 16 x 16 is read through its uv scale
    // only: its clears and draws reach that part and the one pixel beyond
    // it that filtering reads, nothing further; the screen drawn after it
    // is whole again.
    PoolRig env;
    ASSERT_TRUE(env.Ok()) << env.R().Error();
    DX9ImageCache* image = env.Acquire(32, 32);
    ASSERT_NE(image, nullptr);
    Graphics::FreeCacheImage(image);
    DX9ImageCache* reused = env.Acquire(16, 16);
    ASSERT_EQ(reused, image);
    ASSERT_TRUE(reused->BeginRender());
    reused->Clear(kGreen);
    // The rectangle runs to 32, well past the 16 x 16 part, so the pixels checked below show where
    // drawing is cut off.
    env.DrawRect(8, 8, 24, 24, kRed);
    reused->EndRender();
    const testkit::Picture p = env.ReadImage(*reused);
    EXPECT_TRUE(NearRgb(p.At(0, 0), kGreen));
    // Columns 0 to 15 belong to the holder and column 16 is the extra one for filtering, so the
    // clear has to reach it.
    EXPECT_TRUE(NearRgb(p.At(16, 0), kGreen));
    EXPECT_TRUE(NearRgb(p.At(8, 8), kRed));
    EXPECT_TRUE(NearRgb(p.At(16, 16), kRed));
    // Column and row 17 are the first ones outside the limit. Zero means that neither the green
    // clear nor the red rectangle arrived there.
    EXPECT_EQ(p.At(17, 17), 0u) << std::hex << p.At(17, 17);
    EXPECT_EQ(p.At(31, 0), 0u);
    EXPECT_EQ(p.At(0, 31), 0u);

    ASSERT_TRUE(env.R().Begin(kGreen));
    // Nothing is drawn between the two calls. What matters is that EndRender lifts the image's
    // drawing limit and gives the screen back its full area; otherwise the blue rectangle would
    // leave green pixels at the far corner.
    ASSERT_TRUE(reused->BeginRender());
    reused->EndRender();
    env.DrawRect(0, 0, 64, 64, kBlue);
    env.R().End();
    const testkit::Picture screen = env.R().Read();
    EXPECT_TRUE(NearRgb(screen.At(0, 0), kBlue));
    EXPECT_TRUE(NearRgb(screen.At(63, 63), kBlue)) << std::hex << screen.At(63, 63);
}

TEST(CachePoolTest, DrawingIntoAnImageMidFrameLeavesTheScreenWhole)
{
    // Logical 32 x 32 on a 64 x 64 back buffer: the frame draws at scale 2.
    PoolRig env(32);
    ASSERT_TRUE(env.Ok()) << env.R().Error();
    DX9ImageCache* image = env.Acquire(16, 16);
    ASSERT_NE(image, nullptr);

    ASSERT_TRUE(env.R().Begin(kGreen));
    // A non-zero border shows whether drawing into the image saves and restores the value of the
    // interrupted frame.
    Graphics::BorderX = 3;
    ASSERT_TRUE(env.PaintHalves(*image));
    EXPECT_EQ(Graphics::BorderX, 3);
    // The rig does not reset this global, and the screen rectangle drawn later expects no border.
    Graphics::BorderX = 0;
    // A reused image is cleared in its own target, not on the screen.
    Graphics::FreeCacheImage(image);
    // The request is made while the frame is still open, so the clear that comes with reuse has to
    // switch targets and return to the back buffer.
    ASSERT_EQ(env.Acquire(16, 16), image);
    // The frame goes on over the whole back buffer.
    env.DrawRect(16, 16, 16, 16, kBlue); // the bottom-right logical quarter
    env.R().End();

    const testkit::Picture screen = env.R().Read();
    // Green here shows that neither the image's painting nor its clear landed on the back buffer.
    EXPECT_TRUE(NearRgb(screen.At(0, 0), kGreen)) << std::hex << screen.At(0, 0);
    // Logical 16 times scale 2 is pixel 32, the first one the blue quarter covers.
    EXPECT_TRUE(NearRgb(screen.At(32, 32), kBlue));
    EXPECT_TRUE(NearRgb(screen.At(62, 62), kBlue)) << std::hex << screen.At(62, 62);
    const testkit::Picture cleared = env.ReadImage(*image);
    EXPECT_EQ(cleared.At(0, 0), 0u);
    EXPECT_EQ(cleared.At(15, 15), 0u);
    // Reuse has wiped the earlier drawing, so the image stays invalid until its new holder
    // finishes one.
    EXPECT_FALSE(image->valid);
}

TEST(CachePoolTest, ScaleBelowOneShrinksTheUvScale)
{
    // Logical 128 x 128 on a 64 x 64 back buffer: draws at half size.
    PoolRig env(128);
    ASSERT_TRUE(env.Ok()) << env.R().Error();
    DX9ImageCache* image = env.Acquire(128, 128);
    ASSERT_NE(image, nullptr);
    ASSERT_TRUE(image->BeginRender());
    image->Clear(0);
    env.DrawRect(0, 0, 128, 128, kRed);
    image->EndRender();
    math::Vec2 uv;
    image->GetUVScale(uv, math::Vec2(1.0f, 1.0f));
    // The 128 logical pixels fill 64 pixels of the 128-pixel surface, so half of it is in use.
    EXPECT_FLOAT_EQ(uv.x, 0.5f);
    EXPECT_FLOAT_EQ(uv.y, 0.5f);
    const testkit::Picture p = env.ReadImage(*image);
    EXPECT_TRUE(NearRgb(p.At(63, 63), kRed));
    EXPECT_EQ(p.At(64, 64), 0u);
}

TEST(CachePoolTest, FreeingTwiceIsLoggedAndIgnored)
{
    PoolRig env;
    ASSERT_TRUE(env.Ok()) << env.R().Error();
    DX9ImageCache* image = env.Acquire(32, 32);
    Graphics::FreeCacheImage(image);
    // The capture starts after the first, legitimate release, so the count of one belongs to the
    // second.
    testkit::LogCapture log;
    Graphics::FreeCacheImage(image);
    EXPECT_EQ(log.Count("Render target freed twice, ignored: [32x32x32]", util::MSG_ERROR), 1) << log.All();
    // A second entry for the same image would let the pool hand it to two holders.
    EXPECT_EQ(env.Pool().FreeImages().size(), 1u);
    EXPECT_TRUE(env.Pool().UsedImages().empty());

    // Two holders never share it.
    DX9ImageCache* first = env.Acquire(32, 32);
    DX9ImageCache* second = env.Acquire(32, 32);
    EXPECT_EQ(first, image);
    EXPECT_NE(second, image);
    // Releasing null is accepted and leaves both holders' images in use.
    Graphics::FreeCacheImage(nullptr);
    EXPECT_EQ(env.Pool().UsedImages().size(), 2u);
}

TEST(CachePoolTest, DeviceLossDropsTheTargetsAndTheNextUseRebuildsThem)
{
    PoolRig env;
    ASSERT_TRUE(env.Ok()) << env.R().Error();
    DX9ImageCache* image = env.Acquire(32, 32);
    ASSERT_TRUE(env.PaintHalves(*image));
    testkit::LogCapture log;

    env.G().Device()->ForceLost(1);
    EXPECT_FALSE(env.G().BeginScene());
    EXPECT_FALSE(image->BeginRender()); // nothing can be drawn while lost
    // A refused BeginRender is not counted, so the counter still shows the painting done before
    // the loss.
    EXPECT_EQ(image->beginCount, 1u);
    // Direct3D 9 refuses to reset a device while resources in its default pool exist, so the
    // targets are released before ResetDevice.
    env.G().ReleaseDeviceResources();
    EXPECT_FALSE(image->valid);
    // The image object itself survives and its holder's pointer stays usable; just the surfaces
    // are gone.
    EXPECT_EQ(image->Texture(), nullptr);
    uint32_t used, free, usedBytes, freeBytes;
    Graphics::GetCacheStats(used, free, usedBytes, freeBytes);
    EXPECT_EQ(usedBytes + freeBytes, 0u);
    ASSERT_TRUE(env.G().ResetDevice(64, 64, false));

    // BeginRender finds the target missing and makes it again, so the holder needs no special step
    // after a reset.
    ASSERT_TRUE(env.PaintHalves(*image));
    EXPECT_TRUE(log.Contains("recreating render target 32x32", util::MSG_INIT)) << log.All();
    EXPECT_TRUE(image->valid);
    EXPECT_TRUE(ShowsHalves(env.ReadImage(*image), 32, 32));
}

TEST(CachePoolTest, BackupSurvivesTheLossOfTheTargetAndCopiesIntoAnother)
{
    PoolRig env;
    ASSERT_TRUE(env.Ok()) << env.R().Error();
    DX9ImageCache* image = env.Acquire(32, 32);
    EXPECT_FALSE(image->Backup()); // nothing finished yet
    ASSERT_TRUE(env.PaintHalves(*image));
    ASSERT_TRUE(image->Backup());
    // The target counts as width times height times bits, 32768, and the backup adds four bytes a
    // pixel, 4096, which gives 36864.
    EXPECT_EQ(image->GetMemorySize(), 32u * 32 * 32 + 4 * 32 * 32);

    // Stands in for a device loss: the target goes while the backup in memory remains.
    image->ReleaseSurfaces();
    EXPECT_EQ(image->GetMemorySize(), 4u * 32 * 32);
    ASSERT_TRUE(image->Restore());
    EXPECT_TRUE(image->valid);
    EXPECT_TRUE(ShowsHalves(env.ReadImage(*image), 32, 32));

    DX9ImageCache* copy = env.Acquire(32, 32);
    // The copy has not been drawn into, so its validity and its pixels both come from the source's
    // backup.
    copy->CopyFrom(image);
    EXPECT_TRUE(copy->valid);
    EXPECT_TRUE(ShowsHalves(env.ReadImage(*copy), 32, 32));

    // A backup of another size is refused and nothing changes.
    DX9ImageCache* small = env.Acquire(16, 16);
    ASSERT_TRUE(small->BeginRender());
    small->Clear(kGreen);
    small->EndRender();
    small->CopyFrom(image);
    // CopyFrom has passed on the 32-pixel backup, yet Restore refuses it because the target is 16
    // pixels wide. The green pixels must therefore survive.
    EXPECT_EQ(small->BackupWidth(), 32u);
    EXPECT_FALSE(small->Restore());
    EXPECT_TRUE(NearRgb(env.ReadImage(*small).At(8, 8), kGreen));

    // Freeing drops the backup.
    Graphics::FreeCacheImage(image);
    EXPECT_FALSE(image->HasBackup());
}

TEST(CachePoolTest, SixteenBitTargetBacksUpItsOwnRowLength)
{
    PoolRig env;
    ASSERT_TRUE(env.Ok()) << env.R().Error();
    DX9ImageCache* image = env.Acquire(32, 32, 16);
    ASSERT_NE(image, nullptr);
    ASSERT_TRUE(env.PaintHalves(*image));
    ASSERT_TRUE(image->Backup());
    // With the target gone, the pixels shown below can come from nowhere but the backup. A row of
    // 32 pixels takes 64 bytes at 16 bits, half of what a 32-bit image needs, and a wrong row
    // length would garble the halves.
    image->ReleaseSurfaces();
    ASSERT_TRUE(image->Restore());
    ASSERT_TRUE(env.R().Begin(0xFF000000u));
    env.DrawImage(*image);
    env.R().End();
    const testkit::Picture screen = env.R().Read();
    // A 16-bit format keeps fewer bits per channel, so the colours are compared with a wider
    // tolerance.
    EXPECT_TRUE(NearRgb(screen.At(2, 2), kRed, 8)) << std::hex << screen.At(2, 2);
    EXPECT_TRUE(NearRgb(screen.At(60, 60), kBlue, 8)) << std::hex << screen.At(60, 60);
}

void SwapRedAndBlue(uint32_t* pixels, uint32_t width, uint32_t height, void* userData)
{
    *static_cast<uint32_t*>(userData) = width * height;
    // The pixels are walked as one unbroken run, so the caller has to pass rows without padding
    // between them.
    for (uint32_t i = 0; i < width * height; ++i) {
        const uint32_t p = pixels[i];
        // Alpha and green stay in place while the outer two channels trade positions: 0xFF112233
        // becomes 0xFF332211.
        pixels[i] = (p & 0xFF00FF00u) | ((p >> 16) & 0xFFu) | ((p & 0xFFu) << 16);
    }
}

// Runs the callback through ProcessPixels, as the effects' filter does.
struct SwappingFilter : ImageCacheFilter {
    bool Apply(ImageCache& image, const int32_t*, int32_t, int32_t, int32_t) override
    {
        ++calls;
        // The address of seen travels as the callback's user data, and the result of ProcessPixels
        // becomes the result of ApplyFilter.
        return image.ProcessPixels(&SwapRedAndBlue, &seen);
    }
    int calls = 0;
    uint32_t seen = 0;
};

TEST(CachePoolTest, PixelsAreProcessedInPlaceAndFiltersRunThroughThem)
{
    PoolRig env;
    ASSERT_TRUE(env.Ok()) << env.R().Error();
    DX9ImageCache* image = env.Acquire(32, 32);
    ASSERT_TRUE(env.PaintHalves(*image));
    // The filter installed below ignores the kernel, so its values do not affect the pixels
    // checked here.
    const int32_t kernel[9] = {1, 1, 1, 1, 1, 1, 1, 1, 1};
    {
        testkit::LogCapture log;
        EXPECT_FALSE(image->ApplyFilter(kernel, 3, 3, 9));
        EXPECT_TRUE(log.Contains("No image filter is installed", util::MSG_ERROR));
    }
    SwappingFilter filter;
    ImageCacheFilter::Install(&filter);
    EXPECT_TRUE(image->ApplyFilter(kernel, 3, 3, 9));
    // The installed filter is a local object held by pointer, so it is removed before it goes out
    // of scope.
    ImageCacheFilter::Install(nullptr);
    EXPECT_EQ(filter.calls, 1);
    // The callback received the whole image, 1024 pixels, in its call.
    EXPECT_EQ(filter.seen, 32u * 32);
    const testkit::Picture p = env.ReadImage(*image);
    EXPECT_TRUE(NearRgb(p.At(1, 1), kBlue));
    EXPECT_TRUE(NearRgb(p.At(31, 31), kRed));

    DX9ImageCache* sixteen = env.Acquire(8, 8, 16);
    uint32_t seen = 0;
    EXPECT_FALSE(sixteen->ProcessPixels(&SwapRedAndBlue, &seen));
    // The callback would have stored 8 x 8 = 64, so zero shows that it did not run.
    EXPECT_EQ(seen, 0u);
}

TEST(CachePoolTest, SavesItsTextureToAFile)
{
    PoolRig env;
    ASSERT_TRUE(env.Ok()) << env.R().Error();
    testkit::TempDir dir;
    DX9ImageCache* image = env.Acquire(16, 16);
    ASSERT_TRUE(env.PaintHalves(*image));
    EXPECT_TRUE(image->SaveToFile(dir.Join("shot.png"), "png"));
    // A PNG file begins with a non-text byte followed by these three letters, hence the offset of
    // one.
    EXPECT_EQ(dir.ReadFile("shot.png").substr(1, 3), "PNG");

    testkit::LogCapture log;
    image->ReleaseSurfaces();
    EXPECT_FALSE(image->SaveToFile(dir.Join("gone.png"), "png"));
    EXPECT_TRUE(log.Contains("Invalid image cache texture, cannot save file " + dir.Join("gone.png"),
                             util::MSG_ERROR));
    // The missing texture is noticed before the file is created, so no empty file is left behind.
    EXPECT_FALSE(dir.Exists("gone.png"));
}

TEST(CachePoolTest, FailedCreationFlushesTheFreeImagesAndTriesOnce)
{
    PoolRig env(64, true);
    ASSERT_TRUE(env.Ok()) << env.R().Error();
    // A copy of the list, kept to compare with the pool's own list after the failure.
    const std::vector<ImageCache*> reserved = env.Pool().FreeImages();
    ASSERT_EQ(reserved.size(), 2u);
    testkit::LogCapture log;
    // Without a renderer nothing can be made.
    dx9test::UseAsInstance(nullptr);
    // The two free images are 32-bit, so a 16-bit request cannot reuse them and has to create a
    // target.
    ImageCache* image = env.Pool().Acquire(64, 64, 16, __FILE__, "test", __LINE__);
    // Put back before the checks, so that a failing one does not leave the process without a
    // renderer.
    dx9test::UseAsInstance(&env.G());
    EXPECT_EQ(image, nullptr);
    // One message comes from the first attempt and one from the single retry after the flush.
    EXPECT_EQ(log.Count("unable to check texture requirements for render to texture 64, 64", util::MSG_ERROR), 2);
    EXPECT_EQ(log.Count("Render Cache status", util::MSG_ERROR), 2);
    EXPECT_TRUE(log.Contains("Free : 2"));
    EXPECT_TRUE(log.Contains("Target #1 : [1024x1024x32]"));
    EXPECT_TRUE(log.Contains("Unable to create cache even after flushing old memory buffers...", util::MSG_ERROR));
    // The free images gave up their targets but stay free.
    EXPECT_EQ(env.Pool().FreeImages(), reserved);
    for (ImageCache* freeImage : reserved)
        EXPECT_EQ(static_cast<DX9ImageCache*>(freeImage)->Texture(), nullptr);
    EXPECT_EQ(env.Pool().UsedImages().size(), 0u);

    log.Clear();
    EXPECT_EQ(env.Pool().Acquire(0, 16, 32, __FILE__, "test", __LINE__), nullptr);
    EXPECT_TRUE(log.Contains("Refused render target of size 0x16", util::MSG_ERROR));
}

TEST(CachePoolTest, LowTextureMemoryReleasesFreedTargets)
{
    PoolRig env;
    ASSERT_TRUE(env.Ok()) << env.R().Error();
    DX9ImageCache* image = env.Acquire(32, 32);
    env.G().lowTextureMemory = true;
    // With the flag set, releasing the image gives up its texture at once instead of keeping it
    // for reuse.
    Graphics::FreeCacheImage(image);
    EXPECT_EQ(image->Texture(), nullptr);
    env.G().lowTextureMemory = false;

    // Purging deletes only the free images.
    DX9ImageCache* held = env.Acquire(8, 8);
    env.G().PurgeImageCache();
    EXPECT_TRUE(env.Pool().FreeImages().empty());
    // An image still in use stays with its holder, and its pointer remains good after the purge.
    EXPECT_EQ(env.Pool().UsedImages(), std::vector<ImageCache*>{held});
}

} // namespace
