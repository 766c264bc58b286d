/*
 * Carries out a combination of two sides, each a room item or an inventory record, through one
 * shared path. The three public functions check their arguments and fill a Context, and
 * RunCombination looks up the table row and settles whether it applies. It then answers a query,
 * or hands over to Succeed or Fail. Both of these tell listeners about each side; Succeed also
 * gives the result, consumes sides and runs the row's action. What stays on the pointer is settled
 * last, because consuming a side or receiving a result can change it.
 */
#include "hom/items/hom_item_combination.h"

#include <string>

#include "engine/util/string_utils.h"
#include "hom/inventory/hom_inventory.h"
#include "hom/items/carried_item_links.h"
#include "hom/items/hom_item.h"
#include "hom/items/hom_item_links.h"
#include "hom/items/hom_item_registry.h"
#include "hom/items/hom_item_state.h"
#include "hom/items/item_use_links.h"
#include "hom/save/hom_game_rms.h"
#include "hom/sys_opt/inventory_policy.h"
#include "hom/tables/items/combination_data.h"
#include "hom/tables/items/item_data.h"
#include "hom/tables/table_enums.h"

namespace hom {

namespace {

constexpr float kMessageSeconds = 4.0f;

// A null itemA or itemB means that side comes from the inventory; its record is needed either way.
// The entry points fill the first five fields by position, so their order matters. The combo stays
// null when the table has no row for the pair.
struct Context {
    HOMRoom* room = nullptr;
    HOMItem* itemA = nullptr;
    HOMItem* itemB = nullptr;
    const ItemInfo* recordA = nullptr;
    const ItemInfo* recordB = nullptr;
    const CombinationInfo* combo = nullptr;
    bool consumedA = false;
    bool consumedB = false;
    int32_t flags = 0;

