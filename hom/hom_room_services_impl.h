#pragma once
// The room's services as far as the checkpoint tracker and the current
// inventory answer them: a room entered posts the tracker's "room" event,
// and the room's tick drives the inventory and undoes its temporary use
// when the room is left. Frames, ambient sound, environments,
// music and room sounds, the trigger queue's arming, sequences and scripts,
// and the idle event keep the base answers until their subsystems exist.
// The policy object installs one when its data is loaded.
#include "hom/hom_room_services.h"

namespace hom {

class HOMRoomServices : public RoomServices {
public:
    static HOMRoomServices& Get();

    void RoomEntered(HOMRoom* room) override;
    void TickInventory(float dt) override;
    void RestoreInventoryUses() override;
};

} // namespace hom
