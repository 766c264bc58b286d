// The item state machine through its item, with the states of the test
// table: the first state entered at once on the first tick, clicks,
// keywords, signals, timers and animation ends that change the state at
// the next tick, the move and turn into a state followed by its
// OnChangeTo, image suffixes, offsets given on one axis, a Duration of 0,
// the current state entered again, children turned and carried round, and
// the save text with its restore.
#include <gtest/gtest.h>

#include "hom/save/item_save_data.h"

#include <cmath>
#include <functional>
#include <string>

#include "engine/math/screen_metrics.h"
#include "hom/items/hom_item_registry.h"
#include "hom/items/hom_item_state.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/keyword_test.h"
#include "tests/hom/actions/core/action_kit.h"
#include "tests/hom/items/item_kit.h"
#include "tests/hom/items/kinds/kinds_kit.h"
#include "tests/support/log_capture.h"

namespace {

using itemkit::TestItem;

// Members are built in the order they are declared and destroyed in reverse, so the room goes
// first, while the services and the action kit are still in place. Keep room declared after both.
class ItemStateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        kindskit::LoadTables();
        // Each of these is an action named in the state table of kinds_kit.h. An action added
        // there needs a row here as well if Actions() is to count it.
        for (const char* set : {"clicked", "changed", "slammed", "ticked", "ended"})
            kit.rows.Add({set, "INSTANT", "", -1.0f, "", "", ""});
        hom::HOMItemRegistry::Get().Event(hom::HOMItemRegistry::kStateReady).Subscribe(this, &CountChange, nullptr);
    }
    // The registry is a singleton that outlives the fixture, and it was given this as the
    // subscriber. Left subscribed, it would call CountChange with a dead pointer in the next test.
    void TearDown() override { hom::HOMItemRegistry::Get().Event(hom::HOMItemRegistry::kStateReady).Unsubscribe(this); }

    // Counts for whichever item raised the event and includes the entry into the first state. A
    // lever that has gone from nothing to up and then to down therefore gives 2.
    static void CountChange(hom::HOMItem*, void* self, void*) { ++static_cast<ItemStateTest*>(self)->changes; }

    // The layout rectangle is in design pixels: left 100, top 100, 100 wide and 100 high, so the
    // centre is at (150, 150). The item is handed to the room and not deleted by the tests.
    TestItem* Make(const std::string& name, const std::string& image = "")
    {
        auto* item = new TestItem(&room);
        item->Init(name, image, 100, 100, 100, 100, 0, "");
        room.AddItem(item);
        return item;
    }
    static hom::HOMItemState& State(hom::HOMItem* item) { return *static_cast<hom::HOMItemState*>(item->state); }
    // The count runs on through the whole test, so tests that loop or continue compare it with a
    // value taken earlier.
    int Actions() const { return kit.Seen().executed; }
    // Ticks in steps of dt for up to seconds; stops early once done holds.
    template <typename Done> void Run(hom::HOMItem* item, float seconds, float dt, Done done)
    {
        // The condition is asked before each tick, so a condition that already holds costs no
        // tick. A Run that ends by time gives no sign of it; the expectations after it have to
        // show whether the condition was reached.
        for (float t = 0.0f; t < seconds && !done(); t += dt)
            item->Tick(dt);
    }
    // Positions are fractions of the screen, with a divisor for each axis: 20 pixels are 0.02
    // across but 0.04 down. Both divisors must match the size given to screen below.
    static float Px(float pixels) { return pixels / 1000.0f; }
    static float PxY(float pixels) { return pixels / 500.0f; }

    itemkit::ScreenSize screen{1000, 500};
    kindskit::KindServices services;
    actionkit::Kit kit;
    hom::HOMRoom room;
    int changes = 0;
};

