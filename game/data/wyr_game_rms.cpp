#include "game/data/wyr_game_rms.h"

#include "engine/gameflow/game_flow_manager.h"
#include "game/data/wyr_map_areas.h"
#include "game/data/wyr_play_clock.h"
#include "game/states/wyr_game_state.h"
#include "game/states/wyr_main_menu_state.h"
#include "hom/game_state/hom_game_ui.h"
#include "hom/map/hom_map_data.h"

namespace {

// The menu shows the player now current, while it is the state shown.
void RefreshMenu()
{
    if (auto* menu = dynamic_cast<WyrMainMenuState*>(gameflow::GameFlowManager::Get().GetCurrentState()))
        menu->Refresh();
}

} // namespace

int32_t WyrGameRMS::CurrentDifficulty()
{
    const HOMGameRMS* store = HOMGameRMS::Get();
    return store ? store->GetIntVar(kDifficultyVariable) : kEasyDifficulty;
}

void WyrGameRMS::ClearRunVariables(GameRMS& store)
{
    for (int32_t slot = 0; slot < kMaxProfiles; ++slot)
        if (GameRMSProfile* profile = store.GetProfile(slot))
            for (int32_t variable = kFirstRunVariable; variable <= kLastRunVariable; ++variable)
                profile->SetIntVar(variable, 0);
}

bool WyrGameRMS::Save()
{
    WyrPlayClock::AddRunning();
    return HOMGameRMS::Save();
}

bool WyrGameRMS::OnProfileAdded(int32_t index)
{
    if (!HOMGameRMS::OnProfileAdded(index))
        return false;
    if (const hom::MapAreaInfo* first = hom::HOMMapAreaData::Get().FirstArea())
        WyrMapAreas::SetAreaState(first->Name, true, true);
    Save();
    RefreshMenu();
    return true;
}

void WyrGameRMS::OnProfileSelected(int32_t index)
{
    HOMGameRMS::OnProfileSelected(index);
    Save();
    RefreshMenu();
}

void WyrGameRMS::OnSubgameChanged(const std::string& /*oldSubgame*/, const std::string& /*newSubgame*/)
{
    // In play the display shows the new subgame's map, locket and buttons.
    if (gameflow::GameFlowManager::Get().GetCurrentStateName() != WyrGameState::kName)
        return;
    if (hom::HOMGameUI* display = hom::HOMGameUI::Get())
        display->OnEnter();
}
