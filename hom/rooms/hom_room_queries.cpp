// The room's queries on its items: the items of a group, a kind or a
// record, a random pick among a group, the item under each pointer and the
// pointers whose item state drags, the item list that takes items out of
// the room, the bounds of its background, the items under a point for the
// log, and whether its actions, sequences and item transitions keep it busy.
#include <algorithm>

#include "engine/math/crt_rand.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "hom/items/hom_item.h"
#include "hom/items/hom_item_state.h"
#include "hom/items/hom_item_state_links.h"
#include "hom/items/item_use_links.h"
#include "hom/items/hom_item_registry.h"
#include "hom/rooms/hom_room.h"
#include "hom/rooms/hom_room_cache.h"
#include "hom/save/item_save_data.h"
#include "hom/sys_opt/input_policy.h"
#include "hom/tables/items/item_data.h"
#include "hom/tables/items/item_list_data.h"
#include "hom/tables/items/prerequisite_data.h"

namespace hom {

namespace {

// Guards the per-pointer arrays, whose valid indexes run from 0 to kPointerCount - 1.
bool InRange(int32_t pointer) { return pointer >= 0 && pointer < HOMRoom::kPointerCount; }

bool MultiTouch()
{
    // Without an installed policy the room behaves as single touch.
    HOMInputPolicy* policy = HOMInputPolicy::Get();
    return policy && policy->UsesMultiTouch();
}

// Visible with its parents, but hidden for the moment.
bool HiddenForNow(const HOMItem* item)
{
    // Tests the item's own Visible flag but asks the parent through IsVisible, so an item under a
    // hidden parent does not count even when its own flags fit.
    return item->TempInvisible && item->Visible && (!item->parent || item->parent->IsVisible());
}

// The items that pass the test, appended to out when one is given.
template <typename Test>
int32_t Collect(const std::vector<HOMItem*>& items, std::vector<HOMItem*>* out, Test passes)
{
    // Counts the matches of this call alone; out is never cleared, so its size may be larger when
    // a caller gathers several searches in one list.
    int32_t count = 0;
    for (HOMItem* item : items) {
        if (!passes(item))
            continue;
        ++count;
        if (out)
            out->push_back(item);
    }
    return count;
}

} // namespace

int32_t HOMRoom::FindItemsMatching(const std::string& group, std::vector<HOMItem*>* out, bool visibleOnly,
                                   bool firstGroupOnly, bool hiddenForNow) const
{
    // hiddenForNow only widens a visibleOnly search. Without visibleOnly no visibility is checked
    // and the name alone decides.
    return Collect(items, out, [&](const HOMItem* item) {
        if (visibleOnly && !item->IsVisible() && !(hiddenForNow && HiddenForNow(item)))
            return false;
        return item->IsNamed(group, firstGroupOnly);
    });
}

// Draws without replacement, so no item is picked twice. With 5 candidates and a count of 2, the
// first draw is taken modulo 5 and the second modulo 4. Returns how many items were appended.
int32_t HOMRoom::PickRandomItems(const std::string& group, std::vector<HOMItem*>& out, int32_t count,
                                 bool visibleOnly, bool hiddenForNow) const
{
    std::vector<HOMItem*> candidates;
    FindItemsMatching(group, &candidates, visibleOnly, false, hiddenForNow);
    // A negative count becomes 0. Past the check below there are more candidates than wanted, so
    // the list can't run empty during the draws and the modulo never divides by zero.
    const int32_t wanted = std::max(count, 0);
    if (static_cast<int32_t>(candidates.size()) <= wanted) {
        // When the group is no larger than the count, all of it is taken in room order and no
        // random number is used up.
        out.insert(out.end(), candidates.begin(), candidates.end());
        return static_cast<int32_t>(candidates.size());
    }
    for (int32_t picked = 0; picked < wanted; ++picked) {
        const size_t at = static_cast<size_t>(math::CrtRand()) % candidates.size();
        out.push_back(candidates[at]);
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(at));
    }
    return wanted;
}

int32_t HOMRoom::FindItemsByKind(const std::string& kind, std::vector<HOMItem*>& out, bool visibleOnly) const
{
    return Collect(items, &out, [&](const HOMItem* item) {
        return util::EqualsNoCase(item->kindKey, kind) && (!visibleOnly || item->IsVisible());
    });
}

int32_t HOMRoom::FindItemsByInfo(const ItemInfo* record, std::vector<HOMItem*>& out, bool visibleOnly) const
{
    // A null record would otherwise match the items that have no info of their own.
    if (!record)
        return 0;
    return Collect(items, &out,
                   [&](const HOMItem* item) { return item->info == record && (!visibleOnly || item->IsVisible()); });
}

// --- Pointers ---------------------------------------------------------------------------------

HOMItem* HOMRoom::GetHoveredItem() const
{
    // With single touch only slot 0 counts. With multi-touch the lowest-numbered pointer that
    // hovers over something wins.
    if (!MultiTouch())
        return hoveredItems[0];
    for (HOMItem* item : hoveredItems)
        if (item)
            return item;
    return nullptr;
}

HOMItem* HOMRoom::GetPointerItem(int32_t pointer) const { return InRange(pointer) ? hoveredItems[pointer] : nullptr; }

