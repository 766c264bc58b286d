#pragma once
// The game's carried item: an item flying back to its slot sways from side
// to side instead of spinning, and lands upright.
#include <cstdint>

#include "hom/drag/hom_drag_item.h"

class WyrDragItem : public hom::HOMDragItem {
public:
    static constexpr float kSwayDegrees = 15.0f;
    static constexpr int32_t kSwayTurns = 2;

    // The sway's angle at progress p (0 to 1) of a flight of that many turns.
    static float SwayAngle(float p, int32_t turns);

    // Two sways for a flight back that the player started, none otherwise.
    void OnReturnStarted(RETURN_ITEM* anim, bool primary) override;
    void RenderReturnAnim(RETURN_ITEM* anim, const math::Vec2& viewOffset, float zoom) override;
};
