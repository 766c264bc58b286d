#pragma once
// The plain selection puzzle ("selection"): select exactly the round's
// correct set, in any order; a second click takes a selection back.
#include "hom/minigames/kinds/selection/hom_minigame_selection_base.h"

namespace hom {

class HOMMinigameSelection : public HOMMinigameSelectionBase {
public:
    using HOMMinigameSelectionBase::HOMMinigameSelectionBase;

    bool SupportsReset() override { return true; }
    bool GetItemState(HOMItem* item, int32_t& flags) override;
    std::string GetStartMessage() override;
    std::string GetRoundMessage() override;
    std::string GetWinMessage() override;
    bool IsToggle() override { return true; }
    // Each entry stands once in a correct set, whatever the row says.
    bool AllowsDuplicates() override { return false; }
    bool IsCorrect(Entry* entry) override;
    bool IsRoundSolved() override;
};

} // namespace hom
