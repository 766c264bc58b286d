/*
 * Checks a touch scroller by feeding it presses, drags, releases and fixed time steps, then
 * comparing position, velocity, zoom and state with worked numbers. A drag moves the content at
 * once, while flings, springs, glides and zooms advance in Update, so a typical test makes a call,
 * runs updates and compares. Many tests write the scroller's public fields directly to start in
 * the middle of a fling, settle or zoom. Positions are in content units, of which the view spans 1
 * / zoom. The scroll bar tests render into a recorder and measure the quads in pixels. Pointers
 * and the interface cover outlive a single test, so the fixture clears them on both sides.
 */
#include "engine/math/touch_scroll.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/input/mouse.h"
#include "engine/math/colour.h"
#include "engine/util/log.h"
#include "tests/support/log_capture.h"
#include "tests/support/recording_graphics.h"
#include "tests/support/test_clock.h"

namespace {

using math::Vec2;

// At this step the spring factor of 5 dt is 0.1 and the glide factor of 4 dt is 0.08. Literals
// such as -0.09 below rest on that, so a new value here means working them out again.
constexpr float kDt = 0.02f;

// Drag velocities divide by the frame timer's frame time: the fixture runs
// the frame timer on a test clock until that time has settled at kDt.
class TouchScrollTest : public ::testing::Test {
protected:
    // The tests start from bounds of 1 by 1 and zoom limits of 1 to 2. At zoom 1 the whole content
    // shows and nothing can scroll, and at zoom 2 each axis has a range of 0 to 0.5.
    TouchScrollTest() : scope_(clock_)
    {
        ResetPointers();
        TouchScroll::UiCover::Install(nullptr);
        testkit::SettleFrameTimer(clock_, kDt);
        scroll.SetBounds(Vec2(0, 0), Vec2(1, 1));
        scroll.SetZoomLimits(1, 2);
    }
    // Runs after the test body, even one cut short by a failed ASSERT, so pressed buttons or an
    // installed cover do not reach the next test.
    ~TouchScrollTest() override
    {
        ResetPointers();
        TouchScroll::UiCover::Install(nullptr);
    }

    static void ResetPointers()
    {
        // Taken by reference, so the assignment clears the shared mouse's own entries and not
        // copies.
        for (input::PointerState& p : input::Mouse::Instance().pointers)
            p = input::PointerState();
    }
    // Fills in the position alone. Which buttons are down is read from the shared mouse, so a test
    // about several pointers has to set them there.
    static input::PointerState PointerAt(float x, float y)
    {
        input::PointerState p;
        p.position = Vec2(x, y);
        return p;
    }
    // Press, then the update that lets drags through.
    void StartDrag()
    {
        // The update after the press also writes a zero velocity into the history ring. A test
        // that counts ring entries must allow for that slot.
        scroll.OnPress(0, PointerAt(0.5f, 0.5f));
        scroll.Update(kDt);
    }
    // Updates until the state is idle; false when it never gets there.
    bool RunUntilIdle(int limit = 2000)
    {
        // The limit of 2000 updates is 40 simulated seconds at kDt. It turns a scroller that never
        // comes to rest into a failed check instead of an endless loop.
        for (int i = 0; i < limit && scroll.state != TouchScroll::kIdle; ++i)
            scroll.Update(kDt);
        return scroll.state == TouchScroll::kIdle;
    }
    // The content point under the screen centre.
    Vec2 CentreContent() const { return scroll.position + Vec2(0.5f / scroll.zoom, 0.5f / scroll.zoom); }

    // Declared before scope_, which is built from it. Members are constructed in this order and
    // destroyed in reverse, so the clock outlives the scope that refers to it.
    testkit::TestClock clock_;
    testkit::ScopedProcessClock scope_;
    TouchScroll scroll;
};

// A scroller with the answers a game's own scroller gives.
class CustomScroll : public TouchScroll {
public:
    bool CanScroll() const override { return canScroll; }
    bool CanZoom() const override { return canZoom; }
    bool AllowsOverscroll() const override { return overscroll; }
    bool ShowsScrollbars() const override { return bars; }

