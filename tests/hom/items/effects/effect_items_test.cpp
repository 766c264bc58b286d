// The storm controller and the smoke of the effect items, seeded: the
// interval between bursts, the bolts of a burst, and smoke states whose
// requests during a cross-fade keep only the last, fading out to nothing
// for an unknown state, and invalid states dropped with their messages.
#include <gtest/gtest.h>

#include <string>

#include "engine/util/log.h"
#include "hom/items/effects/hom_item_lightning.h"
#include "hom/items/effects/hom_smoke.h"
#include "tests/engine/vfx/seeded_fx.h"
#include "tests/support/log_capture.h"
#include "tests/support/memory_script_source.h"
#include "tests/support/recording_graphics.h"

namespace {

class EffectItemsTest : public fx_test::SeededFx {
protected:
    testkit::RecordingGraphics graphics{1000, 500};
    testkit::MemoryScriptSource files;
    testkit::LogCapture log;
};

TEST_F(EffectItemsTest, IntervalsAreHeldToTheirBounds)
{
    const struct {
        const char* text;
        float low, high;
    } cases[] = {
        {"Lightning = { MinInterval = 0, MaxInterval = 0 }", 0.01f, 0.02f},
        {"Lightning = { MinInterval = 5, MaxInterval = 2 }", 5.0f, 5.01f},
        {"Lightning = { MinInterval = 2, MaxInterval = 3 }", 2.0f, 3.0f},
    };
    for (const auto& c : cases) {
        files.Put("effects/storm.lua", c.text);
        for (int i = 0; i < 20; ++i) {
            hom::LightningControl control(nullptr);
            control.Load("effects/storm.lua");
            EXPECT_GE(control.interval.duration, c.low) << c.text;
            EXPECT_LE(control.interval.duration, c.high) << c.text;
        }
    }
}

TEST_F(EffectItemsTest, BurstsFireTheirBoltsOneAfterTheOther)
{
    const struct {
        int32_t min, max;
    } cases[] = {{2, 4}, {1, 1}};
    for (const auto& c : cases) {
        files.Put("effects/storm.lua", "Lightning = { MinInterval = 1, MaxInterval = 1.01, MinTrigger = " +
                                           std::to_string(c.min) + ", MaxTrigger = " + std::to_string(c.max) +
                                           ", Bolts = { { From = { 0.1, 0.1 }, To = { 0.2, 0.3 } } } }");
        hom::LightningControl control(nullptr);
        control.Load("effects/storm.lua");
        ASSERT_NE(control.effect, nullptr);
        // Frames of 0.05 s over a minute: a bolt lives 0.35 s, well within a burst's gap.
        int32_t burst = 0;
        bool living = false;
        float quiet = 0.0f;
        std::vector<int32_t> bursts;
        for (int frame = 0; frame < 1200; ++frame) {
            control.Tick(0.05f);
            const bool now = !control.effect->Bolts().empty();
            if (now && !living) {
                if (quiet > 0.9f && burst > 0) {
                    bursts.push_back(burst);
                    burst = 0;
                }
                ++burst;
                quiet = 0.0f;
            }
            if (!now)
                quiet += 0.05f;
            living = now;
        }
        ASSERT_GT(bursts.size(), 10u);
        for (int32_t n : bursts) {
            EXPECT_GE(n, c.min);
            EXPECT_LE(n, c.max);
        }
    }
}

constexpr const char* kSmoke = R"(
Smoke = { DefaultState = "thin", StartTime = 0.35,
  States = {
    { Name = "thin", TextureSet = "mist", SetC = 2, GenTime = 0.1, FadeMin = 0.5, FadeMax = 0.6 },
    { Name = "thick", TextureSet = "mist", SetC = 2, GenTime = 0.05, FadeMin = 0.5, FadeMax = 0.6 },
    { Name = "dense", TextureSet = "mist", SetC = 2, GenTime = 0.05, FadeMin = 0.5, FadeMax = 0.6 },
    { Name = "flat", TextureSet = "mist", SetC = 0 },
    { Name = "still", TextureSet = "mist", FadeMin = 0 },
  } }
)";

TEST_F(EffectItemsTest, SmokeStatesCrossFadeAndKeepOnlyTheLastRequest)
{
    files.Put("effects/smoke.lua", kSmoke);
    hom::HOMSmoke smoke;
    smoke.Load("effects/smoke.lua");
    for (const char* name : {"flat", "still"})
        EXPECT_TRUE(log.Contains(std::string("State info ") + name + " contains invalid data!!!", util::MSG_BADDATA));
    ASSERT_NE(smoke.Current(), nullptr);
    EXPECT_EQ(smoke.Current()->state.Name, "thin");
    for (int i = 0; i < 10; ++i)
        smoke.Tick(0.1f);

    smoke.SetState("thick");
    ASSERT_NE(smoke.Incoming(), nullptr);
    smoke.SetState("dense");
    smoke.SetState("nowhere");
    smoke.SetState("thick");
    EXPECT_EQ(smoke.QueuedState(), "thick") << "the last request wins";
    for (int i = 0; i < 400 && (smoke.Incoming() || smoke.Current()->state.Name != "thick"); ++i)
        smoke.Tick(0.05f);
    EXPECT_EQ(smoke.Current()->state.Name, "thick");

    // A state the file does not define fades to nothing.
    for (int i = 0; i < 400 && smoke.Incoming(); ++i)
        smoke.Tick(0.05f);
    smoke.SetState("nowhere");
    EXPECT_TRUE(smoke.IsAlive());
    for (int i = 0; i < 2000 && smoke.IsAlive(); ++i)
        smoke.Tick(0.05f);
    EXPECT_FALSE(smoke.IsAlive());
}

} // namespace
