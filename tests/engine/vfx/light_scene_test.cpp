// Light scenes on a 1366 x 768 screen: the factory's choice by the renderer,
// lights added, moved and removed in both scenes, the level's darkness and
// light strength, and what the light map and the alpha grid draw.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/vfx/light/light_scene_kinds.h"
#include "tests/engine/render/fake_image_cache.h"
#include "tests/engine/vfx/seeded_fx.h"
#include "tests/support/recording_graphics.h"

namespace {

// Drives both light scenes against a graphics object that records draws, so a frame is checked by
// its vertices, colours and textures. The two scene tests run Init, then AddLight for a handle,
// then changes through the handle or the scene's level, then Update and Render. Behind a handle
// stands a record, in map.lights or among the grid's shapes, and the tests keep references to such
// records to see changes arrive. The map scene draws its lights into the map in Update and puts
// the map on the screen in Render.
class LightSceneTest : public fx_test::SeededFx {
protected:
    LightSceneTest()
    {
        // 0.2 x 0.1 of the screen, to the pixel.
        graphics.pictures["light.png"] = {273, 77, std::vector<uint32_t>(273 * 77, 0xFFFFFFFFu)};
        // The alpha grid scene looks its darkness picture up under this name, so it must be
        // registered before Init for HasImage to hold.
        graphics.pictures[vfx::VFXLightSceneAlphaGrid::kDarknessImage] = {4, 4, std::vector<uint32_t>(16, 0xFF000000u)};
    }

    // Render targets from a pool of images without a device.
    testkit::FakeCachePool& GivePool()
    {
        auto owned = std::make_unique<testkit::FakeCachePool>();
        // Taken before the move, which leaves `owned` empty; the reference stays good while
        // graphics keeps the pool.
        testkit::FakeCachePool& pool = *owned;
        graphics.imageCachePool = std::move(owned);
        return pool;
    }

