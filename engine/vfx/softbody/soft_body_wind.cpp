/*
 * Alternates gusts and pauses on one timer and turns the current state into a push on the points.
 * Tick moves the timer and flips Blowing; Apply only reads that state, so a gust ends only if Tick
 * is called too. Read begins a gust at once, which LoadState can then replace with a saved one.
 */
#include "engine/vfx/softbody/soft_body_wind.h"

#include "engine/math/random.h"
#include "engine/num/param_set.h"
#include "engine/script/lua_readers.h"
#include "engine/script/write_lua.h"
#include "engine/vfx/env/unified_environment.h"

namespace vfx {

namespace {

float Between(const math::Vec2& bounds)
{
    return math::Random::Instance().RangeFloat(bounds.x, bounds.y);
}

} // namespace

void SFXSoftbodyForceWind::Start()
{
    Timer.Start(Between(Duration));
    Force = Between(Acceleration);
    Blowing = true;
}

void SFXSoftbodyForceWind::Tick(float dt)
{
    Timer.Advance(dt);
    // A timer at exactly 0 still counts as running, and one call makes at most one switch, however
    // large dt is.
    if (Timer.remaining >= 0.0f)
        return;
    if (Blowing) {
        Timer.Start(Between(Delay));
        Blowing = false;
        Force = 0.0f;
    } else {
        Start();
    }
}

void SFXSoftbodyForceWind::Apply(float dt, std::vector<SoftbodyPoint>& points)
{
    float fx = 0.0f;
    float fy = 0.0f;
    if (Blowing) {
        float ramp = 1.0f;
        // With Smoothening 0.25, progress 0.1 gives 1 - 0.15 / 0.25 = 0.4, and so does progress
        // 0.9. Zero or a negative share skips the ramps and with them a division by zero.
        if (Smoothening > 0.0f) {
            const float p = Timer.GetProgress();
            if (p < Smoothening)
                ramp = 1.0f - (Smoothening - p) / Smoothening;
            else if (p > 1.0f - Smoothening)
                ramp = 1.0f - (p - 1.0f + Smoothening) / Smoothening;
        }
        fx = Force * ramp * (Softbody ? Softbody->StartupFactor() : 1.0f);
    }
    // Runs during pauses too, so the environment's wind still reaches the points between gusts.
    // With no current environment the gust stays as it is, even with EnvOnly.
    if (EnvFactor > 0.0f) {
        if (const EnvironmentInst* environment = VFXUnifiedEnvironment::Get().Current()) {
            const math::Vec2 e = environment->Force * EnvFactor;
            if (EnvOnly)
                fx = e.x;
            else
                fx += e.x;
            fy = e.y;
        }
    }
    if (fx * fx + fy * fy <= 0.0f)
        return;
    for (SoftbodyPoint& point : points) {
        point.vx += fx * dt;
        point.vy += fy * dt;
    }
}

void SFXSoftbodyForceWind::Read(const luaplus::Value& table)
{
    Duration = script::GetVec2(table, "Duration", math::Vec2(0.1f, 1.0f));
    Delay = script::GetVec2(table, "Delay", math::Vec2(0.0f, 1.0f));
    Acceleration = script::GetVec2(table, "Acceleration", math::Vec2(0.01f, 0.1f));
    Smoothening = script::GetFloat(table, "Smoothening", -1.0f);
    // Above a half the two ramps would overlap, and the force would jump where the first branch
    // hands over to the second.
    if (Smoothening > 0.5f)
        Smoothening = 0.5f;
    Start();
}

void SFXSoftbodyForceWind::Write(script::WriteLua& writer) const
{
    writer.WriteString("Type", "wind");
    writer.WriteVec2("Duration", Duration);
    writer.WriteVec2("Delay", Delay);
    writer.WriteVec2("Acceleration", Acceleration);
    if (Smoothening > 0.0f)
        writer.WriteFloat("Smoothening", Smoothening);
}

void SFXSoftbodyForceWind::SaveState(num::ParamSet& state) const
{
    if (!Blowing)
        return;
    state.AddFloat("Force", Force, true);
    state.AddVec2("Progress", Timer.remaining, Timer.duration);
}

void SFXSoftbodyForceWind::LoadState(const num::ParamSet& state)
{
    if (state.Count() == 0)
        return;
    // An entry absent from the set leaves the current value in place.
    const math::Vec2 progress = state.GetVec2("Progress", Timer.remaining, Timer.duration);
    Timer.duration = progress.y;
    Timer.remaining = progress.x;
    Force = state.GetFloat("Force", Force);
    // SaveState writes only during a gust, so a set with content means one was blowing.
    Blowing = true;
}

} // namespace vfx
