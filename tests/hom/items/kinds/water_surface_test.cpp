// The water surface of a room on a 1366 x 768 screen with device-less
// render targets: the row it takes (its own, else "old_style", else none),
// where it ripples and with what strength, the cover check that keeps a
// ripple from under an item in front of the water, and idle ripples, which
// with the default intervals come on every update. Ripples are read back
// from the water's height field: a pressed drop leaves its cell at the
// row's pressed strength, an idle one at its idle strength.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/math/random.h"
#include "engine/vfx/vfx_water.h"
#include "hom/items/kinds/hom_water.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/effects/water_data.h"
#include "tests/engine/render/fake_image_cache.h"
#include "tests/hom/items/item_kit.h"
#include "tests/hom/support/design_rows.h"
#include "tests/support/recording_graphics.h"

namespace {

constexpr const char* kRows = R"(
Water = {
  { Name = "pond", Surface = "water/pond.png", WavePowerPressed = 60, WavePowerIdle = 7, Width = 50, Height = 50 },
  { Name = "old_style", Surface = "water/pond.png", Width = 40, Height = 40 },
  { Name = "drizzle", Surface = "water/pond.png", WavePowerIdle = 9, Width = 50, Height = 50, RandomWave = true },
}
)";

class WaterSurfaceTest : public ::testing::Test {
protected:
    WaterSurfaceTest()
    {
        graphics.imageCachePool = std::make_unique<testkit::FakeCachePool>();
        graphics.pictures["water/pond.png"] = {16, 16, std::vector<uint32_t>(16 * 16, 0xFFFFFFFFu)};
        homkit::ReadRows<hom::HOMWaterData>(kRows);
        itemkit::LoadItemTable();
        room.name = "lake";
    }
    ~WaterSurfaceTest() override { room.Clear(); }

    // The height of the grid point nearest to a room point (the water starts
    // at the room's origin).
    static int32_t HeightAt(const hom::HOMWater& water, const math::Vec2& point)
    {
        const vfx::VFXWater& effect = *water.effect;
        const auto nearest = [](float at, int32_t cells) {
            return static_cast<int32_t>(std::floor(at / (1.1f / static_cast<float>(cells)) + 0.5f));
        };
        return effect.Height(nearest(point.x, effect.Columns()), nearest(point.y, effect.Rows()));
    }
    // Cells that hold a height.
    static int Disturbed(const hom::HOMWater& water)
    {
        int count = 0;
        for (int32_t y = 0; y < water.effect->Rows(); ++y)
            for (int32_t x = 0; x < water.effect->Columns(); ++x)
                count += water.effect->Height(x, y) != 0 ? 1 : 0;
        return count;
    }

    testkit::RecordingGraphics graphics{1366, 768};
    hom::HOMRoom room;
};

TEST_F(WaterSurfaceTest, TheRowOfTheNameElseTheOldStyleRow)
{
    const struct {
        const char* name;
        const char* row;
        int32_t columns;
    } cases[] = {{"pond", "pond", 50}, {"lake", "old_style", 40}, {"", "old_style", 40}};
    for (const auto& c : cases) {
        hom::HOMWater water(&room, c.name);
        ASSERT_NE(water.info, nullptr) << c.name;
        EXPECT_EQ(water.info->name, c.row) << c.name;
        ASSERT_NE(water.effect, nullptr) << c.name;
        EXPECT_EQ(water.effect->Columns(), c.columns) << c.name;
        EXPECT_TRUE(water.IsReady()) << c.name;
        EXPECT_EQ(hom::HOMWater::FindForRoom(&room), &water);
    }
    EXPECT_EQ(hom::HOMWater::FindForRoom(&room), nullptr) << "a surface leaves with its destruction";
}

TEST_F(WaterSurfaceTest, WithoutAnyRowTheSurfaceDrawsNothingAndNeverRipples)
{
    homkit::ReadRows<hom::HOMWaterData>(R"(Water = { { Name = "pond", Surface = "water/pond.png" } })");
    hom::HOMWater water(&room, "lake");
    EXPECT_EQ(water.info, nullptr);
    EXPECT_EQ(water.effect, nullptr);
    EXPECT_FALSE(water.IsReady());
    EXPECT_FALSE(water.BeginCapture());
    water.Ripple(true, math::Vec2(0.5f, 0.5f), false);
    water.Update(0.1f);
    graphics.ClearRecords();
    water.Render(math::Vec2(0.0f, 0.0f), 1.0f);
    EXPECT_TRUE(graphics.draws.empty());
}

TEST_F(WaterSurfaceTest, RipplesAndTheCoverCheck)
{
    // The lamp (100 .. 200 pixels both ways) lies in front of the water at
    // layer 20; the vase (600 .. 700) behind it at layer 40.
    itemkit::AddTestItem(room, "plain", 100, 100, 100, 100, 20);
    itemkit::AddTestItem(room, "user", 600, 100, 100, 100, 40);
    room.SortItems(true);
    const math::Vec2 underLamp(150.0f / 1366.0f, 150.0f / 768.0f);
    const math::Vec2 underVase(650.0f / 1366.0f, 150.0f / 768.0f);
    const math::Vec2 open(0.5f, 0.6f);
    const struct {
        const char* what;
        bool pressed;
        math::Vec2 point;
        bool checkCover;
        int32_t height;
    } cases[] = {
        {"pressed in the open", true, open, true, 60},
        {"idle in the open", false, open, true, 7},
        {"under an item in front, checked", true, underLamp, true, 0},
        {"under an item in front, unchecked", true, underLamp, false, 60},
        {"under an item behind", false, underVase, true, 7},
    };
    for (const auto& c : cases) {
        hom::HOMWater water(&room, "pond");
        water.waterLayer = 30;
        water.Ripple(c.pressed, c.point, c.checkCover);
        EXPECT_EQ(HeightAt(water, c.point), c.height) << c.what;
        EXPECT_EQ(Disturbed(water), c.height ? 1 : 0) << c.what;
    }
}

TEST_F(WaterSurfaceTest, DefaultIntervalsRippleOnEveryUpdate)
{
    math::Random::Instance().Seed(7);
    hom::HOMWater water(&room, "drizzle");
    ASSERT_NE(water.effect, nullptr);
    // Updates too short for a step of the water: the drops stay as they fell.
    for (int update = 1; update <= 5; ++update) {
        water.Update(0.001f);
        EXPECT_EQ(Disturbed(water), update) << "update " << update;
    }

    hom::HOMWater still(&room, "pond");
    for (int update = 0; update < 5; ++update)
        still.Update(0.001f);
    EXPECT_EQ(Disturbed(still), 0) << "without RandomWave no idle ripple";
}

} // namespace
