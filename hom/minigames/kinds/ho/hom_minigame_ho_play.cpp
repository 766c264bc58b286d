/*
 * Runs the hidden-object scene once it is set up: it judges clicks, feeds the interface's list,
 * closes the round and gives hints. The entries in items and groups are the shared state;
 * OnItemClick and OnComplete close them, UpdateProgress shows them, and CollectHintTargets passes
 * over the closed ones. A hint goes through four steps in fixed order: collect, score, pick, run.
 * IsRoundComplete is meant to be asked again and again, as it waits for running work and for the
 * end effect between its steps.
 */
#include <algorithm>

#include "engine/lang/str_man.h"
#include "engine/math/crt_rand.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "engine/util/utf.h"
#include "hom/sys_opt/hom_interaction_manager.h"
#include "hom/items/ho_list_entry.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/hom_game_item.h"
#include "hom/minigames/hom_minigame_event_hub.h"
#include "hom/minigames/hom_minigame_itemanim.h"
#include "hom/minigames/hom_minigame_rules.h"
#include "hom/minigames/hom_minigame_ui.h"
#include "hom/minigames/kinds/ho/hom_minigame_ho.h"
#include "hom/minigames/kinds/ho/slave_hints.h"
#include "hom/rooms/hom_room.h"
#include "hom/sys_opt/ho_list_policy.h"
#include "hom/tables/items/combination_data.h"
#include "hom/tables/items/item_data.h"
#include "hom/tables/items/item_list_data.h"
#include "hom/tables/minigames/minigame_data.h"
#include "hom/tables/items/prerequisite_data.h"
#include "hom/transitions/hom_item_transition_manager.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_ho";

// The interaction lock that holds hints.
constexpr int32_t kHintLockChannel = 5;

// What the list shows for an item: its description in the player's
// language; the record's name only for an item that has none.
std::u16string ListedText(const ItemInfo& info)
{
    if (info.description.empty())
        return util::Utf8ToWide(info.name);
    return lang::StrMan::Instance().GetString(info.description, util::Utf8ToWide(info.description));
}

bool PrerequisitesPass(HOMItem* item) { return PrerequisiteData::CheckItem(item, nullptr, false, false); }

// Compares addresses, so two records with equal contents still count as different.
bool HasRecord(const std::vector<const ItemInfo*>& records, const ItemInfo* info)
{
    return std::find(records.begin(), records.end(), info) != records.end();
}

} // namespace

void HOMMinigameHO::Tick(float dt)
{
    HOMMinigameBase::Tick(dt);
    // Several changes between two ticks cost one rebuild. The flag is cleared before the call, so
    // a change marked during UpdateProgress is kept for the next tick.
    if (listDirty) {
        listDirty = false;
        UpdateProgress();
    }
}

// Gives the final answer for clicks that need no look at the entries, or nullopt when the caller
// has to decide. After nullopt both the item and its record are known to be non-null, which the
// click handlers rely on.
std::optional<int32_t> HOMMinigameHO::SettleClick(HOMItem* item, const ClickGuards& guards)
{
    // A click on no item is not the scene's, even while an end effect runs.
    if (!item)
        return 0;
    // A negative answer means that the prelude has no objection and the click goes on.
    if (const int32_t answer = ClickPrelude(item, guards); answer >= 0)
        return answer;
    if (!item->info) {
        OnItemWrong(PassesWrongItem() ? item : nullptr);
        return kClickSwallowed;
    }
    return std::nullopt;
}

