/*
 * Plays a close-up whose finds belong to another hidden-object scene, its master. SetData looks
 * the master up, keeps the room items it lists and builds local entries from them, which
 * BuildItemList brings in line with the master's state. Clicks go to the master first, and its
 * answer is then mirrored in the local entries. The master can stop at any time, and MasterStopped
 * then clears the pointer and asks for closing, so the forwarding methods test it and fall back to
 * a default of their own.
 */
#include "hom/minigames/kinds/ho/hom_minigame_ho_slave.h"

#include <algorithm>

#include "engine/util/log.h"
#include "hom/sys_opt/save_level.h"
#include "hom/items/hom_item.h"
#include "hom/items/hom_item_registry.h"
#include "hom/minigames/hom_game_item.h"
#include "hom/minigames/hom_minigame_event_hub.h"
#include "hom/minigames/hom_minigame_itemanim.h"
#include "hom/minigames/hom_minigame_ui.h"
#include "hom/rooms/hom_room.h"
#include "hom/save/hom_game_rms.h"
#include "hom/sys_opt/content_policy.h"
#include "hom/tables/items/item_data.h"
#include "hom/tables/minigames/minigame_data.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_ho_slave";

} // namespace

HOMMinigameHOSlave::HOMMinigameHOSlave(HOMRoom* room) : HOMMinigameHO(room) {}

// The hub holds this object's address as callback data, so the subscription must end before the
// object does. Close also unsubscribes, so this may be the second call.
HOMMinigameHOSlave::~HOMMinigameHOSlave() { Unsubscribe(); }

void HOMMinigameHOSlave::Unsubscribe() { HOMMinigameEventHub::Get().Stopped.Unsubscribe(this); }

void HOMMinigameHOSlave::MasterStopped(HOMMinigameBase* stopped, HOMMinigameBase* /*second*/, void* self,
                                       void* /*user*/)
{
    auto* slave = static_cast<HOMMinigameHOSlave*>(self);
    // The event reports other minigames too, so anything but the master is ignored.
    if (stopped != slave->master)
        return;
    // The pointer is dropped at once, so that Close and Tick no longer call into a stopped game.
    slave->master = nullptr;
    slave->closing = true;
}

// Each path returns the base's result; failure is reported through initFailed instead. The custom
// flags are read before the items are checked, because ValidateItem depends on them.
bool HOMMinigameHOSlave::SetData(const MinigameInfo* row)
{
    const bool unbounded = HOMMinigameBase::SetData(row);
    if (row && !row->ItemAnim.empty())
        SetupItemAnim(row->ItemAnim);
    allowGroups = GetCustomFlag("AllowGroups");
    showAllItems = GetCustomFlag("ShowAllItems");
    keepOpenWhenEmpty = GetCustomFlag("DontCloseEmpty");
    ignoreVisibility = GetCustomFlag("IgnoreVisibleCheck");
    // The cast gives null when the game found is not a hidden-object scene, and that is handled
    // like finding none.
    master = dynamic_cast<HOMMinigameHO*>(HOMMinigameEventHub::Get().FindByFamily(kFamily, -1, this));
    if (master) {
        // Lack of support is only logged; the slave goes on with this master.
        if (!master->SupportsSlaveScenes())
            LOG_MSG(util::MSG_WARNING, kLog) << "Parent game '" << (master->data ? master->data->Name : "?unknown?")
                                             << "' does not support slave HO !!";
        freshStart = alwaysReset || master->alwaysReset;
        if (InheritsBlackList() && row && row->BlackList.empty() && master->data &&
            !master->data->BlackList.empty() && room)
            room->SetItemList(master->data->BlackList);
        HOMMinigameEventHub::Get().Stopped.SubscribeEx(this, &HOMMinigameHOSlave::MasterStopped, nullptr);
    } else {
        LOG_MSG(util::MSG_BADDATA, kLog) << "ho_slave minigame could not find a valid parent!!!";
    }
    // The reset comes before validation, which looks at whether the items are visible.
    if (room && (alwaysReset || (master && master->ResetsSlave(this))))
        for (HOMItem* item : room->items)
            item->Reset();
    DetectCombinations();
    std::vector<HOMItem*> accepted;
    if (room)
        for (HOMItem* item : room->items)
            if (ValidateItem(item))
                accepted.push_back(item);
    // Nothing to find here, so the start fails unless DontCloseEmpty is set. Without a master
    // ValidateItem refuses all items, so that case ends here too, with no message to the player.
    if (accepted.empty() && !keepOpenWhenEmpty) {
        if (master) {
            if (row && !row->CompletedMessage.empty() && master->room)
                master->room->ShowMessageKey(row->CompletedMessage, 4.0f, 0, 0);
            LOG_MSG(util::MSG_COMMENT, kLog) << "Warning: ho_slave minigame " << GetName()
                                             << " does not contain any items required by parent "
                                             << master->GetName() << " !!!";
        }
        initFailed = true;
        return unbounded;
    }
    BuildItemList(accepted);
    HOMContentPolicy* policy = HOMContentPolicy::Get();
    // The saved state is restored after BuildItemList, when the entries already exist.
    if (policy && policy->saveSlaveHOMinigames)
        RestoreState(row);
    return unbounded;
}

