#pragma once
// The particle systems that the interface's movers and the background
// scenes' particle elements ask for (ui::ParticleCache), served from the
// particle system cache. The application installs it at start and takes it
// away at the end.
#include "engine/ui/movers/particle_cache.h"

namespace part2d {

class Part2DCache;
class Part2DSystem;

// A system of the particle system cache as the interface sees it.
class Part2DUISystem : public ui::ParticleSystem {
public:
    explicit Part2DUISystem(Part2DSystem* system) : system(system) {}

    int32_t GroupCount() const override;
    int32_t ParticleCount(int32_t group) const override;
    int32_t LiveCount(int32_t group) const override;
    void EmitParticle(int32_t group, const math::Vec2& pos) override;
    void EmitAlongLine(const math::Vec2& from, const math::Vec2& to) override;
    void Update(float dt) override;
    void Render(const math::Vec2& offset, float scale) override;
    void SetPosition(const math::Vec2& position) override;
    bool Generate(float dt, const math::Vec2& corner, const math::Vec2& extent, bool repeat) override;
    void Reset() override;

    Part2DSystem* const system; // held until the interface gives it back
};

// Systems of a particle system cache, each wrapped while it is out.
class Part2DUICache : public ui::ParticleCache {
public:
    explicit Part2DUICache(Part2DCache& cache) : cache_(cache) {}
    ui::ParticleSystem* Acquire(const std::string& file) override;
    void Release(ui::ParticleSystem* system) override;

private:
    Part2DCache& cache_;
};

// The program's: over Part2DCache::Get().
void InstallParticleCache();
void UninstallParticleCache();

} // namespace part2d
