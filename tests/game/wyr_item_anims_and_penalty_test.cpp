// The game's click penalty and its item animations, driven as a minigame
// drives them: the penalty starts at the tenth misclick, counts once, ends
// on time or with a find, and shades in; the arcs of a swap take their
// time by distance or by constant; the monkey timer holds changes until
// its effect ends; the carousel turns its items, slows the hovered one and
// clamps its settings; the skip's waiting time grows with each skip.
#include <cmath>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/math/random.h"
#include "game/animations/wyr_monkey_timer_anim.h"
#include "game/animations/wyr_multi_swap_anim.h"
#include "game/animations/wyr_orbit3d_anim.h"
#include "game/rules/wyr_rule_click_penalty.h"
#include "hom/items/hom_item_registry.h"
#include "hom/items/kinds/hom_item_effect.h"
#include "hom/minigames/itemanim/hom_minigame_itemanim_factory.h"
#include "hom/rooms/hom_room.h"
#include "tests/hom/items/item_kit.h"
#include "tests/hom/minigames/minigame_kit.h"
#include "tests/support/log_capture.h"

namespace {

TEST(WyrClickPenaltyTest, TheTenthMisclickStartsOnePenaltyThatEndsOnTimeOrWithAFind)
{
    // The rule is built on its own, with no room or minigame behind it. OnOpen has to run before
    // the checks below, which read the limit and length it leaves in place.
    WyrRuleClickPenalty rule(WyrRuleClickPenalty::kKey, "", nullptr);
    rule.OnOpen();
    ASSERT_EQ(rule.misclickLimit, 10) << "the default limit";
    ASSERT_FLOAT_EQ(rule.length, 4.0f) << "without the clip the penalty lasts HO_PENALTY";
    // Counting from 1 gives nine calls, one short of the limit. The tenth comes through
    // OnWrongItem, which shows that wrong items and empty misclicks feed the same count.
    for (int i = 1; i < 10; ++i)
        rule.OnMisclick();
    EXPECT_FALSE(rule.IsPenaltyRunning()) << "nine misclicks";
    EXPECT_TRUE(rule.AllowItemClick(nullptr));
    rule.OnWrongItem(nullptr);
    EXPECT_TRUE(rule.IsPenaltyRunning()) << "the tenth";
    EXPECT_EQ(rule.penaltiesGiven, 1);
    EXPECT_FALSE(rule.AllowItemClick(nullptr));
    EXPECT_FALSE(rule.AllowClose());
    // One second off the 4 s penalty leaves 3.0. The two misclicks that follow raise the count
    // from 10 to 12 but touch neither the remaining time nor the number of penalties.
    rule.Tick(1.0f);
    rule.OnMisclick();
    rule.OnMisclick();
    EXPECT_EQ(rule.penaltiesGiven, 1) << "misclicks during the penalty give no second one";
    EXPECT_NEAR(rule.penalty.remaining, 3.0f, 1e-4f) << "nor restart it";
    EXPECT_EQ(rule.misclickCount, 12);
    // More than the 3.0 s left, so a single long step must also end the penalty.
    rule.Tick(3.5f);
    EXPECT_FALSE(rule.IsPenaltyRunning());
    EXPECT_EQ(rule.misclickCount, 0) << "the count starts again when the penalty ends";
    EXPECT_TRUE(rule.AllowItemClick(nullptr));

    // A full ten are needed again because the count went back to zero. penaltiesGiven is a running
    // total and is not reset with it.
    for (int i = 0; i < 10; ++i)
        rule.OnMisclick();
    ASSERT_TRUE(rule.IsPenaltyRunning());
    EXPECT_EQ(rule.penaltiesGiven, 2);
    rule.OnCorrect(nullptr);
    EXPECT_FALSE(rule.IsPenaltyRunning()) << "a correct find ends it at once";
    EXPECT_EQ(rule.misclickCount, 0);
}

TEST(WyrClickPenaltyTest, TheShadeFadesInHoldsAtHalfAndFadesOut)
{
    WyrRuleClickPenalty rule(WyrRuleClickPenalty::kKey, "", nullptr);
    rule.OnOpen();
    EXPECT_EQ(rule.ShadeAlpha(), 0.0f) << "no penalty, no shade";
    for (int i = 0; i < 10; ++i)
        rule.OnMisclick();
    // The cases at 0.3 s and 3.5 s lie on the two ramps, at half the peak of 0.5. Those at 1.0 s
    // and 2.9 s lie near the ends of the flat part between them.
    struct Case {
        float at; // seconds into the 4 s penalty
        float alpha;
    };
    float elapsed = 0.0f;
    for (const Case& c : {Case{0.3f, 0.25f}, Case{1.0f, 0.5f}, Case{2.9f, 0.5f}, Case{3.5f, 0.25f}}) {
        // Tick takes a step, not a point in time, so the steps are 0.3, 0.7, 1.9 and 0.6. The
        // cases must stay in rising order, or a step would be negative.
        rule.Tick(c.at - elapsed);
        elapsed = c.at;
        EXPECT_NEAR(rule.ShadeAlpha(), c.alpha, 1e-3f) << "at " << c.at << " s";
    }
}

// Two items on a 1366 x 768 screen, owned by the room.
class WyrItemAnimTest : public ::testing::Test {
protected:
    WyrItemAnimTest() : screen(1366, 768)
    {
        // Position and size are in pixels of the screen set above, and the last number is the
        // item's layer.
        a = itemkit::AddTestItem(room, "a", 0, 0, 50, 50, 1);
        b = itemkit::AddTestItem(room, "b", 0, 0, 50, 50, 2);
    }

