// The memory usage report: where each figure comes from, when it is taken
// again, and the lines it prints through the process's font manager.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/alpha_mask.h"
#include "engine/render/alpha_mask_cache.h"
#include "engine/render/fonts/font_manager.h"
#include "engine/res/memory_stats.h"
#include "engine/res/res_man.h"
#include "engine/vfs/file_data.h"
#include "engine/vfs/vfs.h"
#include "tests/engine/render/fake_image_cache.h"
#include "tests/engine/res/test_resources.h"
#include "tests/support/archive_builder.h"
#include "tests/support/fixed_font.h"
#include "tests/support/recording_graphics.h"
#include "tests/support/temp_dir.h"

namespace {

// A renderer that knows its free texture memory, with a render-target pool.
class MemoryGraphics : public testkit::RecordingGraphics {
public:
    // The pool has to be in place before the fixture's SetUp acquires its render targets, and
    // imageCachePool is its owner.
    MemoryGraphics()
    {
        auto owned = std::make_unique<testkit::FakeCachePool>();
        pool = owned.get();
        // Ownership moves to the renderer here. The raw pointer in pool only borrows the object
        // and is dead once imageCachePool is reset.
        imageCachePool = std::move(owned);
    }
    bool GetTextureMemory(uint32_t& amount, bool inMegabytes) override
    {
        // Leaving amount untouched matters: the snapshot test expects the previous figure to
        // survive a renderer that cannot answer.
        if (!knowsMemory)
            return false;
        // The shift by 20 turns bytes into whole megabytes: 0xFFF00000 becomes 4095.
        amount = inMegabytes ? freeBytes >> 20 : freeBytes;
        return true;
    }

    testkit::FakeCachePool* pool;
    bool knowsMemory = true;
    // As an unsigned number this is 4,293,918,720, the figure the report must print. Read as a
    // signed 32-bit value it would come out as -1,048,576.
    uint32_t freeBytes = 0xFFF00000u; // past the signed 32-bit range
};

// Installs itself as the process's source of effect counts for as long as it lives. The destructor
// uninstalls it, so that no pointer to a dead fixture member stays behind for the next test.
class EffectEntries : public EffectEntryCounts {
public:
    EffectEntries() { Install(this); }
    ~EffectEntries() override { Install(nullptr); }
    void GetCounts(uint32_t& freeEntries, uint32_t& usedEntries) const override
    {
        freeEntries = free;
        usedEntries = used;
    }
    uint32_t free = 7;
    uint32_t used = 3;
};

// Notes every line drawn, with where it was drawn.
class NotingFont : public testkit::FixedFont {
public:
    struct Line {
        std::string text;
        math::Vec2 at;
    };
    // The font only borrows the vector, so the vector has to live until the font is removed from
    // the font manager.
    explicit NotingFont(std::vector<Line>* lines) : FixedFont("SmallFont"), lines_(lines) {}
    void DrawText(const std::string& text, const math::Vec2& position, const math::Vec2&, uint32_t, uint32_t,
                  uint32_t) override
    {
        lines_->push_back({text, position});
    }

private:
    std::vector<Line>* lines_;
};

// Every source holds something: ready surfaces in the process's resource
// manager, render targets used and free, alpha masks used and free, an
// archive entry cached by the process's file system, effect entries.
class MemoryStatsTest : public ::testing::Test {
protected:
    // The six numbers in a surface file are width, height, memory size, then compressed,
    // uncompressed and palettized bytes. The texture figures come from the last three: 3145728
    // gives 3072 kb, 5120 gives 5 and 2048 gives 2.
    void SetUp() override
    {
        res::ResMan& resources = res::ResMan::Get();
        // The process's manager outlives each test, so the extension is registered by the first
        // test that needs it and found by the later ones.
        if (!resources.FindCreator("x.memstats"))
            resources.RegisterExtension("memstats", &restest::TestSurface::Create);
        ASSERT_TRUE(dir_.WriteFile("big.memstats", "256 128 300000 3145728 0 0"));
        ASSERT_TRUE(dir_.WriteFile("small.memstats", "16 8 2048 0 5120 2048"));
        for (const char* name : {"big.memstats", "small.memstats"}) {
            // From the second test on this returns the surface that the previous TearDown
            // released. The Reload below is what makes it ready again, reading the file from this
            // test's own folder.
            surfaces_.push_back(resources.GetResource(name));
            ASSERT_NE(surfaces_.back(), nullptr) << name;
            ASSERT_TRUE(surfaces_.back()->Reload()) << name;
        }

        usedTarget_ = Graphics::AcquireCacheImage(64, 32, 32, __FILE__, "SetUp", __LINE__);
        // Both targets are acquired before either is freed. Freeing the first one earlier would
        // let the pool hand it out again, and there would be no free target to count.
        ImageCache* freeTarget = Graphics::AcquireCacheImage(16, 16, 32, __FILE__, "SetUp", __LINE__);
        ASSERT_TRUE(usedTarget_ && freeTarget);
        // Sizes are noted while both images are still held: index 0 is the used one, index 1 the
        // one about to be freed.
        targetBytes_ = {usedTarget_->GetMemorySize(), freeTarget->GetMemorySize()};
        Graphics::FreeCacheImage(freeTarget);

        AlphaMaskCache& masks = AlphaMaskCache::Get();
        usedMask_ = masks.Acquire(64, 64);
        AlphaMask* freeMask = masks.Acquire(8, 8);
        ASSERT_TRUE(usedMask_ && freeMask);
        maskBytes_ = {uint32_t(usedMask_->ByteSize()), uint32_t(freeMask->ByteSize())};
        // Same arrangement as for the targets: one mask stays in use, one goes back to the cache,
        // so the report reads 1 / 1.
        masks.Recycle(freeMask);

        // The process's file system cannot unmount: the archive is mounted
        // once, and its one entry stays cached from the first read on.
        if (!vfs::VFS::Instance().Exists("memstats/a.lua")) {
            // The entry's content, "return 1", is 8 bytes long, and that is the archive size the
            // tests expect.
            ASSERT_TRUE(testkit::WriteArchive(dir_.Join("memstats.arc"), {{"memstats/a.lua", "return 1"}}));
            ASSERT_NE(vfs::VFS::Instance().Mount(dir_.Join("memstats.arc"), 0), nullptr);
        }
        vfs::FileData data;
        ASSERT_TRUE(vfs::VFS::Instance().ReadFile("memstats/a.lua", data));
    }