// Tries the single entries first, then the groups, then leaves usable objects to the room, and
// only then counts a wrong click. An object wanted by both a single entry and a group therefore
// goes to the single entry.
int32_t HOMMinigameHO::OnItemClick(HOMGameItem* clicked)
{
    HOMItem* item = GetGameItem(clicked);
    if (const std::optional<int32_t> settled = SettleClick(item, {.refuseWhileClosing = true}))
        return *settled;
    for (HO_ITEM& entry : items) {
        // A different object with the same record also matches. Only the first open match is
        // closed, so two entries for one record take two clicks.
        if (entry.found || !(entry.item == item || (item->info && entry.info == item->info)))
            continue;
        // An object that is not ready yet swallows the click without a penalty.
        if (!IsItemReady(item))
            return kClickSwallowed;
        // An entry waiting off the visible list cannot be found early; clicking its object counts
        // as wrong.
        if (!IsListedInUI(entry.info ? entry.info->name : item->name)) {
            OnItemWrong(item);
            return kClickSwallowed;
        }
        OnItemCorrect(item, 0, true);
        entry.found = true;
        PlayFoundTransition(item, nullptr);
        if (itemAnim)
            itemAnim->OnRemove(item, 0);
        UpdateProgress();
        return 1;
    }
    bool counted = false;
    for (HO_GROUP& entry : groups) {
        // counters[0] is the number found and counters[1] the number wanted, so a full group takes
        // no more clicks.
        if (entry.counters[0] >= entry.counters[1] || !InGroup(item, entry.group))
            continue;
        // With room objects drawn for the group only those count; with none drawn, each member
        // does.
        if (!entry.roomItems.empty() &&
            std::find(entry.roomItems.begin(), entry.roomItems.end(), item) == entry.roomItems.end())
            continue;
        if (!IsItemReady(item))
            return kClickSwallowed;
        if (!IsListedInUI(entry.group->name)) {
            OnItemWrong(item);
            return kClickSwallowed;
        }
        OnItemCorrect(item, 0, true);
        // The records keep CollectHintTargets from pointing at members already found, while the
        // counter below decides when the group is full.
        if (HasRecord(entry.itemInfos, item->info))
            LOG_MSG(util::MSG_ERROR, kLog) << "Group item " << item->name << " already found.";
        else
            entry.itemInfos.push_back(item->info);
        ++entry.counters[0];
        PlayFoundTransition(item, entry.group);
        if (itemAnim)
            itemAnim->OnRemove(item, 0);
        counted = true;
        // With multigroup one object counts for each open group it belongs to: groups at 1 of 3
        // and 0 of 2 become 2 of 3 and 1 of 2. Otherwise the first match takes it.
        if (!multigroup)
            break;
    }
    if (counted) {
        UpdateProgress();
        return 1;
    }
    const ItemInfo* info = item->info;
    // An object that can be used, picked up or combined is not a wrong click; 0 leaves it to the
    // room.
    if (!IsEndEffectActive(false) && info &&
        (!info->onUse.empty() || !info->onPickup.empty() || CombinationData::Get().FindCombos(info->name)))
        return 0;
    OnItemWrong(PassesWrongItem() ? item : nullptr);
    return 0;
}

// Takes the found object out of play. The transition's name comes from the item's record, else
// from the scene, else from the list policy; without a room, a name or a started transition the
// object is simply hidden at once.
void HOMMinigameHO::PlayFoundTransition(HOMItem* item, const ItemGroupInfo* /*group*/)
{
    if (!item)
        return;
    if (ui)
        ui->OnItemFound(item, nullptr);
    item->MinigameControlled = true;
    if (item->room) {
        std::string name = item->info ? item->info->hoFoundFX : std::string();
        if (name.empty())
            name = GetFoundTransitionName();
        if (name.empty())
            if (HOMHOListPolicy* policy = HOMHOListPolicy::Get())
                name = policy->GetFoundTransition();
        if (HOMItemTransition* transition = name.empty() ? nullptr : StartItemTransition(item->room, item, name)) {
            OnFoundTransitionStarted(transition);
            return;
        }
    }
    item->SetVisible(false);
}

