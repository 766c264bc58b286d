// The soft-body cache: a file made for the screen in use is read (entries
// without points dropped, records without a place skipped), one made for
// another screen is refused whole; a body's state stored and applied again
// brings back its points and its wind.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/util/log.h"
#include "engine/vfx/softbody/soft_body.h"
#include "engine/vfx/softbody/soft_body_cache.h"
#include "engine/vfx/softbody/soft_body_wind.h"
#include "tests/engine/vfx/seeded_fx.h"
#include "tests/support/log_capture.h"
#include "tests/support/memory_script_source.h"
#include "tests/support/picture_images.h"
#include "tests/support/recording_graphics.h"

namespace {

// Made for 1366 x 768: a cloth with one free point stored (and one
// record without a row), an entry without points, one without a name.
constexpr const char* kCache = R"(
SoftbodyCache = {
  Width = 1366, Height = 768,
  Entries = {
    { Name = "bodies/cloth.lua",
      FixedData = {
        { x = 1, y = 1, LastPos = { 0.05, 0.1 }, Pos = { 0.06, 0.12 }, Speed = { 0.5, -0.25 } },
        { x = 0, LastPos = { 0, 0 }, Pos = { 1, 1 }, Speed = { 0, 0 } },
      },
      FixedForces = { "Force[0.750000],Progress[(0.250000;2.000000)]" } },
    { Name = "bodies/empty.lua", FixedForces = { "Force[1.000000]" } },
    { FixedData = { { x = 0, y = 0, LastPos = { 0, 0 }, Pos = { 0, 0 }, Speed = { 0, 0 } } } },
    "not an entry",
  },
}
)";

constexpr const char* kCloth = R"(
Softbody = { Image = "cloth.png", Width = 2, Height = 2, Clamping = "flag_top",
             Forces = { { Type = "wind", Duration = { 1, 1 }, Acceleration = { 0.1, 0.1 } } } }
)";

class SoftBodyCacheTest : public fx_test::SeededFx {
protected:
    void SetUp() override
    {
        SeededFx::SetUp();
        files.Put("precache/sbd_cache.lua", kCache);
        files.Put("bodies/cloth.lua", kCloth);
    }
    void TearDown() override
    {
        cache.Clear();
        SeededFx::TearDown();
    }

    // The cloth read from its file, settled from the cache.
    std::unique_ptr<vfx::SFXSoftbody> Cloth(testkit::RecordingGraphics& graphics)
    {
        graphics.pictures["cloth.png"] = testkit::SolidPicture(100, 100, 0xFFFFFFFFu);
        auto body = std::make_unique<vfx::SFXSoftbody>(true);
        EXPECT_TRUE(body->Load("bodies/cloth.lua", true));
        return body;
    }

    vfx::SFXSoftbodyCache& cache = vfx::SFXSoftbodyCache::Get();
    testkit::MemoryScriptSource files;
    testkit::LogCapture log;
};

TEST_F(SoftBodyCacheTest, AFileForThisScreenIsReadAndItsStatesApplied)
{
    testkit::RecordingGraphics graphics(1366, 768);
    cache.LoadFile("precache/sbd_cache.lua");
    EXPECT_TRUE(cache.Contains("bodies/cloth.lua"));
    EXPECT_TRUE(cache.Contains("BODIES/Cloth.lua")) << "names ignore case";
    EXPECT_FALSE(cache.Contains("bodies/empty.lua")) << "an entry without points is dropped";
    EXPECT_EQ(log.Count("", util::MSG_FATAL), 0) << log.All();

    const auto body = Cloth(graphics);
    const vfx::SoftbodyPoint* p = body->GetPoint(1, 1);
    ASSERT_NE(p, nullptr);
    // Placed by the record, moved along with the build position.
    EXPECT_NEAR(p->x, 0.06f + p->build.x - 0.05f, 1e-6f);
    EXPECT_NEAR(p->y, 0.12f + p->build.y - 0.1f, 1e-6f);
    EXPECT_FLOAT_EQ(p->vx, 0.5f);
    EXPECT_FLOAT_EQ(p->vy, -0.25f);
    // The point without a record keeps its build position; pinned ones too.
    EXPECT_FLOAT_EQ(body->GetPoint(0, 1)->x, body->GetPoint(0, 1)->build.x);
    // The wind is in the middle of its gust.
    ASSERT_EQ(body->forces.size(), 1u);
    const auto* wind = dynamic_cast<vfx::SFXSoftbodyForceWind*>(body->forces[0].get());
    ASSERT_NE(wind, nullptr);
    EXPECT_FLOAT_EQ(wind->Force, 0.75f);
    EXPECT_FLOAT_EQ(wind->Timer.remaining, 0.25f);
    EXPECT_FLOAT_EQ(wind->Timer.duration, 2.0f);
    EXPECT_TRUE(wind->Blowing);

    // Reading again forgets what was there.
    files.Put("precache/other.lua", "SoftbodyCache = { Width = 1366, Height = 768, Entries = {} }");
    cache.LoadFile("precache/other.lua");
    EXPECT_FALSE(cache.Contains("bodies/cloth.lua"));
    cache.LoadFile("precache/missing.lua");
    EXPECT_TRUE(log.Contains("Unable to load script precache/missing.lua!", util::MSG_ERROR)) << log.All();
}

