/*
 * Supplies the wind forces, both answering mode 2 so that a mode 3 force overrides them. The
 * random wind runs its active timer out first, then its passive one, and then draws new lengths
 * for both.
 */
#include "hom/environment/hom_env_forces.h"

#include "engine/math/random.h"

namespace hom {

void HOMEnvForceWind::ReadParams(const std::string& text)
{
    HOMEnvForce::ReadParams(text);
    force = params.GetVec2("force", 1.0f, 0.0f);
}

int32_t HOMEnvForceWind::GetForce(math::Vec2& out)
{
    out = force;
    return 2;
}

void HOMEnvForceRandomWind::ReadParams(const std::string& text)
{
    HOMEnvForceWind::ReadParams(text);
    activeRange = SortedRange(params, "active", 1.0f, 2.0f);
    passiveRange = SortedRange(params, "passive", 1.0f, 2.0f);
    // Has to come after the ranges are read, since it draws the timers from them.
    Restart(true);
}

void HOMEnvForceRandomWind::Restart(bool randomStart)
{
    math::Random& random = math::Random::Instance();
    activeTimer.Start(random.RangeFloat(activeRange.x, activeRange.y));
    passiveTimer.Start(random.RangeFloat(passiveRange.x, passiveRange.y));
    if (!randomStart)
        return;
    const float active = activeTimer.duration;
    const float cycle = active + passiveTimer.duration;
    const float t = random.RangeFloat(0.0f, cycle);
    // With 2 active and 3 calm, t = 1.5 leaves 0.5 of wind, while t = 4 starts in the calm with 1
    // left.
    if (t <= active) {
        activeTimer.remaining = active - t;
    } else {
        activeTimer.remaining = -1.0f;
        passiveTimer.remaining = cycle - t;
    }
}

void HOMEnvForceRandomWind::Tick(float dt)
{
    if (!activeTimer.IsExpired()) {
        activeTimer.Advance(dt);
        return;
    }
    passiveTimer.Advance(dt);
    if (passiveTimer.IsExpired())
        Restart(false);
}

int32_t HOMEnvForceRandomWind::GetForce(math::Vec2& out)
{
    if (activeTimer.IsExpired())
        return 0;
    out = force;
    return 2;
}

} // namespace hom
