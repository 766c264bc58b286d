#include "game/states/wyr_credit_state.h"

#include "engine/gameflow/game_flow_manager.h"
#include "game/app/wyr_app.h"

void WyrCreditState::OnReturn(int32_t /*event*/, ui::UIWidget* /*widget*/)
{
    gameflow::GameFlowManager::Get().ChangeState("", WyrApp::kMainMenuState, "", {});
}
