// Soft-body forces on a small point grid: wind gusts and pauses with their
// ramps and the unified environment's share, the travelling wave, the
// text they write, the wind's saved state, and the neighbour spacing.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/num/param_set.h"
#include "engine/script/script_helper.h"
#include "engine/script/write_lua.h"
#include "engine/util/memory_file.h"
#include "engine/vfx/env/uni_env_set.h"
#include "engine/vfx/env/unified_environment.h"
#include "engine/vfx/softbody/soft_body_spacing.h"
#include "engine/vfx/softbody/soft_body_wave.h"
#include "engine/vfx/softbody/soft_body_wind.h"
#include "platform/luaplus/lua_state.h"
#include "tests/engine/vfx/seeded_fx.h"
#include "tests/support/recording_graphics.h"

namespace {

// Builds wind and wave forces from the Lua tables below and applies them to a grid of six points,
// with no real soft body involved. A test asks the factory for a force by table name, ticks it
// where time matters, applies it and checks the points: wind changes their velocities, the wave
// their positions. Ticking moves a gust's timer on and applying does not, so a test has to do both
// in the right order. The forces keep a pointer to the fixture's body, so a change to its startup
// factor reaches forces already made.
constexpr const char* kForces = R"(
Bare = { Type = "wind" }
Gusty = { Type = "WIND", Duration = { 2, 2 }, Delay = { 1, 1 }, Acceleration = { 0.5, 0.5 }, Smoothening = 0.2 }
Even = { Type = "wind", Duration = { 1, 1 }, Acceleration = { 1, 1 }, Smoothening = 0.7 }
Wave = { Type = "wave", Amplitude = 0.01, HorzScale = 0.5, TimeScale = 0.25 }
Flat = { Type = "wave", Amplitude = 0.02 }
Odd = { Type = "gale" }
Untyped = { Amplitude = 1 }
)";

// A body whose rest grid puts column c at x = 0.1 c, growing in gently.
struct Body : vfx::SoftbodyForceHost {
    // Asked for when the wind is applied, not when it is made: the ramp test lowers it after
    // creating the force and still expects half strength.
    float StartupFactor() const override { return startup; }
    bool RestPosition(int32_t column, int32_t row, math::Vec2& out) const override
    {
        // The same three columns and two rows as the point grid; outside them the output is left
        // untouched.
        if (column < 0 || column > 2 || row < 0 || row > 1)
            return false;
        // Column 2, row 1 rests at (0.2, 0.1), exactly where the grid places that point, so a wave
        // computed from the rest position agrees with one computed from the column.
        out = math::Vec2(0.1f * static_cast<float>(column), 0.1f * static_cast<float>(row));
        return true;
    }
    // Full strength unless a test lowers it, so the other tests can compare with unscaled
    // accelerations.
    float startup = 1.0f;
};

// Three columns, two rows; the top row pinned.
std::vector<vfx::SoftbodyPoint> Grid()
{
    std::vector<vfx::SoftbodyPoint> points;
    // Row by row, so a point's index is row * 3 + column: index 4 is column 1, row 1, and index 1
    // is the point above it. The tests rely on these indexes.
    for (int32_t row = 0; row < 2; ++row)
        for (int32_t column = 0; column < 3; ++column) {
            vfx::SoftbodyPoint p;
            p.x = 0.1f * static_cast<float>(column);
            p.y = 0.1f * static_cast<float>(row);
            p.column = column;
            p.row = row;
            // Indexes 0 to 2 are fixed. The wave must leave them alone, while the wind still
            // changes their velocity.
            p.fixed = row == 0;
            points.push_back(p);
        }
    return points;
}

