/*
 * Turns a key into a running transition and carries it to its end. A start splits the key, asks
 * the factory for a creator, and hands the new object to Begin, which fills it in, starts it and
 * puts it on the one list that the rest of the code walks. Tick advances the list and announces
 * what is done, and only then does RemoveDone delete it, so listeners still get a live object.
 * CompleteAll is the short way out, and the queries scan the same list without changing it.
 */
#include "hom/transitions/hom_item_transition_manager.h"

#include <algorithm>

#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "engine/util/tokenizer.h"
#include "hom/items/ho_list_entry.h"
#include "hom/items/hom_item.h"
#include "hom/items/hom_item_registry.h"
#include "hom/sys_opt/shown_popups.h"
#include "hom/rooms/hom_room.h"
#include "hom/save/hom_game_rms.h"
#include "hom/sys_opt/inventory_policy.h"
#include "hom/tables/items/item_data.h"
#include "hom/tables/items/item_list_data.h"
#include "hom/transitions/hom_item_transition.h"
#include "hom/transitions/hom_transition_factory.h"
#include "hom/transitions/item_transition_links.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_transition";

bool ModalPopupShown() { return ShownPopups::Current().ModalPopupShown(); }

// The factory's entry for the key's name, else its "default"; null without
// both. A null subject (the item or record to carry) is a broken
// precondition.
const CreateActionCB* Resolve(const std::string& key, const void* subject, std::string& params)
{
    // "go_inv[glow]" gives the name "go_inv" and the params "glow". The params survive the fall
    // back to "default", so that kind receives text meant for another one.
    std::string name;
    util::SplitBrackets(key, name, params, '[', ']');
    if (!subject) {
        LOG_MSG(util::MSG_FATAL, kLog) << "--- PROGRAMMER ASSERT!!! ---";
        return nullptr;
    }
    HOMTransitionFactory& factory = HOMTransitionFactory::Get();
    const CreateActionCB* entry = factory.Find(name);
    // An entry with neither creator counts as unknown, so registering a key with two nulls sends
    // it to "default" too.
    if (!entry || (!entry->fromItem && !entry->fromRecord))
        entry = factory.Find("default");
    return entry;
}

// The room's last item of the record's name, when it is visible and its
// delete keyword does not hold.
HOMItem* FindStandingItem(HOMRoom* room, const ItemInfo* record)
{
    // Only this one candidate is tested: when it is hidden the answer is null, even if another
    // item of the same name is visible.
    HOMItem* found = FindItemByName(room->items, record->name);
    if (!found || !found->IsVisible())
        return nullptr;
    HOMGameRMS* store = HOMGameRMS::Get();
    // Without a store or a delete keyword this test is skipped, and visibility alone decides.
    if (store && !record->keywordDelete.empty() && store->TestKeywords(record->keywordDelete, false, room))
        return nullptr;
    return found;
}

// The record a transition delivers: its AddInventory item when it names one.
const ItemInfo* BecomesRecord(const ItemInfo* record)
{
    return record && !record->addInventory.empty() ? ItemData::Get().Find(record->addInventory) : nullptr;
}

// True when any of the given subjects fits; a null one is ignored. The transition is looked at
// from two sides, its own record and its item's record, since it may have been made from either.
// If "torn_map" names "map" as its AddInventory item, a search for the record of "map" finds the
// flight of "torn_map".
bool Matches(const HOMItemTransition& t, const HOMItem* item, const ItemInfo* record, const std::string* group)
{
    const ItemInfo* itemRecord = t.item ? t.item->info : nullptr;
    // The null test on t.info matters: without it a transition and an item that both lack a record
    // would count as a match.
    if (item && (t.item == item || (t.info && t.info == item->info)))
        return true;
    if (record && (t.info == record || BecomesRecord(t.info) == record || itemRecord == record ||
                   BecomesRecord(itemRecord) == record))
        return true;
    return group && ((t.item && t.item->IsInGroup(*group, true)) || (t.info && t.info->InGroup(*group)));
}

} // namespace

