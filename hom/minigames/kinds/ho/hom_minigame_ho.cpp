/*
 * Runs a hidden-object scene: it turns the row's item list into entries to find, prepares the room
 * for them and answers whether an item is listed, found or clickable. SetData either restores a
 * saved state or has SetupItems sort the list rows, draw from them and fill items and groups. Open
 * comes after it and shows the listed room items, hiding unused ones. The query methods all read
 * items and groups, where a group entry counts found, needed and available members in that order.
 * Where a query takes openOnly, entries already completed are passed over.
 */
#include "hom/minigames/kinds/ho/hom_minigame_ho.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/math/crt_rand.h"
#include "engine/math/random.h"
#include "engine/num/param_set.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "hom/items/ho_list_entry.h"
#include "hom/items/hom_item.h"
#include "hom/items/hom_item_registry.h"
#include "hom/minigames/hom_minigame_event_hub.h"
#include "hom/minigames/hom_minigame_itemanim.h"
#include "hom/minigames/hom_minigame_ui.h"
#include "hom/rooms/hom_room.h"
#include "hom/save/hom_game_rms.h"
#include "hom/sys_opt/hom_sys_opt.h"
#include "hom/tables/items/difficulty_set.h"
#include "hom/tables/items/item_data.h"
#include "hom/tables/items/item_list_data.h"
#include "hom/tables/minigames/minigame_data.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_ho";

// The policy's StrictHOItems: only items that can be seen and carry no
// OnUse script are listed.
bool StrictItems()
{
    const HOMSysOpt* policy = HOMSysOpt::Get();
    return policy && policy->strictHOItems;
}

bool Switch(const HOMMinigameBase& scene, const char* key, float fallback)
{
    // Any number above zero turns a switch on; zero or less turns it off, even where the fallback
    // is on.
    return scene.GetCustomValue(key, fallback) > 0.0f;
}

// The room item of that name, sought from the back.
HOMItem* RoomItem(const HOMRoom* room, const std::string& name)
{
    return room ? FindItemByName(room->items, name) : nullptr;
}

// Moves n random rows (n itself random, at least one) from the pool to the
// chosen rows; each moved row is reported.
template <typename OnMoved>
void DrawRandomRows(HOMMinigameHO::Rows& pool, HOMMinigameHO::Rows& chosen, OnMoved onMoved)
{
    if (pool.empty())
        return;
    math::Random& random = math::Random::Instance();
    // With five rows in the pool and n = 3, three move and two stay behind, which leaves them out
    // of this round's list.
    const int32_t n = random.RangeInt(1, static_cast<int32_t>(pool.size()));
    for (int32_t i = 0; i < n && !pool.empty(); ++i) {
        const int32_t at = random.RangeInt(1, static_cast<int32_t>(pool.size())) - 1;
        const ItemListEntry* row = pool[static_cast<size_t>(at)];
        // Erasing the row keeps it from being drawn twice and shrinks the range of the next draw.
        pool.erase(pool.begin() + at);
        chosen.push_back(row);
        onMoved(row);
    }
}

} // namespace

// Both subscriptions hand out this pointer, so the destructor has to take both back.
HOMMinigameHO::HOMMinigameHO(HOMRoom* room) : HOMMinigameBase(room)
{
    familyCode = kFamily;
    if (HOMGameRMS* store = HOMGameRMS::Get())
        store->AddKeywordListener(this, &HOMMinigameHO::KeywordChanged, 0, true);
    HOMItemRegistry::Get().Event(HOMItemRegistry::kStateReady).Subscribe(this, &HOMMinigameHO::ItemStateChanged,
                                                                         nullptr);
}

HOMMinigameHO::~HOMMinigameHO()
{
    if (HOMGameRMS* store = HOMGameRMS::Get())
        store->RemoveKeywordListener(this);
    HOMItemRegistry::Get().Event(HOMItemRegistry::kStateReady).Unsubscribe(this);
}

void HOMMinigameHO::KeywordChanged(void* self, const char* /*name*/, int32_t /*userValue*/)
{
    // Just a mark is set, so no list is touched in the middle of the store's notification.
    static_cast<HOMMinigameHO*>(self)->listDirty = true;
}

