#pragma once
// The part swap ("partswap"): only list entries with CustomData make
// pieces, and two pieces may be exchanged only when the entries of the
// places they stand on name the same class (case ignored). Entries travel
// with their places, so each class is a puzzle of its own.
#include "hom/minigames/kinds/swap/hom_minigame_swapbase.h"

namespace hom {

class HOMMinigamePartSwap : public HOMMinigameSwapBase {
public:
    explicit HOMMinigamePartSwap(HOMRoom* room);
    ~HOMMinigamePartSwap() override;

    void SetupPieces() override;
    bool CanSwapPieces(SWAPPIECE_INFO* a, SWAPPIECE_INFO* b) override;
};

void RegisterPartSwap(HOMMinigameFactory& factory);

} // namespace hom
