#pragma once
// What a minigame's end asks of the parts built after the holder: the
// reward popup. Until it is installed the reward goes straight into the
// current inventory, so nothing is lost.
#include <cstdint>
#include <string>

#include "engine/ui/service_slot.h"

namespace hom {

class HOMRoom;

class MinigameRewardLinks : public ui::ServiceSlot<MinigameRewardLinks> {
public:
    virtual ~MinigameRewardLinks() = default;
    // The reward popup shows the item with its count over the room.
    virtual void ShowReward(HOMRoom* room, const std::string& itemName, int32_t count);
};

} // namespace hom
