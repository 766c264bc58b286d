/*
 * Supplies the room hints with the checkpoints' items and with effects over items, going through
 * whichever dressing links are current.
 */
#include "hom/services/hom_room_hint_services.h"

#include "hom/actions/kinds/room_dressing_action_links.h"
#include "hom/checkpoint/hom_checkpoint_hint.h"
#include "hom/items/hom_item.h"

namespace hom {

HOMRoomHintServices& HOMRoomHintServices::Get()
{
    static HOMRoomHintServices services;
    return services;
}

void HOMRoomHintServices::CheckpointHintItems(HOMRoom* room, std::vector<HOMItem*>& out)
{
    HOMCheckpointHint::Get().GetHintItems(out, room, true);
}

void HOMRoomHintServices::SpawnEffectOnItem(HOMRoom* room, const std::string& effect, HOMItem* item,
                                            int32_t layerOffset)
{
    // The dressing links expect a layer and subtract it from the item's again: item layer 10 and
    // offset 3 pass 7, which becomes 3 there.
    RoomDressingActionLinks::Current().SpawnEffectOnItem(room, effect, item, item->layer - layerOffset, nullptr);
}

} // namespace hom
