// The manager's frame, its pause rule, its changes of state and its
// registry, driven through the frame as the application drives it.
#include <gtest/gtest.h>

#include "engine/app/flow_link.h"
#include "engine/app/window_handler.h"
#include "engine/console/console.h"
#include "engine/input/keyboard.h"
#include "engine/input/mouse.h"
#include "engine/util/frame_timer.h"
#include "engine/util/log.h"
#include "tests/engine/gameflow/flow_test_kit.h"
#include "tests/support/log_capture.h"

namespace {

using flowtest::FlowTest;
using flowtest::Journal;
using flowtest::JournalState;

// The change asked for in a's tick waits until a has been drawn, so "a render" still stands before
// "a exit", and b gets neither a tick nor a render in this frame.
TEST_F(FlowTest, AFrameRunsPopupsStateInputDrawingChangeAudioAndVideoInThatOrder)
{
    inputtest::KeyRecorder keys(&journal, "key");
    flowtest::HeldButtons buttons(journal);
    JournalState* a = AddState("a");
    AddState("b");
    manager.JumpToState("a");
    // A change asked for during the state's tick happens in the same frame.
    a->onTick = [this, a] {
        manager.GoToState("b", 0.0f);
        a->onTick = nullptr;
    };
    // Both presses come before the clear, so the journal holds only the held events that the frame
    // itself sends.
    input::Keyboard::Instance().KeyDown(65);
    input::Mouse::Instance().ButtonDown(0);
    journal.clear();

    Frame();
    // Built after Frame, because LastStep() gives the step of the frame just run.
    const Journal expected = {"popups",      "a tick " + LastStep(), "key held 65", "mouse held 0",
                              "a render",    "a exit",               "b prepare",   "b enter",
                              "audio " + LastStep(), "video " + LastStep()};
    EXPECT_EQ(journal, expected);
    EXPECT_EQ(manager.GetCurrentStateName(), "b");
    EXPECT_EQ(manager.GetPreviousStateName(), "a");
    EXPECT_TRUE(audio.Has("PlaySound(screen_transition, 1)")) << "the state that is left";
    input::Keyboard::Instance().KeyUp(65);
    input::Mouse::Instance().ButtonUp(0);
}

// A pause does not skip calls: the state still ticks and renders, but with step 0, and video gets
// the same 0. Audio alone keeps the real step.
TEST_F(FlowTest, PausedStatesGetNoStepWhileAudioKeepsTheRealOneAndVideoStops)
{
    struct Case {
        const char* what;
        float focusAgo; // seconds since the window gained focus
        bool idle;      // the window handler sleeps in the background
        bool paused;
    };
    // The idle case puts the focus five seconds back, so that sleeping alone must cause its pause.
    // The frame adds 0.01 s, which makes the first case 0.11 s at its tick.
    const Case cases[] = {
        {"focus regained just now", 0.1f, false, true},
        {"focus regained a while ago", 0.5f, false, false},
        {"idling in the background", 5.0f, true, true},
    };
    AddState("a");
    manager.JumpToState("a");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Advance(1.0f);
        manager.SetFocusTime(Now() - c.focusAgo);
        app->handler->sleeping = c.idle;
        journal.clear();
        Frame(0.01f);
        EXPECT_EQ(manager.IsPaused(), c.paused);
        const std::string stateStep = c.paused ? "0" : LastStep();
        const Journal expected = {"popups", "a tick " + stateStep, "a render", "audio " + LastStep(),
                                  "video " + stateStep};
        EXPECT_EQ(journal, expected);
    }
    app->handler->sleeping = false;
}

// Goes through the window handler instead of SetFocusTime, which shows that the application has
// linked the window's events to the manager and on to the current state.
TEST_F(FlowTest, GainingFocusThroughTheWindowPausesTheStatesForAMoment)
{
    ASSERT_EQ(&app::FlowLink::Current(), &manager) << "the application connects the manager";
    JournalState* a = AddState("a");
    manager.JumpToState("a");
    app->handler->OnGainFocus();
    EXPECT_TRUE(manager.IsPaused());
    EXPECT_EQ(journal.back(), "a focus gained");
    app->handler->OnLoseFocus();
    EXPECT_EQ(journal.back(), "a focus lost");

    // Audio resumes on focus only when the state allows it (or none is current).
    a->resumesAudio = false;
    EXPECT_FALSE(app::FlowLink::Current().AllowsAudioResume());
    a->resumesAudio = true;
    EXPECT_TRUE(app::FlowLink::Current().AllowsAudioResume());

    // No frame runs here: IsPaused follows the clock directly. It still holds 0.25 s after the
    // focus came and has ended at 0.35 s, so the limit lies between the two.
    Advance(0.25f);
    EXPECT_TRUE(manager.IsPaused());
    Advance(0.1f);
    EXPECT_FALSE(manager.IsPaused());
}

