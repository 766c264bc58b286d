/*
 * Maps a fraction of travel time to a point on a chain of lines, and loads, saves, draws and
 * hit-tests that chain. UpdateLengths works out each line's share of the whole, PointAt walks
 * those shares, and TravelProgress supplies the fraction. Whoever changes the lines must call
 * UpdateLengths afterwards, or the head moves by stale shares. The particle system is borrowed
 * from the cache and goes back when it is replaced or the path is destroyed.
 */
#include "engine/vfx/particles/vfx_part_grid.h"

#include <algorithm>
#include <cmath>

#include "engine/dd/dd_man.h"
#include "engine/math/colour.h"
#include "engine/math/geometry.h"
#include "engine/math/screen_metrics.h"
#include "engine/part2d/part2d_cache.h"
#include "engine/render/fonts/font_manager.h"
#include "engine/script/lua_readers.h"
#include "engine/script/write_lua.h"

namespace vfx {

namespace {

// Counters whose duration is at most this count as having no length.
constexpr float kNoDuration = 0.00001f;
// A line starting this many pixels from the previous end starts a new chain.
constexpr float kChainGapPixels = 5.0f;

// The name as the file keeps it: backslashes become slashes (the writer
// escapes the quotes).
std::string FileName(const std::string& name)
{
    std::string text = name;
    std::replace(text.begin(), text.end(), '\\', '/');
    return text;
}

} // namespace

VFXPartGrid::VFXPartGrid()
{
    travel.Start(10.0f);
}

VFXPartGrid::~VFXPartGrid()
{
    // The cache hands these systems out, so the path returns its own instead of deleting it.
    part2d::Part2DCache::Get().Release(particles);
}

math::Vec2 VFXPartGrid::PointAt(float t) const
{
    if (lines.empty())
        return math::Vec2(0.0f, 0.0f);
    // A line of no length takes no time: the head jumps over it.
    for (const GridLine& line : lines) {
        // With shares 0.25 and 0.75, t = 0.4 passes the first line, leaving 0.15, and lands 0.15 /
        // 0.75 = 0.2 along the second. The check for a positive share also keeps the division from
        // meeting zero.
        if (line.Share > 0.0f && t <= line.Share)
            return line.From + (line.To - line.From) * (t / line.Share);
        t -= line.Share;
    }
    // Reached past the end, when rounding leaves a small rest, or when no line has a share.
    return lines.back().To;
}

void VFXPartGrid::UpdateLengths()
{
    // Two passes, since a share needs the full sum: lengths 0.3 and 0.1 give 0.75 and 0.25.
    // Lengths are in screen fractions, so the head's speed is uniform in those, not in pixels.
    float total = 0.0f;
    for (GridLine& line : lines) {
        const math::Vec2 d = line.To - line.From;
        line.Length = std::sqrt(d.x * d.x + d.y * d.y);
        total += line.Length;
    }
    // A path of no length has no shares: its head stands at the last end.
    for (GridLine& line : lines)
        line.Share = total > 0.0f ? line.Length / total : 0.0f;
    travel.Restart();
}

float VFXPartGrid::TravelProgress() const
{
    // Keeps the division below away from a zero duration.
    if (travel.duration <= kNoDuration)
        return 0.0f;
    // The clamp matters after StopAll: remaining -1 over a duration of 2 gives 1.5, held to 1, so
    // the head rests at the end.
    return std::clamp(1.0f - travel.remaining / travel.duration, 0.0f, 1.0f);
}

void VFXPartGrid::Load(const luaplus::Value& entry)
{
    SetParticleSystem(script::GetString(entry, "ParticleSystem", ""));
    delay.Start(script::GetFloat(entry, "Delay", 0.0f));
    travel.Start(script::GetFloat(entry, "Progress", 0.0f));
    lines.clear();
    script::ForEachTable(script::GetField(entry, "Lines"), [this](const luaplus::Value& line) {
        GridLine added;
        added.From = script::GetVec2(line, "From", math::Vec2(0.0f, 0.0f));
        added.To = script::GetVec2(line, "To", math::Vec2(0.0f, 0.0f));
        lines.push_back(added);
    });
    // Must follow the last line read: new lines start with a Share of 1, which would keep the head
    // on the first one.
    UpdateLengths();
}

void VFXPartGrid::Write(script::WriteLua& writer) const
{
    writer.BeginTable("");
    writer.WriteString("ParticleSystem", FileName(particleName));
    // Durations are written, not remaining times, so saving in mid-travel stores the settings and
    // not the progress.
    writer.WriteFloat("Delay", delay.duration);
    writer.WriteFloat("Progress", travel.duration);
    writer.BeginTable("Lines");
    for (const GridLine& line : lines) {
        writer.BeginTable("");
        writer.WriteVec2("From", line.From);
        writer.WriteVec2("To", line.To);
        writer.EndTable(true);
    }
    writer.EndTable(true);
    writer.EndTable(true);
}

void VFXPartGrid::SetParticleSystem(const std::string& name)
{
    part2d::Part2DCache& cache = part2d::Part2DCache::Get();
    cache.Release(particles);
    particles = name.empty() ? nullptr : cache.Acquire(name, 5, false);
    // Kept whatever Acquire returned, so Write still saves the name.
    particleName = name;
}

void VFXPartGrid::SetSprite(const std::string& name)
{
    if (name.empty())
        sprite.Release();
    else
        sprite.Create(name, math::Vec2(0.0f, 0.0f), math::Vec2(1.0f, 1.0f), false);
    spriteName = name;
}

void VFXPartGrid::CopySettingsFrom(const VFXPartGrid& other)
{
    // Copying onto itself would swap the particle system and start both counters again for
    // nothing.
    if (&other == this)
        return;
    SetParticleSystem(other.particleName);
    travel.Start(other.travel.duration);
    delay.Start(other.delay.duration);
}

void VFXPartGrid::DrawDebug(const math::Vec2& view, float scale) const
{
    if (lines.empty())
        return;
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    const float alpha = selected ? 1.0f : 120.0f / 255.0f;
    const uint32_t white = math::MakeARGB(1.0f, 1.0f, 1.0f, alpha);
    dd::DdMan& dd = dd::DdMan::Instance();
    FontManager& fonts = FontManager::Get();
    const math::Vec2 below(0.0f, 10.0f * screen.invHeight);
    int32_t label = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        const GridLine& line = lines[i];
        dd.AddLine2D((line.From - view) * scale, (line.To - view) * scale, white);
        if (!selected)
            continue;
        // The first line has no predecessor, so its gap is zero and the i == 0 test below starts
        // its chain.
        const math::Vec2 gap = line.From - (i > 0 ? lines[i - 1].To : line.From);
        // A chain's first point gets its own number; joined points share one. Lines A-B and B-C,
        // then a distant D-E, are numbered A 0, B 1, C 2, D 3, E 4.
        const bool chainStart = i == 0 || std::hypot(gap.x, gap.y) >= kChainGapPixels * screen.invWidth;
        if (chainStart)
            fonts.PrintfCentered((line.From - view) * scale + below, "%i", label++);
        fonts.PrintfCentered((line.To - view) * scale + below, "%i", label++);
    }
    const math::Vec2 head = (PointAt(TravelProgress()) - view) * scale;
    const math::Vec2 half(3.0f * scale * screen.invWidth, 3.0f * scale * screen.invHeight);
    dd.AddBox2D(head - half, head + half, math::MakeARGB(1.0f, 0.0f, 0.0f, alpha));
    if (selected)
        fonts.Printf(math::Vec2(0.0f, 0.0f), "Delay : %.2f\nDuration : %.2f\n", delay.duration, travel.duration);
}

bool VFXPartGrid::HitTest(const math::Vec2& point) const
{
    // On a screen 1000 pixels high the reach is 0.01 in screen fractions. A path without lines is
    // never hit.
    const float reach = kHitPixels * math::GetScreenMetrics().invHeight;
    return std::any_of(lines.begin(), lines.end(), [&](const GridLine& line) {
        return math::DistanceToSegment(line.From, line.To, point) < reach;
    });
}

} // namespace vfx
