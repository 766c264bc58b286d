/*
 * Formats the stored play time for the credits screen and leads its return button to the main
 * menu.
 */
#include "game/states/wyr_credit_state.h"

#include <cstdio>

#include "engine/app/game_application.h"
#include "engine/gameflow/game_flow_manager.h"
#include "engine/rms/game_rms.h"
#include "game/states/wyr_game_state.h"
#include "game/states/wyr_main_menu_state.h"

void WyrCreditState::OnReturn(int32_t /*event*/, ui::UIWidget* /*widget*/)
{
    gameflow::GameFlowManager::Get().ChangeState(kTransition, WyrMainMenuState::kName, "", {});
}

std::string WyrCreditState::FormatPlayTime(int32_t seconds)
{
    if (seconds < 0)
        seconds = 0;
    char text[32];
    // For 3725 seconds: 3725 / 3600 is 1, 62 % 60 is 2 and 3725 % 60 is 5, giving "1:02:05". Hours
    // are neither padded nor wrapped.
    std::snprintf(text, sizeof(text), "%d:%.2d:%.2d", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return text;
}

std::string WyrCreditState::GetPlayTimeText() const
{
    const GameRMS* store = GameApp::GetRMS();
    // Without a store the text is "0:00:00".
    return FormatPlayTime(store ? store->GetIntVar(WyrGameState::kPlayTimeVariable) : 0);
}
