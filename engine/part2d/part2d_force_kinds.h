#pragma once
// The eight force kinds. Positions and lengths are screen fractions,
// accelerations screen fractions per second squared; the origin handed to
// Apply is the system's position.
#include "engine/part2d/part2d_force.h"

namespace part2d {

// A constant acceleration.
class P2DForceLinear : public P2DForceOf<P2DForceLinear> {
public:
    P2DForceLinear() : P2DForceOf(kLinear) {}
    bool Read(const luaplus::Value& table) override;
    void RenderDebug(const math::Vec2& origin) const override;
    void Apply(const math::Vec2& origin, std::vector<Part2DParticle>& slots, float dt) override;
    void Rescale(const Part2DRescale& rescale) override;

    math::Vec2 Force{0.0f, -9.8f};

protected:
    void WriteParameters(script::WriteLua& writer) const override;
};

// A pull towards origin + Offset by one of four laws of the distance. The
// inverse laws give no pull within a hair of the centre, so a particle
// sitting on it stays put instead of being flung by a division by zero.
class P2DForceAttractor : public P2DForceOf<P2DForceAttractor> {
public:
    enum Law : int32_t { kConstant, kLinearLaw, kInvLinear, kInvSqr };
    static constexpr float kNoPullDistance = 0.0001f;

    P2DForceAttractor() : P2DForceOf(kAttractor) {}
    bool Read(const luaplus::Value& table) override;
    void RenderDebug(const math::Vec2& origin) const override;
    void Apply(const math::Vec2& origin, std::vector<Part2DParticle>& slots, float dt) override;
    void Rescale(const Part2DRescale& rescale) override;

    math::Vec2 Offset;
    float Magnitude = 1.0f;
    Law AttractorType = kConstant;

protected:
    void WriteParameters(script::WriteLua& writer) const override;
};

// A sideways wave over the particle's life, optionally dying out at both
// ends of it.
class P2DForcePath : public P2DForceOf<P2DForcePath> {
public:
    P2DForcePath() : P2DForceOf(kPath) {}
    bool Read(const luaplus::Value& table) override;
    void Apply(const math::Vec2& origin, std::vector<Part2DParticle>& slots, float dt) override;

    float Speed = 1.0f;
    float Amplitude = 1.0f;
    bool ClosePath = false;
    float MinSpeed = 0.0f;

protected:
    void WriteParameters(script::WriteLua& writer) const override;
};

// Particles below the height (y greater) die.
class P2DForceKillPlane : public P2DForceOf<P2DForceKillPlane> {
public:
    P2DForceKillPlane() : P2DForceOf(kKillPlane) {}
    bool Read(const luaplus::Value& table) override;
    void RenderDebug(const math::Vec2& origin) const override;
    void Apply(const math::Vec2& origin, std::vector<Part2DParticle>& slots, float dt) override;

    float Height = 0.0f; // only x is ever fitted to the screen, so never this

protected:
    void WriteParameters(script::WriteLua& writer) const override;
};

// A disc at origin + Offset that particles are pushed out of, bounce off
// or die in.
class P2DForceSphereEx : public P2DForceOf<P2DForceSphereEx> {
public:
    enum Action : int32_t { kMove, kBounce, kKill };

    P2DForceSphereEx() : P2DForceOf(kSphereEx) {}
    bool Read(const luaplus::Value& table) override;
    void RenderDebug(const math::Vec2& origin) const override;
    void Apply(const math::Vec2& origin, std::vector<Part2DParticle>& slots, float dt) override;
    void Rescale(const Part2DRescale& rescale) override;
    void SetRadius(float radius);

    math::Vec2 Offset;
    float Magnitude = 0.0f; // the radius
    float RadiusSq = 0.0f;
    float BounceForce = 0.9f;
    Action Act = kBounce;

protected:
    void WriteParameters(script::WriteLua& writer) const override;
};

// Turns particles towards a fixed point of the screen at a fixed speed.
class P2DForceSteer : public P2DForceOf<P2DForceSteer> {
public:
    P2DForceSteer() : P2DForceOf(kSteer) {}
    bool Read(const luaplus::Value& table) override;
    void Apply(const math::Vec2& origin, std::vector<Part2DParticle>& slots, float dt) override;
    void Rescale(const Part2DRescale& rescale) override;

    float SteeringForce = 1.0f;
    float MaxSpeed = 1.0f;
    math::Vec2 Destination;

protected:
    void WriteParameters(script::WriteLua& writer) const override;
};

// A box of the screen that particles rebound from, losing speed.
class P2DForceBarrier : public P2DForceOf<P2DForceBarrier> {
public:
    P2DForceBarrier() : P2DForceOf(kBarrier) {}
    bool Read(const luaplus::Value& table) override;
    void RenderDebug(const math::Vec2& origin) const override;
    void Apply(const math::Vec2& origin, std::vector<Part2DParticle>& slots, float dt) override;
    void Rescale(const Part2DRescale& rescale) override;

    float Force = 0.5f;
    float Left = -1.0f;
    float Right = 2.0f;
    float Top = -1.0f;
    float Bottom = 2.0f;

protected:
    void WriteParameters(script::WriteLua& writer) const override;
};

// The room's weather: its wind, and optionally its gravity, scaled.
class P2DForceUniEnv : public P2DForceOf<P2DForceUniEnv> {
public:
    P2DForceUniEnv() : P2DForceOf(kUniEnv) {}
    // False for a factor of 0 or less: such a force does nothing.
    bool Read(const luaplus::Value& table) override;
    void Apply(const math::Vec2& origin, std::vector<Part2DParticle>& slots, float dt) override;

    float Factor = 1.0f;
    bool ApplyGravity = false;

protected:
    void WriteParameters(script::WriteLua& writer) const override;
};

} // namespace part2d