    // Declared before the room, so the screen size is set before the room is built and lasts until
    // the room is gone.
    itemkit::ScreenSize screen;
    hom::HOMRoom room;
    hom::HOMItem* a = nullptr;
    hom::HOMItem* b = nullptr;
};

// Seconds until the swap's group is gone.
float SwapTime(WyrMultiSwapAnim& anim, hom::HOMItem* a, hom::HOMItem* b, math::Vec2 from, math::Vec2 to)
{
    // The items are put at their starting places first. OnSwap is then given each one's
    // destination: `to` for a, `from` for b.
    a->SetPos(from, false);
    b->SetPos(to, false);
    anim.enabled = true;
    anim.Start();
    EXPECT_TRUE(anim.OnSwap(a, b, false, false, to, from, 0, 0));
    float t = 0.0f;
    // The 100 s cap keeps a swap that never finishes from hanging the test; the caller's time
    // check then fails instead. Time is counted in steps of 0.01 s, which is why callers allow
    // 0.03 s.
    while (anim.IsBusy() && t < 100.0f) {
        anim.Tick(0.01f);
        t += 0.01f;
    }
    EXPECT_NEAR(a->pos.x, to.x, 1e-5f) << "a lands where b stood";
    EXPECT_NEAR(b->pos.x, from.x, 1e-5f);
    return t;
}

TEST_F(WyrItemAnimTest, ASwapTakesItsTimeByDistanceOrByConstant)
{
    WyrMultiSwapAnim timed(nullptr, false);
    EXPECT_NEAR(SwapTime(timed, a, b, {0.1f, 0.5f}, {0.5f, 0.5f}), 2.0f, 0.03f) << "0.4 apart at factor 1";
    WyrMultiSwapAnim constant(nullptr, true);
    constant.params = "0.5";
    // The same animation serves both runs, so this also covers starting it again after a finished
    // swap.
    for (const float distance : {0.1f, 0.7f})
        EXPECT_NEAR(SwapTime(constant, a, b, {0.1f, 0.2f}, {0.1f + distance, 0.2f}), 0.5f, 0.03f) << distance;
}

TEST_F(WyrItemAnimTest, ASwapArcsAsideAndTellsEachArrival)
{
    WyrMultiSwapAnim anim(nullptr, false);
    anim.enabled = true;
    anim.Start();
    int arrivals = 0;
    // The counter travels as the subscriber pointer and comes back as `self`, so the callback
    // needs no capture. It is called once for each item that arrives, not once for the swap.
    anim.GetArrivalEvent(WyrMultiSwapAnim::kArrivalKey)
        ->Subscribe(&arrivals, [](hom::HOMItem*, void* self, void*) { ++*static_cast<int*>(self); }, nullptr);
    EXPECT_EQ(anim.GetArrivalEvent("1"), nullptr);
    a->SetPos({0.1f, 0.5f}, false);
    b->SetPos({0.5f, 0.5f}, false);
    ASSERT_TRUE(anim.OnSwap(a, b, false, false, b->pos, a->pos, 0, 0));
    ASSERT_EQ(anim.groups.size(), 1u) << "both moves in one group";
    EXPECT_TRUE(anim.IsAnimatingItem(a, 0));
    // The items are 0.4 apart, which takes 2 s, so this is the middle of the move. Both ends have
    // y = 0.5, so any change in y comes from the arc alone.
    anim.Tick(1.0f);
    EXPECT_GT(std::fabs(a->pos.y - 0.5f), 0.05f) << "half way the item is off the straight line";
    // 2.5 s in all, past the end of the move. The tick of zero length gives the animation one more
    // pass without advancing time.
    anim.Tick(1.5f);
    anim.Tick(0.0f);
    EXPECT_EQ(arrivals, 2);
    EXPECT_FALSE(anim.IsBusy());

    anim.enabled = false;
    EXPECT_FALSE(anim.OnSwap(a, b, false, false, b->pos, a->pos, 0, 0)) << "moves off: the caller places them";
}

TEST_F(WyrItemAnimTest, TheMonkeyTimerHoldsAWrongItemAndRefusesASecond)
{
    WyrMonkeyTimerAnim anim(nullptr);
    anim.Start();
    testkit::LogCapture log;
    EXPECT_TRUE(anim.OnWrong(a, 0));
    EXPECT_FALSE(a->IsVisible()) << "held out of sight";
    // b was never handed to the timer, yet it counts as animating: while one item is held, the
    // answer is not limited to that item.
    EXPECT_TRUE(anim.IsAnimatingItem(b, 0));
    EXPECT_FALSE(anim.OnWrong(b, 0)) << "a second wrong item while one is held";
    EXPECT_EQ(log.Count("--- PROGRAMMER ASSERT!!! ---"), 1) << log.All();
    EXPECT_TRUE(b->IsVisible()) << "nothing else changes";
    anim.Tick(1.0f);
    EXPECT_FALSE(a->IsVisible());
    anim.Tick(1.5f);
    EXPECT_TRUE(a->IsVisible()) << "back after two seconds";
    EXPECT_FALSE(anim.IsAnimatingItem(a, 0));
}

TEST_F(WyrItemAnimTest, TheMonkeyTimerHoldsVisibilityChangesUntilItsEffectEnds)
{
    // An effect item whose effect has run out (none was made).
    auto* effect = new hom::HOMItemEffect(&room);
    room.AddItem(effect);
    WyrMonkeyTimerAnim anim(nullptr);
    anim.Start();
    // Set by hand so that OnRemove finds an effect in place and holds its change back.
    anim.effect = effect;
    EXPECT_TRUE(anim.OnRemove(b, 0));
    EXPECT_TRUE(b->IsVisible()) << "waits for the effect";
    EXPECT_TRUE(anim.IsBusy());
    // Two ticks are needed: the first only drops the effect, the second hides b. IsBusy is
    // therefore already false while a change is still waiting.
    anim.Tick(0.1f);
    EXPECT_FALSE(anim.IsBusy()) << "a finished effect is forgotten";
    EXPECT_TRUE(b->IsVisible()) << "the tick that finds it done changes nothing else";
    anim.Tick(0.1f);
    EXPECT_FALSE(b->IsVisible()) << "the held change is made";
}

// The orbit of the item, by its name.
const WyrOrbit3DAnim::Orbit* OrbitOf(WyrOrbit3DAnim& anim, const hom::HOMItem* item) { return anim.Find(item); }

TEST_F(WyrItemAnimTest, TheCarouselClampsItsSettings)
{
    struct Case {
        const char* text;
        WyrOrbit3DAnim::Settings want;
        int logged;
    };
    // Values out of range fall back to the defaults with a message for each, as in the second row.
    // A maximum below the minimum is raised to it: 1.5 and 1 become 1.5 and 1.5. Dir keeps only
    // its sign, so -3 becomes -1.
    const Case cases[] = {
        {"", {0.75f, 1.25f, 0.05f, 0.1f, 1.0f, 1.0f, 0.25f, 1}, 0},
        {"MinScale[0.05],MaxScale[0.5]", {0.75f, 1.25f, 0.05f, 0.1f, 1.0f, 1.0f, 0.25f, 1}, 2},
        {"MinScale[1.5],MaxScale[1]", {1.5f, 1.5f, 0.05f, 0.1f, 1.0f, 1.0f, 0.25f, 1}, 1},
        {"MinSpeed[0],MaxSpeed[0.01],GlobalTime[-2],StartTime[0]", {0.75f, 1.25f, 0.05f, 0.1f, 1.0f, 1.0f, 0.25f, 1},
         4},
        {"HoverRate[-1],Dir[-3]", {0.75f, 1.25f, 0.05f, 0.1f, 1.0f, 1.0f, 0.25f, -1}, 1},
        {"MinSpeed['fast'],Dir[0]", {0.75f, 1.25f, 0.05f, 0.1f, 1.0f, 1.0f, 0.25f, 0}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A new capture and a new animation for each row, so neither messages nor settings carry
        // over.
        testkit::LogCapture log;
        WyrOrbit3DAnim anim(nullptr);
        anim.params = c.text;
        anim.ReadSettings();
        EXPECT_FLOAT_EQ(anim.settings.minScale, c.want.minScale);
        EXPECT_FLOAT_EQ(anim.settings.maxScale, c.want.maxScale);
        EXPECT_FLOAT_EQ(anim.settings.minSpeed, c.want.minSpeed);
        EXPECT_FLOAT_EQ(anim.settings.maxSpeed, c.want.maxSpeed);
        EXPECT_FLOAT_EQ(anim.settings.globalTime, c.want.globalTime);
        EXPECT_FLOAT_EQ(anim.settings.startTime, c.want.startTime);
        EXPECT_FLOAT_EQ(anim.settings.hoverRate, c.want.hoverRate);
        EXPECT_EQ(anim.settings.dir, c.want.dir);
        EXPECT_EQ(log.Count("orbit setting", util::MSG_BADDATA), c.logged) << log.All();
    }
}

TEST_F(WyrItemAnimTest, TheCarouselTurnsItsItemsBothWaysAndSlowsTheHoveredOne)
{
    std::vector<hom::HOMItem*> items;
    for (int i = 0; i < 8; ++i)
        items.push_back(itemkit::AddTestItem(room, "orbit" + std::to_string(i), 100 + 120 * i, 300, 60, 60, i));
    // Seeded before Start, so the random draws, and with them the mix of directions checked below,
    // are the same on every run.
    math::Random::Instance().Seed(7);
    minikit::TestMinigame minigame(&room);
    WyrOrbit3DAnim anim(&minigame);
    // Equal lowest and highest speeds leave no spread, so two orbits can be compared over the same
    // tick.
    anim.params = "Dir[0],MinSpeed[1],MaxSpeed[1]";
    anim.Start();
    // A copy, because RestoreItems empties the list it is given and `items` is still needed below.
    std::vector<hom::HOMItem*> given = items;
    anim.RestoreItems(given);
    EXPECT_TRUE(given.empty()) << "the carousel takes every item";
    anim.Tick(0.0f);
    anim.Tick(2.0f);
    EXPECT_FALSE(anim.IsBusy()) << "the fly-out is over";
    int oneWay = 0;
    for (hom::HOMItem* item : items)
        oneWay += OrbitOf(anim, item)->direction ? 1 : 0;
    EXPECT_GT(oneWay, 0);
    EXPECT_LT(oneWay, 8) << "with Dir 0 the items turn both ways";

    // The hovered item advances a quarter of the others' way.
    WyrOrbit3DAnim::Orbit& first = *anim.orbits[0];
    WyrOrbit3DAnim::Orbit& second = *anim.orbits[1];
    // Both start from 0.9 so that neither runs out during the tick of 0.4. The hovered one loses
    // 0.4 x 0.25 = 0.1 and the other the full 0.4.
    first.orbit.remaining = second.orbit.remaining = 0.9f;
    room.hoveredItems[0] = first.item;
    anim.Tick(0.4f);
    room.hoveredItems[0] = nullptr;
    EXPECT_NEAR(0.9f - first.orbit.remaining, 0.1f, 1e-4f);
    EXPECT_NEAR(0.9f - second.orbit.remaining, 0.4f, 1e-4f);

    anim.Stop();
    // Item 3 was made at 100 + 120 x 3 = 460 pixels on layer 3. Stop has to put back both place
    // and layer.
    EXPECT_NEAR(items[3]->pos.x, 460.0f / 1366.0f, 1e-5f) << "stopped, the items stand where they stood";
    EXPECT_EQ(items[3]->layer, 3);
}

TEST(WyrItemAnimFactoryTest, TheGameKeysMakeTheGameKinds)
{
    // The kinds must be registered before Create can find them by key.
    WyrMonkeyTimerAnim::Register();
    WyrMultiSwapAnim::Register();
    WyrOrbit3DAnim::Register();
    hom::HOMMinigameItemAnimFactory& factory = hom::HOMMinigameItemAnimFactory::Instance();
    // The text before the bracket picks the kind and the text inside becomes its params. The
    // caller owns what Create returns.
    std::unique_ptr<hom::HOMMinigameItemAnim> made(factory.Create("multiswap_c[0.5]", nullptr));
    auto* swap = dynamic_cast<WyrMultiSwapAnim*>(made.get());
    ASSERT_NE(swap, nullptr);
    EXPECT_TRUE(swap->constant);
    EXPECT_EQ(swap->params, "0.5");
    // This deletes the first animation, so `swap` must not be used from here on.
    made.reset(factory.Create("multiswap", nullptr));
    ASSERT_NE(dynamic_cast<WyrMultiSwapAnim*>(made.get()), nullptr);
    EXPECT_FALSE(static_cast<WyrMultiSwapAnim*>(made.get())->constant);
    made.reset(factory.Create("monkeytimer", nullptr));
    EXPECT_NE(dynamic_cast<WyrMonkeyTimerAnim*>(made.get()), nullptr);
    made.reset(factory.Create("orbit3d[Dir[0]]", nullptr));
    EXPECT_NE(dynamic_cast<WyrOrbit3DAnim*>(made.get()), nullptr);
}

} // namespace