TEST_F(ItemStateTest, TheFirstStateIsEnteredAtOnceAndAClickTurnsTheItemIntoTheNext)
{
    TestItem* lever = Make("lever");
    ASSERT_NE(lever->state, nullptr) << "the record's State makes the machine";
    EXPECT_EQ(lever->state->GetStateName(), "");
    // A tick of zero seconds enters the first state without using up any time, so later timings
    // count from a clean start.
    lever->Tick(0.0f);
    EXPECT_EQ(lever->state->GetStateName(), "up");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Actions(), 0) << "no OnChangeTo for the first state";
    EXPECT_TRUE(lever->IsClickable(1));
    EXPECT_TRUE(lever->IsClickable(0)) << "up has a right click";

    lever->OnClicked({0.5f, 0.5f});
    EXPECT_EQ(Actions(), 1) << "OnLeftClick runs at once";
    EXPECT_EQ(lever->state->GetStateName(), "up") << "the change waits for the next tick";
    lever->Tick(0.01f);
    EXPECT_EQ(lever->state->GetStateName(), "down");
    EXPECT_EQ(lever->state->GetSaveText(), "down[up]");
    // Duration is the time of a full turn, not of this turn: with Duration 1 the speed is 360
    // degrees per second, and 0.01 s gives 3.6. The tick that enters the state already turns the
    // item.
    EXPECT_NEAR(lever->rotation, 3.6f, 0.01f) << "turns at 360 / Duration degrees per second from this tick on";
    lever->Tick(0.1f);
    EXPECT_NEAR(lever->rotation, 39.6f, 0.01f);
    // The remaining 50.4 degrees take 14 ticks of 3.6, far less than the 2 seconds allowed. The
    // loop ends on the action count, because OnChangeTo marks the end of the transition.
    Run(lever, 2.0f, 0.01f, [&] { return Actions() == 2; });
    EXPECT_FLOAT_EQ(lever->rotation, 90.0f);
    EXPECT_EQ(Actions(), 2) << "OnChangeTo once the turn has ended";
    // While a transition runs, the save text is the new state followed by the one left in
    // brackets; once it has ended, the name stands alone.
    EXPECT_EQ(lever->state->GetSaveText(), "down");
    lever->Tick(0.01f);
    EXPECT_EQ(Actions(), 2) << "and only once";

    const int before = changes;
    State(lever).SetState("down", true);
    EXPECT_EQ(changes, before) << "entering the current state again does nothing";
}

TEST_F(ItemStateTest, OnlyTheLastRequestOfAFrameIsEnteredAndUnknownNamesAreReported)
{
    TestItem* lever = Make("lever");
    lever->Tick(0.0f);
    // With false a request is only kept for the next tick; with true it is carried out within the
    // call. All three names are rows of the table, so entering each in turn would bring changes to
    // 4 rather than 2.
    State(lever).SetState("open", false);
    State(lever).SetState("shut", false);
    State(lever).SetState("down", false);
    lever->Tick(0.01f);
    EXPECT_EQ(lever->state->GetStateName(), "down");
    EXPECT_EQ(changes, 2);

    testkit::LogCapture log;
    State(lever).SetState("nope", true);
    EXPECT_TRUE(log.Contains("Attempting to set invalid state nope for item lever !!"));
    EXPECT_EQ(lever->state->GetStateName(), "down");
}