    // Runs before the fixture's members are destroyed, so the font goes while drawn_ still exists
    // and the target goes back while graphics_ still holds its pool.
    void TearDown() override
    {
        FontManager::Get().RemoveFont("SmallFont");
        // The surfaces stay registered in the process's manager. Releasing them takes them out of
        // the ready state, so they no longer count as texture memory.
        for (res::MRWResourceFile* surface : surfaces_)
            surface->Release();
        Graphics::FreeCacheImage(usedTarget_);
        AlphaMask::Delete(usedMask_);
        AlphaMaskCache::Get().ClearAll(false);
    }

    testkit::TempDir dir_;
    // Declared after dir_ because its initializer reads dir_.Path(). It is also destroyed before
    // dir_.
    testkit::WorkingFolder cwd_{dir_.Path()};
    MemoryGraphics graphics_;
    EffectEntries effects_;
    std::vector<res::MRWResourceFile*> surfaces_;
    ImageCache* usedTarget_ = nullptr;
    AlphaMask* usedMask_ = nullptr;
    std::vector<uint32_t> targetBytes_;
    std::vector<uint32_t> maskBytes_;
    // A member and not a local of the test, because the font that writes to it lives until
    // TearDown.
    std::vector<NotingFont::Line> drawn_;
};

TEST_F(MemoryStatsTest, TheFirstSnapshotIsTakenAtCreation)
{
    const MemoryStats stats;
    EXPECT_EQ(stats.available, 0xFFF00000u);
    EXPECT_EQ(stats.textureCount, 2u);
    // The sum is 3,152,896. The 300000 and 2048 given as memory sizes play no part in it.
    EXPECT_EQ(stats.textureBytes, 3145728u + 5120u + 2048u);
    EXPECT_EQ(stats.compressedKb, 3072u);
    EXPECT_EQ(stats.uncompressedKb, 5u);
    EXPECT_EQ(stats.palettizedKb, 2u);
    EXPECT_EQ(stats.targetsUsed, 1u);
    EXPECT_EQ(stats.targetsFree, 1u);
    EXPECT_EQ(stats.targetsUsedBytes, targetBytes_[0]);
    EXPECT_EQ(stats.targetsFreeBytes, targetBytes_[1]);
    EXPECT_EQ(stats.masksUsed, 1u);
    EXPECT_EQ(stats.masksFree, 1u);
    EXPECT_EQ(stats.masksUsedBytes, maskBytes_[0]);
    EXPECT_EQ(stats.masksFreeBytes, maskBytes_[1]);
    EXPECT_EQ(stats.archiveEntries, 1u);
    EXPECT_EQ(stats.archiveBytes, 8u);
    EXPECT_EQ(stats.effectEntriesFree, 7u);
    EXPECT_EQ(stats.effectEntriesUsed, 3u);
    EXPECT_EQ(stats.counter.duration, 1.0f);
    EXPECT_EQ(stats.counter.remaining, 1.0f);
    EXPECT_EQ(stats.x, 0.0f);
    EXPECT_EQ(stats.y, 0.0f);
}

TEST_F(MemoryStatsTest, ANewSnapshotOnlyOnceTheCounterHasRunOut)
{
    MemoryStats stats;
    // Both sources change after the first snapshot, so the old figures can only come from that
    // snapshot.
    effects_.used = 4;
    graphics_.knowsMemory = false;
    // 0.5 is exact in binary, so two ticks bring the counter from 1 to exactly 0 with no rounding
    // to blur the boundary.
    stats.Tick(0.5f);
    stats.Tick(0.5f); // exactly 0 left: not run out yet
    EXPECT_EQ(stats.effectEntriesUsed, 3u);

    stats.Tick(0.01f);
    EXPECT_EQ(stats.effectEntriesUsed, 4u);
    EXPECT_EQ(stats.available, 0xFFF00000u) << "a renderer that cannot tell keeps the last figure";
    // The counter starts again from its full duration. The 0.01 by which it overran is not taken
    // off.
    EXPECT_EQ(stats.counter.remaining, 1.0f);
}

TEST_F(MemoryStatsTest, WithoutSourcesTheFiguresAreZero)
{
    // Destroys the pool and the images in it, so usedTarget_ must not reach TearDown with its old
    // value.
    graphics_.imageCachePool.reset();
    EffectEntryCounts::Install(nullptr);
    const MemoryStats stats;
    EXPECT_EQ(stats.targetsUsed + stats.targetsFree + stats.targetsUsedBytes + stats.targetsFreeBytes, 0u);
    EXPECT_EQ(stats.effectEntriesFree + stats.effectEntriesUsed, 0u);
    usedTarget_ = nullptr; // went with the pool
}

TEST_F(MemoryStatsTest, DrawPrintsTheReportAndMovesUpWhatRanOffTheScreen)
{
    std::vector<NotingFont::Line>& drawn = drawn_;
    FontManager& fonts = FontManager::Get();
    fonts.Add("SmallFont", new NotingFont(&drawn));

    MemoryStats stats;
    stats.x = 0.05f;
    // The lines start at the sum of the report's own offset and the position passed in: x is 0.05
    // + 0.1 = 0.15, y is 0 + 0.2.
    stats.Draw(0.05f, math::Vec2(0.1f, 0.2f));
    fonts.FlushText();

    const std::string used = util::FormatGroupedInt(targetBytes_[0], ',', 3);
    const std::string free = util::FormatGroupedInt(targetBytes_[1], ',', 3);
    // Widened to 64 bits before adding, so that the expected total cannot wrap at 32 bits.
    const std::string total = util::FormatGroupedInt(int64_t(targetBytes_[0]) + targetBytes_[1], ',', 3);
    const std::string maskUsed = util::FormatGroupedInt(maskBytes_[0], ',', 3);
    const std::string maskFree = util::FormatGroupedInt(maskBytes_[1], ',', 3);
    const std::string maskTotal = util::FormatGroupedInt(int64_t(maskBytes_[0]) + maskBytes_[1], ',', 3);
    const std::vector<std::string> expected = {
        "TEXTURE MEMORY USAGE :",
        "    * Available Est. : 4,293,918,720",
        "    * TexC           : 2",
        "    * TexMem         : 3,152,896",
        "    * TexMemComp     : 3,072",
        "    * TexMemFullC    : 5",
        "    * TexMemPal      : 2",
        "RENDER TARGET USAGE  :",
        "    * Used / Free    : 1 / 1",
        "    * Total          : 2",
        "    * Used/Free MemC : " + used + " / " + free,
        "    * Total Mem      : " + total,
        "ALPHA MASKUSAGE  :",
        "    * Used / Free    : 1 / 1",
        "    * Total          : 2",
        "    * Used/Free MemC : " + maskUsed + " / " + maskFree,
        "    * Total Mem      : " + maskTotal,
        "ARCHIVE CACHE USAGE  :",
        "    * EntryC         : 1",
        "    * Total size     : 8",
        "VFX CACHE USAGE  :",
        "    * Used / Free    : 3 / 7",
    };
    // Has to stop the test on a mismatch, since the loop below indexes drawn by the expected
    // count.
    ASSERT_EQ(drawn.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(drawn[i].text, expected[i]);
        EXPECT_FLOAT_EQ(drawn[i].at.x, 0.15f);
        EXPECT_NEAR(drawn[i].at.y, 0.2f + 0.05f * float(i), 1e-5f);
    }

    // 22 lines from 0.2 end at 1.3: next time the report starts 0.3 higher,
    // but never above the top of the screen.
    EXPECT_NEAR(stats.y, -0.3f, 1e-5f);
    drawn.clear();
    stats.Draw(0.05f, math::Vec2(0.1f, 0.2f));
    fonts.FlushText();
    ASSERT_EQ(drawn.size(), expected.size());
    // The start would be 0.2 - 0.3 = -0.1, which is held at 0.
    EXPECT_FLOAT_EQ(drawn[0].at.y, 0.0f);
    // From 0, 22 lines of 0.05 end at 1.1, which is 0.1 past the bottom edge at 1.
    EXPECT_NEAR(stats.y, -0.1f, 1e-5f);

    // A report that fits stays where it is.
    drawn.clear();
    // 22 lines of 0.01 take 0.22 of the screen, so the -0.1 left from the last draw is given up
    // and the offset returns to 0.
    stats.Draw(0.01f, math::Vec2(0.0f, 0.0f));
    fonts.FlushText();
    EXPECT_EQ(stats.y, 0.0f);
}

} // namespace
