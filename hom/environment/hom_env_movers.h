#pragma once
// A critter's own propulsion: a steady push, a thrust that ramps up, holds
// and pauses in turn, or a free fall that spins the picture.
#include "engine/math/counter.h"
#include "hom/environment/hom_env_interfaces.h"

namespace hom {

class HOMEnvCritterMoverLinear : public HOMEnvCritterMover {
public:
    using HOMEnvCritterMover::HOMEnvCritterMover;
    // "force" (0, 0); the flag "nogravity".
    void ReadParams(const std::string& text) override;
    int32_t Compute(float dt, math::Vec2& out, float& turn) override;
    bool IgnoresGravity() override { return noGravity != 0; }

    math::Vec2 force{0.0f, 0.0f};
    uint8_t noGravity = 0;
};

class HOMEnvCritterMoverPropel : public HOMEnvCritterMover {
public:
    using HOMEnvCritterMover::HOMEnvCritterMover;
    // "force" (0, -1); "attack", "sustain" and "delay" seconds, 1 each.
    void ReadParams(const std::string& text) override;
    int32_t Compute(float dt, math::Vec2& out, float& turn) override;

    math::Vec2 force{0.0f, -1.0f};
    math::Counter attack;
    math::Counter sustain;
    math::Counter delay;
};

class HOMEnvCritterMoverFreefall : public HOMEnvCritterMover {
public:
    using HOMEnvCritterMover::HOMEnvCritterMover;
    // "speed" 45 degrees per second, a random spin up to it unless the flag
    // "nonrandom" is given without "random".
    void ReadParams(const std::string& text) override;
    int32_t Compute(float dt, math::Vec2& out, float& turn) override;
    bool AlignsHeading() override { return false; }

    float spin = 0.0f;
};

} // namespace hom
