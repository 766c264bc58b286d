// What every state does on entry, exit and tick: the log, the cursor, the
// screen-change sound, the warnings deferred to the first state after
// loading, and the way to the next state.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/rms/game_rms.h"
#include "engine/util/clock.h"
#include "engine/util/log.h"
#include "tests/engine/gameflow/flow_test_kit.h"
#include "tests/support/log_capture.h"

namespace {

using flowtest::FlowTest;
using flowtest::Journal;
using flowtest::JournalState;

// Adds a cursor double that writes into the same journal as the states, so one comparison covers
// the order of cursor calls and state calls.
class StateTest : public FlowTest {
protected:
    StateTest() { gameflow::CursorRequests::Install(&cursors); }
    // The double dies with the fixture, so the process-wide pointer to it has to go first.
    ~StateTest() override { gameflow::CursorRequests::Install(nullptr); }

    flowtest::JournalCursors cursors{journal};
};

TEST_F(StateTest, EntryAndExitLogResetTheCursorAndPlayTheScreenChangeSound)
{
    JournalState* a = AddState("a");
    AddState("b");
    testkit::LogCapture log;
    // The clock moves before the entry, so enterTime has to be read from it and cannot pass as a
    // value left at zero.
    Advance(2.0f);
    manager.JumpToState("a");
    EXPECT_TRUE(a->entered);
    EXPECT_FLOAT_EQ(a->enterTime, static_cast<float>(util::GetTimeSeconds()));
    journal.clear();
    manager.JumpToState("b");
    EXPECT_FALSE(a->entered);
    // The old state is finished completely, cursor reset and exit, before the new one is prepared;
    // the cursor is then reset once more before the entry.
    EXPECT_EQ(journal, (Journal{"cursor default strong now", "a exit", "b prepare", "cursor default strong now",
                                "b enter"}));
    EXPECT_TRUE(log.Contains("Entering game state a", util::MSG_COMMENT));
    EXPECT_TRUE(log.Contains("Exiting game state a", util::MSG_COMMENT));
    // The calls are not cleared between the jumps: the first entry, with no state before it, and
    // the change to b make only one sound together.
    EXPECT_EQ(audio.calls, std::vector<std::string>{"PlaySound(screen_transition, 1)"});

    journal.clear();
    Frame();
    EXPECT_EQ(journal.at(1), "cursor update") << "each tick resolves the cursor requests";
}

TEST_F(StateTest, WarningsWaitForTheFirstStateEnteredAfterLoadingOnePerTick)
{
    // With this flag the states show the queued warnings; the test further down leaves it alone
    // and sees none.
    app->ownMessages = true;
    app->initialising = true;
    app->AddWarning(0);
    app->AddWarning(3); // no text for it: dropped unseen
    app->AddWarning(2);
    JournalState* loading = AddState("loading");
    JournalState* menu = AddState("mainmenu");
    manager.JumpToState("loading");
    EXPECT_FALSE(loading->showWarnings) << "still loading";

    app->initialising = false;
    manager.JumpToState("mainmenu");
    EXPECT_TRUE(menu->showWarnings);
    popups.open = 1; // a popup is open: nothing is shown, nothing is lost
    journal.clear();
    Frame();
    EXPECT_EQ(app->warnings.size(), 3u);
    popups.open = 0;
    // Three warnings at one per tick need at most three ticks, so four leave one to spare. Number
    // 3 has no text, hence two prompts from three warnings.
    for (int frame = 0; frame < 4; ++frame)
        Frame();
    int prompts = 0;
    for (const std::string& line : journal)
        prompts += line.rfind("prompt", 0) == 0;
    // Only lines that begin with "prompt" were counted: rfind from position 0 can match nowhere
    // but at the start.
    EXPECT_EQ(prompts, 2);
    EXPECT_TRUE(app->warnings.empty());
    EXPECT_NE(std::find(journal.begin(), journal.end(), "prompt [] RESOLUTION_TOO_SMALL_TXT OK_TXT"), journal.end());
    EXPECT_NE(std::find(journal.begin(), journal.end(), "prompt [] NO_SOUND_DETECTED_TXT OK_TXT"), journal.end());
    EXPECT_FALSE(menu->showWarnings);

    // Only one state shows them.
    app->AddWarning(1);
    // A warning is waiting and loading is over, yet the flag stays off, because the menu has
    // already had its turn.
    manager.JumpToState("loading");
    EXPECT_FALSE(loading->showWarnings);
}

TEST_F(StateTest, LoadingQueuesTheWindowSetUpsWarningAndKeepsItsDisplayMode)
{
    app->ownMessages = true;
    app->rms = std::make_unique<GameRMS>(dir.Path() + "/", "warnings.sav");
    struct Case {
        bool tooSmall;
        bool portrait;
        std::vector<int32_t> queued;
        bool fullScreen;
    };
    const Case cases[] = {
        {true, true, {0}, true}, // too small outranks upright
        {false, true, {1}, false},
        {false, false, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.tooSmall << c.portrait);
        app->warnings.clear();
        // The flag starts as the opposite of the expected mode, so only a real write passes.
        // Without a pending warning the flag is not checked.
        app->rms->SetFullscreenFlag(!c.fullScreen);
        app->initialising = true;
        app->windowedTooSmallPending = c.tooSmall;
        app->portraitPending = c.portrait;
        app->OnLoaded();
        EXPECT_EQ(app->warnings, c.queued);
        if (c.tooSmall || c.portrait) {
            EXPECT_EQ(app->rms->GetFullscreenFlag(), c.fullScreen);
        }
        EXPECT_FALSE(app->initialising);
    }
}

TEST_F(StateTest, AnApplicationThatShowsItsOwnWarningsLeavesThemToItself)
{
    // Loading is over and a warning is added, so the ownMessages flag, not set here, is what keeps
    // showWarnings off.
    app->initialising = false;
    app->AddWarning(0);
    JournalState* a = AddState("a");
    manager.JumpToState("a");
    EXPECT_FALSE(a->showWarnings);
}

TEST_F(StateTest, GoToNextChangesOnlyWhenANextStateIsSet)
{
    JournalState* a = AddState("a");
    AddState("b");
    // nextState is still empty, so the call does nothing and the manager goes on reporting
    // "unknown", its name for no current state.
    a->GoToNext();
    EXPECT_EQ(manager.GetCurrentStateName(), "unknown");
    a->nextState = "b";
    a->GoToNext();
    EXPECT_EQ(manager.GetCurrentStateName(), "b") << "straight there without a current state";
    journal.clear();
    // Now b is current, so the journal holds the request for a transition and no exit or entry.
    manager.Find("b")->nextState = "a";
    manager.Find("b")->GoToNext();
    EXPECT_EQ(journal, Journal{"transition  to a []"}) << "behind a random transition";
}

} // namespace
