#include "game/wyr_play_state.h"

#include "engine/ui/ui_manager.h"
#include "engine/ui/ui_widget.h"
#include "engine/util/string_utils.h"
#include "hom/hom_inventory.h"
#include "hom/save/profile_data.h"

WyrPlayState::WyrPlayState(camera::FbCamera* camera) : HOMGameState(kName, camera, "") {}

std::string WyrPlayState::ProfileRoom()
{
    const hom::ProfileInfo* profile = hom::HOMProfileData::Get().GetCurrent();
    if (profile && profile->currentSubgame && !profile->currentSubgame->currentRoom.empty())
        return profile->currentSubgame->currentRoom;
    return kFirstRoom;
}

void WyrPlayState::OnEnter()
{
    const std::string room = ProfileRoom();
    if (!currentRoom || !util::EqualsNoCase(hom::GameStateRooms::Current().Name(currentRoom), room))
        SetNextRoom(room, 0.0f, false);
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

bool WyrPlayState::GoToRoom(const std::string& name)
{
    if (!SwapRoom(name))
        return false;
    if (hom::ProfileInfo* profile = hom::HOMProfileData::Get().GetCurrent())
        profile->SetCurrentRoom(name, false);
    return true;
}

bool WyrPlayState::RenderOverUI()
{
    HOMGameState::RenderOverUI();
    if (inventoryBar && inventoryBar->IsVisible()) {
        inventoryBar->SetRenderTransform(math::Vec2(0.0f, 0.0f), 1.0f);
        inventoryBar->Render(false);
        inventoryBar->RenderPost();
    }
    return true;
}
