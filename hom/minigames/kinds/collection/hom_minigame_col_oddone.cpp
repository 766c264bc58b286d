/*
 * Sets up rounds of pieces in which one odd piece, or in the second variant one pair, is to be
 * found among the rest. The pieces sought carry the negative key kSingleKey and the fillers carry
 * keys from 0 up, which is how the hints tell them apart. foundCount doubles as the index of the
 * current round, and the last round uses the reward item as the thing sought. Hints work by taking
 * fillers away through TakeAwayByHint, which both variants share.
 */
#include "hom/minigames/kinds/collection/hom_minigame_col_oddone.h"

#include <algorithm>

#include "engine/util/log.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/holder/hom_minigame_holder.h"
#include "hom/minigames/hom_minigame_factory.h"
#include "hom/minigames/hom_minigame_itemanim.h"
#include "hom/rooms/hom_layout.h"
#include "hom/rooms/hom_room.h"
#include "hom/save/hom_game_rms.h"
#include "hom/sys_opt/minigame_policy.h"
#include "hom/tables/items/item_list_data.h"
#include "hom/tables/minigames/minigame_data.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_minigame_col_oddone";

} // namespace

void RegisterColOddOne(HOMMinigameFactory& factory)
{
    factory.Register("col_oddone", &MakeMinigame<HOMMinigameColOddOne>, true);
}

// Rounds count from 1 here, so foundCount 0 is round 1. A range of 2 to 4 accepts foundCount 1 to
// 3; a first of 0 or less, or a last below first, accepts every round.
bool HOMMinigameColOddOne::IsRoundInRange(int32_t first, int32_t last)
{
    return first <= 0 || last < first || (foundCount + 1 >= first && foundCount + 1 <= last);
}

int32_t HOMMinigameColOddOne::GetPieceCount()
{
    if (!data) {
        LOG_MSG(util::MSG_FATAL, kLog) << "--- PROGRAMMER ASSERT!!! ---";
        return 0;
    }
    return ScaledCount(foundCount, -removedByHint);
}

// A fresh start resets the counters and takes one find per round as the target. Moving to the next
// round keeps the counters and empties only the slots in pool.
void HOMMinigameColOddOne::ClearForRound(bool nextRound, const std::vector<WaypointInfo*>& pool)
{
    if (!nextRound) {
        foundCount = 0;
        targetCount = data ? data->Rounds : 1;
        ClearRound();
    } else if (layout) {
        for (WaypointInfo* slot : pool)
            if (HOMItem* item = layout->GetWaypointItem(slot)) {
                if (itemAnim)
                    itemAnim->ForgetItem(item, 0);
                layout->RemoveLayeredItem(slot, true);
            }
    }
    DeletePieces();
}

// Static entries are used up before dynamic ones. The entry taken is removed, so a second call in
// the same round draws a different one; with both lists empty the name comes back empty.
std::string HOMMinigameColOddOne::TakeEntry(std::vector<const ItemListEntry*>& staticEntries,
                                            std::vector<const ItemListEntry*>& dynamicEntries)
{
    std::vector<const ItemListEntry*>& list = staticEntries.empty() ? dynamicEntries : staticEntries;
    const int32_t pick = RandomIndex(list.size());
    if (pick < 0)
        return std::string();
    std::string name = list[static_cast<size_t>(pick)]->item;
    list.erase(list.begin() + pick);
    return name;
}

void HOMMinigameColOddOne::SetupRound(bool nextRound)
{
    std::vector<WaypointInfo*> free;
    GetSlots(free);
    if (free.empty()) {
        if (layout)
            LogInsufficientSlots(kLog, "none");
        else
            LOG_MSG(util::MSG_BADDATA, kLog) << GetName() << " has no layout!";
        return;
    }
    // This comes before the count and the reward test below, as both read foundCount and it may be
    // reset here.
    ClearForRound(nextRound, free);
    std::vector<const ItemListEntry*> dynamicEntries;
    std::vector<const ItemListEntry*> staticEntries;
    CollectRoundEntries(dynamicEntries, staticEntries);
    const int32_t n = GetPieceCount();

    std::string oddName;
    // With three rounds, targetCount is 3 and the reward is used when foundCount is 2.
    if (data && !data->RewardItem.empty() && targetCount == foundCount + 1)
        oddName = data->RewardItem;
    else
        oddName = TakeEntry(staticEntries, dynamicEntries);
    if (!oddName.empty())
        PlaceNamedPiecesOfType(oddName, kSingleKey, 1, free, -1);

    // With n at 8, one odd piece and seven copies of a single common item are asked for. The
    // copies share key 0.
    const std::string commonName = TakeEntry(staticEntries, dynamicEntries);
    if (!commonName.empty()) {
        if (static_cast<int32_t>(free.size()) < n - 1)
            LogInsufficientSlots(kLog, "none");
        PlaceNamedPiecesOfType(commonName, 0, n - 1, free, -1);
    }
    if (layout)
        layout->PlaceLayeredItems();
}

void HOMMinigameColOddOne::OnMatched(COL_PIECE* a, COL_PIECE* b)
{
    // Pieces removed by hints count against one round only, so GetPieceCount starts from zero
    // again after a find.
    removedByHint = 0;
    if (foundCount < targetCount && holder)
        holder->SetupRoundItems(foundCount, false);
    HOMMinigameCollection::OnMatched(a, b);
}