TEST_F(SoftBodyCacheTest, AFileForAnotherScreenIsRefusedWhole)
{
    const struct {
        uint32_t width, height;
        const char* text;
    } cases[] = {
        {1280, 720, kCache},
        {1366, 720, kCache},
        {1366, 768, "SoftbodyCache = { Height = 768, Entries = {} }"},
        {1366, 768, "SoftbodyCache = { Width = -1366, Height = 768 }"},
        {1366, 768, "Other = {}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << ": " << c.text);
        testkit::RecordingGraphics graphics(c.width, c.height);
        log.Clear();
        files.Put("precache/sbd_cache.lua", c.text);
        cache.LoadFile("precache/sbd_cache.lua");
        EXPECT_FALSE(cache.Contains("bodies/cloth.lua"));
        EXPECT_TRUE(log.Contains("Failed to load precache/sbd_cache.lua cache for this platform (screen resolution "
                                 "mismatch), the soft bodies settle by warm-up instead",
                                 util::MSG_FATAL))
            << log.All();
    }
}

TEST_F(SoftBodyCacheTest, StoreThenApplyBringsBackThePointsAndTheWind)
{
    testkit::RecordingGraphics graphics(1366, 768);
    const auto body = Cloth(graphics);
    body->StartClickForces();
    body->Update(0.37f);
    auto* wind = dynamic_cast<vfx::SFXSoftbodyForceWind*>(body->forces[0].get());
    ASSERT_NE(wind, nullptr);
    ASSERT_TRUE(wind->Blowing);
    cache.Store("bodies/cloth.lua", *body);

    const auto again = Cloth(graphics);
    for (size_t i = 0; i < body->points.size(); ++i) {
        EXPECT_FLOAT_EQ(again->points[i].x, body->points[i].x) << i;
        EXPECT_FLOAT_EQ(again->points[i].y, body->points[i].y) << i;
        if (!body->points[i].fixed) {
            EXPECT_FLOAT_EQ(again->points[i].vx, body->points[i].vx) << i;
        }
    }
    const auto* restored = dynamic_cast<vfx::SFXSoftbodyForceWind*>(again->forces[0].get());
    ASSERT_NE(restored, nullptr);
    EXPECT_NEAR(restored->Timer.remaining, wind->Timer.remaining, 1e-5f);
    EXPECT_NEAR(restored->Force, wind->Force, 1e-5f);

    // A body of the other layout mode has no state under the name.
    vfx::SFXSoftbody absolute(false);
    absolute.Build("cloth.png", 2, 2, 15, 1.0f, 3.0f);
    EXPECT_FALSE(cache.Apply("bodies/cloth.lua", absolute));
    EXPECT_FALSE(cache.Apply("bodies/unknown.lua", *again));

    // States for a different number of forces leave the forces as read.
    again->forces.clear();
    EXPECT_TRUE(cache.Apply("bodies/cloth.lua", *again));

    // The policy's cache flush forgets everything.
    cache.Clear();
    EXPECT_FALSE(cache.Contains("bodies/cloth.lua"));
}

} // namespace
