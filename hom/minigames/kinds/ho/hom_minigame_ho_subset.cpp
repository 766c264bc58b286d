/*
 * Offers a scene's entries a few at a time. BuildCandidates puts all items and groups into
 * candidates, FillSubset moves them to subset until it is full, and PlayFoundTransition removes a
 * finished entry and may draw the next. Queries for open entries are answered from subset, the
 * others by the base class. Both lists hold pointers into items and groups, so a change that moves
 * those elements must be followed by BuildCandidates.
 */
#include "hom/minigames/kinds/ho/hom_minigame_ho_subset.h"

#include <algorithm>

#include "engine/math/crt_rand.h"
#include "engine/util/log.h"
#include "hom/items/hom_item.h"
#include "hom/tables/items/item_data.h"
#include "hom/tables/items/item_list_data.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_ho_subset";

} // namespace

void HOMMinigameHOSubset::ReadSettings()
{
    HOMMinigameHO::ReadSettings();
    orderedSet = GetCustomFlag("OrderedSet");
}

void HOMMinigameHOSubset::SetupItems()
{
    // The base call comes first, because the candidates are taken from the items and groups.
    HOMMinigameHO::SetupItems();
    BuildCandidates();
}

void HOMMinigameHOSubset::BuildCandidates()
{
    candidates.clear();
    subset.clear();
    // An entry holds either an item or a group, never both, and a slot of -1 means it has no place
    // in the item list.
    for (HO_ITEM& entry : items)
        candidates.push_back({&entry, nullptr, -1});
    for (HO_GROUP& entry : groups)
        candidates.push_back({nullptr, &entry, -1});
    if (candidates.empty()) {
        LOG_MSG(util::MSG_BADDATA, kLog) << "No subsets founds!";
        return;
    }
    // Sorting must precede the filling, since an ordered set is drawn from the front.
    if (orderedSet)
        SortCandidates(true);
    FillSubset(-1);
}

// With resolve set and an item list present, the slots are looked up anew; otherwise the sort uses
// the slots already stored.
void HOMMinigameHOSubset::SortCandidates(bool resolve)
{
    if (resolve && itemList)
        for (HO_SUBSET_ENTRY& candidate : candidates) {
            candidate.slot = -1;
            const ItemListEntry* row = nullptr;
            if (candidate.item) {
                // The room item's name is preferred, then the record's; with neither the lookup
                // gets an empty name.
                const std::string name = candidate.item->item ? candidate.item->item->name
                                         : candidate.item->info ? candidate.item->info->name
                                                                : std::string();
                if (FindListRow(name, &row, true))
                    candidate.slot = row->position;
            } else if (!candidate.group || !candidate.group->group) {
                LOG_MSG(util::MSG_FATAL, kLog) << "--- PROGRAMMER ASSERT!!! ---";
            } else if (FindListRow(candidate.group->group->name, &row, false)) {
                candidate.slot = row->position;
            }
        }
    // Listed entries come first in list order, and unlisted ones follow in their previous order,
    // as the sort is stable. Slots 3, -1, 1 become 1, 3, -1.
    std::stable_sort(candidates.begin(), candidates.end(), [](const HO_SUBSET_ENTRY& a, const HO_SUBSET_ENTRY& b) {
        if (a.slot < 0 || b.slot < 0)
            return a.slot >= 0 && b.slot < 0;
        return a.slot < b.slot;
    });
}

// Fills the free places, or at most n of them when n is positive. With a size of 5 and 3 shown, -1
// adds two entries and 1 adds one. A subset already at or above its size gets none.
void HOMMinigameHOSubset::FillSubset(int32_t n)
{
    int32_t count = GetSubsetSize() - static_cast<int32_t>(subset.size());
    if (n > 0 && count >= n)
        count = n;
    while (!candidates.empty() && count > 0) {
        const size_t at = orderedSet ? 0 : static_cast<size_t>(math::CrtRand()) % candidates.size();
        AddToSubset(candidates[at]);
        // The erase follows AddToSubset, whose argument is the very element removed here.
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(at));
        --count;
    }
}