HOMItemTransitionManager& HOMItemTransitionManager::Get()
{
    static HOMItemTransitionManager manager;
    return manager;
}

// The item creator is preferred, and the item's record serves only when the key has no such
// creator. The pointer returned belongs to the manager and dies with the transition, so a caller
// that keeps it should ask Contains before using it. The kind started decides what targetObject is
// cast to (a WaypointInfo for the waypoint walk), so key and object must fit together.
HOMItemTransition* HOMItemTransitionManager::StartForItem(const std::string& key, HOMItem* item, HOMRoom* room,
                                                          void* targetObject)
{
    std::string params;
    const CreateActionCB* entry = Resolve(key, item, params);
    if (!entry)
        return nullptr;
    HOMItemTransition* made = nullptr;
    if (entry->fromItem)
        made = entry->fromItem(item, room);
    else if (entry->fromRecord && item->info)
        made = entry->fromRecord(item->info, room);
    return made ? Begin(made, params, targetObject) : nullptr;
}

HOMItemTransition* HOMItemTransitionManager::StartForInfo(const std::string& key, const ItemInfo* record,
                                                          HOMRoom* room, void* targetObject, int32_t count)
{
    std::string params;
    const CreateActionCB* entry = Resolve(key, record, params);
    if (!entry)
        return nullptr;
    HOMItemTransition* made = nullptr;
    // Here the record creator comes first. "go_waypoint", for one, has only an item creator, so it
    // needs a room with a standing item of the record; otherwise null is returned and nothing is
    // announced.
    if (entry->fromRecord)
        made = entry->fromRecord(record, room);
    else if (entry->fromItem && room)
        if (HOMItem* item = FindStandingItem(room, record))
            made = entry->fromItem(item, room);
    if (!made)
        return nullptr;
    // Set before Begin, because OnStart may already add this many units to the inventory.
    made->count = count;
    return Begin(made, params, targetObject);
}

HOMItemTransition* HOMItemTransitionManager::Begin(HOMItemTransition* made, const std::string& params,
                                                   void* targetObject)
{
    made->params = params;
    made->targetObject = targetObject;
    // The params and target must be in place before this call, since kinds read them in OnStart.
    // The transition is not on the list yet, so Contains and IsBusy do not count it until OnStart
    // returns; listeners of OnStarted do find it there.
    made->OnStart();
    transitions_.Add(made);
    OnStarted.Notify(made);
    return made;
}

void HOMItemTransitionManager::Tick(float dt)
{
    // Read once for the whole pass: a popup opened by one transition holds the others back from
    // the next tick on.
    const bool allowed = !ModalPopupShown();
    // The count is read on every step: transitions started meanwhile run in
    // this pass too.
    for (uint32_t i = 0; i < transitions_.Count(); ++i) {
        HOMItemTransition* transition = transitions_[i];
        if (transition->paused || !(allowed || transition->runsUnderPopups))
            continue;
        // One that finished outside a tick (at its start, say) is only announced.
        if (!transition->done)
            transition->Tick(dt);
        // Deletion waits for RemoveDone after the loop, so the pointer stays good for the
        // listeners and the indexes do not shift under the loop.
        if (transition->done)
            OnFinished.Notify(transition);
    }
    RemoveDone();
}

void HOMItemTransitionManager::RemoveDone()
{
    transitions_.BeginWalk();
    // Counts down so that a removal cannot move an entry not yet visited. With three entries i
    // takes 2, 1, 0; the test comes before the decrement, so the unsigned index is not used after
    // wrapping.
    for (uint32_t i = transitions_.Count(); i-- > 0;)
        if (transitions_[i]->done)
            transitions_.Remove(transitions_[i], true);
    transitions_.EndWalk();
}