class SoftBodyForcesTest : public fx_test::SeededFx {
protected:
    void SetUp() override
    {
        SeededFx::SetUp();
        state_ = script::CreateState(false);
        // A fatal check, because the next line dereferences the state.
        ASSERT_TRUE(state_);
        ASSERT_TRUE(script::DoScriptBuffer(*state_, {"forces.lua", kForces}));
    }
    void TearDown() override
    {
        // The environment is one object shared by all tests; without this, the one set by the
        // environment test would go on blowing in later tests. Being in the teardown, it also runs
        // after a failed assertion.
        vfx::VFXUnifiedEnvironment::Get().ClearAll();
        SeededFx::TearDown();
    }

    // The factory hands over a raw pointer that the caller owns, wrapped here at once. It is null
    // for a type that is unknown or missing.
    std::unique_ptr<vfx::SFXSoftbodyForce> Make(const char* name)
    {
        return std::unique_ptr<vfx::SFXSoftbodyForce>(
            vfx::CreateSoftbodyForce(state_->Globals().Field(name), &body));
    }
    // Returns a borrowed pointer, null when the force is of another kind. It is valid only as long
    // as the owning pointer lives.
    template <typename Kind> Kind* As(const std::unique_ptr<vfx::SFXSoftbodyForce>& force)
    {
        return dynamic_cast<Kind*>(force.get());
    }

    static std::string Written(const vfx::SFXSoftbodyForce& force)
    {
        script::WriteLua writer;
        writer.OpenMemory();
        writer.BeginTable("Force");
        force.Write(writer);
        writer.EndTable(false);
        util::MemoryFile* memory = writer.GetMemory();
        // Copied with its explicit size, so no terminating zero is needed, and copied before the
        // writer that owns the memory goes out of scope.
        return std::string(reinterpret_cast<const char*>(memory->GetData()), memory->GetSize());
    }

    testkit::RecordingGraphics graphics{1000, 500};
    // Outlives the forces pointing to it, since those are locals of the test bodies.
    Body body;

private:
    std::unique_ptr<luaplus::State> state_;
};

TEST_F(SoftBodyForcesTest, ForcesComeByTypeWithTheirDefaults)
{
    EXPECT_EQ(Make("Odd"), nullptr);
    EXPECT_EQ(Make("Untyped"), nullptr);
    const auto bare = Make("Bare");
    auto* wind = As<vfx::SFXSoftbodyForceWind>(bare);
    ASSERT_NE(wind, nullptr);
    EXPECT_FLOAT_EQ(wind->Duration.x, 0.1f);
    EXPECT_FLOAT_EQ(wind->Duration.y, 1.0f);
    EXPECT_FLOAT_EQ(wind->Delay.y, 1.0f);
    EXPECT_FLOAT_EQ(wind->Acceleration.x, 0.01f);
    EXPECT_FLOAT_EQ(wind->Acceleration.y, 0.1f);
    // The mark for no smoothening at all; the writer then leaves the key out.
    EXPECT_FLOAT_EQ(wind->Smoothening, -1.0f);
    EXPECT_FLOAT_EQ(wind->EnvFactor, 0.0f);
    // Read starts a gust at once: its time and force within the defaults.
    EXPECT_TRUE(wind->Blowing);
    EXPECT_GE(wind->Timer.duration, 0.1f);
    EXPECT_LE(wind->Timer.duration, 1.0f);
    EXPECT_GE(wind->Force, 0.01f);
    EXPECT_LE(wind->Force, 0.1f);
    // Twenty seconds in all. A gust and its pause last at most about two seconds together, so some
    // ten random pauses or more are drawn and checked.
    for (int i = 0; i < 2000; ++i) {
        wind->Tick(0.01f);
        if (!wind->Blowing) {
            EXPECT_LE(wind->Timer.duration, 1.0f) << "pauses of 0 to 1 s";
        }
    }
    const auto flat = Make("Flat");
    auto* wave = As<vfx::SFXSoftbodyForceWave>(flat);
    ASSERT_NE(wave, nullptr);
    EXPECT_FLOAT_EQ(wave->HorzScale, 0.0f);
    EXPECT_FLOAT_EQ(wave->TimeScale, 1.0f);
    // The share applies to both ends of the gust, so anything above one half would make the two
    // ramps overlap.
    EXPECT_FLOAT_EQ(As<vfx::SFXSoftbodyForceWind>(Make("Even"))->Smoothening, 0.5f) << "0.7 is read as 0.5";
}