    testkit::RecordingGraphics graphics{1366, 768};
};

TEST_F(LightSceneTest, TheFactoryMakesTheMapWhereTheRendererHasRenderTargets)
{
    // Whatever is not an alpha grid counts as "map". The scene dies on return, but the string
    // literals outlive it.
    auto made = [](int32_t mode) {
        const std::unique_ptr<vfx::VFXLightScene> scene = vfx::CreateLightScene(mode);
        return dynamic_cast<vfx::VFXLightSceneAlphaGrid*>(scene.get()) ? "grid" : "map";
    };
    EXPECT_STREQ(made(2), "grid") << "no render targets";
    EXPECT_STREQ(made(1), "grid");
    EXPECT_STREQ(made(0), "map");
    // An unknown mode falls to the map even without render targets; of the modes tried, only 2
    // changes its answer once there is a pool.
    EXPECT_STREQ(made(7), "map");
    GivePool();
    EXPECT_EQ(vfx::DefaultLightSceneMode(), vfx::kLightSceneMap);
    EXPECT_STREQ(made(2), "map");
    EXPECT_STREQ(made(1), "grid");
}

TEST_F(LightSceneTest, TheMapSceneDrawsItsLightsAtTheLevelAndMultipliesTheMapOntoTheScreen)
{
    testkit::FakeCachePool& pool = GivePool();
    vfx::VFXLightSceneDefault scene;
    scene.Init();
    ASSERT_NE(scene.map.image, nullptr);
    // 2048 and 1024 are the next powers of two above 1366 and 768, so the screen fills just part
    // of the map.
    EXPECT_EQ(scene.map.image->width, 2048u);
    EXPECT_EQ(scene.map.image->height, 1024u);
    EXPECT_EQ(scene.map.image->bitsPerPixel, 16u);

    vfx::VFXLightObj* lamp = scene.AddLight("light.png", math::Vec2(0.5f, 0.5f), 0xFFFFFFFFu);
    vfx::VFXLightObj* far = scene.AddLight("light.png", math::Vec2(0.5f, 0.5f), 0xFF00FF00u);
    ASSERT_NE(lamp, nullptr);
    ASSERT_NE(far, nullptr);
    ASSERT_EQ(scene.map.lights.size(), 2u);
    // Lights keep the order they were added in, so this is the lamp's record; don't read it once
    // the lamp is removed.
    const vfx::SceneLight& record = *scene.map.lights[0];
    EXPECT_NEAR(record.size.x, 0.2f, 1e-3f);
    EXPECT_NEAR(record.size.y, 0.1f, 1e-3f);
    // The phase is random, so its range is checked and not a value.
    EXPECT_GE(record.phase, 0.0f);
    EXPECT_LT(record.phase, 20.0f);
    // Moved through the handles: one just off the right edge is skipped,
    // half of its width beyond the screen.
    far->SetPosition(math::Vec2(1.0f + 0.1001f, 0.5f));
    lamp->SetScale(2.0f);

    scene.level = 0.25f;
    // Drops what the set-up recorded, so that entry 0 below belongs to this Update.
    pool.journal.clear();
    graphics.ClearRecords();
    scene.Update(0.1f);
    // Darkness is the level's complement: 0.75 x 255 = 191.25, cut to 191, which is 0xBF in each
    // colour channel.
    EXPECT_EQ(scene.map.darkness, 0xFFBFBFBFu) << std::hex << scene.map.darkness;
    EXPECT_EQ(record.intensity, 0.25f);
    ASSERT_GE(pool.journal.size(), 3u);
    EXPECT_EQ(pool.journal[0], "begin");
    EXPECT_EQ(pool.journal[1], "clear " + std::to_string(0xFFBFBFBFu));
    EXPECT_EQ(pool.journal.back(), "end");
    ASSERT_EQ(graphics.draws.size(), 1u) << "the light off screen is not drawn";
    // At twice its size about its centre, its alpha the level's.
    const auto& light = graphics.draws[0];
    // 0.25 x 255 = 63.75, cut to 63, or 0x3F.
    EXPECT_EQ(light.vertices[0].colour, 0x3FFFFFFFu) << std::hex << light.vertices[0].colour;
    float left = 1366.0f;
    for (const ScreenVertex& v : light.vertices)
        left = std::min(left, v.x);
    // Doubled, the lamp is 0.4 of the screen wide, so its left edge lies at 0.5 - 0.2 = 0.3, in
    // screen pixels although the map is wider.
    EXPECT_NEAR(left, 1366.0f * 0.3f, 1.0f);

    // Half the picture's width is 273 / 2 / 1366 = 0.09993, so the left edge comes to 0.99997,
    // just inside; at 1.1001 it was 1.00017, just outside.
    far->SetPosition(math::Vec2(1.0f + 0.0999f, 0.5f));
    lamp->SetEnabled(false);
    graphics.ClearRecords();
    scene.Update(0.1f);
    ASSERT_EQ(graphics.draws.size(), 1u) << "the lamp is off; the other overlaps the edge";
    EXPECT_EQ(graphics.draws[0].vertices[0].colour, 0x3F00FF00u) << std::hex << graphics.draws[0].vertices[0].colour;

    graphics.ClearRecords();
    scene.Render(math::Vec2(0.0f, 0.0f), 1.0f);
    ASSERT_EQ(graphics.draws.size(), 1u);
    const auto& composite = graphics.draws[0];
    EXPECT_EQ(composite.vertices[0].colour, 0x80808080u);
    float maxU = 0.0f;
    float maxV = 0.0f;
    for (const ScreenVertex& v : composite.vertices) {
        maxU = std::max(maxU, v.u);
        maxV = std::max(maxV, v.v);
    }
    // Only the part of the map that the screen covers is shown: u ends near 0.667 and v at 0.75.
    EXPECT_FLOAT_EQ(maxU, 1366.0f / 2048.0f);
    EXPECT_FLOAT_EQ(maxV, 768.0f / 1024.0f);
    EXPECT_EQ(graphics.RenderState(kRsSrcBlend), static_cast<uint32_t>(kBlendSrcAlpha)) << "put back";

    // Removing takes the record with the handle; other handles and null do
    // nothing.
    vfx::VFXLightSceneAlphaGrid other;
    other.Init();
    vfx::VFXLightObj* foreign = other.AddLight("light.png", math::Vec2(0.5f, 0.5f), 0u);
    scene.RemoveLight(foreign);
    scene.RemoveLight(nullptr);
    EXPECT_EQ(scene.Lights().size(), 2u);
    scene.RemoveLight(lamp);
    ASSERT_EQ(scene.Lights().size(), 1u);
    ASSERT_EQ(scene.map.lights.size(), 1u);
    // The green colour identifies the survivor as `far`, moved up to index 0 now that the lamp's
    // record is gone.
    EXPECT_EQ(scene.map.lights[0]->colour, 0xFF00FF00u);
    EXPECT_EQ(other.Lights().size(), 1u);
}

TEST_F(LightSceneTest, TheAlphaGridSceneCutsACircleForEachLightAndShowsTheLevel)
{
    vfx::VFXLightSceneAlphaGrid scene;
    scene.Init();
    // 51 points a side make 50 cells, so index 0 is the top left corner and 25 * 51 + 25 the exact
    // middle.
    EXPECT_EQ(scene.grid.points.size(), 51u * 51u);
    EXPECT_TRUE(scene.darkness.HasImage());

    EXPECT_EQ(scene.AddLight("missing.png", math::Vec2(0.5f, 0.5f), 0u), nullptr);
    vfx::VFXLightObj* lamp = scene.AddLight("light.png", math::Vec2(0.5f, 0.5f), 0xFF00FF00u);
    ASSERT_NE(lamp, nullptr);
    // One shape, so the failed AddLight above left nothing behind.
    ASSERT_EQ(scene.grid.Shapes().size(), 1u);
    const vfx::AlphaShape& zone = *scene.grid.Shapes()[0];
    // A picture of 0.2 by 0.1 of the screen: a radius of 0.075.
    EXPECT_NEAR(zone.radius, 0.075f, 1e-4f);
    EXPECT_EQ(zone.innerFraction, 0.5f);

    scene.level = 0.5f;
    graphics.ClearRecords();
    scene.Update(0.1f);
    scene.Render(math::Vec2(0.0f, 0.0f), 1.0f);
    ASSERT_EQ(graphics.draws.size(), 1u);
    const auto& draw = graphics.draws[0];
    ASSERT_EQ(draw.vertices.size(), 51u * 51u);
    EXPECT_EQ(draw.textures[0], scene.darkness.Texture());
    // 0.5 x 255 = 127.5, cut to 127.
    EXPECT_EQ(draw.vertices[0].colour >> 24, 127u) << "the corner at the level's alpha";
    EXPECT_EQ(draw.vertices[25 * 51 + 25].colour >> 24, 0u) << "the light's centre is clear";

    // Moving the handle moves the circle and the alphas follow.
    lamp->SetPosition(math::Vec2(0.0f, 0.0f));
    // The circle moves at once, with no Update; the grid is only marked dirty, and the Render
    // below works the alphas out again.
    EXPECT_EQ(zone.centre.x, 0.0f);
    EXPECT_TRUE(scene.grid.dirty);
    graphics.ClearRecords();
    scene.Render(math::Vec2(0.0f, 0.0f), 1.0f);
    EXPECT_EQ(graphics.draws[0].vertices[0].colour >> 24, 0u);
    // The middle now lies about 0.7 from the light, far beyond the radius of 0.075, so it is dark
    // again.
    EXPECT_EQ(graphics.draws[0].vertices[25 * 51 + 25].colour >> 24, 127u);

    scene.RemoveLight(lamp);
    EXPECT_TRUE(scene.Lights().empty());
    EXPECT_TRUE(scene.grid.Shapes().empty());
}

} // namespace