void HOMItemTransitionManager::Render(const math::Vec2& offset, float scale)
{
    const bool allowed = !TransitionBars::Current().BarsRequested() && !ModalPopupShown();
    for (uint32_t i = 0; i < transitions_.Count(); ++i) {
        HOMItemTransition* transition = transitions_[i];
        if (allowed || transition->runsUnderPopups)
            transition->Render(offset, scale);
    }
}

void HOMItemTransitionManager::CompleteAll(HOMRoom* room, HOMItem* item)
{
    for (uint32_t i = 0; i < transitions_.Count(); ++i) {
        HOMItemTransition* transition = transitions_[i];
        // Both filters must hold when both are given. A transition without an item is passed over
        // when an item is asked for. Done ones are skipped so that OnComplete does not run twice;
        // paused ones are completed like the rest.
        if (transition->done || (room && transition->room != room) || (item && transition->item != item))
            continue;
        transition->OnComplete();
        transition->done = true;
    }
    RemoveDone();
}

bool HOMItemTransitionManager::IsBlocking() const
{
    for (uint32_t i = 0; i < transitions_.Count(); ++i)
        if (transitions_[i]->IsBlocking())
            return true;
    return false;
}

bool HOMItemTransitionManager::TargetsInventory() const
{
    for (uint32_t i = 0; i < transitions_.Count(); ++i)
        if (transitions_[i]->TargetsInventory())
            return true;
    return false;
}

bool HOMItemTransitionManager::Contains(const HOMItemTransition* transition) const
{
    // Only addresses are compared and the argument is not dereferenced, so a pointer to a
    // transition already deleted may be passed.
    for (uint32_t i = transitions_.Count(); i-- > 0;)
        if (transitions_[i] == transition)
            return true;
    return false;
}

bool HOMItemTransitionManager::FindTransitions(const HOMItem* item, const ItemInfo* record, const std::string* group,
                                               std::vector<HOMItemTransition*>* out) const
{
    if (!item && !record && !group)
        return false;
    for (uint32_t i = 0; i < transitions_.Count(); ++i) {
        HOMItemTransition* transition = transitions_[i];
        if (!Matches(*transition, item, record, group))
            continue;
        if (!out)
            return true;
        out->push_back(transition);
    }
    // The vector is not cleared first, so entries from before the call also make this true. Pass
    // an empty one when the result should mean "found now".
    return out && !out->empty();
}

bool HOMItemTransitionManager::IsItemInTransition(const HOListEntry* entry, bool byName) const
{
    if (!entry || !entry->source)
        return false;
    // The name test ignores case and comes on top of the group or record test below, which still
    // runs when no name fits.
    if (byName) {
        for (uint32_t i = 0; i < transitions_.Count(); ++i) {
            const HOMItemTransition* transition = transitions_[i];
            if ((transition->info && util::EqualsNoCase(transition->info->name, entry->name)) ||
                (transition->item && util::EqualsNoCase(transition->item->name, entry->name)))
                return true;
        }
    }
    if (const ItemGroupInfo* group = entry->Group())
        return FindTransitions(nullptr, nullptr, &group->name, nullptr);
    // An entry without a record passes three nulls, which finds nothing.
    return FindTransitions(nullptr, entry->Record(), nullptr, nullptr);
}

HOMItemTransition* StartItemTransition(HOMRoom* room, HOMItem* item, const std::string& key)
{
    return item ? HOMItemTransitionManager::Get().StartForItem(key, item, room, nullptr) : nullptr;
}

HOMItemTransition* StartGoInvTransition(HOMRoom* room, const ItemInfo* record, const std::string& key,
                                        int32_t count)
{
    if (!record)
        return nullptr;
    HOMInventoryPolicy* policy = HOMInventoryPolicy::Get();
    // With no policy an empty key stays empty, and Resolve then falls back to "default".
    const std::string name = key.empty() && policy ? policy->GetGoInvTransition() : key;
    return HOMItemTransitionManager::Get().StartForInfo(name, record, room, nullptr, count);
}

} // namespace hom
