#pragma once
// Several automatic pictures at once: one random picture per "base" entry
// of the round ("multipicswap"), whose tiles swap only within their own
// picture unless AllowXSwap (and the pictures are of one size); and the
// group kind ("multipicgroupswap"), always cross-swapping, won when every
// picture lies complete and in order in any picture's slot.
#include <cstdint>
#include <vector>

#include "engine/math/vector.h"
#include "hom/minigames/kinds/swap/grids/hom_minigame_autopicswap.h"

namespace hom {

struct MultiPicBase {
    math::Vec2 position{0.0f, 0.0f};
    int32_t layer = 0;
    // The picture's tiles: places first to last; -1 while it has none.
    int32_t first = -1;
    int32_t last = -1;
};

class HOMMinigameMultiPicSwap : public HOMMinigameAutoPicSwap {
public:
    explicit HOMMinigameMultiPicSwap(HOMRoom* room);

    void ReadSettings() override;
    bool CanSwapPieces(SWAPPIECE_INFO* a, SWAPPIECE_INFO* b) override;
    bool HandleListEntry(const std::string& itemName, const std::string& tag, const std::string& value) override;
    // The round's anchors are its own: the bases start empty.
    void SetupRound(int32_t round) override;
    bool SetupBases(std::vector<const ItemListEntry*>& candidates) override;

    // The picture whose places hold the place; -1 when none.
    int32_t BaseOfPlace(int32_t place) const;

    std::vector<MultiPicBase> bases;
    bool allowXSwap = false;

private:
    bool PicturesOfOneSize() const;
};

class HOMMinigameMultiPicGroupSwap : public HOMMinigameMultiPicSwap {
public:
    explicit HOMMinigameMultiPicGroupSwap(HOMRoom* room);

    void ReadSettings() override;
    void SetupRound(int32_t round) override;
    bool AllPiecesCorrect() override;
    bool IsPieceOnPlace(SWAPPIECE_INFO* piece, int32_t place, int32_t rotation) override;
    bool IsPieceCorrect(SWAPPIECE_INFO* piece, int32_t place) override;
    void SolveStep() override;
    void SwapPair(SWAPPIECE_INFO* a, SWAPPIECE_INFO* b) override;
    void CyclePieces(const std::vector<SWAPPIECE_INFO*>& list) override;

    // The picture's tiles stand in order in one picture's slot, unturned.
    bool IsPictureInOrder(const MultiPicBase& base) const;

    int32_t groupSize = -1;
    // Pictures in order; -1 when stale.
    int32_t inOrder = -1;
};

void RegisterMultiPicSwaps(HOMMinigameFactory& factory);

} // namespace hom
