#include "engine/part2d/part2d_emitter.h"

#include <cmath>

#include "engine/math/random.h"
#include "engine/part2d/part2d_system.h"

namespace part2d {

void Part2DEmitter::Update(float dt)
{
    accumulator += dt;
    if (interval < 0.0f || !(accumulator > interval) || !system)
        return;
    // No more emissions than the largest pool holds are due at once: the
    // rest of the time is dropped. An interval below the accumulator's
    // precision would never bring it down.
    const int32_t most = system->GetMaxParticles(true);
    for (int32_t due = 0; accumulator > interval; ++due) {
        if (due >= most) {
            accumulator = interval > 0.0f ? std::fmod(accumulator, interval) : 0.0f;
            break;
        }
        // An interval of 0 emits once per update rather than without end.
        accumulator = interval > 0.0f ? accumulator - interval : 0.0f;
        for (uint32_t i = 0; i < system->GroupCount(); ++i) {
            Part2DGroup* group = system->GetGroup(i);
            if (mode != kBurst) {
                group->EmitParticle(system->position + RandomOffset());
                continue;
            }
            // A burst takes all the time gathered: once per update at most.
            accumulator = 0.0f;
            for (int32_t free = group->Capacity() - group->LiveCount(); free > 0; --free)
                group->EmitParticle(system->position + RandomOffset());
        }
    }
}

math::Vec2 Part2DEmitter::RandomOffset() const { return math::Random::Instance().RangeVec2(GenMin, GenMax); }

} // namespace part2d
