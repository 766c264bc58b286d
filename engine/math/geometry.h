#pragma once
// Geometric tests on screen-fraction points (and 3D points for box
// clipping): hit tests, layouts, paths and contacts. Nothing here allocates
// or keeps state.
#include <cstdint>

#include "engine/math/vector.h"

namespace math {

// Outcode bits of a point against a box; 0 is inside (faces count as inside).
enum BoxOutcodeBit : uint32_t {
    OUTCODE_ABOVE_MAX_X = 0x01,
    OUTCODE_BELOW_MIN_X = 0x02,
    OUTCODE_ABOVE_MAX_Y = 0x04,
    OUTCODE_BELOW_MIN_Y = 0x08,
    OUTCODE_BELOW_MIN_Z = 0x10,
    OUTCODE_ABOVE_MAX_Z = 0x20,
};

// Even-odd rule; a count of 0 is never inside.
bool PointInPolygon(const Vec2& point, const Vec2* polygon, int count);

uint32_t BoxOutcode(const Vector3D& point, const Vector3D& boxMax, const Vector3D& boxMin);

// The first end point that lies in the box, else where the segment enters
// the box on P's side. Out may hold a rejected candidate on failure.
bool ClipSegmentToBox(const Vector3D& boxMin, const Vector3D& boxMax, const Vector3D& p,
                      const Vector3D& q, Vector3D& out);
bool ClipSegmentToRect(const Vec2& rectMin, const Vec2& rectMax, const Vec2& p, const Vec2& q,
                       Vec2& out);

// Segments p1-p2 and p3-p4; end points count as hits, near-parallel
// segments never hit and leave out unchanged.
bool IntersectSegments(const Vec2& p1, const Vec2& p2, const Vec2& p3, const Vec2& p4, Vec2& out);

// The foot of p on the line through a and b, clamped to the segment when
// asked. A segment of zero length gives a.
Vec2 ClosestPointOnSegment(const Vec2& a, const Vec2& b, const Vec2& p, bool clamp);
float DistanceToSegment(const Vec2& a, const Vec2& b, const Vec2& p);

// Rectangles by first (upper left) and second (lower right) corner;
// rectangles that only touch do not overlap.
bool RectsOverlap(const Vec2& a0, const Vec2& a1, const Vec2& b0, const Vec2& b1);

// A rectangle turned by degrees (counter-clockwise on screen). position is
// its centre when centred, else its lower right corner (at angle 0).
bool PointInRotatedRect(const Vec2& point, const Vec2& position, const Vec2& size, float degrees,
                        bool centred);

// A circle against a segment of radius r2. On contact (touching included)
// depth is how far they overlap and normal points from the segment to the
// centre.
bool CircleSegmentContact(const Vec2& centre, float r1, const Vec2& a, const Vec2& b, float r2,
                          float& depth, Vec2& normal);

} // namespace math
