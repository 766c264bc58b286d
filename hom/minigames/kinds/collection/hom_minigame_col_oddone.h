#pragma once
// The odd one out: each round shows several copies of one item and one
// different item; one click on the odd item wins the round. The kind counts
// its rounds itself (the holder sees a single round), and its hints take a
// share of the copies away.
#include "hom/minigames/kinds/collection/hom_minigame_collection.h"

namespace hom {

class HOMMinigameColOddOne : public HOMMinigameCollection {
public:
    explicit HOMMinigameColOddOne(HOMRoom* room) : HOMMinigameCollection(room) {}

    bool StartRound(int32_t /*round*/) override { return false; }
    bool IsRoundInRange(int32_t first, int32_t last) override;
    int32_t GetRound() override { return foundCount + 1; }
    int32_t ShowHint(int32_t value) override;
    bool AllowsSelection() override { return false; }
    bool RoundEndsOnMatch() override { return true; }
    int32_t GetPieceCount() override;
    void SetupRound(bool nextRound) override;
    bool IsMatch(COL_PIECE* a, COL_PIECE* /*b*/) override { return a && a->key == kSingleKey; }
    void OnMatched(COL_PIECE* a, COL_PIECE* b) override;

    // Wrong pieces the hints took away in this round.
    int32_t removedByHint = 0;

protected:
    // The first round empties the board; a following one deletes the items
    // on the slots of the pool.
    void ClearForRound(bool nextRound, const std::vector<WaypointInfo*>& pool);
    // Takes a share of the candidates away (by the difficulty's ratio) and
    // hints them. Needs the save store, for its difficulty.
    void TakeAwayByHint(std::vector<COL_PIECE*>& candidates);
    // A random entry of the static list, else of the dynamic one; it leaves
    // its list. Empty when both are empty.
    static std::string TakeEntry(std::vector<const ItemListEntry*>& staticEntries,
                                 std::vector<const ItemListEntry*>& dynamicEntries);
};

// Only the pair: each round shows single items and exactly one pair; the
// player selects both pieces of the pair to win the round.
class HOMMinigameColOnlyPair : public HOMMinigameColOddOne {
public:
    explicit HOMMinigameColOnlyPair(HOMRoom* room) : HOMMinigameColOddOne(room) {}

    int32_t ShowHint(int32_t value) override;
    bool AllowsSelection() override { return true; }
    void SetupRound(bool nextRound) override;
    bool IsMatch(COL_PIECE* a, COL_PIECE* b) override { return a && b && a->key == b->key; }
};

} // namespace hom
