#include "game/states/wyr_map_state.h"

#include "engine/gameflow/game_flow_manager.h"
#include "engine/gameflow/ui_state.h"
#include "engine/ui/ui_widget.h"
#include "engine/ui/widget_event.h"
#include "engine/util/log.h"
#include "game/states/wyr_game_state.h"
#include "game/states/wyr_map_preview.h"
#include "hom/map/hom_map_data.h"
#include "hom/save/hom_game_rms.h"
#include "hom/save/profile_data.h"
#include "hom/tables/room_data.h"

WyrMapState::WyrMapState(camera::FbCamera* camera) : HOMMapState(kName, camera, kScreenFile) {}

void WyrMapState::BindOpenButton(gameflow::GameState* play)
{
    auto* screen = dynamic_cast<gameflow::UIState*>(play);
    ui::UIWidget* button = screen ? screen->FindWidget(kOpenButton) : nullptr;
    if (button)
        button->SetEventCallback(ui::kEventLmbRelease, nullptr, [](void*, int32_t, ui::UIWidget*) { Open(); });
}

void WyrMapState::Open()
{
    gameflow::GameFlowManager& flow = gameflow::GameFlowManager::Get();
    auto* map = dynamic_cast<WyrMapState*>(flow.Find(kName));
    // Not while the room being left is busy or already on its way elsewhere.
    auto* from = dynamic_cast<hom::HOMGameState*>(flow.GetCurrentState());
    if (!map || flow.IsChanging() || (from && (from->IsBusy() || from->IsRoomChangePending())))
        return;
    map->zoomOut = true;
    flow.ChangeState(kTransition, kName, "", {});
}

bool WyrMapState::GoToRoom(const std::string& room)
{
    if (room.empty() || !hom::RoomData::Get().Find(room)) {
        LOG_MSG(util::MSG_BADDATA, "wyr_map_state") << "The map cannot lead to the room '" << room
                                                    << "': " << hom::RoomData::kFile << " has no row of that name";
        return false;
    }
    if (hom::ProfileInfo* profile = hom::HOMProfileData::Get().GetCurrent())
        profile->SetCurrentRoom(room, false);
    SetNextState(WyrGameState::kName, -1.0f, false);
    return true;
}

bool WyrMapState::IsAreaUnlocked(const hom::MapAreaInfo* area)
{
    return area && hom::RoomData::Get().Find(area->StartRoom.Select()) != nullptr;
}

bool WyrMapState::IsAreaNew(const hom::MapAreaInfo* area)
{
    const hom::RoomInfo* room = area ? hom::RoomData::Get().Find(area->StartRoom.Select()) : nullptr;
    HOMGameRMS* store = HOMGameRMS::Get();
    return room && store && !room->enterKeyword.empty() && !store->TestKeywords(room->enterKeyword, false, nullptr);
}

void WyrMapState::OnAreaClicked(const MapEntry& entry)
{
    if (entry.state != kOpen && entry.state != kCurrent)
        return;
    StartArea(entry.area, entry.state == kCurrent && entry.currentItem ? entry.currentItem : entry.item);
}

hom::HOMMapPreview* WyrMapState::CreatePreview() { return new WyrMapPreview(this); }