TEST_F(ItemStateTest, AKeywordMovesTheDrawerOpenAndASignalSlamsItShut)
{
    TestItem* drawer = Make("drawer", "drawer");
    drawer->Tick(0.0f);
    ASSERT_EQ(drawer->state->GetStateName(), "shut");
    EXPECT_FALSE(drawer->IsClickable(1)) << "a passive state without clicks, a record without OnUse";

    // The test function is passed by address, so this local has to live until
    // SetKeywordTest(nullptr) below.
    const hom::KeywordTest test = [](const std::string& keyword) { return keyword == "drawer_open"; };
    hom::SetKeywordTest(&test);
    drawer->state->RecheckKeywords();
    drawer->Tick(0.01f);
    // Cleared before the ASSERT, which returns from the test when it fails and would otherwise
    // leave a pointer to a dead local installed for later tests.
    hom::SetKeywordTest(nullptr);
    ASSERT_EQ(drawer->state->GetStateName(), "open");
    EXPECT_EQ(drawer->image, "drawer_open") << "the suffix goes after the default image";
    EXPECT_EQ(drawer->state->GetSaveText(), "open[shut]");

    // The tick that entered open has already moved the drawer by 0.01 / 0.5 of 20 pixels, which is
    // 0.4 pixels, so the half way check is measured from here and not from homePos.
    const float startY = drawer->pos.y;
    drawer->Tick(0.25f);
    EXPECT_NEAR(drawer->pos.y, startY + PxY(10.0f), 1e-5f) << "half way after half the Duration";
    EXPECT_FLOAT_EQ(drawer->pos.x, drawer->homePos.x) << "no OffsetX: no horizontal move";
    // This brings the move to 0.56 s, past its Duration of 0.5, and the drawer stops exactly at
    // its offset instead of overshooting.
    drawer->Tick(0.3f);
    EXPECT_NEAR(drawer->pos.y, drawer->homePos.y + PxY(20.0f), 1e-6f);
    EXPECT_EQ(Actions(), 0) << "OnChangeTo waits for the tick after the move";
    drawer->Tick(0.01f);
    EXPECT_EQ(Actions(), 1);

    // The row of open lists slam twice: SignalActions runs its action within this call, while
    // SignalTransitions asks for shut, which the next tick enters.
    State(drawer).OnSignal("slam");
    EXPECT_EQ(Actions(), 2) << "the signal's action";
    drawer->Tick(0.01f);
    EXPECT_EQ(drawer->state->GetStateName(), "shut");
    EXPECT_EQ(drawer->image, "drawer") << "back to the default image";
    EXPECT_NEAR(drawer->pos.y, drawer->homePos.y + PxY(20.0f), 1e-6f) << "shut gives no offset: it stays";
}

TEST_F(ItemStateTest, TheSaveTextRestoresAFinishedStateAtOnceAndARunningMoveAsATransition)
{
    struct Case {
        const char* text;
        bool moves;
    };
    for (const Case& c : {Case{"open", false}, Case{"open[shut]", true}}) {
        SCOPED_TRACE(c.text);
        // Each case starts from an unsaved drawer, not from what the one
        // before recorded.
        hom::HOMItemSaveData& saved = hom::HOMItemSaveData::Current();
        saved.RemoveRecord(saved.MakeSaveKey(room.GetName(), "drawer"));
        // Drawers of earlier cases stay in the room under the same name, but only the newest is
        // ticked, so they add nothing to the action count.
        TestItem* drawer = Make("drawer", "drawer");
        drawer->Tick(0.0f);
        drawer->state->Restore(c.text);
        // A text with brackets puts the item into the state it was leaving and requests the other
        // one; a plain name leaves it with no state until the next tick enters the saved one.
        EXPECT_EQ(drawer->state->GetStateName(), c.moves ? "shut" : "");
        const int before = Actions();
        drawer->Tick(0.01f);
        EXPECT_EQ(drawer->state->GetStateName(), "open");
        EXPECT_EQ(drawer->state->GetSaveText(), c.text) << "the save text round trip";
        if (!c.moves) {
            EXPECT_NEAR(drawer->pos.y, drawer->homePos.y + PxY(20.0f), 1e-6f) << "jumps to its offset";
            drawer->Tick(0.01f);
            EXPECT_EQ(Actions(), before) << "without OnChangeTo";
            continue;
        }
        // The factor is 0.01 s out of a Duration of 0.5, or 0.02, which puts the drawer 0.4 of its
        // 20 pixels down.
        EXPECT_NEAR(drawer->pos.y, drawer->homePos.y + PxY(20.0f) * 0.02f, 1e-6f)
            << "the move starts where the item is, in the tick that enters the state";
        Run(drawer, 1.0f, 0.05f, [&] { return Actions() > before; });
        EXPECT_EQ(Actions(), before + 1) << "OnChangeTo of open";
        EXPECT_NEAR(drawer->pos.y, drawer->homePos.y + PxY(20.0f), 1e-6f);
    }
    TestItem* drawer = Make("drawer", "drawer");
    drawer->Tick(0.0f);
    testkit::LogCapture log;
    // A known name in the brackets does not rescue a text whose target is unknown: the item ends
    // up without a state, and the following tick does not enter one either.
    drawer->state->Restore("bogus[shut]");
    EXPECT_TRUE(log.Contains("Warning!! Could not restore item state bogus[shut] !!"));
    drawer->Tick(0.01f);
    EXPECT_EQ(drawer->state->GetStateName(), "");
}

