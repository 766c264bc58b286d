#pragma once
// A guide line of a physical puzzle that slider pieces move along: a spline
// sampled 0.001 apart. A path needs two nodes to be written; one with fewer
// stays in the puzzle with an empty spline.
#include <cstdint>

#include "engine/math/spline_cache.h"

namespace luaplus {
class Value;
}
namespace script {
class WriteLua;
}

namespace puzzle {

class Puzzle;

class PuzzlePath {
public:
    static constexpr int kMaxNodes = 50;
    static constexpr float kSpacing = 0.001f;
    // Pixels (screen heights) from a segment that still count as on it.
    static constexpr float kPickPixels = 15.0f;

    explicit PuzzlePath(Puzzle* owner) : owner(owner) {}
    virtual ~PuzzlePath() = default;
    PuzzlePath(const PuzzlePath&) = delete;
    PuzzlePath& operator=(const PuzzlePath&) = delete;

    // The spline at its own coordinates (the view is not applied).
    virtual void RenderDebug(const math::Vec2& view, float zoom);
    virtual void Save(script::WriteLua& writer);
    virtual void Load(const luaplus::Value& table);
    virtual bool CanDelete() { return true; }
    virtual bool IsDead() { return dead; }

    // Near a straight segment between two nodes, beside its inner part.
    bool HitTest(const math::Vec2& point) const;
    // When set, the puzzle forgets the path.
    void SetDead(bool flag);
    void CopySpline(const math::Spline2D& other);
    void AssignFreeId();

    Puzzle* owner;
    int32_t id = -1;
    bool dead = false;
    math::SplineCache2D spline{kSpacing, kMaxNodes};
};

} // namespace puzzle
