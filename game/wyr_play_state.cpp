/*
 * Keeps the play state and the profile in step about the current room: OnEnter takes the room from
 * the profile, and GoToRoom writes it back after a successful swap. The constructor also ties the
 * screen's hint button to the state.
 */
#include "game/wyr_play_state.h"

#include "engine/ui/ui_widget.h"
#include "engine/util/string_utils.h"
#include "hom/inventory/hom_inventory.h"
#include "hom/save/profile_data.h"
#include "hom/sys_opt/hom_sys_opt.h"

WyrPlayState::WyrPlayState(camera::FbCamera* camera) : HOMGameState(kName, camera, kScreenFile)
{
    hom::HOMSysOpt* policy = hom::HOMSysOpt::Get();
    if (ui::UIWidget* button = policy ? FindWidget(policy->GetHintButtonName()) : nullptr)
        button->SetEventCallback<&WyrPlayState::OnHintButton>(ui::kEventLmbRelease, this);
}

std::string WyrPlayState::ProfileRoom()
{
    const hom::ProfileInfo* profile = hom::HOMProfileData::Get().GetCurrent();
    // A missing profile, a missing subgame and an empty room name all lead to the first room.
    if (profile && profile->currentSubgame && !profile->currentSubgame->currentRoom.empty())
        return profile->currentSubgame->currentRoom;
    return kFirstRoom;
}

void WyrPlayState::OnEnter()
{
    const std::string room = ProfileRoom();
    // Names are compared without regard to case, so "Hall" and "hall" do not cause a room change.
    if (!currentRoom || !util::EqualsNoCase(hom::GameStateRooms::Current().Name(currentRoom), room))
        SetNextRoom(room, 0.0f, false);
    HOMGameState::OnEnter();
    if (!panels.empty())
        hom::HOMInventory::Current().CreateSlots(panels.front(), 0);
}

bool WyrPlayState::GoToRoom(const std::string& name)
{
    // The swap comes first, so a failed one leaves the profile's room as it was.
    if (!SwapRoom(name))
        return false;
    if (hom::ProfileInfo* profile = hom::HOMProfileData::Get().GetCurrent())
        profile->SetCurrentRoom(name, false);
    return true;
}

void WyrPlayState::OnHintButton(int32_t /*event*/, ui::UIWidget* /*widget*/) { Hint(0); }