    // The overrides read these fields at call time, so a test can change an answer between two
    // calls on the same scroller.
    bool canScroll = true;
    bool canZoom = true;
    bool overscroll = true;
    bool bars = true;
};

// Covers just the band below y = 0.9, whatever its name says: a press at y = 0.95 is over the
// interface and one at 0.5 is not.
class CoverEverything : public TouchScroll::UiCover {
public:
    bool IsOverUI(const Vec2& point) const override { return point.y > 0.9f; }
};

// --- Range -----------------------------------------------------------------

TEST_F(TouchScrollTest, MaxScrollFollowsBoundsAndZoom)
{
    // On each axis the range is the content size less the view size of 1 / zoom, and not below 0.
    // For bounds of 0.2 by 1 at zoom 4, x gives 0.2 - 0.25, held at 0, and y gives 1 - 0.25 =
    // 0.75.
    struct Case {
        Vec2 boundsMax;
        float zoom;
        Vec2 expected;
    } const cases[] = {
        {{1, 1}, 1, {0, 0}},
        {{1, 1}, 2, {0.5f, 0.5f}},
        {{2, 1.5f}, 1, {1, 0.5f}},
        {{0.2f, 1}, 4, {0, 0.75f}}, // content narrower than the view: 0
        {{1, 1}, 0, {0, 0}},        // no range at zoom 0
    };
    for (const Case& c : cases) {
        scroll.SetBounds(Vec2(0, 0), c.boundsMax);
        scroll.zoom = c.zoom;
        const Vec2 max = scroll.GetMaxScroll();
        EXPECT_FLOAT_EQ(max.x, c.expected.x) << c.zoom;
        EXPECT_FLOAT_EQ(max.y, c.expected.y) << c.zoom;
    }
}

// --- Drag, release and fling ---------------------------------------------------

TEST_F(TouchScrollTest, PressStartsADragThatFollowsThePointer)
{
    scroll.zoom = 2;
    scroll.position = Vec2(0.2f, 0.2f);
    // A speed other than 0, so that the press has something to clear.
    scroll.velocity = Vec2(3, 3);
    scroll.OnPress(0, PointerAt(0.4f, 0.6f));
    EXPECT_EQ(scroll.state, TouchScroll::kDrag);
    EXPECT_EQ(scroll.velocity.x, 0.0f); // the history starts afresh
    EXPECT_EQ(scroll.pressPosition.x, 0.4f);
    EXPECT_EQ(scroll.pressPosition.y, 0.6f);

    // Drags wait for the update that arms them.
    scroll.OnDrag(Vec2(0.5f, 0.5f), Vec2(0.4f, 0.5f));
    // The drag before the arming update is dropped, not saved up: the later drag adds its own 0.05
    // and nothing more.
    EXPECT_FLOAT_EQ(scroll.position.x, 0.2f);
    scroll.Update(kDt);
    EXPECT_TRUE(scroll.dragActive);

    // The pointer moves left by 0.1: the content follows, 0.05 at zoom 2.
    scroll.OnDrag(Vec2(0.5f, 0.5f), Vec2(0.4f, 0.5f));
    EXPECT_FLOAT_EQ(scroll.position.x, 0.25f);
    EXPECT_FLOAT_EQ(scroll.position.y, 0.2f);
    // 0.05 units in 0.02 seconds is 2.5 per second. The divisor is the frame timer's settled time
    // and not the dt given to Update, hence the tolerance.
    EXPECT_NEAR(scroll.velocity.x, 0.05f / kDt, 1e-3);
    EXPECT_EQ(scroll.velocity.y, 0.0f);
}

TEST_F(TouchScrollTest, BeyondTheEndsTheContentFollowsAtHalfSpeed)
{
    StartDrag(); // zoom 1: the only position in range is (0, 0)
    scroll.OnDrag(Vec2(0.5f, 0.5f), Vec2(0.6f, 0.5f));
    // The first move starts at 0, which is in range, so it counts in full even though it ends
    // outside. The second starts at -0.1, already outside, and adds half of its 0.1.
    EXPECT_FLOAT_EQ(scroll.position.x, -0.1f);
    scroll.OnDrag(Vec2(0.5f, 0.5f), Vec2(0.6f, 0.5f));
    EXPECT_FLOAT_EQ(scroll.position.x, -0.15f);
    EXPECT_NEAR(scroll.velocity.x, -0.1f / kDt, 1e-3); // the speed is the pointer's
}

TEST_F(TouchScrollTest, ReleaseFlingsWithTheMeanOfTheLastFourVelocities)
{
    // Sets the state by hand instead of pressing, since a press would clear the history that this
    // test fills in.
    scroll.state = TouchScroll::kDrag;
    scroll.history[0] = Vec2(1, 0);
    scroll.history[1] = Vec2(1, 0);
    scroll.history[2] = Vec2(0, 0);
    scroll.history[3] = Vec2(0, 0);
    scroll.OnRelease(0, PointerAt(0.5f, 0.5f));
    EXPECT_EQ(scroll.state, TouchScroll::kFling);
    // (1 + 1 + 0 + 0) / 4. The zero entries count too, so a pointer that rests before it lifts
    // gives a slower fling.
    EXPECT_FLOAT_EQ(scroll.velocity.x, 0.5f);
    EXPECT_FLOAT_EQ(scroll.velocity.y, 0.0f);
}

// Five values go into four slots. The fifth replaces the opening 0, which gives 1.624 / 4 = 0.406.
// Had that 0 stayed and 0.064 been dropped, the mean would be 0.39, well outside the tolerance.
TEST_F(TouchScrollTest, DragVelocityDecaysEachUpdateAndTheRingKeepsFour)
{
    scroll.zoom = 2;
    scroll.position = Vec2(0.2f, 0.2f);
    StartDrag();                                         // records 0
    scroll.OnDrag(Vec2(0.54f, 0.5f), Vec2(0.5f, 0.5f)); // 0.02 content units: 1 per second
    scroll.Update(kDt);                                 // records 1, keeps 0.4
    scroll.Update(kDt);                                 // records 0.4
    scroll.Update(kDt);                                 // records 0.16
    scroll.Update(kDt);                                 // records 0.064 over the first 0
    // Ends the drag with the same averaging as OnRelease, but takes no pointer position.
    scroll.OnReleaseAll(0);
    EXPECT_EQ(scroll.state, TouchScroll::kFling);
    EXPECT_NEAR(scroll.velocity.x, (1 + 0.4f + 0.16f + 0.064f) / 4, 1e-4);
}

TEST_F(TouchScrollTest, ReleaseOutsideADragChangesNothing)
{
    // The history is all zeros here, so a release that averaged it would turn this speed into 0
    // and be noticed.
    scroll.velocity = Vec2(1, 1);
    scroll.OnRelease(0, PointerAt(0.5f, 0.5f));
    EXPECT_EQ(scroll.state, TouchScroll::kIdle);
    EXPECT_EQ(scroll.velocity.x, 1.0f);
}

TEST_F(TouchScrollTest, FlingStepsByAxis)
{
    // The decay comes before the move: a speed of 1 becomes 0.95 and then carries the content
    // 0.019 in 0.02 seconds. The axes are stepped apart from each other, so one can spring back
    // while the other flings. Once both speeds are 0, the same update hands over to kSettle.
    struct Case {
        const char* name;
        Vec2 position, velocity;
        Vec2 expectedPosition, expectedVelocity;
        int32_t expectedState;
    } const cases[] = {
        // In range: moves with the decayed speed.
        {"in range", {0.1f, 0.2f}, {1, -1}, {0.1f + kDt * 0.95f, 0.2f - kDt * 0.95f}, {0.95f, -0.95f},
         TouchScroll::kFling},
        // Beyond the start on x: the speed drops, the spring pulls back by
        // 5 dt of the distance; y is in range and keeps flinging.
        {"x beyond", {-0.1f, 0.2f}, {1, 1}, {-0.09f, 0.2f + kDt * 0.95f}, {0, 0.95f}, TouchScroll::kFling},
        // Beyond the end on y with no speed left on x: the fling is over.
        {"y beyond, slow", {0.1f, 0.6f}, {0, 1}, {0.1f, 0.59f}, {0, 0}, TouchScroll::kSettle},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scroll.zoom = 2; // range 0 to 0.5
        // One scroller serves all rows, and the step before has changed its state, position and
        // velocity, so they are set again for each row.
        scroll.state = TouchScroll::kFling;
        scroll.position = c.position;
        scroll.velocity = c.velocity;
        scroll.Update(kDt);
        EXPECT_NEAR(scroll.position.x, c.expectedPosition.x, 1e-6);
        EXPECT_NEAR(scroll.position.y, c.expectedPosition.y, 1e-6);
        EXPECT_NEAR(scroll.velocity.x, c.expectedVelocity.x, 1e-6);
        EXPECT_NEAR(scroll.velocity.y, c.expectedVelocity.y, 1e-6);
        EXPECT_EQ(scroll.state, c.expectedState);
    }
}

TEST_F(TouchScrollTest, FlingPastTheEndSpringsBackAndSettlesOnTheBound)
{
    scroll.zoom = 2;
    scroll.position = Vec2(0.25f, 0.25f);
    scroll.state = TouchScroll::kFling;
    // The travel is the series 2 * 0.02 * (0.95 + 0.95^2 + ...), and the bracket adds up to 19, so
    // 0.04 * 19 = 0.76. From 0.25 that would reach about 1.01.
    scroll.velocity = Vec2(2, 0); // would travel about 0.76: past 0.5
    float furthest = 0;
    int updates = 0;
    // Written out in place of RunUntilIdle because the furthest point has to be sampled after each
    // update.
    while (scroll.state != TouchScroll::kIdle && updates < 2000) {
        scroll.Update(kDt);
        furthest = std::max(furthest, scroll.position.x);
        ++updates;
    }
    EXPECT_EQ(scroll.state, TouchScroll::kIdle);
    EXPECT_GT(furthest, 0.5f);
    // Taking a tenth of the remaining distance at each step only approaches the bound. Exact
    // equality holds because the scroller finally places the content on it.
    EXPECT_EQ(scroll.position.x, 0.5f);
    EXPECT_EQ(scroll.position.y, 0.25f);
}

// --- Settle and glide ------------------------------------------------------------

TEST_F(TouchScrollTest, SettleSpringsBackIntoRange)
{
    scroll.position = Vec2(-0.1f, 0);
    scroll.SetState(TouchScroll::kSettle, false);
    scroll.Update(kDt);
    EXPECT_FLOAT_EQ(scroll.position.x, -0.09f); // k = 5 dt of the distance
    EXPECT_EQ(scroll.state, TouchScroll::kSettle);

    // An ASSERT, because the exact comparisons that follow mean something only once the scroller
    // is at rest.
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(scroll.position.x, 0.0f); // lands on the bound, not near it
    EXPECT_EQ(scroll.position.y, 0.0f);
}

TEST_F(TouchScrollTest, GlideMovesTowardsTheTargetWithinRange)
{
    scroll.zoom = 2;
    // Cleared by hand to show that the first glide update sets it again. While it is false,
    // presses are ignored.
    scroll.ready = false;
    scroll.target = Vec2(0.4f, 0.2f);
    scroll.SetState(TouchScroll::kGlide, false);
    scroll.Update(kDt);
    // A glide covers 4 dt, or 0.08, of the remaining distance in each update. From 0 that is 0.032
    // of the way to 0.4 on x and 0.016 of the way to 0.2 on y.
    EXPECT_FLOAT_EQ(scroll.position.x, 0.4f * 4 * kDt);
    EXPECT_FLOAT_EQ(scroll.position.y, 0.2f * 4 * kDt);
    EXPECT_TRUE(scroll.ready);
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(scroll.position.x, 0.4f);
    EXPECT_EQ(scroll.position.y, 0.2f);

    // A target beyond the range is clamped on the way.
    scroll.target = Vec2(0.9f, -0.3f);
    scroll.SetState(TouchScroll::kGlide, false);
    // Runs a fixed 500 updates and does not wait for idle, since the clamped position can't reach
    // a target of (0.9, -0.3).
    for (int i = 0; i < 500; ++i) {
        scroll.Update(kDt);
        ASSERT_TRUE(scroll.IsInRange());
    }
    EXPECT_FLOAT_EQ(scroll.position.x, 0.5f);
    EXPECT_FLOAT_EQ(scroll.position.y, 0.0f);
}

TEST_F(TouchScrollTest, OverscrollRefusedClampsEveryUpdate)
{
    CustomScroll custom;
    custom.overscroll = false;
    // The fixture has set up its own scroller and not this one, so bounds and zoom limits are
    // given again.
    custom.SetBounds(Vec2(0, 0), Vec2(1, 1));
    custom.SetZoomLimits(1, 2);
    custom.zoom = 2;
    custom.OnPress(0, PointerAt(0.5f, 0.5f));
    custom.Update(kDt);
    custom.OnDrag(Vec2(0.5f, 0.5f), Vec2(0.9f, -0.9f)); // past the start on x, the end on y
    // The drag itself is not clamped. At zoom 2 a pointer move of 0.4 on x shifts the content by
    // -0.2, and one of -1.4 on y shifts it by 0.7. The next update brings both back to the range
    // of 0 to 0.5.
    EXPECT_FLOAT_EQ(custom.position.x, -0.2f);
    EXPECT_FLOAT_EQ(custom.position.y, 0.7f);
    custom.Update(kDt);
    EXPECT_EQ(custom.position.x, 0.0f);
    EXPECT_EQ(custom.position.y, 0.5f);
}

// --- Zoom ------------------------------------------------------------------------

TEST_F(TouchScrollTest, ZoomAtKeepsTheAnchorAndIgnoresPressesUntilSettled)
{
    scroll.ZoomAt(Vec2(0.5f, 0.5f), 5, 0);
    EXPECT_EQ(scroll.state, TouchScroll::kZoomByRate);
    EXPECT_FALSE(scroll.ready);

    scroll.Update(kDt);
    // The rate is applied before it decays: 1 + 5 * 0.02 = 1.1, and then 5 * 0.4 leaves 2 for the
    // next update.
    EXPECT_FLOAT_EQ(scroll.zoom, 1.1f);
    EXPECT_FLOAT_EQ(scroll.zoomRate, 2.0f);
    scroll.OnPress(0, PointerAt(0.5f, 0.5f));
    EXPECT_EQ(scroll.state, TouchScroll::kZoomByRate);

    float previous = scroll.zoom;
    // There is no cap on updates here, so the loop relies on the decaying rate to bring the zoom
    // state to an end.
    while (scroll.state == TouchScroll::kZoomByRate) {
        scroll.Update(kDt);
        EXPECT_GE(scroll.zoom, previous);
        previous = scroll.zoom;
        // Holding the centre means moving the position as the zoom grows: at zoom 1.1 it has to be
        // 0.5 - 0.5 / 1.1, about 0.045.
        EXPECT_NEAR(CentreContent().x, 0.5f, 1e-6);
        EXPECT_NEAR(CentreContent().y, 0.5f, 1e-6);
    }
    EXPECT_EQ(scroll.state, TouchScroll::kSettle);
    EXPECT_TRUE(scroll.ready);
    // The steps 0.1 + 0.04 + 0.016 + ... add up to 0.1 / (1 - 0.4). The zoom stops while a little
    // of that series is left, hence the tolerance.
    EXPECT_NEAR(scroll.zoom, 1 + 0.1f / 0.6f, 1e-4); // the rate decays by 0.4 a step
    // The scroller is still settling here, but it is ready again, and that is enough for a press
    // to start a drag.
    scroll.OnPress(0, PointerAt(0.5f, 0.5f));
    EXPECT_EQ(scroll.state, TouchScroll::kDrag);
}

TEST_F(TouchScrollTest, ZoomAtAnOffCentreAnchorKeepsThatPointAndStaysWithinLimits)
{
    scroll.zoom = 1.5f;
    scroll.position = Vec2(0.1f, 0.2f);
    const Vec2 anchor(0.2f, 0.8f);
    // The point under the anchor is 0.1 + 0.2 / 1.5 = 0.2333 on x and 0.2 + 0.8 / 1.5 = 0.7333 on
    // y.
    const Vec2 content = scroll.position + anchor / scroll.zoom;
    scroll.ZoomAt(anchor, 500, 0); // far more than the limit allows
    scroll.Update(kDt);
    // Unlimited, the zoom would be 1.5 + 500 * 0.02 = 11.5. The position has to be worked out from
    // the limited zoom of 2, otherwise the anchor would slip. On x that gives 0.2333 - 0.1 =
    // 0.1333.
    EXPECT_EQ(scroll.zoom, 2.0f);
    EXPECT_FLOAT_EQ(scroll.position.x + anchor.x / 2, content.x);
    EXPECT_FLOAT_EQ(scroll.position.y + anchor.y / 2, content.y);

    scroll.ZoomAt(anchor, -500, 0);
    scroll.Update(kDt);
    EXPECT_EQ(scroll.zoom, 1.0f);
}

TEST_F(TouchScrollTest, ZoomAtRefusesRatesThatAreNoNumbers)
{
    // Multiplying by the decay factor leaves NaN as NaN and infinity as infinity, so such a rate
    // would not die away. The call is refused before it touches the state or the ready flag.
    for (float rate : {std::nanf(""), INFINITY}) {
        scroll.ZoomAt(Vec2(0.5f, 0.5f), rate, 0);
        EXPECT_EQ(scroll.state, TouchScroll::kIdle);
        EXPECT_TRUE(scroll.ready);
    }
}

TEST_F(TouchScrollTest, ZoomToGlidesToTheLimitKeepingTheCentreAndTheRange)
{
    scroll.ZoomTo(3, false, true);
    // The limit is applied when the target is stored, so the glide heads for 2 and not for 3.
    EXPECT_EQ(scroll.zoomTarget, 2.0f);
    EXPECT_EQ(scroll.state, TouchScroll::kZoomTo);
    EXPECT_FALSE(scroll.ready);

    int updates = 0;
    while (scroll.state == TouchScroll::kZoomTo && updates++ < 1000) {
        scroll.Update(kDt);
        EXPECT_TRUE(scroll.IsInRange());
        EXPECT_NEAR(CentreContent().x, 0.5f, 1e-5);
    }
    EXPECT_EQ(scroll.state, TouchScroll::kSettle);
    EXPECT_EQ(scroll.zoom, 2.0f);
    EXPECT_TRUE(scroll.ready);
    // The centre stays on 0.5 and half the view at zoom 2 is 0.25, so the position ends at 0.5 -
    // 0.25.
    EXPECT_NEAR(scroll.position.x, 0.25f, 1e-5);
}

TEST_F(TouchScrollTest, ZoomToClampsOnlyWhenAsked)
{
    for (bool clamp : {true, false}) {
        SCOPED_TRACE(clamp);
        scroll.Reset();
        scroll.zoom = 2;
        // The view's centre is at 0.75 here. Keeping it while zooming out puts the position at
        // 0.75 - 0.5 / zoom, which is more than the maximum of 1 - 1 / zoom for zooms from 1 up to
        // 2. At zoom 1 that is 0.25 against 0, so the range is left unless the position is
        // clamped.
        scroll.position = Vec2(0.5f, 0.5f); // the bottom-right corner
        scroll.ZoomTo(1, false, clamp);
        bool leftRange = false;
        while (scroll.state == TouchScroll::kZoomTo) {
            scroll.Update(kDt);
            leftRange = leftRange || !scroll.IsInRange();
        }
        EXPECT_EQ(leftRange, !clamp);
    }
}

TEST_F(TouchScrollTest, ZoomToInstantOnlySetsTheZoom)
{
    struct Case {
        float target;
        float expected;
    } const cases[] = {{1.5f, 1.5f}, {0.5f, 1.0f}, {7.0f, 2.0f}};
    for (const Case& c : cases) {
        // The last argument is false, and 0.5 and 7 are still brought to 1 and 2. It governs the
        // scroll range, not the zoom limits.
        scroll.ZoomTo(c.target, true, false);
        EXPECT_EQ(scroll.zoom, c.expected);
        EXPECT_EQ(scroll.state, TouchScroll::kIdle);
        EXPECT_TRUE(scroll.ready);
    }
    scroll.zoom = 0;
    scroll.ZoomTo(1.5f, true, false); // zoom 0 has no centre to keep
    EXPECT_EQ(scroll.zoom, 0.0f);
}

// --- States, presses and freezing ----------------------------------------------

TEST_F(TouchScrollTest, SetStateHonoursTheScrollAndZoomAnswers)
{
    CustomScroll custom;
    custom.canScroll = false;
    custom.canZoom = false;
    for (int32_t s : {0, 1, 2, 3, 5}) {
        custom.SetState(s, false);
        EXPECT_EQ(custom.state, TouchScroll::kIdle) << s;
        // With true the state is set whatever CanScroll and CanZoom answer. With false the same
        // request leaves the scroller idle.
        custom.SetState(s, true);
        EXPECT_EQ(custom.state, s);
        custom.SetState(TouchScroll::kIdle, false);
    }
    custom.SetState(TouchScroll::kZoomTo, false); // zoom-to is not refused
    EXPECT_EQ(custom.state, TouchScroll::kZoomTo);

    testkit::LogCapture log;
    // Forcing gets past the two answers but not past the check for a known state, so the previous
    // state stays.
    custom.SetState(9, true);
    EXPECT_EQ(custom.state, TouchScroll::kZoomTo);
    EXPECT_TRUE(log.Contains("unknown scroll state", util::MSG_ERROR)) << log.All();
}

TEST_F(TouchScrollTest, PressWithoutScrollingStillRecordsItself)
{
    CustomScroll custom;
    custom.canScroll = false;
    custom.velocity = Vec2(1, 1);
    custom.OnPress(0, PointerAt(0.3f, 0.4f));
    EXPECT_EQ(custom.state, TouchScroll::kIdle);
    // The press clears the speed and stores its position before the scroll answer matters, and
    // only the change to kDrag is refused.
    EXPECT_EQ(custom.velocity.x, 0.0f);
    EXPECT_EQ(custom.pressPosition.x, 0.3f);

    custom.canZoom = false;
    custom.ZoomAt(Vec2(0.5f, 0.5f), 5, 0);
    EXPECT_EQ(custom.state, TouchScroll::kIdle);
    // A refused zoom must leave this flag set. With no zoom running to set it again, later presses
    // would be ignored.
    EXPECT_TRUE(custom.ready);
}

TEST_F(TouchScrollTest, PressesAreIgnoredOverTheInterfaceWhileBusyOrWithTwoPointersDown)
{
    CoverEverything cover;
    TouchScroll::UiCover::Install(&cover);
    scroll.OnPress(0, PointerAt(0.5f, 0.95f));
    EXPECT_EQ(scroll.state, TouchScroll::kIdle);
    scroll.OnPress(0, PointerAt(0.5f, 0.5f)); // outside the covered band
    EXPECT_EQ(scroll.state, TouchScroll::kDrag);
    // The cover is a local object, so it is taken out before its scope ends. The presses below
    // then depend on the ready flag and the pointers alone.
    TouchScroll::UiCover::Install(nullptr);

    // Leaves the drag just started, which would otherwise hide whether the next press was ignored.
    scroll.Reset();
    scroll.ready = false;
    scroll.OnPress(0, PointerAt(0.5f, 0.5f));
    EXPECT_EQ(scroll.state, TouchScroll::kIdle);

    scroll.Reset();
    input::Mouse& mouse = input::Mouse::Instance();
    // The press passed in has no button set. The count of held pointers comes from the shared
    // mouse, and with two down the press is ignored. One held pointer, as set further down, is
    // accepted.
    mouse.pointers[0].buttons[0].down = true;
    mouse.pointers[1].buttons[0].down = true;
    scroll.OnPress(0, PointerAt(0.5f, 0.5f));
    EXPECT_EQ(scroll.state, TouchScroll::kIdle);
    mouse.pointers[1].buttons[0].down = false;
    scroll.OnPress(0, PointerAt(0.5f, 0.5f));
    EXPECT_EQ(scroll.state, TouchScroll::kDrag);
}

TEST_F(TouchScrollTest, FrozenUpdatesDoNothing)
{
    // Outside the range and settling, so an update that ran would move the content to -0.09.
    scroll.position = Vec2(-0.1f, 0);
    scroll.state = TouchScroll::kSettle;
    scroll.velocity = Vec2(1, 0);
    scroll.SetFrozen(true);
    EXPECT_TRUE(scroll.IsFrozen());
    scroll.Update(kDt);
    EXPECT_EQ(scroll.position.x, -0.1f);
    EXPECT_EQ(scroll.historyIndex, 0);
    EXPECT_EQ(scroll.fadeCounter.remaining, 0.5f);
    scroll.SetFrozen(false);
    scroll.Update(kDt);
    EXPECT_FLOAT_EQ(scroll.position.x, -0.09f);
}

TEST_F(TouchScrollTest, ResetReturnsToRest)
{
    scroll.zoom = 2;
    scroll.position = Vec2(0.3f, 0.3f);
    // Leaves the scroller zooming and not ready, so Reset has both of these to undo as well as the
    // position.
    scroll.ZoomAt(Vec2(0.5f, 0.5f), 1, 0);
    scroll.history[2] = Vec2(4, 4);
    scroll.historyIndex = 2;
    scroll.Reset();
    EXPECT_EQ(scroll.zoom, 1.0f);
    EXPECT_EQ(scroll.position.x, 0.0f);
    EXPECT_EQ(scroll.state, TouchScroll::kIdle);
    EXPECT_TRUE(scroll.ready);
    EXPECT_EQ(scroll.historyIndex, 0);
    EXPECT_EQ(scroll.history[2].x, 0.0f);
}

// --- Scroll bars -------------------------------------------------------------------

class TouchScrollBarsTest : public TouchScrollTest {
protected:
    // The expected extents below are fractions of this 1366 by 768 screen.
    TouchScrollBarsTest() : graphics(1366, 768) {}

