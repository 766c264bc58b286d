#pragma once
// The saved state of the picky-customer minigame: the subset record as it
// stands, under the game's own class and kind.
#include "hom/minigames/save/minigame_save_records.h"

class WyrSubsetSaveData : public hom::HOSubsetSaveData {
public:
    static constexpr const char* kKind = "wy_pickycustomer";
    using HOSubsetSaveData::HOSubsetSaveData;

    // Adds the kind to the minigame save registry; a kind of that key
    // registered before stays.
    static void Register();
};