void HOMMinigameHO::ItemStateChanged(HOMItem* /*item*/, void* self, void* /*user*/)
{
    auto* scene = static_cast<HOMMinigameHO*>(self);
    // Items may still change state while the scene ends; those changes must not move its progress.
    if (!scene->done && !scene->closing)
        scene->UpdateProgress();
}

void HOMMinigameHO::ReadSettings()
{
    foundTransition = GetCustomString("FoundTransition", "");
    alwaysReset = Switch(*this, "AlwaysReset", 0.0f);
    multigroup = Switch(*this, "Multigroup", 0.0f);
    randomExternal = Switch(*this, "RandomExternal", 0.0f);
    HOMSysOpt* policy = HOMSysOpt::Get();
    // The policy supplies the default alone; a value in the minigame's own data wins over it.
    hintSlaveHO = Switch(*this, "HintSlaveHO", policy && policy->HintSlaveHODefault() ? 1.0f : 0.0f);
    findHidden = Switch(*this, "FindHidden", 0.0f);
}

// The returned value is the base's answer, whichever way the list is obtained.
bool HOMMinigameHO::SetData(const MinigameInfo* row)
{
    const bool unbounded = HOMMinigameBase::SetData(row);
    ReadItemListAndRules();
    // The slots belong to the previous row's list, so the array and its count are dropped
    // together.
    delete[] listEntries;
    listEntries = nullptr;
    listSlots = 0;
    if (!row)
        return unbounded;
    if (!row->ItemAnim.empty())
        SetupItemAnim(row->ItemAnim);
    DetectCombinations();
    // A restored scene skips the item reset and the draw. Clearing freshStart tells Open to keep
    // the found flags and counters as they were restored.
    if (!alwaysReset && RestoreState(row)) {
        freshStart = false;
        return unbounded;
    }
    // The reset has to precede the draw, because ValidateItem reads the items' current visibility
    // under the strict policy.
    if (room) {
        for (HOMItem* item : room->items)
            item->Reset();
        room->RefreshItems();
    }
    SetupItems();
    return unbounded;
}

// One item with a use is enough, so the search stops there. The null argument asks whether there
// are uses without collecting them.
void HOMMinigameHO::DetectCombinations()
{
    if (!room || hasCombinations)
        return;
    for (HOMItem* item : room->items)
        if (room->CollectUsesOfItem(item, nullptr)) {
            hasCombinations = true;
            return;
        }
}

// Rows that share a "unique" value compete, and one of them is chosen. Rows lamp, key_a
// (unique=key) and key_b (unique=KEY) give lamp and one of the two keys. Rows without the value
// come first, then one per set in order of first appearance. The results point into
// itemList->entries, so they hold only as long as that list is unchanged.
void HOMMinigameHO::SelectListRows()
{
    selectedRows.clear();
    if (!itemList)
        return;
    std::vector<std::pair<std::string, Rows>> buckets;
    for (const ItemListEntry& row : itemList->entries) {
        if (SkipRow(&row))
            continue;
        const std::string unique = num::ParamSet(row.params).GetString("unique", "");
        if (unique.empty()) {
            selectedRows.push_back(&row);
            continue;
        }
        auto bucket = std::find_if(buckets.begin(), buckets.end(),
                                   [&unique](const auto& b) { return util::EqualsNoCase(b.first, unique); });
        if (bucket == buckets.end())
            bucket = buckets.insert(buckets.end(), {unique, {}});
        bucket->second.push_back(&row);
    }
    for (const auto& bucket : buckets) {
        if (SkipUniqueSet(bucket.second))
            continue;
        // A random value of 7 in a set of three picks index 1. A set of one takes no random
        // number, which leaves the generator's sequence alone.
        const size_t at = bucket.second.size() >= 2 ? static_cast<size_t>(math::CrtRand()) % bucket.second.size() : 0;
        selectedRows.push_back(bucket.second[at]);
    }
}

// A negative override means there is none, and the saved game's difficulty is used, or 0 without a
// store. Levels up to 3 pass unchanged; a higher one becomes 2.
int32_t HOMMinigameHO::DifficultyLevel()
{
    int32_t level = GetDifficultyOverride();
    if (level < 0) {
        const HOMGameRMS* store = HOMGameRMS::Get();
        level = store ? store->GetDifficulty() : 0;
    }
    return level > 3 ? 2 : level;
}

