// The forces that stop, push back or kill particles at a place.
#include <cmath>

#include "engine/dd/dd_man.h"
#include "engine/part2d/part2d_force_kinds.h"
#include "engine/part2d/part2d_particle.h"
#include "engine/part2d/part2d_rescale.h"
#include "engine/script/lua_readers.h"
#include "engine/script/write_lua.h"
#include "engine/util/string_utils.h"

namespace part2d {

namespace {

constexpr uint32_t kDebugWhite = 0xFFFFFFFFu;
constexpr uint32_t kDebugRed = 0xFFFF0000u;
constexpr uint32_t kDebugSphere = 0x0050FF00u;

// Indexed by Action, and lower case because Read compares them with lowered text.
constexpr const char* kActionNames[] = {"move", "bounce", "kill"};

// Keeps a coordinate inside [low, high], turning a component that points
// further out back in. True when it was turned.
bool Rebound(float& position, float& direction, float low, float high)
{
    // With low -1, a position of -1.2 and a direction of -0.5 become -1 and 0.5. A component that
    // already points inward is left as it is, or the particle would be sent out again.
    if (position < low) {
        position = low;
        if (direction < 0.0f) {
            direction = -direction;
            return true;
        }
    } else if (position > high) {
        position = high;
        if (direction > 0.0f) {
            direction = -direction;
            return true;
        }
    }
    return false;
}

} // namespace

// --- Kill plane ----------------------------------------------------------------------

bool P2DForceKillPlane::Read(const luaplus::Value& table)
{
    Height = script::GetFloat(table, "Height", 0.0f);
    return true;
}

void P2DForceKillPlane::WriteParameters(script::WriteLua& writer) const { writer.WriteFloat("Height", Height); }

void P2DForceKillPlane::RenderDebug(const math::Vec2& origin) const
{
    dd::DdMan::Instance().AddLine2D(math::Vec2(-1.0f, Height), origin + math::Vec2(1.0f, Height), kDebugWhite);
}

void P2DForceKillPlane::Apply(const math::Vec2& /*origin*/, std::vector<Part2DParticle>& slots, float /*dt*/)
{
    // Height is a place on the screen, not relative to the system. The particle is only marked:
    // alive stays set, so the forces later in the list still act on it.
    for (Part2DParticle& particle : slots)
        if (particle.alive && particle.position.y > Height)
            particle.dying = true;
}

// --- Sphere ---------------------------------------------------------------------------

bool P2DForceSphereEx::Read(const luaplus::Value& table)
{
    Offset = script::GetVec2(table, "Offset", math::Vec2());
    // Goes through SetRadius so that the squared radius is set as well.
    SetRadius(script::GetFloat(table, "Magnitude", 0.1f));
    BounceForce = script::GetFloat(table, "BounceForce", 0.9f);
    const std::string action = util::ToLower(script::GetString(table, "Action", "Move"));
    // An unknown action name therefore means Move, whatever Act held before.
    Act = kMove;
    for (int32_t i = kMove; i <= kKill; ++i)
        if (action == kActionNames[i])
            Act = static_cast<Action>(i);
    return true;
}

void P2DForceSphereEx::SetRadius(float radius)
{
    // The two fields must change together: Apply tests against the square, which spares a root per
    // particle, but pushes out by the plain radius.
    Magnitude = radius;
    RadiusSq = radius * radius;
}

void P2DForceSphereEx::WriteParameters(script::WriteLua& writer) const
{
    writer.WriteVec2("Offset", Offset);
    writer.WriteFloat("Magnitude", Magnitude);
    writer.WriteFloat("BounceForce", BounceForce);
    writer.WriteString("Action", kActionNames[Act]);
}

void P2DForceSphereEx::RenderDebug(const math::Vec2& origin) const
{
    dd::DdMan::Instance().AddCircle2D(origin + Offset, Magnitude, kDebugSphere);
}

void P2DForceSphereEx::Apply(const math::Vec2& origin, std::vector<Part2DParticle>& slots, float /*dt*/)
{
    const math::Vec2 centre = origin + Offset;
    for (Part2DParticle& particle : slots) {
        if (!particle.alive)
            continue;
        const math::Vec2 d = centre - particle.position;
        // Strictly inside only: a particle exactly on the rim is left alone.
        if (!(math::Dot(d, d) < RadiusSq))
            continue;
        if (Act == kKill) {
            particle.dying = true;
            continue;
        }
        const math::Vec2 n = math::Vec2(d).Normalize();
        // With centre (0.5, 0.5), radius 0.1 and a particle at (0.45, 0.5), n is (1, 0) and the
        // particle moves to (0.4, 0.5), the rim on its own side.
        particle.position = centre - n * Magnitude;
        if (Act != kBounce)
            continue;
        // Mirrored off the rim, travelling backwards (a negative speed)
        // until the next force that recomputes the velocity.
        const math::Vec2 r = n * (2.0f * math::Dot(particle.direction, n)) - particle.direction;
        const float length = std::sqrt(math::Dot(r, r));
        // A particle going (1, 0) at speed 2 straight at the centre has r = (1, 0); with
        // BounceForce 0.9 its speed becomes -1.8, which carries it back out.
        particle.speed = -BounceForce * particle.speed * length;
        // A zero direction gives a zero r, which must not be divided by its length.
        if (length > 0.0f)
            particle.direction = r / length;
    }
}

// Offset is relative to the system, so it goes in as the second argument; the barrier's sides,
// which are screen places, go in as the first.
void P2DForceSphereEx::Rescale(const Part2DRescale& rescale) { rescale(nullptr, &Offset.x); }

// --- Barrier --------------------------------------------------------------------------

bool P2DForceBarrier::Read(const luaplus::Value& table)
{
    Force = script::GetFloat(table, "Force", 0.5f);
    Left = script::GetFloat(table, "Left", -1.0f);
    Right = script::GetFloat(table, "Right", 2.0f);
    Top = script::GetFloat(table, "Top", -1.0f);
    Bottom = script::GetFloat(table, "Bottom", 2.0f);
    return true;
}

void P2DForceBarrier::WriteParameters(script::WriteLua& writer) const
{
    writer.WriteFloat("Force", Force);
    writer.WriteFloat("Left", Left);
    writer.WriteFloat("Right", Right);
    writer.WriteFloat("Top", Top);
    writer.WriteFloat("Bottom", Bottom);
}

void P2DForceBarrier::RenderDebug(const math::Vec2& /*origin*/) const
{
    dd::DdMan::Instance().AddBox2D(math::Vec2(Left, Top), math::Vec2(Right, Bottom), kDebugRed);
}

void P2DForceBarrier::Apply(const math::Vec2& /*origin*/, std::vector<Part2DParticle>& slots, float /*dt*/)
{
    for (Part2DParticle& particle : slots) {
        if (!particle.alive)
            continue;
        // Both axes are worked out before the test, since calling Rebound inside the || would skip
        // y whenever x had turned. In a corner the speed is still cut once: with Force 0.5, from 1
        // to 0.5 and not to 0.25.
        const bool x = Rebound(particle.position.x, particle.direction.x, Left, Right);
        const bool y = Rebound(particle.position.y, particle.direction.y, Top, Bottom);
        if (x || y)
            particle.speed *= Force;
    }
}

void P2DForceBarrier::Rescale(const Part2DRescale& rescale)
{
    // Worked on copies, so that the box changes only when both sides were rescaled; otherwise one
    // side could move without the other.
    float left = Left;
    float right = Right;
    if (rescale(&left, nullptr) && rescale(&right, nullptr)) {
        Left = left;
        Right = right;
    }
}

} // namespace part2d
