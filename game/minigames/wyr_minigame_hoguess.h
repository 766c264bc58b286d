#pragma once
// The picky customer ("wy_pickycustomer"): a subset scene that lists one
// wanted item at a time and the next after each find. Each completion
// ends with the round's end effect (the row's WinRoundFX, "default" when
// it has none; none when its EndDelayFX is empty); a click while an item
// transition runs is swallowed and is no wrong click; a wrong click hands
// the clicked item to the wrong-click reaction. Its state is kept in the
// game's subset save record. Main thread only.
#include <cstdint>

#include "hom/minigames/kinds/ho/hom_minigame_ho_subset.h"

class WyrMinigameHOGuess : public hom::HOMMinigameHOSubset {
public:
    static constexpr const char* kKey = "wy_pickycustomer";

    static void Register();

    using HOMMinigameHOSubset::HOMMinigameHOSubset;
    ~WyrMinigameHOGuess() override;

    int32_t OnItemClick(hom::HOMGameItem* clicked) override;
    // The plain scene's test: the record or its group on the list, not
    // only the one item asked for now.
    bool FindEntryForInfo(const hom::ItemInfo* info, bool openOnly, bool searchGroups,
                          const hom::ItemGroupInfo** outGroup) override;
    // Every completion, the last one too, plays the round's end effect in
    // place of the win effect.
    void StartEndEffect(bool onlyIfConfigured) override;
    bool PassesWrongItem() override { return true; }
    int32_t GetSubsetSize() override { return 1; }
    bool RefillOnFound() override { return true; }
};
