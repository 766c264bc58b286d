#include "engine/gameflow/game_state.h"

#include "engine/app/game_application.h"
#include "engine/audio/audio.h"
#include "engine/gameflow/cursor_requests.h"
#include "engine/gameflow/game_flow_manager.h"
#include "engine/util/clock.h"
#include "engine/util/log.h"

namespace gameflow {

namespace {

#define STATE_LOG(level) LOG_MSG((level), "game_state")

// Whether any state was entered since the states began, and whether the
// application's warnings still wait for a state to show them.
bool g_anyEntered = false;
bool g_deferredWarnings = false;

void ResetCursor() { CursorRequests::Current().SetDefaultCursor(true, true); }

} // namespace

void GameState::ForgetEntries()
{
    g_anyEntered = false;
    g_deferredWarnings = false;
}

void GameState::OnEnter()
{
    GameApp* app = GameApp::Get();
    if (!g_anyEntered) {
        g_anyEntered = true;
        g_deferredWarnings = app && app->ShowsOwnMessages();
    }
    STATE_LOG(util::MSG_COMMENT) << "Entering game state " << name;
    enterTime = util::GetTimeSecondsF();
    entered = true;
    ResetCursor();
    // While the application still loads, the warnings wait for a later entry.
    if (g_deferredWarnings && app && !app->initialising) {
        showWarnings = true;
        g_deferredWarnings = false;
    }
}

void GameState::OnExit()
{
    STATE_LOG(util::MSG_COMMENT) << "Exiting game state " << name;
    GameFlowManager::Get().GetAudio().PlaySound("screen_transition", 1.0f);
    ResetCursor();
    entered = false;
}

void GameState::Tick(float /*dt*/)
{
    if (showWarnings) {
        GameApp* app = GameApp::Get();
        if (app)
            app->ShowMessage();
        showWarnings = app && !app->warnings.empty();
    }
    CursorRequests::Current().Update(false);
}

// ChangeState jumps straight to the state when none is current or pending.
void GameState::GoToNext()
{
    if (!nextState.empty())
        GameFlowManager::Get().ChangeState("", nextState, "", FlowCallback());
}

} // namespace gameflow
