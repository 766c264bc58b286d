/*
 * Walks the current profile's list of primed triggers and fires or withdraws them according to the
 * room's state. RequestTest raises a counter, TestCurrent spends one count of it, and TestList
 * puts each trigger through a ladder of conditions. Fired actions may call back into AddTrigger,
 * RemoveTrigger or RequestTest, so listUnderTest_ marks a walk in progress, and edits to that list
 * wait in pendingAdds_ and pendingRemoves_ until the walk ends. The lists hold pointers to rows of
 * ActionTriggerData and do not own them.
 */
#include "hom/actions/hom_action_trigger_manager.h"

#include <algorithm>
#include <string>

#include "engine/app/achievements.h"
#include "engine/app/game_application.h"
#include "engine/ui/ui_version_replacer.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "hom/actions/logic_links.h"
#include "hom/items/hom_item.h"
#include "hom/items/hom_item_registry.h"
#include "hom/rooms/hom_room.h"
#include "hom/save/hom_game_rms.h"
#include "hom/save/save_events.h"
#include "hom/tables/action_data.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_action_trigger_manager";

// Unforced, so a burst of keyword changes between two runs costs a single run.
void OnKeywordChanged(std::string*, void*, void*) { HOMActionTriggerManager::Get().RequestTest(false); }

// Entries are compared by address, so a name must find the same table row each time.
bool Contains(const HOMActionTriggerManager::TriggerList& list, const ActionTriggerInfo* trigger)
{
    return std::find(list.begin(), list.end(), trigger) != list.end();
}

// An absent trigger is passed over, which lets pendingRemoves_ hold the same trigger twice.
void EraseFirst(HOMActionTriggerManager::TriggerList& list, const ActionTriggerInfo* trigger)
{
    const auto found = std::find(list.begin(), list.end(), trigger);
    if (found != list.end())
        list.erase(found);
}

// Achievement notices still to be shown, or interface popups open.
bool ScreenBusy()
{
    GameApp* app = GameApp::Get();
    if (app && app->achievements && !app->achievements->pendingNotifications.empty())
        return true;
    return LogicLinks::Current().CountOpenPopups() > 0;
}

bool VisibleIn(HOMRoom* room, const std::string& name, HOMItem** found = nullptr)
{
    HOMItem* item = FindItemByName(room->items, name);
    if (found)
        *found = item;
    return item && item->IsVisible();
}

} // namespace

HOMActionTriggerManager& HOMActionTriggerManager::Get()
{
    static HOMActionTriggerManager manager;
    return manager;
}

HOMActionTriggerManager::HOMActionTriggerManager()
{
    SaveHooks& hooks = SaveHooks::Get();
    hooks.SetOwner(HOMSaveBlock::ActionTriggers, this);
    // Any keyword change may let a trigger fire.
    KeywordChangedEvent().Subscribe(this, &OnKeywordChanged, nullptr);
}

HOMActionTriggerManager::~HOMActionTriggerManager()
{
    SaveHooks& hooks = SaveHooks::Get();
    // Lets go of the block only while this object still owns it, so a later owner stays
    // registered.
    if (hooks.Owner(HOMSaveBlock::ActionTriggers) == this)
        hooks.SetOwner(HOMSaveBlock::ActionTriggers, nullptr);
    // OnKeywordChanged goes through Get(), so it must not be called once the manager is gone.
    KeywordChangedEvent().Unsubscribe(this);
    if (Installed() == this)
        Install(nullptr);
}

HOMActionTriggerManager::TriggerList* HOMActionTriggerManager::CurrentList()
{
    const HOMGameRMS* store = HOMGameRMS::Get();
    const int32_t slot = store ? store->GetCurrentProfileIndex() : -1;
    return slot >= 0 && slot < kSlots ? &primed_[slot] : nullptr;
}

const HOMActionTriggerManager::TriggerList& HOMActionTriggerManager::Primed(int32_t slot) const
{
    static const TriggerList none;
    return slot >= 0 && slot < kSlots ? primed_[slot] : none;
}