HOMItem* HOMRoom::GetPressedItem(int32_t pointer) const
{
    // Unlike GetPointerItem, a pointer out of range is clamped instead of answered with null: -1
    // gives the item of pointer 0, and one too large gives that of the last pointer.
    return pressedItems[std::clamp(pointer, 0, kPointerCount - 1)];
}

bool HOMRoom::StateDragsPointer(int32_t pointer) const
{
    return std::any_of(items.begin(), items.end(), [pointer](const HOMItem* item) {
        // The cast gives null for an item without a state as well as for a state of another type,
        // so both are passed over.
        const auto* state = dynamic_cast<const HOMItemState*>(item->state);
        // Only a drag that has moved the item: a press released in place is a click on it.
        return state && state->pointer == pointer && GetItemStateLinks().IsDragActive(*state);
    });
}

bool HOMRoom::IsAnyPointerDragging() const
{
    // Reads the flags that Tick fills from StateDragsPointer at the start of a frame, so a drag
    // that begins later in the frame shows up here only after the next Tick.
    return std::any_of(std::begin(pointerDragging), std::end(pointerDragging), [](bool on) { return on; });
}

// --- Item list, bounds, dump -------------------------------------------------------------------

void HOMRoom::SetItemList(const std::string& listName)
{
    // An empty or unknown name leaves no list, so nothing is removed now and MatchesItemList
    // answers false from then on.
    itemList = listName.empty() ? nullptr : ItemListData::Get().Find(listName);
    if (!itemList)
        return;
    // Runs from the end so that a removal doesn't shift items still to be visited. The size is
    // checked again in case one removal takes out several items: with at = 9 and 6 items left, the
    // loop steps down to 5 before it reads again.
    for (size_t at = items.size(); at-- > 0;)
        if (at < items.size() && MatchesItemList(items[at]->name))
            RemoveItem(items[at], true);
}

bool HOMRoom::MatchesItemList(const std::string& itemName) const
{
    if (!itemList)
        return false;
    return std::any_of(itemList->entries.begin(), itemList->entries.end(),
                       [&](const ItemListEntry& entry) { return entry.Matches(itemName, true); });
}

void HOMRoom::GetBackgroundBounds(math::Vec2& min, math::Vec2& max) const
{
    min = backgroundMin;
    max = backgroundMax;
}

void HOMRoom::DumpItems(const math::Vec2& point)
{
    constexpr const char* kLog = "hom_room";
    LOG_MSG(util::MSG_COMMENT, kLog) << "Items: ";
    // Render draws the items from first to last, so going backwards logs the topmost item under
    // the point first.
    for (size_t at = items.size(); at-- > 0;) {
        if (!items[at]->HitTestForced(point))
            continue;
        LOG_MSG(util::MSG_COMMENT, kLog) << " ";
        items[at]->DumpDebug();
    }
    LOG_MSG(util::MSG_COMMENT, kLog) << " ";
}

// --- Busy ----------------------------------------------------------------------------------------

bool HOMRoom::SequencesBusy(bool strict) { return ItemUseLinks::Current().SequencesBusy(this, strict); }

// Strict counts only running actions. Otherwise delayed lists that still wait for a Tick and
// loosely busy sequences count too.
bool HOMRoom::HasPendingWork(bool strict)
{
    if (strict)
        return !runningActions.Empty();
    return !runningActions.Empty() || !delayedActions.empty() || SequencesBusy(false);
}

// Asks whether the running actions are busy, not merely present as HasPendingWork does.
bool HOMRoom::ActionsBusy() { return SequencesBusy(true) || runningActions.IsBusy(); }

// Delayed action lists count only in the loose answer: a room whose sole work is a queued list is
// busy with strict false, but not with strict true.
bool HOMRoom::IsBusy(bool strict)
{
    ItemUseLinks& links = ItemUseLinks::Current();
    if (strict)
        return ActionsBusy() || links.TransitionsBusy(true);
    return HasPendingWork(strict) || links.TransitionsBusy(false);
}

// --- Items of any room -------------------------------------------------------------------------

bool IsSceneItemUsable(const std::string& roomName, const std::string& itemName, bool visible, bool active,
                       bool prerequisites)
{
    // A room in the cache answers from its live items alone. An item missing there is unusable,
    // even if the save or the item table knows it.
    if (HOMRoom* room = HOMRoomCache::Get().FindRoom(roomName)) {
        HOMItem* item = FindItemByName(room->items, itemName);
        return item && !item->Killed && (!visible || item->IsVisible()) && (!active || item->Active) &&
               (!prerequisites || PrerequisiteData::CheckItem(item, nullptr, false, false));
    }
    const ItemInfo* record = ItemData::Get().Find(itemName);
    // For a room not in the cache, the saved state takes precedence over the table's starting
    // values. The table decides only when nothing was saved, and an item known to neither is
    // unusable.
    if (const ItemSave* saved = HOMItemSaveData::Current().FindRecord(roomName, itemName)) {
        if (saved->killed || (visible && !saved->visible) || (active && !saved->active))
            return false;
    } else if (!record || (visible && !record->isVisible) || (active && !record->isActive)) {
        return false;
    }
    // A saved item without a table record has no prerequisites to check and passes.
    return !prerequisites || !record || PrerequisiteData::CheckInfo(record);
}

} // namespace hom
