#include "engine/render/graphics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/screen_metrics.h"
#include "engine/util/log.h"
#include "tests/support/log_capture.h"
#include "tests/support/recording_graphics.h"

namespace {

using testkit::RecordingGraphics;
using Journal = std::vector<std::string>;

// Opaque handles: the renderer only stores and passes these pointers.
char gTokens[4];
// A handle is the address of one byte of gTokens, so handles are non-null and equal only for the
// same index. They must not be dereferenced, and i has to stay within 0 to 3.
ImageCache* FakeImage(int i) { return reinterpret_cast<ImageCache*>(&gTokens[i]); }
TheoraStream* FakeStream(int i) { return reinterpret_cast<TheoraStream*>(&gTokens[i]); }

// Acquire hands out FakeImage(0) whatever is asked for, so Free can tell whether the renderer
// passed the same handle back. The destructor writes to the journal too, which shows when the
// renderer lets go of its pool.
class FakePool : public RenderTargetPool {
public:
    explicit FakePool(Journal& journal) : journal_(journal) {}
    ~FakePool() override { journal_.push_back("~pool"); }

    ImageCache* Acquire(uint32_t w, uint32_t h, uint32_t bpp, const char* file, const char* function,
                        int32_t line) override
    {
        journal_.push_back("Acquire " + std::to_string(w) + "x" + std::to_string(h) + "x" + std::to_string(bpp) +
                           " " + file + " " + function + " " + std::to_string(line));
        return FakeImage(0);
    }
    void Free(ImageCache* image) override { journal_.push_back(image == FakeImage(0) ? "Free 0" : "Free ?"); }
    void GetStats(uint32_t& usedCount, uint32_t& freeCount, uint32_t& usedBytes, uint32_t& freeBytes) override
    {
        // Four different values, so that a forwarder mixing up two of the out-parameters would
        // show.
        usedCount = 1;
        freeCount = 2;
        usedBytes = 3;
        freeBytes = 4;
    }
    void ReleaseSurfaces(bool freeBackups) override
    {
        // The two texts differ so that the journal reveals which flag the caller passed.
        journal_.push_back(freeBackups ? "ReleaseSurfaces with backups" : "ReleaseSurfaces");
    }
    void ReleaseFreeSurfaces() override { journal_.push_back("ReleaseFreeSurfaces"); }
    void PurgeFree() override { journal_.push_back("PurgeFree"); }
    void DeleteAll() override { journal_.push_back("DeleteAll"); }

private:
    // Must outlive the pool, because the destructor still appends to it.
    Journal& journal_;
};

// Hooks itself in on construction and clears the hook on destruction, so a local variable limits
// the fake to its own scope and the next test starts without one.
class FakeMasks : public AlphaMaskRebuilder {
public:
    explicit FakeMasks(Journal& journal) : journal_(journal) { Install(this); }
    ~FakeMasks() override { Install(nullptr); }
    void FlagAllForRebuild() override { journal_.push_back("FlagAlphaMasks"); }

private:
    Journal& journal_;
};

class FakeVideoKit : public VideoKitLink {
public:
    explicit FakeVideoKit(Journal& journal) : journal_(journal) { Install(this); }
    ~FakeVideoKit() override { Install(nullptr); }
    // A stream counts as holding a clip when the test has put its handle into withClip; the stream
    // itself is not touched.
    bool HoldsClip(const TheoraStream& stream) const override { return withClip.count(&stream) > 0; }
    void DestroyManager() override { journal_.push_back("DestroyManager"); }

