/*
 * Runs the inventory and cursor actions, each completed within its Execute. Adding first offers
 * the item to a transition through InventoryActionLinks and puts it into HOMInventory directly
 * only when none starts, so one item is not added twice. Removing shares its checks, sound and
 * slot update between the lasting and the temporary kind, which differ only in TakeOut. Clearing
 * the cursor settles the inventory entry before it releases the carried item.
 */
#include "hom/actions/kinds/inventory_actions.h"

#include "engine/util/log.h"
#include "hom/tables/action_info.h"
#include "hom/actions/core/hom_action_factory.h"
#include "hom/actions/kinds/action_args.h"
#include "hom/actions/kinds/inventory_action_links.h"
#include "hom/inventory/hom_inventory.h"
#include "hom/items/hom_item.h"
#include "hom/items/hom_item_links.h"
#include "hom/rooms/hom_room.h"
#include "hom/sys_opt/inventory_policy.h"
#include "hom/tables/items/item_data.h"
#include "hom/tables/table_enums.h"

namespace hom {

namespace {

constexpr const char* kLog = "action";

// The inventory-item sound events.
constexpr int32_t kPickupSound = 0;
constexpr int32_t kInventorySound = 3;
constexpr int32_t kDropSound = 4;

void PlaySound(const ItemInfo* record, int32_t event) { GetItemServices().PlayItemEvent(record, event, true); }

// One of the item straight into the inventory, the room told and the
// inventory sound played; nothing when the inventory refuses it (it says
// why).
void AddAtOnce(const ItemInfo* record, const std::string& itemName, HOMRoom* room)
{
    if (!HOMInventory::Current().AddItem(itemName, true, 1))
        return;
    if (room)
        InventoryActionLinks::Current().ItemFound(room, itemName);
    if (record)
        PlaySound(record, kInventorySound);
}

// An entry used up for good stays listed with nothing held; one taken out
// for the time being still counts until a use drops its note.
bool Holds(HOMInventory& inventory, const std::string& itemName)
{
    const InventoryEntry* entry = inventory.GetRoot()->FindEntry(itemName);
    // A count of 0 with the temporary note still passes, so a removal for good can follow a
    // temporary one; a count of 0 without it does not.
    return entry && (entry->count > 0 || entry->temporary);
}

// Gives the factory one plain creating function per kind; the caller takes over the new object.
template <typename Kind> HOMAction* Make(HOMItem* item, ActionInfo* row, HOMRoom* room)
{
    return new Kind(item, row, room);
}

} // namespace

// --- Adding ---------------------------------------------------------------------------------------

void HOMActionAddInventory::Execute()
{
    done = true;
    bool named = false;
    for (const std::string* itemName : {&row->Var1, &row->Var2, &row->Var3}) {
        if (itemName->empty())
            continue;
        // Set before the lookup, so a name without item data does not fall back to picking up the
        // action's own item.
        named = true;
        AddNamed(*itemName);
    }
    if (!named)
        PickUpItem();
}

void HOMActionAddInventory::AddNamed(const std::string& itemName)
{
    const ItemInfo* record = ItemData::Get().Find(itemName);
    if (!record) {
        LOG_MSG(util::MSG_BADDATA, kLog) << row->Name << " Can't add " << itemName
                                         << " to inventory because item data doesn't exist!!!";
        return;
    }
    // The transition puts the item into the inventory when it lands.
    if (room && InventoryActionLinks::Current().StartRecordTransition(record->flyInFX, record, room)) {
        PlaySound(record, kPickupSound);
        return;
    }
    AddAtOnce(record, itemName, room);
}

void HOMActionAddInventory::PickUpItem()
{
    if (Refused(!item, *row, " Inv adds need a valid item!"))
        return;
    if (Refused(!room, *row, " Inv adds need a valid room!"))
        return;
    const ItemInfo* record = item->info;
    if (Refused(!record, *row, " Inv adds need valid item data!"))
        return;
    // Asked before anything changes, so a refused item stays in the room with no sound, flight or
    // pick-up action.
    if (Refused(!HOMInventory::Current().CanAddMore(record->name), *row, " Inv adds can't add this item!"))
        return;
    PlaySound(record, kPickupSound);
    // Started before the pick-up action runs, because the flight begins where the item stands and
    // that action may change the item.
    const bool flying = InventoryActionLinks::Current().StartItemTransition(room, item, record->flyInFX);
    if (HOMInventoryPolicy* policy = HOMInventoryPolicy::Get())
        item->RunAction(policy->GetPickupAction());
    // Clears the hover only when it is on this item; a hover on another one stays.
    if (room->IsHovered(item))
        room->ClearHovered();
    // Without a transition to carry it there, the item would leave the room
    // and never reach the inventory.
    if (!flying)
        AddAtOnce(record, record->name, room);
}

void HOMActionAddInventoryInstant::Execute()
{
    done = true;
    if (!HasVar1(*row, " AddInventoryInstant needs a Var1"))
        return;
    // No item data is looked up and no sound is played here; the room is told only when the
    // inventory accepted the item.
    if (HOMInventory::Current().AddItem(row->Var1, true, 1) && room)
        InventoryActionLinks::Current().ItemFound(room, row->Var1);
}

// --- Removing -------------------------------------------------------------------------------------

void HOMActionDelInventory::Execute()
{
    done = true;
    if (Refused(!item && row->Var1.empty(), *row, " Inv remove need either a valid item or name in Var1!"))
        return;
    // Var1 wins over the item. The check above guarantees an item whenever Var1 is empty, so its
    // name can be read.
    const std::string itemName = row->Var1.empty() ? item->name : row->Var1;
    HOMInventory& inventory = HOMInventory::Current();
    if (!Holds(inventory, itemName)) {
        LOG_MSG(util::MSG_BADDATA, kLog) << row->Name << " Inv remove cannot find item " << itemName << "!";
        return;
    }
    TakeOut(inventory, itemName);
    // Looked up after the removal: a used-up entry stays listed and still has its record for the
    // sound. If there is no entry, the sound is skipped.
    if (const InventoryEntry* entry = inventory.GetRoot()->FindEntry(itemName))
        PlaySound(entry->item, kDropSound);
    inventory.UpdateSlots(false, true);
}

void HOMActionDelInventory::TakeOut(HOMInventory& inventory, const std::string& itemName)
{
    // The whole-stack flag from Var3 is passed before the all-uses flag from Var2. Any text sets a
    // flag, so even "0" or "no" counts as yes.
    inventory.UseItem(itemName, !row->Var3.empty(), !row->Var2.empty());
}

void HOMActionTempDelInventory::TakeOut(HOMInventory& inventory, const std::string& itemName)
{
    // Var2 and Var3 have no effect for this kind.
    inventory.UseItemTemporarily(itemName, false);
}

// --- The cursor -----------------------------------------------------------------------------------

void HOMActionClearMouseItem::Execute()
{
    done = true;
    InventoryActionLinks& links = InventoryActionLinks::Current();
    const ItemInfo* carried = links.CarriedRecord();
    if (!carried) {
        LOG_MSG(util::MSG_COMMENT, kLog) << "Clear mouse item called but nothing to clear";
        return;
    }
    // An empty Var1 counts as 0, so the item flies back; "1" keeps it in its entry and drops it
    // from the cursor.
    const bool keep = ToIntOrDefault(row->Var1, 0) > 0;
    // Done while the item is still carried, since the name comes from the carried record.
    if (keep)
        HOMInventory::Current().ClearOnCursor(carried->name);
    links.ReleaseCarried(!keep);
}

void RegisterInventoryActionKinds()
{
    HOMActionFactory& factory = HOMActionFactory::Get();
    factory.RegisterAction("ADD_INVENTORY", &Make<HOMActionAddInventory>, true);
    factory.RegisterAction("ADD_INVENTORY_INSTANT", &Make<HOMActionAddInventoryInstant>, true);
    factory.RegisterAction("REMOVE_INVENTORY", &Make<HOMActionDelInventory>, true);
    factory.RegisterAction("TEMP_REMOVE_INVENTORY", &Make<HOMActionTempDelInventory>, true);
    factory.RegisterAction("CLEAR_MOUSE", &Make<HOMActionClearMouseItem>, true);
}

} // namespace hom
