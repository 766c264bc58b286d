/*
 * Builds rounds in which only one group of pairs can be matched at a time, and moves on from group
 * to group. SetupRound gives both pieces of a pair the same key and files that key under a group,
 * so membership is a lookup of piece->key in groups[currentGroup].keys. IsMatch, OnMismatch and
 * ShowHint rest on that lookup, and OnMatched advances currentGroup once the group has no unfound
 * pieces left.
 */
#include "hom/minigames/kinds/collection/hom_minigame_col_grouppair.h"

#include <algorithm>

#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/hom_minigame_factory.h"
#include "hom/rooms/hom_layout.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/items/item_data.h"
#include "hom/tables/items/item_list_data.h"
#include "hom/tables/minigames/minigame_data.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_minigame_col_grouppair";
constexpr const char* kDecoy = "decoy";
constexpr const char* kRewardGroup = "reward_item";
constexpr float kWrongPairSeconds = 4.0f;

bool IsDecoyEntry(const ItemListEntry* entry) { return util::EqualsNoCase(entry->customData, kDecoy); }

} // namespace

void RegisterColGroupPair(HOMMinigameFactory& factory)
{
    factory.Register("col_grouppair", &MakeMinigame<HOMMinigameColGroupPair>, true);
}

void HOMMinigameColGroupPair::ReadSettings()
{
    HOMMinigameCollection::ReadSettings();
    minDecoys = GetCustomInt("MinDecoy", 0);
    maxDecoys = GetCustomInt("MaxDecoy", minDecoys);
    randomGroupOrder = GetCustomFlag("RandomGroupOrder");
    showWrongPairTooltip = GetCustomFlag("ShowWrongPairTooltip");
}

// The reward comes as a pair.
int32_t HOMMinigameColGroupPair::GetPieceCount() { return PairPieceCount(kLog, 2); }

// Decoys belong to no group. With currentGroup at -1, which NextGroup returns when no group is
// left, only pieces keyed kSingleKey pass.
bool HOMMinigameColGroupPair::IsInCurrentGroup(const COL_PIECE* piece) const
{
    if (!piece || piece->key == kDecoyKey)
        return false;
    if (currentGroup == -1)
        return piece->key == kSingleKey;
    if (currentGroup < 0 || currentGroup >= static_cast<int32_t>(groups.size()))
        return false;
    const std::vector<int32_t>& keys = groups[static_cast<size_t>(currentGroup)].keys;
    return std::find(keys.begin(), keys.end(), piece->key) != keys.end();
}

bool HOMMinigameColGroupPair::IsMatch(COL_PIECE* a, COL_PIECE* b)
{
    // All decoys share kDecoyKey, so comparing keys alone would let two of them match. Testing the
    // group of a is enough, as b has the same key.
    return a && b && a->key != kDecoyKey && b->key != kDecoyKey && a->key == b->key && IsInCurrentGroup(a);
}

// Group names are compared without regard to case, so "Sea" and "sea" make one group. An entry
// with empty CustomData is only logged here.
void HOMMinigameColGroupPair::OnRoundEntry(const ItemListEntry* entry)
{
    if (entry->customData.empty()) {
        LOG_MSG(util::MSG_BADDATA, kLog) << "Warning!!! Item " << entry->item
                                         << " does not have a valid CustomData to use as group!!!";
    } else if (IsDecoyEntry(entry)) {
        decoyEntries.push_back(entry);
    } else if (std::none_of(groupNames.begin(), groupNames.end(),
                            [entry](const std::string& name) { return util::EqualsNoCase(name, entry->customData); })) {
        groupNames.push_back(entry->customData);
    }
}

// Files key under the named group and creates the group on first use; a negative key only creates
// it. A name missing from groupNames is ignored. PAIR_GROUP::name is an index into groupNames, so
// that list must keep its order while groups is in use.
void HOMMinigameColGroupPair::AddKeyToGroup(const std::string& name, int32_t key)
{
    for (PAIR_GROUP& group : groups)
        if (util::EqualsNoCase(groupNames[static_cast<size_t>(group.name)], name)) {
            if (key >= 0)
                group.keys.push_back(key);
            return;
        }
    for (size_t i = 0; i < groupNames.size(); ++i)
        if (util::EqualsNoCase(groupNames[i], name)) {
            PAIR_GROUP group;
            group.name = static_cast<int32_t>(i);
            if (key >= 0)
                group.keys.push_back(key);
            groups.push_back(std::move(group));
            return;
        }
}