// The state ticks as usual, but "a render" is missing from the list. The fixture's destructor
// resets the application again, which does nothing on an empty pointer.
TEST_F(FlowTest, WithoutAnApplicationNothingIsDrawnAndOnlyTheFocusPauses)
{
    AddState("a");
    manager.JumpToState("a");
    app.reset();
    journal.clear();
    Frame();
    EXPECT_EQ(journal, (Journal{"popups", "a tick " + LastStep(), "audio " + LastStep(), "video " + LastStep()}));
}

TEST_F(FlowTest, AFrameThatWasNotDrawnRecoversTheDeviceAndAnAwayWindowDrawsNothing)
{
    JournalState* a = AddState("a");
    manager.JumpToState("a");
    a->renders = false;
    journal.clear();
    Frame();
    // Entries 0 and 1 are the popups and the state's tick, so the reset follows directly on the
    // render that answered false.
    EXPECT_EQ(journal.at(2), "a render");
    EXPECT_EQ(journal.at(3), "reset device");

    // a->renders is still false here. No reset appears because a suspended window is not asked to
    // render at all, so there is no failed drawing to recover from.
    app->handler->suspended = true;
    journal.clear();
    Frame();
    EXPECT_EQ(journal, (Journal{"popups", "a tick " + LastStep(), "audio " + LastStep(), "video " + LastStep()}));
    app->handler->suspended = false;
}

