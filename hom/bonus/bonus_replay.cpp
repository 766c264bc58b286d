/*
 * Moves the player into a replay and back to the bonus menu. StartReplay either lets the running
 * hidden-object state make the switch or changes the game flow itself, and ReturnToBonusMenu
 * signals the menu through a global flag.
 */
#include "hom/bonus/bonus_replay.h"

#include "engine/gameflow/game_flow_manager.h"
#include "hom/bonus/bonus_content_enumerator.h"
#include "hom/bonus/hom_ce_bonus_ui.h"
#include "hom/game_state/hom_game_state.h"
#include "hom/overlays/hom_popup_container.h"
#include "hom/overlays/hom_popup_manager.h"

namespace hom {

void StartReplay(HOMGameState& replay, const std::string& entryName)
{
    // Set before either branch, since both lead into the replay state, which takes its entry from
    // the pending room.
    replay.SetNextRoom(entryName, -1.0f, false);
    gameflow::GameFlowManager& flow = gameflow::GameFlowManager::Get();
    HOMGameState* active = HOMGameState::GetActive();
    if (active && active == flow.GetCurrentState()) {
        active->SetNextState(replay.stateName, -1.0f, true);
        return;
    }
    HOMPopupManager::Get().CloseAll(true);
    flow.ChangeState(replay.GetStateTransitionName(), replay.stateName, "", {});
}

std::string ReplayReturnState(const gameflow::GameState* replay)
{
    const gameflow::GameState* previous = gameflow::GameFlowManager::Get().GetPreviousState();
    return previous && previous != replay ? previous->name : std::string();
}

void ReturnToBonusMenu()
{
    // Must precede Show: the menu reads and clears this flag while it is being shown.
    g_bonusReturningFromReplay = true;
    HOMPopupContainer::Get().Show(HOMCEBonusUI::kName, "", nullptr);
}

} // namespace hom
