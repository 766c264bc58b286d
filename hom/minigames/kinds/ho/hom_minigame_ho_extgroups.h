#pragma once
// The external-group scene ("ho_extgroups"): every row of its item list is
// a group with a fixed count (find five coins, three keys), and the list
// colours the entries of groups that can no longer be completed from the
// room. Main thread only.
#include "hom/minigames/kinds/ho/hom_minigame_ho.h"

namespace hom {

class HOMMinigameFactory;

class HOMMinigameHOExtGroups : public HOMMinigameHO {
public:
    using HOMMinigameHO::HOMMinigameHO;
    ~HOMMinigameHOExtGroups() override = default;

    // One group entry per group row of the list, needing its GroupC.
    void SetupItems() override;
    // Colours the entries whose group has fewer visible items left than it
    // still needs.
    void OnListBuilt(int32_t& count) override;

    // True: an entry is coloured only when none of its items is left.
    virtual bool ColorsOnlyEmptyGroups() { return false; }
};

// "ho_extgroups".
void RegisterHOExtGroups(HOMMinigameFactory& factory);

} // namespace hom
