#pragma once
// The room dressing actions' effects as far as the rooms answer them: an
// effect spawned in a room, or over an item, becomes an effect item of that
// room. Room effects go to the rooms' list of room effects. The policy object installs one when its data is loaded.
#include "hom/actions/kinds/room_dressing_action_links.h"

namespace hom {

class HOMRoomDressingLinks : public RoomDressingActionLinks {
public:
    static HOMRoomDressingLinks& Get();

    bool SpawnEffect(HOMRoom* room, const std::string& name, const math::Vec2& position, const math::Vec2& size,
                     int32_t layer, HOMItem* tied) override;
    // Bound to the tied item when one is given, else following the item.
    bool SpawnEffectOnItem(HOMRoom* room, const std::string& name, HOMItem* item, int32_t layer,
                           HOMItem* tied) override;

    // The room's list of room effects.
    bool HasRoomEffect(const std::string& name) override;
    void StartRoomEffect(HOMRoom* room, const std::string& text) override;
    void StopRoomEffects(HOMRoom* room, const std::string& text) override;
};

} // namespace hom
