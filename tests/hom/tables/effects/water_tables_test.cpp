// The water table: each row's surface, tint, wave strengths, grid and idle
// ripple settings, the tint stored as channel values, the fallback row for
// a room without one of its own, and rows that cannot be used.
#include <gtest/gtest.h>

#include "hom/tables/effects/water_data.h"
#include "tests/support/memory_script_source.h"

namespace {

// Shared by the tests below, so a change to a row can affect several of them. "crossed" has its
// intervals out of order and below zero, while "default_intervals" asks for ripples but leaves the
// intervals out.
constexpr const char* kRows = R"(
Water = {
  { Name = "pond", Surface = "water/pond.png", ColorR = 2.0, ColorG = -1, ColorB = 0.2, WavePowerPressed = 50,
    WavePowerIdle = 4, Width = 30, Height = 20, IntervalMin = 1, IntervalMax = 3, RandomWave = true },
  { Name = "old_style", Surface = "water/old.png" },
  { Surface = "water/nameless.png" },
  { Name = "crossed", RandomWave = true, IntervalMin = -0.5, IntervalMax = -2 },
  { Name = "default_intervals", RandomWave = true },
  "not a row",
}
)";

// GoogleTest builds a new fixture for each test, so a test may replace the script without touching
// the others.
class WaterTablesTest : public ::testing::Test {
protected:
    // Filled here because each test builds its own table in its body, which runs after the
    // constructor.
    WaterTablesTest() { files.Put(hom::HOMWaterData::kFile, kRows); }

    testkit::MemoryScriptSource files;
};

TEST_F(WaterTablesTest, RowsAndTheirDefaults)
{
    const hom::HOMWaterData water;
    // pond, old_style, crossed and default_intervals remain. A row with unusable intervals is
    // still a record; it merely loses its ripples.
    EXPECT_EQ(water.Records().Count(), 4u) << "the nameless row and the text are dropped";
    const hom::WaterInfo* pond = water.Find("POND");
    ASSERT_NE(pond, nullptr);
    EXPECT_EQ(pond->surface, "water/pond.png");
    EXPECT_EQ(pond->wavePowerPressed, 50.0f);
    EXPECT_EQ(pond->wavePowerIdle, 4.0f);
    EXPECT_EQ(pond->width, 30);
    EXPECT_EQ(pond->height, 20);
    EXPECT_EQ(pond->intervalMin, 1.0f);
    EXPECT_EQ(pond->intervalMax, 3.0f);
    EXPECT_TRUE(pond->randomWave);

    const hom::WaterInfo* plain = water.Find("old_style");
    ASSERT_NE(plain, nullptr);
    // A colour left out is stored as 127.5, half of 255. This value and the others here are exact
    // in a float, so plain equality is enough.
    EXPECT_EQ(plain->colorR, 127.5f);
    EXPECT_EQ(plain->waveTime, 0.25f);
    EXPECT_EQ(plain->wavePowerPressed, 100.0f);
    EXPECT_EQ(plain->wavePowerIdle, 10.0f);
    EXPECT_EQ(plain->width, 60);
    EXPECT_EQ(plain->height, 60);
    // The default minimum is negative, which matters for the ripple test: it must not count as a
    // bad interval by itself.
    EXPECT_EQ(plain->intervalMin, -1.0f);
    EXPECT_FALSE(plain->randomWave);
}

TEST_F(WaterTablesTest, ColoursAreStoredAsChannelValues)
{
    const hom::HOMWaterData water;
    const hom::WaterInfo* pond = water.Find("pond");
    ASSERT_NE(pond, nullptr);
    // The script gives colours as fractions and the record holds them on a scale of 255, limited
    // at both ends: 2.0 ends at 255, -1 at 0, and 0.2 becomes 0.2 * 255 = 51.
    const struct {
        const char* channel;
        float stored, expected;
    } cases[] = {{"ColorR 2.0", pond->colorR, 255.0f}, {"ColorG -1", pond->colorG, 0.0f}, {"ColorB 0.2", pond->colorB, 51.0f}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(c.stored, c.expected) << c.channel;
}

TEST_F(WaterTablesTest, IdleRipplesNeedIntervalsInOrderOrAtLeastZero)
{
    const hom::HOMWaterData water;
    // The three rows all ask for RandomWave. pond passes with 1 to 3, and default_intervals passes
    // with the defaults. crossed fails with -0.5 to -2, since its maximum is below its minimum and
    // neither is at least zero.
    const struct {
        const char* name;
        bool randomWave;
    } cases[] = {{"pond", true}, {"crossed", false}, {"default_intervals", true}};
    for (const auto& c : cases) {
        const hom::WaterInfo* row = water.Find(c.name);
        ASSERT_NE(row, nullptr) << c.name;
        EXPECT_EQ(row->randomWave, c.randomWave) << c.name;
    }
}

TEST_F(WaterTablesTest, AMissingNameUsesTheOldStyleRow)
{
    const hom::HOMWaterData water;
    // Pointers are compared, so the fallback must hand back the table's own record and not a copy.
    // An unknown name and an empty one are treated alike.
    EXPECT_EQ(water.FindOrFallback("pond"), water.Find("pond"));
    EXPECT_EQ(water.FindOrFallback("lake"), water.Find("old_style"));
    EXPECT_EQ(water.FindOrFallback(""), water.Find("old_style"));

    // Replaces the script and builds a second table from it, since the fallback row has to be
    // absent for this case.
    files.Put(hom::HOMWaterData::kFile, R"(Water = { { Name = "pond" } })");
    EXPECT_EQ(hom::HOMWaterData().FindOrFallback("lake"), nullptr) << "without the old style row, none";
}

} // namespace
