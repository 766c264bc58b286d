// Screen transitions as the program runs them: the flow manager's own
// transitions, put in place the way the application connects them, driven
// through the manager's frame; and what each kind draws, recorded.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/gameflow/transitions/game_transition.h"
#include "engine/gameflow/transitions/transition_manager.h"
#include "engine/math/crt_rand.h"
#include "engine/ui/ui_manager.h"
#include "engine/ui/ui_widget.h"
#include "engine/ui/widget_event.h"
#include "engine/util/log.h"
#include "tests/engine/gameflow/flow_test_kit.h"
#include "tests/support/log_capture.h"
#include "tests/support/recording_graphics.h"

namespace {

using gameflow::GameTransition;
using gameflow::TransitionManager;

// Runs the flow manager frame by frame while a pair of transitions plays: the outgoing half covers
// the old state, the state changes, and the incoming half uncovers the new one. Along the way the
// tests watch progress, state names, callbacks and whether the interface hears input. The drawing
// tests mostly skip the manager's frame, and tick and render single halves against a recorder. The
// time factor, the random sequence and the interface's input are shared by the process, so the
// fixture puts them back after each test.
constexpr float kStep = 0.02f;

class TransitionTest : public flowtest::FlowTest {
protected:
    TransitionTest()
    {
        // As in the program: nothing else installed, the flow connects its own.
        gameflow::TransitionLink::Install(nullptr);
        // Comes after the link has been cleared, so that the flow finds nothing in place and
        // installs its own transitions.
        gameflow::GameFlowManager::Connect();
        AddState("mainmenu");
        AddState("game");
        manager.JumpToState("mainmenu");
        // The smoothed frame step settles on the step the tests use.
        for (int i = 0; i < 60; ++i)
            Frame(kStep);
        // Drops what the start and the settling frames wrote, so a test sees its own entries.
        journal.clear();
    }
    ~TransitionTest() override
    {
        GameTransition::SetTimeFactor(1.0f);
        math::CrtSrand(1);
        // A test that stops in the middle of a pair would otherwise leave the interface deaf for
        // the next one.
        ui::UIManager::Get().SetEnabled(true);
    }

    TransitionManager& transitions() { return manager.GetTransitionManager(); }

