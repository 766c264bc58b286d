// The texts a room shows for clicks and hovering: message keys through the
// hint table, the hover description, the combine tooltip of the carried
// item and the found messages of inventory items.
#include "engine/lang/str_man.h"
#include "engine/util/log.h"
#include "engine/util/string_params.h"
#include "engine/util/string_utils.h"
#include "engine/util/utf.h"
#include "hom/sys_opt/save_level.h"
#include "hom/sys_opt/hom_interaction_manager.h"
#include "hom/inventory/hom_inventory.h"
#include "hom/items/hom_item.h"
#include "hom/items/item_use_links.h"
#include "hom/rooms/hom_room.h"
#include "hom/rooms/links/room_carried_item.h"
#include "hom/rooms/room_text_display.h"
#include "hom/save/save_pace.h"
#include "hom/sys_opt/input_policy.h"
#include "hom/tables/story/hint_data.h"
#include "hom/tables/items/item_data.h"

namespace hom {

namespace {

constexpr float kMessageSeconds = 4.0f;

} // namespace

void HOMRoom::ShowText(const std::string& text, float seconds, int32_t mode)
{
    RoomTextDisplay::Current().ShowText(this, text, seconds, mode);
}

bool HOMRoom::IsShowingText() { return RoomTextDisplay::Current().IsShowingText(this); }

void HOMRoom::ShowTextWide(const std::u16string& text, float seconds, int32_t mode)
{
    ShowText(util::WideToUtf8(text), seconds, mode);
}

// A key with no row in the hint table comes back unchanged, so callers may also pass text that is
// ready to show.
std::string HOMRoom::GetMessageText(const std::string& key)
{
    const HintData& hints = HintData::Get();
    return hints.Find(key) ? hints.GetHintText(key, name, false) : key;
}

// With explicitKey 1 the lookup uses the suffixed key alone: "DOOR" becomes "DOOR_explicit".
void HOMRoom::ShowMessageKey(const std::string& key, float seconds, int32_t mode, int32_t explicitKey)
{
    ShowText(GetMessageText(explicitKey == 1 ? key + "_explicit" : key), seconds, mode);
}

// Serves room items and bare records alike. The item's own record wins when both are given.
void HOMRoom::ShowHoverInfo(const ItemInfo* record, HOMItem* item)
{
    const ItemInfo* shown = item ? item->info : record;
    if (ItemUseLinks::Current().TutorialRefuses(shown))
        return;
    HOMInputPolicy* policy = HOMInputPolicy::Get();
    const ItemInfo* carried = RoomCarriedItem::Current().Carried();
    // Under this policy the combine tooltip takes the place of the description. The return holds
    // even when ShowCombineFailed decides to show nothing.
    if (policy && policy->ShowsCombineFailedOnHover() && carried && shown) {
        ShowCombineFailed(carried, shown);
        return;
    }
    // Without a policy, hover text is allowed.
    if (!shown || shown->description.empty() || (policy && !policy->ShowsHoverText()))
        return;
    // The item use lock silences inventory items lying in the room; a record passed without an
    // item still shows its description.
    if (item && shown->isInventory && HOMInteractionManager::Get().LockCount(HOMInteractionManager::kLockItemUse) > 0)
        return;
    ShowText(shown->description, messageDuration, -1);
}

void HOMRoom::ShowCombineFailed(const ItemInfo* carried, const ItemInfo* target)
{
    // The text table is asked once and the answer kept: below zero means not asked yet, 0 that the
    // key is absent, 1 that it is present.
    if (combineKeyKnown < 0)
        combineKeyKnown = lang::StrMan::Instance().HasKey(GetCombineItemKey()) ? 1 : 0;
    if (combineKeyKnown == 0 || !carried || !target || carried->disableCombiTooltip || target->disableCombiTooltip ||
        carried->description.empty() || target->description.empty())
        return;
    ShowTextWide(util::GetTextNumbered(GetCombineItemKey(), {carried->description, target->description}),
                 messageDuration, -1);
}

// Counts the room's items that feed one inventory entry. The out list is optional, and matches are
// appended to whatever it already holds.
int32_t HOMRoom::CountCollectibles(const std::string& inventoryName, std::vector<HOMItem*>* out, bool liveOnly)
{
    int32_t count = 0;
    for (HOMItem* item : items) {
        const ItemInfo* record = item->info;
        if (!record || item->Killed)
            continue;
        // An item with addInventory counts towards the entry named there, and an empty
        // inventoryName accepts all such items. Without addInventory, the item must be an
        // inventory item bearing that name itself. Case is ignored in both comparisons.
        const bool matches = !record->addInventory.empty()
                                 ? inventoryName.empty() || util::EqualsNoCase(record->addInventory, inventoryName)
                                 : record->isInventory && util::EqualsNoCase(record->name, inventoryName);
        // With liveOnly, items that are hidden, inactive or busy are left out, so the count covers
        // what the player could collect now.
        if (!matches || (liveOnly && (!item->IsVisible() || !item->Active || item->IsBusy())))
            continue;
        ++count;
        if (out)
            out->push_back(item);
    }
    return count;
}

void HOMRoom::OnInventoryItemFound(const std::string& itemName)
{
    HOMInventory& inventory = HOMInventory::Current();
    const ItemInfo* record = ItemData::Get().Find(itemName);
    const InventoryEntry* entry = inventory.FindEntry(itemName);
    if (record && record->showFindMessage && entry && entry->count > 0) {
        // With maxQuantity 5, a count of 5 keeps FOUND_ALL_. A count of 3 gives FIND_MORE_ while
        // this room still has a live one to collect, and FOUND_PARTIAL_ when it has none.
        std::string key = "FOUND_ALL_" + itemName;
        if (entry->count < record->maxQuantity)
            key = (CountCollectibles(itemName, nullptr, true) > 0 ? "FIND_MORE_" : "FOUND_PARTIAL_") + itemName;
        // A key the text table lacks would show as it is: the item's record
        // name on the player's screen.
        if (lang::StrMan::Instance().HasKey(key))
            ShowText(key, kMessageSeconds, 0);
        else
            LOG_MSG(util::MSG_BADDATA, "hom_room") << "Item " << itemName << " shows a find message, but the text "
                                                   << key << " is missing; nothing shown";
    }
    // The save request doesn't depend on the message: it is made from save level 4 up, whether or
    // not a text was shown.
    if (GetSaveLevel() > 3)
        RequestProgressSave();
}

} // namespace hom
