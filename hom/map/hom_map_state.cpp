/*
 * Runs the map screen as a game state: entering picks the current map and lays it out, ticks drive
 * the zoom and the hover, a release clicks the hovered area, and the back button or the end of a
 * zoom leaves for a room. Releases, presses and the back button are ignored while a zoom or the
 * preview is busy. The zoom effect reaches the state through a small host object, which must
 * outlive it.
 */
#include "hom/map/hom_map_state.h"

#include "engine/lang/str_man.h"
#include "engine/ui/ui_widget.h"
#include "engine/ui/widget_event.h"
#include "engine/util/log.h"
#include "engine/util/utf.h"
#include "hom/sys_opt/hom_interaction_manager.h"
#include "hom/items/hom_item.h"
#include "hom/items/kinds/hom_map_preview.h"
#include "hom/map/hom_map_data.h"
#include "hom/room_fx/hom_map_fx.h"
#include "hom/rooms/hom_room.h"
#include "hom/save/profile_data.h"

namespace hom {

// What the map's zoom effect sees of the state: its room. A member rather
// than a base, so that the effect's view fields do not meet the state's own
// scroll position and scale.
class HOMMapState::FXHost : public HOMMapFXHost {
public:
    explicit FXHost(HOMMapState& owner) : state(owner) {}
    HOMRoom* MapRoom() override { return state.GetMapRoom(); }
    HOMMapState& state;
};

namespace {

constexpr const char* kBackButton = "back_btn";
constexpr const char* kLocationText = "location_text";

// A text key of the string table shows its text; any other text itself.
void ShowText(ui::UIWidget* widget, const std::string& text)
{
    widget->SetTextW(lang::StrMan::Instance().GetString(text, util::Utf8ToWide(text)));
}

} // namespace

// The host merely stores the reference, so passing the unfinished state is fine. The effect itself
// is made later, at the first GetMapFX.
HOMMapState::HOMMapState(const std::string& name, camera::FbCamera* camera, const std::string& screenFile)
    : HOMGameState(name, camera, screenFile), HOMMapObj(this), fxHost_(std::make_unique<FXHost>(*this))
{
}

HOMMapState::~HOMMapState()
{
    // The effect holds the host.
    mapFX.reset();
}

void HOMMapState::OnEnter()
{
    // Done once, and before Refresh, so the location text and the preview are in place when the
    // map is laid out.
    if (uiNotBound) {
        uiNotBound = false;
        BindUI();
    }
    HOMGameState::OnEnter();
    // Refresh loads this map if it differs from the one shown, and that load runs its own
    // Refresh(true); otherwise the existing room is only laid out again.
    pendingMap = HOMMapData::Get().GetCurrentMap();
    Refresh(false);
    // The flag pairs push and pop: entering twice pushes one lock, and OnExit pops only what was
    // pushed.
    if (!mapLocked_) {
        HOMInteractionManager::Get().PushLock(HOMInteractionManager::kLockMap);
        mapLocked_ = true;
    }
    wentBack = false;
    // Nothing is hovered on a fresh layout: no name from the last visit stays.
    if (locationText)
        locationText->SetText("");
}

void HOMMapState::BindUI()
{
    ui::UIWidget* panel = panels.empty() ? nullptr : panels.front();
    if (!panel)
        return;
    if (ui::UIWidget* back = panel->FindChild(kBackButton))
        back->SetEventCallback(ui::kEventLmbRelease, this,
                               [](void* self, int32_t, ui::UIWidget*) { static_cast<HOMMapState*>(self)->OnBack(); });
    locationText = panel->FindChild(kLocationText);
    if (locationText)
        locationText->SetText("");
    OnBindUI(panel);
    if (!preview) {
        // The base's CreatePreview returns null, so a map may go without a preview.
        preview.reset(CreatePreview());
        if (preview)
            preview->BindWidget(panel);
    }
}

void HOMMapState::OnExit()
{
    FinishEffectItems();
    if (mapLocked_) {
        HOMInteractionManager::Get().PopLock(HOMInteractionManager::kLockMap);
        mapLocked_ = false;
    }
    HOMGameState::OnExit();
}

bool HOMMapState::RenderBehindUI()
{
    HOMGameState::RenderBehindUI();
    RenderMap(position, scale);
    return true;
}

bool HOMMapState::RenderOverUI()
{
    HOMGameState::RenderOverUI();
    RenderOverlay(position, scale);
    return true;
}

bool HOMMapState::LoadMap(const std::string& mapName)
{
    const MapInfo* map = HOMMapData::Get().Find(mapName);
    if (!map) {
        LOG_MSG(util::MSG_WARNING, kLogTag) << "Warning: Could not load map " << mapName << " !!";
        return false;
    }
    // Loading the map already shown keeps its room and only repeats the first-time refresh.
    if (map != currentMap || !currentRoom) {
        // A room that does not load leaves the map shown as it was.
        if (!SwapRoom(map->Room))
            return false;
        currentMap = map;
    }
    Refresh(true);
    return true;
}

HOMRoom* HOMMapState::LoadMap(const MapInfo* map)
{
    return map && LoadMap(map->Name) ? currentRoom : nullptr;
}

void HOMMapState::OnTick(float dt, bool /*flag*/)
{
    // The effect moves first, so UpdateMap sees whether the zoom still runs after this tick. No
    // effect is created just for ticking.
    if (mapFX)
        mapFX->Tick(dt);
    UpdateMap(dt);
}

void HOMMapState::OnPress(Button button, Pointer pointer)
{
    if (!IsMapBusy())
        HOMGameState::OnPress(button, pointer);
}

void HOMMapState::OnRoomPress(const StateInput& event) { UpdateHover(event.position, false); }

void HOMMapState::OnRoomRelease(const StateInput& event)
{
    if (IsMapBusy())
        return;
    // The hover is brought to the release point before it is read, so the click goes to the area
    // under the release, not the one under the press.
    UpdateHover(event.position, false);
    if (const MapEntry* entry = HoveredEntry())
        OnAreaClicked(*entry);
}

void HOMMapState::OnBack()
{
    if (IsMapBusy())
        return;
    const ProfileInfo* profile = HOMProfileData::Get().GetCurrent();
    const SubGameInfo* subgame = profile ? profile->currentSubgame : nullptr;
    if (!subgame)
        return;
    // The previous room serves only when the current one is empty; with both empty the map stays
    // open.
    const std::string room = subgame->currentRoom.empty() ? subgame->previousRoom : subgame->currentRoom;
    if (room.empty())
        return;
    // Set before leaving, so code that runs during GoToRoom can already see it.
    wentBack = true;
    GoToRoom(room);
}

void HOMMapState::CreateMapFX() { mapFX = HOMMapFXFactory::Get().Create(GetMapFXName(), fxHost_.get()); }

HOMMapFX* HOMMapState::GetMapFX()
{
    if (!mapFX)
        CreateMapFX();
    return mapFX.get();
}

// Looks at mapFX directly, because GetMapFX would create the effect merely to ask.
bool HOMMapState::IsMapBusy() { return (mapFX && mapFX->IsRunning()) || HOMMapObj::IsMapBusy(); }

bool HOMMapState::ZoomTo(const math::Vec2& target, float targetZoom, const MapAreaInfo* area,
                         std::optional<math::Vec2> start, std::optional<float> startZoom)
{
    HOMMapFX* zoom = GetMapFX();
    if (!zoom)
        return false;
    // The area travels as its list index. Without an area there is no callback and the index is
    // -1, for which At returns null.
    zoom->Start(target, targetZoom, area ? &HOMMapState::OnZoomDone : nullptr, area ? area->index : -1, start,
                startZoom);
    return true;
}

void HOMMapState::OnZoomDone(HOMMapFXHost* host, int32_t areaIndex)
{
    // The start room is selected when the zoom ends, not when it starts. The cast holds because
    // CreateMapFX gives the effect an FXHost.
    if (const MapAreaInfo* area = HOMMapAreaData::Get().At(areaIndex))
        static_cast<FXHost*>(host)->state.GoToRoom(area->StartRoom.Select());
}

void HOMMapState::OnHover(const MapEntry* entry, HOMItem* item)
{
    HOMMapObj::OnHover(entry, item);
    if (!locationText)
        return;
    std::string text;
    if (entry && entry->state != kHidden) {
        // Locked areas use LockedText, open and current ones ActiveText, and the item's
        // description fills in when that is empty. With no entry or a hidden one the text stays
        // empty, so the last name does not linger.
        text = (entry->state == kLocked ? entry->area->LockedText : entry->area->ActiveText).Select();
        if (text.empty() && item)
            text = item->GetDescription();
    }
    ShowText(locationText, text);
}

} // namespace hom
