// The storm controller and the smoke of the effect items, seeded: the
// interval between bursts, the bolts of a burst, a storm item that goes on
// while hidden, and smoke states whose requests during a cross-fade keep
// only the last, fading out to nothing for an unknown state, and invalid
// states dropped with their messages; the smoke item's pre-warming and
// hiding once its smoke is gone; the storm file and the smoke state an
// action kept coming back from the save file with the room.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/util/log.h"
#include "hom/items/effects/hom_item_lightning.h"
#include "hom/items/effects/hom_item_smoke.h"
#include "hom/items/effects/hom_smoke.h"
#include "hom/rooms/hom_room.h"
#include "tests/engine/vfx/seeded_fx.h"
#include "tests/hom/items/item_kit.h"
#include "tests/hom/items/saved_kit.h"
#include "tests/support/log_capture.h"
#include "tests/support/memory_script_source.h"
#include "tests/support/recording_graphics.h"
#include "tests/support/temp_dir.h"

namespace {

// Items find their row by the name given to Init. The names without Properties serve as plain
// cases, and the others differ only in the property under test, so a new case needs its row here.
constexpr const char* kRows = R"(
Items = {
  { Name = "warm", IsVisible = 1, IsActive = 1 },
  { Name = "ahead", IsVisible = 1, IsActive = 1, Properties = "PreTick[0.35]" },
  { Name = "lasting", IsVisible = 1, IsActive = 1, Properties = "Persistent" },
  { Name = "storm", IsVisible = 1, IsActive = 1 },
  { Name = "flash", IsVisible = 1, IsActive = 1 },
  { Name = "racing", IsVisible = 1, IsActive = 1, Properties = "PreTick[2097152]" },
  { Name = "ages", IsVisible = 1, IsActive = 1, Properties = "PreTick[99999999]" },
}
)";

class EffectItemsTest : public fx_test::SeededFx {
protected:
    void SetUp() override
    {
        SeededFx::SetUp();
        // The rows have to be in place before any item is initialised, since PreTick and
        // Persistent come from them.
        homkit::ReadRows<hom::ItemData>(kRows);
    }

    // Ticks the item by `dt` until `done` holds, within a generous number of frames.
    template <typename Done> static bool TickUntil(hom::HOMItem& item, float dt, Done done)
    {
        // The condition is tested before each tick, so one that already holds costs no time. It is
        // tested again on return, so running out of frames gives false. At 0.05 s a tick the limit
        // is 200 s.
        for (int frame = 0; frame < 4000 && !done(); ++frame)
            item.Tick(dt);
        return done();
    }

    // Members are destroyed in reverse order: the room goes first, while the graphics, files and
    // log are still there for its items.
    testkit::RecordingGraphics graphics{1000, 500};
    testkit::MemoryScriptSource files;
    testkit::LogCapture log;
    hom::HOMRoom room;
};

TEST_F(EffectItemsTest, IntervalsAreHeldToTheirBounds)
{
    // A zero minimum is raised to 0.01, and a maximum that is not above the minimum becomes the
    // minimum plus 0.01: 5 and 2 give 5 to 5.01.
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
        // The duration is drawn at random within its bounds, so one load would prove little; each
        // round loads the file into a new controller.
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
        // The interval is all but fixed at one second, which makes the pause between bursts easy
        // to tell from the shorter gaps between the bolts of one burst.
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
            // A bolt is counted when the list goes from empty to filled, so one that lives for
            // several frames counts once.
            if (now && !living) {
                // More than 0.9 s without a bolt closes the burst, and the bolt just seen opens
                // the next one. The check on burst skips the silence before the first bolt. A
                // burst still open when the minute ends is not recorded, as it may be cut short.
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
        // Without this, a storm that never struck would pass, because the loop below would have
        // nothing to check.
        ASSERT_GT(bursts.size(), 10u);
        for (int32_t n : bursts) {
            EXPECT_GE(n, c.min);
            EXPECT_LE(n, c.max);
        }
    }
}

// The last two states are broken on purpose: flat has a SetC of 0 and still has a FadeMin of 0.
// Thick and dense differ only in name, so a test can tell them apart by nothing else.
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

    // No fade is running yet, so this request starts one at once. The three that follow arrive
    // during it and share a single waiting place, each replacing the one before.
    smoke.SetState("thick");
    ASSERT_NE(smoke.Incoming(), nullptr);
    smoke.SetState("dense");
    smoke.SetState("nowhere");
    smoke.SetState("thick");
    EXPECT_EQ(smoke.QueuedState(), "thick") << "the last request wins";
    // Both conditions are needed: a fade may be over with another state current, or thick may be
    // current with a fade still running. The count limits the wait to 20 s of smoke time.
    for (int i = 0; i < 400 && (smoke.Incoming() || smoke.Current()->state.Name != "thick"); ++i)
        smoke.Tick(0.05f);
    EXPECT_EQ(smoke.Current()->state.Name, "thick");

    // A state the file does not define fades to nothing.
    for (int i = 0; i < 400 && smoke.Incoming(); ++i)
        smoke.Tick(0.05f);
    // The loop above lets any running fade finish first; otherwise this request would only be
    // queued. The smoke stays alive at first because the puffs already there still have to fade.
    smoke.SetState("nowhere");
    EXPECT_TRUE(smoke.IsAlive());
    for (int i = 0; i < 2000 && smoke.IsAlive(); ++i)
        smoke.Tick(0.05f);
    EXPECT_FALSE(smoke.IsAlive());
}