    // Owns both halves, which the manager does not keep when they are made through Create.
    struct Pair {
        std::unique_ptr<GameTransition> outgoing, incoming;
    };
    // An empty kind asks for a random one. The pointers start as null so that a kind that can't be
    // made shows up as null and not as garbage.
    Pair Make(const std::string& kind)
    {
        GameTransition* outgoing = nullptr;
        GameTransition* incoming = nullptr;
        transitions().Create(kind, &outgoing, &incoming);
        return {std::unique_ptr<GameTransition>(outgoing), std::unique_ptr<GameTransition>(incoming)};
    }
};

TEST_F(TransitionTest, TheApplicationsFlowRunsItsOwnTransitions)
{
    // Compares addresses, because an equal but separate manager would not be the one the frame
    // drives.
    EXPECT_EQ(&gameflow::TransitionLink::Current(), &transitions());
}

TEST_F(TransitionTest, AFadeAtHalfTimeCoversHoldsChangesStateUncoversAndHolds)
{
    // Set before the change, which builds the pair with the shortened time: a fade of 0.8 s
    // becomes 0.4 s.
    GameTransition::SetTimeFactor(0.5f);
    int calls = 0;
    // The callback is a plain function with an object pointer, so the lambda can't capture and
    // gets the counter through that pointer. The counter must outlive the pair.
    const gameflow::FlowCallback done{&calls, [](void* object, void*) { ++*static_cast<int*>(object); }};
    manager.ChangeState("fade", "game", "", done);
    ASSERT_NE(transitions().GetOutgoing(), nullptr);
    EXPECT_EQ(transitions().GetOutgoing()->phaseOne.duration, 0.4f);

    float t = 0.0f;
    float changedAt = -1.0f;
    float incomingFrom = -1.0f;
    while (transitions().IsRunning() && t < 5.0f) {
        // Noted before the frame, because the end of the outgoing half can be seen only by
        // comparing before and after.
        const bool outgoingBefore = transitions().GetOutgoing() != nullptr;
        Frame(kStep);
        // Adds the step the flow really used, which is smoothed and may differ slightly from the
        // one passed in.
        t += LastStepValue();
        if (GameTransition* half = transitions().GetOutgoing()) {
            // Progress climbs to 1 and stays there through the hold, hence the min.
            EXPECT_NEAR(half->GetProgress(), std::min(t / 0.4f, 1.0f), 1e-3f) << t;
            EXPECT_EQ(manager.GetCurrentStateName(), "mainmenu") << t;
            EXPECT_EQ(calls, 0) << "the callback waits for the hold's end";
        } else if (outgoingBefore) {
            // The frame in which the outgoing half ended also entered the state.
            changedAt = t;
            // The incoming half gets no time from the frame that creates it, so its clock starts
            // at the end of that frame.
            incomingFrom = t;
            EXPECT_EQ(manager.GetCurrentStateName(), "game");
            EXPECT_EQ(calls, 1);
        } else if (GameTransition* half = transitions().GetIncoming()) {
            // The incoming half runs backwards from 1: 0.1 s after the change it is at 1 - 0.1 /
            // 0.4 = 0.75.
            EXPECT_NEAR(half->GetProgress(), 1.0f - std::min((t - incomingFrom) / 0.4f, 1.0f), 1e-3f) << t;
        }
    }
    EXPECT_NEAR(changedAt, 0.5f, 2 * kStep) << "0.4 s to black, then the 0.1 s hold";
    EXPECT_NEAR(t - changedAt, 0.5f, 2 * kStep) << "0.4 s from black, then the hold";
    EXPECT_EQ(calls, 1);
}

TEST_F(TransitionTest, ARandomPairIsOneOfTheFirstSixKinds)
{
    std::set<std::string> seen;
    // That is about a hundred draws for each of the six kinds, enough that missing one by chance
    // is very unlikely. The name is copied into the set before the temporary pair is deleted.
    for (int i = 0; i < 600; ++i)
        seen.insert(Make("").outgoing->name);
    EXPECT_EQ(seen, (std::set<std::string>{"xwipe", "circle", "grid", "roll", "iris", "fade"}));
    // These kinds are left out of the random choice and have to be asked for by name.
    for (const char* kind : {"fadewhite", "swirl", "swirl_all", "xfade"}) {
        Pair pair = Make(kind);
        ASSERT_NE(pair.outgoing, nullptr) << kind;
        EXPECT_FALSE(pair.outgoing->incoming);
        EXPECT_TRUE(pair.incoming->incoming);
    }
}

TEST_F(TransitionTest, TheInterfaceHearsNoInputFromAPairsFirstTickUntilItsEnd)
{
    ui::UIManager& ui = ui::UIManager::Get();
    // The manager inherits a separate enabled flag from each listener, so the casts pick out which
    // one is meant. Input counts as heard when both are on.
    auto hears = [&ui] {
        return static_cast<input::MouseListener&>(ui).enabled && static_cast<input::KeyboardListener&>(ui).enabled;
    };
    manager.ChangeState("grid", "game", "", {});
    EXPECT_TRUE(hears()) << "not before the first tick";
    int frames = 0;
    while (transitions().IsRunning() && frames < 1000) {
        Frame(kStep);
        ++frames;
        // The frame that ends the pair also gives the input back, so that last frame must not be
        // checked for silence.
        if (transitions().IsRunning()) {
            EXPECT_FALSE(hears()) << frames;
        }
    }
    EXPECT_TRUE(hears());
    EXPECT_EQ(manager.GetCurrentStateName(), "game");
}

// The flow outlives one run of the program in a process; so does the interface.
TEST_F(TransitionTest, AFlowShutDownMidPairGivesTheInterfaceItsInputBack)
{
    ui::UIManager& ui = ui::UIManager::Get();
    auto hears = [&ui] {
        return static_cast<input::MouseListener&>(ui).enabled && static_cast<input::KeyboardListener&>(ui).enabled;
    };
    manager.ChangeState("grid", "game", "", {});
    // One frame is needed for the pair to switch the input off; otherwise the shutdown would have
    // nothing to restore.
    Frame(kStep);
    ASSERT_TRUE(transitions().IsRunning());
    EXPECT_FALSE(hears());
    manager.Shutdown();
    EXPECT_FALSE(transitions().IsRunning());
    EXPECT_TRUE(hears()) << "the next run in the process hears the keyboard and the mouse";
}

TEST_F(TransitionTest, AStartReplacesTheRunningPairWithoutItsCommandOrCallback)
{
    int calls = 0;
    const gameflow::FlowCallback done{&calls, [](void* object, void*) { ++*static_cast<int*>(object); }};
    manager.ChangeState("fade", "game", "", done);
    // Puts the first pair in its outgoing half, before it has entered its state or called back.
    Frame(kStep);
    manager.ChangeState("roll", "mainmenu", "", {});
    while (transitions().IsRunning())
        Frame(kStep);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(manager.GetCurrentStateName(), "mainmenu");
    // The change went from the main menu to itself. Had the replaced pair still carried out its
    // command, the game state would show up here.
    EXPECT_EQ(manager.GetPreviousStateName(), "mainmenu") << "game was never entered";
}

TEST_F(TransitionTest, AnUnknownKindChangesStateAtOnceRatherThanNever)
{
    testkit::LogCapture log;
    int calls = 0;
    const gameflow::FlowCallback done{&calls, [](void* object, void*) { ++*static_cast<int*>(object); }};
    manager.ChangeState("nosuch", "game", "", done);
    EXPECT_TRUE(log.Contains("Couldn't find transition nosuch", util::MSG_WARNING)) << log.All();
    EXPECT_FALSE(transitions().IsRunning());
    // The callback has already run inside ChangeState, before any frame, so a caller waiting for
    // it is not left hanging.
    EXPECT_EQ(calls, 1);
    Frame(kStep);
    EXPECT_EQ(manager.GetCurrentStateName(), "game");
}

TEST_F(TransitionTest, AKindRegisteredTwiceKeepsTheFirst)
{
    testkit::LogCapture log;
    // The clash is found although the case differs. This factory returns null, so the last check
    // would fail if it had replaced the first.
    transitions().Register("FADE", [](const std::string&) -> GameTransition* { return nullptr; }, true);
    EXPECT_TRUE(log.Contains("already created a transition FADE", util::MSG_WARNING)) << log.All();
    EXPECT_NE(Make("fade").outgoing, nullptr);
}

TEST_F(TransitionTest, TheCrossFadeEntersTheNewStateInTheNextFrameAndHoldsItStill)
{
    int calls = 0;
    const gameflow::FlowCallback done{&calls, [](void* object, void*) { ++*static_cast<int*>(object); }};
    manager.ChangeState("xfade", "game", "", done);
    // The outgoing half has nothing to show and ends in its first tick, so this one frame enters
    // the state and starts the incoming half.
    Frame(kStep);
    EXPECT_EQ(manager.GetCurrentStateName(), "game");
    EXPECT_EQ(calls, 1) << "the half that ends at once still completes the change";
    ASSERT_NE(transitions().GetIncoming(), nullptr);
    // The new state is entered but gets no ticks while it is being faded in.
    EXPECT_FALSE(transitions().LetsStateTick());
    EXPECT_FLOAT_EQ(transitions().GetIncoming()->phaseOne.duration, 2.0f);
}

TEST_F(TransitionTest, AReleasedWidgetChangesStateBehindAPairOrJumpsWithoutAState)
{
    testkit::LogCapture log;
    ui::UIWidget play(nullptr, "play");
    int before = 0;
    const gameflow::FlowCallback count{&before, [](void* object, void*) { ++*static_cast<int*>(object); }};
    transitions().AddWidgetTransition(&play, "game", "unused", count, {});
    // The second registration for the same widget is refused. The target checked after the release
    // shows that the first one still holds.
    transitions().AddWidgetTransition(&play, "mainmenu", "", {}, {});
    EXPECT_TRUE(log.Contains("There's already a transition state registered for play", util::MSG_ERROR)) << log.All();

    play.FireEvent(ui::kEventLmbRelease);
    // The first callback runs during the release itself, ahead of the state change.
    EXPECT_EQ(before, 1);
    ASSERT_TRUE(transitions().IsRunning());
    EXPECT_EQ(transitions().GetTargetState(), "game");

    // Shutting down drops the running pair, the states and the widget's registration, so the state
    // is added and the widget registered again. With no current state there is nothing to cover,
    // and the release goes straight to the target.
    manager.Shutdown();
    AddState("game");
    transitions().AddWidgetTransition(&play, "game", "", count, {});
    play.FireEvent(ui::kEventLmbRelease);
    EXPECT_EQ(before, 2);
    EXPECT_FALSE(transitions().IsRunning());
    EXPECT_EQ(manager.GetCurrentStateName(), "game");
}

// --- Drawing ---------------------------------------------------------------------

class TransitionDrawTest : public TransitionTest {
protected:
    // Quads drawn, over every draw.
    int Quads() const
    {
        // A quad is two triangles of three vertices. The sum runs over all draws because a kind
        // may split its quads among several.
        int quads = 0;
        for (const auto& draw : gfx.draws)
            quads += static_cast<int>(draw.count / 6);
        return quads;
    }
    // Uses checked access, so a missing draw raises an exception instead of reading out of range.
    uint32_t FirstColour() const { return gfx.draws.at(0).vertices.at(0).colour; }

