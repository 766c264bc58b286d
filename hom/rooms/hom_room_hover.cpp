// The room's hover pass, run by its tick: which item each pointer is over,
// the cursor that shows it (the item's own, the carried item's, or the
// default) and the hover text.
#include "engine/app/window_cursor_manager.h"
#include "engine/input/mouse.h"
#include "engine/ui/ui_manager.h"
#include "hom/sys_opt/hom_interaction_manager.h"
#include "hom/inventory/hom_inventory.h"
#include "hom/items/hom_item.h"
#include "hom/items/hom_item_state.h"
#include "hom/rooms/hom_room.h"
#include "hom/rooms/links/room_carried_item.h"
#include "hom/sys_opt/icon_policy.h"
#include "hom/sys_opt/input_policy.h"
#include "hom/tables/items/prerequisite_data.h"
#include "hom/tables/table_enums.h"

namespace hom {

namespace {

constexpr int32_t kDragCursor = 3;

void DefaultCursor()
{
    if (WindowCursorManager* cursors = WindowCursorManager::Live())
        cursors->SetDefaultCursor(false, false);
}

// The cursor name depends on the carried item, so the icon policy is asked for it on each call.
// Without a policy or a cursor manager the cursor stays as it is.
void CarriedCursor(const ItemInfo* carried)
{
    HOMIconPolicy* policy = HOMIconPolicy::Get();
    WindowCursorManager* cursors = WindowCursorManager::Live();
    if (policy && cursors)
        cursors->SetCursor(policy->GetItemCursorName(carried, kDragCursor), false, false);
}

} // namespace

bool HOMRoom::MayHover()
{
    // A child room takes the hover away from its parent unless it is marked to pass input on.
    if (childRoom && !childRoom->passesInputToParent)
        return false;
    if (embedded && !hoverWhenEmbedded)
        return false;
    return !SequencesBusy(true) &&
           !HOMInteractionManager::Get().IsLocked(HOMInteractionManager::kLockHints);
}

void HOMRoom::HoverPass(bool active)
{
    if (!active || !MayHover()) {
        ClearHovered();
        DefaultCursor();
        return;
    }
    HOMInputPolicy* policy = HOMInputPolicy::Get();
    // Without a policy, or without multi-touch, only slot 0 of hoveredItems is updated by the
    // loop.
    const int32_t pointers = policy && policy->UsesMultiTouch() ? kPointerCount : 1;
    RoomCarriedItem& drag = RoomCarriedItem::Current();
    HOMInteractionManager& locks = HOMInteractionManager::Get();
    const ItemInfo* carried = drag.Carried();
    const bool showsFailure = policy && policy->ShowsCombineFailedOnHover();
    for (int32_t pointer = 0; pointer < pointers; ++pointer) {
        const math::Vec2 position = input::Mouse::Instance().GetCursorPos(pointer);
        // This is a reference into the room's array, so every assignment to it below changes
        // hoveredItems itself.
        HOMItem*& hovered = hoveredItems[pointer];
        // A pointer that drags an item by its state hovers that item.
        hovered = HOMItemState::GetDraggedItem(false, this, pointer);
        if (!hovered)
            hovered = drag.HitTestAt(position, this, false, carried && policy && policy->HoversWithCarriedItem());
        // A locked item counts as no item, which sends the pointer into the branch for empty space
        // and the inventory.
        if (hovered && locks.IsItemLocked(hovered, false))
            hovered = nullptr;

        // MayHover already refused the pass while hints lock the room.
        if ((carried && !showsFailure) || !hovered || !hovered->Active || hovered->IsBusy() ||
            ui::UIManager::Get().IsOverUI(position)) {
            // While something is carried its cursor stays on and the hover info is given nulls;
            // the inventory is not looked at.
            if (carried) {
                CarriedCursor(carried);
                ShowHoverInfo(nullptr, nullptr);
                continue;
            }
            DefaultCursor();
            // With nothing carried, the pointer may be over an inventory entry instead of the
            // room. HasCurrent is asked before Current is used, and without an entry the record
            // stays null, so no hover event is played.
            const InventoryEntry* entry =
                HOMInventory::HasCurrent() ? HOMInventory::Current().EntryAtPoint(position) : nullptr;
            const ItemInfo* record = entry ? entry->item : nullptr;
            if (record)
                GetItemServices().PlayItemEvent(record, ItemEvents::kOnHover, true);
            ShowHoverInfo(record, nullptr);
            continue;
        }
        // An item without table data, or one whose prerequisites fail, is presented like empty
        // space.
        if (!hovered->info || !PrerequisiteData::CheckItem(hovered, nullptr, false, false)) {
            DefaultCursor();
            ShowHoverInfo(nullptr, nullptr);
            continue;
        }
        // A carried item gets this far only when the policy shows failed combinations on hover;
        // its cursor then replaces the item's own OnHover.
        if (carried)
            CarriedCursor(carried);
        else
            hovered->OnHover(pointer);
        ShowHoverInfo(hovered->info, hovered);
    }
}

} // namespace hom
