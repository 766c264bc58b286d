/*
 * Opens play on the room the profile names, records the player's moves between rooms in that
 * profile and takes Escape as the way out to the main menu. The profile's current room links one
 * visit to the next: OnEnter reads it through ProfileRoom, and GoToRoom updates it after a
 * successful swap, so a later entry opens where the player last stood. Escape, and GoToRoom at a
 * high enough save level, then ask the application's store to save.
 */
#include "game/states/wyr_play_state.h"

#include "engine/app/game_application.h"
#include "engine/dd/debug_menu.h"
#include "engine/gameflow/game_flow_manager.h"
#include "engine/gameflow/popups/popup_link.h"
#include "engine/input/keyboard.h"
#include "engine/rms/game_rms.h"
#include "engine/ui/ui_widget.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "game/wyr_app.h"
#include "game/wyr_entry.h"
#include "game/wyr_tutorial.h"
#include "hom/inventory/hom_inventory.h"
#include "hom/save/profile_data.h"
#include "hom/sys_opt/hom_sys_opt.h"
#include "hom/tables/room_data.h"
#include "platform/win32/message_box.h"
#include "platform/win32/virtual_keys.h"

namespace {

// The save level from which the loads of main rooms save, once the
// profile names the room (the room's own load saves before it does).
constexpr int32_t kMainRoomSaveLevel = 1;
constexpr const char* kWidgetsDemoItem = "Widgets demo";
constexpr const char* kWidgetsDemoCategory = "Render Debug";
constexpr int32_t kWidgetsDemoOrder = 9100;

void Save()
{
    // Without a store nothing is saved and the caller is not told.
    if (GameRMS* store = GameApp::GetRMS())
        store->Save();
}

void OpenWidgetsDemo(uintptr_t, uintptr_t)
{
    gameflow::GameFlowManager::Get().ChangeState("", WyrApp::kWidgetsState, "", {});
}

} // namespace

WyrPlayState::WyrPlayState(camera::FbCamera* camera) : HOMGameState(kName, camera, kScreenFile)
{
    hud_ = std::make_unique<WyrGameUI>();
    hom::HOMSysOpt* policy = hom::HOMSysOpt::Get();
    // Without a policy, or when the screen lacks the button it names, the hint button is left
    // unbound and the state is still built.
    if (ui::UIWidget* button = policy ? FindWidget(policy->GetHintButtonName()) : nullptr)
        button->SetEventCallback<&WyrPlayState::OnHintButton>(ui::kEventLmbRelease, this);
}

std::string WyrPlayState::ProfileRoom()
{
    const hom::ProfileInfo* profile = hom::HOMProfileData::Get().GetCurrent();
    if (profile && profile->currentSubgame && !profile->currentSubgame->currentRoom.empty())
        return profile->currentSubgame->currentRoom;
    // No profile, no subgame and an empty room name all end here, so callers need not handle an
    // empty result.
    return kFirstRoom;
}

void WyrPlayState::OnEnter()
{
    const std::string room = ProfileRoom();
    // The names are compared without regard to case, so a current room "Hall" matches a profile's
    // "hall" and is kept. The room is requested before the base class enters, so its entry already
    // finds the request made.
    if (!currentRoom || !util::EqualsNoCase(hom::GameStateRooms::Current().Name(currentRoom), room))
        SetNextRoom(room, 0.0f, false);
    HOMGameState::OnEnter();
    if (!panels.empty())
        hom::HOMInventory::Current().CreateSlots(panels.front(), 0);
}

bool WyrPlayState::GoToRoom(const std::string& name)
{
    // The swap comes before any change to the profile, so a room that fails to load never becomes
    // the profile's current room.
    if (!SwapRoom(name)) {
        // With no room to stand in, the player is told which file failed and
        // goes back to the menu instead of facing an empty screen.
        if (!currentRoom) {
            const hom::RoomInfo* record = hom::RoomData::Get().Find(name);
            const std::string text = "The room '" + name + "' could not be loaded from " +
                                     (record ? record->file : std::string("its files")) + ".";
            LOG_MSG(util::MSG_ERROR, "wyr_play_state") << text;
            platform::ShowMessageBox(kWyrTitle, text, platform::MessageBoxKind::Error);
            gameflow::GameFlowManager::Get().ChangeState(kLeaveTransition, WyrApp::kMainMenuState, "", {});
        }
        // Reached with a room still current too: then the player sees no message and the false
        // result is the only sign.
        return false;
    }
    if (hom::ProfileInfo* profile = hom::HOMProfileData::Get().GetCurrent())
        profile->SetCurrentRoom(name, false);
    // At a save level of 0 the new room stands in the profile but is not saved from here.
    if (hom::GetSaveLevel() >= kMainRoomSaveLevel)
        Save();
    return true;
}

bool WyrPlayState::ResumesTutorialOnEnter() { return WyrTutorial::ResumesOnEnter(); }

void WyrPlayState::OnKeyDown(const input::KeyState& key)
{
    if (key.code != platform::VK_ESCAPE) {
        HOMGameState::OnKeyDown(key);
        return;
    }
    gameflow::GameFlowManager& flow = gameflow::GameFlowManager::Get();
    // The popup is tried first because closing it uses up the key: one press closes one popup and
    // does not also leave the room.
    if (gameflow::PopupLink::Current().CloseTopPopup() || IsBusy() || IsRoomChangePending() || flow.IsChanging())
        return;
    Save();
    flow.ChangeState(kLeaveTransition, WyrApp::kMainMenuState, "", {});
}

void WyrPlayState::AddDebugMenu()
{
    HOMGameState::AddDebugMenu();
    // Its category goes with the state's own entries when the state exits.
    dd::DebugMenu::Instance().AddItem(kWidgetsDemoItem, kWidgetsDemoCategory, kWidgetsDemoOrder, true,
                                      &OpenWidgetsDemo);
}

void WyrPlayState::OnHintButton(int32_t /*event*/, ui::UIWidget* /*widget*/) { Hint(0); }
