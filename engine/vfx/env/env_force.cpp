/*
 * Plays a gust as three timed phases and leaves its present strength in Current for GetForce.
 * Start has to come first, since RandomizePhase picks its points within the lengths drawn there;
 * Update then works through the phases until it sets Done.
 */
#include "engine/vfx/env/env_force.h"

#include "engine/math/crt_rand.h"
#include "engine/math/random.h"
#include "engine/vfx/env/uni_env_set.h"

namespace vfx {

namespace {

void StartPhase(math::Counter& phase, float min, float max)
{
    // A phase left at -1 counts as run out, so Update passes over it: bounds of 2 and 1 give no
    // phase.
    if (max > 0.0f && max >= min)
        phase.Start(math::Random::Instance().RangeFloat(min, max));
    else
        phase.remaining = -1.0f;
}

} // namespace

bool VFXEnvForceWind::Start()
{
    if (!Entry)
        return false;
    StartPhase(Attack, Entry->AttackTimeMin, Entry->AttackTimeMax);
    StartPhase(Sustain, Entry->SustainTimeMin, Entry->SustainTimeMax);
    StartPhase(Decay, Entry->DecayTimeMin, Entry->DecayTimeMax);
    Current = math::Vec2();
    return true;
}

void VFXEnvForceWind::RandomizePhase()
{
    math::Random& random = math::Random::Instance();
    if (math::CrtRand() % 2 == 0) {
        Attack.remaining = random.RangeFloat(0.0f, Attack.duration);
    } else {
        Attack.remaining = -1.0f;
        Sustain.remaining = random.RangeFloat(0.0f, Sustain.duration);
    }
    // Sets Current for the new point without letting time pass.
    Update(0.0f);
}

void VFXEnvForceWind::Update(float dt)
{
    if (!Entry)
        return;
    const math::Vec2 full(Entry->ForceX, Entry->ForceY);
    // One call advances one phase; time beyond its end is not carried into the next.
    if (Attack.remaining >= 0.0f) {
        Attack.Advance(dt);
        Current = full * Attack.GetProgress();
    } else if (Sustain.remaining >= 0.0f) {
        Sustain.Advance(dt);
        Current = full;
    } else if (Decay.remaining >= 0.0f) {
        Decay.Advance(dt);
        Current = full * (1.0f - Decay.GetProgress());
    } else {
        Done = true;
    }
}

} // namespace vfx