// In random order the finished group is erased so that it can't be drawn again, which shifts the
// indices behind it. In list order the groups stay and the index climbs: three groups give 0, 1, 2
// and then -1, when the list is cleared.
int32_t HOMMinigameColGroupPair::NextGroup(int32_t current, bool random)
{
    if (random && current >= 0 && current < static_cast<int32_t>(groups.size())) {
        groups.erase(groups.begin() + current);
        --current;
        if (current < 0 && !groups.empty())
            current = 0;
    }
    if (groups.empty())
        return -1;
    if (random)
        return RandomIndex(groups.size());
    if (current + 1 < static_cast<int32_t>(groups.size()))
        return current + 1;
    groups.clear();
    return -1;
}

void HOMMinigameColGroupPair::SetupRound(bool)
{
    const bool last = holder && HOMMinigameBase::IsLastRound();
    int32_t n = GetPieceCount();
    std::vector<WaypointInfo*> free;
    StartPairRound(free);
    groupNames.clear();
    // Keys start again at 1 each round, so a group left from the previous round would claim pieces
    // of the new one.
    groups.clear();
    currentGroup = -1;
    decoyEntries.clear();

    // MinDecoy 2 and MaxDecoy 5 draw from RandomIndex(4), 0 to 3, giving 2 to 5 decoys. MinDecoy 0
    // means none, whatever MaxDecoy is.
    decoyCount = 0;
    if (minDecoys > 0 && maxDecoys >= minDecoys)
        decoyCount = minDecoys + RandomIndex(static_cast<size_t>(maxDecoys - minDecoys + 1));

    std::vector<const ItemListEntry*> dynamicEntries;
    std::vector<const ItemListEntry*> staticEntries;
    CollectRoundEntries(dynamicEntries, staticEntries);
    // Decoys leave both lists here, so the pair loops below can't place them as twins. Walking
    // from the back keeps the indices still to be visited valid after an erase.
    std::vector<const ItemListEntry*> decoyPool;
    for (std::vector<const ItemListEntry*>* list : {&dynamicEntries, &staticEntries})
        for (size_t i = list->size(); i-- > 0;)
            if (IsDecoyEntry((*list)[i])) {
                decoyPool.push_back((*list)[i]);
                list->erase(list->begin() + static_cast<std::ptrdiff_t>(i));
            }
    const std::vector<int32_t> firstTypes = GetPreferredTypes(false);
    const std::vector<int32_t> secondTypes = GetPreferredTypes(true);
    // Key -1 registers the dynamic groups in list order now. The pairs are drawn at random later
    // and would otherwise decide the order of the groups.
    for (const ItemListEntry* entry : dynamicEntries)
        if (!entry->customData.empty())
            AddKeyToGroup(entry->customData, -1);

    // key numbers the pairs and n counts the pieces still wanted. With n at 6, a reward pair takes
    // key 1 and leaves 4, enough for two more pairs with keys 2 and 3.
    int32_t key = 1;
    if (last && free.size() >= 3 && data) {
        if (!data->RewardItem.empty()) {
            if (ItemData::Get().Find(data->RewardItem)) {
                // The reward's halves have names of their own: a reward "ring" places "ringa" and
                // "ringb", both under key 1.
                if (PlaceNamedPieces(data->RewardItem + "a", 1, 1, free, firstTypes) &&
                    PlaceNamedPieces(data->RewardItem + "b", 1, 1, free, secondTypes)) {
                    ++targetCount;
                    n -= 2;
                    // The name must be in groupNames first, or AddKeyToGroup would drop the key.
                    groupNames.push_back(kRewardGroup);
                    AddKeyToGroup(kRewardGroup, 1);
                    key = 2;
                } else {
                    LOG_MSG(util::MSG_BADDATA, kLog) << "Failed to add reward '" << data->RewardItem
                                                     << "' item pair!!";
                }
            }
        } else if (dynamicEntries.empty()) {
            LogInsufficientSlots(kLog, "none");
        } else {
            const int32_t pick = RandomIndex(dynamicEntries.size());
            const ItemListEntry* entry = dynamicEntries[static_cast<size_t>(pick)];
            if (PlacePair(entry->item, 1, free)) {
                dynamicEntries.erase(dynamicEntries.begin() + pick);
                AddKeyToGroup(entry->customData, 1);
                ++targetCount;
                n -= 2;
                key = 2;
            }
        }
    }
    for (const ItemListEntry* entry : staticEntries) {
        if (entry->customData.empty())
            continue;
        if (free.size() < 2) {
            LogInsufficientSlots(kLog, "none");
            break;
        }
        if (!PlacePair(entry->item, key, free)) {
            LOG_MSG(util::MSG_BADDATA, kLog) << "Failed to add '" << entry->item << "' item pair!!";
            break;
        }
        AddKeyToGroup(entry->customData, key);
        ++key;
        ++targetCount;
        n -= 2;
        if (n < 1)
            break;
    }
    // Each placed entry is erased, so it gives at most one pair per round. entry stays usable
    // after the erase because the list holds only pointers.
    while (!dynamicEntries.empty() && n > 0) {
        if (free.size() < 2) {
            LogInsufficientSlots(kLog, "unknown");
            break;
        }
        const int32_t pick = RandomIndex(dynamicEntries.size());
        const ItemListEntry* entry = dynamicEntries[static_cast<size_t>(pick)];
        if (entry->customData.empty()) {
            dynamicEntries.erase(dynamicEntries.begin() + pick);
            continue;
        }
        if (!PlacePair(entry->item, key, free)) {
            LOG_MSG(util::MSG_BADDATA, kLog) << "Failed to add '" << entry->item << "' item pair!!";
            break;
        }
        dynamicEntries.erase(dynamicEntries.begin() + pick);
        AddKeyToGroup(entry->customData, key);
        ++key;
        ++targetCount;
        n -= 2;
    }
    // Decoys come last and take only slots the pairs left over. The pool is refilled from
    // usedDecoys when it runs dry, so three decoys drawn from two entries use both before one
    // repeats.
    std::vector<const ItemListEntry*> usedDecoys;
    while (!free.empty() && decoyCount > 0) {
        if (decoyPool.empty())
            decoyPool.swap(usedDecoys);
        if (decoyPool.empty())
            break;
        const int32_t pick = RandomIndex(decoyPool.size());
        const ItemListEntry* entry = decoyPool[static_cast<size_t>(pick)];
        if (!PlaceNamedPiecesOfType(entry->item, kDecoyKey, 1, free, -1)) {
            LOG_MSG(util::MSG_BADDATA, kLog) << "Failed to add '" << entry->item << "' as decoy!!";
            break;
        }
        decoyPool.erase(decoyPool.begin() + pick);
        usedDecoys.push_back(entry);
        --decoyCount;
    }
    // A group that got no pair must go before the first one is chosen. If it became current
    // nothing could be matched, and OnMatched would not run to move past it.
    for (size_t i = groups.size(); i-- > 0;)
        if (groups[i].keys.empty())
            groups.erase(groups.begin() + static_cast<std::ptrdiff_t>(i));
    if (layout)
        layout->PlaceLayeredItems();
    currentGroup = NextGroup(-1, randomGroupOrder);
}

