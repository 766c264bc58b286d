/*
 * Runs the engine's loading tick, then asks for the main menu once phase 6 is reached.
 */
#include "game/wyr_loading_state.h"

#include "engine/gameflow/game_flow_manager.h"
#include "game/wyr_app.h"

void WyrLoadingState::Tick(float dt)
{
    gameflow::LoadingState::Tick(dt);
    if (phase < 6 || handedOver_)
        return;
    // Later ticks return early, so the change is requested only once.
    handedOver_ = true;
    gameflow::GameFlowManager::Get().ChangeState("fade", WyrApp::kMainMenuState, "", {});
}
