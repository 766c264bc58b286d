#pragma once
// What the video item kinds ask of the letterbox bars, which are built after
// the items: a scene the player only watches puts its item on the bars' list
// while it plays and takes it off when it stops. Until the bars install
// their side no item is listed and nothing is drawn over the room.
#include "engine/ui/service_slot.h"

namespace hom {

class HOMItem;
struct NonInteractiveScenesInfo;

class VideoBarsLinks : public ui::ServiceSlot<VideoBarsLinks> {
public:
    virtual ~VideoBarsLinks() = default;

    // The item's scene (null for none) starts under the bars.
    virtual void Add(HOMItem* /*requester*/, const NonInteractiveScenesInfo* /*scene*/) {}
    // The item's request ends; an item not listed changes nothing.
    virtual void Remove(const HOMItem* /*requester*/) {}
};

} // namespace hom
