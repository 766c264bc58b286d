// How a room turns pointer and key events into item clicks: the hit test
// with its retry rings, the prerequisite check, the press and release
// notifications, using the carried item on a room item, picking up
// inventory items lying in the room, and a moved item dropped on another.
#include <algorithm>

#include "editor/cutscene/part_editor.h"
#include "engine/background/bg_scene.h"
#include "engine/cutscene/vfx_entry.h"
#include "engine/input/mouse.h"
#include "engine/math/screen_metrics.h"
#include "hom/sys_opt/save_level.h"
#include "hom/sys_opt/hom_interaction_manager.h"
#include "hom/inventory/hom_inventory.h"
#include "hom/items/hom_item.h"
#include "hom/items/hom_item_combination.h"
#include "hom/items/hom_item_links.h"
#include "hom/items/hom_item_registry.h"
#include "hom/items/hom_item_state.h"
#include "hom/items/item_use_links.h"
#include "hom/rooms/hom_room.h"
#include "hom/rooms/links/room_carried_item.h"
#include "hom/rooms/trigger_item_queue.h"
#include "hom/save/hom_game_rms.h"
#include "hom/save/save_pace.h"
#include "hom/sys_opt/developer_policy.h"
#include "hom/sys_opt/input_policy.h"
#include "hom/sys_opt/inventory_policy.h"
#include "hom/tables/items/combination_data.h"
#include "hom/tables/items/item_data.h"
#include "hom/tables/items/prerequisite_data.h"
#include "hom/tables/room_data.h"
#include "hom/tables/table_enums.h"