    struct Extent {
        float left, top, right, bottom;
    };
    // The screen-pixel extent of the quad at `index` of the one draw.
    Extent QuadExtent(int index) const
    {
        const auto& v = graphics.draws.at(0).vertices;
        // The limits start inside out, so the first vertex replaces all four of them.
        Extent e{1e9f, 1e9f, -1e9f, -1e9f};
        // A quad is two triangles of three vertices each, so quad 1 takes vertices 6 to 11. The
        // checked at() throws if the draw holds fewer.
        for (int i = index * 6; i < index * 6 + 6; ++i) {
            e.left = std::min(e.left, v.at(i).x);
            e.right = std::max(e.right, v.at(i).x);
            e.top = std::min(e.top, v.at(i).y);
            e.bottom = std::max(e.bottom, v.at(i).y);
        }
        return e;
    }
    static void ExpectExtent(const Extent& e, float left, float top, float right, float bottom)
    {
        // The quad builder places edges half a pixel back.
        EXPECT_NEAR(e.left, left - 0.5f, 0.01f);
        EXPECT_NEAR(e.top, top - 0.5f, 0.01f);
        EXPECT_NEAR(e.right, right - 0.5f, 0.01f);
        EXPECT_NEAR(e.bottom, bottom - 0.5f, 0.01f);
    }

