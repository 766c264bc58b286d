/*
 * Replaces the spin of an item flying back by a sine sway: the number of turns is fixed when the
 * flight starts and read again at each frame drawn.
 */
#include "game/rooms/wyr_drag_item.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/math/colour.h"

float WyrDragItem::SwayAngle(float p, int32_t turns)
{
    if (turns <= 0)
        return 0.0f;
    // Whole turns make the sine zero at both ends, so the item leaves and lands upright. With 2
    // turns, p = 0.125 gives 15 degrees, 0.25 gives 0 and 0.375 gives -15.
    return kSwayDegrees * std::sin(2.0f * std::numbers::pi_v<float> * static_cast<float>(turns) * p);
}

void WyrDragItem::OnReturnStarted(RETURN_ITEM* anim, bool primary)
{
    if (anim)
        anim->turns = primary ? kSwayTurns : 0;
}

void WyrDragItem::RenderReturnAnim(RETURN_ITEM* anim, const math::Vec2& viewOffset, float zoom)
{
    if (!anim)
        return;
    const float duration = anim->timer.duration;
    // The timer counts down, so 0.5 s with 0.125 s remaining gives 0.75. A duration near zero
    // would divide by nothing and is drawn at the start instead.
    const float p = duration < 0.00001f ? 0.0f : std::clamp(1.0f - anim->timer.remaining / duration, 0.0f, 1.0f);
    const math::Vec2 position = anim->start + (anim->target - anim->start) * p;
    const float scale = anim->scaleFrom + p * (anim->scaleTo - anim->scaleFrom);
    const float alpha = anim->alphaFrom + p * (anim->alphaTo - anim->alphaFrom);
    anim->Render(position, viewOffset, zoom, SwayAngle(p, anim->turns), scale, math::MakeARGB(1.0f, 1.0f, 1.0f, alpha));
}
