// The game's touch scroller: when it pans, when a press has moved past the
// click tolerance, what a lock, a carried item and a drag session do to its
// update, how it fits a room, and the wheel zoom within its range.
#include <gtest/gtest.h>

#include "engine/input/mouse.h"
#include "engine/math/screen_metrics.h"
#include "hom/drag/hom_drag_item.h"
#include "hom/drag/hom_drag_session.h"
#include "hom/game_state/hom_touch_scroll.h"
#include "hom/rooms/hom_room.h"
#include "hom/sys_opt/hom_sys_opt.h"
#include "hom/tables/items/item_data.h"
#include "tests/support/bare_app.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_clock.h"

namespace {

using math::Vec2;
using hom::HOMTouchScroll;

// Seconds per frame, that is 50 frames a second. The frame timer is settled on the same step that
// the tests hand to Update, so both clocks agree.
constexpr float kFrameStep = 0.02f;

class TouchScrollTest : public ::testing::Test {
protected:
    TouchScrollTest() : scope_(clock_)
    {
        // The pointers belong to the process-wide mouse. They are cleared before and after each
        // test, so a position or press from one test cannot start a pan in the next.
        ResetPointers();
        TouchScroll::UiCover::Install(nullptr);
        testkit::SettleFrameTimer(clock_, kFrameStep);
    }
    ~TouchScrollTest() override
    {
        ResetPointers();
        // The carried item hangs on a shared object as well. Destroying it keeps an item from
        // freezing the scroller of a later test.
        hom::HOMDragItem::Destroy();
    }

    static void ResetPointers()
    {
        for (input::PointerState& p : input::Mouse::Instance().pointers)
            p = input::PointerState();
    }
    static input::PointerState At(float x, float y)
    {
        input::PointerState p;
        p.position = Vec2(x, y);
        return p;
    }
    // A press at (0.5, 0.5) and the update that lets drags through.
    void Press()
    {
        // The mouse and the press get the same position, so the press starts with no travel.
        // Changing only one of them would look like a movement already under way.
        input::Mouse::Instance().pointers[0].position = Vec2(0.5f, 0.5f);
        scroll.OnPress(0, At(0.5f, 0.5f));
        scroll.Update(kFrameStep);
    }

