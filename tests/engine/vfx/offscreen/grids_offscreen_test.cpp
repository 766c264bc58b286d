// Vertex grids and light scenes drawn for real on the offscreen device (64 x
// 64 pixels), their pixels read back: a swirl that turns the middle of a
// picture round while its edges stay, an alpha circle that cuts a hole,
// and both light scenes darkening a screen but where their light shines,
// the light map drawn again only when its lights change.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "engine/vfx/grids/alpha_grid.h"
#include "engine/vfx/grids/warp_grids.h"
#include "engine/vfx/light/light_scene_kinds.h"
#include "tests/engine/vfx/offscreen/effect_env.h"
#include "tests/support/image_fixtures.h"

namespace {

using image_test::kScreen;
using namespace fx_test;

using GridsOffscreenTest = EffectEnv;

TEST_F(GridsOffscreenTest, ASwirlTurnsTheMiddleOfThePictureRoundAndLeavesItsEdges)
{
    Picture("grids/halves.png", kScreen, kRed, kBlue);
    const std::unique_ptr<Image> halves(g_->LoadImage("grids/halves.png"));
    ASSERT_NE(halves, nullptr);
    vfx::VFXSwirlGrid swirl;
    swirl.Resize(16, 16);
    swirl.Start(1.0f, false, true);

    // At progress 0 the picture is drawn as it is.
    ASSERT_TRUE(Begin(kBlack));
    swirl.SetTexture(halves.get(), math::Vec2(0.0f, 0.0f), math::Vec2(1.0f, 1.0f));
    swirl.Render(math::Vec2(0.0f, 0.0f), 1.0f);
    End();
    EXPECT_TRUE(testkit::NearColour(Pixel(24, 32), kRed)) << std::hex << Pixel(24, 32);
    EXPECT_TRUE(testkit::NearColour(Pixel(40, 32), kBlue)) << std::hex << Pixel(40, 32);

    // At its end a point 8 pixels out is turned by 135 degrees: the left
    // of the middle shows the right half and the other way round, while
    // the edges keep their own halves.
    swirl.Update(1.0f);
    ASSERT_TRUE(Begin(kBlack));
    swirl.SetTexture(halves.get(), math::Vec2(0.0f, 0.0f), math::Vec2(1.0f, 1.0f));
    swirl.Render(math::Vec2(0.0f, 0.0f), 1.0f);
    End();
    EXPECT_TRUE(testkit::NearColour(Pixel(24, 32), kBlue, 40)) << std::hex << Pixel(24, 32);
    EXPECT_TRUE(testkit::NearColour(Pixel(40, 32), kRed, 40)) << std::hex << Pixel(40, 32);
    for (uint32_t y : {1u, 32u, 62u}) {
        EXPECT_TRUE(testkit::NearColour(Pixel(1, y), kRed)) << y;
        EXPECT_TRUE(testkit::NearColour(Pixel(62, y), kBlue)) << y;
    }
}

TEST_F(GridsOffscreenTest, AnAlphaCircleCutsAHoleThroughWhichTheScreenShows)
{
    Picture("grids/white.png", 16, kWhite, kWhite);
    const std::unique_ptr<Image> white(g_->LoadImage("grids/white.png"));
    ASSERT_NE(white, nullptr);
    vfx::VFXAlphaGrid grid;
    grid.Resize(16, 16);
    // A hard hole of 16 pixels' radius in the middle.
    ASSERT_NE(grid.AddShape(math::Vec2(0.5f, 0.5f), 0.25f, 1.0f), nullptr);

    ASSERT_TRUE(BeginBlended(kGreen));
    grid.SetTexture(white.get(), math::Vec2(0.0f, 0.0f), math::Vec2(1.0f, 1.0f));
    grid.Render(math::Vec2(0.0f, 0.0f), 1.0f);
    End();
    for (const auto& [x, y] : {std::pair{32u, 32u}, {32u, 22u}, {42u, 32u}})
        EXPECT_TRUE(testkit::NearColour(Pixel(x, y), kGreen)) << x << ", " << y << " " << std::hex << Pixel(x, y);
    for (const auto& [x, y] : {std::pair{32u, 10u}, {4u, 4u}, {60u, 50u}})
        EXPECT_TRUE(testkit::NearColour(Pixel(x, y), kWhite)) << x << ", " << y << " " << std::hex << Pixel(x, y);
}

TEST_F(GridsOffscreenTest, TheLightMapMultipliesTheScreenDarkButWhereItsLightShines)
{
    ASSERT_TRUE(g_->imageCachePool);
    Picture("lights/square.png", 16, kWhite, kWhite);
    std::unique_ptr<vfx::VFXLightScene> scene = vfx::CreateLightScene(vfx::kLightSceneConfigured);
    ASSERT_NE(dynamic_cast<vfx::VFXLightSceneDefault*>(scene.get()), nullptr);
    scene->Init();
    // 16 pixels square in the middle.
    ASSERT_NE(scene->AddLight("lights/square.png", math::Vec2(0.5f, 0.5f), kWhite), nullptr);

    struct Case {
        float level;
        int outside; // the grey 128 times the map
        int inside;
    };
    // At 0.5 the darkness is grey 127 and the light white at half alpha
    // over it (191); the map holds 16 bits a pixel, so a few levels may go.
    const Case cases[] = {{1.0f, 0, 128}, {0.5f, 64, 96}, {0.0f, 128, 128}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        scene->level = c.level;
        scene->Update(0.0f);
        ASSERT_TRUE(BeginBlended(0xFF808080u));
        scene->Render(math::Vec2(0.0f, 0.0f), 1.0f);
        End();
        for (int shift : {16, 8, 0}) {
            EXPECT_NEAR(Channel(Pixel(32, 32), shift), c.inside, 6) << std::hex << Pixel(32, 32);
            EXPECT_NEAR(Channel(Pixel(4, 4), shift), c.outside, 6) << std::hex << Pixel(4, 4);
            EXPECT_NEAR(Channel(Pixel(32, 50), shift), c.outside, 6) << std::hex << Pixel(32, 50);
        }
    }
}

TEST_F(GridsOffscreenTest, TheLightMapIsDrawnAgainOnlyWhenItsLightsChange)
{
    ASSERT_TRUE(g_->imageCachePool);
    Picture("lights/square.png", 16, kWhite, kWhite);
    std::unique_ptr<vfx::VFXLightScene> scene = vfx::CreateLightScene(vfx::kLightSceneConfigured);
    scene->Init();
    vfx::VFXLightObj* light = scene->AddLight("lights/square.png", math::Vec2(0.5f, 0.5f), kWhite);
    ASSERT_NE(light, nullptr);
    scene->level = 1.0f;
    // The GL draws the map took this frame, and the lit screen's pixels.
    const auto frame = [&] {
        EXPECT_TRUE(BeginBlended(0xFF808080u));
        scene->Update(0.0f);
        const uint32_t mapDraws = g_->Device()->SceneGlDraws();
        scene->Render(math::Vec2(0.0f, 0.0f), 1.0f);
        End();
        return mapDraws;
    };
    const auto lit = [&](uint32_t x, uint32_t y) { return Channel(Pixel(x, y), 8) > 100; };

    EXPECT_GT(frame(), 0u);
    EXPECT_EQ(frame(), 0u) << "nothing changed: the map is kept";
    EXPECT_TRUE(lit(32, 32));
    EXPECT_FALSE(lit(12, 12));

    light->SetPosition(math::Vec2(0.2f, 0.2f));
    EXPECT_GT(frame(), 0u) << "the light moved";
    EXPECT_TRUE(lit(12, 12));
    EXPECT_FALSE(lit(32, 32));
    EXPECT_EQ(frame(), 0u);

    scene->level = 0.5f;
    EXPECT_GT(frame(), 0u) << "the darkness changed";
}

TEST_F(GridsOffscreenTest, WithoutRenderTargetsTheAlphaGridSceneDarkensAllButAroundItsLight)
{
    Picture("lights/square.png", 16, kWhite, kWhite);
    Picture(vfx::VFXLightSceneAlphaGrid::kDarknessImage, 4, kBlack, kBlack);
    std::unique_ptr<RenderTargetPool> pool = std::move(g_->imageCachePool);
    std::unique_ptr<vfx::VFXLightScene> scene = vfx::CreateLightScene(vfx::kLightSceneConfigured);
    g_->imageCachePool = std::move(pool);
    ASSERT_NE(dynamic_cast<vfx::VFXLightSceneAlphaGrid*>(scene.get()), nullptr);
    scene->Init();
    // A quarter of the screen square: a circle of 8 pixels' radius, clear
    // within 4.
    ASSERT_NE(scene->AddLight("lights/square.png", math::Vec2(0.5f, 0.5f), kWhite), nullptr);

    const float levels[] = {1.0f, 0.5f};
    for (float level : levels) {
        SCOPED_TRACE(level);
        scene->level = level;
        scene->Update(0.0f);
        ASSERT_TRUE(BeginBlended(kWhite));
        scene->Render(math::Vec2(0.0f, 0.0f), 1.0f);
        End();
        const int dark = static_cast<int>(255.0f * (1.0f - level));
        EXPECT_TRUE(testkit::NearColour(Pixel(32, 32), kWhite)) << std::hex << Pixel(32, 32);
        for (const auto& [x, y] : {std::pair{4u, 4u}, {32u, 44u}, {60u, 32u}})
            EXPECT_NEAR(Channel(Pixel(x, y), 16), dark, 3) << x << ", " << y;
    }
}

} // namespace