    // Being a member of the derived fixture, it is built after the base has run its settling
    // frames and starts without records.
    testkit::RecordingGraphics gfx;
};

// Counts the cells of a 60 by 40 screen grid that meet a rule, so the expected numbers follow from
// the shape and not from the drawing code.
int CellsWhere(const std::function<bool(int, int)>& covered)
{
    int n = 0;
    for (int c = 0; c < 60; ++c)
        for (int r = 0; r < 40; ++r)
            n += covered(c, r);
    return n;
}

TEST_F(TransitionDrawTest, EachKindDrawsItsQuadsHalfWayThrough)
{
    struct Case {
        const char* kind;
        bool incoming;
        int quads;
        uint32_t colour;
    };
    // At half way the grid covers the cells up to the diagonal c + r = 50, which is 1260 of 2400;
    // the incoming half covers 1180, and both include the diagonal. The circle reaches half of the
    // 36.06 cells from the centre to a corner. The xwipe alternates direction every four rows: 20
    // rows have 30 cells covered and 20 have 31, 1220 together.
    const Case cases[] = {
        {"fade", false, 1, 0x7F000000u},
        {"fade", true, 1, 0x7F000000u},
        {"roll", false, 1, 0xFF000000u},
        {"iris", false, 32, 0xFF000000u},
        {"grid", false, CellsWhere([](int c, int r) { return c + r <= 50; }), 0xFF000000u},
        {"grid", true, CellsWhere([](int c, int r) { return c + r >= 50; }), 0xFF000000u},
        {"circle", false,
         CellsWhere([](int c, int r) { return std::sqrt(1300.0f) * 0.5f >= std::hypot(c - 30.0f, r - 20.0f); }),
         0xFF000000u},
        {"xwipe", false, CellsWhere([](int c, int r) { return 30.0f >= ((r / 4) % 2 == 0 ? 60 - c : c); }),
         0xFF000000u},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + (c.incoming ? " incoming" : " outgoing"));
        Pair pair = Make(c.kind);
        GameTransition& half = c.incoming ? *pair.incoming : *pair.outgoing;
        half.Tick(0.4f); // half of 0.8 s
        gfx.ClearRecords();
        half.Render();
        ASSERT_FALSE(gfx.draws.empty());
        EXPECT_EQ(Quads(), c.quads);
        EXPECT_EQ(FirstColour(), c.colour);
        // Counting six vertices to a quad holds for triangle lists and would be wrong for strips.
        EXPECT_EQ(gfx.draws[0].primitive, kPrimTriangleList);
        EXPECT_EQ(gfx.draws[0].textures[0], nullptr);
    }
}

