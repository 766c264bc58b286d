// The widget render cache through the recording renderer and a pool of
// images without a device: what it asks the pool for, what it draws into
// its image and shows of it, which part takes the pointer, and when the
// image goes back.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/ui_widget.h"
#include "tests/engine/render/fake_image_cache.h"
#include "tests/engine/ui/ui_test_kit.h"

namespace {

using uitest::kScreenH;
using uitest::kScreenW;

class CacheTest : public uitest::UITest {
protected:
    CacheTest()
    {
        auto owned = std::make_unique<testkit::FakeCachePool>();
        pool = owned.get();
        gfx.imageCachePool = std::move(owned);
        AddPicture("list.png", 8, 8);
        AddPicture("item.png", 8, 8);
        list.Init("list", Px(100, 100), Px(200, 200));
        list.SetImage(0, "list.png");
        item = new ui::UIWidget();
        item->Init("item", Px(120, 120), Px(100, 50));
        list.AddChild(item);
        item->SetRenderToTexture(true);
    }
    ~CacheTest() override
    {
        item = nullptr;
        list.Clear(); // the items give their images back before the pool goes
    }

    testkit::FakeCachePool* pool = nullptr;
    ui::UIWidget list;
    ui::UIWidget* item = nullptr;
};

TEST_F(CacheTest, TheImageIsAPowerOfTwoAsLargeAsTheWidget)
{
    gfx.SetSize(1366, 768);
    item->SetSize({0.1f, 0.05f});
    item->SetCacheRect({0.0f, 0.0f}, {1.0f, 1.0f});
    item->Tick(0.0f);
    ASSERT_NE(item->cacheImage, nullptr);
    EXPECT_EQ(item->cacheImage->width, 256u);
    EXPECT_EQ(item->cacheImage->height, 64u);
    EXPECT_EQ(pool->journal, (std::vector<std::string>{"begin", "clear " + std::to_string(0x00FFFFFFu), "end"}));
}

TEST_F(CacheTest, OnlyTheVisiblePartShowsAndTakesThePointer)
{
    item->SetImage(0, "item.png");
    item->SetCacheRect({0.0f, 0.5f}, {1.0f, 1.0f});
    list.Tick(0.0f);
    // Into the image: the item at the top-left corner, not on screen.
    ASSERT_EQ(gfx.draws.size(), 1u);
    EXPECT_NEAR(gfx.draws[0].vertices[1].x + 0.5f, 0.0f, 0.01f);
    EXPECT_NEAR(item->GetPos().x * kScreenW, 120.0f, 0.01f); // and back in its place

    gfx.ClearRecords();
    pool->journal.clear();
    list.Render(false);
    ASSERT_EQ(gfx.draws.size(), 2u); // the list, then the lower half of the item's picture
    EXPECT_EQ(pool->journal, std::vector<std::string>{"bind 0"});
    const std::vector<ScreenVertex>& v = gfx.draws[1].vertices;
    EXPECT_NEAR(v[1].x + 0.5f, 120.0f, 0.01f);
    EXPECT_NEAR(v[1].y + 0.5f, 145.0f, 0.01f);
    EXPECT_NEAR(v[0].y + 0.5f, 170.0f, 0.01f);
    // 100 x 50 pixels of a 128 x 64 image, from half its height down.
    EXPECT_NEAR(v[1].v, 25.0f / 64.0f, 1e-5f);
    EXPECT_NEAR(v[0].v, 50.0f / 64.0f, 1e-5f);
    EXPECT_NEAR(v[2].u, 100.0f / 128.0f, 1e-5f);

    EXPECT_FALSE(item->ContainsPoint(Px(150, 130)));
    EXPECT_TRUE(item->ContainsPoint(Px(150, 160)));
}

TEST_F(CacheTest, AZeroWidthPartHidesTheWidgetButItsLineStillHits)
{
    item->SetImage(0, "item.png");
    item->SetCacheRect({0.3f, 0.0f}, {0.2f, 1.0f});
    EXPECT_FALSE(item->cacheRectValid);
    list.Tick(0.0f);
    EXPECT_EQ(item->cacheImage, nullptr);
    EXPECT_FALSE(item->Render(false));
    EXPECT_TRUE(item->ContainsPoint(Px(150, 130)));  // exactly at 0.3 of its width
    EXPECT_FALSE(item->ContainsPoint(Px(151, 130)));
}

TEST_F(CacheTest, TextIsDrawnOverTheBackgroundItWillBeSeenOn)
{
    item->SetText("abc");
    item->SetCacheRect({0.0f, 0.0f}, {1.0f, 1.0f});
    list.Tick(0.0f);
    // The list's image first, placed as it lies behind the item and cut
    // at the image's edge, then the three glyphs.
    ASSERT_EQ(gfx.draws.size(), 2u);
    EXPECT_EQ(gfx.draws[0].textures[0], list.stateSprites[0].Texture());
    EXPECT_NEAR(gfx.draws[0].vertices[1].x + 0.5f, 0.0f, 0.01f);
    EXPECT_NEAR(gfx.draws[0].vertices[1].u, 20.0f / 200.0f, 1e-5f);
    EXPECT_NEAR(gfx.draws[0].vertices[2].x + 0.5f, 180.0f, 0.01f);
    EXPECT_EQ(gfx.draws[1].count, 18u);
}

TEST_F(CacheTest, TheImageGoesBackWhenHiddenResizedOrNoLongerWanted)
{
    item->SetImage(0, "item.png");
    item->SetCacheRect({0.0f, 0.0f}, {1.0f, 1.0f});
    list.Tick(0.0f);
    ASSERT_NE(item->cacheImage, nullptr);
    list.Hide();
    EXPECT_EQ(item->cacheImage, nullptr);
    list.Show();
    list.Tick(0.0f);
    ASSERT_NE(item->cacheImage, nullptr);
    item->SetSize(Px(90, 50));
    EXPECT_EQ(item->cacheImage, nullptr);
    list.Tick(0.0f);

    // Freed device memory: the image stays, and nothing shows until the
    // next draw into it has rebuilt it.
    ASSERT_TRUE(item->Render(false));
    pool->journal.clear();
    list.ReleaseImages();
    EXPECT_EQ(pool->journal, std::vector<std::string>{"release"});
    EXPECT_NE(item->cacheImage, nullptr);
    EXPECT_FALSE(item->Render(false));

    item->SetRenderToTexture(false);
    list.Tick(0.0f);
    EXPECT_EQ(item->cacheImage, nullptr);
    gfx.ClearRecords();
    EXPECT_TRUE(item->Render(false)); // drawn as usual again
    ASSERT_EQ(gfx.draws.size(), 1u);
    EXPECT_EQ(gfx.draws[0].textures[0], item->stateSprites[0].Texture());
}

TEST_F(CacheTest, WithoutAnImageFromThePoolNothingIsDrawn)
{
    pool->failCreate = true;
    item->SetImage(0, "item.png");
    item->SetCacheRect({0.0f, 0.0f}, {1.0f, 1.0f});
    list.Tick(0.0f);
    EXPECT_EQ(item->cacheImage, nullptr);
    EXPECT_FALSE(item->Render(false));
    EXPECT_TRUE(gfx.draws.empty());
}

} // namespace
