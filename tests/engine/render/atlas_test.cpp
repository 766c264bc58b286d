// The texture atlas: sizing and packing entries into pages, drawing them
// into their pages' render targets, when it rebuilds, what entries bind,
// giving pages back to the pool, and the developer view. A page drawn for
// real on a device: atlas_page_test.cpp.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/dd/dd_man.h"
#include "engine/render/atlas_cache.h"
#include "engine/util/log.h"
#include "tests/engine/render/fake_image_cache.h"
#include "tests/support/log_capture.h"
#include "tests/support/recording_graphics.h"

namespace {

using Entry = AtlasCache::AtlasEntry;
using Node = AtlasCache::Node;

class AtlasTest : public ::testing::Test {
protected:
    // A 2048-pixel square screen: a picture of p pixels spans p / 2048.
    AtlasTest() : graphics_(2048, 2048)
    {
        auto pool = std::make_unique<testkit::FakeCachePool>();
        pool_ = pool.get();
        graphics_.imageCachePool = std::move(pool);
    }

    void TearDown() override
    {
        for (const std::string& name : names_) {
            Entry* entry = atlas_.Acquire(name, false);
            for (uint32_t refs = entry ? entry->refCount : 0; refs > 0; --refs)
                atlas_.Release(name, false);
        }
        // Pages go back to the pool before the pool goes.
        atlas_.MarkDirty();
        atlas_.Rebuild();
        EXPECT_EQ(atlas_.EntryCount(), 0u);
    }

    // Registers an entry whose picture is w x h pixels.
    Entry* Add(const std::string& name, int32_t w, int32_t h)
    {
        names_.push_back(name);
        auto entry = std::make_unique<Entry>(name, 0.0f, 0.0f, w / 2048.0f, h / 2048.0f, &DrawEntry, this, false);
        EXPECT_TRUE(atlas_.Register(entry.get())) << name;
        return entry.release();
    }

    static void DrawEntry(Entry* entry, void* user)
    {
        static_cast<AtlasTest*>(user)->pool_->journal.push_back("draw " + entry->name);
    }

    // The pool's journal without the backups that freeing drops.
    std::vector<std::string> Events() const
    {
        std::vector<std::string> events;
        for (const std::string& event : pool_->journal)
            if (event != "free backup")
                events.push_back(event);
        return events;
    }

    static void ExpectNode(const Node* node, int32_t x, int32_t y, int32_t w, int32_t h, const Entry* entry)
    {
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->x, x);
        EXPECT_EQ(node->y, y);
        EXPECT_EQ(node->width, w);
        EXPECT_EQ(node->height, h);
        EXPECT_EQ(node->entry, entry);
    }

    static bool Holds(const Node* node, const Entry* entry)
    {
        return node && (node->entry == entry || Holds(node->left.get(), entry) || Holds(node->right.get(), entry));
    }

    testkit::RecordingGraphics graphics_;
    testkit::FakeCachePool* pool_;
    AtlasCache& atlas_ = AtlasCache::Get();
    std::vector<std::string> names_;
};

TEST_F(AtlasTest, PacksLargestFirstAndOpensAPageWhenNothingFits)
{
    Entry* small = Add("small", 97, 97);
    Entry* wide = Add("wide", 1021, 2045);
    Entry* tall = Add("tall", 1021, 2037);
    EXPECT_TRUE(atlas_.IsDirty());
    atlas_.Rebuild();
    EXPECT_FALSE(atlas_.IsDirty());

    struct Expected {
        const Entry* entry;
        int32_t width, height, x, y;
        size_t page;
    };
    const Expected expected[] = {
        {wide, 1024, 2048, 0, 0, 0},
        {tall, 1024, 2040, 1024, 0, 0},
        {small, 100, 100, 0, 0, 1},
    };
    ASSERT_EQ(atlas_.Pages().size(), 2u);
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.entry->name);
        EXPECT_EQ(e.entry->width, e.width);
        EXPECT_EQ(e.entry->height, e.height);
        EXPECT_EQ(e.entry->x, e.x);
        EXPECT_EQ(e.entry->y, e.y);
        EXPECT_EQ(e.entry->page, atlas_.Pages()[e.page].get());
    }
    for (const auto& page : atlas_.Pages()) {
        ASSERT_NE(page->image, nullptr);
        EXPECT_EQ(page->root.width, 2048);
        EXPECT_NE(page->image->description.find("[2048x2048x32]"), std::string::npos);
        EXPECT_NE(page->image->description.find("(AtlasCache::AtlasPage::Renew) New"), std::string::npos);
    }

    // Every page is cleared and its entries drawn into it, in tree order.
    const std::vector<std::string> drawn = {"begin",      "clear 0", "draw wide", "draw tall", "end",
                                            "begin",      "clear 0", "draw small", "end"};
    EXPECT_EQ(Events(), drawn);
}

