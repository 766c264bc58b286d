/*
 * Tests points, segments, rectangles and circles against one another in float arithmetic. Box
 * clipping rests on outcodes, and rectangle clipping lifts its 2D input into a thin box to reuse
 * it. The rotated rectangle is reduced to four corners for the polygon test, and both segment
 * distances come from projecting a point onto the segment and limiting the foot to its ends.
 */
#include "engine/math/geometry.h"

#include <cmath>

#include "engine/math/screen_metrics.h"

namespace math {
namespace {

float Length(const Vec2& v)
{
    return std::sqrt(Dot(v, v));
}

bool Within(float v, float lo, float hi)
{
    return v >= lo && v <= hi;
}

} // namespace

// Counts the edges crossed by a ray running from the point towards larger x; each crossing flips
// the answer. An edge counts only when its ends lie on different sides of point.y, which makes a
// shared vertex count once and keeps the divisor from being 0.
bool PointInPolygon(const Vec2& point, const Vec2* polygon, int count)
{
    bool inside = false;
    for (int i = 0, j = count - 1; i < count; j = i++) {
        const Vec2& vi = polygon[i];
        const Vec2& vj = polygon[j];
        if ((vi.y > point.y) != (vj.y > point.y) &&
            point.x < (point.y - vi.y) * (vj.x - vi.x) / (vj.y - vi.y) + vi.x)
            inside = !inside;
    }
    return inside;
}

// Takes boxMax before boxMin, the reverse of ClipSegmentToBox. At most one bit is set per axis.
uint32_t BoxOutcode(const Vector3D& point, const Vector3D& boxMax, const Vector3D& boxMin)
{
    uint32_t code = 0;
    if (point.x > boxMax.x)
        code |= OUTCODE_ABOVE_MAX_X;
    else if (point.x < boxMin.x)
        code |= OUTCODE_BELOW_MIN_X;
    if (point.y > boxMax.y)
        code |= OUTCODE_ABOVE_MAX_Y;
    else if (point.y < boxMin.y)
        code |= OUTCODE_BELOW_MIN_Y;
    if (point.z > boxMax.z)
        code |= OUTCODE_ABOVE_MAX_Z;
    else if (point.z < boxMin.z)
        code |= OUTCODE_BELOW_MIN_Z;
    return code;
}

bool ClipSegmentToBox(const Vector3D& boxMin, const Vector3D& boxMax, const Vector3D& p,
                      const Vector3D& q, Vector3D& out)
{
    const uint32_t c0 = BoxOutcode(p, boxMax, boxMin);
    if (c0 == 0) {
        out = p;
        return true;
    }
    const uint32_t c1 = BoxOutcode(q, boxMax, boxMin);
    if (c1 == 0) {
        out = q;
        return true;
    }
    // Both ends lie beyond the same face, so no part of the segment can reach the box.
    if (c0 & c1)
        return false;

    // The divisions cannot be by zero: P lies outside a face that Q does not
    // share, so the two differ along that axis.
    if (c0 & (OUTCODE_ABOVE_MAX_X | OUTCODE_BELOW_MIN_X)) {
        // A hit on a face's plane counts only if it lies within the face, hence the check on the
        // other two axes. With x and y in [0, 2] and z inside, P (-1, -2) and Q (3, 2) meet x = 0
        // at y = -1, which is rejected, and then y = 0 at x = 1, which is the entry.
        const float x = (c0 & OUTCODE_ABOVE_MAX_X) ? boxMax.x : boxMin.x;
        out = Vector3D(x, p.y + (q.y - p.y) * (x - p.x) / (q.x - p.x),
                       p.z + (q.z - p.z) * (x - p.x) / (q.x - p.x));
        if (Within(out.y, boxMin.y, boxMax.y) && Within(out.z, boxMin.z, boxMax.z))
            return true;
    }
    if (c0 & (OUTCODE_ABOVE_MAX_Y | OUTCODE_BELOW_MIN_Y)) {
        const float y = (c0 & OUTCODE_ABOVE_MAX_Y) ? boxMax.y : boxMin.y;
        out = Vector3D(p.x + (q.x - p.x) * (y - p.y) / (q.y - p.y), y,
                       p.z + (q.z - p.z) * (y - p.y) / (q.y - p.y));
        if (Within(out.x, boxMin.x, boxMax.x) && Within(out.z, boxMin.z, boxMax.z))
            return true;
    }
    if (c0 & (OUTCODE_ABOVE_MAX_Z | OUTCODE_BELOW_MIN_Z)) {
        const float z = (c0 & OUTCODE_ABOVE_MAX_Z) ? boxMax.z : boxMin.z;
        out = Vector3D(p.x + (q.x - p.x) * (z - p.z) / (q.z - p.z),
                       p.y + (q.y - p.y) * (z - p.z) / (q.z - p.z), z);
        if (Within(out.x, boxMin.x, boxMax.x) && Within(out.y, boxMin.y, boxMax.y))
            return true;
    }
    return false;
}

bool ClipSegmentToRect(const Vec2& rectMin, const Vec2& rectMax, const Vec2& p, const Vec2& q,
                       Vec2& out)
{
    Vector3D hit;
    // The segment lies at z = 0 between the faces at -1 and 1, so z never decides. The local hit
    // keeps out unchanged on failure.
    if (!ClipSegmentToBox(Vector3D(rectMin.x, rectMin.y, -1.0f), Vector3D(rectMax.x, rectMax.y, 1.0f),
                          Vector3D(p.x, p.y, 0.0f), Vector3D(q.x, q.y, 0.0f), hit))
        return false;
    out = Vec2(hit.x, hit.y);
    return true;
}

bool IntersectSegments(const Vec2& p1, const Vec2& p2, const Vec2& p3, const Vec2& p4, Vec2& out)
{
    // t is the fraction along p1-p2 and u the one along p3-p4; both must lie in [0, 1]. For (0,
    // 0)-(2, 0) and (1, -1)-(1, 3), det is 8, t is 0.5 and u is 0.25, so out is (1, 0).
    const Vec2 d1 = p2 - p1;
    const Vec2 d2 = p4 - p3;
    const float det = d1.x * d2.y - d2.x * d1.y;
    if (det > -0.000001f && det < 0.000001f)
        return false;
    const float r = 1.0f / det;
    const float t = (d2.x * (p1.y - p3.y) - (p1.x - p3.x) * d2.y) * r;
    if (t < 0.0f || t > 1.0f)
        return false;
    const float u = (d1.x * (p1.y - p3.y) - (p1.x - p3.x) * d1.y) * r;
    if (u < 0.0f || u > 1.0f)
        return false;
    out = p1 + d1 * t;
    return true;
}

Vec2 ClosestPointOnSegment(const Vec2& a, const Vec2& b, const Vec2& p, bool clamp)
{
    const Vec2 d = b - a;
    const float lengthSq = Dot(d, d);
    // A point segment has no direction; its only point is the answer.
    if (lengthSq == 0.0f)
        return a;
    // The projection is 0 at a and 1 at b; unclamped, the result may lie beyond either end.
    float t = Dot(d, p - a) / lengthSq;
    if (clamp)
        t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    return a + d * t;
}

float DistanceToSegment(const Vec2& a, const Vec2& b, const Vec2& p)
{
    return Length(p - ClosestPointOnSegment(a, b, p, true));
}

bool RectsOverlap(const Vec2& a0, const Vec2& a1, const Vec2& b0, const Vec2& b1)
{
    // Half sizes keep their signs: the second corner must be right of and
    // below the first.
    const Vec2 halfA = (a1 - a0) * 0.5f;
    const Vec2 halfB = (b1 - b0) * 0.5f;
    // The distance between the centres, compared per axis with the sum of the half sizes: spans
    // 0..2 and 1..3 give 1 < 2 and overlap.
    const Vec2 gap = (b0 + halfB) - (a0 + halfA);
    return std::fabs(gap.x) < halfB.x + halfA.x && std::fabs(gap.y) < halfB.y + halfA.y;
}

bool PointInRotatedRect(const Vec2& point, const Vec2& position, const Vec2& size, float degrees,
                        bool centred)
{
    const float r = degrees * kDegToRad;
    // At angle 0 up is about (0, -1), since y points down, and right about (1, 0).
    const Vec2 up(-std::sin(r), -std::sin(r + 1.57079f));
    // Only the right vector carries the aspect, as the content expects.
    const Vec2 right(-up.y, up.x * GetScreenMetrics().widthOverHeight);
    Vec2 corners[4];
    // The corners run lower right, upper right, upper left, lower left (at angle 0); the polygon
    // test needs them in order around the outline.
    corners[0] = centred ? position + right * (size.x / 2.0f) - up * (size.y / 2.0f) : position;
    corners[1] = corners[0] + up * size.y;
    corners[2] = corners[1] - right * size.x;
    corners[3] = corners[2] - up * size.y;
    return PointInPolygon(point, corners, 4);
}

bool CircleSegmentContact(const Vec2& centre, float r1, const Vec2& a, const Vec2& b, float r2,
                          float& depth, Vec2& normal)
{
    const Vec2 d = b - a;
    const float length = Length(d);
    // Guards the division below; a segment this short never makes contact, and depth and normal
    // stay unwritten.
    if (length < 0.000001f)
        return false;
    const float t = Dot(d, centre - a) / (length * length);
    const Vec2 foot = t < 0.0f ? a : (t > 1.0f ? b : a + d * t);
    const float dist = Length(centre - foot);
    const float reach = r1 + r2;
    if (dist > reach)
        return false;
    // A circle of radius 2 at (0, 3) over a segment on y = 0 with r2 = 2 has its foot 3 away and a
    // reach of 4, so depth is 1.
    depth = reach - dist;
    normal = centre - foot;
    normal.Normalize();
    return true;
}

} // namespace math
