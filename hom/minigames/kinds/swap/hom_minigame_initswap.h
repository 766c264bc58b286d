#pragma once
// The initial swap ("initswap"): a picture swap that does not deal. Its
// start is where the room's items already stand, so the designer (or the
// room's saved item positions) sets the puzzle up; a piece's place is the
// piece whose load position its item stands on. It offers no reset and
// keeps no save record of its own.
#include "hom/minigames/kinds/swap/hom_minigame_pictureswap.h"

namespace hom {

class HOMMinigameInitSwap : public HOMMinigamePictureSwap {
public:
    explicit HOMMinigameInitSwap(HOMRoom* room);
    ~HOMMinigameInitSwap() override;

    bool SupportsReset() override { return false; }
    void SetupPieces() override;
    void AddPiece(const std::string& itemName, const ItemListEntry* entry) override;
    void ArrangePieces() override {}
};

void RegisterInitSwap(HOMMinigameFactory& factory);

} // namespace hom
