// The pool's bookkeeping that does not need a device: reserving, pools
// that release on free, releasing every image's surfaces, and the
// renderer's forwarders.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/util/log.h"
#include "tests/engine/render/fake_image_cache.h"
#include "tests/support/log_capture.h"
#include "tests/support/recording_graphics.h"

namespace {

using testkit::FakeCachePool;

TEST(ImageCachePoolTest, ReserveLeavesImagesWaitingOnTheFreeList)
{
    FakeCachePool pool;
    // Reserving creates the images and puts them straight on the free list. They count towards the
    // peak although none has been handed out.
    pool.Reserve(3, 64, 32, 32);
    EXPECT_EQ(pool.created, 3);
    EXPECT_TRUE(pool.UsedImages().empty());
    ASSERT_EQ(pool.FreeImages().size(), 3u);
    EXPECT_EQ(pool.Peak(), 3u);
    const std::string& description = pool.FreeImages()[0]->description;
    // rfind with start 0 can match only at the very beginning, so this tests for a prefix.
    EXPECT_EQ(description.rfind("[64x32x32] ", 0), 0u) << description;
    EXPECT_NE(description.find("(ImageCachePool::Reserve) New"), std::string::npos) << description;

    uint32_t used, free, usedMemory, freeMemory;
    pool.GetStats(used, free, usedMemory, freeMemory);
    EXPECT_EQ(free, 3u);
    // The fake's memory figure is the plain product of width, height and depth for each image: 3 *
    // 65536 = 196608.
    EXPECT_EQ(freeMemory, 3u * 64 * 32 * 32);
}

TEST(ImageCachePoolTest, ReleaseOnFreeDropsTargetsAndNeverRetries)
{
    // The flag makes the pool release an image's surfaces as soon as it is freed. The backup is
    // dropped before the targets, as the journal shows.
    FakeCachePool pool(true);
    ImageCache* image = pool.Acquire(16, 16, 32, "file", "function", 1);
    ASSERT_NE(image, nullptr);
    pool.journal.clear();
    pool.Free(image);
    EXPECT_EQ(pool.journal, (std::vector<std::string>{"free backup", "release"}));

    testkit::LogCapture log;
    pool.failCreate = true;
    pool.journal.clear();
    EXPECT_EQ(pool.Acquire(32, 32, 32, "file", "function", 2), nullptr);
    // The count includes failed attempts: one for the first image and one for this request. A
    // third would mean that the pool had tried again.
    EXPECT_EQ(pool.created, 2);
    EXPECT_EQ(log.Count("Render Cache status"), 1);
    EXPECT_FALSE(log.Contains("Unable to create cache even after flushing old memory buffers..."));
}

TEST(ImageCachePoolTest, RetryAfterFlushingSucceedsWhenMemoryWasTheProblem)
{
    FakeCachePool pool;
    ImageCache* kept = pool.Acquire(8, 8, 32, "file", "function", 1);
    pool.Free(kept);
    pool.journal.clear();
    // Reset so that the count below covers only the attempts made for the second request.
    pool.created = 0;
    // Fails once, then works: the second attempt after flushing serves.
    pool.failNext = 1;
    // The depth differs from that of the waiting image, so that one cannot serve and a new image
    // has to be created.
    ImageCache* image = pool.Acquire(8, 8, 16, "file", "function", 2);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(pool.created, 2);
    // The flush between the two attempts strips the waiting image of its backup and surfaces, but
    // leaves the image itself on the free list.
    EXPECT_EQ(pool.journal, (std::vector<std::string>{"free backup", "release"}));
    EXPECT_EQ(pool.UsedImages(), std::vector<ImageCache*>{image});
    EXPECT_EQ(pool.FreeImages(), std::vector<ImageCache*>{kept});
}

TEST(ImageCachePoolTest, ReleasingSurfacesVisitsUsedThenFreeImages)
{
    FakeCachePool pool;
    ImageCache* used = pool.Acquire(8, 8, 32, "file", "function", 1);
    ImageCache* waiting = pool.Acquire(4, 4, 32, "file", "function", 2);
    pool.Free(waiting);
    (void)used;

    // One image is in use and one is waiting, so each case expects two releases. With freeBackups
    // set, each image's backup goes just before its release.
    const struct {
        bool freeBackups;
        std::vector<std::string> journal;
    } cases[] = {
        {false, {"release", "release"}},
        {true, {"free backup", "release", "free backup", "release"}},
    };
    for (const auto& c : cases) {
        pool.journal.clear();
        pool.ReleaseSurfaces(c.freeBackups);
        EXPECT_EQ(pool.journal, c.journal) << c.freeBackups;
    }
    pool.journal.clear();
    pool.ReleaseFreeSurfaces();
    // Only the waiting image is visited; the one in use keeps its surfaces.
    EXPECT_EQ(pool.journal, std::vector<std::string>{"release"});
}

TEST(ImageCachePoolTest, RendererForwardsToItsPoolAndAnswersWithoutOne)
{
    testkit::RecordingGraphics graphics;
    uint32_t used = 7, free = 7, usedBytes = 7, freeBytes = 7;
    EXPECT_FALSE(Graphics::HasImageCache());
    EXPECT_EQ(Graphics::AcquireCacheImage(8, 8, 32, "file", "function", 1), nullptr);
    Graphics::GetCacheStats(used, free, usedBytes, freeBytes);
    EXPECT_EQ(used + free + usedBytes + freeBytes, 0u);

    auto owned = std::make_unique<FakeCachePool>();
    // The renderer takes ownership below, so this plain pointer is kept for looking into the pool
    // and is valid only while the renderer holds it.
    FakeCachePool* pool = owned.get();
    graphics.imageCachePool = std::move(owned);
    ImageCache* image = Graphics::AcquireCacheImage(8, 8, 32, "file", "function", 1);
    ASSERT_NE(image, nullptr);
    Graphics::FreeCacheImage(image);
    EXPECT_EQ(pool->FreeImages(), std::vector<ImageCache*>{image});
    Graphics::GetCacheStats(used, free, usedBytes, freeBytes);
    EXPECT_EQ(free, 1u);
    graphics.PurgeImageCache();
    EXPECT_TRUE(pool->FreeImages().empty());
}

} // namespace