TEST_F(EffectItemsTest, AHiddenStormHidesItsFlashOnceAndStrikesOn)
{
    // FlashLayer names a room item, the one added below under the same name. The storm's parameter
    // likewise becomes the path effects/storm.lua.
    files.Put("effects/storm.lua", "Lightning = { MinInterval = 1, MaxInterval = 1.01, FlashLayer = 'flash', "
                                   "Bolts = { { From = { 0.1, 0.1 }, To = { 0.2, 0.3 } } } }");
    hom::HOMItem* flash = itemkit::AddTestItem(room, "flash", 0, 0, 10, 10);
    auto* storm = new hom::HOMItemLightning(&room);
    storm->Init("storm", "", 0, 0, 100, 100, 0, "storm");
    room.AddItem(storm);
    ASSERT_NE(storm->control, nullptr);
    ASSERT_NE(storm->control->effect, nullptr);
    const vfx::Lightning& effect = *storm->control->effect;
    const auto striking = [&effect] { return !effect.Bolts().empty(); };

    ASSERT_TRUE(TickUntil(*storm, 0.05f, striking));
    EXPECT_TRUE(flash->IsVisible()) << "a living bolt shows the flash";
    storm->SetVisible(false);
    // The flash is hidden by the storm's next tick. That tick is much shorter than a bolt's life,
    // so the flash goes because the storm was hidden and not because the bolt ended.
    storm->Tick(0.05f);
    EXPECT_FALSE(flash->IsVisible()) << "the flash goes with its storm";

    // Hidden, the storm still waits out its interval and strikes again,
    // and that bolt shows the flash: it was hidden once, not held hidden.
    ASSERT_TRUE(TickUntil(*storm, 0.05f, [&] { return !striking(); }));
    // The wait above for the old bolt to go is what makes this one meaningful: otherwise the bolt
    // already living would satisfy it without a tick.
    ASSERT_TRUE(TickUntil(*storm, 0.05f, striking)) << "the hidden storm stopped";
    EXPECT_TRUE(flash->IsVisible());
}

// One puff a step of 0.1 s, each living well past a second.
constexpr const char* kPuffing = R"(
Smoke = { DefaultState = "puffing", StartTime = %s,
  States = { { Name = "puffing", TextureSet = "mist", GenTime = 0.05, FadeMin = 0.5, FadeMax = 0.6 } } }
)";

// The start time is passed as text so that forms such as 1e8 reach the script exactly as written.
std::string PuffingFile(const char* startTime)
{
    char text[400];
    std::snprintf(text, sizeof text, kPuffing, startTime);
    return text;
}

TEST_F(EffectItemsTest, SmokeItemsRunAheadByTheirFilesStartTimeAndTheirRowsPreTick)
{
    files.Put("effects/warm.lua", PuffingFile("0.35"));
    files.Put("effects/cold.lua", PuffingFile("0"));
    const struct {
        const char* item;
        const char* file;
        size_t loaded, shown; // puffs once loaded, and after the first frame
    } cases[] = {
        {"warm", "warm", 3, 3},  // StartTime 0.35: three steps as it loads
        {"ahead", "cold", 0, 4}, // PreTick 0.35: four steps before its first frame
    };
    for (const auto& c : cases) {
        auto* item = new hom::HOMItemSmoke(&room);
        item->Init(c.item, "", 100, 100, 50, 20, 0, c.file);
        room.AddItem(item);
        ASSERT_NE(item->smoke, nullptr);
        ASSERT_NE(item->smoke->Current(), nullptr) << c.item;
        EXPECT_EQ(item->smoke->Current()->Puffs().size(), c.loaded) << c.item;
        // A frame of 0.01 s is shorter than one 0.1 s step and adds no puff itself: warm stays at
        // 3, and all 4 puffs of ahead come from its PreTick.
        item->Tick(0.01f);
        EXPECT_EQ(item->smoke->Current()->Puffs().size(), c.shown) << c.item;
    }
}