bool HOMMinigameHOSlave::SaveState(const MinigameInfo* row)
{
    const bool saved = HOMMinigameBase::SaveState(row);
    if (GetSaveLevel() < 2 || !master || !master->data)
        return saved;
    // The master's save stands first in the condition, so it runs even if the slave's own save
    // failed. Swapping the operands would skip it then.
    return master->SaveState(master->data) && saved;
}

bool HOMMinigameHOSlave::ValidateItem(HOMItem* item)
{
    if (!item || !item->info)
        return false;
    if (!showAllItems && !keepOpenWhenEmpty && !findHidden && !ignoreVisibility && !item->IsVisible()) {
        HOMGameRMS* store = HOMGameRMS::Get();
        const std::string& keyword = item->info->keywordVisible;
        // A hidden item is still accepted if its keywordVisible is filled in and stands at level 0
        // in the store. Without a store or a keyword it is refused.
        if (!store || keyword.empty() || store->GetKeywordLevels(keyword, true) != 0)
            return false;
    }
    if (!master)
        return false;
    // Passing false asks about the master's whole list, not just its open entries.
    return master->IsListedItem(item, false) ||
           (item->GetGroupCount() > 0 && master->FindGroupOfItem(item, false, nullptr));
}

void HOMMinigameHOSlave::BuildItemList(const std::vector<HOMItem*>& chosen)
{
    HOMMinigameHO::BuildItemList(chosen);
    if (!master)
        return;
    // Names in the master's extras that turn up in this room become records in its itemInfos,
    // without duplicates, and the rest stay in extras. With A and B listed and only A here, extras
    // keeps B. This changes the master's groups and must precede the count below, which reads
    // itemInfos.
    if (master->groupsUsed > 0 && room)
        for (HO_GROUP& group : master->groups) {
            std::vector<std::string> missing;
            for (const std::string& name : group.extras) {
                HOMItem* item = FindItemByName(room->items, name);
                if (!item) {
                    missing.push_back(name);
                    continue;
                }
                if (item->info && std::find(group.itemInfos.begin(), group.itemInfos.end(), item->info) ==
                                      group.itemInfos.end())
                    group.itemInfos.push_back(item->info);
            }
            group.extras = missing;
        }
    for (HO_ITEM& entry : items) {
        int32_t flags = 0;
        // An entry the master already counts as done starts as found here.
        if (entry.item && master->GetItemState(entry.item, flags))
            entry.found = (flags & kItemDone) != 0;
    }
    for (HO_GROUP& entry : groups)
        for (const HO_GROUP& other : master->groups) {
            if (other.group != entry.group)
                continue;
            for (HOMItem* member : entry.roomItems)
                if (member && std::find(other.itemInfos.begin(), other.itemInfos.end(), member->info) !=
                                  other.itemInfos.end()) {
                    entry.itemInfos.push_back(member->info);
                    // Counts the room's members whose record is in the master's matching group:
                    // with three members and two of them recorded there, the counter rises by two.
                    ++entry.counters[0];
                }
        }
}

void HOMMinigameHOSlave::Open()
{
    HOMMinigameHO::Open();
    // Hides room items the master does not want, so they cannot be mistaken for things to find.
    // Those with an onUse action or without a record are left alone.
    if (!showAllItems && room)
        for (HOMItem* item : room->items)
            if (item->info && item->info->onUse.empty() && !ValidateItem(item)) {
                item->TempInvisible = true;
                item->RefreshVisibility(false);
            }
    if (master) {
        master->OnSlaveOpened(this);
        master->UpdateProgress();
    }
}

void HOMMinigameHOSlave::Close()
{
    // The master is told before the base closes and before the pointer is cleared, while it can
    // still be reached.
    if (master) {
        master->UpdateProgress();
        master->OnSlaveClosed(this);
    }
    HOMMinigameHO::Close();
    Unsubscribe();
    master = nullptr;
}

