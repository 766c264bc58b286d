/*
 * Creates the one shared event on first call, whatever the start-up order.
 */
#include "hom/items/room_destroyed_event.h"

namespace hom {

num::NotifyEvent<HOMRoom>& RoomDestroyedEvent()
{
    static auto* event = new num::NotifyEvent<HOMRoom>;
    return *event;
}

} // namespace hom