TEST_F(EffectItemsTest, ARunAheadOfMoreThanAMinuteRunsAMinuteAndIsLogged)
{
    // Past 2^21 seconds the sum of the 0.1 s steps no longer grew: the first
    // frame never ended.
    files.Put("effects/cold.lua", PuffingFile("0"));
    files.Put("effects/old.lua", PuffingFile("1e8"));
    // The message must name the place the bad number came from: the item's row for PreTick, the
    // smoke file for StartTime. Values appear with six significant digits, so 99999999 reads as
    // 1e+08.
    const struct {
        const char* item;
        const char* file;
        const char* line;
    } cases[] = {
        {"racing", "cold", "infos/items.lua row racing: PreTick = 2.09715e+06 is out of range, 60 is used"},
        {"ages", "cold", "infos/items.lua row ages: PreTick = 1e+08 is out of range, 60 is used"},
        {"warm", "old", "effects/old.lua row Smoke: StartTime = 1e+08 is out of range, 60 is used"},
    };
    for (const auto& c : cases) {
        // Cleared before Init because StartTime is applied while the file loads, whereas PreTick
        // waits for the first tick. Both fall between here and the count, which must be exactly
        // one.
        log.Clear();
        auto* item = new hom::HOMItemSmoke(&room);
        item->Init(c.item, "", 100, 100, 50, 20, 0, c.file);
        room.AddItem(item);
        item->Tick(0.01f);
        ASSERT_NE(item->smoke, nullptr);
        EXPECT_TRUE(item->smoke->IsAlive()) << c.item;
        EXPECT_EQ(log.Count(c.line, util::MSG_BADDATA), 1) << c.item << "\n" << log.All();
    }
}

TEST_F(EffectItemsTest, ASmokeItemHidesOnceItsSmokeIsGoneUnlessPersistent)
{
    files.Put("effects/cold.lua", PuffingFile("0"));
    for (const char* name : {"warm", "lasting"}) {
        auto* item = new hom::HOMItemSmoke(&room);
        item->Init(name, "", 100, 100, 50, 20, 0, "cold");
        room.AddItem(item);
        // The cold file starts with no puffs, so some are let build up first; the fade then has
        // something to outlast.
        ASSERT_TRUE(TickUntil(*item, 0.1f, [item] { return item->smoke->Current()->Puffs().size() >= 3; }));
        // For a smoke item the image is the name of a state, and an unknown one fades the smoke to
        // nothing.
        item->SetImage("nowhere");
        ASSERT_TRUE(TickUntil(*item, 0.1f, [item] { return !item->smoke->IsAlive(); })) << name;
        // The wait ends on the tick in which the smoke died; one more gives the item a frame in
        // which to notice and hide.
        item->Tick(0.1f);
        EXPECT_EQ(item->Visible, name == std::string("lasting")) << name;
    }
}

TEST_F(EffectItemsTest, TheStormFileAndTheSmokeStateAnActionKeptComeBackFromTheSaveFileWithTheRoom)
{
    // The directory is declared before the store, so it is removed only after the store has been
    // destroyed.
    testkit::TempDir dir;
    savedkit::PlayerStore store{dir.Path()};
    files.Put("effects/storm.lua", "Lightning = { MinInterval = 1, MaxInterval = 2 }");
    // The two storm files differ in their intervals, so MinInterval shows which one is loaded: 1
    // for storm, 3 for gale.
    files.Put("effects/gale.lua", "Lightning = { MinInterval = 3, MaxInterval = 4 }");
    files.Put("effects/smoke.lua", kSmoke);
    room.name = "attic";
    // Both as a layout places them, each naming its file by its parameter.
    const auto place = [this] {
        auto* storm = new hom::HOMItemLightning(&room);
        storm->Init("storm", "", 0, 0, 100, 100, 0, "storm");
        room.AddItem(storm);
        auto* smoke = new hom::HOMItemSmoke(&room);
        smoke->Init("warm", "", 0, 0, 100, 100, 0, "smoke");
        room.AddItem(smoke);
        return std::make_pair(storm, smoke);
    };
    auto [storm, smoke] = place();
    storm->SetKeptImage("gale");
    smoke->SetKeptImage("thick");
    ASSERT_EQ(storm->control->MinInterval, 3.0f);
    ASSERT_TRUE(store.Save());
    // From here until std::tie assigns the new items, the storm and smoke pointers are stale and
    // must not be used.
    room.Clear();
    ASSERT_TRUE(store.Load()) << "read back from the file";

    std::tie(storm, smoke) = place();
    ASSERT_NE(storm->control, nullptr);
    // Init was again given storm, whose minimum is 1; reading 3 proves that the kept name won over
    // the parameter.
    EXPECT_EQ(storm->control->MinInterval, 3.0f) << "the kept storm file, not the layout's";
    EXPECT_EQ(storm->keptImage, "gale");
    ASSERT_NE(smoke->smoke, nullptr);
    // The smoke differs from the storm: the kept name is a state within the same file, so the item
    // starts from the file's default, thin, and needs time to fade across.
    EXPECT_TRUE(TickUntil(*smoke, 0.05f, [&] { return smoke->smoke->Current()->state.Name == "thick"; }))
        << "the smoke of the layout's file fades to the kept state";
    EXPECT_TRUE(smoke->IsVisible());
}

} // namespace
