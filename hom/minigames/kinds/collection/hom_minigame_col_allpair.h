#pragma once
// The pair collection: every piece has a twin; the player selects a piece,
// then its twin, and each match sends the pair to a found slot. On the last
// round an odd piece (the reward) lies among the pairs, and once all pairs
// are found the player finishes by picking it.
#include "hom/minigames/kinds/collection/hom_minigame_collection.h"

namespace hom {

class HOMMinigameColAllPair : public HOMMinigameCollection {
public:
    explicit HOMMinigameColAllPair(HOMRoom* room) : HOMMinigameCollection(room) {}

    void ReadSettings() override;
    void Close() override;
    void Tick(float dt) override;
    void OnComplete() override;
    int32_t ShowHint(int32_t value) override;
    int32_t GetPieceCount() override;
    void SetupRound(bool nextRound) override;
    bool IsMatch(COL_PIECE* a, COL_PIECE* b) override { return a && b && a->key == b->key; }
    bool IsFinalPickDone() override { return oddPiece ? selected == oddPiece : selected == nullptr; }

    COL_PIECE* oddPiece = nullptr;
    bool glowOddItem = false;
    bool noOddItem = false;
};

} // namespace hom