TEST_F(AtlasTest, NearlyFullPageSplitsAcrossAndTooBigEntriesStayOut)
{
    Entry* big = Add("big", 2043, 2043);
    Entry* tiny = Add("tiny", 1, 1);
    testkit::LogCapture log;
    Entry* huge = Add("huge", 2046, 10);
    atlas_.Rebuild();

    EXPECT_EQ(log.Count("Atlas cache entry is too big: huge", util::MSG_ERROR), 1) << log.All();
    EXPECT_EQ(huge->page, nullptr);
    ASSERT_EQ(atlas_.Pages().size(), 2u);
    EXPECT_EQ(big->page, atlas_.Pages()[0].get());
    EXPECT_EQ(tiny->page, atlas_.Pages()[1].get()); // the 2-pixel strips are too narrow

    // Equal leftovers (2 and 2) cut across first: full width, entry height.
    const Node& root = atlas_.Pages()[0]->root;
    ExpectNode(root.left.get(), 0, 0, 2048, 2046, nullptr);
    ExpectNode(root.right.get(), 0, 2046, 2048, 2, nullptr);
    ExpectNode(root.left->left.get(), 0, 0, 2046, 2046, big);
    ExpectNode(root.left->right.get(), 2046, 0, 2, 2046, nullptr);
}

TEST_F(AtlasTest, RebuildsOnlyWhenMarkedDirty)
{
    Entry* entry = Add("shared", 10, 10);
    EXPECT_EQ(entry->refCount, 1u);
    atlas_.Rebuild();
    pool_->journal.clear();
    atlas_.Rebuild();
    EXPECT_TRUE(pool_->journal.empty());

    // The same flag changes nothing; another one marks the atlas dirty.
    EXPECT_EQ(atlas_.Acquire("shared", false), entry);
    EXPECT_FALSE(atlas_.IsDirty());
    EXPECT_EQ(atlas_.Acquire("SHARED", true), entry);
    EXPECT_TRUE(entry->flag);
    EXPECT_TRUE(atlas_.IsDirty());
    EXPECT_EQ(entry->refCount, 3u);
    atlas_.Rebuild();

    // A taken name (in any case) registers nothing; the entry stays ours.
    auto duplicate = std::make_unique<Entry>("Shared", 0.0f, 0.0f, 0.5f, 0.5f, nullptr, nullptr, false);
    EXPECT_FALSE(atlas_.Register(duplicate.get()));
    EXPECT_EQ(duplicate->refCount, 0u);
    EXPECT_EQ(atlas_.EntryCount(), 1u);
    EXPECT_FALSE(atlas_.IsDirty());
    EXPECT_FALSE(atlas_.Register(nullptr));
    auto nameless = std::make_unique<Entry>("", 0.0f, 0.0f, 0.5f, 0.5f, nullptr, nullptr, false);
    EXPECT_FALSE(atlas_.Register(nameless.get()));
    EXPECT_EQ(atlas_.EntryCount(), 1u);
    EXPECT_EQ(atlas_.Acquire("missing", false), nullptr);

    // The last release deletes the entry; the packing forgets it.
    atlas_.Release("shared", false);
    atlas_.Release("shared", false);
    EXPECT_EQ(atlas_.EntryCount(), 1u);
    atlas_.Release("shared", false);
    EXPECT_EQ(atlas_.EntryCount(), 0u);
    EXPECT_FALSE(atlas_.IsDirty());
    EXPECT_FALSE(Holds(&atlas_.Pages()[0]->root, entry));
    atlas_.Release("nobody", true);
    EXPECT_TRUE(atlas_.IsDirty());
}

