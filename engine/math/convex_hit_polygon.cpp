/*
 * Tests a point against a convex polygon by checking which side of each edge it lies on, using
 * transformed corners that the first test after AddCorner works out and stores in the polygon.
 */
#include "engine/math/convex_hit_polygon.h"

namespace math {

void ConvexHitPolygon::AddCorner(const Vec2& corner)
{
    if (cornerCount >= kMaxCorners)
        return;
    corners[cornerCount++] = corner;
    cacheValid = false;
}

bool PointInConvexHitPolygon(const Vec2& point, ConvexHitPolygon& polygon)
{
    const int32_t count = polygon.cornerCount;
    if (count <= 0 || count > ConvexHitPolygon::kMaxCorners)
        return false;
    if (!polygon.cacheValid) {
        for (int32_t i = 0; i < count; ++i) {
            Vec2 corner(polygon.corners[i].x * polygon.scale.x, polygon.corners[i].y * polygon.scale.y);
            polygon.transformed[i] = corner.Rotate(polygon.angle) + polygon.position;
        }
        polygon.cacheValid = true;
    }
    for (int32_t i = 0; i < count; ++i) {
        const Vec2& from = polygon.transformed[i];
        // The modulo closes the outline: the last corner's edge leads back to corner 0.
        const Vec2 edge = polygon.transformed[(i + 1) % count] - from;
        const Vec2 p = point - from;
        if (edge.y * p.x - edge.x * p.y < 0.0f)
            return false;
    }
    return true;
}

} // namespace math
