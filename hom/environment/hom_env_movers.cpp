/*
 * Turns a parameter text into a critter's own push, then answers each step with a vector, a turn
 * and a mode number. ReadParams comes first, since it sets the force and the spin and starts the
 * counters that Compute advances. The steady push and the thrust leave the turn at zero, while the
 * fall gives no push and turns only.
 */
#include "hom/environment/hom_env_movers.h"

#include "engine/math/random.h"

namespace hom {

void HOMEnvCritterMoverLinear::ReadParams(const std::string& text)
{
    const num::ParamSet params(text);
    force = params.GetVec2("force", 0.0f, 0.0f);
    noGravity = params.GetFlag("nogravity", false) ? 1 : 0;
}

int32_t HOMEnvCritterMoverLinear::Compute(float /*dt*/, math::Vec2& out, float& turn)
{
    out = force;
    turn = 0.0f;
    return 2;
}

void HOMEnvCritterMoverPropel::ReadParams(const std::string& text)
{
    const num::ParamSet params(text);
    force = params.GetVec2("force", 0.0f, -1.0f);
    attack.Start(params.GetFloat("attack", 1.0f));
    sustain.Start(params.GetFloat("sustain", 1.0f));
    delay.Start(params.GetFloat("delay", 1.0f));
}

int32_t HOMEnvCritterMoverPropel::Compute(float dt, math::Vec2& out, float& turn)
{
    turn = 0.0f;
    if (!attack.IsExpired()) {
        attack.Advance(dt);
        out = force * attack.GetProgress();
        return 2;
    }
    if (!sustain.IsExpired()) {
        sustain.Advance(dt);
        out = force;
        return 2;
    }
    // The step that ends the pause restarts the three counters but still returns 0 with out
    // untouched, so thrust resumes one step later.
    delay.Advance(dt);
    if (delay.IsExpired()) {
        attack.Restart();
        sustain.Restart();
        delay.Restart();
    }
    return 0;
}

void HOMEnvCritterMoverFreefall::ReadParams(const std::string& text)
{
    const num::ParamSet params(text);
    const float s = params.GetFloat("speed", 45.0f);
    // "random" wins over "nonrandom". A drawn spin may go either way, from -45 to 45 by default.
    if (params.GetFlag("nonrandom", false) && !params.GetFlag("random", false))
        spin = s;
    else
        spin = math::Random::Instance().RangeFloat(-s, s);
}

int32_t HOMEnvCritterMoverFreefall::Compute(float dt, math::Vec2& out, float& turn)
{
    out = {0.0f, 0.0f};
    turn = spin * dt;
    return 1;
}

} // namespace hom
