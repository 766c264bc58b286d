// The water effect on a 1366 x 768 screen with device-less render targets:
// the grid, target and mesh that Create makes and the grids it refuses,
// the height field's steps and drops, the capture with its background, and
// the tinted mesh it draws. Most cases use the water item's rectangle, 1.1
// x 1.1 of the screen from (0, 0), with 20 x 20 cells of 0.055: the mesh
// then covers the cells 1 to 18 both ways.
#include "engine/vfx/vfx_water.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/dd/dd_man.h"
#include "engine/render/image_cache.h"
#include "engine/util/log.h"
#include "tests/engine/vfx/bound_images.h"
#include "tests/support/log_capture.h"

namespace {

using Draw = testkit::RecordingGraphics::Draw;

const math::Vec2 kOrigin(0.0f, 0.0f);
const math::Vec2 kWaterSize(1.1f, 1.1f);

class WaterTest : public ::testing::Test {
protected:
    WaterTest()
    {
        auto owned = std::make_unique<fx_test::BindingPool>(graphics);
        pool = owned.get();
        graphics.imageCachePool = std::move(owned);
        graphics.pictures["water.png"] = {64, 64, std::vector<uint32_t>(64 * 64, 0xFFFFFFFFu)};
    }

    // The water item's water with 20 x 20 cells, captured once.
    std::unique_ptr<vfx::VFXWater> Pond()
    {
        auto water = std::make_unique<vfx::VFXWater>(kOrigin, kWaterSize);
        EXPECT_TRUE(water->Create(20, 20, "water.png"));
        EXPECT_TRUE(water->BeginCapture(kOrigin));
        water->EndCapture();
        return water;
    }
    // Every height of the grid, row after row.
    static std::vector<int32_t> Heights(const vfx::VFXWater& water)
    {
        std::vector<int32_t> out;
        for (int32_t y = 0; y < water.Rows(); ++y)
            for (int32_t x = 0; x < water.Columns(); ++x)
                out.push_back(water.Height(x, y));
        return out;
    }
    static bool Flat(const vfx::VFXWater& water)
    {
        const std::vector<int32_t> heights = Heights(water);
        return std::all_of(heights.begin(), heights.end(), [](int32_t h) { return h == 0; });
    }
    // The mesh drawn at the view.
    const Draw& RenderAt(vfx::VFXWater& water, const math::Vec2& view)
    {
        graphics.ClearRecords();
        pool->ClearBinds();
        water.Render(view, 1.0f);
        EXPECT_EQ(graphics.draws.size(), 1u);
        return graphics.draws.at(0);
    }

