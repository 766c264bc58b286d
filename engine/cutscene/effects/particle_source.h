#pragma once
// The emission shape of a particle cutscene group: when the group brings a
// dead particle back, its source places it (and may turn its velocity
// outward). Sources are made by kind name, which the group's file names in
// its Source table:
//
//   "sphere"        anywhere inside the ellipse, gathering toward its centre
//   "unit_sphere"   on the ellipse's rim
//   "burst_sphere"  inside it, each particle flying away from the centre
//
// The ellipse has the emitter size as half-width and half-height, the width
// corrected for the screen's aspect so that equal sizes look round.
// Main thread only.
#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "platform/luaplus/lua_value.h"

namespace script {
class WriteLua;
}

namespace vfx {
struct CyclicParticle;
}

namespace cutscene {

class ParticleCutsceneGroup;

class ParticleSource {
public:
    ParticleSource(ParticleCutsceneGroup* group, bool burst, bool unit) : group(group), burst(burst), unit(unit) {}
    virtual ~ParticleSource() = default;
    ParticleSource(const ParticleSource&) = delete;
    ParticleSource& operator=(const ParticleSource&) = delete;

    // Places the particle relative to the group's base position, around
    // the emitter offset, within the emitter size.
    virtual void Emit(vfx::CyclicParticle& particle, const math::Vec2& offset, const math::Vec2& size) = 0;
    // Outlines the shape for the editor.
    virtual void RenderDebug(const math::Vec2& position, float scale, const math::Vec2& size) = 0;
    // Source = { Type = kind } into the group's open table.
    virtual bool Write(script::WriteLua& writer);
    // The kind was chosen by Type already; nothing more is read.
    virtual bool Read(const luaplus::Value& /*table*/) { return true; }
    // Whether the point lies within the emitter size's length of the
    // emitter: how the editor picks a group.
    virtual bool Contains(const math::Vec2& point) = 0;

    std::string Type; // the kind name, as it was asked for
    ParticleCutsceneGroup* group; // the owner
    bool burst;                   // velocities turned outward
    bool unit;                    // on the rim, not inside
};

class ParticleSourceSphere : public ParticleSource {
public:
    using ParticleSource::ParticleSource;

    void Emit(vfx::CyclicParticle& particle, const math::Vec2& offset, const math::Vec2& size) override;
    void RenderDebug(const math::Vec2& position, float scale, const math::Vec2& size) override;
    bool Contains(const math::Vec2& point) override;
};

// A source of the kind (case ignored) for the group; null, with a logged
// error, for a kind that is not registered.
ParticleSource* CreateParticleSource(const std::string& kind, ParticleCutsceneGroup* group);
// Appends every registered kind, in registration order.
void ListSourceKinds(std::vector<std::string>& out);

} // namespace cutscene