    std::set<const TheoraStream*> withClip;

private:
    Journal& journal_;
};

// Writes separate entries for Shutdown and for the destructor, so that a test can see that the
// renderer is shut down first and deleted afterwards.
class JournalGraphics : public RecordingGraphics {
public:
    explicit JournalGraphics(Journal& journal) : journal_(journal) {}
    ~JournalGraphics() override { journal_.push_back("~Graphics"); }
    bool Shutdown() override
    {
        journal_.push_back("Shutdown");
        return true;
    }

private:
    Journal& journal_;
};

TEST(GraphicsInstance, ARendererIsTheInstanceWhileItLives)
{
    ASSERT_EQ(Graphics::Get(), nullptr);
    {
        RecordingGraphics graphics;
        EXPECT_EQ(Graphics::Get(), &graphics);
        // The first renderer keeps the instance although a second one is built. At the end of the
        // scope the second is destroyed before the first, and afterwards no instance may remain.
        RecordingGraphics second; // one instance at a time
        EXPECT_EQ(Graphics::Get(), &graphics);
    }
    EXPECT_EQ(Graphics::Get(), nullptr);
}

TEST(GraphicsInstance, ShutdownStopsVideoFreesThePoolThenDeletesTheRenderer)
{
    Journal journal;
    FakeVideoKit video(journal);
    // Held by a raw pointer because ShutdownInstance deletes the renderer; a smart pointer here
    // would delete it a second time.
    auto* graphics = new JournalGraphics(journal);
    ASSERT_EQ(Graphics::Get(), graphics);
    graphics->imageCachePool = std::make_unique<FakePool>(journal);

    Graphics::ShutdownInstance();
    // The order is the point of the test: the video manager goes first, the pool is emptied before
    // it is destroyed, and the pool is gone by the time the renderer's own Shutdown runs.
    EXPECT_EQ(journal, (Journal{"DestroyManager", "DeleteAll", "~pool", "Shutdown", "~Graphics"}));
    EXPECT_EQ(Graphics::Get(), nullptr);

    journal.clear();
    Graphics::ShutdownInstance(); // nothing left to shut down
    EXPECT_TRUE(journal.empty());
}

TEST(GraphicsInstance, CacheServicesWithoutRendererOrPoolDoNothing)
{
    // The same checks run twice, first without a renderer and then with one that has no pool,
    // since the static services have to cope with both; SCOPED_TRACE tells which run failed.
    auto check = [](const char* what) {
        SCOPED_TRACE(what);
        EXPECT_EQ(Graphics::AcquireCacheImage(64, 64, 32, __FILE__, "test", __LINE__), nullptr);
        // The counters start at 9, so reading zero afterwards proves that GetCacheStats wrote them
        // and did not merely return early.
        uint32_t used = 9, free = 9, usedBytes = 9, freeBytes = 9;
        Graphics::GetCacheStats(used, free, usedBytes, freeBytes);
        EXPECT_EQ(used + free + usedBytes + freeBytes, 0u);
        EXPECT_FALSE(Graphics::HasImageCache());
        // These two calls have no result to check; it is enough that they return.
        Graphics::FreeCacheImage(FakeImage(0));
        Graphics::ReleaseCacheImages();
    };
    ASSERT_EQ(Graphics::Get(), nullptr);
    check("no renderer");
    RecordingGraphics graphics;
    check("renderer without pool");
    // The member functions need a renderer, so they are tried only once one exists, still without
    // a pool.
    graphics.PurgeImageCache();
    graphics.ReleaseDeviceResources();
}

class GraphicsTest : public ::testing::Test {
protected:
    Journal journal; // outlives the renderer, whose pool writes to it when deleted
    // The size that a refused SetSize must leave in place, and from which the border rectangles
    // below are worked out.
    RecordingGraphics graphics{1366, 768};
};

TEST_F(GraphicsTest, SetSizeUpdatesTheScreenMetrics)
{
    ASSERT_TRUE(graphics.SetSize(1024, 640));
    EXPECT_EQ(graphics.width, 1024);
    EXPECT_EQ(graphics.height, 640);
    const math::ScreenMetrics& m = math::GetScreenMetrics();
    EXPECT_EQ(m.width, 1024u);
    EXPECT_EQ(m.height, 640u);
    // 640 / 1024 = 0.625 and 1024 / 640 = 1.6. The metrics hold both ratios and both inverses, so
    // SetSize has to refresh them together with the renderer's own fields.
    EXPECT_FLOAT_EQ(m.heightOverWidth, 0.625f);
    EXPECT_FLOAT_EQ(m.widthOverHeight, 1.6f);
    EXPECT_FLOAT_EQ(m.invWidth, 1.0f / 1024);
    EXPECT_FLOAT_EQ(m.invHeight, 1.0f / 640);
}

TEST_F(GraphicsTest, SetSizeRefusesSizesTheFieldsCannotHold)
{
    // Zero is refused in either direction, and so is anything above 65535. Cut to 16 bits, 70000
    // would turn into 4464 and 65536 into 0.
    const uint32_t sizes[][2] = {{0, 768}, {1366, 0}, {70000, 768}, {1366, 65536}};
    for (const auto& size : sizes) {
        // Declared inside the loop so that each size is checked against its own capture.
        testkit::LogCapture log;
        EXPECT_FALSE(graphics.SetSize(size[0], size[1])) << size[0] << "x" << size[1];
        EXPECT_TRUE(log.Contains("Refused logical screen size", util::MSG_ERROR)) << log.All();
        // A refusal must change neither the renderer's fields nor the shared metrics, so the check
        // has to come before the first write to either.
        EXPECT_EQ(graphics.width, 1366);
        EXPECT_EQ(graphics.height, 768);
        EXPECT_EQ(math::GetScreenMetrics().width, 1366u);
        EXPECT_EQ(math::GetScreenMetrics().height, 768u);
    }
}

TEST_F(GraphicsTest, ScaleClassComparesTheScaleWithOne)
{
    // 0.99999 is there to show that the comparison is exact: a scale just below one already counts
    // as scaling down, with no tolerance.
    const struct {
        float scale;
        int32_t expected;
    } cases[] = {{1.0f, Graphics::kScaleOne}, {0.8f, Graphics::kScaleDown}, {0.99999f, Graphics::kScaleDown},
                 {1.5f, Graphics::kScaleUp},  {2.0f, Graphics::kScaleUp}};
    for (const auto& c : cases) {
        graphics.SetScale(c.scale);
        EXPECT_EQ(graphics.scale, c.scale);
        EXPECT_EQ(graphics.scaleClass, c.expected) << c.scale;
    }
}

TEST_F(GraphicsTest, GammaFactorsAreClampedIntoZeroToOne)
{
    // One value below the range, one inside and one above: -0.5 becomes 0, 0.25 passes unchanged
    // and 1.5 becomes 1.
    graphics.SetGammaRamp(-0.5f, 0.25f, 1.5f);
    EXPECT_EQ(graphics.gammaRed, 0.0f);
    EXPECT_EQ(graphics.gammaGreen, 0.25f);
    EXPECT_EQ(graphics.gammaBlue, 1.0f);
}

TEST_F(GraphicsTest, AdditiveBlendingAndBackLeavesAlphaTestOff)
{
    graphics.SetAdditive(true);
    graphics.SetAdditive(false);
    // Switching on sets three states: alpha test off, then the two blend factors. Switching off
    // sets only the two factors, so the alpha test stays at 0 and code that needs it has to enable
    // it again.
    ASSERT_EQ(graphics.renderStates.size(), 5u);
    const uint32_t expected[5][2] = {{kRsAlphaTest, 0},
                                     {kRsSrcBlend, kBlendSrcAlpha},
                                     {kRsDestBlend, kBlendOne},
                                     {kRsSrcBlend, kBlendSrcAlpha},
                                     {kRsDestBlend, kBlendInvSrcAlpha}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(graphics.renderStates[i].kind, expected[i][0]) << i;
        EXPECT_EQ(graphics.renderStates[i].value, expected[i][1]) << i;
    }
    EXPECT_EQ(graphics.RenderState(kRsAlphaTest), 0u);
}

TEST_F(GraphicsTest, StreamsRegisterOnceAndUnregisterByFirstMatch)
{
    graphics.AddStream(FakeStream(0));
    graphics.AddStream(FakeStream(0));
    // Null is ignored, as is the repeated stream above, and the others keep the order in which
    // they were added.
    graphics.AddStream(nullptr);
    graphics.AddStream(FakeStream(1));
    EXPECT_EQ(graphics.videoStreams, (std::vector<TheoraStream*>{FakeStream(0), FakeStream(1)}));

    graphics.RemoveStream(FakeStream(2)); // never added
    graphics.RemoveStream(nullptr);
    EXPECT_EQ(graphics.videoStreams.size(), 2u);
    // One removal is enough because a stream is listed at most once; the rest of the list stays as
    // it was.
    graphics.RemoveStream(FakeStream(0));
    EXPECT_EQ(graphics.videoStreams, (std::vector<TheoraStream*>{FakeStream(1)}));
}

TEST_F(GraphicsTest, PlayingStreamsAreTheRegisteredOnesWithAClip)
{
    for (int i = 0; i < 3; ++i)
        graphics.AddStream(FakeStream(i));
    EXPECT_EQ(graphics.CountPlayingStreams(), 0u); // no video kit: no clips

    FakeVideoKit video(journal);
    // Streams 0, 1 and 2 are registered, and 0, 2 and 3 have clips. Only 0 and 2 are in both sets,
    // hence a count of 2.
    video.withClip = {FakeStream(0), FakeStream(2), FakeStream(3)}; // 3 is not registered
    EXPECT_EQ(graphics.CountPlayingStreams(), 2u);
}

TEST_F(GraphicsTest, CacheServicesForwardToThePool)
{
    graphics.imageCachePool = std::make_unique<FakePool>(journal);
    EXPECT_TRUE(Graphics::HasImageCache());
    // Size, depth and the caller's file, function and line must reach the pool unchanged, and the
    // pool's image must come back as the result.
    EXPECT_EQ(Graphics::AcquireCacheImage(512, 256, 32, "transition.cpp", "Begin", 42), FakeImage(0));
    Graphics::FreeCacheImage(FakeImage(0));
    Graphics::ReleaseCacheImages();
    graphics.PurgeImageCache();
    // ReleaseCacheImages arrives as ReleaseFreeSurfaces and not as ReleaseSurfaces, and
    // PurgeImageCache arrives as PurgeFree, so both address only the images that wait on the free
    // list.
    EXPECT_EQ(journal, (Journal{"Acquire 512x256x32 transition.cpp Begin 42", "Free 0", "ReleaseFreeSurfaces",
                                "PurgeFree"}));

    uint32_t used = 0, free = 0, usedBytes = 0, freeBytes = 0;
    Graphics::GetCacheStats(used, free, usedBytes, freeBytes);
    EXPECT_EQ(used, 1u);
    EXPECT_EQ(free, 2u);
    EXPECT_EQ(usedBytes, 3u);
    EXPECT_EQ(freeBytes, 4u);
}

TEST_F(GraphicsTest, ReleasingDeviceResourcesDropsTargetsThenFlagsMasks)
{
    FakeMasks masks(journal);
    graphics.ReleaseDeviceResources(); // no pool yet: the masks still need rebuilding
    EXPECT_EQ(journal, (Journal{"FlagAlphaMasks"}));

    journal.clear();
    graphics.imageCachePool = std::make_unique<FakePool>(journal);
    graphics.ReleaseDeviceResources();
    // The entry without "with backups" shows that the renderer passes false for freeBackups. The
    // masks are flagged only after the surfaces have been released.
    EXPECT_EQ(journal, (Journal{"ReleaseSurfaces", "FlagAlphaMasks"}));
}

// Neither callback is run here; only their addresses are compared, to see which request was kept.
void FirstCallback(ScreenshotRequest*) {}
void SecondCallback(ScreenshotRequest*) {}

TEST_F(GraphicsTest, ScreenshotRequestKeepsTheNameWithoutItsExtension)
{
    // Only the last dot is cut, so "a.b.jpg" keeps "a.b", and only when it comes after the last
    // slash. Folders stay part of the name.
    const struct {
        const char* name;
        const char* baseName;
    } cases[] = {
        {"shot", "shot"},
        {"shot.png", "shot"},
        {"screens/shot_01.jpg", "screens/shot_01"},
        {"a.b.jpg", "a.b"},
        {"my.folder/shot", "my.folder/shot"}, // the dot is not an extension
    };
    for (const auto& c : cases) {
        graphics.RequestScreenshot(c.name, 0, nullptr, nullptr);
        ASSERT_NE(graphics.screenshot, nullptr);
        EXPECT_EQ(graphics.screenshot->baseName, c.baseName) << c.name;
        // Making a request stores the name alone; the path is still empty at this point.
        EXPECT_TRUE(graphics.screenshot->path.empty());
    }
}

TEST_F(GraphicsTest, ASecondScreenshotRequestReplacesThePendingOne)
{
    int user = 0;
    // The two requests differ in name, flags, callback and user data, so anything left over from
    // the first would be noticed below.
    graphics.RequestScreenshot("first", ScreenshotRequest::kJpeg, FirstCallback, nullptr);
    graphics.RequestScreenshot("second.png", ScreenshotRequest::kInMemory | ScreenshotRequest::kHalfSize,
                               SecondCallback, &user);
    ASSERT_NE(graphics.screenshot, nullptr);
    EXPECT_EQ(graphics.screenshot->baseName, "second");
    EXPECT_EQ(graphics.screenshot->flags, ScreenshotRequest::kInMemory | ScreenshotRequest::kHalfSize);
    EXPECT_EQ(graphics.screenshot->callback, &SecondCallback);
    EXPECT_EQ(graphics.screenshot->userData, &user);
}

// Edges in pixels, with top as the smaller y.
struct Rect {
    float left, top, right, bottom;
};

// The rectangles of a border draw, each from its six vertices; every
// vertex opaque black with uv 0.
std::vector<Rect> BorderRects(const RecordingGraphics::Draw& draw)
{
    std::vector<Rect> rects;
    // Six vertices make two triangles, which is one rectangle. Fewer than six left over at the end
    // are ignored, so callers also check how many rectangles came back.
    for (size_t i = 0; i + 6 <= draw.vertices.size(); i += 6) {
        // Starts inside out, so that the first vertex sets all four edges. Taking minimum and
        // maximum makes the result independent of the order in which the corners are listed.
        Rect r{1e9f, 1e9f, -1e9f, -1e9f};
        for (size_t k = i; k < i + 6; ++k) {
            const ScreenVertex& v = draw.vertices[k];
            EXPECT_EQ(v.colour, 0xFF000000u);
            EXPECT_EQ(v.u, 0.0f);
            EXPECT_EQ(v.v, 0.0f);
            r.left = std::min(r.left, v.x);
            r.top = std::min(r.top, v.y);
            r.right = std::max(r.right, v.x);
            r.bottom = std::max(r.bottom, v.y);
        }
        rects.push_back(r);
    }
    return rects;
}

// Compares exactly, since the expected edges are small whole numbers that a float holds without
// rounding.
void ExpectRect(const Rect& r, float left, float top, float right, float bottom)
{
    EXPECT_EQ(r.left, left);
    EXPECT_EQ(r.top, top);
    EXPECT_EQ(r.right, right);
    EXPECT_EQ(r.bottom, bottom);
}

TEST_F(GraphicsTest, NoBordersDrawNothing)
{
    // Negative offsets count as no border, just like zero. In that case not even the texture may
    // be unbound, as the empty bind list shows.
    for (const auto& offsets : {std::pair{0, 0}, std::pair{-4, 0}, std::pair{0, -2}}) {
        graphics.SetPixelOffsets(offsets.first, offsets.second);
        graphics.BeginScene();
        graphics.EndScene();
    }
    EXPECT_TRUE(graphics.draws.empty());
    EXPECT_TRUE(graphics.textureBinds.empty());
}

TEST_F(GraphicsTest, PillarsCoverTheLeftAndRightBorders)
{
    graphics.SetPixelOffsets(1, 0);
    // SetPixelOffsets alone does not move the borders; BeginScene takes the offsets over, and the
    // draw is there once EndScene has run.
    graphics.BeginScene(); // the offsets become the border offsets
    EXPECT_EQ(Graphics::BorderX, 1);
    EXPECT_EQ(Graphics::BorderY, 0);
    graphics.EndScene();

    ASSERT_EQ(graphics.draws.size(), 1u);
    const RecordingGraphics::Draw& draw = graphics.draws[0];
    EXPECT_EQ(draw.primitive, kPrimTriangleList);
    // Two rectangles of six vertices each, sent in a single draw.
    EXPECT_EQ(draw.count, 12u);
    // The borders are drawn in plain vertex colour, so stage 0 has to be unbound first or the last
    // texture would show in them.
    EXPECT_EQ(draw.textures[0], nullptr);
    ASSERT_EQ(graphics.textureBinds.size(), 1u);
    EXPECT_EQ(graphics.textureBinds[0].stage, 0u);
    const std::vector<Rect> rects = BorderRects(draw);
    ASSERT_EQ(rects.size(), 2u);
    ExpectRect(rects[0], 0, 0, 1, 768);
    // The picture starts at x = 1 and is 1366 wide, so the right pillar runs from 1367 to 1368.
    ExpectRect(rects[1], 1367, 0, 1368, 768);
}

TEST_F(GraphicsTest, BarsCoverTopAndBottomAcrossThePillars)
{
    // Sets the offsets directly, without BeginScene. They are static and shared by all renderers,
    // so both are assigned here instead of relying on what an earlier test left.
    Graphics::BorderX = 0;
    Graphics::BorderY = 2;
    graphics.DrawBorders();
    ASSERT_EQ(graphics.draws.size(), 1u);
    std::vector<Rect> rects = BorderRects(graphics.draws[0]);
    ASSERT_EQ(rects.size(), 2u);
    ExpectRect(rects[0], 0, 0, 1366, 2);
    // The picture starts at y = 2 and is 768 high, so the lower bar runs from 770 to 772.
    ExpectRect(rects[1], 0, 770, 1366, 772);

    Graphics::BorderX = 3;
    graphics.DrawBorders();
    ASSERT_EQ(graphics.draws.size(), 2u);
    EXPECT_EQ(graphics.draws[1].count, 24u);
    rects = BorderRects(graphics.draws[1]);
    ASSERT_EQ(rects.size(), 4u);
    ExpectRect(rects[0], 0, 2, 3, 770);       // pillars start below the top bar
    // 3 + 1366 = 1369 for the left edge, and three more for the right. Pillars end where the lower
    // bar begins, so no pixel is covered twice.
    ExpectRect(rects[1], 1369, 2, 1372, 770);
    ExpectRect(rects[2], 0, 0, 1372, 2);      // bars span W + 2 bx
    ExpectRect(rects[3], 0, 770, 1372, 772);
}

TEST(CopyRows, CopiesPackedRowsIntoAPitch)
{
    const uint8_t source[12] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}; // 3 rows of 2 pixels, 2 bytes each

