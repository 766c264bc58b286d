/*
 * Opens the travel map, judges its areas and leads from it into rooms. OpenMap refuses while the
 * game is busy and otherwise leaves it to RequestMap to choose how the current state is left. On
 * the map, WyrMapAreas decides which areas are open or new, and both travel and the entry hook
 * record visits there. GoToRoom is the way back into play and checks the room before anything is
 * recorded.
 */
#include "game/states/wyr_map_state.h"

#include "engine/app/game_application.h"
#include "engine/console/console.h"
#include "engine/gameflow/game_flow_manager.h"
#include "engine/gameflow/popups/popup_link.h"
#include "engine/gameflow/popups/ui_popup_manager.h"
#include "engine/gameflow/ui_state.h"
#include "engine/input/keyboard.h"
#include "engine/rms/game_rms.h"
#include "engine/ui/ui_manager.h"
#include "engine/ui/ui_widget.h"
#include "engine/ui/widget_event.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "game/data/wyr_map_areas.h"
#include "game/hud/wyr_map_link.h"
#include "game/popups/lose_focus_popup.h"
#include "game/states/wyr_game_state.h"
#include "game/states/wyr_map_preview.h"
#include "hom/map/hom_map_data.h"
#include "hom/overlays/hom_popup_container.h"
#include "hom/save/room_save_data.h"
#include "hom/tables/room_data.h"
#include "platform/win32/virtual_keys.h"

namespace {

// The area named so, else the first whose rooms hold that room.
const hom::MapAreaInfo* AreaOfTravel(const std::string& room)
{
    hom::HOMMapAreaData& areas = hom::HOMMapAreaData::Get();
    const hom::MapAreaInfo* area = areas.Find(room);
    return area ? area : areas.FindAreaByRoom(room);
}

} // namespace

WyrMapState::WyrMapState(camera::FbCamera* camera) : HOMMapState(kName, camera, kScreenFile) {}

void WyrMapState::BindOpenButton(gameflow::GameState* play)
{
    auto* screen = dynamic_cast<gameflow::UIState*>(play);
    ui::UIWidget* button = screen ? screen->FindWidget(WyrMapLink::kOpenButton) : nullptr;
    // The callback carries no object and captures nothing, so it does not depend on the lifetime
    // of a map state; OpenMap looks the map up when clicked.
    if (button)
        button->SetEventCallback(ui::kEventLmbRelease, nullptr, [](void*, int32_t, ui::UIWidget*) { OpenMap(true); });
}

void WyrMapState::OpenMap(bool zoomOut)
{
    gameflow::GameFlowManager& flow = gameflow::GameFlowManager::Get();
    auto* map = dynamic_cast<WyrMapState*>(flow.Find(kName));
    // Not while the room being left is busy or already on its way elsewhere.
    auto* from = dynamic_cast<hom::HOMGameState*>(flow.GetCurrentState());
    // A current state that is not a hidden-object state leaves from null and skips the two room
    // checks.
    if (!map || flow.IsChanging() || (from && (from->IsBusy() || from->IsRoomChangePending())))
        return;
    RequestMap(zoomOut);
}

// Makes none of OpenMap's checks for a busy room or a change under way, so a direct caller has to
// be sure of them.
void WyrMapState::RequestMap(bool zoomOut)
{
    gameflow::GameFlowManager& flow = gameflow::GameFlowManager::Get();
    auto* map = dynamic_cast<WyrMapState*>(flow.Find(kName));
    if (!map)
        return;
    // Set ahead of the change, so that the map finds it when entered.
    map->zoomOut = zoomOut;
    auto* from = dynamic_cast<hom::HOMGameState*>(flow.GetCurrentState());
    // From play, the room is told its next state and leaves by itself; from other states the flow
    // changes through the map's named transition.
    if (from && util::EqualsNoCase(flow.GetCurrentStateName(), WyrGameState::kName))
        from->SetNextState(kName, -1.0f, false);
    else
        flow.ChangeState(kTransition, kName, "", {});
}

void WyrMapState::OnEnter()
{
    playClock.Start();
    const GameRMS* store = GameApp::GetRMS();
    // Taken before the base's entry runs. Without a store or a current profile, or with a value
    // other than 1, the map counts as not seen.
    mapSeenBefore = store && store->GetCurrentProfile() && store->GetIntVar(kMapSeenVariable) == 1;
    HOMMapState::OnEnter();
}

void WyrMapState::OnExit()
{
    playClock.Stop();
    HOMMapState::OnExit();
}

void WyrMapState::Resume()
{
    HOMMapState::Resume();
    LoseFocusPopup::Show();
}

void WyrMapState::OnKeyDown(const input::KeyState& key)
{
    // An open console or a text field being typed in keeps the keys from the map, Escape included.
    if (console::Console::Instance().open || ui::UIManager::Get().IsTextInputActive())
        return;
    if (key.code != platform::VK_ESCAPE) {
        HOMMapState::OnKeyDown(key);
        return;
    }
    // As in play: Escape closes the top popup; with none open it pauses.
    if (gameflow::PopupLink::Current().CloseTopPopup() || gameflow::UIPopupManager::Get().CountOpen() > 0)
        return;
    // Reached only with no popup open: one that CloseTopPopup did not close still counts above and
    // holds the pause back.
    hom::HOMPopupContainer::Get().Show(kPausePopup, "", nullptr);
}

bool WyrMapState::GoToRoom(const std::string& room)
{
    if (room.empty() || !hom::RoomData::Get().Find(room)) {
        LOG_MSG(util::MSG_BADDATA, "wyr_map_state") << "The map cannot lead to the room '" << room
                                                    << "': " << hom::RoomData::kFile << " has no row of that name";
        return false;
    }
    // A room that belongs to no area is entered all the same, with no visit recorded.
    if (const hom::MapAreaInfo* area = AreaOfTravel(room))
        WyrMapAreas::MarkAreaVisited(area->Name, false);
    EnterPlay(room, false, this);
    return true;
}

bool WyrMapState::IsAreaUnlocked(const hom::MapAreaInfo* area) { return area && WyrMapAreas::IsAreaOpen(area->Name); }

bool WyrMapState::IsAreaNew(const hom::MapAreaInfo* area) { return area && WyrMapAreas::IsAreaNew(area->Name); }

// Uses the hook for its side effect: an area whose start room is no longer new is marked visited.
// The answer is false on all paths and the entry itself is left unchanged.
bool WyrMapState::OverrideEntry(MapEntry& entry)
{
    if (!entry.area || entry.state == kLocked || entry.state == kHidden)
        return false;
    const hom::RoomInfo* room = hom::RoomData::Get().Find(entry.area->StartRoom.Select());
    if (room && !hom::HOMRoomSaveData::Get().IsRoomNew(room))
        WyrMapAreas::MarkAreaVisited(entry.area->Name, false);
    return false;
}

void WyrMapState::OnAreaClicked(const MapEntry& entry)
{
    if (entry.state != kOpen && entry.state != kCurrent)
        return;
    // The current area starts from its currentItem when it has one; an open area, or a current one
    // without it, uses item.
    StartArea(entry.area, entry.state == kCurrent && entry.currentItem ? entry.currentItem : entry.item);
}

// The preview holds a plain pointer to this map, so the map has to stay alive as long as the
// preview uses it.
hom::HOMMapPreview* WyrMapState::CreatePreview() { return new WyrMapPreview(this); }
