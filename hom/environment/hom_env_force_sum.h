#pragma once
// The force accumulator of environments (their forces) and critters (their
// mover, behaviours and the pushes of others). Each contribution comes with
// a combine mode: 0 ignored; 1 added; 2 summed into the override unless an
// override was given; 3 the first replaces the override (given from then
// on), later ones add to it. The result is the added plus the override.
#include <cstdint>

#include "engine/math/vector.h"

namespace hom {

struct HOMEnvForceSum {
    void Add(const math::Vec2& force, int32_t mode);
    void Clear() { *this = HOMEnvForceSum(); }
    math::Vec2 Get() const { return added + overrideForce; }

    math::Vec2 added{0.0f, 0.0f};
    math::Vec2 overrideForce{0.0f, 0.0f};
    uint8_t overrideGiven = 0;
    uint8_t empty = 1;
};

} // namespace hom