    uint8_t packed[12] = {};
    // Two pixels of 2 bytes make a row of 4 bytes, which equals the pitch, so the copy has no
    // gaps.
    EXPECT_TRUE(Graphics::CopyRows(packed, source, 2, 3, 4, 2));
    EXPECT_EQ(std::memcmp(packed, source, 12), 0);

    uint8_t padded[18];
    // The marker value shows which bytes were written: with a pitch of 6, the last two bytes of
    // each row must keep it, including those after the final row.
    std::memset(padded, 0xEE, sizeof padded);
    EXPECT_TRUE(Graphics::CopyRows(padded, source, 2, 3, 6, 2));
    const uint8_t expected[18] = {1, 2, 3, 4, 0xEE, 0xEE, 5, 6, 7, 8, 0xEE, 0xEE, 9, 10, 11, 12, 0xEE, 0xEE};
    EXPECT_EQ(std::memcmp(padded, expected, 18), 0);

    uint8_t narrow[12];
    std::memset(narrow, 0xEE, sizeof narrow);
    // The refusal must come before the first byte is copied, so the whole buffer still has to hold
    // the marker.
    EXPECT_FALSE(Graphics::CopyRows(narrow, source, 2, 3, 3, 2)); // a row of 4 bytes exceeds the pitch
    for (uint8_t b : narrow)
        EXPECT_EQ(b, 0xEE);
}

} // namespace