// Static items, externals, external groups and the reward have a fixed place in the list; the pool
// fills what is left of ItemC. The rows are therefore sorted first, the fixed ones counted, and
// the pool is drawn last.
void HOMMinigameHO::SetupItems()
{
    if (!data || !room || !itemList)
        return;
    const int32_t level = DifficultyLevel();
    const auto validate = [this](HOMItem& item) { return ValidateItem(&item); };
    groupsUsed = 0;
    groupRows = 0;
    SelectListRows();
    std::vector<HOMItem*> chosen;
    // Without usable rows the whole room serves as the pool, and the steps for externals and
    // groups are skipped.
    if (selectedRows.empty()) {
        LOG_MSG(util::MSG_BADDATA, kLog) << "Warning: No list " << itemList->name << " found for minigame "
                                         << data->Name << " !!!";
        HOMDifficultySet::Get().PickRandomItems(chosen, room->items, data->ItemC, level, validate);
        BuildItemList(chosen);
        return;
    }
    std::vector<HOMItem*> pool;
    std::vector<HOMItem*> statics;
    Rows externals, randomExternals, groupList, externalGroups, randomExternalGroups;
    int32_t externalGroupItems = 0;
    for (const ItemListEntry* row : selectedRows) {
        if (row->isGroup && !ItemGroupData::Get().Find(row->item)) {
            LOG_MSG(util::MSG_BADDATA, kLog) << "Group does not exist: " << row->item;
            continue;
        }
        if (SkipListRow(row))
            continue;
        if (!row->isExternal && !row->isGroup) {
            HOMItem* item = RoomItem(room, row->item);
            if (item && row->isStatic) {
                // Statics bypass the random picker, which is where pool items get validated, so
                // they are checked here.
                if (ValidateItem(item))
                    statics.push_back(item);
            } else if (item) {
                pool.push_back(item);
            }
            continue;
        }
        if (!row->isExternal) {
            if (!SupportsGroups()) {
                LOG_MSG(util::MSG_BADDATA, kLog) << "Minigame '" << data->Name
                                                 << "' does not support groups, ignoring item '" << row->item << "' !!";
                continue;
            }
            // A group row without hideIfUnused stays one entry that AddGroups fills later. With
            // it, the members join the statics or the pool one by one, and BuildItemList gathers
            // the drawn ones into a group again.
            if (!row->hideIfUnused) {
                groupList.push_back(row);
                ++groupsUsed;
                ++groupRows;
                continue;
            }
            std::vector<HOMItem*> members;
            // A GroupC below 1 takes all matching members; otherwise that many are picked at
            // random.
            if (row->groupC < 1)
                room->FindItemsMatching(row->item, &members, true, !multigroup, false);
            else
                room->PickRandomItems(row->item, members, row->groupC, true, false);
            int32_t kept = 0;
            for (HOMItem* item : members) {
                if (row->isStatic && !ValidateItem(item))
                    continue;
                (row->isStatic ? statics : pool).push_back(item);
                ++kept;
            }
            // A group that contributed no member must not switch on the gathering in
            // BuildItemList.
            if (kept > 0)
                ++groupsUsed;
            continue;
        }
        if (!SupportsExternals()) {
            LOG_MSG(util::MSG_BADDATA, kLog) << "Minigame '" << data->Name
                                             << "' does not support externals, ignoring item '" << row->item << "' !!";
            continue;
        }
        if (!row->isGroup) {
            (!randomExternal || row->isStatic ? externals : randomExternals).push_back(row);
            continue;
        }
        if (!SupportsGroups()) {
            LOG_MSG(util::MSG_BADDATA, kLog) << "Minigame '" << data->Name
                                             << "' does not support groups, ignoring item '" << row->item << "' !!";
            continue;
        }
        // The members need not be in the room, so their number cannot be counted there and has to
        // come from the row.
        if (row->groupC < 1) {
            LOG_MSG(util::MSG_BADDATA, kLog) << "Warning: Must specify GroupC for external group " << row->item
                                             << " !!!";
            continue;
        }
        // In random mode a static row is still certain to be listed; the others wait for the draw
        // below.
        if (!randomExternal || row->isStatic) {
            externalGroups.push_back(row);
            externalGroupItems += row->groupC;
            ++groupsUsed;
            ++groupRows;
        } else {
            randomExternalGroups.push_back(row);
        }
    }
    HOMItem* reward = AllowsRewardItem() && !data->RewardItem.empty() ? RoomItem(room, data->RewardItem) : nullptr;
    DrawRandomRows(randomExternals, externals, [](const ItemListEntry*) {});
    // These groups are counted as they are drawn, so the ones left in the pool take nothing from
    // ItemC.
    DrawRandomRows(randomExternalGroups, externalGroups, [&](const ItemListEntry* row) {
        externalGroupItems += row->groupC;
        ++groupsUsed;
        ++groupRows;
    });
    // With ItemC 12, a reward, two externals, one external group of three and one static item, 12
    // - 1 - 2 - 3 - 1 = 5 are left for the pool.
    int32_t remaining = data->ItemC - (reward ? 1 : 0) - static_cast<int32_t>(externals.size()) -
                        externalGroupItems - static_cast<int32_t>(statics.size());
    OnItemsDrawn(pool, statics, externals, groupList, externalGroups, remaining, reward);
    // At zero nothing is drawn. Below zero the fixed entries all stay, and the list is longer than
    // ItemC.
    if (remaining > 0)
        HOMDifficultySet::Get().PickRandomItems(chosen, pool, remaining, level, validate);
    else if (remaining < 0)
        LOG_MSG(util::MSG_BADDATA, kLog) << "Warning: minigame " << data->Name
                                         << " has more items to find than specified ItemC!";
    chosen.insert(chosen.end(), statics.begin(), statics.end());
    if (reward)
        chosen.push_back(reward);
    // This call clears both lists, so it must come before the ones that append. AddGroups measures
    // its budget by the size of items and so has to follow the externals.
    BuildItemList(chosen);
    AddExternalItems(externals);
    AddGroups(groupList);
    AddExternalGroups(externalGroups);
    if (items.empty() && groups.empty())
        LOG_MSG(util::MSG_BADDATA, kLog) << "Warning: No valid items or groups found for minigame " << data->Name
                                         << " !!!";
}