    // The order of these members matters, because they are built from top to bottom and destroyed
    // in reverse. scope_ refers to clock_, and the app's log file lies in dir, so the directory
    // must outlive the app.
    testkit::TestClock clock_;
    testkit::ScopedProcessClock scope_;
    hom::HOMSysOpt policy;
    testkit::TempDir dir;
    testkit::BareApp app{dir.Join("game.log")};
    HOMTouchScroll scroll;
};

TEST_F(TouchScrollTest, TheOneInstanceComesFromThePolicysFactoryWithTheGamesRange)
{
    HOMTouchScroll* touch = HOMTouchScroll::Get();
    ASSERT_NE(touch, nullptr);
    // Get hands out the instance whether or not touch navigation is on, while Active answers null
    // when it is off. The range checks that follow read the fixture's own scroller, not this
    // shared one.
    EXPECT_EQ(HOMTouchScroll::Get(), touch) << "made once";
    EXPECT_EQ(HOMTouchScroll::Active(), nullptr) << "the base policy has touch navigation off";
    EXPECT_EQ(scroll.boundsMin.x, 0.0f);
    EXPECT_EQ(scroll.boundsMax.x, 1.0f);
    EXPECT_EQ(scroll.boundsMax.y, 1.0f);
    EXPECT_EQ(scroll.zoomMin, 1.0f);
    EXPECT_EQ(scroll.zoomMax, 2.0f);
    EXPECT_EQ(scroll.panThreshold, 1.00001f);
    EXPECT_FALSE(scroll.AllowsOverscroll());
}

TEST_F(TouchScrollTest, OnlyAViewZoomedPastTheThresholdPans)
{
    const struct {
        float zoom;
        bool pans;
    } cases[] = {{1.0f, false}, {1.00001f, false}, {1.00002f, true}, {2.0f, true}};
    // The threshold is exclusive: a zoom of exactly 1.00001 does not pan, and 1.00002 does. A
    // press follows the same rule, so it starts a drag only in a view that can scroll. Reset
    // clears the state left by the case before.
    for (const auto& c : cases) {
        scroll.Reset();
        scroll.zoom = c.zoom;
        EXPECT_EQ(scroll.CanScroll(), c.pans) << c.zoom;
        scroll.OnPress(0, At(0.5f, 0.5f));
        EXPECT_EQ(scroll.state, c.pans ? TouchScroll::kDrag : TouchScroll::kIdle) << c.zoom;
    }
}

TEST_F(TouchScrollTest, APressPansOnlyOnceItsSquaredTravelExceedsTheTolerance)
{
    // 800 pixels wide: the tolerance is 25 / 800 = 0.03125, compared with the
    // squared distance itself.
    const math::ScreenMetrics saved = math::GetScreenMetrics();
    math::SetScreenSize(800, 600);
    // From the press at (0.5, 0.5), a move of 0.125 each way gives 0.015625 + 0.015625 = 0.03125,
    // which equals the tolerance and is still a click. With 0.127 across, the sum is 0.016129 +
    // 0.015625 = 0.031754, which is past it.
    const struct {
        const char* what;
        bool pressed;
        Vec2 pointer;
        bool pans;
    } cases[] = {
        {"no travel", true, {0.5f, 0.5f}, false},
        {"squared travel equal to the tolerance", true, {0.625f, 0.625f}, false},
        {"just past it", true, {0.627f, 0.625f}, true},
        {"far, up and left", true, {0.1f, 0.2f}, true},
        {"far, but no press followed", false, {0.1f, 0.2f}, false},
    };
    for (const auto& c : cases) {
        scroll.Reset();
        scroll.zoom = 1.5f;
        // The last case skips the press. After Reset there is then no starting point to measure
        // from, so no distance counts as travel.
        if (c.pressed)
            scroll.OnPress(0, At(0.5f, 0.5f));
        input::Mouse::Instance().pointers[0].position = c.pointer;
        EXPECT_EQ(scroll.IsPastClickTolerance(), c.pans) << c.what;
    }
    // The screen size is shared by the whole process and feeds the tolerance, so the earlier one
    // is put back for the tests that follow.
    math::SetScreenSize(static_cast<uint32_t>(saved.width), static_cast<uint32_t>(saved.height));
}

TEST_F(TouchScrollTest, ALockedControllerIsHeldAtScaleOneAndTheOriginEveryFrame)
{
    scroll.SetFrozen(true);
    // The view is disturbed again on every pass. A lock that reset it only once, when it was set,
    // would pass the first frame and fail the second.
    for (int frame = 0; frame < 3; ++frame) {
        scroll.zoom = 1.8f;
        scroll.position = Vec2(0.3f, 0.2f);
        scroll.state = TouchScroll::kFling;
        scroll.Update(kFrameStep);
        EXPECT_EQ(scroll.zoom, 1.0f) << frame;
        EXPECT_EQ(scroll.position.x, 0.0f) << frame;
        EXPECT_EQ(scroll.position.y, 0.0f) << frame;
        EXPECT_EQ(scroll.state, TouchScroll::kIdle) << frame;
    }
}

TEST_F(TouchScrollTest, NothingMovesWhileAnItemIsCarried)
{
    hom::ItemInfo key;
    key.name = "key";
    // The drag item holds a plain pointer to this local, so it is cleared again before the test
    // returns. The checks in between are EXPECTs, which do not leave early and skip that.
    hom::HOMDragItem::Get().item = &key;
    // The lock is set on purpose as well. By itself it would force the zoom to 1 and the position
    // to the origin, so unchanged values show that the carried item is looked at first.
    scroll.SetFrozen(true);
    scroll.zoom = 1.5f;
    scroll.position = Vec2(0.2f, 0.1f);
    scroll.state = TouchScroll::kFling;
    scroll.velocity = Vec2(1.0f, 0.0f);
    scroll.Update(kFrameStep);
    EXPECT_EQ(scroll.zoom, 1.5f) << "not even the lock resets it";
    EXPECT_EQ(scroll.position.x, 0.2f);
    EXPECT_EQ(scroll.state, TouchScroll::kFling);
    hom::HOMDragItem::Get().item = nullptr;
}

TEST_F(TouchScrollTest, APressThatBecomesAnItemDragLetsAZoomedViewCoast)
{
    hom::HOMRoom room;
    hom::HOMDragSessionSet& sessions = hom::HOMDragSessionSet::Get();
    // The two zooms take different paths. At 1.5 the press has become a pan with a speed to coast
    // on, while at 1.0 it never left idle and there is nothing to carry over.
    for (const float zoom : {1.5f, 1.0f}) {
        scroll.Reset();
        scroll.zoom = zoom;
        Press();
        if (zoom > 1.0f) {
            // The pointer follows the view for one move at its speed.
            scroll.OnDrag(Vec2(0.5f, 0.5f), Vec2(0.48f, 0.5f));
            scroll.Update(kFrameStep);
        }
        const int32_t id = sessions.BeginRoomSession(&room, 0);
        // A session alone is not the whole condition set up here: its pointer is also marked as
        // pressed, as for an item held under the finger. The next update then notices the session
        // and hands the press over.
        sessions.FindSession(id)->pointers[0].pressed = true;
        const Vec2 before = scroll.position;
        scroll.Update(kFrameStep);
        EXPECT_TRUE(scroll.dragSessionActive) << zoom;
        EXPECT_EQ(scroll.position.x, before.x) << "the update stands still: " << zoom;
        // This drag is 0.18 wide, far more than the 0.02 of the pan before, so a view that still
        // followed the pointer would clearly move.
        scroll.OnDrag(Vec2(0.48f, 0.5f), Vec2(0.3f, 0.5f));
        EXPECT_EQ(scroll.position.x, before.x) << "the view no longer follows the pointer: " << zoom;
        if (zoom > 1.0f) {
            EXPECT_EQ(scroll.state, TouchScroll::kFling);
            EXPECT_GT(scroll.velocity.x, 0.0f) << "it coasts on with the pan's recent speed";
        } else {
            EXPECT_EQ(scroll.state, TouchScroll::kIdle) << "an unzoomed press never followed the pointer";
        }
        // The session has to end before the next pass. Otherwise the unzoomed press would start
        // with an item drag already running.
        sessions.EndSession(id);
    }
}

TEST_F(TouchScrollTest, AfterStopNothingMovesUntilANewPress)
{
    scroll.zoom = 2.0f;
    scroll.position = Vec2(0.1f, 0.1f);
    scroll.velocity = Vec2(2.0f, 2.0f);
    scroll.state = TouchScroll::kFling;
    scroll.Stop();
    EXPECT_EQ(scroll.state, TouchScroll::kIdle);
    // Five frames make 0.1 seconds. At the old speed of 2 the view would run about 0.2 further
    // without Stop, so a leftover fling could not go unnoticed.
    for (int frame = 0; frame < 5; ++frame)
        scroll.Update(kFrameStep);
    EXPECT_EQ(scroll.position.x, 0.1f);
    EXPECT_EQ(scroll.position.y, 0.1f);
    Press();
    EXPECT_EQ(scroll.state, TouchScroll::kDrag);
}

TEST_F(TouchScrollTest, WheelZoomStaysWithinOneAndTwoAndTheViewWithinItsBounds)
{
    // Three turns in and five turns out add up to more out than in, so both ends of the range are
    // tried and the last turns push against a zoom that is already 1. The point (0.9, 0.9) is off
    // centre, which drives the view towards its bounds.
    for (const int32_t steps : {3, 3, 3, -3, -3, -3, -3, -3}) {
        scroll.ZoomAt(Vec2(0.9f, 0.9f), 5.0f * static_cast<float>(steps), 0);
        // The limits are checked in each of the 30 frames, 0.6 seconds a turn, and not just at the
        // end. An overshoot that later settles back would therefore fail too.
        for (int frame = 0; frame < 30; ++frame) {
            scroll.Update(kFrameStep);
            ASSERT_GE(scroll.zoom, 1.0f);
            ASSERT_LE(scroll.zoom, 2.0f);
            ASSERT_TRUE(scroll.IsInRange()) << scroll.position.x << ", " << scroll.position.y;
        }
    }
    EXPECT_EQ(scroll.zoom, 1.0f) << "zoomed all the way out again";
}

TEST_F(TouchScrollTest, ARoomThatScrollsPansOverAllOfItAtScaleOne)
{
    // The room is two screens wide and one high. What can be scrolled is its size less one screen,
    // 2 - 1 = 1 across and 1 - 1 = 0 down. It pans without any zoom because the last argument
    // allows it.
    scroll.FitRoom(Vec2(0.0f, 0.0f), Vec2(2.0f, 1.0f), true);
    EXPECT_TRUE(scroll.CanScroll());
    EXPECT_EQ(scroll.GetMaxScroll().x, 1.0f);
    EXPECT_EQ(scroll.GetMaxScroll().y, 0.0f);
    // A long drag to the left stops at the right end, with no overshoot.
    Press();
    // Ten moves of 0.2 ask for 2.0 in all, twice the 1.0 there is. The pointer runs on to -1.5, so
    // the later moves press against the right end.
    for (int move = 0; move < 10; ++move) {
        const float x = 0.5f - 0.2f * static_cast<float>(move);
        scroll.OnDrag(Vec2(x, 0.5f), Vec2(x - 0.2f, 0.5f));
        scroll.Update(kFrameStep);
        ASSERT_LE(scroll.position.x, 1.0f);
    }
    EXPECT_EQ(scroll.position.x, 1.0f);
    EXPECT_EQ(scroll.position.y, 0.0f);

    // Fitting a room of one screen must take back what the wide room changed. Both the threshold
    // and the right bound return to their usual values, or the next room would pan at scale one.
    scroll.FitRoom(Vec2(0.0f, 0.0f), Vec2(1.0f, 1.0f), false);
    scroll.Reset();
    EXPECT_FALSE(scroll.CanScroll()) << "a room no larger than the screen pans only zoomed in";
    EXPECT_EQ(scroll.panThreshold, HOMTouchScroll::kPanThreshold);
    EXPECT_EQ(scroll.boundsMax.x, 1.0f);
}

} // namespace
