// The blur: the target it takes for a capture, the box filter over packed
// pictures, and when it draws what: nothing while its target holds no
// picture, the picture or its zoomed middle otherwise.
#include "engine/vfx/blur/blur.h"
#include "engine/vfx/blur/box_filter.h"

#include <gtest/gtest.h>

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
    explicit PixelImage(std::vector<std::string>* journal) : FakeImageCache(journal, true) {}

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
        if (bitsPerPixel != 32 || !valid)
            return false;
        callback(pixels.data(), width, height, user);
        ++processed;
        return true;
    }
    bool Backup() override
    {
        if (!valid)
            return false;
        backup = pixels;
        return true;
    }
    bool Restore() override
    {
        if (backup.empty())
            return false;
        pixels = backup;
        return valid = true;
    }
    void CopyFrom(ImageCache* other) override
    {
        pixels = static_cast<PixelImage*>(other)->pixels;
        valid = true;
    }

    std::vector<uint32_t> pixels, backup;
    int processed = 0;
};

class PixelPool : public testkit::FakeCachePool {
protected:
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
        pool = owned.get();
        graphics.imageCachePool = std::move(owned);
    }
    ~BlurTest() override { blur.Release(); }

    PixelImage* Target() const { return static_cast<PixelImage*>(blur.Target()); }

    testkit::RecordingGraphics graphics{1366, 768};
    PixelPool* pool = nullptr;
    VFXBlur blur;
};

TEST(BoxFilterTest, TheBorderDarkensAndGrowsTransparent)
{
    const uint32_t white = 0xFFFFFFFFu;
    const int32_t ones[9] = {1, 1, 1, 1, 1, 1, 1, 1, 1};
    const struct {
        const char* what;
        int32_t kernel;
        int32_t divisor;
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
    vfx::ApplyBoxFilter(pixels.data(), 5, 4, nullptr, 3, 3, 0, {});
    vfx::ApplyBoxFilter(pixels.data(), 5, 4, ones, 0, 3, 0, {});
    EXPECT_EQ(pixels, std::vector<uint32_t>(20, white)) << "no weights or no kernel: nothing";
}

TEST_F(BlurTest, AQuarterScreenCaptureTakesAPowerOfTwoTarget)
{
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
    EXPECT_EQ(blur.Weights(), std::vector<int32_t>(9, 1));
    ImageCache* first = blur.Target();
    blur.Init(100, 100, 32, 1.0f, 3);
    EXPECT_EQ(blur.Target(), first) << "a second Init changes nothing";
}

TEST_F(BlurTest, ALargerPooledTargetIsMadeAgainAtTheAskedSize)
{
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
        VFXBlur b;
        b.Init(8, 8, 32, 1.0f, kernel);
        ASSERT_TRUE(b.BeginCapture(0xFFFFFFFFu)) << kernel;
        EXPECT_FALSE(b.BeginCapture(0xFFFFFFFFu)) << "already capturing";
        b.EndCapture();
        auto* target = static_cast<PixelImage*>(b.Target());
        EXPECT_EQ(target->processed, kernel > 1 ? 1 : 0) << kernel;
        EXPECT_EQ(target->pixels[0], kernel > 1 ? 0x71717171u : 0xFFFFFFFFu) << kernel;
        EXPECT_EQ(target->pixels[9], 0xFFFFFFFFu) << kernel;
        b.Release();
    }
}

TEST_F(BlurTest, NothingIsDrawnWhileTheTargetHoldsNoPicture)
{
    blur.Init(1366, 768, 32, 0.25f, 3);
    EXPECT_TRUE(blur.Render({0.0f, 0.0f}, 1.0f)) << "before the first capture";
    EXPECT_TRUE(blur.IsStale());
    EXPECT_TRUE(graphics.draws.empty());

    ASSERT_TRUE(blur.BeginCapture(0xFF808080u));
    EXPECT_FALSE(blur.Render({0.0f, 0.0f}, 1.0f)) << "while capturing";
    blur.EndCapture();
    EXPECT_FALSE(blur.IsStale());
    EXPECT_TRUE(blur.Render({0.0f, 0.0f}, 1.0f));
    ASSERT_EQ(graphics.draws.size(), 1u);
    EXPECT_EQ(graphics.draws[0].count, 6u);

    ASSERT_TRUE(blur.Backup());
    Target()->ReleaseSurfaces();
    graphics.ClearRecords();
    EXPECT_TRUE(blur.Render({0.0f, 0.0f}, 1.0f));
    EXPECT_TRUE(blur.IsStale()) << "the device lost the picture";
    EXPECT_TRUE(graphics.draws.empty());
    ASSERT_TRUE(blur.Restore());
    EXPECT_FALSE(blur.IsStale());
    EXPECT_EQ(Target()->pixels[600], Target()->backup[600]);
    blur.Render({0.0f, 0.0f}, 1.0f);
    EXPECT_EQ(graphics.draws.size(), 1u);

    VFXBlur copy;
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
        EXPECT_NEAR(maxY, (0.2f + 0.5f) * 2.0f * 768.0f - 0.5f, 0.01f);
    }
    EXPECT_FALSE(Graphics::PixelSnap);
}

TEST_F(BlurTest, WithoutATargetNothingCapturesOrDraws)
{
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