// Rewrites the interface's list from the entries. Nothing happens without an interface that has a
// list.
void HOMMinigameHO::UpdateProgress()
{
    if (!ui || !ui->HasItemList())
        return;
    // An upper bound, since entries that are not shown take no slot.
    const int32_t slots = static_cast<int32_t>(items.size() + groups.size());
    if (!listEntries && slots == 0)
        return;
    // The interface keeps pointers into the array: it is made again only
    // when the entries were rebuilt to another number.
    if (!listEntries || slots > listSlots) {
        // Five items and one group need 6 slots; a later 4 reuses that array, while 8 makes a new
        // one. The interface learns of the new array only from UpdateItemList at the end, so no
        // early return belongs in between.
        delete[] listEntries;
        listSlots = std::max(slots, 1);
        listEntries = new HOListEntry[static_cast<size_t>(listSlots)];
    }
    HOMMinigameHO* slave = nullptr;
    HOMRoom* slaveRoom = FindOpenSlaveRoom(&slave);
    // While a slave scene is open, its own setting decides whether temporarily hidden objects
    // count as available.
    const bool hidden = slave ? slave->findHidden : findHidden;
    HOMHOListPolicy* policy = HOMHOListPolicy::Get();
    const bool colourUnreachable = policy && policy->ColorUnavailableEntries();
    int32_t count = 0;
    for (const HO_ITEM& entry : items) {
        if (!ShowsEntry(&entry, nullptr) || !entry.info)
            continue;
        // count moves only for shown entries, which keeps the filled slots at the front without
        // gaps.
        HOListEntry& slot = listEntries[count++];
        slot.name = entry.info->name;
        slot.found = entry.found;
        slot.remaining = entry.found ? 0 : 1;
        slot.total = 1;
        slot.kind = HOListEntry::kItem;
        slot.source = entry.info;
        slot.text = ListedText(*entry.info);
        HOMItem* item = entry.item;
        // An entry without an object of its own is looked up in the open slave room by its record.
        // If nothing turns up, the item stays null and counts as unavailable below.
        if (!item && slaveRoom) {
            std::vector<HOMItem*> shown;
            slaveRoom->FindItemsByInfo(entry.info, shown, true);
            item = shown.empty() ? nullptr : shown.front();
        }
        // An entry with its own object is out of reach while a slave room is open, if the policy
        // colours such entries.
        const bool unreachable = colourUnreachable && entry.item && slaveRoom;
        slot.colour = !entry.found && (IsItemUnavailable(item, hidden) || unreachable) ? kUnavailableColour : -1;
    }
    for (const HO_GROUP& entry : groups) {
        if (!ShowsEntry(nullptr, &entry) || !entry.group)
            continue;
        HOListEntry& slot = listEntries[count++];
        // With 5 wanted and 2 found, 3 remain; the entry shows as found once this reaches zero.
        const int32_t remaining = entry.counters[1] - entry.counters[0];
        slot.name = entry.group->name;
        slot.kind = HOListEntry::kGroup;
        slot.source = entry.group;
        slot.found = remaining <= 0;
        slot.remaining = remaining;
        slot.total = entry.counters[1];
        const bool unreachable =
            colourUnreachable && remaining > 0 && !GroupReachable(entry.group, slaveRoom ? slaveRoom : room, hidden);
        slot.colour = unreachable ? kUnavailableColour : -1;
        slot.text = entry.group->GetCountText(remaining, entry.group->name);
    }
    int32_t shown = count;
    OnListBuilt(shown);
    ui->UpdateItemList(listEntries, shown, false);
}

// One available member is enough for the group to count as reachable.
bool HOMMinigameHO::GroupReachable(const ItemGroupInfo* group, const HOMRoom* in, bool hidden)
{
    if (!group || !in)
        return false;
    std::vector<HOMItem*> members;
    in->FindItemsMatching(group->name, &members, false, !multigroup, false);
    return std::any_of(members.begin(), members.end(),
                       [this, hidden](HOMItem* item) { return !IsItemUnavailable(item, hidden); });
}

// Answers only for a slave scene that is still being played in another room. The out parameter is
// written only on success, so the caller has to start it as null.
HOMRoom* HOMMinigameHO::FindOpenSlaveRoom(HOMMinigameHO** slave) const
{
    const HOMMinigameBase* top = HOMMinigameEventHub::Get().FindByFamily(kFamily, -1, this);
    auto* scene = dynamic_cast<HOMMinigameHO*>(const_cast<HOMMinigameBase*>(top));
    if (!scene || !scene->IsSlaveScene() || scene->done || scene->closing || scene->room == room)
        return nullptr;
    if (slave)
        *slave = scene;
    return scene->room;
}

