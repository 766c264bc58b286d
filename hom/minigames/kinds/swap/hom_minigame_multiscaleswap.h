#pragma once
// The scale of many pans ("multiscaleswap"): any number of groups, and
// one list entry without CustomData names the item that shows each
// group's weight: a "widget" item through its panel's child of the group's
// name (a progress bar, a slider or a dial), or an "indicatorset" item
// through its gauge of that name. A value is the weight as a share of the
// total of all weights, of MaxWeight when that is given, or (Normalize,
// with UnbalancedGroups) of twice the group's target. Pieces of one group
// always exchange. The values change once the pieces have arrived.
#include "hom/minigames/kinds/swap/hom_minigame_scaleswap.h"

namespace hom {

class HOMMinigameMultiScaleSwap : public HOMMinigameScaleSwap {
public:
    explicit HOMMinigameMultiScaleSwap(HOMRoom* room);
    ~HOMMinigameMultiScaleSwap() override;

    void ReadSettings() override;
    void Tick(float dt) override;
    void SetupPieces() override;
    void RecomputeGroups() override;
    bool AllowsPlainEntries() override { return true; }

    // ShowGroupValue for every group with its current weight.
    virtual void UpdateIndicators();
    virtual void ShowGroupValue(SCALEGROUPSWAP_INFO* group, int32_t value);

    // A room item of kind "widget" or "indicatorset"; none when the list names none.
    HOMItem* indicator = nullptr;
    int32_t totalWeight = 1;
    bool indicatorIsSet = false;
    bool updatePending = false;
    int32_t maxWeight = 0;
    bool normalize = false;
};

void RegisterMultiScaleSwap(HOMMinigameFactory& factory);

} // namespace hom
