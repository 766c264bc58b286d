#pragma once
// The layouts of open minigames, as item states that ask for them see
// them: the minigame framework, built later, installs its side; until then
// no minigame has a layout and item states use their room's.
#include "engine/ui/service_slot.h"

namespace hom {

class HOMLayout;
class HOMRoom;

class MinigameLayoutLinks : public ui::ServiceSlot<MinigameLayoutLinks> {
public:
    virtual ~MinigameLayoutLinks() = default;
    // The layout of the open minigame that belongs to the room (the stack
    // searched from the top); null when there is none or it has no layout.
    virtual HOMLayout* FindLayoutByOwner(const HOMRoom* /*room*/) { return nullptr; }
};

} // namespace hom