int32_t HOMMinigameHOSlave::OnItemClick(HOMGameItem* clicked)
{
    if (!master)
        return HOMMinigameHO::OnItemClick(clicked);
    const int32_t result = master->OnItemClick(clicked);
    HOMItem* item = GetGameItem(clicked);
    if (result == 1 && item) {
        // The master has accepted the find, so the matching open entry is closed here too. Only if
        // there is none are the groups tried.
        auto entry = std::find_if(items.begin(), items.end(),
                                  [item](const HO_ITEM& e) { return !e.found && e.item == item; });
        if (entry != items.end()) {
            entry->found = true;
            OnSlaveItemFound(item);
        } else if (allowGroups) {
            for (HO_GROUP& group : groups) {
                // counters[0] is what was found and counters[1] what is needed; a full group is
                // passed over.
                if (group.counters[0] >= group.counters[1] || !InGroup(item, group.group))
                    continue;
                ++group.counters[0];
                group.itemInfos.push_back(item->info);
                // Without multigroup a find counts for the first fitting group only.
                if (!multigroup)
                    break;
            }
        }
    } else if (result == kClickSwallowed) {
        OnSlaveItemWrong(item);
    }
    return result;
}

void HOMMinigameHOSlave::OnSlaveItemFound(HOMItem* item)
{
    if (itemAnim)
        itemAnim->OnCorrect(item, 0);
    // GetUI falls back to the master's UI, so a slave without one of its own still shows the
    // result there.
    if (HOMMinigameUIBase* shown = GetUI())
        shown->OnItemCorrect(item);
}

void HOMMinigameHOSlave::OnSlaveItemWrong(HOMItem* item)
{
    if (itemAnim)
        itemAnim->OnWrong(item, 0);
    if (HOMMinigameUIBase* shown = GetUI())
        shown->OnItemWrong(item);
}

void HOMMinigameHOSlave::Tick(float dt)
{
    HOMMinigameHO::Tick(dt);
    if (!master)
        return;
    // A slave without a UI ticks the master's, as that is the one it shows.
    if (!ui && master->ui)
        master->ui->Tick(dt);
    if (RequestClose(false) && master->AllFound())
        closing = true;
}

// With DontCloseEmpty the round never counts as complete, whatever the entries say.
bool HOMMinigameHOSlave::IsRoundComplete() { return !keepOpenWhenEmpty && HOMMinigameHO::IsRoundComplete(); }

void HOMMinigameHOSlave::UpdateProgress()
{
    if (master)
        master->UpdateProgress();
}

// Without a master the item counts as ready.
bool HOMMinigameHOSlave::IsItemReady(HOMItem* item) { return !master || master->IsItemReady(item); }

bool HOMMinigameHOSlave::PassesWrongItem() { return master && master->PassesWrongItem(); }

bool HOMMinigameHOSlave::IsListedInUI(const std::string& name) { return !master || master->IsListedInUI(name); }

int32_t HOMMinigameHOSlave::OnUseItemOn(HOMGameItem* clicked, const ItemInfo* held)
{
    return master ? master->OnUseItemOn(clicked, held) : 0;
}

int32_t HOMMinigameHOSlave::OnItemHover(HOMGameItem* hovered, const ItemInfo* held)
{
    return master ? master->OnItemHover(hovered, held) : 0;
}

void HOMMinigameHOSlave::OnComplete()
{
    HOMMinigameHO::OnComplete();
    // Completing the close-up completes the master as well, not just the objects in this room.
    if (master)
        master->OnComplete();
}

int32_t HOMMinigameHOSlave::ShowHint(int32_t value)
{
    // The master gives the hint only if it allows hints for slaves; otherwise the slave searches
    // its own entries.
    return master && master->HintsForSlaves() ? master->ShowHint(value) : HOMMinigameHO::ShowHint(value);
}

HOMMinigameUIBase* HOMMinigameHOSlave::GetUI() { return ui ? ui : (master ? master->GetUI() : nullptr); }

void HOMMinigameHOSlave::ShowUI(HOMMinigameBase* removed)
{
    if (ui || !master) {
        HOMMinigameBase::ShowUI(removed);
        return;
    }
    HOMMinigameUIBase* masterUI = master->GetUI();
    // The master's UI is made current only if it is not so already, and its progress is then
    // refreshed.
    if (masterUI && !HOMMinigameUIStack::Get().IsCurrent(masterUI)) {
        HOMMinigameUIStack::Get().SetCurrent(masterUI, true);
        master->UpdateProgress();
    }
}

std::string HOMMinigameHOSlave::GetFoundTransitionName()
{
    if (!foundTransition.empty())
        return foundTransition;
    return master ? master->GetFoundTransitionName() : std::string();
}

} // namespace hom