void HOMMinigameHO::BuildItemList(const std::vector<HOMItem*>& chosen)
{
    items.clear();
    groups.clear();
    externalCount = 0;
    std::set<std::string> taken;
    // Groups gathered from the drawn items, in order of first appearance.
    std::vector<std::pair<const ItemGroupInfo*, std::vector<HOMItem*>>> gathered;
    for (HOMItem* item : chosen) {
        if (!item)
            continue;
        // Names are compared without case and the first one stays, so a reward that was also drawn
        // from the pool is listed once.
        if (!taken.insert(util::ToLower(item->name)).second) {
            LOG_MSG(util::MSG_BADDATA, kLog) << "More than one " << item->name << " found in " << GetName()
                                             << " ItemList! Redundant items will be ignored.";
            continue;
        }
        if (groupsUsed > 0 && item->GetGroupCount() > 0) {
            // An item joins the first gathered group it belongs to; otherwise it starts one under
            // its own first group, or becomes a single entry if that group has no record.
            auto group = std::find_if(gathered.begin(), gathered.end(),
                                      [&](const auto& g) { return InGroup(item, g.first); });
            if (group != gathered.end())
                group->second.push_back(item);
            else if (const ItemGroupInfo* info = ItemGroupData::Get().Find(item->GetGroupName(0)))
                gathered.push_back({info, {item}});
            else
                items.push_back({item, item->info, false});
            continue;
        }
        items.push_back({item, item->info, false});
    }
    for (auto& [group, members] : gathered) {
        // Three gathered coins become one entry with counters {0, 3, 3}. A lone coin becomes a
        // plain item, unless the list has a row for the group itself.
        if (members.size() >= 2 || FindListRow(group->name, nullptr, false)) {
            const int32_t count = static_cast<int32_t>(members.size());
            groups.push_back({group, {0, count, count}, members, {}, {}});
        } else {
            items.push_back({members.front(), members.front()->info, false});
        }
    }
}

void HOMMinigameHO::AddExternalItems(const Rows& rows)
{
    for (const ItemListEntry* row : rows)
        if (const ItemInfo* info = ItemData::Get().Find(row->item)) {
            // An external has no room item, so later lookups recognise it by its record alone.
            items.push_back({nullptr, info, false});
            ++externalCount;
        }
}