    ItemRoom* Site() const { return ItemRoom::Of(room); }
};

// An item with no state, or with a state machine of another type, forbids nothing, since the cast
// then gives null.
bool ForbidsCombination(const HOMItem* item)
{
    const auto* state = dynamic_cast<const HOMItemState*>(item->state);
    return state && state->IsCombinationDisabled();
}

// Compares record pointers, not names; a null record never counts as carried.
bool Carried(const ItemInfo* record) { return record && CarriedItemLinks::Current().Carried() == record; }

// The entry still has units and has not been used up by its uses.
bool HasUsesLeft(HOMInventory& inventory, const ItemInfo* record)
{
    // With a reuseQuantity of 3 and a positive count, an entry with 2 uses still has one left;
    // with 3 it has none.
    const InventoryEntry* entry = inventory.FindEntry(record->name);
    return entry && entry->count > 0 && entry->uses < record->reuseQuantity;
}

// Without an item the actions run as the room's named actions; with neither, nothing happens.
void RunOn(HOMItem* item, HOMRoom* room, const std::string& actions)
{
    if (actions.empty())
        return;
    if (item)
        item->RunAction(actions);
    else if (room)
        ItemRoom::Of(room)->RunNamedActions(actions, false, "", false);
}

// The name comes from the table row, which may list the pair the other way round from the call. If
// the row has KEY as ItemA and the caller passed KEY as side B, DeleteA must consume side B, so
// the side is found by name.
void Consume(Context& c, const std::string& name, bool& releaseMark, bool forceDelete)
{
    const bool sideA = util::EqualsNoCase(name, c.recordA->name);
    (sideA ? c.consumedA : c.consumedB) = true;
    HOMItem* item = sideA ? c.itemA : c.itemB;
    const ItemInfo* record = sideA ? c.recordA : c.recordB;
    if (item) {
        // The hover is cleared first, so the room does not keep pointing at an item that is about
        // to go.
        if (c.room && c.Site()->IsHovered(item))
            c.Site()->ClearHovered();
        if (forceDelete) {
            item->Kill();
        } else {
            HOMInventoryPolicy* policy = HOMInventoryPolicy::Get();
            item->RunAction(policy ? policy->GetPickupAction() : "HIDE_ITEM");
        }
        return;
    }
    HOMInventory& inventory = HOMInventory::Current();
    const bool usedUp = inventory.UseItem(record->name, false, false);
    // Only the carried record can change the mark, and a mark already cleared stays cleared. With
    // uses left the item remains on the pointer; the drop event plays only when it is used up.
    if (releaseMark && Carried(record)) {
        releaseMark = HasUsesLeft(inventory, record) ? false : usedUp;
        if (releaseMark)
            GetItemServices().PlayItemEvent(record, ItemEvents::kOnDrop, true);
    }
}

void FireSide(HOMItem* item, const ItemInfo* record, bool combined)
{
    if (item) {
        HOMItemRegistry::Get().Notify(combined ? HOMItemRegistry::kCombined : HOMItemRegistry::kCombinationRefused,
                                      item);
        return;
    }
    HOMInventory& inventory = HOMInventory::Current();
    (combined ? inventory.combined : inventory.refused).Notify(const_cast<ItemInfo*>(record));
}

bool Succeed(Context& c)
{
    const CombinationInfo& combo = *c.combo;
    const bool oneRoomItem = (c.itemA != nullptr) != (c.itemB != nullptr);
    // When the room's hook declines, the attempt still counts as a success, but none of the steps
    // below run.
    if (oneRoomItem && c.room && !c.Site()->BeforeCombination(c.recordA, c.recordB))
        return true;
    ItemServices& services = GetItemServices();
    HOMInventory& inventory = HOMInventory::Current();
    ItemUseLinks& links = ItemUseLinks::Current();
    // Sounds and listeners come before any consumption, while both sides still exist.
    services.PlayItemEvent(c.recordA, ItemEvents::kOnCorrect, true);
    FireSide(c.itemA, c.recordA, true);
    FireSide(c.itemB, c.recordB, true);

    bool releaseMark = true;
    if (!combo.Result.empty()) {
        const ItemInfo* result = ItemData::Get().Find(combo.Result);
        if (combo.KeepResultOnCursor) {
            // The old carried item is released before the result is picked up. Clearing the mark
            // keeps the end of this function from releasing the result again.
            inventory.AddItem(combo.Result, true, 1);
            CarriedItemLinks& carried = CarriedItemLinks::Current();
            carried.Release(true, true);
            carried.Start(result);
            releaseMark = false;
        } else {
            services.PlayItemEvent(result, ItemEvents::kOnInventory, true);
            // The result is added here only when the links do not take over its way into the
            // inventory.
            if (!links.StartGoInventory(c.room, result)) {
                inventory.AddItem(combo.Result, true, 1);
                if (c.room)
                    c.Site()->OnInventoryItemFound(combo.Result);
            }
        }
    }
    if (!combo.PlayEffect.empty() && (c.itemA || c.itemB))
        links.SpawnEffect(c.room, combo.PlayEffect, c.itemB ? c.itemB : c.itemA);
    if (!combo.Journal.empty())
        links.AddJournalEntry(combo.Journal);
    if (combo.DeleteA)
        Consume(c, combo.ItemA, releaseMark, combo.ForceDelete);
    if (combo.DeleteB)
        Consume(c, combo.ItemB, releaseMark, combo.ForceDelete);
    if (!combo.Action.empty()) {
        // Prefers B, then A, skipping a side just consumed; with neither left, the action runs in
        // the room.
        HOMItem* target = c.itemB && !c.consumedB ? c.itemB : (c.itemA && !c.consumedA ? c.itemA : nullptr);
        RunOn(target, c.room, combo.Action);
    }

    if (!releaseMark) {
        inventory.UpdateSlots(false, false);
        return true;
    }
    // Only a side without a room item can be the one on the pointer.
    const ItemInfo* held = !c.itemA && Carried(c.recordA) ? c.recordA
                           : !c.itemB && Carried(c.recordB) ? c.recordB
                                                            : nullptr;
    if (!held || HasUsesLeft(inventory, held))
        CarriedItemLinks::Current().Release(true, true);
    else
        inventory.UpdateSlots(false, false);
    return true;
}

bool Fail(Context& c, bool allowed)
{
    const CombinationInfo* combo = c.combo;
    const bool oneRoomItem = (c.itemA != nullptr) != (c.itemB != nullptr);
    if (oneRoomItem && c.room && !c.Site()->BeforeWrongCombination(c.recordA, c.recordB))
        return false;
    // A quiet failure ends here: no sound, event, message or action, and the pointer keeps its
    // item.
    if (c.flags & kCombineQuiet) {
        HOMInventory::Current().UpdateSlots(false, false);
        return false;
    }
    GetItemServices().PlayItemEvent(c.recordA, ItemEvents::kOnWrong, true);
    FireSide(c.itemA, c.recordA, false);
    FireSide(c.itemB, c.recordB, false);
    if (!(c.flags & kCombineSilent) && c.room) {
        // The first text found wins: the row's unmet requirement, side B's own, side A's own, then
        // the room's general one.
        if (combo && !allowed && !combo->RequisiteString.empty())
            c.Site()->ShowText(combo->RequisiteString, kMessageSeconds, 0);
        else if (!c.recordB->combineFailed.empty())
            c.Site()->ShowText(c.recordB->combineFailed, kMessageSeconds, 0);
        else if (!c.recordA->combineFailed.empty())
            c.Site()->ShowText(c.recordA->combineFailed, kMessageSeconds, 0);
        else
            c.Site()->ShowText(c.Site()->GetCombineFailedKey(), kMessageSeconds, 0);
    }
    if (combo) {
        // Both wrong-use actions run on item A: rows are written that way.
        RunOn(c.itemA, c.room, combo->ActionOnWrongA);
        RunOn(c.itemA, c.room, combo->ActionOnWrongB);
    }
    CarriedItemLinks::Current().Release(true, true);
    return false;
}

bool RunCombination(Context& c)
{
    HOMGameRMS* store = HOMGameRMS::Get();
    HOMInventory& inventory = HOMInventory::Current();
    if (!c.recordA || !c.recordB || !store || !HOMInventory::HasCurrent())
        return false;
    // Only sides without a room item must be in the inventory.
    if ((!c.itemA && !inventory.HasItem(c.recordA->name, true, false)) ||
        (!c.itemB && !inventory.HasItem(c.recordB->name, true, false)))
        return false;
    c.combo = CombinationData::Get().FindEitherWay(c.recordA->name, c.recordB->name);

    bool allowed = true;
    if (c.combo && c.combo->IsWrong) {
        allowed = false;
        // A row marked wrong overrides the caller's flags: its failure is played even for a quiet
        // call, and the row alone decides whether a message shows.
        c.flags &= ~kCombineQuiet;
        if (c.combo->DisableFailMsg)
            c.flags |= kCombineSilent;
        else
            c.flags &= ~kCombineSilent;
    } else if (c.combo && !c.combo->Prerequisite.empty() && !store->TestKeywords(c.combo->Prerequisite, false, c.room)) {
        allowed = false;
    }
    // Answers before anything changes. Flags 4 + 8 = 12 give true for a row marked wrong or with
    // unmet keywords; 4 alone gives false for both.
    if (c.flags & kCombineQuery)
        return (c.flags & kCombineExistsOnly) ? c.combo != nullptr : c.combo != nullptr && allowed;
    return c.combo && allowed ? Succeed(c) : Fail(c, allowed);
}

} // namespace

bool CombineItems(HOMItem* itemA, HOMItem* itemB, HOMRoom* room, int32_t flags)
{
    if (!itemA || !itemB || !room || ForbidsCombination(itemA) || ForbidsCombination(itemB))
        return false;
    // Either info may be null here; RunCombination refuses such a pair.
    Context c{room, itemA, itemB, itemA->info, itemB->info};
    c.flags = flags;
    return RunCombination(c);
}

bool CombineWithItem(const ItemInfo* recordA, HOMItem* itemB, HOMRoom* room, int32_t flags)
{
    if (!recordA || !itemB || !room || ForbidsCombination(itemB))
        return false;
    Context c{room, nullptr, itemB, recordA, itemB->info};
    c.flags = flags;
    return RunCombination(c);
}

bool CombineRecords(const ItemInfo* recordA, const ItemInfo* recordB, HOMRoom* room, int32_t flags)
{
    if (!recordA || !recordB || !room)
        return false;
    // With no room items, the room's before-hooks are skipped and the row's actions run in the
    // room.
    Context c{room, nullptr, nullptr, recordA, recordB};
    c.flags = flags;
    return RunCombination(c);
}

} // namespace hom
