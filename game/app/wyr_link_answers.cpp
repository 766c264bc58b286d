/*
 * Passes the save store's events and the map button on to the game's states. Both handlers look up
 * the current state when the event arrives and do nothing if a different one is showing, so a
 * change made elsewhere is not queued for later.
 */
#include "game/app/wyr_link_answers.h"

#include "engine/gameflow/game_flow_manager.h"
#include "game/states/wyr_game_state.h"
#include "game/states/wyr_main_menu_state.h"
#include "game/states/wyr_map_state.h"
#include "hom/game_state/hom_game_ui.h"

namespace {
// The subscriber the answers are known by.
char storeAnswers;
} // namespace

void WyrStoreAnswers::Subscribe()
{
    // The variable's address is the key, not its value; Unsubscribe has to pass the same address
    // to both events.
    WyrPlayerChangedEvent().Subscribe(&storeAnswers, &OnPlayerChanged, nullptr);
    WyrSubgameChangedEvent().Subscribe(&storeAnswers, &OnSubgameChanged, nullptr);
}

void WyrStoreAnswers::Unsubscribe()
{
    WyrPlayerChangedEvent().Unsubscribe(&storeAnswers);
    WyrSubgameChangedEvent().Unsubscribe(&storeAnswers);
}

void WyrStoreAnswers::OnPlayerChanged(WyrGameRMS*, void*, void*)
{
    if (auto* menu = dynamic_cast<WyrMainMenuState*>(gameflow::GameFlowManager::Get().GetCurrentState()))
        menu->Refresh();
}

void WyrStoreAnswers::OnSubgameChanged(WyrGameRMS*, void*, void*)
{
    if (gameflow::GameFlowManager::Get().GetCurrentStateName() != WyrGameState::kName)
        return;
    if (hom::HOMGameUI* display = hom::HOMGameUI::Get())
        display->OnEnter();
}

WyrMapAnswers& WyrMapAnswers::Get()
{
    static WyrMapAnswers answers;
    return answers;
}

void WyrMapAnswers::OpenMap(bool zoomOut) { WyrMapState::OpenMap(zoomOut); }
