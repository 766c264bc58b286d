/*
 * Holds a room's items, its running actions and its layer overrides, and answers lookups by name
 * across linked rooms. Items join through AddItem, which marks the order stale until SortItems
 * runs with now set. Named action lists are expanded into sets, whose actions run on their item
 * or, lacking one, on the room, where TickActions drives them. The room owns its items, including
 * the killed ones, and deletes them when it goes.
 */
#include "hom/hom_room.h"

#include <algorithm>

#include "engine/math/screen_metrics.h"
#include "engine/util/string_utils.h"
#include "hom/actions/action_macro_data.h"
#include "hom/actions/hom_action.h"
#include "hom/actions/hom_action_factory.h"
#include "hom/hom_item.h"
#include "hom/hom_item_registry.h"
#include "hom/tables/item_list_data.h"
#include "hom/tables/room_data.h"

namespace hom {

HOMRoom::HOMRoom()
{
    items.reserve(100);
    killedItems.reserve(100);
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    width = static_cast<int32_t>(screen.width);
    height = static_cast<int32_t>(screen.height);
    invWidth = screen.invWidth;
    invHeight = screen.invHeight;
    // The casts keep the fraction: 1024 by 768 gives about 1.33, where integer division would give
    // 1.
    aspect = static_cast<float>(width) / static_cast<float>(height);
    idleTimer.Start(15.0f);
}

HOMRoom::~HOMRoom()
{
    // Actions go first, while the items they may refer to still exist.
    runningActions.DeleteAll();
    HOMItemRegistry::Get().RemoveHighlightsOfRoom(this, false);
    std::vector<HOMItem*> owned;
    // Both lists are emptied before the first delete, so code reached from an item's destructor
    // finds no half-deleted neighbours in them.
    owned.swap(items);
    owned.insert(owned.end(), killedItems.begin(), killedItems.end());
    killedItems.clear();
    for (HOMItem* item : owned)
        delete item;
}

void HOMRoom::GetBounds(math::Vec2& min, math::Vec2& max) const
{
    min = itemMin;
    max = itemMax;
}

void HOMRoom::AddItem(HOMItem* item)
{
    // Adding an item twice would make the destructor delete it twice, so a repeat is ignored.
    if (!item || std::find(items.begin(), items.end(), item) != items.end())
        return;
    items.push_back(item);
    needsSort = true;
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
        // Passing this room as the excluded one stops the linked room from searching straight
        // back. That guards one step only, so the room links must not form a ring.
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
    // Higher layers come first: 30 stands before 10. Items on equal layers may change places,
    // since std::sort promises no order among them.
    std::sort(items.begin(), items.end(), [](const HOMItem* a, const HOMItem* b) { return a->layer > b->layer; });
    needsSort = false;
    return static_cast<int32_t>(items.size());
}

void HOMRoom::RunNamedActions(const std::string& listName, HOMItem* item)
{
    if (listName.empty())
        return;
    const std::string context = item ? item->name : name;
    for (const std::string& setName : ActionMacroData::Get().ExpandActionList(listName, context)) {
        for (HOMAction* action : HOMActionFactory::Get().CreateActionSet(setName, this, item)) {
            // The action's own item decides where it runs, and that need not be the item passed
            // in.
            if (action->item)
                action->item->AddAction(action, true, false);
            else
                runningActions.Place(action, instantMode);
        }
    }
}

void HOMRoom::TickActions(float dt) { runningActions.Tick(dt); }

bool HOMRoom::IsHovered(const HOMItem* item) const
{
    // Null is refused up front, as it would otherwise match an empty hover slot.
    if (!item)
        return false;
    return std::find(std::begin(hoveredItems), std::end(hoveredItems), item) != std::end(hoveredItems);
}

bool HOMRoom::HasRoomTag(const std::string& tag) const
{
    return info && util::ContainsNoCase(info->roomTagList, tag);
}

bool HOMRoom::MatchesItemList(const std::string& itemName) const
{
    if (!itemList)
        return false;
    return std::any_of(itemList->entries.begin(), itemList->entries.end(),
                       [&](const ItemListEntry& entry) { return entry.Matches(itemName, true); });
}

void HOMRoom::RemoveBackground(background::BGScene* scene)
{
    // Drops the pointer from the list and leaves the scene itself alive.
    backgrounds.erase(std::remove(backgrounds.begin(), backgrounds.end(), scene), backgrounds.end());
}

void HOMRoom::SetLayerOverride(int32_t slot, int32_t overrideLayer)
{
    // Slot -1 holds the override for slots without one of their own; lower numbers are refused.
    if (slot < -1)
        return;
    for (auto it = layerOverrides.begin(); it != layerOverrides.end(); ++it) {
        if (it->first != slot)
            continue;
        if (overrideLayer == kRemoveOverride)
            layerOverrides.erase(it);
        else
            it->second = overrideLayer;
        // Leaving here matters after the erase, which has made the iterator invalid. It also keeps
        // the list at one pair per slot.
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
        // The loop goes on after the -1 pair, because an exact match may still follow and wins.
        // With pairs (-1, 5) and (2, 9), slot 2 gives 9 and slot 3 gives 5; without the -1 pair
        // slot 3 gives the fallback.
        if (pairSlot == -1)
            result = pairLayer;
    }
    return result;
}

bool HOMRoom::GetLayoutSize(int32_t& w, int32_t& h) const
{
    w = width;
    h = height;
    // Both sizes are written even when the answer is false.
    return width > 0 && height > 0;
}

HOMItem* FindActionTarget(HOMRoom* room, const std::string& itemName)
{
    return room ? room->FindItem(itemName, true, nullptr) : nullptr;
}

} // namespace hom
