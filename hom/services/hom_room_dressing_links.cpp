/*
 * Turns the dressing actions' effect requests into calls on the room concerned or on the shared
 * list of room effects. It keeps no state, and the spawn calls answer false without a room.
 */
#include "hom/services/hom_room_dressing_links.h"

#include "hom/items/hom_item.h"
#include "hom/room_fx/hom_room_fx.h"
#include "hom/rooms/hom_room.h"

namespace hom {

HOMRoomDressingLinks& HOMRoomDressingLinks::Get()
{
    static HOMRoomDressingLinks links;
    return links;
}

bool HOMRoomDressingLinks::SpawnEffect(HOMRoom* room, const std::string& name, const math::Vec2& position,
                                       const math::Vec2& size, int32_t layer, HOMItem* tied)
{
    return room && room->SpawnEffect(name, position, size, layer, tied);
}

// The layer comes in as a layer, but the room is handed its distance below the item: item layer 10
// and layer 7 give 3. A caller holding a distance must convert it first.
bool HOMRoomDressingLinks::SpawnEffectOnItem(HOMRoom* room, const std::string& name, HOMItem* item, int32_t layer,
                                             HOMItem* tied)
{
    return room && item && room->SpawnEffectOnItem(name, item, tied ? tied : item, item->layer - layer);
}

bool HOMRoomDressingLinks::HasRoomEffect(const std::string& name) { return HOMRoomFXList::Get().Has(name); }

void HOMRoomDressingLinks::StartRoomEffect(HOMRoom* room, const std::string& text)
{
    if (room)
        HOMRoomFXList::Get().Start(room, text);
}

void HOMRoomDressingLinks::StopRoomEffects(HOMRoom* room, const std::string& text)
{
    HOMRoomFXList::Get().Stop(room, text);
}

} // namespace hom
