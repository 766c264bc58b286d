#include "game/wyr_play_state.h"

#include "engine/ui/ui_manager.h"
#include "engine/ui/ui_widget.h"
#include "hom/hom_inventory.h"

WyrPlayState::WyrPlayState(camera::FbCamera* camera) : HOMGameState(kName, camera, "") {}

void WyrPlayState::OnEnter()
{
    HOMGameState::OnEnter();
    // Loaded once; the manager keeps the panel for later visits.
    inventoryBar = ui::UIManager::Get().LoadPanel(kInventoryBarFile);
    if (!inventoryBar)
        return;
    inventoryBar->SetVisible(true);
    hom::HOMInventory::Current().CreateSlots(inventoryBar, 0);
}

void WyrPlayState::OnExit()
{
    if (inventoryBar)
        inventoryBar->SetVisible(false);
    HOMGameState::OnExit();
}