// --- Priming and withdrawing ---------------------------------------------------------------------------

void HOMActionTriggerManager::AddTrigger(const std::string& name)
{
    const ActionTriggerInfo* trigger = ActionTriggerData::Get().Find(name);
    TriggerList* list = trigger ? CurrentList() : nullptr;
    if (!list || Contains(*list, trigger))
        return;
    const UIVersionReplacer& versions = UIVersionReplacer::Get();
    // An empty tag sets no condition, here and in the exclusion below.
    if (!trigger->GameVersionInclude.empty() && !versions.HasTag(trigger->GameVersionInclude))
        return;
    if (!trigger->GameVersionExclude.empty() && versions.HasTag(trigger->GameVersionExclude))
        return;
    // A push_back during the walk could move the vector's storage and break TestList's iterators.
    if (list == listUnderTest_) {
        if (!Contains(pendingAdds_, trigger))
            pendingAdds_.push_back(trigger);
    } else {
        list->push_back(trigger);
    }
}

void HOMActionTriggerManager::RemoveTrigger(const std::string& name)
{
    const ActionTriggerInfo* trigger = ActionTriggerData::Get().Find(name);
    if (TriggerList* list = trigger ? CurrentList() : nullptr)
        Withdraw(*list, trigger);
}

void HOMActionTriggerManager::Withdraw(TriggerList& list, const ActionTriggerInfo* trigger)
{
    // Erasing here would shift the entries under TestList's loop, and TestList itself withdraws
    // from inside that loop.
    if (&list == listUnderTest_)
        pendingRemoves_.push_back(trigger);
    else
        EraseFirst(list, trigger);
}

// --- Test runs ---------------------------------------------------------------------------------------------

void HOMActionTriggerManager::RequestTest(bool force)
{
    // With one run pending, an unforced request leaves the count at 1 and a forced one makes it 2.
    if (pendingTests_ <= 0 || force)
        ++pendingTests_;
}

// Called during a walk, after TestCurrent has taken its count, so several postponed triggers
// together ask for one more run.
void HOMActionTriggerManager::WaitForNextRun()
{
    if (pendingTests_ <= 0)
        ++pendingTests_;
}

void HOMActionTriggerManager::TestCurrent(HOMRoom* room, bool postLoadOnly, bool roomRunning)
{
    // A run asked for by an action that a firing trigger runs waits for the
    // next one: the list under test must not change under its walk.
    if (pendingTests_ <= 0 || !HOMGameRMS::Get() || !room || listUnderTest_)
        return;
    // Keeps the count from before the decrement: with 1 pending the walk sees 0, and a postponed
    // trigger can raise it again.
    const int32_t remembered = pendingTests_--;
    TriggerList* list = CurrentList();
    if (!list)
        return;
    TestList(*list, room, postLoadOnly, roomRunning);
    // After a post-load run the old count comes back, replacing whatever the walk added, so the
    // triggers left over get another run.
    if (postLoadOnly && !list->empty())
        pendingTests_ = remembered;
}

bool HOMActionTriggerManager::Holds(const std::string& expression, HOMRoom* room)
{
    HOMGameRMS* store = HOMGameRMS::Get();
    if (!store)
        return false;
    // "@a,b": any of the terms.
    if (expression.size() > 1 && expression[0] == '@')
        return store->TestKeywords(expression.substr(1), true, room);
    // A lone "@" has no terms behind it and is passed on unchanged.
    return store->TestKeywords(expression, false, room);
}

