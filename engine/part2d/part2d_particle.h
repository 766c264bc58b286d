#pragma once
// One particle slot of a group: where it is, where it goes, how big it is
// at birth and how much it grows by its death, and its life.
#include "engine/math/counter.h"
#include "engine/math/vector.h"

namespace part2d {

struct Part2DParticle {
    math::Vec2 position;
    math::Vec2 direction; // unit length
    float speed = 0.0f;   // along the direction; negative after a bounce
    math::Vec2 birthSize; // width (x) and length (y)
    math::Vec2 sizeChange; // death size minus birth size
    bool alive = false;
    bool dying = false; // removed on the next pass of the group's Update
    math::Counter life;
    float animTime = 0.0f; // into the group's sprite-set animation

    math::Vec2 Velocity() const { return direction * speed; }
    // Direction and speed from a velocity; a zero velocity keeps the
    // direction and stops the particle.
    void SetVelocity(const math::Vec2& velocity);
};

} // namespace part2d
