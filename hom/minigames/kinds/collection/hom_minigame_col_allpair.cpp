/*
 * Runs a collection round in which all pieces form pairs, except for one odd piece in the last
 * round unless NoOddItem is set. SetupRound places the odd piece first and then fills the free
 * slots with pairs, counting each pair as a target. Once the found count reaches the targets, Tick
 * makes the odd piece glow if GlowOddItem asks for it, and hints point to it. OnComplete makes it
 * the selected piece.
 */
#include "hom/minigames/kinds/collection/hom_minigame_col_allpair.h"

#include <algorithm>

#include "engine/util/log.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/hom_minigame_factory.h"
#include "hom/rooms/hom_layout.h"
#include "hom/tables/items/item_data.h"
#include "hom/tables/items/item_list_data.h"
#include "hom/tables/minigames/minigame_data.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_minigame_col_allpair";

} // namespace

void RegisterColAllPair(HOMMinigameFactory& factory)
{
    factory.Register("col_allpair", &MakeMinigame<HOMMinigameColAllPair>, true);
}

void HOMMinigameColAllPair::ReadSettings()
{
    HOMMinigameCollection::ReadSettings();
    glowOddItem = GetCustomFlag("GlowOddItem");
    noOddItem = GetCustomFlag("NoOddItem");
}

void HOMMinigameColAllPair::Close()
{
    // This pointer only borrows an entry of the piece list, so it is cleared before the base class
    // closes.
    oddPiece = nullptr;
    HOMMinigameCollection::Close();
}

// The reward is the odd piece.
int32_t HOMMinigameColAllPair::GetPieceCount() { return PairPieceCount(kLog, noOddItem ? 0 : 1); }

void HOMMinigameColAllPair::SetupRound(bool)
{
    int32_t n = GetPieceCount();
    std::vector<WaypointInfo*> free;
    StartPairRound(free);
    oddPiece = nullptr;

    std::vector<const ItemListEntry*> dynamicEntries;
    std::vector<const ItemListEntry*> staticEntries;
    CollectRoundEntries(dynamicEntries, staticEntries);

    // The odd piece is placed before the pairs so that they cannot use up its slot. A named reward
    // that the item table does not know places nothing.
    if (data && !noOddItem && GetRound() == data->Rounds) {
        if (!free.empty()) {
            if (!data->RewardItem.empty() && ItemData::Get().Find(data->RewardItem)) {
                if (dynamicEntries.empty())
                    LogInsufficientSlots(kLog, "none");
                else
                    PlaceNamedPiecesOfType(data->RewardItem, kSingleKey, 1, free, -1);
            } else if (data->RewardItem.empty()) {
                if (dynamicEntries.empty()) {
                    LOG_MSG(util::MSG_BADDATA, kLog)
                        << GetName()
                        << " cannot add a reward item because it doesn't have neither RewardItem nor non-static items";
                } else {
                    const int32_t pick = RandomIndex(dynamicEntries.size());
                    PlaceNamedPiecesOfType(dynamicEntries[static_cast<size_t>(pick)]->item, kSingleKey, 1, free, -1);
                    // The chosen entry is taken out of the list so that no pair is drawn from it
                    // as well.
                    dynamicEntries.erase(dynamicEntries.begin() + pick);
                }
            }
        }
        // The odd piece is not part of a pair, so it leaves the count: 9 pieces become 8, which
        // gives 4 pairs with the keys 1 to 4 and raises the target count by 4.
        --n;
    }

    int32_t key = 1;
    size_t nextStatic = 0;
    while (n > 0) {
        const ItemListEntry* entry = NextPairEntry(dynamicEntries, staticEntries, nextStatic);
        // Running out of entries, slots or placeable items ends the round's setup early, and the
        // targets count just the pairs that were placed.
        if (!entry)
            break;
        if (free.size() < 2) {
            LogInsufficientSlots(kLog, "none");
            break;
        }
        if (!PlacePair(entry->item, key, free))
            break;
        ++key;
        ++targetCount;
        n -= 2;
    }
    if (layout)
        layout->PlaceLayeredItems();
    // The odd piece is recognized by its key, which the pairs, numbered from 1, are not meant to
    // share.
    if (!noOddItem)
        for (COL_PIECE* piece : pieces)
            if (piece->key == kSingleKey) {
                oddPiece = piece;
                break;
            }
}

void HOMMinigameColAllPair::Tick(float dt)
{
    HOMMinigameCollection::Tick(dt);
    // Targets count pairs only, so this holds while the odd piece is still on the board. It is
    // applied again on every tick.
    if (glowOddItem && oddPiece && oddPiece->item && foundCount >= targetCount) {
        oddPiece->item->SetGlowing(true, false, false, std::string());
        oddPiece->item->SetActive(true);
    }
}

void HOMMinigameColAllPair::OnComplete()
{
    HOMMinigameCollection::OnComplete();
    // The base class has run by now, so the piece is looked up in the list by address before it is
    // used.
    if (oddPiece && oddPiece != selected &&
        std::find(pieces.begin(), pieces.end(), oddPiece) != pieces.end()) {
        // The glow moves along with the selection, so the former piece loses it first.
        if (selected && selected->item)
            selected->item->SetGlowing(false, false, false, std::string());
        selected = oddPiece;
        if (oddPiece->item)
            oddPiece->item->SetGlowing(true, true, false, std::string());
    }
}

int32_t HOMMinigameColAllPair::ShowHint(int32_t)
{
    if (IsEndEffectActive(false))
        return 0;
    if (foundCount < targetCount) {
        std::vector<COL_PIECE*> candidates;
        // Pieces that are found, busy or without an item cannot be hinted, and neither can those
        // with a negative key.
        for (COL_PIECE* piece : pieces)
            if (!piece->found && piece->item && piece->key >= 0 && !IsPieceBusy(piece, 4))
                candidates.push_back(piece);
        return HintPairAmong(candidates, selected && selected->key >= 0);
    }
    // With all pairs found, the odd piece is the only one left to point at.
    if (oddPiece && oddPiece->item) {
        HintPiece(oddPiece);
        return 2;
    }
    return 0;
}

} // namespace hom
