/*
 * Turns the areas of the current map into entries, shows or hides each area's room items by its
 * state, and reports the area under the cursor to the preview. Refresh rebuilds everything:
 * BuildEntry finds the items and decides the state, SetItems applies it, and PlaceView sets the
 * view. Between refreshes UpdateMap runs the hover through UpdateHover and OnHover. The hovered
 * area is held as an index into the entries, so the two are reset together.
 */
#include "hom/map/hom_map.h"

#include "engine/input/mouse.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "hom/game_state/hom_game_state.h"
#include "hom/items/furniture/hom_item_widget.h"
#include "hom/items/hom_item.h"
#include "hom/items/hom_item_registry.h"
#include "hom/items/kinds/hom_item_effect.h"
#include "hom/items/kinds/hom_map_preview.h"
#include "hom/map/hom_map_data.h"
#include "hom/rooms/hom_room.h"
#include "hom/rooms/hom_room_hit_test.h"
#include "hom/save/hom_game_rms.h"
#include "hom/save/profile_data.h"
#include "hom/tables/room_data.h"

namespace hom {

namespace {

// Null is accepted, so callers can pass the items of an area that has no such item in the room.
void Show(HOMItem* item, bool shown)
{
    if (!item)
        return;
    item->TempInvisible = !shown;
    item->RefreshVisibility(false);
}

bool IsKind(const HOMItem* item, const char* kind) { return item && util::EqualsNoCase(item->GetKindName(), kind); }

// An item at (100, 50) with size (40, 20) has its centre at (120, 60).
math::Vec2 CentreOf(const HOMItem* item) { return item->GetPos(true) + item->size * 0.5f; }

// The room the player stands in: the current subgame's, else the first room of the game.
std::string CurrentRoomName()
{
    const ProfileInfo* profile = HOMProfileData::Get().GetCurrent();
    if (profile && profile->currentSubgame && !profile->currentSubgame->currentRoom.empty())
        return profile->currentSubgame->currentRoom;
    const RoomInfo* first = RoomData::Get().FirstRoom();
    return first ? first->name : std::string();
}

} // namespace

bool HOMMapObj::MapEntry::Holds(const HOMItem* candidate) const
{
    // Items the area lacks are null in the entry, so a null candidate has to be refused before it
    // can match one of them.
    return candidate && (candidate == item || candidate == currentItem || candidate == lockedItem ||
                         candidate == tasksItem || candidate == progressItem || candidate == textItem);
}

HOMMapObj::HOMMapObj(HOMGameState* mapOwner) : owner(mapOwner) {}

HOMMapObj::~HOMMapObj()
{
    if (preview)
        preview->UnbindWidget();
}

void HOMMapObj::UpdateMap(float dt)
{
    // The preview moves on before it is asked whether it is busy, so hovering resumes in the very
    // frame in which it finishes. While it is busy the last hover stands.
    if (preview)
        preview->Update(dt);
    if (!IsMapBusy())
        UpdateHover(input::Mouse::Instance().GetCursorPos(0), false);
}

bool HOMMapObj::IsMapBusy() { return preview && preview->IsBusy(); }

void HOMMapObj::RenderMap(const math::Vec2& offset, float scale)
{
    if (preview)
        preview->Render(offset, scale);
}

void HOMMapObj::RenderOverlay(const math::Vec2& offset, float scale)
{
    if (preview)
        preview->RenderOver(offset, scale);
}

void HOMMapObj::StartArea(const MapAreaInfo* area, HOMItem* item)
{
    if (!area)
        return;
    // An area needs at least one start room entry or a default; with neither there is nowhere to
    // go, and the preview is not told of a start.
    if (area->StartRoom.Entries().empty() && area->StartRoom.GetDefault().empty()) {
        LOG_MSG(util::MSG_WARNING, kLogTag) << "Cannot start area " << area->Name << ", StartRoom is empty!!";
        return;
    }
    if (preview)
        preview->OnLocationStarted(area);
    // The zoom is handed the area, and when it reports success the direct change of room is left
    // out. Without an item, or when the zoom declines, the room changes at once.
    if (item && ZoomTo(CentreOf(item), GetAreaZoom(), area, std::nullopt, std::nullopt))
        return;
    GoToRoom(area->StartRoom.Select());
}

HOMItem* HOMMapObj::FindRoomItem(const std::string& name)
{
    HOMRoom* room = GetMapRoom();
    return room && !name.empty() ? FindItemByName(room->items, name) : nullptr;
}

HOMItem* HOMMapObj::GetItem(const MapAreaInfo* area) { return area ? FindRoomItem(area->Item) : nullptr; }

HOMItem* HOMMapObj::GetLockedItem(const MapAreaInfo* area) { return area ? FindRoomItem(area->ItemLocked) : nullptr; }

HOMItem* HOMMapObj::GetCurrentItem(const MapAreaInfo* area) { return area ? FindRoomItem(area->ItemCurrent) : nullptr; }

HOMItem* HOMMapObj::GetTasksItem(const MapAreaInfo* area) { return area ? FindRoomItem(area->ItemTasks) : nullptr; }

HOMItem* HOMMapObj::GetProgressItem(const MapAreaInfo* area)
{
    return area ? FindRoomItem(area->ItemProgress) : nullptr;
}

HOMItem* HOMMapObj::GetTextItem(const MapAreaInfo* area)
{
    HOMItem* item = area ? FindRoomItem(area->ItemText) : nullptr;
    // SetItems writes the area's name into this item, so an item of another kind is logged and
    // then treated as absent.
    if (!item || IsKind(item, "text"))
        return item;
    LOG_MSG(util::MSG_BADDATA, kLogTag) << "Error!! Map item " << area->ItemText << " is not a valid text item!!";
    return nullptr;
}

void HOMMapObj::FinishEffectItems()
{
    HOMRoom* room = GetMapRoom();
    if (!room)
        return;
    // Runs over a copy of the list, so that the loop's iterators stay valid if finishing an effect
    // changes the room's items.
    for (HOMItem* item : std::vector<HOMItem*>(room->items))
        if (IsKind(item, "effect"))
            static_cast<HOMItemEffect*>(item)->FinishEffect();
}

// Rebuilds the entries from the tables and the player's current room. Pointers into the old
// entries are invalid afterwards. With firstTime the room is reset and the view placed as well;
// later calls leave the view alone unless zoomOut is set.
void HOMMapObj::Refresh(bool firstTime)
{
    HOMRoom* room = GetMapRoom();
    entries.clear();
    if (preview)
        preview->SetLocation(nullptr, true);
    hovered = -1;

    // With map A loaded and B pending, B is loaded and this pass ends there; with A itself
    // pending, the request is just cleared and the refresh goes on. The pending map is forgotten
    // before LoadMap, so that a refresh from inside the load would not start it again.
    if (!currentMap || !room || (pendingMap && pendingMap != currentMap)) {
        const MapInfo* wanted = pendingMap;
        pendingMap = nullptr;
        if (wanted) {
            LoadMap(wanted);
            return;
        }
        if (!currentMap || !room) {
            LOG_MSG(util::MSG_FATAL, kLogTag) << "Map state has no loaded map!!";
            return;
        }
    }
    pendingMap = nullptr;

    const std::string roomName = CurrentRoomName();
    const HOMMapAreaData& table = HOMMapAreaData::Get();
    const MapAreaInfo* currentArea = table.FindAreaByRoom(roomName);
    std::vector<const MapAreaInfo*> areas;
    table.GetAreasOfMap(currentMap->Name, areas);

    if (firstTime) {
        FinishEffectItems();
        room->Reset();
    }
    if (owner)
        owner->PickGlobalHint();

    // Set by SetItems to the current area's marker item; stays null when the player's room belongs
    // to no area of this map or that area has no such item.
    HOMItem* focus = nullptr;
    for (const MapAreaInfo* area : areas)
        entries.push_back(BuildEntry(area, currentArea, firstTime, focus));

    // PlaceView reads zoomOut, so the flag is cleared only after it.
    if (firstTime || zoomOut)
        PlaceView(room, focus);
    zoomOut = false;
    if (preview)
        preview->Reload();
}

HOMMapObj::MapEntry HOMMapObj::BuildEntry(const MapAreaInfo* area, const MapAreaInfo* currentArea, bool firstTime,
                                          HOMItem*& focus)
{
    MapEntry entry;
    entry.area = area;
    entry.item = GetItem(area);
    entry.currentItem = GetCurrentItem(area);
    entry.lockedItem = GetLockedItem(area);
    entry.tasksItem = GetTasksItem(area);
    entry.progressItem = GetProgressItem(area);
    entry.textItem = GetTextItem(area);
    // The order decides: the area the player is in counts as current even if the later tests would
    // hide or lock it. An area that passes those tests and names no unlock keywords is open; one
    // that names some is open only when the saved game meets them, and stays locked without a
    // saved game.
    if (area == currentArea)
        entry.state = kCurrent;
    else if (!IsAreaVisible(area))
        entry.state = kHidden;
    else if (!IsAreaUnlocked(area))
        entry.state = kLocked;
    else if (area->Unlock.empty())
        entry.state = kOpen;
    else {
        HOMGameRMS* store = HOMGameRMS::Get();
        entry.state = store && store->TestKeywords(area->Unlock, false, nullptr) ? kOpen : kLocked;
    }
    // An override that returns true takes over the entry: neither the standard item handling nor
    // OnEntryUpdated runs for it.
    if (!OverrideEntry(entry)) {
        SetItems(entry, firstTime, focus);
        OnEntryUpdated(entry);
    }
    return entry;
}

void HOMMapObj::SetItems(MapEntry& entry, bool firstTime, HOMItem*& focus)
{
    const MapAreaInfo* area = entry.area;
    if (entry.state == kHidden) {
        for (HOMItem* item : {entry.item, entry.currentItem, entry.lockedItem, entry.tasksItem, entry.textItem})
            Show(item, false);
        return;
    }
    const bool locked = entry.state == kLocked;
    const bool current = entry.state == kCurrent;
    HOMRoom* room = GetMapRoom();
    const bool isNew = IsAreaNew(area);
    bool marked = false;

    // A locked area whose item is not shown when locked leaves just the locked item in its place;
    // the current area works the same way with its current item.
    const bool itemShown = !(current && !ShowsItemWhenCurrent()) && !(locked && !ShowsItemWhenLocked());
    Show(entry.item, itemShown);
    if (itemShown && entry.item && isNew && room)
        marked = room->SpawnEffectOnItem(GetNewAreaEffect(), entry.item, entry.item, 1) != nullptr;

    Show(entry.lockedItem, locked);

    Show(entry.currentItem, current);
    // The current item becomes the view's focus. It gets the new-area effect only if the main item
    // did not, so that a new area is marked once and not twice.
    if (current && entry.currentItem) {
        focus = entry.currentItem;
        if (!marked && isNew && room)
            room->SpawnEffectOnItem(GetNewAreaEffect(), entry.currentItem, entry.currentItem, 1);
    }

    HOMMapTaskData& tasks = HOMMapTaskData::Get();
    Show(entry.tasksItem, !locked && tasks.HasOpenTasks(area));

    if (HOMItem* progress = entry.progressItem) {
        if (locked) {
            // A negative progress hides the indicator, and anything above 1 is capped: 1.2 is
            // shown as 1. A progress item that is no indicator has no value to show, so it appears
            // just while the area has open tasks.
            Show(progress, false);
        } else if (auto* indicator = IsKind(progress, "indicator") ? dynamic_cast<HOMItemIndicator*>(progress) : nullptr) {
            const float value = tasks.GetProgress(area, nullptr, nullptr);
            Show(progress, value >= 0.0f);
            if (value >= 0.0f)
                indicator->SetValue(value > 1.0f ? 1.0f : value, firstTime);
        } else {
            Show(progress, tasks.HasOpenTasks(area));
        }
    }

    if (entry.textItem) {
        Show(entry.textItem, true);
        entry.textItem->SetImage(area->Name);
    }
}

void HOMMapObj::PlaceView(HOMRoom* room, HOMItem* focus)
{
    math::Vec2 min, max;
    room->GetBounds(min, max);
    // Coming out of an area, the view zooms from the area's item at area zoom to the middle of the
    // room at scale 1: bounds from (0, 0) to (1024, 768) give (512, 384). Without a map effect
    // object the view stays as it is.
    if (focus && zoomOut) {
        if (GetMapFX())
            ZoomTo((min + max) * 0.5f, 1.0f, nullptr, CentreOf(focus), GetAreaZoom());
        return;
    }
    if (!ScrollsRoom())
        return;
    // Half the room's extent less one in each direction: 1024 by 768 gives (511.5, 383.5).
    const math::Vec2 centred = ((max - min) - math::Vec2(1.0f, 1.0f)) * 0.5f;
    math::Scrolling* view = ScrollsOwner() && owner ? static_cast<math::Scrolling*>(owner) : room;
    view->position = centred;
    view->scale = 1.0f;
}

void HOMMapObj::UpdateHover(const math::Vec2& point, bool force)
{
    HOMRoom* room = GetMapRoom();
    if (!room)
        return;
    // An item that belongs to no entry counts as being off the map's areas, just like no item at
    // all.
    HOMItem* item = FindTopRoomItem(point, room);
    const int32_t index = FindEntryByItem(item);
    if (index < 0) {
        // Only the step off the last area is news.
        if (hovered >= 0 || force) {
            hovered = -1;
            OnHover(nullptr, nullptr);
        }
        return;
    }
    // Moving between two items of the same area keeps the index, so it is not reported again
    // unless forced.
    if (force || index != hovered) {
        hovered = index;
        OnHover(&entries[static_cast<size_t>(index)], item);
    }
}

void HOMMapObj::OnHover(const MapEntry* entry, HOMItem* /*item*/)
{
    // A hidden area reaches the preview as no location, though it still counts as hovered.
    if (preview)
        preview->SetLocation(entry && entry->state != kHidden ? entry->area : nullptr, false);
}

// Answers from the states of the last Refresh; an area of another map is reported as not locked.
bool HOMMapObj::IsAreaLocked(const MapAreaInfo* area) const
{
    for (const MapEntry& entry : entries)
        if (entry.area == area)
            return entry.state == kLocked;
    return false;
}

// Reading the flag also clears it, so the return is noticed once; keep leaves it set for a later
// caller.
bool HOMMapObj::TakeWentBack(bool keep)
{
    const bool was = wentBack;
    if (!keep)
        wentBack = false;
    return was;
}

int32_t HOMMapObj::FindEntryByItem(const HOMItem* item) const
{
    if (!item)
        return -1;
    // The first entry wins when two areas share an item.
    for (size_t i = 0; i < entries.size(); ++i)
        if (entries[i].Holds(item))
            return static_cast<int32_t>(i);
    return -1;
}

const HOMMapObj::MapEntry* HOMMapObj::HoveredEntry() const
{
    // The pointer goes into the entries and is good only until the next Refresh.
    return hovered >= 0 && hovered < static_cast<int32_t>(entries.size()) ? &entries[static_cast<size_t>(hovered)]
                                                                          : nullptr;
}

} // namespace hom
