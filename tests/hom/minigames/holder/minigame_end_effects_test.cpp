// The end effects a minigame plays after a win, made by the factory from
// the row's text: the plain wait and its timings, the particle grid set
// that loops or runs out, the factory's keys and fallback, and what a
// finished effect keeps telling.
#include <memory>

#include "hom/minigames/enddelay/hom_minigame_end_kinds.h"
#include "hom/minigames/enddelay/hom_minigame_enddelay_factory.h"
#include "tests/hom/minigames/holder/holder_kit.h"
#include "tests/support/memory_script_source.h"

namespace {

using namespace holderkit;

// One path that the head travels in a second, without particles.
constexpr const char* kLooping = R"(
SFXGridData = { Looping = true }
SFXGrid = { { ParticleSystem = "", Delay = 0, Progress = 1, Lines = { { From = { 0.1, 0.2 }, To = { 0.3, 0.2 } } } } }
)";
constexpr const char* kOnce = R"(
SFXGridData = { Looping = false }
SFXGrid = { { ParticleSystem = "", Delay = 0, Progress = 1, Lines = { { From = { 0.1, 0.2 }, To = { 0.3, 0.2 } } } } }
)";

class EndEffectTest : public HolderTest {
protected:
    EndEffectTest()
    {
        files.Put("effects/looping.lua", kLooping);
        files.Put("effects/once.lua", kOnce);
        hom::HOMMinigameEventHub& hub = hom::HOMMinigameEventHub::Get();
        hub.EndEffectStarted.Subscribe(this, &Count, &started);
        hub.EndEffectFinished.Subscribe(this, &Count, &finished);
    }
    ~EndEffectTest() override
    {
        effect.reset();
        minigame.reset();
        hom::HOMMinigameEventHub& hub = hom::HOMMinigameEventHub::Get();
        hub.EndEffectStarted.Unsubscribe(this);
        hub.EndEffectFinished.Unsubscribe(this);
    }
    static void Count(hom::HOMMinigameBase*, void*, void* counter) { ++*static_cast<int*>(counter); }

    // The minigame of the row and its effect of the text.
    hom::HOMMinigameEndDelay* Make(const std::string& row, const std::string& text)
    {
        const hom::MinigameInfo* info = hom::MinigameData::Get().Find(row);
        minigame.reset(hom::HOMMinigameFactory::Instance().Create(info->Type, info, &room, nullptr));
        effect.reset(hom::HOMMinigameEndDelayFactory::Instance().Create(text, minigame.get()));
        return effect.get();
    }

    testkit::MemoryScriptSource files;
    std::unique_ptr<hom::HOMMinigameBase> minigame;
    std::unique_ptr<hom::HOMMinigameEndDelay> effect;
    int started = 0;
    int finished = 0;
};

TEST_F(EndEffectTest, DefaultWaitsThePolicysTimeUnlessTheRowSaysOtherwise)
{
    hom::HOMMinigameEndDelay* wait = Make("waits", "default");
    wait->Start();
    EXPECT_EQ(started, 1);
    wait->Tick(1.9f);
    EXPECT_FALSE(wait->finished);
    EXPECT_FALSE(wait->Finish(false)) << "no click ends a wait that counts down";
    wait->Tick(0.2f);
    EXPECT_TRUE(wait->finished);
    EXPECT_TRUE(wait->active);
    EXPECT_EQ(finished, 1);
    wait->Tick(0.1f);
    EXPECT_EQ(finished, 1) << "the plain wait stops once finished";

    hom::HOMMinigameEndDelay* instant = Make("instant", "default");
    instant->Start();
    instant->Tick(0.0f);
    EXPECT_FALSE(instant->finished) << "0 left is not below 0";
    instant->Tick(0.01f);
    EXPECT_TRUE(instant->finished);
}

TEST_F(EndEffectTest, ClickToContinueWaitsForFinish)
{
    hom::HOMMinigameEndDelay* wait = Make("clicks", "default");
    wait->Start();
    wait->Tick(100.0f);
    EXPECT_FALSE(wait->finished);
    EXPECT_TRUE(wait->Finish(false));
    wait->Tick(0.0f);
    EXPECT_TRUE(wait->finished);

    // Forced on an effect that never started: it ends at the next tick,
    // without a start.
    started = finished = 0;
    hom::HOMMinigameEndDelay* forced = Make("waits", "default");
    EXPECT_TRUE(forced->Finish(true));
    forced->Tick(0.0f);
    EXPECT_TRUE(forced->finished);
    EXPECT_EQ(started, 0);
    EXPECT_EQ(finished, 1);
}

TEST_F(EndEffectTest, GridSetEffectsLoopUntilClickedOrRunOut)
{
    hom::HOMMinigameEndDelay* looping = Make("waits", "GraphFX[looping:chime]");
    ASSERT_NE(dynamic_cast<hom::HOMMinigameEndGraphFX*>(looping), nullptr) << "keys ignore case";
    looping->Start();
    EXPECT_EQ(started, 0) << "no start event";
    for (int i = 0; i < 40; ++i)
        looping->Tick(0.1f);
    EXPECT_FALSE(looping->finished);
    EXPECT_TRUE(looping->Finish(false)) << "a click ends a looping set";
    looping->Tick(0.1f);
    EXPECT_TRUE(looping->finished);

    finished = 0;
    hom::HOMMinigameEndDelay* once = Make("waits", "graphfx[once]");
    once->Start();
    EXPECT_FALSE(once->Finish(false)) << "a one-shot set plays to its end";
    once->Tick(0.5f);
    EXPECT_FALSE(once->finished);
    once->Tick(0.6f);
    EXPECT_TRUE(once->finished);
    once->Tick(0.1f);
    once->Tick(0.1f);
    EXPECT_EQ(finished, 3) << "a finished visual effect tells so every frame";
}

TEST_F(EndEffectTest, FactoryFallsBackToTheDefaultKind)
{
    struct Case {
        const char* text;
        bool isDefault;
        const char* params;
    };
    for (const Case& c : {Case{"sparkle[a:b]", true, ""}, Case{"", true, ""}, Case{"[x]", true, ""},
                          Case{"graphfx[once]", false, "once"}, Case{"Video[intro]", false, "intro"}}) {
        SCOPED_TRACE(c.text);
        auto* made = dynamic_cast<hom::HOMMinigameEndDelayKind*>(Make("waits", c.text));
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(dynamic_cast<hom::HOMMinigameEndDefault*>(made) != nullptr, c.isDefault);
        EXPECT_EQ(made->params, c.params);
    }
    // Kinds without their params are done at once.
    hom::HOMMinigameEndDelay* bare = Make("waits", "graphfx");
    bare->Start();
    EXPECT_TRUE(bare->finished);
    EXPECT_FALSE(bare->active);
    EXPECT_TRUE(log.Contains("No graphfx file specified for minigame waits !!!"));
}

TEST_F(EndEffectTest, TheWinEffectStaysActiveAfterItEnds)
{
    Make("waits", "default");
    minigame->StartEndEffect(false);
    ASSERT_NE(minigame->winEndEffect, nullptr);
    EXPECT_TRUE(minigame->IsEndEffectActive(true));
    EXPECT_FALSE(minigame->IsEndEffectDone());
    minigame->Tick(2.5f);
    EXPECT_TRUE(minigame->IsEndEffectDone());
    EXPECT_TRUE(minigame->IsEndEffectActive(true));
    EXPECT_FALSE(minigame->RoomTakesInput());
}

} // namespace
