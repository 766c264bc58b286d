/*
 * Lends systems of the particle system cache to the interface. Acquire takes a system from the
 * cache and puts a new wrapper around it, whose methods forward to that system; Release undoes
 * both steps. The wrapper does not own the system, so every wrapper handed out has to come back
 * through Release.
 */
#include "engine/part2d/part2d_ui_cache.h"

#include "engine/part2d/part2d_cache.h"

namespace part2d {

ui::ParticleSystem* Part2DUICache::Acquire(const std::string& file)
{
    Part2DSystem* system = cache_.Acquire(file);
    return system ? new Part2DUISystem(system) : nullptr;
}

void Part2DUICache::Release(ui::ParticleSystem* system)
{
    // Null, or a system of another class, fails the cast and is left alone.
    auto* held = dynamic_cast<Part2DUISystem*>(system);
    if (!held)
        return;
    // The system goes back first, because its pointer is read from the wrapper destroyed next.
    cache_.Release(held->system);
    delete held;
}

int32_t Part2DUISystem::GroupCount() const { return static_cast<int32_t>(system->GroupCount()); }

int32_t Part2DUISystem::ParticleCount(int32_t group) const
{
    // A negative index becomes a huge unsigned one, -1 for example 4294967295, so GetGroup returns
    // null and the count is 0.
    const Part2DGroup* found = system->GetGroup(static_cast<uint32_t>(group));
    return found ? found->Capacity() : 0;
}

int32_t Part2DUISystem::LiveCount(int32_t group) const
{
    const Part2DGroup* found = system->GetGroup(static_cast<uint32_t>(group));
    return found ? found->LiveCount() : 0;
}

void Part2DUISystem::EmitParticle(int32_t group, const math::Vec2& pos)
{
    if (Part2DGroup* found = system->GetGroup(static_cast<uint32_t>(group)))
        found->EmitParticle(pos);
}

void Part2DUISystem::EmitAlongLine(const math::Vec2& from, const math::Vec2& to) { system->EmitAlongLine(from, to); }

void Part2DUISystem::Update(float dt) { system->Update(dt); }

void Part2DUISystem::Render(const math::Vec2& offset, float scale) { system->Render(offset, scale); }

void Part2DUISystem::SetPosition(const math::Vec2& position) { system->position = position; }

bool Part2DUISystem::Generate(float dt, const math::Vec2& corner, const math::Vec2& extent, bool repeat)
{
    return system->Generate(dt, corner, extent, repeat);
}

void Part2DUISystem::Reset() { system->Reset(); }

void InstallParticleCache()
{
    // Static, so the installed pointer outlives this call.
    static Part2DUICache served(Part2DCache::Get());
    ui::ParticleCache::Install(&served);
}

void UninstallParticleCache() { ui::ParticleCache::Install(nullptr); }

} // namespace part2d