TEST_F(TransitionDrawTest, TheRollingBandGrowsFromTheLeftThenLeavesToTheRight)
{
    Pair pair = Make("roll");
    // A quarter of the 0.8 s, so the positions below are quarters of the 1366-pixel width.
    pair.outgoing->Tick(0.2f);
    pair.incoming->Tick(0.2f);
    for (GameTransition* half : {pair.outgoing.get(), pair.incoming.get()}) {
        gfx.ClearRecords();
        half->Render();
        const auto& v = gfx.draws.at(0).vertices;
        const auto [left, right] = std::minmax_element(v.begin(), v.end(), [](const auto& a, const auto& b) {
            return a.x < b.x;
        });
        // The outgoing band spans 0 to 341.5 pixels. The incoming one is a full screen wide and
        // already shifted right by 341.5, so its right edge lies beyond the screen at 1707.5.
        const float expectLeft = half->incoming ? 0.25f * 1366 : 0.0f;
        const float expectRight = half->incoming ? 1.25f * 1366 : 0.25f * 1366;
        EXPECT_NEAR(left->x, expectLeft, 1.0f);
        EXPECT_NEAR(right->x, expectRight, 1.0f);
    }
}

TEST_F(TransitionDrawTest, TheRunningPairIsDrawnOverTheDefaultStates)
{
    EXPECT_TRUE(transitions().LetsStateTick());
    transitions().Render();
    EXPECT_TRUE(gfx.draws.empty()) << "nothing runs";
    manager.ChangeState("fadewhite", "game", "", {});
    EXPECT_FLOAT_EQ(transitions().GetOutgoing()->phaseOne.duration, 0.3f);
    // No frame has run since the change, so the pair is drawn at progress 0. The quad is submitted
    // even though it is fully transparent.
    transitions().Render();
    ASSERT_EQ(gfx.draws.size(), 1u);
    EXPECT_EQ(FirstColour(), 0x00000000u) << "the transition's colour, at progress 0";
}

} // namespace
