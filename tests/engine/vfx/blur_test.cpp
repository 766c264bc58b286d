// The blur: the target it takes for a capture, the box filter over packed
// pictures, and when it draws what: nothing while its target holds no
// picture, the picture or its zoomed middle otherwise.
#include "engine/vfx/blur/blur.h"
#include "engine/vfx/blur/box_filter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/image_cache.h"
#include "tests/engine/render/fake_image_cache.h"
#include "tests/support/recording_graphics.h"

namespace {

using vfx::VFXBlur;

// A render target whose picture lives in memory: filtering works on it, a
// backup copies it, and releasing its surfaces loses it.
class PixelImage : public testkit::FakeImageCache {
public:
    // The fixed true takes the place of the success flag other pools derive from failCreate, so
    // these images don't follow that switch.
    explicit PixelImage(std::vector<std::string>* journal) : FakeImageCache(journal, true) {}

    // One uint32_t per pixel whatever the bits say; ProcessPixels is what turns other depths away.
    // Widening w before the multiplication keeps w * h from wrapping at 32 bits.
    bool Create(uint32_t w, uint32_t h, uint32_t bits) override
    {
        pixels.assign(size_t(w) * h, 0u);
        return FakeImageCache::Create(w, h, bits);
    }
    // As a device's target, made again when it was dropped.
    bool BeginRender() override
    {
        if (!hasTarget)
            Recreate();
        return FakeImageCache::BeginRender();
    }
    void Clear(uint32_t colour) override
    {
        std::fill(pixels.begin(), pixels.end(), colour);
        FakeImageCache::Clear(colour);
    }
    bool ProcessPixels(PixelCallback callback, void* user) override
    {
        // Refused calls leave processed alone, so the counter tells how many times a filter really
        // ran over the picture.
        if (bitsPerPixel != 32 || !valid)
            return false;
        callback(pixels.data(), width, height, user);
        ++processed;
        return true;
    }
    bool Backup() override
    {
        // A refused backup leaves an earlier one in place, because the copy is made only after
        // this check.
        if (!valid)
            return false;
        backup = pixels;
        return true;
    }
    bool Restore() override
    {
        // An empty vector stands for no backup taken. The backup is copied, not moved, so a test
        // can still compare the picture with it after a restore.
        if (backup.empty())
            return false;
        pixels = backup;
        return valid = true;
    }
    void CopyFrom(ImageCache* other) override
    {
        // The cast holds only for images made by PixelPool. Just the picture is copied: width,
        // height and the backup stay those of this image, so both sides need the same size
        // beforehand.
        pixels = static_cast<PixelImage*>(other)->pixels;
        valid = true;
    }

    std::vector<uint32_t> pixels, backup;
    int processed = 0;
};

class PixelPool : public testkit::FakeCachePool {
protected:
    // Every image the pool makes is a PixelImage, which is what allows the static_casts from
    // ImageCache in this file. All of them write to the journal of the pool.
    ImageCache* CreateImage() override
    {
        ++created;
        return new PixelImage(&journal);
    }
};

class BlurTest : public ::testing::Test {
protected:
    BlurTest()
    {
        auto owned = std::make_unique<PixelPool>();
        // The plain pointer is taken before the move, since owned is null afterwards. The graphics
        // object owns the pool, so this pointer ends with imageCachePool.
        pool = owned.get();
        graphics.imageCachePool = std::move(owned);
    }
    // Runs before any member is destroyed, so the target goes back while graphics and its pool
    // still exist.
    ~BlurTest() override { blur.Release(); }

    // A null target stays null through the cast, so tests can assert on the result.
    PixelImage* Target() const { return static_cast<PixelImage*>(blur.Target()); }

