// Grid sets of particle paths: the file written and read back, where the
// head stands along a path, head and continuous emission, playing once and
// looping, and a file that does not load.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/math/screen_metrics.h"
#include "engine/part2d/part2d_group.h"
#include "engine/part2d/part2d_system.h"
#include "engine/script/write_lua.h"
#include "engine/util/log.h"
#include "engine/util/memory_file.h"
#include "engine/vfx/particles/vfx_grid_set.h"
#include "tests/engine/vfx/seeded_fx.h"
#include "tests/support/log_capture.h"
#include "tests/support/memory_script_source.h"
#include "tests/support/picture_images.h"
#include "tests/support/recording_graphics.h"

namespace {

// Two paths, the second without lines (read, never written); a
// backslash in a name is written as a slash.
constexpr const char* kSet = R"(
SFXGridData = { Looping = false, SpawnContinuousC = 2 }
SFXGrid = {
  { ParticleSystem = "fx\\sparks.p2d", Delay = 0.5, Progress = 2,
    Lines = { { From = { 0.1, 0.2 }, To = { 0.3, 0.2 } }, "no line", { From = { 0.3, 0.2 }, To = { 0.3, 0.5 } } } },
  { ParticleSystem = "", Delay = 1, Progress = 1, Lines = {} },
  "no grid",
}
)";

// The text the writer makes of kSet, as this test spells it out.
constexpr const char* kWritten = R"(SFXGridData =
{
   Looping = 0,
   SpawnContinuousC = 2,
}
SFXGrid =
{
   {
      ParticleSystem = "fx/sparks.p2d",
      Delay = 0.500000,
      Progress = 2.000000,
      Lines =
      {
         {
            From = { 0.100000, 0.200000 },
            To = { 0.300000, 0.200000 },
         },
         {
            From = { 0.300000, 0.200000 },
            To = { 0.300000, 0.500000 },
         },
      },
   },
}
)";

// One particle per 0.09 s gathered, living long.
constexpr const char* kSparks = R"(
Part2D = { { Image = "spark.png", MaxC = 100, Lifespan = { 50, 50 }, GenRate = 0.09,
             SizeFromMin = { 0.01, 0.01 }, SizeFromMax = { 0.01, 0.01 } } }
)";

std::string Written(const vfx::VFXGridSet& set)
{
    script::WriteLua writer;
    writer.SetFixedFloats(true);
    EXPECT_TRUE(writer.OpenMemory());
    set.Write(writer);
    util::MemoryFile* memory = writer.GetMemory();
    EXPECT_NE(memory, nullptr);
    return memory ? std::string(reinterpret_cast<const char*>(memory->GetData()), memory->GetSize()) : "";
}

class GridSetTest : public fx_test::SeededFx {
protected:
    void SetUp() override
    {
        SeededFx::SetUp();
        math::SetScreenSize(1000, 500);
        graphics.pictures["spark.png"] = testkit::SolidPicture(4, 4, 0xFFFFFFFFu);
        files.Put("fx/sparks.p2d", kSparks);
        files.Put("fx/set.lua", kSet);
    }
    void TearDown() override
    {
        math::SetScreenSize(800, 600);
        SeededFx::TearDown();
    }

    static vfx::VFXPartGrid& Path(vfx::VFXGridSet& set, std::initializer_list<vfx::GridLine> lines, float travel)
    {
        auto grid = std::make_unique<vfx::VFXPartGrid>();
        grid->lines = lines;
        grid->travel.Start(travel);
        grid->UpdateLengths();
        return *set.AddGrid(std::move(grid));
    }

    testkit::RecordingGraphics graphics{1000, 500};
    testkit::MemoryScriptSource files;
    testkit::LogCapture log;
};

