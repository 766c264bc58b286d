#pragma once
// The engine popups shown over the game as the parts below the overlay
// stack see them (they hold still, pause or hide while one is up): how
// many the stack counted at its last tick and whether one of them takes
// the input. The overlay stack answers from the moment it is made; until
// then none is shown. Main thread only.
#include <cstdint>

#include "engine/ui/service_slot.h"

namespace hom {

class ShownPopups : public ui::ServiceSlot<ShownPopups> {
public:
    virtual ~ShownPopups() = default;

    virtual int32_t VisiblePopups() const { return 0; }
    virtual bool ModalPopupShown() const { return false; }
};

} // namespace hom