TEST_F(AtlasTest, ReleasedPagesBindNothingUntilTheNextRebuild)
{
    Entry* entry = Add("icon", 64, 64);
    atlas_.Rebuild();
    pool_->journal.clear();
    entry->Bind(0);
    EXPECT_EQ(Events(), std::vector<std::string>{"bind 0"});

    atlas_.ReleasePages();
    EXPECT_EQ(pool_->FreeImages().size(), 1u);
    EXPECT_TRUE(pool_->UsedImages().empty());
    EXPECT_EQ(entry->page, atlas_.Pages()[0].get()); // the packing stays
    pool_->journal.clear();
    entry->Bind(0);
    EXPECT_TRUE(Events().empty());

    // A rebuild takes the image from the pool again and draws it anew.
    atlas_.MarkDirty();
    atlas_.Rebuild();
    EXPECT_EQ(pool_->created, 1);
    const std::vector<std::string> redrawn = {"clear 0", "begin", "clear 0", "draw icon", "end"};
    EXPECT_EQ(Events(), redrawn);
    pool_->journal.clear();
    entry->Bind(1);
    EXPECT_EQ(Events(), std::vector<std::string>{"bind 1"});
}

TEST_F(AtlasTest, PagesWithoutImagesDrawNothing)
{
    Entry* first = Add("first", 10, 10);
    Entry* second = Add("second", 20, 20);
    testkit::LogCapture log;

    // A pool that cannot make targets: each page is reported.
    pool_->failCreate = true;
    atlas_.Rebuild();
    EXPECT_TRUE(log.Contains("Faled to create oages for atlas cache entry: second", util::MSG_ERROR)) << log.All();
    EXPECT_TRUE(log.Contains("Faled to create oages for atlas cache entry: first", util::MSG_ERROR));

    // No pool at all: quietly no images. An empty page takes nothing, so
    // every entry has a page of its own.
    graphics_.imageCachePool.reset();
    pool_ = nullptr;
    log.Clear();
    atlas_.MarkDirty();
    atlas_.Rebuild();
    EXPECT_FALSE(log.Contains("Faled"));
    ASSERT_EQ(atlas_.Pages().size(), 2u);
    EXPECT_EQ(second->page, atlas_.Pages()[0].get());
    EXPECT_EQ(first->page, atlas_.Pages()[1].get());
    for (const auto& page : atlas_.Pages())
        EXPECT_EQ(page->image, nullptr);
    first->Bind(0); // nothing to bind, nothing to crash on
}

TEST_F(AtlasTest, DebugViewShowsPagesInAGridWithTheirNodes)
{
    Add("wide", 1021, 2045);
    Add("tall", 1021, 2037);
    Add("small", 97, 97);
    atlas_.Rebuild();
    dd::DdMan& dd = dd::DdMan::Instance();
    dd.Render2D();
    graphics_.ClearRecords();
    pool_->journal.clear();

    atlas_.DebugDraw();
    // Two page outlines and five nodes in each page.
    EXPECT_EQ(dd.QueuedCount(dd::DdMan::kBox), 12);
    ASSERT_EQ(graphics_.draws.size(), 2u);
    EXPECT_EQ(Events(), (std::vector<std::string>{"bind 0", "bind 0"}));
    // The second page sits in the second cell of the top row.
    const ScreenVertex& topLeft = graphics_.draws[1].vertices[1];
    EXPECT_NEAR(topLeft.x, 2048.0f / 3.0f - 0.5f, 0.01f);
    EXPECT_NEAR(topLeft.y, -0.5f, 0.01f);
    dd.Render2D();
}

} // namespace