// Removes a share of the fillers and leaves at least one. The caller must pass two or more
// candidates, or the clamp's upper bound would fall below 1, and must have checked that
// HOMGameRMS::Get() isn't null. The caller's vector shrinks too, so it then lists the fillers that
// remain.
void HOMMinigameColOddOne::TakeAwayByHint(std::vector<COL_PIECE*>& candidates)
{
    HOMGameRMS* store = HOMGameRMS::Get();
    HOMMinigamePolicy* policy = HOMMinigamePolicy::Get();
    const int32_t total = static_cast<int32_t>(candidates.size());
    const float ratio = policy ? policy->GetRatioByKind(store->GetDifficulty(), 0) : 0.5f;
    // With 7 candidates and a ratio of 0.5, 3.5 is cut to 3. With 2 candidates the result is 1
    // whatever the ratio.
    const int32_t k = std::clamp(static_cast<int32_t>(ratio * static_cast<float>(total)), 1, total - 1);
    removedByHint += k;
    std::vector<HOMItem*> taken;
    for (int32_t i = 0; i < k; ++i) {
        const int32_t pick = RandomIndex(candidates.size());
        HOMItem* item = candidates[static_cast<size_t>(pick)]->item;
        candidates.erase(candidates.begin() + pick);
        // When no animation takes the removal, the item is hidden directly.
        if (!itemAnim || !itemAnim->OnRemove(item, 0)) {
            item->TempInvisible = true;
            item->RefreshVisibility(true);
        }
        taken.push_back(item);
    }
    if (room)
        room->HintItems(taken);
}

int32_t HOMMinigameColOddOne::ShowHint(int32_t)
{
    if (IsEndEffectActive(false) || IsBusy() || !HOMGameRMS::Get())
        return 0;
    std::vector<COL_PIECE*> candidates;
    COL_PIECE* odd = nullptr;
    for (COL_PIECE* piece : pieces) {
        if (piece->found || !piece->item)
            continue;
        if (piece->key < 0) {
            odd = piece;
            continue;
        }
        // The pieces the player is hovering over or has selected are spared, so they don't vanish
        // during a pick.
        if (piece->item->IsVisible() && piece != hovered && piece != selected)
            candidates.push_back(piece);
    }
    if (candidates.size() < 2) {
        HintPiece(odd);
        return 0;
    }
    TakeAwayByHint(candidates);
    // Once a single candidate is left, the odd piece is pointed out as well.
    if (candidates.size() == 1)
        HintPiece(odd);
    return 2;
}

// --- Only the pair ---------------------------------------------------------------------------------

namespace {

constexpr const char* kOnlyPairLog = "hom_minigame_col_onlypair";

} // namespace

void RegisterColOnlyPair(HOMMinigameFactory& factory)
{
    factory.Register("col_onlypair", &MakeMinigame<HOMMinigameColOnlyPair>, true);
}

// Both halves of the pair get kSingleKey, while each filler gets a key of its own and so has no
// twin. With n at 8, that is two pair pieces and six fillers with keys 0 to 5.
void HOMMinigameColOnlyPair::SetupRound(bool nextRound)
{
    if (!layout)
        LOG_MSG(util::MSG_BADDATA, kOnlyPairLog) << GetName() << " has no layout!";
    std::vector<WaypointInfo*> free;
    GetSlots(free);
    ClearForRound(nextRound, free);
    selected = hovered = nullptr;
    std::vector<const ItemListEntry*> dynamicEntries;
    std::vector<const ItemListEntry*> staticEntries;
    CollectRoundEntries(dynamicEntries, staticEntries);
    const std::vector<int32_t> firstTypes = GetPreferredTypes(false);
    const std::vector<int32_t> secondTypes = GetPreferredTypes(true);
    const int32_t n = GetPieceCount();

    if (free.size() < 2) {
        LogInsufficientSlots(kOnlyPairLog, "none");
    } else {
        std::string pairName;
        if (data && !data->RewardItem.empty() && targetCount == foundCount + 1)
            pairName = data->RewardItem;
        else
            pairName = TakeEntry(staticEntries, dynamicEntries);
        if (!pairName.empty()) {
            // The halves share a name but use the two lists of preferred types, one each.
            PlaceNamedPieces(pairName, kSingleKey, 1, free, firstTypes);
            PlaceNamedPieces(pairName, kSingleKey, 1, free, secondTypes);
        }
    }
    for (int32_t key = 0; key < n - 2; ++key) {
        const std::string name = TakeEntry(staticEntries, dynamicEntries);
        // Each filler uses up an entry, so the board stays smaller than n when the entries run
        // out.
        if (name.empty())
            break;
        if (free.empty()) {
            LogInsufficientSlots(kOnlyPairLog, "none");
            break;
        }
        PlaceNamedPiecesOfType(name, key, 1, free, -1);
    }
    if (layout)
        layout->PlaceLayeredItems();
}

int32_t HOMMinigameColOnlyPair::ShowHint(int32_t)
{
    if (IsEndEffectActive(false) || IsBusy() || !HOMGameRMS::Get())
        return 0;
    std::vector<COL_PIECE*> pairPieces;
    std::vector<COL_PIECE*> singles;
    for (COL_PIECE* piece : pieces)
        if (!piece->found && piece->item && piece->item->IsVisible() && piece != hovered && piece != selected)
            (piece->key < 0 ? pairPieces : singles).push_back(piece);
    // With too few fillers left to remove, the hint shows the pair itself, and only if both halves
    // are visible and neither is hovered or selected.
    if (singles.size() < 2) {
        if (pairPieces.size() != 2)
            return 0;
        HintPiece(pairPieces[0]);
        HintPiece(pairPieces[1]);
        return 2;
    }
    TakeAwayByHint(singles);
    return 2;
}

} // namespace hom