TEST_F(GridSetTest, AFileWrittenAndReadBackGivesTheSameText)
{
    vfx::VFXGridSet set;
    ASSERT_TRUE(set.Load("fx/set.lua"));
    ASSERT_EQ(set.Grids().size(), 2u) << "a path without lines is read";
    EXPECT_FALSE(set.Looping);
    EXPECT_EQ(set.SpawnContinuousC, 2);
    EXPECT_EQ(set.Grids()[0]->lines.size(), 2u);
    EXPECT_TRUE(set.Grids()[1]->lines.empty());
    EXPECT_FLOAT_EQ(set.Grids()[0]->delay.remaining, 0.5f);
    EXPECT_FLOAT_EQ(set.Grids()[0]->travel.remaining, 2.0f);

    const std::string text = Written(set);
    EXPECT_EQ(text, kWritten) << "the path without lines is not written";
    files.Put("fx/again.lua", text);
    vfx::VFXGridSet again;
    ASSERT_TRUE(again.Load("fx/again.lua"));
    EXPECT_EQ(Written(again), text);
}

TEST_F(GridSetTest, TheHeadStandsAtItsShareOfThePath)
{
    vfx::VFXGridSet set;
    const vfx::GridLine one{{0.0f, 0.0f}, {0.1f, 0.0f}};
    const vfx::GridLine three{{0.1f, 0.0f}, {0.1f, 0.3f}};
    const vfx::GridLine point{{0.4f, 0.4f}, {0.4f, 0.4f}};
    const vfx::GridLine otherPoint{{0.6f, 0.7f}, {0.6f, 0.7f}};
    const vfx::VFXPartGrid& none = Path(set, {}, 1.0f);
    const vfx::VFXPartGrid& two = Path(set, {one, three}, 1.0f);
    const vfx::VFXPartGrid& flat = Path(set, {point, otherPoint}, 1.0f);
    const struct {
        const vfx::VFXPartGrid* grid;
        float t;
        math::Vec2 expected;
    } cases[] = {
        {&none, 0.5f, {0.0f, 0.0f}},  // no lines
        {&two, 0.0f, {0.0f, 0.0f}},   // the first line's From
        {&two, 0.25f, {0.1f, 0.0f}},  // the end of the line of length 1
        {&two, 0.5f, {0.1f, 0.1f}},   // a third along the line of length 3
        {&two, 1.5f, {0.1f, 0.3f}},   // beyond the shares: the last To
        {&flat, 0.0f, {0.6f, 0.7f}},  // a path of no length: the last To
        {&flat, 0.5f, {0.6f, 0.7f}},
    };
    for (const auto& c : cases) {
        const math::Vec2 at = c.grid->PointAt(c.t);
        EXPECT_NEAR(at.x, c.expected.x, 1e-6f) << "t " << c.t;
        EXPECT_NEAR(at.y, c.expected.y, 1e-6f) << "t " << c.t;
    }
    EXPECT_FLOAT_EQ(two.lines[0].Share, 0.25f);
    EXPECT_FLOAT_EQ(two.lines[1].Share, 0.75f);
}