// A plain continue leaves the trigger primed until something else asks for a run. The branches
// that call WaitForNextRun ask for that run themselves, because what they wait for is a passing
// state of the screen or the room.
void HOMActionTriggerManager::TestList(TriggerList& list, HOMRoom* room, bool postLoadOnly, bool roomRunning)
{
    if (list.empty())
        return;
    listUnderTest_ = &list;
    for (const ActionTriggerInfo* trigger : list) {
        if (postLoadOnly && !trigger->PostLoadAction)
            continue;
        if ((trigger->WaitForPopups && ScreenBusy()) || (trigger->WaitForRoom && !roomRunning)) {
            WaitForNextRun();
            continue;
        }
        if (!trigger->Room.empty()) {
            if (!util::EqualsNoCase(room->GetName(), trigger->Room))
                continue;
            // Looked at only for a trigger that names its room; an item missing from the room
            // counts as hidden.
            if (!trigger->ItemHidden.empty() && VisibleIn(room, trigger->ItemHidden))
                continue;
        }
        // Stays null for a trigger without an item, which later sends the action to the room.
        HOMItem* item = nullptr;
        if (!trigger->Item.empty()) {
            if (!VisibleIn(room, trigger->Item, &item))
                continue;
            if (item->Killed) {
                LOG_MSG(util::MSG_COMMENT, kLog) << "Action trigger " << trigger->Name
                                                 << " to be removed, because item " << trigger->Item << " is deleted";
                Withdraw(list, trigger);
                continue;
            }
        }
        // Tested before KeywordsActive, so when both expressions hold the trigger is withdrawn
        // unfired.
        if (!trigger->KeywordsRemove.empty() && Holds(trigger->KeywordsRemove, room)) {
            LOG_MSG(util::MSG_COMMENT, kLog) << "Action trigger " << trigger->Name
                                             << " to be removed, because KeywordsRemove entry has been fulfilled";
            Withdraw(list, trigger);
            continue;
        }
        if (!trigger->KeywordsActive.empty() && !Holds(trigger->KeywordsActive, room))
            continue;
        // An item's action waits until loading is over; a room's action may run during loading,
        // with IsLoading handed on.
        if (item && room->IsLoading()) {
            WaitForNextRun();
            continue;
        }
        LOG_MSG(util::MSG_COMMENT, kLog) << "Action trigger " << trigger->Name
                                         << " is to be activated, because all conditions have been met";
        if (item)
            item->RunAction(trigger->Action);
        else
            room->RunNamedActions(trigger->Action, room->IsLoading(), "", false);
        // It fires once.
        Withdraw(list, trigger);
    }
    listUnderTest_ = nullptr;
    for (const ActionTriggerInfo* trigger : pendingRemoves_)
        EraseFirst(list, trigger);
    for (const ActionTriggerInfo* trigger : pendingAdds_)
        if (!Contains(list, trigger))
            list.push_back(trigger);
    // The two queues serve all slots, so they must be empty before another list is walked.
    pendingRemoves_.clear();
    pendingAdds_.clear();
}

// --- Profile slots -------------------------------------------------------------------------------------------

void HOMActionTriggerManager::ClearAll()
{
    for (TriggerList& list : primed_)
        list.clear();
}

void HOMActionTriggerManager::ClearSlot(int32_t slot)
{
    if (slot >= 0 && slot < kSlots)
        primed_[slot].clear();
}

void HOMActionTriggerManager::DeleteSlot(int32_t slot)
{
    if (slot < 0 || slot >= kSlots)
        return;
    // For slot 2, lists 3 to 6 move to 2 to 5; for slot 6 the range is empty and only the clear
    // below acts.
    std::move(primed_.begin() + slot + 1, primed_.end(), primed_.begin() + slot);
    primed_.back().clear();
}

void HOMActionTriggerManager::DumpPrimed() const
{
    auto line = [](const std::string& text) { LOG_MSG(util::MSG_COMMENT, kLog) << text; };
    const HOMGameRMS* store = HOMGameRMS::Get();
    const TriggerList& list = Primed(store ? store->GetCurrentProfileIndex() : -1);
    std::string title = " PRIMED ACTION TRIGGERS";
    title.resize(80, ' ');
    line(std::string(80, '-'));
    line(title);
    line(" ");
    for (const ActionTriggerInfo* trigger : list)
        line("    * " + trigger->Name);
    line(" ");
    line(" Total Triggers Primed: " + std::to_string(list.size()));
    line(" ");
}

} // namespace hom
