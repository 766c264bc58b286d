/*
 * Keeps a room's item lists, bounds, layer overrides and links to its neighbour rooms consistent
 * while the game plays. Much of the work is deferred through flags: adding an item marks the list
 * for sorting, a keyword change leads to ReevaluateItems, which requests a refresh and runs it,
 * and items flagged as killed stay listed until CollectRemovedItems moves them aside. Hover, press
 * and debug state are plain pointers into the item list, so items should leave through RemoveItem,
 * which clears them. Named actions are expanded into sets and handed to their items or to the
 * room's own list.
 */
#include "hom/rooms/hom_room.h"

#include <algorithm>

#include "editor/cutscene/part_editor.h"
#include "engine/app/game_application.h"
#include "engine/app/window_handler.h"
#include "engine/math/screen_metrics.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "hom/actions/core/action_macro_data.h"
#include "hom/actions/core/hom_action.h"
#include "hom/actions/core/hom_action_factory.h"
#include "hom/items/hom_item.h"
#include "hom/items/hom_item_registry.h"
#include "hom/items/room_destroyed_event.h"
#include "hom/save/hom_game_rms.h"
#include "hom/tables/room_data.h"

namespace hom {

namespace {

// Works per component, so the result can mix both points: (0.2, 0.9) and (0.5, 0.1) give (0.2,
// 0.1).
math::Vec2 Lower(const math::Vec2& a, const math::Vec2& b) { return {std::min(a.x, b.x), std::min(a.y, b.y)}; }
math::Vec2 Upper(const math::Vec2& a, const math::Vec2& b) { return {std::max(a.x, b.x), std::max(a.y, b.y)}; }

// The part of the room the window shows, in screen fractions.
bool GetVisibleScreenRect(math::Vec2& min, math::Vec2& max)
{
    // The window is asked for only when an application exists; on false the outputs are left
    // untouched.
    const WindowHandler* window = GameApp::Get() ? WindowHandler::Get() : nullptr;
    if (!window)
        return false;
    window->GetVisibleArea(min.x, min.y, max.x, max.y);
    return true;
}

} // namespace

HOMRoom::HOMRoom()
{
    // Only reserves space to spare early reallocations; neither list is limited to 100 items.
    items.reserve(100);
    killedItems.reserve(100);
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    width = static_cast<int32_t>(screen.width);
    height = static_cast<int32_t>(screen.height);
    invWidth = screen.invWidth;
    invHeight = screen.invHeight;
    // Both sides are cast because integer division would drop the fraction: 1024 by 768 would give
    // 1 instead of about 1.33.
    aspect = static_cast<float>(width) / static_cast<float>(height);
    idleTimer.Start(15.0f);
    if (HOMGameRMS* store = HOMGameRMS::Get())
        store->AddKeywordListener(this, &OnKeywordHeard, 0, true);
}

void HOMRoom::OnKeywordHeard(void* owner, const char* /*keyword*/, int32_t /*userValue*/)
{
    // The owner must be registered as a HOMRoom pointer. The class has several bases, so a void
    // pointer made from one of them could not be cast back this way.
    static_cast<HOMRoom*>(owner)->OnKeywordsChanged(false);
}

HOMRoom::~HOMRoom()
{
    // Unregistered before the room is emptied, so no keyword callback reaches a half-destroyed
    // room.
    if (HOMGameRMS* store = HOMGameRMS::Get())
        store->RemoveKeywordListener(this);
    // Named with its class because a derived override can no longer run here; a derived room has
    // to release its own things in its own destructor.
    HOMRoom::Clear();
    delete partEditor;
    RoomDestroyedEvent().Notify(this);
}

void HOMRoom::GetBounds(math::Vec2& min, math::Vec2& max) const
{
    min = itemMin;
    max = itemMax;
}

bool HOMRoom::IsEnabled() const { return info && info->canScroll; }

bool HOMRoom::IsEdgeScrollEnabled() const { return info && info->canMouseScroll; }

float HOMRoom::GetEdgeMargin() const { return info ? info->scrollThreshold : Scrolling::GetEdgeMargin(); }

float HOMRoom::GetEdgeSpeed() const { return info ? info->scrollSpeed : Scrolling::GetEdgeSpeed(); }

void HOMRoom::AddItem(HOMItem* item)
{
    // A second entry for the same item would be drawn and ticked twice, and the room owns the
    // item, so null and duplicates are ignored.
    if (!item || std::find(items.begin(), items.end(), item) != items.end())
        return;
    items.push_back(item);
    needsSort = true;
}

void HOMRoom::RemoveItem(HOMItem* item, bool deleteItem)
{
    if (!item)
        return;
    // The lists and the pointers below are cleared before the delete, so that none of them is left
    // pointing at freed memory.
    std::erase(items, item);
    std::erase(killedItems, item);
    for (int32_t pointer = 0; pointer < kPointerCount; ++pointer) {
        if (hoveredItems[pointer] == item)
            hoveredItems[pointer] = nullptr;
        if (pressedItems[pointer] == item)
            pressedItems[pointer] = nullptr;
    }
    if (debugItem == item)
        debugItem = nullptr;
    if (deleteItem)
        delete item;
}

HOMItem* HOMRoom::FindItem(const std::string& itemName, bool searchLinked, const HOMRoom* excluded) const
{
    if (HOMItem* found = FindItemByName(items, itemName))
        return found;
    if (!searchLinked)
        return nullptr;
    for (const HOMRoom* linked : {parentRoom, childRoom}) {
        if (!linked || linked == excluded)
            continue;
        // Passing this room as the excluded one keeps the linked room from searching straight
        // back, which would otherwise recurse between parent and child without end.
        if (HOMItem* found = linked->FindItem(itemName, true, this))
            return found;
    }
    return nullptr;
}

int32_t HOMRoom::SortItems(bool now)
{
    if (!now) {
        needsSort = true;
        return static_cast<int32_t>(items.size());
    }
    // Larger layers come first, so 10, 50, 30 becomes 50, 30, 10. The sort is not stable: items
    // sharing a layer may change places.
    std::sort(items.begin(), items.end(), [](const HOMItem* a, const HOMItem* b) { return a->layer > b->layer; });
    needsSort = false;
    return static_cast<int32_t>(items.size());
}

int32_t HOMRoom::RunNamedActions(const std::string& listName, HOMItem* item)
{
    if (listName.empty())
        return 0;
    // The macros expand in the item's context, or the room's without one; an
    // action bound to an item runs with that item, the others in the room's list.
    const std::vector<std::string> sets = ActionMacroData::Get().ExpandActionList(listName, item ? item->name : name);
    for (const std::string& setName : sets) {
        for (HOMAction* action : HOMActionFactory::Get().CreateActionSet(setName, this, item)) {
            if (action->item)
                action->item->AddAction(action, true, true);
            else
                runningActions.Place(action, instantMode);
        }
    }
    // Counts the expanded sets, not the actions created from them; a set that yields no action
    // still counts.
    return static_cast<int32_t>(sets.size());
}

void HOMRoom::TickActions(float dt) { runningActions.Tick(dt); }

void HOMRoom::ComputeBounds()
{
    // The item bounds start inside out, so the first counted item replaces them. Items at (0, 0)
    // sized (1, 1) and at (0.8, 0.1) sized (0.5, 0.2) end with a maximum of (1.3, 1).
    constexpr float kFar = 9999.9f;
    itemMin = backgroundMin = {kFar, kFar};
    itemMax = {-kFar, -kFar};
    const HOMItem* back = nullptr;
    for (HOMItem* item : items) {
        if (!item->CountsForRoomBounds())
            continue;
        itemMin = Lower(itemMin, item->pos);
        itemMax = Upper(itemMax, item->pos + item->size);
        // The strict comparison keeps the earlier item in the list when two share the largest
        // layer.
        if (!back || item->layer > back->layer)
            back = item;
    }
    if (back) {
        backgroundMin = Lower(backgroundMin, back->pos);
        backgroundMax = Upper(backgroundMax, back->pos + back->size);
    } else {
        itemMin = backgroundMin = {0.0f, 0.0f};
        itemMax = {1.0f, 1.0f};
    }
    math::Vec2 visibleMin;
    math::Vec2 visibleMax;
    if (GetVisibleScreenRect(visibleMin, visibleMax)) {
        backgroundMin = Upper(backgroundMin, visibleMin);
        backgroundMax = Lower(backgroundMax, visibleMax);
    }
}

void HOMRoom::GetContentBounds(math::Vec2& min, math::Vec2& max) const
{
    min = itemMin;
    max = itemMax;
    const math::Vec2 zero{0.0f, 0.0f};
    const math::Vec2 one{1.0f, 1.0f};
    // Clamps each corner to the screen: a minimum of -0.2 becomes 0 and a maximum of 1.3 becomes
    // 1. The stored bounds keep their values.
    min = Lower(Upper(min, zero), one);
    max = Lower(Upper(max, zero), one);
}

void HOMRoom::ReevaluateItems()
{
    if (!keywordsChanged)
        return;
    reevaluating = true;
    // Cleared before the refresh, so a change flagged while items are being refreshed survives for
    // the next call.
    keywordsChanged = false;
    // What the keywords decide shows in the items' visibility and activity.
    refreshRequested = true;
    RefreshItems();
    visibilityChanged = true;
    reevaluating = false;
}

void HOMRoom::RefreshItems()
{
    // An item that asks for a refresh from within its own refresh must not start a nested pass.
    if (refreshing || !refreshRequested)
        return;
    const bool previous = refreshing;
    refreshing = true;
    // Walks a copy of the list, because a refresh that adds or removes items would invalidate
    // iterators into the original.
    for (HOMItem* item : std::vector<HOMItem*>(items)) {
        item->RefreshVisibility(true);
        item->RefreshActive(true);
    }
    refreshRequested = false;
    refreshing = previous;
}

bool HOMRoom::CollectRemovedItems(bool notify)
{
    bool moved = false;
    // Runs from the back so that an erase shifts only entries already visited. With A, B, C and
    // the last two killed, C goes first, then B, and the killed list receives them in that order.
    for (size_t at = items.size(); at-- > 0;) {
        HOMItem* item = items[at];
        if (!item->Killed)
            continue;
        // Listeners hear of the removal while the item is still in the room's list.
        if (notify)
            HOMItemRegistry::Get().Notify(HOMItemRegistry::kRemoved, item);
        items.erase(items.begin() + static_cast<std::ptrdiff_t>(at));
        killedItems.push_back(item);
        moved = true;
    }
    return moved;
}

void HOMRoom::ClearHovered()
{
    std::fill(std::begin(hoveredItems), std::end(hoveredItems), nullptr);
    std::fill(std::begin(pressedItems), std::end(pressedItems), nullptr);
}

HOMRoom* HOMRoom::SetParentRoom(HOMRoom* room)
{
    if (room == parentRoom)
        return parentRoom;
    // The old parent's link is cut only if it still points here; it may have taken another child
    // since.
    if (parentRoom && parentRoom->childRoom == this)
        parentRoom->childRoom = nullptr;
    parentRoom = room;
    if (room)
        room->childRoom = this;
    return parentRoom;
}

void HOMRoom::DumpDebug()
{
    constexpr const char* kLog = "hom_room";
    std::string title = " START ROOM DEBUG INFO";
    title.resize(80, ' ');
    LOG_MSG(util::MSG_COMMENT, kLog) << std::string(80, '-');
    LOG_MSG(util::MSG_COMMENT, kLog) << title;
    LOG_MSG(util::MSG_COMMENT, kLog) << " ";
    if (info)
        LOG_MSG(util::MSG_COMMENT, kLog) << "ROOM INFO: " << info->name;
    LOG_MSG(util::MSG_COMMENT, kLog) << "ITEMS: " << items.size();
    LOG_MSG(util::MSG_COMMENT, kLog) << " ";
    for (HOMItem* item : items) {
        LOG_MSG(util::MSG_COMMENT, kLog) << " ";
        item->DumpDebug();
    }
    LOG_MSG(util::MSG_COMMENT, kLog) << " ";
}

bool HOMRoom::IsHovered(const HOMItem* item) const
{
    if (!item)
        return false;
    return std::find(std::begin(hoveredItems), std::end(hoveredItems), item) != std::end(hoveredItems);
}

bool HOMRoom::HasRoomTag(const std::string& tag) const
{
    return info && util::ContainsNoCase(info->roomTagList, tag);
}

void HOMRoom::RemoveBackground(background::BGScene* scene)
{
    backgrounds.erase(std::remove(backgrounds.begin(), backgrounds.end(), scene), backgrounds.end());
}

void HOMRoom::SetLayerOverride(int32_t slot, int32_t overrideLayer)
{
    // -1 is the entry for every slot, so it passes this check.
    if (slot < -1)
        return;
    for (auto it = layerOverrides.begin(); it != layerOverrides.end(); ++it) {
        if (it->first != slot)
            continue;
        if (overrideLayer == kRemoveOverride)
            layerOverrides.erase(it);
        else
            it->second = overrideLayer;
        // Each slot has at most one entry, so the search ends here; this also avoids advancing an
        // iterator that the erase has invalidated.
        return;
    }
    if (overrideLayer != kRemoveOverride)
        layerOverrides.emplace_back(slot, overrideLayer);
}

int32_t HOMRoom::GetLayerOverride(int32_t slot, int32_t fallback) const
{
    int32_t result = fallback;
    for (const auto& [pairSlot, pairLayer] : layerOverrides) {
        if (pairSlot == slot)
            return pairLayer;
        // The general entry is only remembered, since an exact one may follow. With -1 set to 50
        // and slot 3 set to 20, slot 3 gives 20 and slot 4 gives 50, whatever their order; with
        // neither, the fallback stands.
        if (pairSlot == -1)
            result = pairLayer;
    }
    return result;
}

bool HOMRoom::GetLayoutSize(int32_t& w, int32_t& h) const
{
    // Both outputs are written even when the result is false, so callers must check it before
    // dividing by them.
    w = width;
    h = height;
    return width > 0 && height > 0;
}

HOMItem* FindActionTarget(HOMRoom* room, const std::string& itemName)
{
    // A null room is allowed and finds nothing. With no room excluded, both the parent and the
    // child are searched.
    return room ? room->FindItem(itemName, true, nullptr) : nullptr;
}

} // namespace hom