TEST_F(SoftBodyForcesTest, AGustRampsInAndOutThenPauses)
{
    const auto force = Make("Gusty");
    auto* wind = As<vfx::SFXSoftbodyForceWind>(force);
    ASSERT_NE(wind, nullptr);
    body.startup = 0.5f;
    // A gust of 2 s at 0.5, ramped over its first and last fifth (0.4 s),
    // then a pause of 1 s, then the next gust; steps of 1/8 s.
    const struct {
        int step;   // applied after this many ticks
        // After one tick 0.125 / 0.4 = 0.3125; after 15 ticks 0.125 s are left, which gives the
        // same. At tick 28 the ramp of 0.625 means the second gust is 0.25 s old and began at tick
        // 26, two ticks later than the 24 that gust and pause add up to.
        float ramp; // the share of the gust's force
    } steps[] = {{1, 0.3125f}, {2, 0.625f}, {8, 1.0f}, {15, 0.3125f}, {20, 0.0f}, {28, 0.625f}};
    int ticks = 0;
    for (const auto& step : steps) {
        // The tick count carries over from row to row, so the rows must stay in ascending order.
        for (; ticks < step.step; ++ticks)
            wind->Tick(0.125f);
        // A fresh grid each time, as the wind adds to the velocity and earlier pushes would pile
        // up.
        std::vector<vfx::SoftbodyPoint> points = Grid();
        wind->Apply(0.125f, points);
        // For the first row: 0.5 * 0.3125 * 0.5 * 0.125 = 0.009765625.
        for (const vfx::SoftbodyPoint& p : points) {
            // The gust's 0.5, ramped, at half strength while the body
            // starts up, for 1/8 s; fixed points too.
            EXPECT_NEAR(p.vx, 0.5f * step.ramp * 0.5f * 0.125f, 1e-6f) << "after " << step.step << " ticks";
            EXPECT_EQ(p.vy, 0.0f) << "the wind blows along x";
        }
    }
}

TEST_F(SoftBodyForcesTest, TheEnvironmentsWindJoinsOrReplacesTheGusts)
{
    vfx::VFXUniEnvSet calm;
    calm.Name = "calm";
    vfx::VFXUniEnvEntry entry;
    entry.ForceX = 0.2f;
    entry.ForceY = -0.4f;
    // Equal limits leave nothing to chance, and ten seconds far outlast the two short updates
    // below.
    entry.SustainTimeMin = entry.SustainTimeMax = 10.0f;
    calm.Entries.push_back(entry);

    const auto force = Make("Gusty");
    auto* wind = As<vfx::SFXSoftbodyForceWind>(force);
    wind->Tick(1.0f); // mid-gust: 0.5 at full strength
    std::vector<vfx::SoftbodyPoint> points = Grid();
    // Scales the environment's force: 0.2 becomes 0.1 along x and -0.4 becomes -0.2 along y.
    wind->EnvFactor = 0.5f;
    wind->Apply(1.0f, points);
    EXPECT_FLOAT_EQ(points[0].vx, 0.5f) << "no environment is current";

    vfx::VFXUnifiedEnvironment& environment = vfx::VFXUnifiedEnvironment::Get();
    ASSERT_NE(environment.SetEnvironment("hall", &calm, false), nullptr);
    environment.Update(0.1f); // the entry starts
    environment.Update(0.1f); // and blows
    // Added, x is 0.5 + 0.1 = 0.6; replaced, it is 0.1. The y part comes from the environment
    // alone and is the same both times.
    for (bool only : {false, true}) {
        wind->EnvOnly = only;
        points = Grid();
        wind->Apply(1.0f, points);
        EXPECT_FLOAT_EQ(points[4].vx, (only ? 0.0f : 0.5f) + 0.1f) << (only ? "replaced" : "added");
        EXPECT_FLOAT_EQ(points[4].vy, -0.2f);
    }
}

