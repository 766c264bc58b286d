#pragma once
// The flip lock: a click on a switch also steps its neighbours, the
// switches that touch it to the right, left, below and above (found once
// at set-up by probing up to two item sizes out from its centre). Each
// neighbour steps by its own direction rules and raises its own event, but
// flips no neighbours of its own. A hint sets one wrong switch right alone.
#include <cstdint>
#include <map>
#include <vector>

#include "hom/minigames/kinds/locks/hom_minigame_combi.h"

namespace hom {

class HOMMinigameCombiFlip : public HOMMinigameCombi {
public:
    using AdjacentItems = std::vector<CombiSwitchInfo*>;

    explicit HOMMinigameCombiFlip(HOMRoom* room);
    ~HOMMinigameCombiFlip() override;

    int32_t RenderOverlay(const math::Vec2& offset, float scale) override;
    int32_t ShowHint(int32_t value) override;
    void SetupSwitches() override;
    void StepSwitch(CombiSwitchInfo* info, bool odd, bool reverse) override;

    // The switches whose items cover a probe point out from the switch's
    // centre, at most one per direction.
    AdjacentItems FindNeighbours(const CombiSwitchInfo& info) const;

    std::map<const CombiSwitchInfo*, AdjacentItems> neighbours;
    bool flipNeighbours = true;
};

void RegisterCombiFlip(HOMMinigameFactory& factory);

} // namespace hom