// Each call goes as far as it can: solve once everything is found, wait until nothing is busy,
// then start the end effect. From then on the first test answers until the effect is done.
bool HOMMinigameHO::IsRoundComplete()
{
    // A scene without data counts as complete, so it cannot hold up the round.
    if (!data)
        return true;
    if (IsEndEffectActive(false))
        return IsEndEffectDone();
    if (!AllFound())
        return false;
    if (!done)
        Solve();
    // Tested again because Solve need not have set done.
    if (!done || IsBusy())
        return false;
    StartEndEffect(!EndsRoundWithoutEffect());
    // If no effect became active, the round is complete in this same call.
    return !IsEndEffectActive(false);
}

void HOMMinigameHO::OnComplete()
{
    if (IsEndEffectActive(false)) {
        FinishEndEffect(true);
        return;
    }
    // The clicks are gathered first because OnItemClick walks and changes the same entries. With
    // four open entries of which one is not ready, three are clicked as if by the player and the
    // fourth is just marked found.
    std::vector<HOMItem*> clicks;
    for (HO_ITEM& entry : items) {
        if (entry.found)
            continue;
        if (entry.item && IsItemReady(entry.item) && IsListedInUI(entry.item->name))
            clicks.push_back(entry.item);
        else
            entry.found = true;
    }
    for (HOMItem* item : clicks) {
        HOMGameItem click(item);
        OnItemClick(&click);
    }
    CompleteGroups();
    UpdateProgress();
}

// Fills the counters without playing transitions and rebuilds the records from the objects drawn
// for each group.
void HOMMinigameHO::CompleteGroups()
{
    for (HO_GROUP& entry : groups) {
        entry.counters[0] = entry.counters[1];
        entry.itemInfos.clear();
        for (HOMItem* member : entry.roomItems)
            if (member && member->info)
                entry.itemInfos.push_back(member->info);
    }
}

bool HOMMinigameHO::IsItemUnavailable(HOMItem* item, bool hidden)
{
    if (!item || !PrerequisitesPass(item))
        return true;
    if (item->IsVisible())
        return false;
    // An object hidden only for the moment still counts as available when the scene finds hidden
    // objects. One whose Visible is off does not.
    return !(hidden && item->Visible && item->TempInvisible);
}

// Objects without a prerequisite row may be hinted at any time; the others only while the list
// entry named in their row is showing.
bool HOMMinigameHO::CanHintCombinationItem(HOMItem* item)
{
    if (!item)
        return true;
    const HOHintPrerequisiteInfo* row = HOHintPrerequisiteData::Get().Find(item->name);
    return !row || !ui || IsListedInUI(row->HOUIItem);
}

bool HOMMinigameHO::CanHintItem(HOMItem* item) { return IsItemReady(item) && item && PrerequisitesPass(item); }

// Returns 2 once a hint was picked and 0 when hints are locked, the end effect runs or there is
// nothing to hint.
int32_t HOMMinigameHO::ShowHint(int32_t /*value*/)
{
    if (IsEndEffectActive(false) || HOMInteractionManager::Get().IsLocked(kHintLockChannel))
        return 0;
    HOHintList list;
    CollectHintTargets(list);
    if (list.empty())
        return 0;
    ScoreHints(list);
    const HOHintInfo* hint = PickHint(list);
    if (!hint)
        return 0;
    switch (hint->kind) {
    case HOHintInfo::kSingle:
        RunSingleHint(hint->item);
        break;
    case HOHintInfo::kCombination:
        RunCombinationHint(hint->item);
        break;
    case HOHintInfo::kSlave:
        RunSlaveHint(hint->item, hint->minigame);
        break;
    // Kinds added by a derived scene end up here.
    default:
        RunVariantHint(*hint);
    }
    return 2;
}

