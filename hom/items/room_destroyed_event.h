#pragma once
// Fired by a room's destructor once its items are gone, for the parts that
// keep records per room and drop them here: room effects, and the animation
// sync groups, which sit with the items (so the event does too). Never
// destroyed: rooms that outlive static destruction still fire it.
#include "engine/num/notify_event.h"

namespace hom {

class HOMRoom;

num::NotifyEvent<HOMRoom>& RoomDestroyedEvent();

} // namespace hom
