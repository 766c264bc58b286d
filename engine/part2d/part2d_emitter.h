#pragma once
// Emits into a particle system on a timer, for owners that embed it: every
// interval, each group (secondary ones too) emits one particle at the
// system's position plus a random point of the box GenMin..GenMax, or in
// burst mode fills its free slots, at most once per update.
#include <cstdint>

#include "engine/math/vector.h"

namespace part2d {

class Part2DSystem;

class Part2DEmitter {
public:
    // The names owners read and write: "follow", "burst", "continuous";
    // kOther for any other.
    enum Mode : int32_t { kFollow = 0, kBurst = 1, kContinuous = 2, kOther = 4 };

    virtual ~Part2DEmitter() = default;
    virtual void Update(float dt);
    // A random point of the box GenMin..GenMax.
    math::Vec2 RandomOffset() const;

    float accumulator = 0.0f;
    float interval = -1.0f; // seconds between emissions; negative: off
    math::Vec2 GenMin;
    math::Vec2 GenMax;
    int32_t mode = kFollow;
    Part2DSystem* system = nullptr; // not owned
};

} // namespace part2d
