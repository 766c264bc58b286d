// Soft-body files read into bodies: spring kinds and clamping styles by
// name, the tension limits, forces and click forces, the warm-up and the
// cache, and the files refused (a body too large for the draw buffers among
// them).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/util/log.h"
#include "engine/vfx/softbody/soft_body.h"
#include "engine/vfx/softbody/soft_body_cache.h"
#include "engine/vfx/softbody/soft_body_wave.h"
#include "engine/vfx/softbody/soft_body_wind.h"
#include "tests/engine/vfx/seeded_fx.h"
#include "tests/support/log_capture.h"
#include "tests/support/memory_script_source.h"
#include "tests/support/picture_images.h"
#include "tests/support/recording_graphics.h"

namespace {

// A file with the given keys after a valid picture, type and grid.
std::string File(const std::string& keys)
{
    // With no keys given, the text ends in a comma before the brace, which Lua accepts.
    return "Softbody = { Image = 'cloth.png', Width = 4, Height = 3, " + keys + " }";
}

// Loads Lua texts from memory into real bodies through their normal Load, with a picture
// registered for them and the log captured. A test changes one or two keys of a valid file and
// checks the fields that result.
class SoftBodyLoaderTest : public fx_test::SeededFx {
protected:
    void SetUp() override
    {
        SeededFx::SetUp();
        // Must be there before any load: a body whose picture is missing is read but stays
        // unbuilt.
        graphics.pictures["cloth.png"] = testkit::SolidPicture(100, 50, 0xFFFFFFFFu);
    }
    void TearDown() override
    {
        // The cache is shared by all tests and keyed by file name, and every text here goes by the
        // same name, so a state left behind could be applied to another test's body.
        vfx::SFXSoftbodyCache::Get().Clear();
        SeededFx::TearDown();
    }

    // Loads the text as "bodies/b.lua" into a new body.
    std::unique_ptr<vfx::SFXSoftbody> Loaded(const std::string& text, bool& ok, bool useCache = false)
    {
        // Replaces the previous text under the same name, which is how a second load can find the
        // state the first one stored.
        files.Put("bodies/b.lua", text);
        auto body = std::make_unique<vfx::SFXSoftbody>(true);
        // The body is returned even when loading fails, so that tests can check what a refused
        // file leaves behind.
        ok = body->Load("bodies/b.lua", useCache);
        return body;
    }