void HOMMinigameHO::AddGroups(const Rows& rows)
{
    // With ItemC 12 and nine items the budget is 3. A group with five members in the room then
    // gets {0, 3, 5}, and the rows after it get nothing.
    int32_t budget = (data ? data->ItemC : 0) - static_cast<int32_t>(items.size());
    for (const ItemListEntry* row : rows) {
        if (budget <= 0)
            break;
        const ItemGroupInfo* group = ItemGroupData::Get().Find(row->item);
        if (!group)
            continue;
        const int32_t available = CountGroupItems(group, nullptr);
        if (available <= 0)
            continue;
        const int32_t needed = std::min(available, budget);
        // The empty member list means that any room item of the group counts, as GroupEntryOf
        // reads it.
        groups.push_back({group, {0, needed, available}, {}, {}, {}});
        budget -= needed;
    }
}

void HOMMinigameHO::AddExternalGroups(const Rows& rows)
{
    for (const ItemListEntry* row : rows) {
        const ItemGroupInfo* group = ItemGroupData::Get().Find(row->item);
        if (!group) {
            LOG_MSG(util::MSG_BADDATA, kLog) << "Warning: Group " << row->item << " does not exist!!!";
            continue;
        }
        // The larger number keeps available from falling below needed: a GroupC of 4 gives {0, 4,
        // 4} with no member in the room and {0, 4, 6} with six.
        const int32_t available = std::max(row->groupC, CountGroupItems(group, nullptr));
        groups.push_back({group, {0, row->groupC, available}, {}, {}, {}});
    }
}

// The order matters: listed items are shown first, then unused ones hidden, then findHidden
// conceals what is still to be found, and the base opens once the room is in its final look.
void HOMMinigameHO::Open()
{
    const bool reset = alwaysReset || freshStart;
    if (reset) {
        resetCounter = 0;
        const auto show = [this](HOMItem* item) {
            ShowListedItem(item);
            if (itemAnim)
                itemAnim->OnReveal(item, 0);
        };
        for (HO_ITEM& entry : items) {
            entry.found = StartsFound(entry);
            if (entry.item)
                show(entry.item);
        }
        for (HO_GROUP& entry : groups) {
            entry.counters[0] = 0;
            // These are the records of the members already found, which GetItemState checks.
            entry.itemInfos.clear();
            std::vector<HOMItem*> members = entry.roomItems;
            if (members.empty())
                CountGroupItems(entry.group, &members);
            for (HOMItem* item : members)
                show(item);
        }
    }
    // In a restored scene that counts only open entries, an item found before saving is treated as
    // unused and hidden as well.
    if (itemList && room)
        HideUnusedItems(!reset && CountsOnlyOpenEntries());
    if (findHidden)
        ShowFindHiddenItems(false);
    CreateEndDelay(!EndsRoundWithoutEffect());
    HOMMinigameBase::Open();
}

// The concealed items appear while the scene is active and are hidden again by OnDeactivate.
void HOMMinigameHO::OnActivate()
{
    if (findHidden)
        ShowFindHiddenItems(true);
}

void HOMMinigameHO::OnDeactivate()
{
    if (findHidden)
        ShowFindHiddenItems(false);
}

void HOMMinigameHO::ShowFindHiddenItems(bool show)
{
    if (!room)
        return;
    for (auto it = room->items.rbegin(); it != room->items.rend(); ++it) {
        HOMItem* item = *it;
        // GetItemState adds bits to what it is given, so each item starts from zero. Found, busy
        // and unlisted items lack the clickable bit and are left alone.
        int32_t flags = 0;
        // Only the scene's hiding is undone: an item that is not Visible
        // stays as the story has it.
        if ((item->Visible && item->TempInvisible) != show || !GetItemState(item, flags) ||
            !(flags & kItemClickable))
            continue;
        item->TempInvisible = !show;
        item->RefreshVisibility(false);
        if (show)
            item->PreRender(room->lastDrawPos, room->lastDrawScale);
    }
}

