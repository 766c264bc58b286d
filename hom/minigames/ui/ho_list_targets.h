#pragma once
// Where a found item flies to: the entry of its name in the list of an open
// minigame interface of its room, the interface shown now first. The
// policy object installs it as the item transitions' list targets.
#include "hom/transitions/item_transition_links.h"

namespace hom {

class HOMMinigameListTargets : public HOListTargets {
public:
    static HOMMinigameListTargets& Get();

    bool GetItemListPos(HOMRoom* room, const std::string& name, math::Vec2& pos) override;
};

} // namespace hom
