// The game state with touch navigation on: the touch scroller hears the
// presses, moves and wheel steps, places the state's view every tick, and a
// release that ends a pan does not reach the room.
#include <algorithm>
#include <string>

#include "engine/input/mouse.h"
#include "engine/math/screen_metrics.h"
#include "hom/game_state/hom_touch_scroll.h"
#include "tests/hom/game_state/game_state_kit.h"
#include "tests/support/bare_app.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_clock.h"

namespace {

using namespace gstest;
using math::Vec2;

constexpr float kDt = 0.02f;

class TouchPolicy : public hom::HOMSysOpt {
public:
    bool UsesTouchScroll() override { return true; }
};

class GameStateTouchTest : public GameStateTest {
protected:
    // The clock is declared before the scope that puts it in place for the process, and the frame
    // timer is settled on it before the first tick, so every frame lasts kDt.
    GameStateTouchTest() : scope_(clock_)
    {
        testkit::SettleFrameTimer(clock_, kDt);
        // A room twice as wide as the screen and just as high leaves room to pan sideways only.
        touch().FitRoom(Vec2(0.0f, 0.0f), Vec2(2.0f, 1.0f), true);
        EnterIn("garden");
        // Past the entering phase: the room hears the pointer.
        state->Tick(kDt);
    }
    // The scroller and the mouse outlive the fixture, so both are put back here; otherwise the
    // next test would start with this room's size or the last pointer position.
    ~GameStateTouchTest() override
    {
        touch().FitRoom(Vec2(0.0f, 0.0f), Vec2(1.0f, 1.0f), false);
        touch().Reset();
        input::Mouse::Instance().pointers[0] = input::PointerState();
    }

    static hom::HOMTouchScroll& touch() { return *hom::HOMTouchScroll::Active(); }

    void Press(float x, float y)
    {
        input::PointerState pointer;
        pointer.position = Vec2(x, y);
        // The position goes to the shared mouse as well as into the event, because the tick that
        // follows has only the mouse to read the pointer from.
        input::Mouse::Instance().pointers[0].position = pointer.position;
        state->OnPress(input::ButtonState(), pointer);
        state->Tick(kDt);
    }
    void MoveTo(float x, float y)
    {
        // Read before the mouse is overwritten, since OnMove needs both ends of the step.
        const Vec2 from = input::Mouse::Instance().pointers[0].position;
        input::Mouse::Instance().pointers[0].position = Vec2(x, y);
        state->OnMove(from, Vec2(x, y));
        state->Tick(kDt);
    }
    // Does not tick, so the journal shows what the release itself sent.
    void Release()
    {
        input::PointerState pointer;
        pointer.position = input::Mouse::Instance().pointers[0].position;
        state->OnRelease(input::ButtonState(), pointer);
    }
    bool RoomHeard(const std::string& what) const
    {
        return std::find(journal.begin(), journal.end(), what) != journal.end();
    }

    testkit::TestClock clock_;
    testkit::ScopedProcessClock scope_;
    TouchPolicy touchPolicy;
    testkit::TempDir dir;
    testkit::BareApp app{dir.Join("game.log")};
};

// The slip travels 0.7 - 0.62 = 0.08, under the limit, and still clicks; the drag travels 0.7 -
// 0.3 = 0.4 and becomes a pan. The view moves in both cases, and the room hears the press and the
// move each time; only the release is held back.
TEST_F(GameStateTouchTest, ADragPansTheViewAndOnlyAShortPressClicks)
{
    // At 800 pixels a press pans once it has moved 0.177 of the screen.
    const struct {
        const char* what;
        float toX;
        bool clicks;
    } cases[] = {
        {"no travel", 0.7f, true},
        {"a short slip", 0.62f, true},
        {"a drag of 0.4 screens", 0.3f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Puts the view back at the origin, so the offset checked below comes from this row alone.
        touch().Reset();
        journal.clear();
        Press(0.7f, 0.3f);
        MoveTo(c.toX, 0.3f);
        EXPECT_NEAR(state->position.x, 0.7f - c.toX, 1e-5f) << "the view follows the pointer";
        Release();
        EXPECT_TRUE(RoomHeard("room press"));
        EXPECT_TRUE(RoomHeard("room move"));
        EXPECT_EQ(RoomHeard("room release"), c.clicks);
    }
}

TEST_F(GameStateTouchTest, TheWheelZoomsTheViewAboutTheScreenCentre)
{
    state->OnWheel(1, input::PointerState());
    // The zoom is given 30 frames of 0.02, or 0.6 seconds, to take effect.
    for (int frame = 0; frame < 30; ++frame)
        state->Tick(kDt);
    EXPECT_GT(state->scale, 1.0f);
    EXPECT_LE(state->scale, 2.0f);
    // Compared exactly, because the state takes over the scroller's zoom without calculating with
    // it.
    EXPECT_EQ(state->scale, touch().zoom);
}

TEST_F(GameStateTouchTest, TheViewIsLeftAtTheOriginWhenTheStateExits)
{
    Press(0.7f, 0.3f);
    MoveTo(0.3f, 0.3f);
    Release();
    // Proves that the view really was panned, so the zeros after the exit mean something.
    ASSERT_GT(touch().position.x, 0.0f);
    state->OnExit();
    // Leaving resets the scroller as well as the state; the scroller is shared and would otherwise
    // carry the pan into the next state.
    EXPECT_EQ(touch().position.x, 0.0f);
    EXPECT_EQ(state->position.x, 0.0f);
}

} // namespace
