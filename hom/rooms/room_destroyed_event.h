#pragma once
// Fired by a room's destructor once its items are gone, for the parts above
// the rooms that keep records per room (room effects, animation sync groups)
// and drop them here. Never destroyed: rooms that outlive static destruction
// still fire it.
#include "engine/num/notify_event.h"

namespace hom {

class HOMRoom;

num::NotifyEvent<HOMRoom>& RoomDestroyedEvent();

} // namespace hom