    // Render takes no target, yet its draws arrive here. ClearRecords empties the list between
    // steps.
    testkit::RecordingGraphics graphics;
};

TEST_F(TouchScrollBarsTest, NoBarWhenTheWholeContentShows)
{
    scroll.Render(); // zoom 1 over bounds of 1: no range on either axis
    EXPECT_TRUE(graphics.draws.empty());
}

TEST_F(TouchScrollBarsTest, BarsShowTheViewWithinTheContent)
{
    scroll.zoom = 2;
    scroll.position = Vec2(0.1f, 0.2f);
    scroll.Render();
    ASSERT_EQ(graphics.draws.size(), 1u);
    const auto& draw = graphics.draws[0];
    // Four quads of six vertices in a single draw: the light horizontal bar, its dark inside, then
    // the same pair for the vertical bar.
    EXPECT_EQ(draw.count, 24u);
    EXPECT_EQ(draw.primitive, 3u);
    EXPECT_EQ(draw.textures[0], nullptr);
    EXPECT_EQ(draw.vertices[0].colour, math::MakeARGB(0.8f, 0.8f, 0.8f, 0.5f));
    EXPECT_EQ(draw.vertices[6].colour, math::MakeARGB(0, 0, 0, 0.5f));
    EXPECT_EQ(draw.vertices[0].u, 0.0f);

    // Horizontal: from 0.1 for half the width, 6 pixels high, 2 above the bottom.
    ExpectExtent(QuadExtent(0), 0.1f * 1366, 760, 0.6f * 1366, 766);
    // The dark quad lies one pixel inside the light one on each side, which leaves a light border
    // one pixel wide.
    ExpectExtent(QuadExtent(1), 0.1f * 1366 + 1, 761, 0.6f * 1366 - 1, 765);
    // Vertical: from 0.2 for half the height, 6 pixels wide, 2 from the right.
    ExpectExtent(QuadExtent(2), 1358, 0.2f * 768, 1364, 0.7f * 768);
    ExpectExtent(QuadExtent(3), 1359, 0.2f * 768 + 1, 1363, 0.7f * 768 - 1);
}

TEST_F(TouchScrollBarsTest, BarsStayInsideTheirAreaWhenOverscrolled)
{
    scroll.zoom = 2;
    // Out of range on both axes, before the start on x and past the end on y, so one bar is held
    // at its start and the other at its end.
    scroll.position = Vec2(-0.3f, 0.9f);
    scroll.barArea = TouchScroll::Area{0.1f, 0.0f, 0.9f, 0.5f};
    scroll.Render();
    ASSERT_EQ(graphics.draws.size(), 1u);
    // Horizontal: starts 6 pixels into the area; its end is 0.4 of the
    // area beyond where it would start.
    const float x0 = 0.1f * 1366;
    // x0 is 136.6 and areaW is 1092.8. Unheld, the bar would run from -191.24 to 355.16. Its start
    // is held at 142.6 while its end stays, so overscrolling shortens the bar.
    const float areaW = 0.8f * 1366;
    ExpectExtent(QuadExtent(0), x0 + 6, 0.5f * 768 - 8, x0 - 0.3f * areaW + 0.5f * areaW, 0.5f * 768 - 2);
    // Vertical: 0.9 of the way down an area 0.5 high; its end is held 8
    // pixels above the area's bottom.
    ExpectExtent(QuadExtent(2), 1366 * 0.9f - 8, 0.45f * 768, 1366 * 0.9f - 2, 0.5f * 768 - 8);
}

TEST_F(TouchScrollBarsTest, BarsFadeOverTheLastQuarterSecondAfterMovementStops)
{
    scroll.zoom = 2;
    // The fade depends on the state, not on a change of position: the content stays still in this
    // update and the count is held all the same.
    scroll.state = TouchScroll::kDrag;
    scroll.Update(kDt); // any movement holds the count at its start
    EXPECT_EQ(scroll.fadeCounter.remaining, 0.5f);
    scroll.state = TouchScroll::kIdle;

    // The count starts at 0.5 seconds. 0.25 and 0.125 are exact as floats, so the third step lands
    // on exactly 0, where the bars are still drawn with alpha 0. Halfway through the fade, 0.25 *
    // 255 = 63.75 is cut to 63.
    struct Step {
        float dt;
        int alpha; // -1: nothing drawn
    } const steps[] = {
        {0.25f, 127},  // progress 0.5: full strength (0.5 of 255)
        {0.125f, 63},  // progress 0.75: halfway faded
        {0.125f, 0},   // progress 1, not run out yet
        {0.01f, -1},   // run out
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.dt);
        graphics.ClearRecords();
        scroll.Update(s.dt);
        scroll.Render();
        if (s.alpha < 0) {
            EXPECT_TRUE(graphics.draws.empty());
            // With no draw recorded there is no vertex to read below.
            continue;
        }
        ASSERT_EQ(graphics.draws.size(), 1u);
        // The colour is packed as ARGB, so the top byte is the alpha.
        EXPECT_EQ(static_cast<int>(graphics.draws[0].vertices[0].colour >> 24), s.alpha);
    }

    // Movement brings them back.
    scroll.state = TouchScroll::kFling;
    scroll.Update(kDt);
    graphics.ClearRecords();
    scroll.Render();
    EXPECT_EQ(graphics.draws.size(), 1u);
}

TEST_F(TouchScrollBarsTest, NoBarsWhenScrollingOrBarsAreOff)
{
    for (int which = 0; which < 2; ++which) {
        // A fresh scroller for each pass keeps the other answer true, so each switch is shown to
        // hide the bars alone.
        CustomScroll custom;
        custom.SetBounds(Vec2(0, 0), Vec2(1, 1));
        // Gives both axes a range of 0.5. At zoom 1 there would be no bars anyway and the test
        // would prove nothing.
        custom.zoom = 2;
        (which == 0 ? custom.canScroll : custom.bars) = false;
        custom.Render();
        EXPECT_TRUE(graphics.draws.empty()) << which;
    }
}

} // namespace
