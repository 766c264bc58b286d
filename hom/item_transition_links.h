#pragma once
// What the item transitions ask of the hidden-object scenes, which are
// built after them: where the list of the room's open scene shows an
// entry. The scenes install their side (not owned) and null again before
// they go away. Until then no list shows anything, and each ask says so in
// the log: a found item then pops in place instead of flying to the list.
#include <string>

#include "engine/math/vector.h"
#include "engine/ui/service_slot.h"

namespace hom {

class HOMRoom;

class HOListTargets : public ui::ServiceSlot<HOListTargets> {
public:
    virtual ~HOListTargets() = default;

    // The screen position of the entry named so in the list of the open
    // hidden-object scene that belongs to the room; false when there is
    // none.
    virtual bool GetItemListPos(HOMRoom* room, const std::string& name, math::Vec2& pos);
};

} // namespace hom