    testkit::RecordingGraphics graphics{1366, 768};
    fx_test::BindingPool* pool = nullptr;
    testkit::LogCapture log;
};

TEST_F(WaterTest, CreateMakesTheGridTheTargetAndTheMesh)
{
    {
        vfx::VFXWater water(kOrigin, kWaterSize);
        ASSERT_TRUE(water.Create(50, 40, "water.png"));
        EXPECT_EQ(water.Columns(), 50);
        EXPECT_EQ(water.Rows(), 40);
        EXPECT_TRUE(Flat(water));
        ImageCache* target = water.Target();
        ASSERT_NE(target, nullptr);
        EXPECT_EQ(target->width, 2048u);
        EXPECT_EQ(target->height, 1024u);
        EXPECT_EQ(target->bitsPerPixel, 16u);
        EXPECT_EQ(pool->journal.back(), "clear " + std::to_string(0x00FF00FFu));

        // Cells of 0.022 x 0.0275: columns 1 to 48 and rows 1 to 38 are in
        // sight of view (0, 0).
        EXPECT_EQ(water.MeshColumns(), 48);
        EXPECT_EQ(water.MeshRows(), 38);
        const std::vector<uint16_t>& indices = water.Indices();
        ASSERT_EQ(indices.size(), 6u * 47u * 37u);
        // Column by column, two triangles a cell.
        EXPECT_EQ(std::vector<uint16_t>(indices.begin(), indices.begin() + 12),
                  (std::vector<uint16_t>{0, 1, 49, 0, 49, 48, 48, 49, 97, 48, 97, 96}));
        EXPECT_EQ(log.Messages(util::MSG_COMMENT),
                  (std::vector<std::string>{"    Grid reset", "    Ground Cleared", "    Background texture water.png",
                                            "    cache Cleared", "    Extents calculated : 48x38",
                                            "    Index buffer setup"}));

        // Made again, it gives its first target back.
        ASSERT_TRUE(water.Create(20, 20, "water.png"));
        EXPECT_EQ(pool->UsedImages().size(), 1u);
        log.Clear();
    }
    EXPECT_TRUE(pool->UsedImages().empty());
    EXPECT_EQ(log.Messages(util::MSG_COMMENT),
              (std::vector<std::string>{"   Erasing grid", "   Erasing last grid", "   Erasing Ground-definition",
                                        "   Erasing Index Array", "   Erasing Vertex Array",
                                        "   Erasing Texture Cache"}));
}

TEST_F(WaterTest, GridsItCannotSimulateOrDrawAreRefused)
{
    struct Case {
        math::Vec2 size;
        int32_t columns, rows;
        const char* logged;
    };
    // A simulated cell reads its four neighbours; the border ring holds
    // them. A 16-bit index list reaches 65536 points.
    const Case cases[] = {
        {kWaterSize, 2, 5, "A water grid of 2 x 5 cells is refused"},
        {kWaterSize, 5, 2, "A water grid of 5 x 2 cells is refused"},
        {kWaterSize, 0, 0, "A water grid of 0 x 0 cells is refused"},
        {kWaterSize, -4, 9, "A water grid of -4 x 9 cells is refused"},
        {math::Vec2(100.0f, 100.0f), 3000, 3000, "A water grid of 3000 x 3000 cells is refused"},
        {kWaterSize, 300, 300, "A water mesh of 298 x 298 points is refused"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logged);
        log.Clear();
        {
            vfx::VFXWater water(kOrigin, c.size);
            EXPECT_FALSE(water.Create(c.columns, c.rows, "water.png"));
            EXPECT_TRUE(log.Contains(c.logged, util::MSG_ERROR)) << log.All();
            water.Update(1.0f, kOrigin);
            water.Render(kOrigin, 1.0f);
        }
        EXPECT_TRUE(pool->UsedImages().empty());
    }
    vfx::VFXWater smallest(kOrigin, kWaterSize);
    EXPECT_TRUE(smallest.Create(3, 3, "water.png"));
}

TEST_F(WaterTest, WithoutARenderTargetCreateFails)
{
    pool->failCreate = true;
    vfx::VFXWater water(kOrigin, kWaterSize);
    EXPECT_FALSE(water.Create(20, 20, "water.png"));
    EXPECT_TRUE(log.Contains("Failed to create a Render Target that's 2048 x 1024", util::MSG_ERROR)) << log.All();
    EXPECT_FALSE(water.BeginCapture(kOrigin));
}

TEST_F(WaterTest, ADropSpreadsOutAndDiesAway)
{
    const std::unique_ptr<vfx::VFXWater> water = Pond();
    water->Disturb(10, 10, 75);
    EXPECT_EQ(water->Height(10, 10), 75);

    struct Cell {
        int32_t x, y, height;
    };
    // One step: half the drop on each side, none left in the middle.
    water->Update(0.04f, kOrigin);
    for (const Cell& c : {Cell{10, 10, 0}, {9, 10, 37}, {11, 10, 37}, {10, 9, 37}, {10, 11, 37}, {9, 9, 0}})
        EXPECT_EQ(water->Height(c.x, c.y), c.height) << c.x << ", " << c.y;
    // The next: the ring moves out.
    water->Update(0.04f, kOrigin);
    for (const Cell& c : {Cell{10, 10, 0}, {9, 10, 0}, {9, 9, 37}, {11, 11, 37}, {12, 10, 18}, {10, 8, 18}})
        EXPECT_EQ(water->Height(c.x, c.y), c.height) << c.x << ", " << c.y;

    // The damping of 1/64 a step flattens the pond within two seconds.
    for (int step = 0; step < 60; ++step)
        water->Update(0.04f, kOrigin);
    EXPECT_TRUE(Flat(*water));
}

TEST_F(WaterTest, StepsRunAtMostThirtyTimesASecond)
{
    const std::unique_ptr<vfx::VFXWater> water = Pond();
    water->Disturb(10, 10, 75);
    water->Update(0.02f, kOrigin);
    EXPECT_EQ(water->Height(9, 10), 0) << "a fiftieth of a second is not enough";
    water->Update(0.02f, kOrigin);
    EXPECT_EQ(water->Height(9, 10), 37);
    water->Update(0.5f, kOrigin);
    EXPECT_EQ(water->Height(9, 9), 37) << "half a second is one step";
    EXPECT_EQ(water->Height(8, 10), 18);
}

TEST_F(WaterTest, DropsAreClampedAndLandOnlyInsideTheGrid)
{
    const std::unique_ptr<vfx::VFXWater> water = Pond();
    struct Drop {
        float strength;
        int32_t stored;
    };
    // At the point of cell (5, 6).
    const math::Vec2 at(5.0f * 0.055f, 6.0f * 0.055f);
    for (const Drop& d : {Drop{100.0f, 75}, {-4.0f, 0}, {30.9f, 30}, {1e10f, 75}}) {
        water->DisturbAt(at, d.strength);
        EXPECT_EQ(water->Height(5, 6), d.stored) << d.strength;
    }
    water->Disturb(5, 6, 0);

    // The border ring, beyond the grid and far away.
    water->Disturb(0, 5, 50);
    water->Disturb(19, 5, 50);
    water->Disturb(5, 19, 50);
    water->Disturb(-1, 5, 50);
    water->Disturb(20, 5, 50);
    water->DisturbAt(math::Vec2(5.0f, 5.0f), 50.0f);
    water->DisturbAt(math::Vec2(-0.2f, 0.5f), 50.0f);
    EXPECT_TRUE(Flat(*water));
}

TEST_F(WaterTest, TheCaptureStartsWithTheBackgroundMirroredAndRepeated)
{
    vfx::VFXWater water(kOrigin, kWaterSize);
    ASSERT_TRUE(water.Create(20, 20, "water.png"));
    pool->journal.clear();
    graphics.ClearRecords();
    ASSERT_TRUE(water.BeginCapture(math::Vec2(0.1f, 0.2f)));
    EXPECT_EQ(pool->journal, (std::vector<std::string>{"begin", "clear 0"}));
    ASSERT_EQ(graphics.draws.size(), 1u);
    // The 64-pixel picture fits a = 1366 / 64 times across, b = 12 down.
    const float a = 1366.0f / 64.0f;
    float minU = 0.0f, maxU = 0.0f, minV = 0.0f, maxV = 0.0f;
    for (const ScreenVertex& v : graphics.draws[0].vertices) {
        minU = std::min(minU, v.u);
        maxU = std::max(maxU, v.u);
        minV = std::min(minV, v.v);
        maxV = std::max(maxV, v.v);
    }
    EXPECT_FLOAT_EQ(maxU, 0.1f * a);
    EXPECT_FLOAT_EQ(minU, -(a + 0.1f * a));
    EXPECT_FLOAT_EQ(maxV, 0.2f * 12.0f);
    EXPECT_FLOAT_EQ(minV, -(12.0f + 0.2f * 12.0f));
    ASSERT_EQ(graphics.renderStates.size(), 2u) << "alpha blending off for the background only";
    EXPECT_EQ(graphics.renderStates[0].value, 0u);
    EXPECT_EQ(graphics.renderStates[1].value, 1u);
    EXPECT_FALSE(water.Target()->valid);
    water.EndCapture();
    EXPECT_EQ(pool->journal.back(), "end");
    EXPECT_TRUE(water.Target()->valid);

    // A background that cannot be loaded leaves only the owner's drawing.
    log.Clear();
    water.SetBackground("nope.png");
    EXPECT_TRUE(log.Contains("Could not create water background: nope.png", util::MSG_WARNING)) << log.All();
    water.SetBackground("");
    EXPECT_TRUE(log.Contains("Empty water background!", util::MSG_WARNING));
    graphics.ClearRecords();
    ASSERT_TRUE(water.BeginCapture(kOrigin));
    water.EndCapture();
    EXPECT_TRUE(graphics.draws.empty());
}

TEST_F(WaterTest, TheMeshShowsTheCaptureInPlaceTintedByTheSlope)
{
    vfx::VFXWater water(kOrigin, kWaterSize);
    ASSERT_TRUE(water.Create(20, 20, "water.png"));
    graphics.ClearRecords();
    water.Render(kOrigin, 1.0f);
    EXPECT_TRUE(graphics.draws.empty()) << "nothing before the first capture";
    ASSERT_TRUE(water.BeginCapture(kOrigin));
    water.EndCapture();

    // A flat pond: the base tint everywhere; each point shows the texel
    // under it, the edge texels kept out.
    const Draw& flat = RenderAt(water, kOrigin);
    EXPECT_EQ(pool->BoundAt(0), water.Target());
    ASSERT_EQ(flat.vertices.size(), 18u * 18u);
    EXPECT_EQ(flat.indices, water.Indices());
    EXPECT_TRUE(std::all_of(flat.vertices.begin(), flat.vertices.end(),
                            [](const ScreenVertex& v) { return v.colour == 0xFFC8C8C8u; }));
    EXPECT_FLOAT_EQ(flat.vertices[0].x, 0.0f);
    EXPECT_FLOAT_EQ(flat.vertices[0].u, 1.0f / 2048.0f);
    EXPECT_FLOAT_EQ(flat.vertices[0].v, 1.0f / 1024.0f);
    EXPECT_NEAR(flat.vertices[1].x, 0.055f * 1366.0f, 1e-3f);
    EXPECT_NEAR(flat.vertices[1].u, 0.055f * 1366.0f / 2048.0f, 1e-6f);
    EXPECT_NEAR(flat.vertices[18].y, 0.055f * 768.0f, 1e-3f);

    // After one step of a drop at (10, 10) the slope across (12, 10) is
    // 37 and across (8, 10) -37: lighter and darker; the texture is pulled
    // along both slopes.
    water.Disturb(10, 10, 75);
    water.Update(0.04f, kOrigin);
    const auto at = [](int32_t x, int32_t y) { return static_cast<size_t>((x - 1) + (y - 1) * 18); };
    const Draw& rippled = RenderAt(water, kOrigin);
    EXPECT_EQ(rippled.vertices[at(12, 10)].colour, 0xFFEDEDEDu);
    EXPECT_EQ(rippled.vertices[at(8, 10)].colour, 0xFFA3A3A3u);
    EXPECT_NEAR(rippled.vertices[at(12, 10)].u, 0.1f * 37.0f / 20.0f + 0.605f * 1366.0f / 2048.0f, 1e-5f);
    EXPECT_NEAR(rippled.vertices[at(10, 12)].v, 0.1f * 37.0f / 20.0f + 0.605f * 768.0f / 1024.0f, 1e-5f);

    // Each channel around its own base, clamped; or no tint at all.
    water.tint = math::Vector3D(10.0f, 250.0f, 100.0f);
    EXPECT_EQ(RenderAt(water, kOrigin).vertices[at(12, 10)].colour, 0xFF2FFF89u);
    water.shading = false;
    EXPECT_EQ(RenderAt(water, kOrigin).vertices[at(12, 10)].colour, 0xFFFFFFFFu);
}

TEST_F(WaterTest, NearTheGridsFarEdgesTheMeshSlidesBackInside)
{
    // Scrolled on by (0.3, 0.2), the cells from (4, 2) are in sight; the
    // mesh keeps its 18 x 18 points and its index list.
    const std::unique_ptr<vfx::VFXWater> water = Pond();
    const Draw& mesh = RenderAt(*water, math::Vec2(0.3f, 0.2f));
    ASSERT_EQ(mesh.vertices.size(), 18u * 18u);
    EXPECT_LT(*std::max_element(mesh.indices.begin(), mesh.indices.end()), mesh.vertices.size());
    EXPECT_NEAR(mesh.vertices[0].x, -0.3f * 1366.0f, 1e-2f);
    EXPECT_NEAR(mesh.vertices.back().x, (17.0f * 0.055f - 0.3f) * 1366.0f, 1e-2f);
}

TEST_F(WaterTest, TheDebugViewOutlinesEveryMeshCell)
{
    // 0.5 x 0.5 from (0.1, 0.1) in 6 x 6 cells: a mesh of 4 x 4 points.
    vfx::VFXWater water(math::Vec2(0.1f, 0.1f), math::Vec2(0.5f, 0.5f));
    ASSERT_TRUE(water.Create(6, 6, "water.png"));
    dd::DdMan& debug = dd::DdMan::Instance();
    const int32_t before = debug.QueuedCount(dd::DdMan::kBox);
    water.RenderDebug(kOrigin);
    EXPECT_EQ(debug.QueuedCount(dd::DdMan::kBox) - before, 9);
    debug.Render2D();
}

TEST_F(WaterTest, TheEffectRunsWhereTheRendererHasRenderTargets)
{
    EXPECT_TRUE(vfx::VFXWater::IsSupported());
    graphics.renderTargetsDisabled = true;
    EXPECT_FALSE(vfx::VFXWater::IsSupported());
}

} // namespace
