// Drops along a line: when they start (several in one frame, a regular
// rhythm without a random delay), landing and splashing, how long a splash
// holds its record, and a definition without acceleration, which starts
// nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/math/screen_metrics.h"
#include "engine/part2d/part2d_system.h"
#include "engine/script/lua_readers.h"
#include "engine/script/script_helper.h"
#include "engine/util/log.h"
#include "engine/vfx/drops/vfx_drops.h"
#include "platform/luaplus/lua_state.h"
#include "platform/luaplus/lua_value.h"
#include "tests/engine/vfx/seeded_fx.h"
#include "tests/support/log_capture.h"
#include "tests/support/memory_script_source.h"
#include "tests/support/picture_images.h"
#include "tests/support/recording_graphics.h"

namespace {

// Splash particles that live five seconds.
constexpr const char* kLongSplash = R"(
Part2D = { { Image = "dot.png", MaxC = 4, Lifespan = { 5, 5 }, GenRate = 0.1,
             SizeFromMin = { 0.01, 0.01 }, SizeFromMax = { 0.01, 0.01 } } }
)";

class DropsTest : public fx_test::SeededFx {
protected:
    void SetUp() override
    {
        SeededFx::SetUp();
        graphics.pictures["drop.png"] = testkit::SolidPicture(4, 8, 0xFF3060FFu);
        graphics.pictures["splash.png"] = testkit::SolidPicture(16, 8, 0xFF80A0FFu);
        graphics.pictures["dot.png"] = testkit::SolidPicture(2, 2, 0xFFFFFFFFu);
        files.Put("fx/long_splash.p2d", kLongSplash);
    }

    // An effect read from a definition's Lua table text.
    std::unique_ptr<vfx::VFXDrops> Make(const std::string& definition)
    {
        // Each call overwrites the same path, so the name in log messages is the same for every
        // definition.
        files.Put("fx/drop.lua", "D = " + definition);
        // The Lua state ends with this function, so the effect can't rely on the table after Load
        // returns.
        std::unique_ptr<luaplus::State> state = script::CreateState(false);
        // EXPECT and not ASSERT, because an ASSERT can't be used in a function that returns a
        // value.
        EXPECT_TRUE(script::LoadScriptFile(*state, "fx/drop.lua"));
        auto drops = std::make_unique<vfx::VFXDrops>();
        drops->Load(script::GetGlobal(state.get(), "D"), "fx/drop.lua");
        return drops;
    }

    testkit::RecordingGraphics graphics{800, 600};
    testkit::MemoryScriptSource files;
    testkit::LogCapture log;
};

TEST_F(DropsTest, ADropWhoseEndsMeetSplashesOnItsFirstUpdate)
{
    auto drops = Make("{ SplashSprite = 'splash.png', SplashPart = 'fx/long_splash.p2d',"
                      "  From = { 0.4, 0.4 }, To = { 0.4, 0.4 }, Frequency = 0.5, Acceleration = 2 }");
    // 0.6 s holds one interval of 0.5 s, so one drop starts, and with no distance to fall it lands
    // within the same update.
    drops->Update(0.6f);
    ASSERT_EQ(drops->ActiveCount(), 1);
    const vfx::DropRecord& record = drops->Records()[0];
    EXPECT_TRUE(record.landed);
    EXPECT_FLOAT_EQ(record.pos.x, 0.4f);
    ASSERT_NE(record.splash, nullptr);
    EXPECT_TRUE(record.splash->HasParticles()) << "the landing bursts the splash system";
}

TEST_F(DropsTest, DropsStartEveryIntervalAndSeveralInOneLongFrame)
{
    // The end at y = 100 is so far down that no drop lands during the test; a change in the active
    // count can then only be a start.
    auto drops = Make("{ DropSprite = 'drop.png', From = { 0.5, 0 }, To = { 0.5, 100 }, Frequency = 0.25 }");
    drops->Update(0.8f);
    EXPECT_EQ(drops->ActiveCount(), 3) << "0.8 s holds three whole intervals";

    // Without a random delay the rhythm is regular: one drop every five
    // steps of 0.05 s.
    auto regular = Make("{ DropSprite = 'drop.png', From = { 0.5, 0 }, To = { 0.5, 100 }, Frequency = 0.25 }");
    std::vector<int> startSteps;
    for (int step = 1; step <= 40; ++step) {
        const int before = regular->ActiveCount();
        regular->Update(0.05f);
        if (regular->ActiveCount() != before)
            startSteps.push_back(step);
    }
    ASSERT_GE(startSteps.size(), 6u);
    // Only the gaps are compared, which leaves the step of the first start open. 40 steps of 0.05
    // s are 2 s, or about 8 starts, and the 6 asked for above leave room for rounding.
    for (size_t i = 1; i < startSteps.size(); ++i)
        EXPECT_EQ(startSteps[i] - startSteps[i - 1], 5) << i;
}

