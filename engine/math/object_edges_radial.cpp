// The radial rays: from the centre of the bounding rectangle, one ray every
// few degrees, each ending where it leaves the shape.
#include <algorithm>
#include <cmath>

#include "engine/math/object_edges.h"
#include "engine/math/screen_metrics.h"

namespace math {

Vec2 ObjectEdge::CastRay(const ObjectEdgeBase& source, const Vec2& centre, const Vec2& dir, float granularity,
                         float offset, bool interpolate)
{
    // Both axes use the horizontal pixel.
    const float width = static_cast<float>(GetScreenMetrics().width);
    const float step = AtLeastOnePixel(granularity) / width;
    const float off = offset / width;
    bool entered = false;
    Vec2 prev = centre;
    Vec2 probe = centre;
    for (float t = 0.0f; t <= 1.0f; t += step) {
        probe = centre + dir * t;
        if (!entered) {
            entered = source.Contains(probe);
        } else if (!source.Contains(probe) || source.IsOutside(probe)) {
            const Vec2 exit = interpolate ? (prev + probe) * 0.5f : probe;
            return exit + dir * off;
        }
        prev = probe;
    }
    return probe;
}

void ObjectEdge::BuildRadial(const ObjectEdgeBase& source, float granularity, float offset, bool interpolate)
{
    const Vec2 origin = source.GetOrigin();
    const Vec2 size = source.GetSize();
    const Vec2 centre = origin + size * 0.5f;
    // Whole degrees between rays; one ray at 0 when the step is a full turn.
    const int angleStep = static_cast<int>(std::min(std::ceil(AtLeastOnePixel(granularity)), 360.0f));
    for (int deg = 0; deg < 360; deg += angleStep) {
        const float r = static_cast<float>(deg) * kDegToRad;
        // Up at 0 degrees, turning counter-clockwise on screen.
        const Vec2 dir(-std::sin(r), -std::sin(r + 1.57079f));
        AddPoint(CastRay(source, centre, dir, granularity, offset, interpolate) - origin);
    }
}

} // namespace math