// Finds the shown entry for an item, by the item itself or by a shared record. Full groups match
// too, which RemoveFromSubset needs in order to find the group just completed.
int32_t HOMMinigameHOSubset::FindSubsetIndex(HOMItem* item) const
{
    if (!item)
        return -1;
    for (size_t i = 0; i < subset.size(); ++i) {
        const HO_SUBSET_ENTRY& entry = subset[i];
        if (entry.item && (entry.item->item == item || (item->info && entry.item->info == item->info)))
            return static_cast<int32_t>(i);
        if (!entry.group)
            continue;
        const auto& members = entry.group->roomItems;
        // A group with known room members accepts only those; one without falls back to the
        // group's own rule.
        if (members.empty() ? InGroup(item, entry.group->group)
                            : std::find(members.begin(), members.end(), item) != members.end())
            return static_cast<int32_t>(i);
    }
    return -1;
}

int32_t HOMMinigameHOSubset::FindSubsetIndexForInfo(const ItemInfo* info) const
{
    if (!info)
        return -1;
    for (size_t i = 0; i < subset.size(); ++i) {
        const HO_SUBSET_ENTRY& entry = subset[i];
        if (entry.item && (entry.item->info == info || (entry.item->item && entry.item->item->info == info)))
            return static_cast<int32_t>(i);
        // Unlike FindSubsetIndex this skips full groups, so the record can still match a later
        // entry.
        if (!entry.group || entry.group->counters[0] >= entry.group->counters[1])
            continue;
        const auto& members = entry.group->roomItems;
        const bool takes = members.empty() ? RecordInGroup(info, entry.group->group)
                                           : std::any_of(members.begin(), members.end(),
                                                         [info](const HOMItem* m) { return m && m->info == info; });
        if (takes)
            return static_cast<int32_t>(i);
    }
    return -1;
}

// An item whose entry still waits in candidates is not ready, even though the scene lists it.
bool HOMMinigameHOSubset::IsItemReady(HOMItem* item) { return FindSubsetIndex(item) >= 0; }

bool HOMMinigameHOSubset::ShowsEntry(const HO_ITEM* single, const HO_GROUP* group)
{
    return std::any_of(subset.begin(), subset.end(), [single, group](const HO_SUBSET_ENTRY& entry) {
        // The null checks matter: each entry has one null pointer, which a null argument would
        // otherwise match.
        return (single && entry.item == single) || (group && entry.group == group);
    });
}

bool HOMMinigameHOSubset::IsListedItem(HOMItem* item, bool openOnly)
{
    if (!openOnly)
        return HOMMinigameHO::IsListedItem(item, false);
    const int32_t at = FindSubsetIndex(item);
    // Accepts single entries only; an item that belongs to a shown group is answered by
    // FindGroupOfItem.
    return at >= 0 && subset[static_cast<size_t>(at)].item && !subset[static_cast<size_t>(at)].item->found;
}

bool HOMMinigameHOSubset::FindGroupOfItem(HOMItem* item, bool openOnly, const ItemGroupInfo** outGroup)
{
    if (!openOnly)
        return HOMMinigameHO::FindGroupOfItem(item, false, outGroup);
    const int32_t at = FindSubsetIndex(item);
    const HO_GROUP* group = at >= 0 ? subset[static_cast<size_t>(at)].group : nullptr;
    if (!group || group->counters[0] >= group->counters[1])
        return false;
    if (outGroup)
        *outGroup = group->group;
    return true;
}

bool HOMMinigameHOSubset::FindEntryForInfo(const ItemInfo* info, bool openOnly, bool searchGroups,
                                           const ItemGroupInfo** outGroup)
{
    if (!openOnly)
        return HOMMinigameHO::FindEntryForInfo(info, false, searchGroups, outGroup);
    const int32_t at = FindSubsetIndexForInfo(info);
    if (at < 0)
        return false;
    const HO_SUBSET_ENTRY& entry = subset[static_cast<size_t>(at)];
    if (entry.item)
        return !entry.item->found;
    // An entry without an item holds a group, so the pointer can be followed here.
    if (outGroup)
        *outGroup = entry.group->group;
    return entry.group->counters[0] < entry.group->counters[1];
}