TEST_F(SoftBodyForcesTest, AWaveMovesTheLoosePointsByTheChangeOfASineWave)
{
    const auto force = Make("Wave");
    auto* wave = As<vfx::SFXSoftbodyForceWave>(force);
    ASSERT_NE(wave, nullptr);
    std::vector<vfx::SoftbodyPoint> points = Grid();
    const std::vector<vfx::SoftbodyPoint> rest = points;
    float phase = 0.0f;
    for (int step = 1; step <= 3; ++step) {
        wave->Apply(0.5f, points);
        // TimeScale times the step, counted in whole waves: an eighth of a wave per step.
        phase += 0.25f * 0.5f;
        for (size_t i = 0; i < points.size(); ++i) {
            const float x0 = 0.1f * static_cast<float>(points[i].column);
            // For point 4 on the first step: 0.5 * 0.1 + 0.125 = 0.175 of a wave, whose sine is
            // about 0.891, so the point moves by 0.00891 from its rest height.
            const float expected = rest[i].fixed ? rest[i].y : rest[i].y + 0.01f * std::sin((0.5f * x0 + phase) * 6.28318f);
            // The full offset on the first step, its change after: the
            // point sits on the wave as long as nothing else moves it.
            EXPECT_NEAR(points[i].y, expected, 1e-6f) << "step " << step << " point " << i;
            EXPECT_EQ(points[i].x, rest[i].x);
        }
    }
    // Something else moved a point: the wave adds only its own change.
    points[4].y += 0.05f;
    const float before = points[4].y;
    // The offset the wave gave last, about 0.00454 at 0.425 of a wave. The next is about -0.00309
    // at 0.55, so the point must move by -0.00763 and keep its extra 0.05.
    const float last = 0.01f * std::sin((0.5f * 0.1f + phase) * 6.28318f);
    wave->Apply(0.5f, points);
    EXPECT_NEAR(points[4].y - before, 0.01f * std::sin((0.5f * 0.1f + phase + 0.125f) * 6.28318f) - last, 1e-6f);

    const auto flatForce = Make("Flat");
    points = Grid();
    flatForce->Apply(0.1f, points);
    // Columns 0 and 2 of the loose row, which share a rest height; any dependence on x would part
    // them.
    EXPECT_FLOAT_EQ(points[3].y - 0.1f, points[5].y - 0.1f) << "HorzScale 0 moves the points together";
}

TEST_F(SoftBodyForcesTest, ForcesWriteTheirKeysAsLuaText)
{
    // The whole text is compared, so key order, indentation and the six decimals are all fixed by
    // these expectations.
    EXPECT_EQ(Written(*Make("Gusty")), "Force =\n"
                                       "{\n"
                                       "   Type = \"wind\",\n"
                                       "   Duration = { 2.000000, 2.000000 },\n"
                                       "   Delay = { 1.000000, 1.000000 },\n"
                                       "   Acceleration = { 0.500000, 0.500000 },\n"
                                       "   Smoothening = 0.200000,\n"
                                       "}\n");
    EXPECT_EQ(Written(*Make("Bare")), "Force =\n"
                                      "{\n"
                                      "   Type = \"wind\",\n"
                                      "   Duration = { 0.100000, 1.000000 },\n"
                                      "   Delay = { 0.000000, 1.000000 },\n"
                                      "   Acceleration = { 0.010000, 0.100000 },\n"
                                      "}\n")
        << "no Smoothening line without one";
    EXPECT_EQ(Written(*Make("Wave")), "Force =\n"
                                      "{\n"
                                      "   Amplitude = 0.010000,\n"
                                      "   HorzScale = 0.500000,\n"
                                      "   TimeScale = 0.250000,\n"
                                      "}\n");
}

