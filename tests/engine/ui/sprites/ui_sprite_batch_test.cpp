// The sprite batch through the recording renderer: its capacity, one draw
// call per run of a texture, ordering by texture, clipped and turned
// entries, and sprites without a texture.
#include "engine/ui/sprites/ui_sprite_batch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/render/graphics.h"
#include "engine/ui/sprites/ui_sprite.h"
#include "tests/engine/ui/ui_test_kit.h"

namespace {

class SpriteBatchTest : public uitest::UITest {
protected:
    SpriteBatchTest()
    {
        // Sheets of the sprite sets: every sprite of one shares its page.
        registry.Add("a", testkit::SolidPicture(10, 10, 0xFFFFFFFFu));
        registry.Add("b", testkit::SolidPicture(10, 10, 0xFFFFFFFFu));
    }

    // A sprite of the sheet at pixel (x, y), 10 pixels square.
    ui::UISprite& Sprite(const char* image, float x, float y)
    {
        auto sprite = std::make_unique<ui::UISprite>();
        if (image)
            sprite->Create(image, math::Vec2(0.0f, 0.0f), math::Vec2(1.0f, 1.0f), false);
        sprite->pos = Px(x, y);
        sprite->size = Px(10, 10);
        sprites.push_back(std::move(sprite));
        return *sprites.back();
    }

    // The texture of each draw call and its quad count.
    std::vector<std::pair<Image*, size_t>> Calls() const
    {
        std::vector<std::pair<Image*, size_t>> calls;
        for (const auto& draw : gfx.draws)
            calls.emplace_back(draw.textures[0], draw.vertices.size() / 6);
        return calls;
    }

    ui::UISpriteBatch batch;
    std::vector<std::unique_ptr<ui::UISprite>> sprites;
};

TEST_F(SpriteBatchTest, TheThousandAndFirstSpriteIsRefused)
{
    ui::UISprite& sprite = Sprite("a", 0, 0);
    for (int32_t i = 0; i < ui::UISpriteBatch::kCapacity; ++i)
        ASSERT_TRUE(batch.Add(&sprite, 0.0f)) << i;
    EXPECT_FALSE(batch.Add(&sprite, 0.0f));
    EXPECT_FALSE(batch.AddClipped(&sprite, math::Vec2(), math::Vec2(1.0f, 1.0f)));
    EXPECT_FALSE(batch.Add(nullptr, 0.0f));
    batch.Render(math::Vec2(), 1.0f, false);
    // A thousand quads of one texture are one draw call.
    ASSERT_EQ(gfx.draws.size(), 1u);
    EXPECT_EQ(gfx.draws[0].vertices.size(), 6000u);
    EXPECT_EQ(batch.Count(), 0);
    EXPECT_TRUE(batch.Add(&sprite, 0.0f)); // emptied by drawing
    EXPECT_TRUE(batch.Add(nullptr, 0.0f)); // ignored
    EXPECT_EQ(batch.Count(), 1);
}

TEST_F(SpriteBatchTest, DrawCallsAreTheRunsOfATexture)
{
    const char* const order[] = {"a", "a", "b", "b", "b", "a", nullptr, "a"};
    auto queue = [&] {
        float x = 0.0f;
        for (const char* image : order)
            batch.Add(&Sprite(image, x += 10.0f, 0.0f), 0.0f);
    };
    queue();
    Image* a = sprites[0]->Texture();
    Image* b = sprites[2]->Texture();
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    batch.Render(math::Vec2(), 1.0f, false);
    // The sprite without a texture is left out and does not cut its run.
    EXPECT_EQ(Calls(), (std::vector<std::pair<Image*, size_t>>{{a, 2}, {b, 3}, {a, 2}}));

    gfx.ClearRecords();
    sprites.clear();
    queue();
    batch.Render(math::Vec2(), 1.0f, true);
    ASSERT_EQ(gfx.draws.size(), 2u); // one run per texture once ordered
    EXPECT_EQ(gfx.draws[0].vertices.size() + gfx.draws[1].vertices.size(), 7u * 6u);
}

TEST_F(SpriteBatchTest, EntriesAreOffsetScaledTurnedOrClipped)
{
    ui::UISprite& plain = Sprite("a", 100, 100);
    ui::UISprite& turned = Sprite("a", 200, 100);
    ui::UISprite& clipped = Sprite("a", 300, 100);
    batch.Add(&plain, 0.05f); // below the threshold: drawn straight
    batch.Add(&turned, 90.0f);
    batch.AddClipped(&clipped, Px(0, 0), Px(255, 1000));
    EXPECT_FLOAT_EQ(turned.rotation, 90.0f);
    batch.Render(Px(50, 50), 2.0f, false);
    ASSERT_EQ(gfx.draws.size(), 1u);
    const std::vector<ScreenVertex>& v = gfx.draws[0].vertices;
    ASSERT_EQ(v.size(), 18u);
    // (100 - 50) x 2 = 100, ten pixels scaled to twenty.
    EXPECT_NEAR(v[1].x + 0.5f, 100.0f, 0.01f);
    EXPECT_NEAR(v[2].x + 0.5f, 120.0f, 0.01f);
    // The turned square stands centred on its scaled place, (300, 100).
    float low = 1e9f, high = -1e9f, top = 1e9f, bottom = -1e9f;
    for (size_t i = 6; i < 12; ++i) {
        low = std::min(low, v[i].x);
        high = std::max(high, v[i].x);
        top = std::min(top, v[i].y);
        bottom = std::max(bottom, v[i].y);
    }
    EXPECT_NEAR(low, 290.0f, 0.05f);
    EXPECT_NEAR(high, 310.0f, 0.05f);
    EXPECT_NEAR(top, 90.0f, 0.05f);
    EXPECT_NEAR(bottom, 110.0f, 0.05f);
    // The clipped sprite moves by the offset only and keeps five of its ten pixels.
    EXPECT_NEAR(v[13].x + 0.5f, 250.0f, 0.01f);
    EXPECT_NEAR(v[14].x + 0.5f, 255.0f, 0.01f);
    EXPECT_NEAR(v[14].u, 0.5f, 1e-4f);
}

} // namespace
