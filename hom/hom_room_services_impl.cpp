/*
 * Passes room events to the checkpoint tracker and inventory work to whichever inventory is
 * current at the time of the call.
 */
#include "hom/hom_room_services_impl.h"

#include "hom/checkpoint/hom_checkpoint_manager.h"
#include "hom/hom_inventory.h"
#include "hom/hom_room.h"

namespace hom {

HOMRoomServices& HOMRoomServices::Get()
{
    static HOMRoomServices services;
    return services;
}

void HOMRoomServices::RoomEntered(HOMRoom* room)
{
    // The room's name is read here, so the room must not be null.
    HOMCheckpointManager::Get().PostEvent(HOMCheckpointManager::kRoomEvent, room->GetName(), nullptr, room, false);
}

void HOMRoomServices::TickInventory(float dt) { HOMInventory::Current().Tick(dt); }

void HOMRoomServices::RestoreInventoryUses() { HOMInventory::Current().RestoreTemporaryUses(); }

} // namespace hom