bool HOMMinigameHOSubset::CompletesEntry(HOMItem* item, const ItemGroupInfo* group)
{
    // A single find completes its entry. A group find does so once the group is no longer open: at
    // 2 of 3 this is false, at 3 of 3 true. The counter must therefore be raised before this is
    // asked.
    return !(item && group) || !FindGroupOfItem(item, true, nullptr);
}

bool HOMMinigameHOSubset::RemoveFromSubset(HOMItem* item)
{
    const int32_t at = FindSubsetIndex(item);
    if (at < 0)
        return false;
    // The entry does not go back to candidates, so it will not be drawn again.
    subset.erase(subset.begin() + at);
    return true;
}

bool HOMMinigameHOSequence::RemoveFromSubset(HOMItem* item)
{
    const int32_t at = FindSubsetIndex(item);
    if (at < 0)
        return false;
    const HO_SUBSET_ENTRY& entry = subset[static_cast<size_t>(at)];
    // A group stays until its counter is full. True is returned even then, but the kept group
    // still takes up its place, so a refill adds nothing for it.
    if (entry.item || entry.group->counters[0] >= entry.group->counters[1])
        subset.erase(subset.begin() + at);
    return true;
}

void HOMMinigameHOSubset::PlayFoundTransition(HOMItem* item, const ItemGroupInfo* group)
{
    // The order of the conditions matters: the finished entry must leave before FillSubset can see
    // a free place. The base transition then runs with the new subset.
    if (CompletesEntry(item, group) && RemoveFromSubset(item) && RefillOnFound())
        FillSubset(-1);
    HOMMinigameHO::PlayFoundTransition(item, group);
}

void HOMMinigameHOSubset::Open()
{
    HOMMinigameHO::Open();
    if (static_cast<int32_t>(subset.size()) < GetSubsetSize()) {
        FillSubset(-1);
        UpdateProgress();
    }
}

void HOMMinigameHOSubset::Close()
{
    // The lists are emptied before the base closes, so that no pointers into the entries are left
    // by then.
    candidates.clear();
    subset.clear();
    HOMMinigameHO::Close();
}

void HOMMinigameHOSubset::OnComplete()
{
    // Marks all entries as found, including those still waiting in candidates.
    for (HO_ITEM& entry : items)
        entry.found = true;
    CompleteGroups();
}

float HOMMinigameHOSubset::GetProgress(int32_t* done, int32_t* total)
{
    const int32_t all = static_cast<int32_t>(items.size() + groups.size());
    // Entries shown and waiting are both pending, and a group counts as one. With 10 in all, 3
    // shown and 4 waiting, 3 are done and the result is 0.3. A scene without entries gives 1.
    const int32_t pending = static_cast<int32_t>(subset.size() + candidates.size());
    const float ratio = all > 0 ? std::clamp(static_cast<float>(pending) / static_cast<float>(all), 0.0f, 1.0f)
                                : 0.0f;
    if (done)
        *done = all - pending;
    if (total)
        *total = all;
    return 1.0f - ratio;
}

bool HOMMinigameHOSubset::GetRoundProgress(float& ratio, int32_t* done, int32_t* total)
{
    int32_t found = 0;
    int32_t needed = 0;
    for (const HO_SUBSET_ENTRY& entry : subset) {
        if (entry.group) {
            found += entry.group->counters[0];
            needed += entry.group->counters[1];
        } else {
            // A found single leaves the subset, so one still here adds only to what is needed. Two
            // singles and a group at 1 of 3 give 1 of 5, or 0.2.
            ++needed;
        }
    }
    ratio = needed > 0 ? std::clamp(static_cast<float>(found) / static_cast<float>(needed), 0.0f, 1.0f) : 0.0f;
    if (done)
        *done = found;
    if (total)
        *total = needed;
    return true;
}

} // namespace hom