namespace hom {

namespace {

constexpr float kMessageSeconds = 4.0f;
// Developer keys: page up and period, page down and comma.
constexpr int32_t kNextBackgroundKeys[] = {33, 190};
constexpr int32_t kPreviousBackgroundKeys[] = {34, 188};

// Asks the current policy one yes-or-no question. Without a policy the caller's fallback decides,
// so each call site picks its own default: editors are off, giving back on an empty click is on.
template <class Policy>
bool PolicySays(bool (Policy::*answer)(), bool fallback)
{
    Policy* policy = Policy::Get();
    return policy ? (policy->*answer)() : fallback;
}

// Kind 0 is the carried item used on a room item, kind 1 a moved item dropped on another. Without
// a policy both are allowed.
bool CombinationAllowed(int32_t kind)
{
    HOMInputPolicy* policy = HOMInputPolicy::Get();
    return !policy || policy->AllowsCombination(kind);
}

// Guards the use of the pointer number as an index into hoveredItems.
bool InRange(int32_t pointer) { return pointer >= 0 && pointer < HOMRoom::kPointerCount; }

} // namespace

// --- Pointer and key operations ------------------------------------------------------------

background::BGScene* HOMRoom::GetCurrentBackground() const
{
    // The empty test has to come first, as the modulo would otherwise divide by zero. The modulo
    // keeps a too large index valid: index 3 with 2 backgrounds gives the one at 1.
    return backgrounds.empty() ? nullptr : backgrounds[backgroundIndex % backgrounds.size()];
}

bool HOMRoom::IsEditing()
{
    const background::BGScene* scene = GetCurrentBackground();
    // While this holds, room and inventory clicks are held back, so editing does not play the game
    // underneath.
    return partEditor || GetEditedEntry() || (scene && scene->IsEditorOpen());
}

background::BGScene* HOMRoom::EditableBackground() const
{
    // Doubles as the permission check: callers that get null skip their scene editor work.
    return PolicySays(&HOMDeveloperPolicy::AllowsEditors, false) ? GetCurrentBackground() : nullptr;
}

void HOMRoom::OnKeyDown(int32_t key)
{
    // Comes before the permission check, so it runs even when EditableBackground gives null.
    ForwardEditorKey(key);
    background::BGScene* scene = EditableBackground();
    if (!scene)
        return;
    const auto is = [key](const int32_t(&keys)[2]) { return std::find(keys, keys + 2, key) != keys + 2; };
    const bool next = is(kNextBackgroundKeys);
    // Switching stops at the first and last background instead of wrapping, and the key is used up
    // there too. While an editor is open these keys go to the scene like any other.
    if ((next || is(kPreviousBackgroundKeys)) && !IsEditing()) {
        if (next && backgroundIndex + 1 < backgrounds.size())
            ++backgroundIndex;
        else if (!next && backgroundIndex > 0)
            --backgroundIndex;
        return;
    }
    scene->OnKeyDown(key);
}

void HOMRoom::OnKeyHeld(int32_t key)
{
    if (partEditor)
        partEditor->OnKeyHeld(key);
    if (cutscene::VFXEntry* entry = GetEditedEntry())
        entry->OnKeyHeld(key);
    if (background::BGScene* scene = EditableBackground())
        scene->OnKeyHeld(key);
}

void HOMRoom::OnPointerMove(int32_t /*pointer*/, const math::Vec2& position)
{
    // With touch input no item stays hovered from an earlier position.
    if (PolicySays(&HOMInputPolicy::UsesTouchInput, false))
        ClearHovered();
    idleTimer.Restart();
    // The movement is measured from pointer 0, whichever pointer the event came from.
    const math::Vec2 moved = position - input::Mouse::Instance().pointers[0].previous;
    if (partEditor)
        partEditor->OnMouseMove(position, moved);
    if (cutscene::VFXEntry* entry = GetEditedEntry())
        entry->OnMouseMove(position, moved);
    if (background::BGScene* scene = EditableBackground())
        scene->OnMouseMove(position, moved);
}

void HOMRoom::OnPointerButton(int32_t down, const math::Vec2& position)
{
    OnPointerButtonAt(0, down, position);
}

void HOMRoom::OnPointerButtonAt(int32_t pointer, int32_t down, const math::Vec2& position)
{
    idleTimer.Restart();
    if (partEditor && pointer == 0) {
        // A release sends the button-up first and the click after it; the two editors below are
        // served in the same order.
        if (down) {
            partEditor->OnMouseDown(0, position);
        } else {
            partEditor->OnMouseUp(0, position);
            partEditor->OnClick(0, position);
        }
    }
    if (cutscene::VFXEntry* entry = GetEditedEntry(); entry && pointer == 0) {
        if (down) {
            entry->OnMouseDown(0, position);
        } else {
            entry->OnMouseUp(0, position);
            entry->OnClick(0, position);
        }
    }
    if (background::BGScene* scene = EditableBackground()) {
        if (down) {
            scene->OnMouseDown(0, position);
        } else {
            scene->OnMouseUp(0, position);
            scene->OnClick(0, position);
        }
    }
    // An item state that drags an item with the pointer owns it.
    if (!IsEditing() && !StateDragsPointer(pointer))
        OnClick(pointer, position, down != 0);
}

void HOMRoom::OnUIPointerButton(int32_t down, const math::Vec2& position)
{
    // Clicks on the interface go to the inventory under the same two conditions that guard room
    // clicks.
    if (!IsEditing() && !StateDragsPointer(0))
        OnInventoryClick(position, down != 0);
}

void HOMRoom::OnPointerDrag(const math::Vec2& from, const math::Vec2& to)
{
    if (partEditor)
        partEditor->OnMouseMove(to, to - from);
    if (cutscene::VFXEntry* entry = GetEditedEntry())
        entry->OnMouseMove(to, to - from);
    if (background::BGScene* scene = EditableBackground())
        scene->OnMouseMove(to, to - from);
}

void HOMRoom::OnWheel(int32_t delta, const math::Vec2& /*position*/)
{
    if (partEditor)
        partEditor->OnWheel(delta);
    if (cutscene::VFXEntry* entry = GetEditedEntry())
        entry->OnWheel(delta);
    if (background::BGScene* scene = EditableBackground())
        scene->OnWheel(delta, 0);
}

// --- The click ---------------------------------------------------------------------------------

void HOMRoom::OnClick(int32_t pointer, const math::Vec2& position, bool down)
{
    // Called once for the press and once for the release. Both run the hit test, update
    // hoveredItems and notify the registry; using, clicking and picking up happen on the release.
    if (!InRange(pointer))
        return;
    HOMInteractionManager& locks = HOMInteractionManager::Get();
    // A child room takes the input for itself unless it passes it on to its parent.
    if ((childRoom && !childRoom->passesInputToParent) || locks.IsLocked(HOMInteractionManager::kLockItems) ||
        SequencesBusy(true))
        return;
    RoomCarriedItem& drag = RoomCarriedItem::Current();
    HOMInputPolicy* policy = HOMInputPolicy::Get();
    const ItemInfo* carried = drag.Carried();
    const bool offset = carried && policy && policy->HoversWithCarriedItem();
    HOMItem* hit = drag.HitTestAt(position, this, true, offset);

    // Two rings of five samples around a click that hit nothing, inner ring first.
    if (!hit && policy && policy->UsesClickRetry()) {
        // The policy's radius is scaled by the inverse screen width: 10 on a width of 1000 gives
        // 0.01 for the inner ring and 0.02 for the outer.
        const float radius = policy->GetClickRetryRadius() * math::GetScreenMetrics().invWidth;
        for (int32_t ring = 1; ring <= 2 && !hit; ++ring) {
            math::Vec2 v(static_cast<float>(ring) * radius, 0.0f);
            for (int32_t sample = 0; sample < 5 && !hit; ++sample) {
                // Turned before each test, so the samples lie at 72, 144, 216, 288 and 360
                // degrees. The first hit ends both loops.
                v.Rotate(72.0f);
                hit = drag.HitTestAt(position + v, this, true, offset);
            }
        }
    }
    // Dropped after the retry rings, so a locked item counts as empty space and no neighbour is
    // tried in its place.
    if (hit && locks.IsItemLocked(hit, false))
        hit = nullptr;
    hoveredItems[pointer] = hit;

    if (hit) {
        // An unmet prerequisite ends the click before the registry hears of it, and a carried item
        // stays on the pointer.
        if (!PrerequisiteData::CheckItem(hit, nullptr, true, false))
            return;
        HOMItemRegistry::Get().Notify(down ? HOMItemRegistry::kPressed : HOMItemRegistry::kReleased, hit);
    }
    // The carried item stays on the pointer through the press: the release
    // uses it, or gives it back when it falls on nothing.
    if (down)
        return;

    if (carried) {
        // For such an item the combination is a quiet first try; if it fails, the release counts
        // as a plain click on the item.
        const bool clickThrough = hit && hit->info && hit->info->combinationClickThru;
        if (!hit && PolicySays(&HOMInputPolicy::ReleasesOnEmptyClick, true)) {
            drag.Release(true, true);
            ShowText(GetCombineFailedKey(), kMessageSeconds, 0);
            return;
        }
        if (hit && hit->IsBusy())
            return;
        const bool used = UseCarriedItem(hit, carried, clickThrough);
        // One case goes past the two tests here: a click-through item on which the carried item
        // was not used. In all others the release is spent.
        if (!clickThrough || used)
            DropUsedUpCarried();
        if (!clickThrough || used)
            return;
        // The click goes on to the item, while it still stands in the room.
        const auto found = std::find(items.rbegin(), items.rend(), hit);
        // The attempt may have removed the item. The search compares addresses alone, and Killed
        // is read only once the item is known to be in the list.
        if (found == items.rend() || hit->Killed) {
            hoveredItems[pointer] = nullptr;
            return;
        }
    }

    if (!hit || !hit->Active || hit->IsBusy())
        return;
    // True means the queue has taken the click, so nothing more is done with it here.
    if (TriggerItemQueue::Get().PushClick(hit, position, pointer, false))
        return;
    // Ordinary items end here; everything below deals with picking up an inventory item.
    if (!hit->info || !hit->info->isInventory) {
        hit->OnClicked(position);
        return;
    }
    if (locks.LockCount(HOMInteractionManager::kLockItemUse) >= 1)
        return;
    // A state that is not passive gets the click in place of the pickup.
    if (hit->state && !hit->state->IsPassive()) {
        hit->state->OnClick(position, true);
        return;
    }
    // With no space for it, the item stays in the room and no pickup action or sound is started.
    if (!HOMInventory::Current().CanAddMore(hit->info->name))
        return;
    // An item's own pickup action replaces the default steps below: the event, the fly-in and the
    // adding to the inventory.
    if (!hit->info->onPickup.empty()) {
        hit->RunAction(hit->info->onPickup);
        return;
    }
    GetItemServices().PlayItemEvent(hit->info, ItemEvents::kOnPickup, true);
    if (!ItemUseLinks::Current().StartItemTransition(hit->info->flyInFX, hit)) {
        // Without a fly-in the item reaches the bar at once.
        const std::string name = hit->info->name;
        HOMInventoryPolicy* pickup = HOMInventoryPolicy::Get();
        // The name was copied beforehand, so nothing below reads the item once this action has
        // run.
        hit->RunAction(pickup ? pickup->GetPickupAction() : "HIDE_ITEM");
        // The find is reported only if the inventory accepted the item.
        if (HOMInventory::Current().AddItem(name, true, 1))
            OnInventoryItemFound(name);
    }
    hoveredItems[pointer] = nullptr;
}

void HOMRoom::DropUsedUpCarried()
{
    RoomCarriedItem& drag = RoomCarriedItem::Current();
    const ItemInfo* carried = drag.Carried();
    // While the inventory still has a unit, the item stays on the pointer and can be used again.
    if (!carried || HOMInventory::Current().HasItem(carried->name, true, false))
        return;
    // The carried record is last read before Release ends the carrying.
    GetItemServices().PlayItemEvent(carried, ItemEvents::kOnDrop, true);
    // No unit is left to fly back to the bar: the item is dropped here.
    HOMInventory::Current().ClearOnCursor(carried->name);
    drag.Release(false, true);
}

bool HOMRoom::UseCarriedItem(HOMItem* target, const ItemInfo* carried, bool clickThrough)
{
    // A refusal counts as not used, so on a click-through item the click still goes on to the
    // item.
    if (!CombinationAllowed(0))
        return false;
    const bool used = CombineWithItem(carried, target, this, clickThrough ? kCombineQuiet : 0);
    // Saves after a successful use, from save level 4 upwards.
    if (used && GetSaveLevel() > 3)
        RequestProgressSave();
    return used;
}

bool HOMRoom::CanCombine(HOMItem* item, const std::string& otherName)
{
    if (!item || otherName.empty() || !item->info)
        return false;
    // Only looks the pair up, in either order, and combines nothing. An unknown pair gives false;
    // a pair without a prerequisite gives true.
    const CombinationInfo* combo = CombinationData::Get().FindEitherWay(item->info->name, otherName);
    if (!combo)
        return false;
    if (combo->Prerequisite.empty())
        return true;
    HOMGameRMS* store = HOMGameRMS::Get();
    // Without a save store the prerequisite counts as met.
    return !store || store->TestKeywords(combo->Prerequisite, false, this);
}

void HOMRoom::DropMovedItem(HOMItem* item)
{
    if (!item || !CombinationAllowed(1))
        return;
    const auto* state = dynamic_cast<const HOMItemState*>(item->state);
    // Leaves the item where it was dropped: the return home at the end is skipped too. An item
    // without such a state goes on.
    if (state && state->IsCombinationDisabled())
        return;
    RoomCarriedItem& drag = RoomCarriedItem::Current();
    std::vector<math::Vec2> points;
    // Taken while the item is still visible, before it is hidden for the search.
    item->GetHitPoints(points);
    // Hidden for the search, or the item could be found as its own target. It is shown again
    // before the combination runs.
    item->TempInvisible = true;
    item->RefreshVisibility(true);
    HOMItem* target = nullptr;
    // With one hit point, or none and the cursor instead, a single spot is tested; two or more
    // points search the area they describe.
    if (points.size() <= 1) {
        const math::Vec2 at = points.empty() ? input::Mouse::Instance().GetCursorPos(0) : points.front();
        target = drag.HitTestAt(at, this, true, drag.AppliesOffset());
    } else {
        target = drag.FindItemInArea(points, this, item, true);
    }
    item->TempInvisible = false;
    item->RefreshVisibility(true);
    // A room record with its failure message turned off makes a failed drop quiet and silent; a
    // room without a record keeps the message.
    const int32_t flags = info && !info->enableFailMsg ? kCombineQuiet | kCombineSilent : 0;
    // A drop on nothing, or on a target without a record, counts as a failed combination.
    const bool used = target && target->info && CombineItems(item, target, this, flags);
    // The combination may have used the item up, and then there is nothing to send home.
    if (item->Killed || !item->info)
        return;
    // Success and failure have their own return flag. With the matching one off, the item stays at
    // the spot where it was dropped.
    if (used ? item->info->returnOnCombineSuccess : item->info->returnOnCombineFail)
        item->SetPos(item->homePos, true);
}

} // namespace hom
