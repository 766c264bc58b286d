/*
 * Sorts each contribution into the added or the override total by its mode.
 */
#include "hom/environment/hom_env_force_sum.h"

namespace hom {

void HOMEnvForceSum::Add(const math::Vec2& force, int32_t mode)
{
    switch (mode) {
    case 1:
        added += force;
        break;
    case 2:
        if (!overrideGiven)
            overrideForce += force;
        break;
    case 3:
        if (overrideGiven) {
            overrideForce += force;
        } else {
            // Assigning drops earlier mode 2 forces; later ones are ignored too.
            overrideForce = force;
            overrideGiven = 1;
        }
        break;
    default:
        // Leaves empty untouched.
        return;
    }
    empty = 0;
}

} // namespace hom
