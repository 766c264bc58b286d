#pragma once
// One particle path of a grid set: a polyline, a start delay and a travel
// time. Once the delay has run out an emission head runs along the
// polyline at uniform speed over the travel time and has the path's
// particle system emit where it is; a sprite may ride on the head. The set
// (vfx_grid_set.h) drives its paths; the particle grid editor edits them.
// Positions are screen fractions of the room. Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/counter.h"
#include "engine/math/vector.h"
#include "engine/ui/sprites/ui_sprite.h"

namespace luaplus {
class Value;
}
namespace part2d {
class Part2DSystem;
}
namespace script {
class WriteLua;
}

namespace vfx {

struct GridLine {
    math::Vec2 From;
    math::Vec2 To;
    float Length = 1.0f; // |To - From|, after UpdateLengths
    float Share = 1.0f;  // Length over the sum of the path's Lengths
};

class VFXPartGrid {
public:
    // The head's hit distance, in pixels of the screen's height.
    static constexpr float kHitPixels = 10.0f;
    // The emission box around the head, in pixels.
    static constexpr float kEmitPixels = 3.0f;

    VFXPartGrid();
    virtual ~VFXPartGrid();
    VFXPartGrid(const VFXPartGrid&) = delete;
    VFXPartGrid& operator=(const VFXPartGrid&) = delete;

    // The point at fraction t of the whole polyline: (0, 0) without lines,
    // the last line's To beyond the end. Gaps between lines take no time.
    math::Vec2 PointAt(float t) const;
    // Recomputes every Length and Share; the travel starts again.
    void UpdateLengths();
    // One grid entry of a grid-set file.
    void Load(const luaplus::Value& entry);
    // One grid entry; the caller leaves out paths without lines.
    void Write(script::WriteLua& writer) const;
    // A copy of the named file's system from the particle system cache;
    // the previous one goes back to the cache.
    void SetParticleSystem(const std::string& name);
    // Loads the head's picture; an empty name drops it.
    void SetSprite(const std::string& name);
    // The particle system and both durations of the other path.
    void CopySettingsFrom(const VFXPartGrid& other);
    // The polyline, the head and, on the selected path, the point numbers.
    void DrawDebug(const math::Vec2& view, float scale) const;
    // Closer than kHitPixels to one of the lines.
    bool HitTest(const math::Vec2& point) const;

    // 1 - remaining / duration of the travel, within [0, 1]; 0 for a
    // duration of (nearly) nothing.
    float TravelProgress() const;

    std::vector<GridLine> lines;
    math::Counter travel;
    math::Counter delay;
    part2d::Part2DSystem* particles = nullptr; // from the cache, given back
    bool selected = false;
    std::string particleName;
    std::string spriteName; // the editor's, never saved
    ui::UISprite sprite;
};

} // namespace vfx
