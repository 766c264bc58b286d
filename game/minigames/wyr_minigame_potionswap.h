#pragma once
// The game's potion swap ("wy_potionswap"): a picture swap with a vessel.
// A potion piece (AppData weight[n], n a whole number from 1) dropped on
// the vessel, or pressed and then the vessel clicked, is poured: the
// vessel holds up to three potions, heaviest at the bottom, each shown by
// a level item in the image "<level item>_<weight>". Entries whose AppData
// reads indicator[] (the vessel), indicator[reset] (the item that empties
// it) or indicator[layer1] to indicator[layer3] (the levels, bottom to
// top) make no pieces. No save record.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "hom/minigames/kinds/swap/hom_minigame_pictureswap.h"

class WyrMinigamePotionSwap : public hom::HOMMinigamePictureSwap {
public:
    static constexpr const char* kKey = "wy_potionswap";
    static constexpr int32_t kLevels = 3;

    explicit WyrMinigamePotionSwap(hom::HOMRoom* room);
    ~WyrMinigamePotionSwap() override;

    static void Register();

    int32_t OnItemClick(hom::HOMGameItem* clicked) override;
    void SetupPieces() override;
    void DropPiece(hom::SWAPPIECE_INFO* piece) override;
    bool HandleListEntry(const hom::ItemListEntry& entry) override;

    // 0 for an empty text; otherwise the number in the brackets, or the
    // text before them when the brackets are empty.
    static int32_t ParseWeight(const std::string& text);
    void PourPotion(hom::SWAPPIECE_INFO* piece);
    void EmptyVessel() { potions.clear(); }
    void UpdateLevels();

    // Owned by the room; each may be missing.
    hom::HOMItem* vessel = nullptr;
    hom::HOMItem* resetItem = nullptr;
    hom::HOMItem* levels[kLevels] = {};
    // Heaviest first, equal weights in pouring order.
    std::vector<std::pair<hom::HOMItem*, int32_t>> potions;

private:
    void OnVesselClick();
    // The level number of an indicator[layerN] text, 0 for none of 1 to 3.
    static int32_t LevelOf(const std::string& argument);
    bool IsVesselItem(const hom::HOMItem* item) const;
};
