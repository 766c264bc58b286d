/*
 * Runs a hidden-object scene in which some found objects become inventory items that must be
 * combined before the scene can end. Each such object adds a second, item-less entry that starts
 * as found. Finding the object reopens that entry and puts its record on the pending list; the
 * inventory's combined event closes the entry and takes the record off again. Completion,
 * held-item checks and hints all read the pending list, so entry and list must change together.
 * The event subscription lasts from Open to Close, with the destructor as a fallback.
 */
#include "hom/minigames/kinds/ho/hom_minigame_ho_inventory.h"

#include <algorithm>

#include "hom/drag/hom_drag_item.h"
#include "hom/sys_opt/play_view.h"
#include "hom/inventory/hom_inventory.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/hom_minigame_event_hub.h"
#include "hom/minigames/hom_minigame_factory.h"
#include "hom/minigames/hom_minigame_ui.h"
#include "hom/rooms/hom_room.h"
#include "hom/rooms/hom_room_cache.h"
#include "hom/tables/items/combination_data.h"
#include "hom/tables/items/item_data.h"
#include "hom/transitions/hom_item_transition.h"

namespace hom {

namespace {

bool Holds(const std::vector<const ItemInfo*>& records, const ItemInfo* record)
{
    return std::find(records.begin(), records.end(), record) != records.end();
}

// The inventory item a found object turns into; null when it names none
// the item table knows.
const ItemInfo* InventoryRecordOf(const HOMItem* item)
{
    if (!item || !item->info || item->info->addInventory.empty())
        return nullptr;
    return ItemData::Get().Find(item->info->addInventory);
}

} // namespace

void RegisterHOInventory(HOMMinigameFactory& factory)
{
    factory.Register("ho_inv", &MakeMinigame<HOMMinigameHOInventory>, false);
}

HOMMinigameHOInventory::~HOMMinigameHOInventory() { Unsubscribe(); }

void HOMMinigameHOInventory::BuildItemList(const std::vector<HOMItem*>& chosen)
{
    HOMMinigameHO::BuildItemList(chosen);
    inventoryItems.clear();
    // The listed objects only: an item given twice is listed once.
    const size_t listed = items.size();
    for (size_t i = 0; i < listed; ++i)
        if (const ItemInfo* record = InventoryRecordOf(items[i].item)) {
            // The null item marks an inventory entry, which the code below tests for. Two objects
            // giving the same record add two such entries, while inventoryItems holds the record
            // once.
            items.push_back({nullptr, record, true});
            if (!Holds(inventoryItems, record))
                inventoryItems.push_back(record);
        }
}

void HOMMinigameHOInventory::Open()
{
    // A resumed scene keeps its pending records, because their entries are still open.
    if (alwaysReset || freshStart)
        pendingItems.clear();
    // A fresh start marks the inventory items' entries done as it resets
    // the others, so the interface never sees them open and hands them out.
    HOMMinigameHO::Open();
    // Drops any subscription left from an earlier Open, so that only one inventory reports to this
    // scene.
    Unsubscribe();
    // The inventory is remembered because the current one may have changed by the time the scene
    // unsubscribes.
    subscribed = &HOMInventory::Current();
    subscribed->combined.Subscribe(this, &HOMMinigameHOInventory::Combined, nullptr);
}

bool HOMMinigameHOInventory::StartsFound(const HO_ITEM& single)
{
    return !single.item && Holds(inventoryItems, single.info);
}

void HOMMinigameHOInventory::Close()
{
    HOMMinigameHO::Close();
    Unsubscribe();
}

void HOMMinigameHOInventory::Unsubscribe()
{
    if (!subscribed)
        return;
    // The inventory may be a minigame bar's view that went with its interface.
    const std::vector<HOMInventory*>& live = InventoryRegistry::Get().inventories;
    // The pointer is looked up among the live inventories before it is used, since it may outlast
    // its object. Clearing it afterwards makes a second call, such as Close followed by the
    // destructor, do nothing.
    if (std::find(live.begin(), live.end(), subscribed) != live.end())
        subscribed->combined.Unsubscribe(this);
    subscribed = nullptr;
}

void HOMMinigameHOInventory::Combined(ItemInfo* record, void* self, void* /*user*/)
{
    static_cast<HOMMinigameHOInventory*>(self)->OnItemCombined(record);
}

void HOMMinigameHOInventory::OnItemCombined(const ItemInfo* record)
{
    if (!record)
        return;
    // One combination settles one copy: if the same record is pending twice, the first event
    // closes one entry and removes one record, and the other copy still waits. With nothing
    // pending, every entry of the record is marked found instead.
    if (!pendingItems.empty()) {
        for (HO_ITEM& entry : items)
            if (!entry.item && entry.info == record && !entry.found) {
                entry.found = true;
                break;
            }
        const auto at = std::find(pendingItems.begin(), pendingItems.end(), record);
        if (at != pendingItems.end())
            pendingItems.erase(at);
    } else {
        for (HO_ITEM& entry : items)
            if (entry.info == record)
                entry.found = true;
    }
    // Progress is not updated once the scene is done or closing, though the entries above are
    // still brought up to date.
    if (!done && !closing)
        UpdateProgress();
}

void HOMMinigameHOInventory::PlayFoundTransition(HOMItem* item, const ItemGroupInfo* group)
{
    HOMMinigameHO::PlayFoundTransition(item, group);
    const ItemInfo* record = InventoryRecordOf(item);
    // An item that combines with nothing could never be used: it stays done.
    if (!record || !CombinationData::Get().FindCombos(record->name))
        return;
    // One record is added and at most one closed entry reopened for each object found, mirroring
    // what OnItemCombined undoes.
    pendingItems.push_back(record);
    for (HO_ITEM& entry : items)
        if (!entry.item && entry.info == record && entry.found) {
            entry.found = false;
            break;
        }
}

std::string HOMMinigameHOInventory::GetFoundTransitionName()
{
    return foundTransition.empty() ? std::string("go_inv_ho") : foundTransition;
}

void HOMMinigameHOInventory::OnFoundTransitionStarted(HOMItemTransition* transition)
{
    transition->onDone = &HOMMinigameHOInventory::FlightLanded;
    // The pointer travels as void*, so it must be stored as the same base type that FlightLanded
    // casts it back to.
    transition->onDoneData = static_cast<HOMMinigameBase*>(this);
}

void HOMMinigameHOInventory::FlightLanded(HOMItemTransition* /*transition*/, void* self)
{
    // The scene may have gone before its item landed: only a live one is asked.
    auto* minigame = static_cast<HOMMinigameBase*>(self);
    // Stack membership is tested first, because the done and closing flags may be read only if the
    // minigame still exists.
    if (!ContainsPointer(HOMMinigameEventHub::Get().Stack(), minigame) || minigame->done || minigame->closing)
        return;
    minigame->UpdateProgress();
}

// A pending record keeps the scene open even when all the objects in the room have been found.
bool HOMMinigameHOInventory::AllFound() { return pendingItems.empty() && HOMMinigameHO::AllFound(); }

void HOMMinigameHOInventory::OnComplete()
{
    HOMDragItem::Get().Release(true, true);
    HOMMinigameHO::OnComplete();
    // Every entry is done now: nothing is left waiting for a combination.
    pendingItems.clear();
}

// Only records waiting for a combination are accepted, so after OnComplete has emptied the list
// this is false for every item.
bool HOMMinigameHOInventory::AcceptsHeldItem(const ItemInfo* held) { return Holds(pendingItems, held); }

void HOMMinigameHOInventory::CollectHintTargets(HOHintList& list)
{
    HOMMinigameHO::CollectHintTargets(list);
    // Uses are searched in the room being viewed, which may differ from the scene's own; that one
    // serves only when no room is active.
    HOMRoom* active = HOMRoomCache::Get().GetActiveRoom(PlayView::Current().ViewState());
    if (!active)
        active = room;
    if (!active)
        return;
    for (const ItemInfo* record : pendingItems) {
        std::vector<HOMRoom::UseRecord> uses;
        active->CollectUsesOfRecord(record, &uses);
        for (const HOMRoom::UseRecord& use : uses)
            if (use.first && CanHintCombinationItem(use.first))
                list.push_back({HOHintInfo::kCombination, use.first, {}, {}, 0});
    }
}

const ItemInfo* HOMMinigameHOInventory::PendingPartnerOf(const HOMItem* item) const
{
    if (!item || !item->info)
        return nullptr;
    // The two names are tried in either order. If several pending records combine with the item,
    // the one found earliest wins.
    for (const ItemInfo* record : pendingItems)
        if (record && CombinationData::Get().FindEitherWay(record->name, item->info->name))
            return record;
    return nullptr;
}

void HOMMinigameHOInventory::RunCombinationHint(HOMItem* item)
{
    const ItemInfo* record = PendingPartnerOf(item);
    // Without a pending partner the hint is an ordinary combination of the scene, which the base
    // handles.
    if (!record) {
        HOMMinigameHO::RunCombinationHint(item);
        return;
    }
    HintCombination(record, item);
}

void HOMMinigameHOInventory::HintCombination(const ItemInfo* record, HOMItem* item)
{
    if (item && item->room)
        item->room->HintItem(item, 0);
    // The room item is hinted and the interface scrolls to its pending partner, so the player sees
    // both halves of the combination.
    if (ui && record)
        ui->ScrollToItem(record->name);
}

} // namespace hom
