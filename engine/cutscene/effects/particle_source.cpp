/*
 * Places revived particles inside an ellipse around their group's emitter, or on its rim.
 * CreateParticleSource turns a kind name into a ParticleSourceSphere with its two flags set. Emit
 * then uses those flags for each particle, while RenderDebug and Contains ask the group for its
 * current emitter position.
 */
#include "engine/cutscene/effects/particle_source.h"

#include <cmath>

#include "engine/cutscene/effects/particle_cutscene_group.h"
#include "engine/dd/dd_man.h"
#include "engine/math/random.h"
#include "engine/math/screen_metrics.h"
#include "engine/num/meta_factory.h"
#include "engine/script/write_lua.h"
#include "engine/util/log.h"

namespace cutscene {

namespace {

constexpr const char* kLog = "particle_cutscene_group";
constexpr uint32_t kOutline = 0xFFFF0000u;
// A turn as the content was made with it: 6.28, not 2 pi.
constexpr float kFullTurn = 6.28f;

using ParticleCutsceneFactory = num::MetaFactory1<ParticleSource, ParticleCutsceneGroup*>;

template <bool Burst, bool Unit> ParticleSource* MakeSphere(ParticleCutsceneGroup* group)
{
    return new ParticleSourceSphere(group, Burst, Unit);
}

// Built at first use; a kind already present is not registered again.
const ParticleCutsceneFactory& Factory()
{
    static ParticleCutsceneFactory factory;
    // Declared after factory, so that factory exists when the lambda fills it; being static, it
    // runs once.
    static const bool built = [] {
        factory.Register("sphere", &MakeSphere<false, false>);
        factory.Register("unit_sphere", &MakeSphere<false, true>);
        factory.Register("burst_sphere", &MakeSphere<true, false>);
        return true;
    }();
    (void)built;
    return factory;
}

} // namespace

bool ParticleSource::Write(script::WriteLua& writer)
{
    writer.BeginTable("Source");
    writer.WriteString("Type", Type);
    return writer.EndTable(true);
}

void ParticleSourceSphere::Emit(vfx::CyclicParticle& particle, const math::Vec2& offset, const math::Vec2& size)
{
    math::Random& random = math::Random::Instance();
    const float k = math::GetScreenMetrics().heightOverWidth;
    const float a = random.RangeFloat(0.0f, kFullTurn);
    // The radius fraction itself, not its square root: particles gather
    // toward the centre.
    const float r = unit ? 1.0f : random.RangeFloat(0.0f, 1.0f);
    const float c = std::cos(a);
    const float s = std::sin(a);
    // k narrows x only: on a 1366 by 768 screen it is about 0.56, so a size of 0.2 by 0.2 reaches
    // 0.112 sideways and 0.2 up, the same length in pixels.
    particle.position = math::Vec2(offset.x + size.x * c * k * r, offset.y + size.y * s * r);
    // The absolute values drop the particle's own signs, so the angle alone decides the direction;
    // a negative component would otherwise send it inward.
    if (burst)
        particle.velocity = math::Vec2(std::fabs(particle.velocity.x) * c * k, std::fabs(particle.velocity.y) * s);
}

void ParticleSourceSphere::RenderDebug(const math::Vec2& position, float scale, const math::Vec2& size)
{
    dd::DdMan::Instance().AddCircle2D((group->GetEmitterPosition() - position) * scale, 1.0f, kOutline, false,
                                      math::Vec2(size.x * scale, size.y * scale));
}

bool ParticleSourceSphere::Contains(const math::Vec2& point)
{
    const math::Vec2 d = point - group->GetEmitterPosition();
    // A circle, with no aspect correction: sizes 0.3 and 0.4 reach 0.5 in every direction. The
    // test is strict, so a size of zero contains nothing.
    return std::hypot(d.x, d.y) < std::hypot(group->emitterSize.x, group->emitterSize.y);
}

ParticleSource* CreateParticleSource(const std::string& kind, ParticleCutsceneGroup* group)
{
    ParticleSource* source = Factory().Create(kind, group);
    if (!source) {
        LOG_MSG(util::MSG_ERROR, kLog) << "unable to create particle cutscene object " << kind;
        return nullptr;
    }
    // Write puts this name back into the file, so the spelling asked for survives a save.
    source->Type = kind;
    return source;
}

void ListSourceKinds(std::vector<std::string>& out)
{
    for (const auto item : Factory())
        out.push_back(item.value->key);
}

} // namespace cutscene
