// The test asked before a click, hover, hint or item use may touch an item.
// The rules are tested in a fixed order and the first one that fails ends
// the check.
#include "engine/util/string_utils.h"
#include "hom/inventory/hom_inventory.h"
#include "hom/items/hom_item.h"
#include "hom/items/hom_item_registry.h"
#include "hom/items/hom_item_state.h"
#include "hom/rooms/hom_room.h"
#include "hom/rooms/links/room_carried_item.h"
#include "hom/save/hom_game_rms.h"
#include "hom/tables/items/item_data.h"
#include "hom/tables/items/prerequisite_data.h"

namespace hom {

namespace {

constexpr float kFailSeconds = 4.0f;

// The rules that need no room.
bool PassesPlainRules(const PrerequisiteInfo& rule, bool dragging, HOMRoom* room)
{
    if (dragging && rule.BlockDrag)
        return false;
    if (!rule.Inventory.empty() && !HOMInventory::Current().HasItem(rule.Inventory, true, true))
        return false;
    if (!rule.MouseItem.empty()) {
        // Kept as the data expects it: only an item of another name passes.
        const ItemInfo* carried = RoomCarriedItem::Current().Carried();
        if (!carried || util::EqualsNoCase(carried->name, rule.MouseItem))
            return false;
    }
    if (!rule.Keyword.empty()) {
        HOMGameRMS* store = HOMGameRMS::Get();
        if (!store || !store->TestKeywords(rule.Keyword, false, room))
            return false;
    }
    return true;
}

bool AnyFound(HOMRoom* room, const std::vector<std::string>& names, bool (*fails)(const HOMItem*))
{
    for (const std::string& name : names) {
        const HOMItem* found = FindItemByName(room->items, name);
        if (found && fails(found))
            return true;
    }
    return false;
}

bool PassesRoomRules(const PrerequisiteInfo& rule, HOMItem* item, HOMRoom* room)
{
    if (AnyFound(room, rule.ItemVisible, [](const HOMItem* found) { return !found->IsVisible(); }))
        return false;
    if (AnyFound(room, rule.ItemHidden, [](const HOMItem* found) { return found->IsVisible(); }))
        return false;
    // The listed names only decide whether a rule applies: the state tested
    // is always the guarded item's own, as the data relies on.
    const auto* state = dynamic_cast<const HOMItemState*>(item->state);
    const auto listed = [room](const std::vector<std::string>& names) {
        for (const std::string& name : names)
            if (FindItemByName(room->items, name))
                return true;
        return false;
    };
    if (listed(rule.ItemState) && !(state && state->IsCorrect()))
        return false;
    if (listed(rule.ItemVolume) && !(state && state->IsInCorrectVolume(false)))
        return false;
    return true;
}

} // namespace

bool PrerequisiteData::CheckItem(HOMItem* item, bool* returnFail, bool showFailure, bool dragging)
{
    if (!item)
        return true;
    const PrerequisiteInfo* rule = Get().Find(item->name);
    if (!rule)
        return true;
    HOMRoom* room = item->room;
    if (PassesPlainRules(*rule, dragging, room) && (!room || PassesRoomRules(*rule, item, room)))
        return true;
    if (showFailure) {
        if (!rule->FailTooltip.empty() && room)
            room->ShowText(rule->FailTooltip, kFailSeconds, 0);
        if (!rule->FailAction.empty())
            item->RunAction(rule->FailAction);
    }
    if (returnFail)
        *returnFail = rule->ReturnFail;
    return false;
}

bool PrerequisiteData::CheckInfo(const ItemInfo* record)
{
    if (!record)
        return true;
    const PrerequisiteInfo* rule = Get().Find(record->name);
    return !rule || PassesPlainRules(*rule, false, nullptr);
}

} // namespace hom