    testkit::RecordingGraphics graphics{1366, 768};
    PixelPool* pool = nullptr;
    VFXBlur blur;
};

TEST(BoxFilterTest, TheBorderDarkensAndGrowsTransparent)
{
    const uint32_t white = 0xFFFFFFFFu;
    const int32_t ones[9] = {1, 1, 1, 1, 1, 1, 1, 1, 1};
    // The expected bytes are the share of the window that lies inside the picture, truncated. With
    // 3 x 3 and divisor 9 a corner has 4 pixels, 4 * 255 / 9 = 113 = 0x71, and an edge has 6,
    // giving 170 = 0xAA. With 2 x 2 and divisor 4 the corner has 1 pixel, 63 = 0x3F, and an edge
    // 2, 127 = 0x7F. Alpha is filtered like the colours.
    const struct {
        const char* what;
        int32_t kernel;
        // Below 1 it is made from the weights, here 9 for 3 x 3 and 4 for 2 x 2.
        int32_t divisor;
        // The order is x0, x1, y0, y1 with both ends included, and a negative end means the last
        // column or row. {1, 2, 0, 1} covers columns 1 and 2 of rows 0 and 1; its row 1 stays
        // white because those windows lie wholly inside the picture.
        vfx::BoxFilterArea area;
        std::vector<uint32_t> expected; // 5 x 4, row by row
    } cases[] = {
        {"3 x 3 over the whole picture", 3, 0, {},
         {0x71717171, 0xAAAAAAAA, 0xAAAAAAAA, 0xAAAAAAAA, 0x71717171,
          0xAAAAAAAA, white,      white,      white,      0xAAAAAAAA,
          0xAAAAAAAA, white,      white,      white,      0xAAAAAAAA,
          0x71717171, 0xAAAAAAAA, 0xAAAAAAAA, 0xAAAAAAAA, 0x71717171}},
        {"only the rectangle changes, and it reads beyond it", 3, 0, {1, 2, 0, 1},
         {white, 0xAAAAAAAA, 0xAAAAAAAA, white, white,
          white, white,      white,      white, white,
          white, white,      white,      white, white,
          white, white,      white,      white, white}},
        {"an even window reaches back", 2, 0, {},
         {0x3F3F3F3F, 0x7F7F7F7F, 0x7F7F7F7F, 0x7F7F7F7F, 0x7F7F7F7F,
          0x7F7F7F7F, white,      white,      white,      white,
          0x7F7F7F7F, white,      white,      white,      white,
          0x7F7F7F7F, white,      white,      white,      white}},
        {"a divisor given: a full window stops at 255", 3, 4, {0, -1, 3, -1},
         {white, white, white, white, white,
          white, white, white, white, white,
          white, white, white, white, white,
          0xFFFFFFFF, white, white, white, white}},
    };
    for (const auto& c : cases) {
        std::vector<uint32_t> pixels(20, white);
        vfx::ApplyBoxFilter(pixels.data(), 5, 4, ones, c.kernel, c.kernel, c.divisor, c.area);
        EXPECT_EQ(pixels, c.expected) << c.what;
    }
    std::vector<uint32_t> pixels(20, white);
    // Null weights and a kernel width of 0 must both return before a pixel is written; the one
    // comparison below covers the two calls.
    vfx::ApplyBoxFilter(pixels.data(), 5, 4, nullptr, 3, 3, 0, {});
    vfx::ApplyBoxFilter(pixels.data(), 5, 4, ones, 0, 3, 0, {});
    EXPECT_EQ(pixels, std::vector<uint32_t>(20, white)) << "no weights or no kernel: nothing";
}

// Against the window summed pixel by pixel over a picture of noise: every
// kernel size, odd and even, rectangles inside and along the border, and a
// divisor given or made from the weights.
TEST(BoxFilterTest, EveryPixelIsItsWindowsSumOverTheDivisor)
{
    constexpr uint32_t kWidth = 23;
    constexpr uint32_t kHeight = 17;
    std::vector<uint32_t> source(kWidth * kHeight);
    uint32_t seed = 12345u;
    for (uint32_t& p : source) {
        // A fixed seed gives the same noise on every run, so a failure can be repeated. The
        // unsigned arithmetic wraps by definition.
        seed = seed * 1664525u + 1013904223u;
        p = seed;
    }
    // Large enough for the 9 x 9 case; smaller kernels use the front of it. With all weights 1,
    // their sum is simply width times height.
    const std::vector<int32_t> ones(9 * 9, 1);
    struct Case {
        int32_t kernelWidth, kernelHeight, divisor;
        vfx::BoxFilterArea area;
    };
    const Case cases[] = {
        {5, 5, 0, {}},           {1, 1, 0, {}},          {2, 3, 0, {3, 9, 2, 12}}, {8, 4, 0, {0, 22, 10, 16}},
        {9, 9, 20, {15, -1, 0, 5}}, {3, 7, 1, {4, 4, 4, 4}}, {5, 5, 0, {20, 22, 14, 16}},
    };
    for (const Case& c : cases) {
        // The filter works in place on this copy, while the expected sums read the untouched
        // source. A filter that read back its own results would therefore fail.
        std::vector<uint32_t> filtered = source;
        vfx::ApplyBoxFilter(filtered.data(), kWidth, kHeight, ones.data(), c.kernelWidth, c.kernelHeight, c.divisor,
                            c.area);
        const int32_t divisor = c.divisor >= 1 ? c.divisor : c.kernelWidth * c.kernelHeight;
        const int32_t x1 = c.area.x1 < 0 ? kWidth - 1 : c.area.x1;
        const int32_t y1 = c.area.y1 < 0 ? kHeight - 1 : c.area.y1;
        for (int32_t y = 0; y < static_cast<int32_t>(kHeight); ++y)
            for (int32_t x = 0; x < static_cast<int32_t>(kWidth); ++x) {
                uint32_t expected = source[y * kWidth + x];
                if (x >= c.area.x0 && x <= x1 && y >= c.area.y0 && y <= y1) {
                    uint32_t sum[4] = {};
                    // The window starts half a kernel back and is cut at the border: size 5 covers
                    // -2 to +2, size 4 covers -2 to +1, size 2 covers -1 to 0. Pixels cut off add
                    // nothing, but the divisor stays the same.
                    for (int32_t wy = std::max(0, y - c.kernelHeight / 2);
                         wy <= std::min<int32_t>(kHeight - 1, y + (c.kernelHeight + 1) / 2 - 1); ++wy)
                        for (int32_t wx = std::max(0, x - c.kernelWidth / 2);
                             wx <= std::min<int32_t>(kWidth - 1, x + (c.kernelWidth + 1) / 2 - 1); ++wx)
                            for (int ch = 0; ch < 4; ++ch)
                                sum[ch] += (source[wy * kWidth + wx] >> (24 - 8 * ch)) & 0xFF;
                    // Channels are rebuilt from the top byte down, the order they were summed in.
                    // The sum is multiplied by a float reciprocal, as an integer division could
                    // truncate differently and the comparison is exact. The cut to 255 matters
                    // where the divisor is smaller than the weights' sum, as with 81 weights over
                    // 20.
                    expected = 0;
                    for (int ch = 0; ch < 4; ++ch)
                        expected = expected << 8 |
                                   std::min(static_cast<uint32_t>(static_cast<float>(sum[ch]) *
                                                                  (1.0f / static_cast<float>(divisor))),
                                            255u);
                }
                ASSERT_EQ(filtered[y * kWidth + x], expected)
                    << "kernel " << c.kernelWidth << "x" << c.kernelHeight << " at " << x << "," << y;
            }
    }
}

TEST_F(BlurTest, AQuarterScreenCaptureTakesAPowerOfTwoTarget)
{
    // A quarter of 1366 is 341.5, truncated to 341, and a quarter of 768 is 192; the next powers
    // of two are 512 and 256. The uv scale keeps the half pixel: 341.5 / 512 equals 1366 / 2048,
    // while 341 / 512 would miss it.
    blur.Init(1366, 768, 32, 0.25f, 3);
    EXPECT_EQ(blur.capturedWidth, 341);
    EXPECT_EQ(blur.capturedHeight, 192);
    EXPECT_EQ(blur.targetWidth, 512);
    EXPECT_EQ(blur.targetHeight, 256);
    EXPECT_FLOAT_EQ(blur.uvScale.x, 1366.0f / 2048.0f);
    EXPECT_FLOAT_EQ(blur.uvScale.y, 768.0f / 1024.0f);
    ASSERT_NE(Target(), nullptr);
    EXPECT_EQ(Target()->width, 512u);
    EXPECT_EQ(Target()->height, 256u);
    // A kernel of 3 makes 3 * 3 weights of 1.
    EXPECT_EQ(blur.Weights(), std::vector<int32_t>(9, 1));
    ImageCache* first = blur.Target();
    blur.Init(100, 100, 32, 1.0f, 3);
    EXPECT_EQ(blur.Target(), first) << "a second Init changes nothing";
}

TEST_F(BlurTest, ALargerPooledTargetIsMadeAgainAtTheAskedSize)
{
    // Acquiring and freeing leaves one image of the wrong size in the pool, so that Init gets this
    // one instead of a new one.
    ImageCache* big = Graphics::AcquireCacheImage(1024, 512, 32, __FILE__, __func__, __LINE__);
    Graphics::FreeCacheImage(big);
    blur.Init(1366, 768, 32, 0.25f, 1);
    EXPECT_EQ(blur.Target(), big);
    EXPECT_EQ(big->width, 512u);
    EXPECT_EQ(big->height, 256u);
    EXPECT_FLOAT_EQ(big->uvScale.x, 1.0f) << "the whole of it is the picture";
    EXPECT_TRUE(blur.Weights().empty()) << "kernel 1: no weights";
}

TEST_F(BlurTest, EndingACaptureBlursOnlyWithAKernel)
{
    for (int32_t kernel : {1, 3}) {
        // A fresh blur for each kernel, because Init does nothing on one that already has its
        // target.
        VFXBlur b;
        b.Init(8, 8, 32, 1.0f, kernel);
        ASSERT_TRUE(b.BeginCapture(0xFFFFFFFFu)) << kernel;
        EXPECT_FALSE(b.BeginCapture(0xFFFFFFFFu)) << "already capturing";
        b.EndCapture();
        auto* target = static_cast<PixelImage*>(b.Target());
        // Nothing is drawn between begin and end, so the picture is the white clear colour and
        // only the filter can change it. Pixel 0 is a corner with 4 of 9 window pixels, hence
        // 0x71; pixel 9 is row 1, column 1 of the 8 x 8 target, whose window is complete and stays
        // white.
        EXPECT_EQ(target->processed, kernel > 1 ? 1 : 0) << kernel;
        EXPECT_EQ(target->pixels[0], kernel > 1 ? 0x71717171u : 0xFFFFFFFFu) << kernel;
        EXPECT_EQ(target->pixels[9], 0xFFFFFFFFu) << kernel;
        b.Release();
    }
}

TEST_F(BlurTest, NothingIsDrawnWhileTheTargetHoldsNoPicture)
{
    blur.Init(1366, 768, 32, 0.25f, 3);
    // True doesn't mean that something was drawn: a stale target also returns true, and only a
    // running capture or a missing target gives false. That is why the recorded draws are checked
    // as well.
    EXPECT_TRUE(blur.Render({0.0f, 0.0f}, 1.0f)) << "before the first capture";
    EXPECT_TRUE(blur.IsStale());
    EXPECT_TRUE(graphics.draws.empty());

    ASSERT_TRUE(blur.BeginCapture(0xFF808080u));
    EXPECT_FALSE(blur.Render({0.0f, 0.0f}, 1.0f)) << "while capturing";
    blur.EndCapture();
    EXPECT_FALSE(blur.IsStale());
    EXPECT_TRUE(blur.Render({0.0f, 0.0f}, 1.0f));
    ASSERT_EQ(graphics.draws.size(), 1u);
    // Six vertices are the two triangles of one rectangle.
    EXPECT_EQ(graphics.draws[0].count, 6u);

    // The backup must come before the surfaces are released, since it is refused once the picture
    // is gone.
    ASSERT_TRUE(blur.Backup());
    Target()->ReleaseSurfaces();
    graphics.ClearRecords();
    EXPECT_TRUE(blur.Render({0.0f, 0.0f}, 1.0f));
    EXPECT_TRUE(blur.IsStale()) << "the device lost the picture";
    EXPECT_TRUE(graphics.draws.empty());
    ASSERT_TRUE(blur.Restore());
    EXPECT_FALSE(blur.IsStale());
    // Index 600 is row 1, column 88 of the 512 wide target, a pixel inside the captured area.
    EXPECT_EQ(Target()->pixels[600], Target()->backup[600]);
    blur.Render({0.0f, 0.0f}, 1.0f);
    EXPECT_EQ(graphics.draws.size(), 1u);

    VFXBlur copy;
    // Initialised from another blur, the copy gets a target of its own with the same picture, so
    // it isn't stale though it never captured.
    copy.Init(blur);
    ASSERT_NE(copy.Target(), nullptr);
    EXPECT_NE(copy.Target(), blur.Target());
    EXPECT_FALSE(copy.IsStale());
    EXPECT_EQ(static_cast<PixelImage*>(copy.Target())->pixels, Target()->pixels);
    EXPECT_EQ(copy.Weights(), blur.Weights());
    EXPECT_EQ(copy.capturedWidth, 341);
    copy.Release();
}

TEST_F(BlurTest, AZoomDrawsTheMiddleOfThePictureOverTheWholeRectangle)
{
    blur.Init(1366, 768, 32, 0.25f, 1);
    blur.position = math::Vec2(0.1f, 0.2f);
    blur.size = math::Vec2(0.5f, 0.5f);
    blur.colour = 0x80FFFFFFu;
    // Kernel 1 and an empty capture are enough here: only the vertices matter, but without a
    // finished capture nothing would be drawn.
    ASSERT_TRUE(blur.BeginCapture(0u));
    blur.EndCapture();
    const struct {
        float zoom;
        float u0, v0, u1, v1;
    } cases[] = {
        {1.0f, 0.0f, 0.0f, 1366.0f / 2048.0f, 0.75f},
        {2.0f, 0.25f * 1366.0f / 2048.0f, 0.25f * 0.75f, 0.75f * 1366.0f / 2048.0f, 0.75f * 0.75f},
    };
    for (const auto& c : cases) {
        graphics.ClearRecords();
        blur.zoom = c.zoom;
        blur.Render({0.1f, 0.0f}, 2.0f);
        ASSERT_EQ(graphics.draws.size(), 1u);
        const std::vector<ScreenVertex>& v = graphics.draws[0].vertices;
        // The texture extremes start at the opposite ends of 0 to 1, so the first vertex replaces
        // them.
        float minU = 1, minV = 1, maxU = 0, maxV = 0, minX = 1e9f, maxY = 0;
        for (const ScreenVertex& vertex : v) {
            minU = std::min(minU, vertex.u), maxU = std::max(maxU, vertex.u);
            minV = std::min(minV, vertex.v), maxV = std::max(maxV, vertex.v);
            minX = std::min(minX, vertex.x), maxY = std::max(maxY, vertex.y);
            EXPECT_EQ(vertex.colour, 0x80FFFFFFu);
        }
        EXPECT_NEAR(minU, c.u0, 1e-5f) << c.zoom;
        EXPECT_NEAR(minV, c.v0, 1e-5f) << c.zoom;
        EXPECT_NEAR(maxU, c.u1, 1e-5f) << c.zoom;
        EXPECT_NEAR(maxV, c.v1, 1e-5f) << c.zoom;
        EXPECT_NEAR(minX, 0.0f * 1366.0f - 0.5f, 0.01f) << "at (position - view) x zoom factor";
        // 0.7 * 2 * 768 - 0.5 = 1074.7, below the 768 line screen: the rectangle isn't clipped to
        // the screen.
        EXPECT_NEAR(maxY, (0.2f + 0.5f) * 2.0f * 768.0f - 0.5f, 0.01f);
    }
    // PixelSnap is shared by everything that draws, so a render must not leave it switched on.
    EXPECT_FALSE(Graphics::PixelSnap);
}

TEST_F(BlurTest, WithoutATargetNothingCapturesOrDraws)
{
    // Without a pool Init gets no target. Each later call, copying from this blur and the Release
    // in the fixture's destructor included, has to cope with null.
    graphics.imageCachePool.reset();
    blur.Init(1366, 768, 32, 0.25f, 3);
    EXPECT_EQ(blur.Target(), nullptr);
    EXPECT_FALSE(blur.BeginCapture(0u));
    EXPECT_FALSE(blur.Render({0.0f, 0.0f}, 1.0f));
    EXPECT_FALSE(blur.Backup());
    VFXBlur copy;
    copy.Init(blur);
    EXPECT_EQ(copy.Target(), nullptr);
}

} // namespace