TEST_F(DropsTest, ASplashSpriteWithoutASpriteSetShowsForOneSecondAndLongSplashParticlesHoldTheRecord)
{
    // An interval of 10 s lets the long first update start one drop. The updates after it add up
    // to 6.05 s at most, so no second drop disturbs the counts.
    auto plain = Make("{ SplashSprite = 'splash.png', From = { 0.3, 0.3 }, To = { 0.3, 0.3 }, Frequency = 10 }");
    auto particles = Make("{ SplashSprite = 'splash.png', SplashPart = 'fx/long_splash.p2d',"
                          "  From = { 0.3, 0.3 }, To = { 0.3, 0.3 }, Frequency = 10 }");
    for (vfx::VFXDrops* drops : {plain.get(), particles.get()}) {
        drops->Update(10.01f); // one drop lands at once
        ASSERT_EQ(drops->ActiveCount(), 1);
        // The second starts at the landing and isn't shortened by the long frame that caused it.
        // 0.95 s stays below it, and another 0.1 s makes 1.05 s and ends it.
        EXPECT_FLOAT_EQ(drops->Records()[0].lifetime.duration, 1.0f);
        drops->Update(0.95f);
        EXPECT_FALSE(drops->Records()[0].lifetime.IsExpired()) << "still showing after 0.95 s";
        drops->Update(0.1f);
        EXPECT_TRUE(drops->Records()[0].lifetime.IsExpired());
    }
    EXPECT_EQ(plain->ActiveCount(), 0) << "without splash particles the record ends with its sprite";
    EXPECT_EQ(particles->ActiveCount(), 1) << "live splash particles keep the record";

    // The splash particles live 5 s and have aged 1.05 s already, so this update outlasts them.
    particles->Update(5.0f);
    EXPECT_EQ(particles->ActiveCount(), 0) << "the record ends once its particles are gone";
    EXPECT_EQ(particles->Records().size(), vfx::VFXDrops::kPooledRecords) << "and goes back to the pool";
}

TEST_F(DropsTest, WithoutAccelerationNoDropStartsAndThePoolKeepsItsSize)
{
    auto drops = Make("{ DropSprite = 'drop.png', From = { 0.5, 0.1 }, To = { 0.5, 0.9 }, Acceleration = 0,"
                      "  Frequency = 0.1 }");
    EXPECT_FLOAT_EQ(drops->acceleration, 0.0f) << "an acceleration of 0 is not stored";
    // 25 s would hold 250 intervals of 0.1 s. The warning must still appear once, not once per
    // interval or frame.
    for (int i = 0; i < 50; ++i)
        drops->Update(0.5f);
    EXPECT_EQ(drops->ActiveCount(), 0);
    EXPECT_EQ(drops->Records().size(), vfx::VFXDrops::kPooledRecords);
    EXPECT_EQ(log.Count("have no acceleration"), 1) << log.All();

    // A path that gives it one lets the drops fall.
    drops->SetPath(drops->from, drops->to, 2.0f, 0.0f);
    // 0.15 s holds one interval, and one drop is all that starts: the 25 s spent without
    // acceleration were not saved up as a burst.
    drops->Update(0.15f);
    EXPECT_EQ(drops->ActiveCount(), 1);
    EXPECT_FLOAT_EQ(drops->frequency, 0.1f) << "a frequency of 0 keeps the old one";
}

TEST_F(DropsTest, ExtremeRhythmsEndEveryUpdateAndKeepThePoolBounded)
{
    struct Case {
        const char* definition;
        float dt;
        const char* logged; // empty: nothing
    };
    // The third case defeats a clock that subtracts one interval at a time: near 1e7 a float has
    // steps of 1, so 1e7 - 0.5 rounds back to 1e7 and a plain loop would never end. In the last
    // one 600 frames of 0.1 s ask for about 6000 drops, far above the limit of the pool.
    for (const Case& c : {
             Case{"{ VFXName = 'rain', Frequency = 1e-10 }", 1.0f / 60.0f,
                  "fx/drop.lua row rain: Frequency = 1e-10 is out of range, 0.01 is used"},
             Case{"{ VFXName = 'rain', Frequency = 0/0 }", 1.0f / 60.0f,
                  "fx/drop.lua row rain: Frequency = nan is out of range, 1 is used"},
             // A sound rhythm over a time so long that the clock stalls.
             Case{"{ VFXName = 'rain', Frequency = 0.5 }", 1e7f, ""},
             // Drops that take days to land fill the pool and stop there.
             Case{"{ VFXName = 'rain', Frequency = 0.01, Acceleration = 1e-12 }", 0.1f,
                  "Drops rain have 1000 drops in flight"},
         }) {
        // The messages are counted per case, so those of the case before have to go first.
        log.Clear();
        auto drops = Make(c.definition);
        // This also catches a NaN frequency that was kept, because any comparison with NaN is
        // false.
        ASSERT_GE(drops->frequency, 0.01f) << c.definition;
        for (int frame = 0; frame < 600; ++frame)
            drops->Update(c.dt);
        EXPECT_LE(drops->Records().size(), vfx::VFXDrops::kMaxRecords) << c.definition;
        // At most one interval may be left over after an update; a larger rest would pile up from
        // frame to frame.
        EXPECT_LE(drops->elapsed, drops->frequency + drops->extraDelay) << c.definition;
        if (*c.logged) {
            // Exactly one message after 600 updates: a bad rhythm or a full pool is reported once
            // for an effect, not on every frame.
            EXPECT_EQ(log.Count(c.logged, util::MSG_BADDATA), 1) << c.definition << "\n" << log.All();
        }
    }
}

} // namespace
