#include "game/states/wyr_game_state.h"

#include "engine/app/game_application.h"
#include "engine/console/console.h"
#include "engine/gameflow/game_flow_manager.h"
#include "engine/gameflow/popups/popup_link.h"
#include "engine/gameflow/popups/ui_popup_manager.h"
#include "engine/input/keyboard.h"
#include "engine/input/modifier_keys.h"
#include "engine/rms/game_rms.h"
#include "engine/tutorial/tutorial_data.h"
#include "engine/ui/ui_manager.h"
#include "engine/ui/ui_widget.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "game/data/wyr_game_rms.h"
#include "game/data/wyr_title.h"
#include "game/hud/wyr_hud_link.h"
#include "game/journal/wyr_tutorial.h"
#include "game/popups/lose_focus_popup.h"
#include "game/states/wyr_main_menu_state.h"
#include "hom/inventory/hom_inventory.h"
#include "hom/overlays/minigame/hom_minigame_holder_links.h"
#include "hom/overlays/hom_popup_container.h"
#include "hom/rooms/hom_room.h"
#include "hom/save/profile_data.h"
#include "hom/sys_opt/developer_policy.h"
#include "hom/tables/room_data.h"
#include "hom/tables/story/hint_data.h"
#include "platform/win32/message_box.h"
#include "platform/win32/virtual_keys.h"

namespace {

constexpr const char* kLogTag = "wyr_game_state";

void Save()
{
    if (GameRMS* store = GameApp::GetRMS())
        store->Save();
}

bool DeveloperMode()
{
    hom::HOMDeveloperPolicy* policy = hom::HOMDeveloperPolicy::Get();
    return policy && policy->IsDeveloperMode();
}

bool OverlayOrPopupOpen()
{
    return hom::GameStateOverlays::Current().HasOpen() || gameflow::UIPopupManager::Get().CountOpen() > 0;
}

WyrGameState* FindGameState()
{
    return dynamic_cast<WyrGameState*>(gameflow::GameFlowManager::Get().Find(WyrGameState::kName));
}

// The asking state switches itself; without one the flow fades to play.
void SwitchToPlay(hom::HOMGameState* asking)
{
    if (asking)
        asking->SetNextState(WyrGameState::kName, -1.0f, false);
    else
        gameflow::GameFlowManager::Get().ChangeState(WyrGameState::kTransition, WyrGameState::kName, "", {});
}

} // namespace

WyrGameState::WyrGameState(camera::FbCamera* camera) : HOMGameState(kName, camera, kScreenFile)
{
    // The display binds the screen's buttons, the hint button among them.
    hud_ = std::make_unique<WyrGameUI>();
}

std::string WyrGameState::ProfileRoom()
{
    const hom::ProfileInfo* profile = hom::HOMProfileData::Get().GetCurrent();
    if (profile && profile->currentSubgame && !profile->currentSubgame->currentRoom.empty())
        return profile->currentSubgame->currentRoom;
    return kFirstRoom;
}

void WyrGameState::OnEnter()
{
    playClock.Start();
    // A room or a chapter asked for by the start of play goes first.
    if (nextRoomName.empty() && nextChapterName.empty()) {
        const std::string room = ProfileRoom();
        if (!currentRoom || !util::EqualsNoCase(hom::GameStateRooms::Current().Name(currentRoom), room))
            SetNextRoom(room, 0.0f, false);
    }
    HOMGameState::OnEnter();
    if (!panels.empty())
        hom::HOMInventory::Current().CreateSlots(panels.front(), 0);
}

void WyrGameState::OnExit()
{
    playClock.Stop();
    HOMGameState::OnExit();
}

bool WyrGameState::GoToRoom(const std::string& name)
{
    const bool firstEntry = WyrProgressCounters::IsNewRoom(name);
    if (!SwapRoom(name)) {
        // With no room to stand in, the player is told which file failed and
        // goes back to the menu instead of facing an empty screen.
        if (!currentRoom) {
            const hom::RoomInfo* record = hom::RoomData::Get().Find(name);
            const std::string text = "The room '" + name + "' could not be loaded from " +
                                     (record ? record->file : std::string("its files")) + ".";
            LOG_MSG(util::MSG_ERROR, kLogTag) << text;
            platform::ShowMessageBox(kWyrTitle, text, platform::MessageBoxKind::Error);
            gameflow::GameFlowManager::Get().ChangeState(kLeaveTransition, WyrMainMenuState::kName, "", {});
        }
        return false;
    }
    if (hom::ProfileInfo* profile = hom::HOMProfileData::Get().GetCurrent())
        profile->SetCurrentRoom(name, false);
    // The inventory takes in the room it now stands in.
    if (hom::HOMInventory::HasCurrent())
        hom::HOMInventory::Current().Tick(0.0f);
    WyrProgressCounters::OnRoomEntered(firstEntry);
    if (hom::GetSaveLevel() >= kRoomSaveLevel)
        Save();
    return true;
}