void HOMMinigameColGroupPair::OnMatched(COL_PIECE* a, COL_PIECE* b)
{
    HOMMinigameCollection::OnMatched(a, b);
    // a and b are skipped by pointer, so the result doesn't depend on whether they are marked
    // found yet. In a group with keys 2 and 5, matching pair 2 keeps the group current; matching
    // pair 5 then ends it.
    for (const COL_PIECE* piece : pieces)
        if (piece != a && piece != b && !piece->found && IsInCurrentGroup(piece))
            return;
    currentGroup = NextGroup(currentGroup, randomGroupOrder);
}

// Only a true pair picked outside its group's turn is reported as wrong. Two different pieces, or
// a pick that includes a decoy, return early.
void HOMMinigameColGroupPair::OnMismatch(COL_PIECE* a, COL_PIECE* b)
{
    if (!a || !b || a->key == kDecoyKey || b->key == kDecoyKey || a->key != b->key || IsInCurrentGroup(a))
        return;
    if (showWrongPairTooltip && room)
        room->ShowMessageKey(GetName() + "_wrong_pair", kWrongPairSeconds, 0, 0);
    OnItemWrong(b->item);
}

bool HOMMinigameColGroupPair::GetItemState(HOMItem* item, int32_t& flags)
{
    if (!HOMMinigameCollection::GetItemState(item, flags))
        return false;
    const COL_PIECE* piece = FindPiece(item, false);
    if (piece && piece->key == kDecoyKey)
        flags |= kItemLeftOut;
    return true;
}

int32_t HOMMinigameColGroupPair::ShowHint(int32_t)
{
    if (IsEndEffectActive(false) || foundCount >= targetCount)
        return 0;
    std::vector<COL_PIECE*> candidates;
    // Candidates come from the current group alone, so the hint can't point to a pair that IsMatch
    // would refuse.
    for (COL_PIECE* piece : pieces)
        if (!piece->found && piece->item && piece->key != kDecoyKey && IsInCurrentGroup(piece) &&
            !IsPieceBusy(piece, 4))
            candidates.push_back(piece);
    return HintPairAmong(candidates, selected && selected->key >= 0 && IsInCurrentGroup(selected));
}

} // namespace hom
