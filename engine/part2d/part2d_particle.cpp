/*
 * Turns a velocity into a speed and a unit direction: (3, 4) gives 5 and (0.6, 0.8).
 */
#include "engine/part2d/part2d_particle.h"

#include <cmath>

namespace part2d {

void Part2DParticle::SetVelocity(const math::Vec2& velocity)
{
    const float length = std::sqrt(math::Dot(velocity, velocity));
    speed = length;
    if (length > 0.0f)
        direction = velocity / length;
}

} // namespace part2d
