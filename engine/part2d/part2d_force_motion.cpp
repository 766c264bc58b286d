// The forces that change the particles' velocities.
#include <cmath>

#include "engine/dd/dd_man.h"
#include "engine/part2d/part2d_force_kinds.h"
#include "engine/part2d/part2d_particle.h"
#include "engine/part2d/part2d_rescale.h"
#include "engine/script/lua_readers.h"
#include "engine/script/write_lua.h"
#include "engine/util/string_utils.h"
#include "engine/vfx/env/unified_environment.h"

namespace part2d {

namespace {

constexpr uint32_t kDebugWhite = 0xFFFFFFFFu;
constexpr uint32_t kDebugRed = 0xFFFF0000u;
constexpr float kDebugScale = 0.1f;
// Just under pi: sin(3.14 * t) is 0 at t = 0, about 1 at t = 0.5 and about 0.0016 at t = 1, so the
// wave fades at both ends without changing sign.
constexpr float kCloseHalfTurn = 3.14f;

// The law names as written; read after lower-casing.
constexpr const char* kLawNames[] = {"constant", "Linear", "InvLinear", "InvSqr"};

// A new direction of the vector's way; the old one stays for none.
void SetDirection(Part2DParticle& particle, const math::Vec2& way)
{
    // A zero vector has no direction to normalise.
    if (way.x != 0.0f || way.y != 0.0f)
        particle.direction = math::Vec2(way).Normalize();
}

} // namespace

// --- Linear -------------------------------------------------------------------------

bool P2DForceLinear::Read(const luaplus::Value& table)
{
    Force = script::GetVec2(table, "Force", math::Vec2(0.0f, -0.98f));
    return true;
}

void P2DForceLinear::WriteParameters(script::WriteLua& writer) const { writer.WriteVec2("Force", Force); }

void P2DForceLinear::RenderDebug(const math::Vec2& origin) const
{
    // Drawn at a tenth of the force, from the system's position.
    dd::DdMan::Instance().AddLine2D(origin, origin + Force * kDebugScale, kDebugRed);
}

void P2DForceLinear::Apply(const math::Vec2& /*origin*/, std::vector<Part2DParticle>& slots, float dt)
{
    // The same for every particle, so it is worked out once per update. It is added to the whole
    // velocity, which can change both direction and speed.
    const math::Vec2 change = Force * dt;
    for (Part2DParticle& particle : slots)
        if (particle.alive)
            particle.SetVelocity(particle.Velocity() + change);
}

void P2DForceLinear::Rescale(const Part2DRescale& rescale) { rescale(nullptr, &Force.x); }

// --- Attractor ------------------------------------------------------------------------

bool P2DForceAttractor::Read(const luaplus::Value& table)
{
    Offset = script::GetVec2(table, "Offset", math::Vec2());
    Magnitude = script::GetFloat(table, "Magnitude", 1.0f);
    const std::string law = util::ToLower(script::GetString(table, "AttractorType", "Constant"));
    // Both sides are lowered because the names carry capitals for writing. A name that matches
    // none leaves the law as it was, kConstant in a fresh force.
    for (int32_t i = kConstant; i <= kInvSqr; ++i)
        if (law == util::ToLower(kLawNames[i]))
            AttractorType = static_cast<Law>(i);
    return true;
}

void P2DForceAttractor::WriteParameters(script::WriteLua& writer) const
{
    writer.WriteVec2("Offset", Offset);
    writer.WriteFloat("Magnitude", Magnitude);
    writer.WriteString("AttractorType", kLawNames[AttractorType]);
}

void P2DForceAttractor::RenderDebug(const math::Vec2& origin) const
{
    // The circle shows the strength of the pull, not its reach: a Magnitude of 1 is drawn with
    // radius 0.1.
    dd::DdMan::Instance().AddCircle2D(origin + Offset, Magnitude * kDebugScale, kDebugWhite);
}

void P2DForceAttractor::Apply(const math::Vec2& origin, std::vector<Part2DParticle>& slots, float dt)
{
    const math::Vec2 centre = origin + Offset;
    const float k = Magnitude * dt;
    for (Part2DParticle& particle : slots) {
        if (!particle.alive)
            continue;
        const math::Vec2 d = centre - particle.position;
        const float lengthSq = math::Dot(d, d);
        math::Vec2 pull;
        // At a distance of 0.5 from the centre the pull is k for the constant law, 0.5 k for the
        // linear, 2 k for the inverse and 4 k for the inverse square.
        switch (AttractorType) {
        case kConstant: pull = math::Vec2(d).Normalize() * k; break;
        case kLinearLaw: pull = d * k; break;
        case kInvLinear:
            // Compared as squares, so no root is needed. Dividing d by the squared length leaves a
            // vector of length 1 / distance.
            if (lengthSq >= kNoPullDistance * kNoPullDistance)
                pull = d / lengthSq * k;
            break;
        case kInvSqr:
            // The divisor is the distance cubed: one power cancels the length of d itself, the
            // other two make the inverse square.
            if (lengthSq >= kNoPullDistance * kNoPullDistance)
                pull = d / (lengthSq * std::sqrt(lengthSq)) * k;
            break;
        }
        particle.SetVelocity(particle.Velocity() + pull);
    }
}

void P2DForceAttractor::Rescale(const Part2DRescale& rescale) { rescale(nullptr, &Offset.x); }

// --- Path -----------------------------------------------------------------------------

bool P2DForcePath::Read(const luaplus::Value& table)
{
    Speed = script::GetFloat(table, "Speed", 1.0f);
    Amplitude = script::GetFloat(table, "Amplitude", 1.0f);
    ClosePath = script::ToBool(script::GetField(table, "ClosePath"), false);
    MinSpeed = script::GetFloat(table, "MinSpeed", 0.0f);
    return true;
}

void P2DForcePath::WriteParameters(script::WriteLua& writer) const
{
    writer.WriteFloat("Speed", Speed);
    writer.WriteFloat("Amplitude", Amplitude);
    // Written as a number, which Read turns back through ToBool.
    writer.WriteInt("ClosePath", ClosePath ? 1 : 0);
    writer.WriteFloat("MinSpeed", MinSpeed);
}

void P2DForcePath::Apply(const math::Vec2& /*origin*/, std::vector<Part2DParticle>& slots, float /*dt*/)
{
    for (Part2DParticle& particle : slots) {
        if (!particle.alive)
            continue;
        const float t = particle.life.GetProgress();
        // Speed here is the rate of the wave in radians over the particle's progress, not how fast
        // the particle moves; about 6.28 gives one full wave.
        float wave = Amplitude * std::sin(Speed * t);
        if (ClosePath)
            wave *= std::sin(kCloseHalfTurn * t);
        // Raised before the vector below is built, because a speed of 0 would make that vector
        // zero and leave the direction unturned. A negative speed, as a sphere's bounce leaves, is
        // raised too.
        if (particle.speed < MinSpeed)
            particle.speed = MinSpeed;
        const math::Vec2 forward = particle.direction;
        // Forward turned by a quarter: (1, 0) gives (0, -1).
        const math::Vec2 side(forward.y, -forward.x);
        // Only the direction changes, the speed stays. With forward (1, 0), speed 1 and wave 0.5
        // the vector is (1, -0.5), normalised to about (0.89, -0.45).
        SetDirection(particle, forward * particle.speed + side * (particle.speed * wave));
    }
}

// --- Steer ----------------------------------------------------------------------------

bool P2DForceSteer::Read(const luaplus::Value& table)
{
    SteeringForce = script::GetFloat(table, "SteeringForce", 1.0f);
    MaxSpeed = script::GetFloat(table, "MaxSpeed", 1.0f);
    Destination = script::GetVec2(table, "Destination", math::Vec2());
    return true;
}

void P2DForceSteer::WriteParameters(script::WriteLua& writer) const
{
    writer.WriteFloat("SteeringForce", SteeringForce);
    writer.WriteFloat("MaxSpeed", MaxSpeed);
    writer.WriteVec2("Destination", Destination);
}

void P2DForceSteer::Apply(const math::Vec2& /*origin*/, std::vector<Part2DParticle>& slots, float dt)
{
    for (Part2DParticle& particle : slots) {
        if (!particle.alive)
            continue;
        const math::Vec2 velocity = particle.Velocity();
        // This points away from the destination, and the next line subtracts it, which turns the
        // particle towards it. With the destination to the right, velocity (0, 1), MaxSpeed 1 and
        // dt * SteeringForce 0.1, desired is (-1, 0) and the new way is (0.1, 1.1).
        const math::Vec2 desired = math::Vec2(particle.position - Destination).Normalize() * MaxSpeed;
        SetDirection(particle, velocity - (desired - velocity) * (dt * SteeringForce));
        // Set whatever the speed was, so the vector above counts for its direction alone.
        particle.speed = MaxSpeed;
    }
}

// Destination is a place on the screen, hence the first argument, unlike the offsets of the other
// forces.
void P2DForceSteer::Rescale(const Part2DRescale& rescale) { rescale(&Destination.x, nullptr); }

// --- Unified environment ---------------------------------------------------------------

bool P2DForceUniEnv::Read(const luaplus::Value& table)
{
    Factor = script::GetFloat(table, "Factor", 1.0f);
    ApplyGravity = script::ToBool(script::GetField(table, "ApplyGravity"), false);
    return Factor > 0.0f;
}

void P2DForceUniEnv::WriteParameters(script::WriteLua& writer) const
{
    writer.WriteFloat("Factor", Factor);
    // Left out when false, which is what Read assumes for an absent key.
    if (ApplyGravity)
        writer.WriteInt("ApplyGravity", 1);
}

void P2DForceUniEnv::Apply(const math::Vec2& /*origin*/, std::vector<Part2DParticle>& slots, float dt)
{
    math::Vec2 wind, gravity;
    // Factor is public and can be set without Read, so it is tested again here. The environment
    // may also report that it has no forces, and then the particles stay as they are.
    if (!(Factor > 0.0f) || !vfx::VFXUnifiedEnvironment::Get().GetForces(&wind, &gravity))
        return;
    // Wind (0.2, 0) with Factor 0.5 and dt 0.1 adds (0.01, 0) to each live particle's velocity;
    // gravity, when asked for, is scaled by the same factor.
    const math::Vec2 change = (ApplyGravity ? wind + gravity : wind) * (Factor * dt);
    for (Part2DParticle& particle : slots)
        if (particle.alive)
            particle.SetVelocity(particle.Velocity() + change);
}

} // namespace part2d
