// The scene's view and its tiles: the view held to the bounds for the
// zoom, scrolling at the screen's edges, and the window of tiles visited
// and drawn for a view and a zoom (columns -2 to 5 of a table).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "engine/background/bg_scene.h"
#include "engine/render/screen_vertex.h"
#include "tests/engine/background/background_kit.h"

namespace {

using background::BGScene;

constexpr float kTileX = 512.0f / 1366.0f;
constexpr float kTileY = 512.0f / 768.0f;

class BGSceneViewTest : public bgkit::BackgroundTest {
protected:
    // A 9 x 9 grid of the default tile size, every tile showing the sky.
    void MakeGrid(BGScene& scene)
    {
        scene.Resize(9, 9, scene.TileSize, 0, 0);
        for (int32_t c = 0; c < 9; ++c)
            for (int32_t r = 0; r < 9; ++r)
                scene.SetTile(c, r, "bg/sky.png", 0, true);
    }

    // The (column, row) of every tile drawn, from its top-left corner.
    std::map<std::pair<int, int>, int> DrawnTiles(const BGScene& scene, float zoom) const
    {
        std::map<std::pair<int, int>, int> drawn;
        for (const testkit::RecordingGraphics::Draw& draw : graphics.draws) {
            float left = 1e9f, top = 1e9f;
            for (const ScreenVertex& v : draw.vertices) {
                left = std::min(left, v.x + 0.5f);
                top = std::min(top, v.y + 0.5f);
            }
            const float x = left / 1366.0f / zoom + scene.GetView().x;
            const float y = top / 768.0f / zoom + scene.GetView().y;
            ++drawn[{static_cast<int>(std::lround(x / kTileX)), static_cast<int>(std::lround(y / kTileY))}];
        }
        return drawn;
    }
};

TEST_F(BGSceneViewTest, TheViewIsHeldToTheBoundsForTheZoom)
{
    struct Case {
        const char* what;
        math::Vec2 min, max;
        float zoom;
        bool free;
        math::Vec2 asked, held;
    };
    const Case cases[] = {
        {"inside", {0, 0}, {2, 1.5f}, 1.0f, false, {0.5f, 0.2f}, {0.5f, 0.2f}},
        {"before the low bound", {0, 0}, {2, 1.5f}, 1.0f, false, {-1, -1}, {0, 0}},
        {"the far edge stays on screen", {0, 0}, {2, 1.5f}, 1.0f, false, {5, 5}, {1, 0.5f}},
        {"a closer zoom shows less", {0, 0}, {2, 1.5f}, 2.0f, false, {5, 5}, {1.5f, 1}},
        {"bounds narrower than the screen hold the low bound", {0.2f, 0.1f}, {0.8f, 0.5f}, 1.0f, false, {0.5f, 0.3f},
         {0.2f, 0.1f}},
        {"free scrolling takes any place", {0, 0}, {2, 1.5f}, 1.0f, true, {-3, 7}, {-3, 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BGScene scene;
        scene.Min = c.min;
        scene.Max = c.max;
        scene.freeScrolling = c.free;
        scene.Render(c.zoom);
        scene.SetViewPos(c.asked);
        EXPECT_FLOAT_EQ(scene.GetView().x, c.held.x);
        EXPECT_FLOAT_EQ(scene.GetView().y, c.held.y);
    }
}

TEST_F(BGSceneViewTest, ThePointerAtAnEdgeScrollsTowardsIt)
{
    struct Case {
        math::Vec2 pointer;
        math::Vec2 moved; // in steps of 0.8 x dt
    };
    const Case cases[] = {
        {{0.01f, 0.01f}, {-1, -1}}, {{0.5f, 0.5f}, {0, 0}}, {{0.99f, 0.5f}, {1, 0}},
        {{0.5f, 0.985f}, {0, 1}},   {{0.99f, 0.01f}, {1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pointer.x << ", " << c.pointer.y);
        BGScene scene;
        scene.Max = math::Vec2(3.0f, 3.0f);
        scene.SetViewPos({1.0f, 1.0f});
        EXPECT_TRUE(scene.EdgeScroll(c.pointer, 0.5f));
        EXPECT_FLOAT_EQ(scene.GetView().x, 1.0f + 0.4f * c.moved.x);
        EXPECT_FLOAT_EQ(scene.GetView().y, 1.0f + 0.4f * c.moved.y);
    }
}

TEST_F(BGSceneViewTest, OnlyTheTilesOfTheWindowThatTouchTheScreenAreDrawnWithoutBlending)
{
    // Column c covers c x 512 to (c + 1) x 512 pixels of the scene.
    struct Case {
        const char* what;
        math::Vec2 view;
        float zoom;
        // Columns -2 to 5: 0 not drawn (outside the grid, outside the
        // window, or off the screen), else the rows drawn in it.
        int columns[8];
    };
    const Case cases[] = {
        // The window spans columns -2 to 5 (0 to 5 in the grid) and rows -2
        // to 3; the screen shows columns 1 to 4 (the fourth by a pixel) and
        // rows 0 and 1.
        {"half a screen in", {0.5f, 0.0f}, 1.0f, {0, 0, 0, 2, 2, 2, 2, 0}},
        {"at the start", {0.0f, 0.0f}, 1.0f, {0, 0, 2, 2, 2, 0, 0, 0}},
        {"zoomed in twice", {1.0f, 0.5f}, 2.0f, {0, 0, 0, 0, 2, 2, 2, 0}},
        {"zoomed out", {0.0f, 0.0f}, 0.5f, {0, 0, 3, 3, 3, 3, 3, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BGScene scene;
        scene.freeScrolling = true;
        MakeGrid(scene);
        scene.SetViewPos(c.view);
        graphics.ClearRecords();
        scene.Render(c.zoom);
        const std::map<std::pair<int, int>, int> drawn = DrawnTiles(scene, c.zoom);
        for (int column = -2; column <= 5; ++column) {
            int rows = 0;
            for (const auto& [cell, count] : drawn)
                if (cell.first == column) {
                    EXPECT_EQ(count, 1) << "column " << column << " row " << cell.second << " drawn once";
                    ++rows;
                }
            EXPECT_EQ(rows, c.columns[column + 2]) << "column " << column;
        }
        ASSERT_GE(graphics.renderStates.size(), 2u);
        EXPECT_EQ(graphics.renderStates.front().kind, static_cast<uint32_t>(kRsAlphaBlend));
        EXPECT_EQ(graphics.renderStates.front().value, 0u) << "tiles are drawn without blending";
        EXPECT_EQ(graphics.RenderState(kRsAlphaBlend), 1u) << "and blending is back on afterwards";
    }
}

TEST_F(BGSceneViewTest, ZoomedFarOutTheWholeGridIsDrawn)
{
    // The window of tiles around the view then spans more columns and rows
    // than an int counts.
    BGScene scene;
    MakeGrid(scene);
    graphics.ClearRecords();
    scene.Render(1.0e-9f);
    EXPECT_EQ(graphics.draws.size(), 81u);
}

} // namespace
