// Clicks on the inventory bar while a room is shown: picking an item up,
// putting two items together, opening containers and moving the carried
// item into one, and running an interactive item's actions or minigame.
#include "hom/sys_opt/hom_interaction_manager.h"
#include "hom/inventory/hom_inventory.h"
#include "hom/items/hom_item_combination.h"
#include "hom/items/hom_item_links.h"
#include "hom/items/item_use_links.h"
#include "hom/rooms/hom_room.h"
#include "hom/rooms/links/room_carried_item.h"
#include "hom/sys_opt/input_policy.h"
#include "hom/sys_opt/inventory_policy.h"
#include "hom/tables/items/interactive_data.h"
#include "hom/tables/items/item_data.h"
#include "hom/tables/table_enums.h"

namespace hom {

namespace {

constexpr int32_t kEventContainerOpened = 9;
constexpr int32_t kEventContainerClosed = 10;
// How long the messages shown by these clicks stay up, passed to ShowText as its seconds.
constexpr float kMessageSeconds = 4.0f;

// The carried item goes back to the bar with its sound.
void ReturnCarried()
{
    RoomCarriedItem& drag = RoomCarriedItem::Current();
    const ItemInfo* carried = drag.Carried();
    if (!carried)
        return;
    // The sound event needs the record, so it plays before Release ends the carry.
    GetItemServices().PlayItemEvent(carried, ItemEvents::kOnInventory, true);
    drag.Release(true, true);
}

} // namespace

// A call with down set just returns the carried item; the rest of the work happens on the call
// without it. The checks run from general to specific: what lies under the pointer, tutorial and
// transition, quantity, interaction, and at last pick up, combine or container.
void HOMRoom::OnInventoryClick(const math::Vec2& position, bool down)
{
    HOMInventory& inventory = HOMInventory::Current();
    if (childRoom || !HOMInventory::HasCurrent() ||
        HOMInteractionManager::Get().IsLocked(HOMInteractionManager::kLockUI))
        return;
    RoomCarriedItem& drag = RoomCarriedItem::Current();
    HOMInputPolicy* input = HOMInputPolicy::Get();
    const ItemInfo* carried = drag.Carried();
    // A missing input policy permits combining. Without a carried item this is false.
    const bool combine = carried && (!input || input->AllowsCombination(2));
    if (down) {
        ReturnCarried();
        return;
    }

    InventoryEntry* entry = nullptr;
    drag.PickableEntryAt(position, &entry);
    if (entry && !inventory.IsEntryShown(entry))
        entry = nullptr;
    const bool container = entry && entry->item && entry->item->containerSize > 0;
    const InteractiveItemVariant* interaction = entry ? inventory.GetInteractionAt(entry, position) : nullptr;
    // With an item in hand, the click goes on only if combining is allowed or the entry is a
    // container.
    if ((carried && !combine && !container) || !entry || !entry->item) {
        ReturnCarried();
        return;
    }
    ItemUseLinks& links = ItemUseLinks::Current();
    // While a tutorial runs, its refusal replaces the transition checks. A refusal sends the
    // carried item back, whereas a transition ignores the click and leaves the item in hand.
    if (links.TutorialRuns()) {
        if (links.TutorialRefuses(entry->item)) {
            ReturnCarried();
            return;
        }
    } else if (links.TransitionOfRuns(entry->item) ||
               ((container || interaction) && links.TransitionHoldsInventory())) {
        return;
    }
    if (entry->count < 1) {
        ReturnCarried();
        return;
    }
    // An item collected in parts can't be used until its set is complete: with maxQuantity 5 and
    // count 3 the player gets the message instead. Multi items are exempt.
    if (!entry->item->isMultiItem && entry->count < entry->item->maxQuantity) {
        ShowText(GetNeedCompleteSetKey(), kMessageSeconds, 0);
        ReturnCarried();
        return;
    }
    // RunInteraction declines while something is carried, so such a click falls through to
    // combining or to the container.
    if (interaction && RunInteraction(interaction, carried, false))
        return;

    ItemServices& services = GetItemServices();
    if (!container) {
        // A carried item that gets this far may combine, because the earlier check turned back the
        // case of neither combining nor a container.
        if (carried && combine) {
            if (CombineRecords(carried, entry->item, this, 0))
                DropUsedUpCarried();
            else
                ReturnCarried();
            return;
        }
        HOMInventoryPolicy* pickup = HOMInventoryPolicy::Get();
        const bool fromUI = pickup && pickup->PlaysPickupSound();
        services.PlayItemEvent(entry->item, fromUI ? ItemEvents::kOnPickupFromUI : ItemEvents::kOnPickup, true);
        drag.Start(entry->item);
        if (pickup && pickup->ShowsPickupTooltip())
            ShowText(entry->item->tooltip, kMessageSeconds, 0);
        return;
    }
    if (!carried) {
        // The sign of the result picks the event: above zero opened, below zero closed, and zero
        // plays nothing.
        const int32_t opened = inventory.OpenContainer(entry, true);
        if (opened != 0)
            services.PlayItemEvent(entry->item, opened < 0 ? kEventContainerClosed : kEventContainerOpened, true);
        return;
    }
    // For a container, moving the item in takes the place of combining, even where combining is
    // allowed. If the move fails, the item goes back to the bar.
    if (inventory.MoveIntoContainerByName(carried->name, entry, true)) {
        services.PlayItemEvent(carried, ItemEvents::kOnInventory, true);
        inventory.ClearOnCursor(carried->name);
        drag.Release(false, false);
    } else {
        ReturnCarried();
    }
}

bool HOMRoom::RunInteraction(const InteractiveItemVariant* interaction, const ItemInfo* carried, bool flag)
{
    if (!interaction || carried || flag)
        return false;
    if (!interaction->action.empty())
        RunNamedActions(interaction->action, false, "", false);
    if (!interaction->minigame.empty())
        ItemUseLinks::Current().ToggleMinigame(this, interaction->minigame);
    // The click counts as handled even if the variant has neither action nor minigame; with both,
    // the action runs first.
    return true;
}

} // namespace hom
