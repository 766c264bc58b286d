#pragma once
// The standard swap ("pictureswap"): every entry of the item list becomes a
// piece (an entry with VariationC of 2 or more one per variation, named
// item_001, item_002, ...), any two pieces may be exchanged, and a correct
// piece may show a sprite of its own (CustomCorrectSprite: item name +
// CustomData of its entry; with CorrectAfterComplete only once the game is
// won). Kinds of the swap family and of the game derive from it and may
// claim list entries through HandleListEntry.
#include "hom/minigames/kinds/swap/hom_minigame_swapbase.h"

namespace hom {

class HOMMinigamePictureSwap : public HOMMinigameSwapBase {
public:
    explicit HOMMinigamePictureSwap(HOMRoom* room);
    ~HOMMinigamePictureSwap() override;

    bool SetData(const MinigameInfo* row) override;
    void SetupPieces() override;
    bool CanSwapPieces(SWAPPIECE_INFO* a, SWAPPIECE_INFO* b) override;
    void UpdatePieceDisplay(SWAPPIECE_INFO* piece) override;
    void OnCompleteDisplay() override;
    // True for an entry the kind consumes, which then makes no piece.
    virtual bool HandleListEntry(const ItemListEntry& /*entry*/) { return false; }

    bool customCorrectSprite = false;
    bool correctAfterComplete = false;
};

void RegisterPictureSwap(HOMMinigameFactory& factory);

} // namespace hom