bool WyrGameState::TutorialMayCancelState(const std::string& name)
{
    return !util::EqualsNoCase(name, WyrMainMenuState::kName);
}

bool WyrGameState::ResumesTutorialOnEnter() { return !pendingTutorial && WyrTutorial::ResumesOnEnter(); }

bool WyrGameState::IsPaused() { return WyrHudLink::Current().IsPanelSliding(); }

void WyrGameState::OnTick(float /*dt*/, bool /*flag*/)
{
    if (!pendingTutorial)
        return;
    if (WyrGameRMS::CurrentDifficulty() <= WyrGameRMS::kMediumDifficulty) {
        // An overlay still queued opens over whatever starts now: the story
        // a new game's first room opens with must come before the offer.
        if (OverlayOrPopupOpen() || hom::GameStateOverlays::Current().HasPending())
            return;
        const tutorial::TutorialInfo* first = tutorial::TutorialData::Get().GetFirstInfo(false);
        if (!first) {
            pendingTutorial = false;
            return;
        }
        StartTutorial(first->Name);
    }
    // Offered, or on hard skipped but counted as offered.
    if (GameRMS* store = GameApp::GetRMS())
        store->SetIntVar(WyrTutorial::kTutorialStageVar, 1);
    pendingTutorial = false;
}

bool WyrGameState::RunHintAction(const hom::GlobalHintView* record, int32_t mode, hom::HOMRoom* room)
{
    // Hard shows no global hint; elsewhere the display shows it, or the
    // room does when the display does not.
    if (WyrGameRMS::CurrentDifficulty() > WyrGameRMS::kMediumDifficulty)
        return true;
    if (!record)
        return false;
    // The same text the room would show: the hint's wording for this room.
    const std::string key = mode == 1 ? record->activeHint + "_explicit" : record->activeHint;
    const std::string roomName = room ? room->GetName() : std::string();
    return WyrHudLink::Current().ShowGlobalHint(hom::HintData::Get().GetHintText(key, roomName, hom::IsHintInProgress()));
}

bool WyrGameState::DeveloperKey(const input::KeyState& key)
{
    if (!DeveloperMode())
        return false;
    const bool ctrl = input::IsCtrlDown();
    hom::GameStateRooms& rooms = hom::GameStateRooms::Current();
    switch (key.code) {
    case kCheatKey:
        if (!currentRoom)
            return true;
        if (ctrl)
            rooms.RunActions(currentRoom, kCheatAction);
        else
            hom::OpenMinigameOverlay(currentRoom, kTestMinigame, "");
        return true;
    case kDumpKey:
        if (ctrl)
            DumpState();
        return ctrl;
    case kMapKey:
        if (ctrl && currentRoom)
            rooms.RunActions(currentRoom, kMapAction);
        return ctrl;
    case kLoseFocusKey:
        if (ctrl && !OverlayOrPopupOpen())
            LoseFocusPopup::Show();
        return ctrl;
    case kRoomCheatKey:
        if (ctrl && currentRoom && !hom::GameStateOverlays::Current().HasOpen())
            hom::HOMPopupContainer::Get().Show(kRoomCheatPopup, "", nullptr);
        return ctrl;
    default: return false;
    }
}

void WyrGameState::OnKeyDown(const input::KeyState& key)
{
    // An editor open over the room hears every key, Escape included.
    if (layoutEditor || gridEditor || hom::GameStateOverlays::Current().MinigameEditorRuns()) {
        HOMGameState::OnKeyDown(key);
        return;
    }
    // Typing into a text field, or into the console, is no key of the game.
    if (console::Console::Instance().open || ui::UIManager::Get().IsTextInputActive())
        return;
    if (key.code != platform::VK_ESCAPE) {
        if (!DeveloperKey(key))
            HOMGameState::OnKeyDown(key);
        return;
    }
    // Escape closes the top popup; with none open it pauses the game.
    if (gameflow::PopupLink::Current().CloseTopPopup() || gameflow::UIPopupManager::Get().CountOpen() > 0)
        return;
    hom::HOMPopupContainer::Get().Show(kPausePopup, "", nullptr);
}

void WyrGameState::Resume()
{
    HOMGameState::Resume();
    LoseFocusPopup::Show();
}


void EnterPlay(const std::string& room, bool tutorial, hom::HOMGameState* asking)
{
    WyrGameState* game = FindGameState();
    if (!game)
        return;
    game->StopTutorial();
    game->SetNextRoom(room, -1.0f, false);
    game->pendingTutorial = tutorial;
    SwitchToPlay(asking);
}

void EnterPlayAtChapter(const std::string& chapter, hom::HOMGameState* asking)
{
    WyrGameState* game = FindGameState();
    if (!game)
        return;
    game->StopTutorial();
    game->SetNextChapter(chapter, -1.0f, false, true);
    game->pendingTutorial = false;
    SwitchToPlay(asking);
}

void AddPlayTimeSinceEnter()
{
    if (WyrGameState* game = FindGameState())
        game->AddPlayTimeSinceEnter();
}
