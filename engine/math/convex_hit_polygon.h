#pragma once
// A convex polygon of up to 16 corners for hit tests, with the corners
// after scale and rotation kept until a corner is added. A plain value: it
// owns no memory and is copied as it stands. The corners go in the order
// of the edges; a point is inside when it lies on the inner side of every
// edge, so one winding holds its inside points and the other none.
#include <cstdint>

#include "engine/math/vector.h"

namespace math {

struct ConvexHitPolygon {
    static constexpr int32_t kMaxCorners = 16;

    // A corner while fewer than 16 are in use; a further one is ignored.
    void AddCorner(const Vec2& corner);

    int32_t identifier = -1;
    Vec2 position{0.0f, 0.0f};
    Vec2 scale{1.0f, 1.0f};
    float angle = 0.0f; // degrees, as Vec2::Rotate turns
    bool cacheValid = false;
    int32_t cornerCount = 0;
    Vec2 corners[kMaxCorners];
    Vec2 transformed[kMaxCorners];
};

// Whether the point lies inside or on the polygon: each corner scaled,
// turned by the angle and moved by the position (worked out once, until
// the corners change); no corners contain no point.
bool PointInConvexHitPolygon(const Vec2& point, ConvexHitPolygon& polygon);

} // namespace math