// This walks the full item list and not selectedRows, so rows that lost the draw of their unique
// set are hidden too. TempInvisible is used so that the item's own Visible flag keeps its value.
void HOMMinigameHO::HideUnusedItems(bool openOnly)
{
    const auto hide = [](HOMItem* item) {
        item->TempInvisible = true;
        item->RefreshVisibility(false);
    };
    for (const ItemListEntry& row : itemList->entries) {
        if (!row.hideIfUnused && !HidesAllUnusedRows())
            continue;
        if (!row.isGroup) {
            HOMItem* item = RoomItem(room, row.item);
            if (item && !IsListedItem(item, openOnly))
                hide(item);
            continue;
        }
        std::vector<HOMItem*> members;
        room->FindItemsMatching(row.item, &members, true, !multigroup, false);
        // A member may be listed singly although its group has no entry, so both lookups must fail
        // before it is hidden.
        for (HOMItem* item : members)
            if (!FindGroupOfItem(item, openOnly, nullptr) && !IsListedItem(item, openOnly))
                hide(item);
    }
}

void HOMMinigameHO::Close()
{
    items.clear();
    HOMMinigameBase::Close();
}

// Without the strict policy a data record is all an item needs. The strict policy also turns down
// items with an OnUse script and items that nothing would make visible.
bool HOMMinigameHO::ValidateItem(HOMItem* item)
{
    if (!item)
        return false;
    if (!item->info) {
        LOG_MSG(util::MSG_WARNING, kLog) << "Item " << item->name << " does not have data and will be ignored!!!";
        return false;
    }
    if (!StrictItems())
        return true;
    const ItemInfo& info = *item->info;
    // An item hidden at the moment still passes if its record starts it visible or names a
    // visibility keyword.
    if (!item->IsVisible() && !info.isVisible && info.keywordVisible.empty()) {
        LOG_MSG(util::MSG_WARNING, kLog)
            << "Item " << info.name << " is not visible and won't become visible via keyword, and will be ignored!!!";
        return false;
    }
    if (!info.onUse.empty()) {
        LOG_MSG(util::MSG_WARNING, kLog) << "Item " << info.name << " has OnUse script and will be ignored!!!";
        return false;
    }
    return true;
}

// A null item, as an external entry has, leaves nothing to wait for and counts as ready.
bool HOMMinigameHO::IsItemReady(HOMItem* item) { return !item || !item->IsBusy(); }

void HOMMinigameHO::ShowListedItem(HOMItem* item)
{
    if (!item || !item->info)
        return;
    // Here the keywords decide. The item is hidden and released from the minigame first, so that
    // the sync alone determines whether it shows.
    if (!item->info->keywordVisible.empty()) {
        item->SetVisible(false);
        item->MinigameControlled = false;
        item->SyncWithKeywords();
        return;
    }
    item->MinigameControlled = true;
    // Outside strict mode an item whose record starts it invisible keeps its present visibility,
    // though the minigame now controls it.
    if (!item->info->isVisible && !StrictItems())
        return;
    item->SetVisible(true);
}

void HOMMinigameHO::HideFoundItem(HOMItem* item)
{
    if (!item)
        return;
    item->SetVisible(false);
    // A keyword-driven item was left uncontrolled by ShowListedItem, so control is taken here as
    // it is hidden.
    item->MinigameControlled = true;
}

// Without multigroup, membership is decided by the item's first group alone.
bool HOMMinigameHO::InGroup(const HOMItem* item, const ItemGroupInfo* group) const
{
    return item && group && item->IsInGroup(group->name, !multigroup);
}

// The same rule as InGroup, for a record that may have no item in the room.
bool HOMMinigameHO::RecordInGroup(const ItemInfo* info, const ItemGroupInfo* group) const
{
    if (!info || !group || info->groups.empty())
        return false;
    return multigroup ? info->InGroup(group->name) : util::EqualsNoCase(info->groups.front(), group->name);
}

int32_t HOMMinigameHO::CountGroupItems(const ItemGroupInfo* group, std::vector<HOMItem*>* out) const
{
    return room && group ? room->FindItemsMatching(group->name, out, true, !multigroup, false) : 0;
}

// The first matching row wins, and out stays untouched when there is none.
bool HOMMinigameHO::FindListRow(const std::string& name, const ItemListEntry** out, bool useGroups) const
{
    if (!itemList)
        return false;
    for (const ItemListEntry& row : itemList->entries)
        if (row.Matches(name, useGroups)) {
            if (out)
                *out = &row;
            return true;
        }
    return false;
}

