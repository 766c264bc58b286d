#pragma once
// The per-frame debug-drawing queue. Any code may queue lines, boxes,
// circles, sectors and splines during a frame (screen fractions, colours
// 0xAARRGGBB); the frame renderer draws them all at the end of the frame
// with Render2D, which empties the queues. Each kind of shape has a fixed
// pool built once, so queuing never allocates; a full pool drops the shape
// with a programmer assertion, and shapes lying wholly beyond one screen
// edge are dropped silently.
#include <cstdint>
#include <vector>

#include "engine/dd/debug_draw_batch.h"
#include "engine/dd/debug_draw_primitives.h"
#include "engine/math/vector.h"

namespace math { class Spline2D; }

namespace dd {

class DdMan {
public:
    enum Kind { kLine, kBox, kCircle, kSpline, kFan, kKindCount };

    static constexpr int32_t kLineCapacity = 25000;
    static constexpr int32_t kBoxCapacity = 24000;
    static constexpr int32_t kCircleCapacity = 5000;
    static constexpr int32_t kSplineCapacity = 400;
    static constexpr int32_t kFanCapacity = 100;

    // Built on first use with every pool; lives until process exit.
    static DdMan& Instance();

    // With arrow, a head a fifth of the line long is drawn at `to`.
    void AddLine2D(const math::Vec2& from, const math::Vec2& to, uint32_t colour, bool arrow = false);
    // A filled box is filled in translucent red and outlined in `colour`.
    void AddBox2D(const math::Vec2& corner1, const math::Vec2& corner2, uint32_t colour, bool filled = false);
    // radius is a fraction of the screen height; scale stretches it per axis.
    void AddCircle2D(const math::Vec2& centre, float radius, uint32_t colour, bool filled = false,
                     const math::Vec2& scale = math::Vec2(1.0f, 1.0f));
    // A sector between the two angles (degrees, in either order).
    void AddFan2D(const math::Vec2& centre, float radius, float angleA, float angleB, uint32_t colour,
                  bool filled = false, uint32_t fillColour = 0);
    // The spline is not copied: it must live until Render2D. Never dropped
    // for its position.
    void AddSpline2(const math::Spline2D* spline, float width, uint32_t colour, bool showNodes,
                    const math::Vec2& offset, float scale);

    // Draws everything queued through the renderer, in the order lines,
    // splines, boxes, circles, sectors, and empties every pool. The render
    // and stage states it sets are left as set.
    void Render2D();

    // The render and stage states the debug shapes are drawn with: no
    // texture, alpha blended, the vertex colour as it is.
    static void SetStates(Graphics& renderer);

    // Shapes of that kind waiting for Render2D.
    int32_t QueuedCount(Kind kind) const { return counts_[kind]; }

    DdMan(const DdMan&) = delete;
    DdMan& operator=(const DdMan&) = delete;

private:
    DdMan();
    ~DdMan() = default;

    // The next free record of the pool, counted as queued; null, with a
    // programmer assertion, when the pool is full.
    template <typename Record> Record* Take(std::vector<Record>& pool, Kind kind);
    void Clear();

    int32_t counts_[kKindCount] = {};
    DrawBatch2D batch_;
    std::vector<Line2D> lines_;
    std::vector<Box2D> boxes_;
    std::vector<Circle2D> circles_;
    std::vector<Spline2> splines_;
    std::vector<Fan2D> fans_;
};

} // namespace dd
