/*
 * Polls the keyboard's current state and turns the first held arrow found into a move along one
 * axis, so two held arrows never add up to a diagonal; up is negative y.
 */
#include "hom/minigames/editors/held_arrow_step.h"

#include "engine/input/keyboard.h"
#include "platform/win32/virtual_keys.h"

namespace hom {

bool HeldArrowStep(float step, math::Vec2& delta)
{
    const input::Keyboard& keys = input::Keyboard::Instance();
    if (keys.IsKeyDown(platform::VK_LEFT))
        delta = {-step, 0.0f};
    else if (keys.IsKeyDown(platform::VK_RIGHT))
        delta = {step, 0.0f};
    else if (keys.IsKeyDown(platform::VK_UP))
        delta = {0.0f, -step};
    else if (keys.IsKeyDown(platform::VK_DOWN))
        delta = {0.0f, step};
    else
        return false;
    return true;
}

} // namespace hom
