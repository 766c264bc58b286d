#pragma once
// What the particle movers and background scenes need of the 2D particle
// systems: a system of a particle file taken from the pool of that file and
// given back, its groups' capacities and live particles, emitting,
// advancing and drawing.
// The particle subsystem implements the cache and installs it; until then
// the cache provides no systems, and effects run without their particles.
#include <cstdint>
#include <string>

#include "engine/math/vector.h"
#include "engine/ui/service_slot.h"

namespace ui {

class ParticleSystem {
public:
    virtual ~ParticleSystem() = default;

    virtual int32_t GroupCount() const = 0;
    // A group's capacity and how many of its particles live; 0 for a group
    // the system lacks.
    virtual int32_t ParticleCount(int32_t group) const = 0;
    virtual int32_t LiveCount(int32_t group) const = 0;
    // One particle of the group at a screen position.
    virtual void EmitParticle(int32_t group, const math::Vec2& pos) = 0;
    // Particles of every group along the line.
    virtual void EmitAlongLine(const math::Vec2& from, const math::Vec2& to) = 0;
    // Moves, ages and kills the particles.
    virtual void Update(float dt) = 0;
    // Through the render transform of the widget it belongs to.
    virtual void Render(const math::Vec2& offset, float scale) = 0;

    // What background scenes use besides: the point the groups are drawn
    // relative to; emission over time at random points of the rectangle
    // from corner to corner + extent (every interval elapsed with repeat,
    // else at most one particle per group), true when any was emitted; and
    // killing every particle.
    virtual void SetPosition(const math::Vec2& /*position*/) {}
    virtual bool Generate(float /*dt*/, const math::Vec2& /*corner*/, const math::Vec2& /*extent*/,
                          bool /*repeat*/)
    {
        return false;
    }
    virtual void Reset() {}
};

class ParticleCache : public ServiceSlot<ParticleCache> {
public:
    virtual ~ParticleCache() = default;

    // A free system of the file's pool or a newly loaded one; null when none
    // can be had.
    virtual ParticleSystem* Acquire(const std::string& /*file*/) { return nullptr; }
    // Back to its file's pool, its groups reset.
    virtual void Release(ParticleSystem* /*system*/) {}
};

} // namespace ui