// During a transition the state gets TickInTransition in place of Tick. The key is down through
// all the cases, yet "key held" is in none of the expected lists.
TEST_F(FlowTest, WhileATransitionRunsTheStateTicksInItAndInputWaits)
{
    inputtest::KeyRecorder keys(&journal, "key");
    AddState("a");
    manager.JumpToState("a");
    transitions.running = true;
    input::Keyboard::Instance().KeyDown(65);

    struct Case {
        const char* what;
        bool letsStateTick;
        bool paused;
    };
    // A transition that holds the state still goes on with the real step itself; the state is
    // called all the same, with step 0. A pause sets both to 0, and video too.
    const Case cases[] = {{"a transition that lets the state tick", true, false},
                          {"one that holds the state still", false, false},
                          {"paused", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        transitions.letsStateTick = c.letsStateTick;
        // A focus time one second ahead keeps the manager paused even after the frame has moved
        // the clock on.
        manager.SetFocusTime(c.paused ? Now() + 1.0f : Now() - 10.0f);
        journal.clear();
        Frame();
        const std::string transitionStep = c.paused ? "0" : LastStep();
        const std::string stateStep = c.paused || !c.letsStateTick ? "0" : LastStep();
        const Journal expected = {"popups", "transition tick " + transitionStep, "a in transition " + stateStep,
                                  "a render", "audio " + LastStep(), "video " + (c.paused ? "0" : LastStep())};
        EXPECT_EQ(journal, expected);
    }
    // The focus time of the last case still lies ahead, so this frame is paused as well; held keys
    // are sent regardless.
    transitions.running = false;
    journal.clear();
    Frame();
    EXPECT_EQ(journal.at(2), "key held 65") << "the key reaches the state once the transition is over";
    input::Keyboard::Instance().KeyUp(65);
}

TEST_F(FlowTest, PendingStatesWaitTheirDelayAndTheLastRequestWins)
{
    AddState("a");
    AddState("b");
    AddState("c");
    manager.GoToState("a", 0.0f);
    // A pending state counts as a change even with no current state, whose name reads "unknown".
    EXPECT_TRUE(manager.IsChanging());
    EXPECT_EQ(manager.GetCurrentStateName(), "unknown");
    Frame(); // the first state starts without a current one
    EXPECT_EQ(manager.GetCurrentStateName(), "a");
    EXPECT_FALSE(manager.IsChanging());

    manager.GoToState("b", 0.0f);
    manager.GoToState("c", 0.12f); // replaces b, with its own delay
    // The delay counts down by the frames' steps and runs out below 0.
    float left = 0.12f;
    // Follows the manager's own countdown with the real steps, because a fixed number of frames
    // would depend on the smoothing. With steps of exactly 0.05 the delay goes 0.12, 0.07, 0.02,
    // -0.03, and c comes in the third frame. The check before each frame catches a change that
    // comes too early.
    while (left >= 0.0f) {
        ASSERT_EQ(manager.GetCurrentStateName(), "a");
        Frame(0.05f);
        left -= LastStepValue();
    }
    EXPECT_EQ(manager.GetCurrentStateName(), "c");
    // b was replaced while pending and never entered, so it does not show up as the previous
    // state.
    EXPECT_EQ(manager.GetPreviousStateName(), "a");
}

TEST_F(FlowTest, UnknownNamesChangeNothing)
{
    AddState("a");
    manager.JumpToState("a");
    testkit::LogCapture log;
    manager.GoToState("nowhere", 0.0f);
    manager.JumpToState("nowhere");
    // A frame has to pass before the checks, since a wrongly accepted request would only take
    // effect there.
    Frame();
    EXPECT_TRUE(log.Contains("Unable to go to state nowhere", util::MSG_FATAL));
    EXPECT_TRUE(log.Contains("Trying to jump to an invalid state", util::MSG_WARNING));
    EXPECT_EQ(manager.GetCurrentStateName(), "a");
    EXPECT_FALSE(manager.IsChanging());
}

TEST_F(FlowTest, ADuplicateNameDeletesTheOfferedStateWhateverItsCase)
{
    bool deleted = false;
    JournalState* first = AddState("mainmenu");
    testkit::LogCapture log;
    // Offered directly and not through the fixture's AddState, which expects the manager to accept
    // the state.
    EXPECT_EQ(manager.AddState("MainMenu", new JournalState(journal, &deleted)), nullptr);
    EXPECT_TRUE(deleted);
    EXPECT_TRUE(log.Contains("Duplicating the same game name into the game flow manager: MainMenu", util::MSG_ERROR));
    // Names are found whatever their case, but the state keeps the spelling it was first
    // registered with.
    EXPECT_EQ(manager.Find("MAINMENU"), first);
    EXPECT_EQ(first->name, "mainmenu");
}

TEST_F(FlowTest, ChangeStateJumpsWithoutAStateAndOtherwiseStartsATransition)
{
    AddState("mainmenu");
    AddState("game");
    // The transitions double is installed here, so the missing current state alone makes this a
    // direct jump.
    manager.ChangeState("fade", "mainmenu", "", {});
    EXPECT_EQ(manager.GetCurrentStateName(), "mainmenu") << "no transition without a state";

    journal.clear();
    manager.ChangeState("fade", "game", "Music()", {});
    // The command is handed to the transition together with the target. The double only notes
    // both, so mainmenu stays current.
    EXPECT_EQ(journal, Journal{"transition fade to game [Music()]"});
    EXPECT_EQ(manager.GetCurrentStateName(), "mainmenu");
    // Nothing is pending at this point: an outgoing transition is enough for IsChanging to answer
    // true.
    transitions.outgoing = true;
    EXPECT_TRUE(manager.IsChanging());
    transitions.outgoing = false;
}

TEST_F(FlowTest, WithoutTransitionsAChangeRunsItsCommandAndCallbackThenTheStateIsPending)
{
    gameflow::TransitionLink::Install(nullptr);
    AddState("mainmenu");
    AddState("game");
    manager.JumpToState("mainmenu");
    std::vector<std::string> commands;
    console::Console::Instance().AddHandler(&commands, [](const std::string& command, void* user) {
        static_cast<std::vector<std::string>*>(user)->push_back(command);
        return true;
    }, &commands);
    int calls = 0;
    // The callback is a plain function with an object pointer, so the lambda captures nothing and
    // reaches the counter through its first argument.
    const gameflow::FlowCallback done{&calls, [](void* object, void*) { ++*static_cast<int*>(object); }};
    manager.ChangeState("fade", "game", "Music()", done);
    // The console is process-wide and the handler points at a local vector, so it has to go before
    // the test returns.
    console::Console::Instance().RemoveHandler(&commands);
    EXPECT_EQ(commands, std::vector<std::string>{"Music()"});
    // Command and callback have both run inside ChangeState, before game is entered; the state
    // itself waits for the next frame.
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(manager.IsChanging());
    Frame();
    EXPECT_EQ(manager.GetCurrentStateName(), "game");
}

TEST_F(FlowTest, EnteringAStateTellsTheTestRunAroundTheChange)
{
    AddState("a");
    AddState("b");
    manager.JumpToState("a");
    app->StartTest("walk");
    flowtest::JournalRun* run = app->run;
    ASSERT_NE(run, nullptr);
    journal.clear();
    manager.JumpToState("b");
    // The run hears of the change when the old state has already been left but the new one is not
    // yet prepared, and again after it was entered.
    EXPECT_EQ(journal, (Journal{"a exit", "run changing a to b", "b prepare", "b enter", "run changed b from a"}));

    // The run's step is the frame's from its tick on.
    run->step = 0.25f;
    journal.clear();
    Frame();
    // The run's own tick still gets the frame's step; AdjustStep then replaces it, so the state
    // and audio see 0.25.
    EXPECT_EQ(journal.at(0), "run tick " + LastStep());
    EXPECT_EQ(journal.at(2), "b tick 0.25");
    EXPECT_EQ(journal.at(journal.size() - 2), "audio 0.25");

    // A finished run is stopped; the frame goes on with its own step.
    run->finished = true;
    journal.clear();
    Frame();
    EXPECT_EQ(journal.at(1), "run stop");
    EXPECT_EQ(journal.at(3), "b tick " + LastStep());
    EXPECT_EQ(app->test, nullptr);
}

// Before the shutdown a is both the previous and the pending state and b is the current one, so
// each pointer the manager keeps has something to forget. Only b is exited; the pending change is
// dropped without entering a.
TEST_F(FlowTest, ShutdownLeavesTheCurrentStateAndDeletesEveryState)
{
    bool aDeleted = false;
    bool bDeleted = false;
    AddState("a", &aDeleted);
    AddState("b", &bDeleted);
    manager.JumpToState("a");
    manager.JumpToState("b");
    manager.GoToState("a", 5.0f);
    journal.clear();
    manager.Shutdown();
    EXPECT_EQ(journal, Journal{"b exit"});
    EXPECT_TRUE(aDeleted);
    EXPECT_TRUE(bDeleted);
    EXPECT_EQ(manager.Count(), 0u);
    // No pointer outlives the states it pointed at.
    EXPECT_EQ(manager.GetCurrentStateName(), "unknown");
    EXPECT_EQ(manager.GetPreviousStateName(), "unknown");
    EXPECT_FALSE(manager.IsChanging());
    // A frame must also work with no states at all, and the fixture's destructor calls Shutdown a
    // second time on the empty manager.
    Frame();
    EXPECT_EQ(journal.back(), "video " + LastStep());
}

TEST_F(FlowTest, NavigationLanguageAndYesNoReachTheirTargets)
{
    AddState("a");
    AddState("b");
    manager.JumpToState("a");
    journal.clear();
    manager.ForwardNavigation(1, 0, 1);
    transitions.running = true;
    manager.ForwardNavigation(0, 1, 0); // not while a transition runs
    transitions.running = false;
    // The language goes to every registered state, not just the current one, while navigation
    // reaches a alone.
    manager.OnLanguageChanged();
    EXPECT_EQ(journal, (Journal{"a navigate 1 0 1", "a language", "b language"}));

    testkit::LogCapture log;
    // The question fails with a warning even though the popups double is installed, and the false
    // result tells the caller that nobody was asked.
    EXPECT_FALSE(app::FlowLink::Current().ShowYesNo("QUIT_YES_NO", "YES_TXT", "NO_TXT", nullptr, nullptr));
    EXPECT_TRUE(log.Contains("No popups to ask QUIT_YES_NO", util::MSG_WARNING));
}

TEST_F(FlowTest, TheFirstStateIsEnteredOnlyWhenRegistered)
{
    testkit::LogCapture log;
    // A missing first state is no error: the call answers false, logs a mere comment, and the next
    // frame runs on without a state.
    EXPECT_FALSE(app->CreateFirstState());
    EXPECT_TRUE(log.Contains("No first state \"loading\" is registered", util::MSG_COMMENT));
    Frame();
    EXPECT_EQ(manager.GetCurrentStateName(), "unknown");

    AddState("loading");
    EXPECT_TRUE(app->CreateFirstState());
    // The name is checked after a frame, which leaves room for the state to be entered through a
    // pending change.
    Frame();
    EXPECT_EQ(manager.GetCurrentStateName(), "loading");
}

} // namespace
