#pragma once
// The group swap ("groupswap"): every entry's CustomData names the group
// of its place, and a piece is correct on any place of the group of its
// home place. Pieces exchange between groups (within one too, with
// SameGroupSwap). With rotation, a turned piece is wrong unless its group
// is named in IgnoreRotationGroups (names split at ",|;:"). No save
// record: dealt afresh each opening.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/num/named_set.h"
#include "hom/minigames/kinds/swap/hom_minigame_swapbase.h"

namespace hom {

struct GROUPSWAP_INFO {
    // The CustomData of the group's entries.
    std::string name;
    // The pieces whose entry names the group: the indices of its places.
    std::vector<int32_t> members;
    bool respectsRotation = true;
};

class HOMMinigameGroupSwap : public HOMMinigameSwapBase {
public:
    explicit HOMMinigameGroupSwap(HOMRoom* room);
    ~HOMMinigameGroupSwap() override;

    void ReadSettings() override;
    void SetupPieces() override;
    bool CanSwapPieces(SWAPPIECE_INFO* a, SWAPPIECE_INFO* b) override;
    bool IsPieceOnPlace(SWAPPIECE_INFO* piece, int32_t place, int32_t rotation) override;
    bool IsPieceCorrect(SWAPPIECE_INFO* piece, int32_t place) override;
    // True for an entry the kind consumes, which then makes no piece.
    virtual bool HandleListEntry(const ItemListEntry& /*entry*/) { return false; }

    num::NamedSet<GROUPSWAP_INFO*> groups{true, true, false};
    bool sameGroupSwap = false;
};

void RegisterGroupSwap(HOMMinigameFactory& factory);

} // namespace hom