// An entry gathered from drawn items accepts just those items; one without a member list accepts
// any item of its group. A group is complete once found reaches needed, even if more members are
// available.
HOMMinigameHO::HO_GROUP* HOMMinigameHO::GroupEntryOf(HOMItem* item, bool openOnly)
{
    if (!item || item->GetGroupCount() == 0)
        return nullptr;
    for (HO_GROUP& entry : groups) {
        if (openOnly && entry.counters[0] >= entry.counters[1])
            continue;
        if (!InGroup(item, entry.group))
            continue;
        if (entry.roomItems.empty() ||
            std::find(entry.roomItems.begin(), entry.roomItems.end(), item) != entry.roomItems.end())
            return &entry;
    }
    return nullptr;
}

// The return value says whether the item is listed, and the bits say in what state. A listed item
// that is busy gives true with neither bit added. Single entries are searched first, so they take
// precedence over a group.
bool HOMMinigameHO::GetItemState(HOMItem* item, int32_t& flags)
{
    if (!item)
        return false;
    for (const HO_ITEM& entry : items)
        if (item->info && entry.info == item->info) {
            flags |= entry.found ? kItemDone : (IsItemReady(item) ? kItemClickable : 0);
            return true;
        }
    if (HO_GROUP* entry = GroupEntryOf(item, false)) {
        const bool found = std::find(entry->itemInfos.begin(), entry->itemInfos.end(), item->info) !=
                           entry->itemInfos.end();
        flags |= found ? kItemDone : (IsItemReady(item) ? kItemClickable : 0);
        return true;
    }
    return false;
}

bool HOMMinigameHO::AllFound()
{
    for (const HO_ITEM& entry : items)
        if (!entry.found)
            return false;
    // Found is compared with needed, not available: {3, 3, 5} is complete with two members left
    // over. With no entries at all the answer is true.
    for (const HO_GROUP& entry : groups)
        if (entry.counters[0] < entry.counters[1])
            return false;
    return true;
}

bool HOMMinigameHO::IsListedItem(HOMItem* item, bool openOnly)
{
    if (!item)
        return false;
    // The record is compared as well as the pointer, since an external entry holds no item to
    // compare.
    for (const HO_ITEM& entry : items)
        if ((!openOnly || !entry.found) && (entry.item == item || (item->info && entry.info == item->info)))
            return true;
    return false;
}

// Unlike GroupEntryOf, this looks at the item's first group alone, even with multigroup on.
bool HOMMinigameHO::FindGroupOfItem(HOMItem* item, bool openOnly, const ItemGroupInfo** outGroup)
{
    if (!item || item->GetGroupCount() == 0)
        return false;
    const ItemGroupInfo* first = ItemGroupData::Get().Find(item->GetGroupName(0));
    for (const HO_GROUP& entry : groups) {
        if (entry.group != first || (openOnly && entry.counters[0] >= entry.counters[1]))
            continue;
        if (entry.roomItems.empty() ||
            std::find(entry.roomItems.begin(), entry.roomItems.end(), item) != entry.roomItems.end()) {
            if (outGroup)
                *outGroup = entry.group;
            return true;
        }
    }
    return false;
}

// Searches by record, so it also serves things that are not in the room. A match among the single
// entries returns true without writing outGroup, so the caller should set that beforehand.
bool HOMMinigameHO::FindEntryForInfo(const ItemInfo* info, bool openOnly, bool searchGroups,
                                     const ItemGroupInfo** outGroup)
{
    if (!info)
        return false;
    for (const HO_ITEM& entry : items)
        if (entry.info == info && (!openOnly || !entry.found))
            return true;
    if (!searchGroups)
        return false;
    for (const HO_GROUP& entry : groups) {
        if (!entry.group || (openOnly && entry.counters[0] >= entry.counters[1]))
            continue;
        if (!RecordInGroup(info, entry.group))
            continue;
        // Drawn members are compared by record, because the caller has no item to look for.
        const bool takes = entry.roomItems.empty() ||
                           std::any_of(entry.roomItems.begin(), entry.roomItems.end(),
                                       [info](const HOMItem* member) { return member && member->info == info; });
        if (takes) {
            if (outGroup)
                *outGroup = entry.group;
            return true;
        }
    }
    return false;
}

// Without an interface there is no list to be missing from, so each name counts as listed.
bool HOMMinigameHO::IsListedInUI(const std::string& name) { return !ui || ui->ListsItem(name); }

} // namespace hom
