#pragma once
// Cross-trigger locks: a click on a switch steps a whole group of switches.
// A switch's Params "trigger" lists the groups its click steps, and
// "group" the groups it belongs to (names separated by , ; | : or +); a
// switch without a "trigger" list steps alone. combi_xtrig works on the
// image lock, combi_xtrigrot on the rotating lock, which queues the turns.
// Hints and completion step single switches.
#include <cstdint>

#include "hom/minigames/kinds/locks/hom_minigame_combi.h"
#include "hom/minigames/kinds/locks/hom_minigame_combi_rotate.h"

namespace hom {

template <typename Lock> class HOMCrossTriggerLock : public Lock {
public:
    explicit HOMCrossTriggerLock(HOMRoom* room) : Lock(room) {}

    int32_t ShowHint(int32_t value) override;
    int32_t HandleSwitchClick(HOMGameItem* clicked, bool reverse) override;
    // Clicks every switch of the groups the switch triggers (the switch
    // alone without a "trigger" list) through the lock's own handling.
    virtual int32_t TriggerGroup(CombiSwitchInfo* info, bool reverse);

    bool inTrigger = false;
    bool inHint = false;
};

class HOMMinigameCombiXTrig : public HOMCrossTriggerLock<HOMMinigameCombi> {
public:
    using HOMCrossTriggerLock::HOMCrossTriggerLock;
};

class HOMMinigameCombiXTrigRot : public HOMCrossTriggerLock<HOMMinigameCombiRotate> {
public:
    using HOMCrossTriggerLock::HOMCrossTriggerLock;
};

extern template class HOMCrossTriggerLock<HOMMinigameCombi>;
extern template class HOMCrossTriggerLock<HOMMinigameCombiRotate>;

void RegisterCombiXTrig(HOMMinigameFactory& factory);

} // namespace hom
