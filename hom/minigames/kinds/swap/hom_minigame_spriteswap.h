#pragma once
// The sprite swap ("spriteswap"): the items stay where they stand and an
// exchange swaps the sprite variants they show. An entry's CustomData
// reads group[sprite] or just sprite; its piece is the room item named
// item + sprite, and on any place a piece shows its own shape (the entry's
// item name) in the variant of the place's home piece. Pieces exchange
// within their group, or among pieces of no group. Solved when every item
// shows its own variant. No save record: dealt afresh each opening.
#include <string>

#include "engine/num/named_set.h"
#include "hom/minigames/kinds/swap/hom_minigame_swapbase.h"

namespace hom {

struct SPRITESWAP_INFO {
    // Base name + sprite; also the name of the piece's room item.
    std::string key;
    std::string baseName;
    std::string group;
    std::string sprite;
};

class HOMMinigameSpriteSwap : public HOMMinigameSwapBase {
public:
    explicit HOMMinigameSpriteSwap(HOMRoom* room);
    ~HOMMinigameSpriteSwap() override;

    void SetupPieces() override;
    bool CanSwapPieces(SWAPPIECE_INFO* a, SWAPPIECE_INFO* b) override;
    bool MovesItems() override { return false; }
    void UpdatePieceDisplay(SWAPPIECE_INFO* piece) override;

    // The record of the piece by its item's name.
    SPRITESWAP_INFO* RecordOf(const SWAPPIECE_INFO* piece) const;

    num::NamedSet<SPRITESWAP_INFO*> sprites{true, true, false};

private:
    void TakeEntry(const std::string& name, const ItemListEntry& entry);
};

void RegisterSpriteSwap(HOMMinigameFactory& factory);

} // namespace hom