    testkit::RecordingGraphics graphics{1000, 500};
    testkit::MemoryScriptSource files;
    testkit::LogCapture log;
};

TEST_F(SoftBodyLoaderTest, TypesAndClampingStylesAreNamedWithoutRegardToCase)
{
    const struct {
        const char* keys;
        // Bit masks that grow from type to type: cloth 3, paper 3 + 4 = 7, rigid 7 + 8 = 15. An
        // unknown or missing type gets the full 15.
        int32_t kinds;
        // Also bit masks. flag_left 5 and flag_right 10 share no bit and together make the
        // banner's 15. A side style adds one bit to a flag style: left is 5 + 16 = 21, top 3 + 64
        // = 67. An unknown style pins nothing.
        int32_t pins;
    } cases[] = {
        {"Type = 'Cloth'", 3, 0},
        {"Type = 'PAPER'", 7, 0},
        {"Type = 'rigid'", 15, 0},
        {"Type = 'banner'", 15, 0},
        {"", 15, 0},
        {"Clamping = 'BANNER'", 15, 15},
        {"Clamping = 'middle'", 15, 0},
        {"Clamping = 'flag_left'", 15, 5},
        {"Clamping = 'Flag_Right'", 15, 10},
        {"Clamping = 'flag_top'", 15, 3},
        {"Clamping = 'left'", 15, 21},
        {"Clamping = 'right'", 15, 42},
        {"Clamping = 'top'", 15, 67},
        {"Clamping = 'bottom'", 15, 140},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        bool ok = false;
        const auto body = Loaded(File(c.keys), ok);
        // Fatal, since the values of a refused file would say nothing about the names.
        ASSERT_TRUE(ok);
        ASSERT_TRUE(body->IsBuilt());
        EXPECT_EQ(body->springKinds, c.kinds);
        EXPECT_EQ(body->pins, c.pins);
    }
    bool ok = false;
    const auto banner = Loaded(File("Clamping = 'BANNER'"), ok);
    for (const vfx::SoftbodyPoint& p : banner->points) {
        // The grid has columns 0 to 3 and rows 0 to 2, so exactly four of the twelve points must
        // be fixed and the other eight free.
        const bool corner = (p.column == 0 || p.column == 3) && (p.row == 0 || p.row == 2);
        EXPECT_EQ(p.fixed, corner) << p.column << ", " << p.row;
    }
}

TEST_F(SoftBodyLoaderTest, ValuesAreReadWithTheirDefaultsAndLimits)
{
    bool ok = false;
    const auto plain = Loaded(File(""), ok);
    ASSERT_TRUE(ok);
    EXPECT_FLOAT_EQ(plain->mass, 1.0f);
    EXPECT_FLOAT_EQ(plain->springStrength, 3.0f);
    EXPECT_FLOAT_EQ(plain->gravity, 1.0f);
    EXPECT_FLOAT_EQ(plain->friction, 0.2f);
    EXPECT_FALSE(plain->hasFloor);
    // The file's key is the opposite, CanOverlap: left out it means true, and the field is false.
    EXPECT_FALSE(plain->noOverlap);
    EXPECT_FLOAT_EQ(plain->springTension.x, 0.0001f);
    EXPECT_FLOAT_EQ(plain->springTension.y, 1.0f);
    EXPECT_TRUE(plain->forces.empty());

    // The lower limit is held within 0.0001 to 1 and the upper within 1 to 2, so they cannot
    // cross: { 3, 0.5 } ends as { 1, 1 }. Out-of-range values are corrected here, not refused.
    const struct {
        const char* keys;
        math::Vec2 tension;
    } limits[] = {
        {"SpringTension = { 0, 5 }", {0.0001f, 2.0f}},
        {"SpringTension = { 0.8, 1.2 }", {0.8f, 1.2f}},
        {"SpringTension = { 3, 0.5 }", {1.0f, 1.0f}},
    };
    for (const auto& c : limits) {
        SCOPED_TRACE(c.keys);
        const auto body = Loaded(File(c.keys), ok);
        EXPECT_FLOAT_EQ(body->springTension.x, c.tension.x);
        EXPECT_FLOAT_EQ(body->springTension.y, c.tension.y);
    }

    const auto set = Loaded(File("Mass = 2, SpringStrength = 5, Gravity = -1, Friction = 0.5, HasFloor = true, "
                                 "CanOverlap = false, Tilt = 45"),
                            ok);
    ASSERT_TRUE(ok);
    // Read from a point and not from the body, to show that the file's mass reaches the points
    // when they are built.
    EXPECT_FLOAT_EQ(set->points[0].mass, 2.0f);
    EXPECT_FLOAT_EQ(set->springStrength, 5.0f);
    EXPECT_FLOAT_EQ(set->gravity, -1.0f);
    EXPECT_FLOAT_EQ(set->friction, 0.5f);
    EXPECT_TRUE(set->hasFloor);
    EXPECT_TRUE(set->noOverlap);
    EXPECT_FLOAT_EQ(set->tilt, 45.0f);
    // Index 3 is the last point of the first row, as a row has four points.
    EXPECT_GT(set->points[3].y, 0.04f) << "the layout is turned: the top right corner comes down";
}

TEST_F(SoftBodyLoaderTest, ForcesAndClickForcesComeFromTheirTables)
{
    // A Forces table wins over Force even when it is empty, so the last row has no forces at all.
    // A Forces value that is not a table is passed over and Force is used. Inside the array,
    // unknown types and entries that are not tables are skipped one by one, which leaves only the
    // wave in the fourth row.
    const struct {
        const char* keys;
        size_t forces;
        size_t clickForces;
    } cases[] = {
        {"Force = { Type = 'wind' }", 1, 0},
        {"Forces = { { Type = 'wind' }, { Type = 'wave' } }, Force = { Type = 'wind' }", 2, 0},
        {"Forces = 'wind', Force = { Type = 'wave' }", 1, 0},
        {"Forces = { { Type = 'gale' }, 'wind', { Type = 'WAVE' } }", 1, 0},
        {"ClickForces = { { Type = 'wind' }, { Type = 'wind' } }", 0, 2},
        {"Forces = {}, Force = { Type = 'wind' }", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        bool ok = false;
        const auto body = Loaded(File(c.keys), ok);
        ASSERT_TRUE(ok);
        EXPECT_EQ(body->forces.size(), c.forces);
        EXPECT_EQ(body->clickForces.size(), c.clickForces);
        // Each force must point back to the very body that owns it, as it asks that body for what
        // it needs when applied.
        for (const auto& force : body->forces)
            EXPECT_EQ(force->Softbody, body.get());
    }
    // Forces beats Force: the wave of the array, not the single wind.
    bool ok = false;
    const auto body = Loaded(File("Forces = { { Type = 'wave', Amplitude = 0.5 } }, Force = { Type = 'wind' }"), ok);
    ASSERT_EQ(body->forces.size(), 1u);
    const auto* wave = dynamic_cast<vfx::SFXSoftbodyForceWave*>(body->forces[0].get());
    ASSERT_NE(wave, nullptr);
    EXPECT_FLOAT_EQ(wave->Amplitude, 0.5f);

    // A Smoothening of 0.8 is half the gust: ramped up over its first half
    // and down over its second.
    const auto gusty = Loaded(File("ClickForces = { { Type = 'wind', Duration = { 1, 1 }, Acceleration = { 1, 1 }, "
                                   "Smoothening = 0.8 } }"),
                              ok);
    ASSERT_EQ(gusty->clickForces.size(), 1u);
    auto* wind = dynamic_cast<vfx::SFXSoftbodyForceWind*>(gusty->clickForces[0].get());
    ASSERT_NE(wind, nullptr);
    EXPECT_FLOAT_EQ(wind->Smoothening, 0.5f);
    // One point is enough, since the wind pushes all points alike.
    std::vector<vfx::SoftbodyPoint> probe(1);
    // Sets the timer by hand instead of ticking, so the progress is exact. With an acceleration of
    // 1 applied for one second, the velocity returned is the ramp itself.
    auto pushAt = [&](float progress) {
        wind->Timer.Start(1.0f);
        wind->Timer.remaining = 1.0f - progress;
        // The wind adds to the velocity, so what the previous call left has to go.
        probe[0].vx = 0.0f;
        wind->Apply(1.0f, probe);
        return probe[0].vx;
    };
    // 0.25 of the gust is half of its rising half, hence 0.5; at 0.75 the same share is left of
    // the falling half.
    EXPECT_NEAR(pushAt(0.25f), 0.5f, 1e-5f);
    EXPECT_NEAR(pushAt(0.5f), 1.0f, 1e-5f);
    EXPECT_NEAR(pushAt(0.75f), 0.5f, 1e-5f);
}

TEST_F(SoftBodyLoaderTest, TheStartTimeWarmsUpAndStoresTheSettledState)
{
    // None: no warm-up, nothing stored.
    bool ok = false;
    const auto still = Loaded(File("StartTime = { 0, 0 }"), ok, true);
    ASSERT_TRUE(ok);
    // Index 11 is the last of the twelve points, in the bottom row; a single step under gravity
    // would have moved it.
    EXPECT_FLOAT_EQ(still->points[11].y, still->points[11].build.y) << "not a step was run";
    EXPECT_FALSE(vfx::SFXSoftbodyCache::Get().Contains("bodies/b.lua"));

    // Without the cache, a warm-up and nothing stored.
    const auto warm = Loaded(File("StartTime = { 0.5, 0.5 }, Clamping = 'top'"), ok, false);
    EXPECT_GT(warm->points[11].y, warm->points[11].build.y) << "the body sagged during its warm-up";
    EXPECT_FALSE(vfx::SFXSoftbodyCache::Get().Contains("bodies/b.lua"));

    // With it, the settled state is stored, and the next body of the file
    // starts from it without a warm-up of its own.
    const auto first = Loaded(File("StartTime = { 0.5, 0.5 }, Clamping = 'top'"), ok, true);
    ASSERT_TRUE(vfx::SFXSoftbodyCache::Get().Contains("bodies/b.lua"));
    // The same text and the same name, so the stored state is found and applied.
    const auto second = Loaded(File("StartTime = { 0.5, 0.5 }, Clamping = 'top'"), ok, true);
    for (size_t i = 0; i < first->points.size(); ++i) {
        EXPECT_FLOAT_EQ(second->points[i].y, first->points[i].y) << i;
        EXPECT_FLOAT_EQ(second->points[i].vy, first->points[i].vy) << i;
    }
    // Needed besides the positions: a warm-up of the same fixed length could settle in the same
    // place, but would leave its mark in the time carried over.
    EXPECT_FLOAT_EQ(second->accumulator, 0.0f) << "taken from the cache, not warmed up";

    // A start time beyond ten seconds is cut, with a line.
    const auto capped = Loaded(File("StartTime = { 50, 60 }"), ok, false);
    // The load still succeeds; a long start time is limited, not a reason to refuse the file.
    ASSERT_TRUE(ok);
    EXPECT_FLOAT_EQ(capped->startTime.x, 10.0f);
    EXPECT_FLOAT_EQ(capped->startTime.y, 10.0f);
    EXPECT_TRUE(log.Contains("Softbody bodies/b.lua: a StartTime above ten seconds is cut to ten", util::MSG_BADDATA))
        << log.All();
}

TEST_F(SoftBodyLoaderTest, InvalidFilesAreRefusedSilentlyAndOversizedOnesWithALine)
{
    // In Lua 0/0 is not a number and 1/0 is endless. The first fails every comparison, so a plain
    // test for zero or less would let it pass; these rows make sure such values are refused for
    // each kind of key.
    const struct {
        const char* what;
        std::string text;
    } silent[] = {
        {"no table", "Other = {}"},
        {"not a table", "Softbody = 3"},
        {"no image", "Softbody = { Width = 4, Height = 3 }"},
        {"empty type", File("Type = ''")},
        {"no width", "Softbody = { Image = 'cloth.png', Height = 3 }"},
        {"no height", "Softbody = { Image = 'cloth.png', Width = 3, Height = 0 }"},
        {"no mass", File("Mass = 0")},
        {"negative strength", File("SpringStrength = -1")},
        {"no friction", File("Friction = 0")},
        {"mass not a number", File("Mass = 0/0")},
        {"endless gravity", File("Gravity = 1/0")},
        {"endless tilt", File("Tilt = -1/0")},
        {"endless strength", File("SpringStrength = 1/0")},
        {"no number in the tension", File("SpringTension = { 0/0, 1 }")},
        {"endless start time", File("StartTime = { 1, 1/0 }")},
        {"not Lua", "Softbody = {"},
    };
    for (const auto& c : silent) {
        SCOPED_TRACE(c.what);
        log.Clear();
        // Starts as true, so the false expected below can only come from the load.
        bool ok = true;
        const auto body = Loaded(c.text, ok);
        EXPECT_FALSE(ok);
        EXPECT_FALSE(body->IsBuilt());
        EXPECT_EQ(log.Count("", util::MSG_BADDATA), 0) << log.All();
    }
    // A name that was never put into the file source, so there is no text to read at all.
    vfx::SFXSoftbody body(true);
    EXPECT_FALSE(body.Load("bodies/none.lua", false));

    // The mesh would have 200 * 100 = 20000 points. The last grid would have 4 * 10^18, far beyond
    // 32 bits, so a count kept in 32 bits would wrap round and could look small enough.
    const struct {
        const char* what;
        std::string text;
    } oversized[] = {
        {"a mesh beyond the vertices", "Softbody = { Image = 'cloth.png', Width = 200, Height = 100 }"},
        {"a ribbon beyond the vertices", "Softbody = { Image = 'cloth.png', Width = 10000, Height = 1 }"},
        {"a grid beyond everything", "Softbody = { Image = 'cloth.png', Width = 2000000000, Height = 2000000000 }"},
    };
    for (const auto& c : oversized) {
        SCOPED_TRACE(c.what);
        // Cleared for each case, or the line of the case before would satisfy the checks.
        log.Clear();
        bool ok = true;
        const auto refused = Loaded(c.text, ok);
        EXPECT_FALSE(ok);
        EXPECT_TRUE(refused->points.empty());
        // The two fixed parts of the line are checked separately, leaving out the size written
        // between them.
        EXPECT_TRUE(log.Contains("Softbody bodies/b.lua of ", util::MSG_BADDATA)) << log.All();
        EXPECT_TRUE(log.Contains("points is larger than the draw buffers hold")) << log.All();
    }

    // A picture that does not load: the file is read, the body unbuilt.
    bool ok = false;
    // The start time and the cache are both given, so a built body would have stored a state; the
    // empty cache below shows that an unbuilt one does not.
    const auto blind = Loaded("Softbody = { Image = 'gone.png', Width = 4, Height = 3, StartTime = { 1, 1 } }", ok,
                              true);
    EXPECT_TRUE(ok);
    EXPECT_FALSE(blind->IsBuilt());
    EXPECT_FALSE(vfx::SFXSoftbodyCache::Get().Contains("bodies/b.lua"));
}

} // namespace