// Gathers every possible hint without ranking: objects of open listed entries, then activators of
// slave scenes, then combinations.
void HOMMinigameHO::CollectHintTargets(HOHintList& list)
{
    std::vector<HOMItem*> candidates;
    const auto shown = [this](HOMItem* item) { return item && (item->IsVisible() || findHidden); };
    for (const HO_ITEM& entry : items)
        if (!entry.found && shown(entry.item) && CanHintItem(entry.item) && entry.info &&
            IsListedInUI(entry.info->name))
            candidates.push_back(entry.item);
    for (const HO_GROUP& entry : groups) {
        if (!entry.group || entry.counters[0] >= entry.counters[1] || !IsListedInUI(entry.group->name))
            continue;
        std::vector<HOMItem*> members = entry.roomItems;
        // A group without drawn objects is searched for in the room by its name.
        if (members.empty() && room)
            room->FindItemsMatching(entry.group->name, &members, !findHidden, !multigroup, false);
        for (HOMItem* item : members)
            if (item && !HasRecord(entry.itemInfos, item->info) && shown(item) && CanHintItem(item))
                candidates.push_back(item);
    }
    // Called before the objects become hints, while the candidates are still a plain list.
    OnHintTargetsCollected(candidates);
    for (HOMItem* item : candidates)
        list.push_back({HOHintInfo::kSingle, item, {}, {}, 0});
    if (hintSlaveHO) {
        std::vector<SlaveHintTarget> activators;
        HOMHOListPolicy* policy = HOMHOListPolicy::Get();
        CollectSlaveHintTargets(this, activators, policy && policy->HintSlaveHODefault());
        for (const SlaveHintTarget& target : activators)
            list.push_back({HOHintInfo::kSlave, target.item, target.hintId, target.minigame, 0});
    }
    if (hasCombinations && room) {
        std::vector<HOMRoom::UseRecord> uses;
        room->CollectUseRecords(uses, true);
        // Both objects of a use must be allowed, but only the first is kept; RunCombinationHint
        // looks its uses up again.
        for (const HOMRoom::UseRecord& use : uses)
            if (use.first && use.second && CanHintCombinationItem(use.first) && CanHintCombinationItem(use.second))
                list.push_back({HOHintInfo::kCombination, use.first, {}, {}, 0});
    }
}

// Lower goes first: a listed object comes before a combination, a combination before a slave
// scene, and other kinds last.
int32_t HOMMinigameHO::HintPriority(int32_t kind)
{
    switch (kind) {
    case HOHintInfo::kSingle:
        return 0;
    case HOHintInfo::kCombination:
        return 10;
    case HOHintInfo::kSlave:
        return 20;
    default:
        return 30;
    }
}

void HOMMinigameHO::ScoreHints(HOHintList& list)
{
    for (HOHintInfo& hint : list)
        hint.priority = HintPriority(hint.kind);
}

// Keeps the hints with the lowest priority and picks one of them at random. For priorities 10, 0,
// 0 and 20 the 10 is dropped at the first 0, the 20 is passed over, and the draw is between the
// two zeros. The result points into the list, which has to outlive it.
const HOHintInfo* HOMMinigameHO::PickHint(const HOHintList& list)
{
    // Also the upper limit: a hint with a higher priority number is never picked.
    int32_t best = 666;
    std::vector<const HOHintInfo*> chosen;
    for (const HOHintInfo& hint : list) {
        if (hint.priority > best)
            continue;
        if (hint.priority < best) {
            best = hint.priority;
            chosen.clear();
        }
        chosen.push_back(&hint);
    }
    if (chosen.empty())
        return nullptr;
    return chosen[static_cast<size_t>(math::CrtRand()) % chosen.size()];
}

void HOMMinigameHO::RunSingleHint(HOMItem* item)
{
    if (!item)
        return;
    if (room)
        room->HintItem(item, 0);
    if (ui && ui->HasItemList())
        ui->OnHint(item);
}

void HOMMinigameHO::RunCombinationHint(HOMItem* item)
{
    if (!room || !item)
        return;
    std::vector<HOMRoom::UseRecord> uses;
    room->CollectUsesOfItem(item, &uses);
    // When the object has several uses, only the first is applied; with none left nothing happens.
    if (!uses.empty())
        room->ApplyUseRecord(uses.front(), nullptr);
}

void HOMMinigameHO::RunSlaveHint(HOMItem* activator, const std::string& minigameName)
{
    if (!activator || !room)
        return;
    room->HintItem(activator, 0);
    // The text is added only when the target names a minigame; the activator is hinted either way.
    if (!minigameName.empty())
        room->ShowHintText(minigameName, "", 4.0f, 0, 0);
}

} // namespace hom