TEST_F(ItemStateTest, TimersFireInTheirRangeAndOnlyWhileSeenUnlessPassive)
{
    TestItem* clock = Make("clock");
    clock->Tick(0.0f);
    ASSERT_EQ(clock->state->GetStateName(), "tick");
    clock->Visible = false;
    // Ten seconds is longer than the 8 the timer can take at most, so a timer that ran on while
    // hidden would have fired by now.
    Run(clock, 10.0f, 0.1f, [] { return false; });
    EXPECT_EQ(Actions(), 0) << "a hidden item's timer waits";
    clock->Visible = true;
    float elapsed = 0.0f;
    for (; elapsed < 10.0f && Actions() == 0; elapsed += 0.05f)
        clock->Tick(0.05f);
    // The row gives time[4] and random[8], so the timer fires between 4 and 8 seconds. The bounds
    // are one step of 0.05 wider on both sides, as elapsed moves only in such steps.
    EXPECT_GE(elapsed, 3.95f);
    EXPECT_LE(elapsed, 8.05f);
    clock->Tick(0.01f);
    ASSERT_EQ(clock->state->GetStateName(), "tock");

    clock->Visible = false;
    const int before = Actions();
    // The firings fall at 2, 4 and 6 seconds. Stopping at 6.5 keeps well clear of both the third
    // and the fourth, so rounding in the summed steps cannot change the count.
    Run(clock, 6.5f, 0.05f, [] { return false; });
    EXPECT_EQ(Actions(), before + 3) << "a passive looping timer every 2 seconds, hidden or not";

    hom::HOMItemRegistry::Get().Notify(hom::HOMItemRegistry::kAnimationSignal, clock);
    EXPECT_EQ(Actions(), before + 4) << "OnAnimEnd";
    clock->Tick(0.01f);
    EXPECT_EQ(clock->state->GetStateName(), "tick") << "AnimationEnd";
}

