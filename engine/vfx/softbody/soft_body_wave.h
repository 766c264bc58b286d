#pragma once
// A travelling sine wave that moves the soft body's loose points up and
// down: each point by the change of the wave at its rest position since the
// last step, so the wave composes with the spring simulation.
#include <vector>

#include "engine/vfx/softbody/soft_body_force.h"

namespace vfx {

class SFXSoftbodyForceWave : public SFXSoftbodyForce {
public:
    using SFXSoftbodyForce::SFXSoftbodyForce;

    // Back to phase 0, with no offsets applied yet.
    void Start() override;
    void Apply(float dt, std::vector<SoftbodyPoint>& points) override;
    void Read(const luaplus::Value& table) override;
    // Its three values; the caller writes the type.
    void Write(script::WriteLua& writer) const override;

    float Phase = 0.0f;      // accumulated time
    float Amplitude = 0.1f;  // screen fractions
    float HorzScale = 0.1f;  // waves per screen width
    float TimeScale = 1.0f;  // waves per second
    std::vector<float> LastOffsets; // one per point once applied
};

} // namespace vfx
