#pragma once
// The environment's forces: a steady wind, and a wind that blows for a
// random time, is calm for a random time, and repeats.
#include "engine/math/counter.h"
#include "hom/environment/hom_env_interfaces.h"

namespace hom {

class HOMEnvForceWind : public HOMEnvForce {
public:
    using HOMEnvForce::HOMEnvForce;
    // "force", default (1, 0).
    void ReadParams(const std::string& text) override;
    int32_t GetForce(math::Vec2& out) override;

    math::Vec2 force{1.0f, 0.0f};
};

class HOMEnvForceRandomWind : public HOMEnvForceWind {
public:
    using HOMEnvForceWind::HOMEnvForceWind;
    // As the wind, and the "active" and "passive" time ranges (default
    // (1, 2) each); the first cycle starts at a random point.
    void ReadParams(const std::string& text) override;
    void Tick(float dt) override;
    // Nothing while calm.
    int32_t GetForce(math::Vec2& out) override;
    void Restart(bool randomStart);

    math::Counter activeTimer;
    math::Counter passiveTimer;
    math::Vec2 activeRange{1.0f, 2.0f};
    math::Vec2 passiveRange{1.0f, 2.0f};
};

} // namespace hom