TEST_F(ItemStateTest, EveryKindOfEventChangesTheStateAtTheNextTick)
{
    // Each raise may only request the change: the state is checked right after it, and again after
    // one more tick. The timer case ticks by itself, and even then the request waits for the
    // following tick.
    struct Case {
        const char* event;
        std::function<void(TestItem*)> raise;
    };
    const hom::KeywordTest ringing = [](const std::string& keyword) { return keyword == "bell_kw"; };
    const Case cases[] = {
        {"click", [](TestItem* bell) { bell->OnClicked({0.5f, 0.5f}); }},
        {"timer", [](TestItem* bell) { bell->Tick(1.1f); }},
        {"signal", [](TestItem* bell) { State(bell).OnSignal("ring"); }},
        {"keyword",
         [&](TestItem* bell) {
             hom::SetKeywordTest(&ringing);
             bell->state->RecheckKeywords();
         }},
        {"animation end",
         [](TestItem* bell) { hom::HOMItemRegistry::Get().Notify(hom::HOMItemRegistry::kAnimationSignal, bell); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        hom::HOMItemSaveData& saved = hom::HOMItemSaveData::Current();
        saved.RemoveRecord(saved.MakeSaveKey(room.GetName(), "bell"));
        TestItem* bell = Make("bell");
        bell->Tick(0.0f);
        ASSERT_EQ(bell->state->GetStateName(), "bell_still");
        c.raise(bell);
        EXPECT_EQ(bell->state->GetStateName(), "bell_still") << "not yet";
        bell->Tick(0.01f);
        // Cleared after the tick for every case, though only the keyword case installs a test, so
        // that the next bell starts without one.
        hom::SetKeywordTest(nullptr);
        EXPECT_EQ(bell->state->GetStateName(), "bell_rung");
        room.RemoveItem(bell, true);
    }
}

TEST_F(ItemStateTest, ImagesOffsetsAndDurationsOfTheStatesEntered)
{
    TestItem* lantern = Make("lantern", "lantern");
    lantern->Tick(0.0f);
    // The row's Duration of 2 plays no part here, since the first state has nothing to move from.
    ASSERT_NEAR(lantern->pos.x, lantern->homePos.x + Px(10.0f), 1e-6f) << "the first state jumps to its offset";
    struct Case {
        const char* what;
        const char* state;
        const char* image;
        float x, y;      // design pixels from the layout position once there
        float seconds;   // how long the move takes; 0 for none
        int changes;     // state-changed events
        int actions;     // OnChangeTo once arrived
    };
    // The order matters: one lantern runs through all cases, each starting where the last one
    // ended. The first goes from (10, 10) to (0, 30) and is at (5, 20) after one second.
    const Case cases[] = {
        {"a suffix goes after the default image; OffsetY alone moves down and back to x 0; Duration 0 keeps "
         "the 2 seconds",
         "lantern_lit", "lantern_lit", 0.0f, 30.0f, 2.0f, 1, 1},
        {"a row without Image puts the default back; neither offset keeps the place", "lantern_dim", "lantern",
         0.0f, 30.0f, 0.0f, 1, 1},
        {"the current state again: nothing", "lantern_dim", "lantern", 0.0f, 30.0f, 0.0f, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int changesBefore = changes;
        const int actionsBefore = Actions();
        const math::Vec2 from = lantern->pos;
        lantern->SetState(c.state, false);
        // Enters the requested state without spending time, so the half way point below is counted
        // from the start of the move.
        lantern->Tick(0.0f);
        EXPECT_EQ(lantern->image, c.image);
        EXPECT_EQ(changes - changesBefore, c.changes);
        const math::Vec2 there = lantern->homePos + math::Vec2(Px(c.x), PxY(c.y));
        if (c.seconds > 0.0f) {
            Run(lantern, c.seconds / 2.0f, 0.05f, [] { return false; });
            const math::Vec2 half = from + (there - from) * 0.5f;
            EXPECT_NEAR(lantern->pos.x, half.x, 1e-4f) << "half way after half the time";
            EXPECT_NEAR(lantern->pos.y, half.y, 1e-4f);
        }
        // The extra 0.2 s leaves room for the tick after arrival, in which OnChangeTo runs. For
        // cases without a move it is the whole run.
        Run(lantern, c.seconds / 2.0f + 0.2f, 0.05f, [] { return false; });
        EXPECT_NEAR(lantern->pos.x, there.x, 1e-6f);
        EXPECT_NEAR(lantern->pos.y, there.y, 1e-6f);
        EXPECT_EQ(Actions() - actionsBefore, c.actions);
    }
}

TEST_F(ItemStateTest, ATurningParentTurnsAndCarriesItsChildren)
{
    TestItem* wheel = Make("wheel");
    auto* knob = new TestItem(&room);
    knob->Init("knob", "", 190, 140, 20, 20, 0, "");
    // The spin row refers to its child by name, and the link is checked as soon as spin is
    // entered, so the knob must be in the room by then.
    room.AddItem(knob);
    // The wheel has no State of its own, so up is entered first to give spin a state to turn from;
    // a first state is taken up at once.
    wheel->SetState("up", true);
    wheel->SetState("spin", true);
    ASSERT_EQ(knob->parent, wheel) << "the row's Children hang on the item";
    // A Duration of 2 means 180 degrees per second, so the half turn takes about one second of the
    // three allowed.
    Run(wheel, 3.0f, 0.05f, [&] { return std::fabs(wheel->rotation - 180.0f) < 0.001f; });
    EXPECT_FLOAT_EQ(wheel->rotation, 180.0f);
    EXPECT_NEAR(knob->rotation, 90.0f, 0.01f) << "ChildRotation halves the knob's turn";
    // The knob's centre starts at (200, 150), 50 pixels right of the wheel's at (150, 150), so
    // half a turn brings it 50 pixels to the left, to (100, 150).
    const math::Vec2 centre = knob->GetCenter(true);
    EXPECT_NEAR(centre.x, Px(100.0f), 1e-4f) << "carried half way round the wheel's centre";
    EXPECT_NEAR(centre.y, PxY(150.0f), 1e-4f);

    wheel->SetState("up", true);
    EXPECT_EQ(knob->parent, nullptr) << "leaving the state lets the children go";
}

} // namespace
