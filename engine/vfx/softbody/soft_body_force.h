#pragma once
// Forces that act on a soft body's points every step: gusts of wind that
// blow and pause at random (soft_body_wind.h) and a travelling wave that
// ripples the points up and down (soft_body_wave.h). A soft body's
// definition lists them as tables with a Type ("wind" or "wave"); each
// force reads its table, writes it back as Lua text, and the wind keeps
// its running state in a parameter set for the soft body's cache.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/vector.h"

namespace luaplus {
class Value;
}
namespace num {
class ParamSet;
}
namespace script {
class WriteLua;
}

namespace vfx {

// A point of the soft body (soft_body.h), as the forces see it too.
struct SoftbodyPoint {
    float x = 0.0f; // screen fractions
    float y = 0.0f;
    float vx = 0.0f;
    float vy = 0.0f;
    int32_t column = 0;
    int32_t row = 0;
    bool fixed = false; // pinned: the wave leaves it alone
    math::Vec2 build;   // where the body's build put it
    float mass = 1.0f;
};

// What a force reads of the soft body it acts on; the soft body implements
// it.
class SoftbodyForceHost {
public:
    virtual ~SoftbodyForceHost() = default;
    // Grows from 0.01 to 1 after a reset, so forces build up gently.
    virtual float StartupFactor() const = 0;
    // The point's place in the rest grid; false when there is none.
    virtual bool RestPosition(int32_t column, int32_t row, math::Vec2& out) const = 0;
};

class SFXSoftbodyForce {
public:
    explicit SFXSoftbodyForce(SoftbodyForceHost* softbody) : Softbody(softbody) {}
    virtual ~SFXSoftbodyForce() = default;
    SFXSoftbodyForce(const SFXSoftbodyForce&) = delete;
    SFXSoftbodyForce& operator=(const SFXSoftbodyForce&) = delete;

    // (Re)starts the force's cycle.
    virtual void Start() = 0;
    virtual void Tick(float /*dt*/) {}
    // Adds the force to the points.
    virtual void Apply(float /*dt*/, std::vector<SoftbodyPoint>& /*points*/) {}
    // Reads the keys (a missing or mistyped key takes its default), then
    // starts.
    virtual void Read(const luaplus::Value& table) = 0;
    virtual void Write(script::WriteLua& writer) const = 0;
    virtual void LoadState(const num::ParamSet& /*state*/) {}
    virtual void SaveState(num::ParamSet& /*state*/) const {}

    SoftbodyForceHost* Softbody; // not owned; may be null
};

// The force of the table's Type ("wind" or "wave", case ignored), read
// from the table; null for any other type or none.
SFXSoftbodyForce* CreateSoftbodyForce(const luaplus::Value& table, SoftbodyForceHost* softbody);

} // namespace vfx
