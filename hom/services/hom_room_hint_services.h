#pragma once
// The room hints' questions as the program answers them: the due
// checkpoints' items from the checkpoint hints, and the effects over items
// through the room dressing actions' effect links. The policy object
// installs it once its data is loaded.
#include "hom/rooms/links/hom_room_hints_services.h"

namespace hom {

class HOMRoomHintServices : public RoomHintServices {
public:
    static HOMRoomHintServices& Get();

    void CheckpointHintItems(HOMRoom* room, std::vector<HOMItem*>& out) override;
    void SpawnEffectOnItem(HOMRoom* room, const std::string& effect, HOMItem* item, int32_t layerOffset) override;
};

} // namespace hom