TEST_F(SoftBodyForcesTest, AGustsStateIsSavedAndRestored)
{
    const auto saved = Make("Gusty");
    auto* wind = As<vfx::SFXSoftbodyForceWind>(saved);
    wind->Tick(0.5f);
    num::ParamSet state;
    wind->SaveState(state);
    EXPECT_FLOAT_EQ(state.GetFloat("Force", 0.0f), 0.5f);
    // Progress holds the time left, then the whole duration: 2 - 0.5 = 1.5. Force is stored
    // without its ramp.
    EXPECT_FLOAT_EQ(state.GetVec2("Progress", 0.0f, 0.0f).x, 1.5f);
    EXPECT_FLOAT_EQ(state.GetVec2("Progress", 0.0f, 0.0f).y, 2.0f);

    // Its own gusts last at most one second, so the duration of 2 can only come from the loaded
    // state.
    const auto loaded = Make("Bare");
    auto* other = As<vfx::SFXSoftbodyForceWind>(loaded);
    other->Blowing = false;
    other->LoadState(state);
    EXPECT_TRUE(other->Blowing);
    EXPECT_FLOAT_EQ(other->Force, 0.5f);
    EXPECT_FLOAT_EQ(other->Timer.remaining, 1.5f);
    EXPECT_FLOAT_EQ(other->Timer.duration, 2.0f);

    // More than the 1.5 s left, so the gust ends within this tick.
    wind->Tick(2.0f); // into the pause
    ASSERT_FALSE(wind->Blowing);
    num::ParamSet paused;
    wind->SaveState(paused);
    EXPECT_EQ(paused.Count(), 0u) << "a pause stores nothing";
    other->Force = 0.25f;
    other->LoadState(paused);
    EXPECT_FLOAT_EQ(other->Force, 0.25f) << "and loading nothing changes nothing";
}

TEST_F(SoftBodyForcesTest, PointsKeepTwoPixelsFromTheirNeighbours)
{
    // 1000 pixels wide: two pixels are 0.002 on both axes.
    std::vector<vfx::SoftbodyPoint> points = Grid();
    vfx::SoftbodyGrid grid;
    grid.columns = 3;
    grid.rows = 2;
    // The cells point into the vector, in the same row order, so the vector must not grow from
    // here on.
    for (vfx::SoftbodyPoint& p : points)
        grid.cells.push_back(&p);
    vfx::SoftbodyPoint& middle = points[4]; // column 1, row 1
    middle.y = points[1].y + 0.001f;        // too close below the point above
    middle.x = points[3].x - 0.5f;          // past its left neighbour
    vfx::KeepNeighbourSpacing(grid, middle);
    // Raised from 0.001 to 0.002 below the upper point; x likewise goes from -0.5 to 0.002.
    EXPECT_FLOAT_EQ(middle.y, points[1].y + 0.002f);
    EXPECT_FLOAT_EQ(middle.x, points[3].x + 0.002f);
    middle.x = points[5].x + 0.3f;
    vfx::KeepNeighbourSpacing(grid, middle);
    // Pulled back from 0.5 to 0.2 - 0.002 = 0.198.
    EXPECT_FLOAT_EQ(middle.x, points[5].x - 0.002f);

    // An edge or an empty cell imposes nothing.
    grid.cells[3] = nullptr;
    // Far past the left column, yet it stays: with that cell empty only the right neighbour limits
    // x, and -1 is well to the left of it.
    middle.x = -1.0f;
    vfx::KeepNeighbourSpacing(grid, middle);
    EXPECT_FLOAT_EQ(middle.x, -1.0f);
    grid.cells[3] = &points[3];
    // A fixed point on the upper left edge. The spacing does not exempt it: 5 becomes 0.1 - 0.002
    // = 0.098.
    vfx::SoftbodyPoint& corner = points[0];
    corner.y = 5.0f;
    vfx::KeepNeighbourSpacing(grid, corner);
    EXPECT_FLOAT_EQ(corner.y, points[3].y - 0.002f) << "held above the point below";
}

} // namespace
