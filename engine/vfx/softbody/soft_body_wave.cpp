/*
 * Adds a sine offset to the height of a soft body's loose points. Start, which Read also calls,
 * resets the phase and the stored offsets. Apply advances the phase and matches offsets to points
 * by index, so the points must keep their order between steps.
 */
#include "engine/vfx/softbody/soft_body_wave.h"

#include <cmath>

#include "engine/script/lua_readers.h"
#include "engine/script/write_lua.h"

namespace vfx {

void SFXSoftbodyForceWave::Start()
{
    Phase = 0.0f;
    LastOffsets.clear();
}

void SFXSoftbodyForceWave::Apply(float dt, std::vector<SoftbodyPoint>& points)
{
    Phase += TimeScale * dt;
    // Offsets begin at zero; a grid whose point count changed starts over.
    if (LastOffsets.size() != points.size())
        LastOffsets.assign(points.size(), 0.0f);
    for (size_t i = 0; i < points.size(); ++i) {
        SoftbodyPoint& point = points[i];
        if (point.fixed)
            continue;
        math::Vec2 rest;
        const float x0 = Softbody && Softbody->RestPosition(point.column, point.row, rest) ? rest.x : 0.0f;
        const float offset = Amplitude * std::sin((HorzScale * x0 + Phase) * 6.28318f);
        // Adding the whole offset each step would pile it up. With Amplitude 0.1 and x0 0, phase
        // 0.25 gives 0.1 and phase 0.5 about 0, so the second step moves the point by -0.1.
        point.y += offset - LastOffsets[i];
        LastOffsets[i] = offset;
    }
}

void SFXSoftbodyForceWave::Read(const luaplus::Value& table)
{
    Amplitude = script::GetFloat(table, "Amplitude", 0.0f);
    HorzScale = script::GetFloat(table, "HorzScale", 0.0f);
    TimeScale = script::GetFloat(table, "TimeScale", 1.0f);
    Start();
}

void SFXSoftbodyForceWave::Write(script::WriteLua& writer) const
{
    writer.WriteFloat("Amplitude", Amplitude);
    writer.WriteFloat("HorzScale", HorzScale);
    writer.WriteFloat("TimeScale", TimeScale);
}

} // namespace vfx
