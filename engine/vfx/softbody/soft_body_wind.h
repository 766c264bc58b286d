#pragma once
// Gusts along the positive x axis: each blows with a random acceleration
// for a random time, ramped in and out over its Smoothening share, then a
// random pause. With an EnvFactor the unified environment's wind adds to
// it (or, with EnvOnly, replaces it).
#include "engine/math/counter.h"
#include "engine/vfx/softbody/soft_body_force.h"

namespace vfx {

class SFXSoftbodyForceWind : public SFXSoftbodyForce {
public:
    using SFXSoftbodyForce::SFXSoftbodyForce;

    // A gust: its length and acceleration drawn from their bounds.
    void Start() override;
    // At the end of a gust a pause begins; at the end of a pause, a gust.
    void Tick(float dt) override;
    // Every point's velocity gains the force times dt.
    void Apply(float dt, std::vector<SoftbodyPoint>& points) override;
    void Read(const luaplus::Value& table) override;
    void Write(script::WriteLua& writer) const override;
    // "Progress" (remaining, duration) and "Force" restore a gust; an empty
    // set changes nothing.
    void LoadState(const num::ParamSet& state) override;
    // Only while blowing: a pause stores nothing.
    void SaveState(num::ParamSet& state) const override;

    math::Vec2 Duration;     // (min, max) seconds of a gust
    math::Vec2 Delay;        // (min, max) seconds of a pause
    math::Vec2 Acceleration; // (min, max)
    math::Counter Timer;
    float Force = 0.0f; // the current gust's acceleration
    float Smoothening = -1.0f; // share of a gust ramped at each end; -1 none
    float EnvFactor = 0.0f;    // set by the caller, not read from the table
    bool EnvOnly = false;
    bool Blowing = false;
};

} // namespace vfx