TEST_F(GridSetTest, APathIsHitWithinTenPixelsOfALine)
{
    vfx::VFXGridSet set;
    // Across the middle of a 1000 x 500 screen: ten pixels are 0.02 of its height.
    const vfx::VFXPartGrid& grid = Path(set, {{{0.2f, 0.5f}, {0.8f, 0.5f}}}, 1.0f);
    const struct {
        math::Vec2 point;
        bool hit;
    } cases[] = {
        {{0.5f, 0.5f}, true}, {{0.5f, 0.519f}, true}, {{0.5f, 0.521f}, false},
        {{0.81f, 0.5f}, true}, {{0.83f, 0.5f}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(grid.HitTest(c.point), c.hit) << c.point.x << ", " << c.point.y;
    EXPECT_FALSE(Path(set, {}, 1.0f).HitTest({0.0f, 0.0f}));
}

TEST_F(GridSetTest, ContinuousModeEmitsAtOneMorePointThanItsCount)
{
    const struct {
        int32_t continuous;
        int32_t born;
    } cases[] = {{-1, 1}, {0, 1}, {1, 2}, {3, 4}};
    for (const auto& c : cases) {
        vfx::VFXGridSet set;
        set.SpawnContinuousC = c.continuous;
        vfx::VFXPartGrid& grid = Path(set, {{{0.1f, 0.1f}, {0.5f, 0.1f}}}, 5.0f);
        grid.SetParticleSystem("fx/sparks.p2d");
        ASSERT_NE(grid.particles, nullptr);
        set.Update(0.1f);
        EXPECT_EQ(grid.particles->GetGroup(0)->LiveCount(), c.born) << "SpawnContinuousC " << c.continuous;
    }
}

TEST_F(GridSetTest, AHugeContinuousCountIsBoundedAndLogged)
{
    for (const char* count : {"2147483647", "1e12"}) {
        log.Clear();
        files.Put("fx/many.lua", std::string("SFXGridData = { SpawnContinuousC = ") + count + " }\nSFXGrid = {}\n");
        vfx::VFXGridSet set;
        ASSERT_TRUE(set.Load("fx/many.lua"));
        EXPECT_EQ(set.SpawnContinuousC, 1000) << count;
        EXPECT_EQ(log.Count("fx/many.lua row SFXGridData: SpawnContinuousC = 2147483647 is out of range, 1000 is used",
                            util::MSG_BADDATA),
                  1)
            << count << "\n" << log.All();
    }

    // Set past the file's bound, as the editor does, it still ends the frame.
    vfx::VFXGridSet set;
    set.SpawnContinuousC = 2147483647;
    vfx::VFXPartGrid& grid = Path(set, {{{0.1f, 0.1f}, {0.5f, 0.1f}}}, 5.0f);
    grid.SetParticleSystem("fx/sparks.p2d");
    ASSERT_NE(grid.particles, nullptr);
    set.Update(0.1f);
    EXPECT_EQ(grid.particles->GetGroup(0)->LiveCount(), 100) << "the pool fills";
}

TEST_F(GridSetTest, PlayedOnceItFinishesWhileItsParticlesFlyOn)
{
    vfx::VFXGridSet set;
    set.Looping = false;
    vfx::VFXPartGrid& grid = Path(set, {{{0.1f, 0.1f}, {0.5f, 0.1f}}}, 1.0f);
    grid.delay.Start(0.5f);
    grid.SetParticleSystem("fx/sparks.p2d");
    int32_t frames = 0;
    while (!set.IsFinished() && frames < 1000) {
        set.Update(0.1f);
        ++frames;
    }
    // 0.5 s of delay, then 1 s of travel, give or take the frame the
    // sums of tenths land on.
    EXPECT_GE(frames, 15);
    EXPECT_LE(frames, 16);
    const part2d::Part2DGroup& group = *grid.particles->GetGroup(0);
    const int32_t born = group.LiveCount();
    EXPECT_GT(born, 5);
    for (int i = 0; i < 10; ++i)
        set.Update(0.1f);
    EXPECT_TRUE(set.IsFinished());
    EXPECT_EQ(group.LiveCount(), born) << "the particles live on, and no new one is born";

    // Stopped, a looping set starts its paths over at the next update.
    set.Looping = true;
    set.RestartAll();
    set.Update(0.6f);
    set.StopAll();
    EXPECT_TRUE(set.IsFinished());
    set.Update(0.1f);
    EXPECT_FALSE(set.IsFinished());
    EXPECT_FLOAT_EQ(grid.travel.remaining, 1.0f);
    EXPECT_FLOAT_EQ(grid.delay.remaining, 0.5f);
}

TEST_F(GridSetTest, AFileThatDoesNotLoadIsLoggedAndEmptiesTheSet)
{
    vfx::VFXGridSet set;
    ASSERT_TRUE(set.Load("fx/set.lua"));
    ASSERT_FALSE(set.Grids().empty());
    EXPECT_FALSE(set.Load("fx/missing.lua"));
    EXPECT_TRUE(log.Contains("\t Error loading Grid fx/missing.lua", util::MSG_ERROR)) << log.All();
    EXPECT_TRUE(set.Grids().empty());
    EXPECT_TRUE(set.IsFinished());
}

} // namespace
