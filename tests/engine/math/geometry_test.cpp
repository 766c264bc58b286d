#include "engine/math/geometry.h"

#include <gtest/gtest.h>

#include "engine/math/screen_metrics.h"
#include "tests/engine/math/expect_vec.h"

namespace math {
namespace {

using mathtest::within::ExpectVec;

TEST(PointInPolygon, UnitSquareAndItsEdges)
{
    const Vec2 square[] = {{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}};
    const struct {
        Vec2 p;
        bool inside;
    } cases[] = {
        {{0.5f, 0.5f}, true},  {{1.5f, 0.5f}, false}, {{-0.1f, 0.5f}, false},
        {{0.0f, 0.5f}, true},  {{1.0f, 0.5f}, false}, {{0.5f, -0.01f}, false},
        {{0.5f, 1.01f}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PointInPolygon(c.p, square, 4), c.inside) << c.p.x << ", " << c.p.y;
    EXPECT_FALSE(PointInPolygon(Vec2(0.5f, 0.5f), square, 0));
    EXPECT_FALSE(PointInPolygon(Vec2(0.5f, 0.5f), nullptr, 0));
}

TEST(PointInPolygon, ConcaveOutlineUsesEvenOdd)
{
    // A U shape: the notch between the arms is outside.
    const Vec2 u[] = {{0, 0}, {1, 0}, {1, 1}, {0.7f, 1}, {0.7f, 0.3f}, {0.3f, 0.3f}, {0.3f, 1}, {0, 1}};
    EXPECT_TRUE(PointInPolygon(Vec2(0.15f, 0.8f), u, 8));
    EXPECT_TRUE(PointInPolygon(Vec2(0.85f, 0.8f), u, 8));
    EXPECT_TRUE(PointInPolygon(Vec2(0.5f, 0.15f), u, 8));
    EXPECT_FALSE(PointInPolygon(Vec2(0.5f, 0.8f), u, 8));
}

TEST(BoxOutcode, BitsPerFace)
{
    const Vector3D lo(0, 0, 0), hi(1, 1, 1);
    const struct {
        Vector3D p;
        uint32_t code;
    } cases[] = {
        {{0.5f, 0.5f, 0.5f}, 0u},    {{1.0f, 0.0f, 1.0f}, 0u},  // faces are inside
        {{2, 0.5f, 0.5f}, 0x01u},    {{-1, 0.5f, 0.5f}, 0x02u}, {{0.5f, 2, 0.5f}, 0x04u},
        {{0.5f, -1, 0.5f}, 0x08u},   {{0.5f, 0.5f, -1}, 0x10u}, {{0.5f, 0.5f, 2}, 0x20u},
        {{-1, 0.5f, 2}, 0x22u},      {{2, 2, 2}, 0x25u},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BoxOutcode(c.p, hi, lo), c.code) << c.p.x << ", " << c.p.y << ", " << c.p.z;
}

TEST(ClipSegmentToBox, EndPointsAndEntries)
{
    const Vector3D lo(0, 0, 0), hi(1, 1, 1);
    Vector3D out;
    // P inside wins, not a point on a face.
    ASSERT_TRUE(ClipSegmentToBox(lo, hi, Vector3D(0.5f, 0.5f, 0.5f), Vector3D(3, 0.5f, 0.5f), out));
    ExpectVec(out, 0.5f, 0.5f, 0.5f);
    // Q inside comes next.
    ASSERT_TRUE(ClipSegmentToBox(lo, hi, Vector3D(3, 0.5f, 0.5f), Vector3D(0.25f, 0.5f, 0.5f), out));
    ExpectVec(out, 0.25f, 0.5f, 0.5f);
    // Both outside: where it enters on P's side.
    ASSERT_TRUE(ClipSegmentToBox(lo, hi, Vector3D(-1, 0.5f, 0.5f), Vector3D(2, 0.5f, 0.5f), out));
    ExpectVec(out, 0.0f, 0.5f, 0.5f);
    ASSERT_TRUE(ClipSegmentToBox(lo, hi, Vector3D(0.5f, 3, 0.2f), Vector3D(0.5f, -1, 0.6f), out));
    ExpectVec(out, 0.5f, 1.0f, 0.4f);
    ASSERT_TRUE(ClipSegmentToBox(lo, hi, Vector3D(0.5f, 0.5f, -2), Vector3D(0.5f, 0.5f, 2), out));
    ExpectVec(out, 0.5f, 0.5f, 0.0f);
    // P beyond x and y: the x face misses (y 1.5 there), the y face takes it.
    ASSERT_TRUE(ClipSegmentToBox(lo, hi, Vector3D(1.1f, 2.0f, 0.5f), Vector3D(0.5f, -1.0f, 0.5f), out));
    ExpectVec(out, 0.9f, 1.0f, 0.5f);
}

TEST(ClipSegmentToBox, Misses)
{
    const Vector3D lo(0, 0, 0), hi(1, 1, 1);
    Vector3D out;
    // Both beyond the same face.
    EXPECT_FALSE(ClipSegmentToBox(lo, hi, Vector3D(2, 0, 0), Vector3D(3, 1, 1), out));
    // Passing by a corner.
    EXPECT_FALSE(ClipSegmentToBox(lo, hi, Vector3D(0.5f, 2.0f, 0.5f), Vector3D(2.0f, 0.5f, 0.5f), out));
}

TEST(ClipSegmentToRect, FlatBox)
{
    Vec2 out;
    ASSERT_TRUE(ClipSegmentToRect(Vec2(0, 0), Vec2(1, 1), Vec2(-1, 0.5f), Vec2(2, 0.5f), out));
    ExpectVec(out, 0.0f, 0.5f);
    ASSERT_TRUE(ClipSegmentToRect(Vec2(0, 0), Vec2(1, 1), Vec2(0.2f, 0.3f), Vec2(2, 0.5f), out));
    ExpectVec(out, 0.2f, 0.3f);
    EXPECT_FALSE(ClipSegmentToRect(Vec2(0, 0), Vec2(1, 1), Vec2(-1, -1), Vec2(-2, 3), out));
}

TEST(IntersectSegments, HitsMissesAndParallels)
{
    Vec2 out;
    ASSERT_TRUE(IntersectSegments(Vec2(0, 0), Vec2(1, 0), Vec2(1, -1), Vec2(1, 1), out));
    ExpectVec(out, 1.0f, 0.0f);
    ASSERT_TRUE(IntersectSegments(Vec2(0, 0), Vec2(1, 1), Vec2(0, 1), Vec2(1, 0), out));
    ExpectVec(out, 0.5f, 0.5f);
    // Lines cross outside one segment.
    EXPECT_FALSE(IntersectSegments(Vec2(0, 0), Vec2(1, 0), Vec2(2, -1), Vec2(2, 1), out));
    EXPECT_FALSE(IntersectSegments(Vec2(0, 0), Vec2(1, 0), Vec2(0.5f, 0.5f), Vec2(0.5f, 2), out));

    out = Vec2(7, 7);
    EXPECT_FALSE(IntersectSegments(Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1), out));
    EXPECT_FALSE(IntersectSegments(Vec2(0, 0), Vec2(1, 0), Vec2(0.2f, 0), Vec2(0.8f, 0), out));
    ExpectVec(out, 7.0f, 7.0f);
}

TEST(ClosestPointOnSegment, ClampAndDistance)
{
    ExpectVec(ClosestPointOnSegment(Vec2(0, 0), Vec2(1, 0), Vec2(2, 1), false), 2.0f, 0.0f);
    ExpectVec(ClosestPointOnSegment(Vec2(0, 0), Vec2(1, 0), Vec2(2, 1), true), 1.0f, 0.0f);
    ExpectVec(ClosestPointOnSegment(Vec2(0, 0), Vec2(1, 0), Vec2(-2, 1), true), 0.0f, 0.0f);
    ExpectVec(ClosestPointOnSegment(Vec2(0, 0), Vec2(2, 2), Vec2(0, 2), true), 1.0f, 1.0f);

    EXPECT_NEAR(DistanceToSegment(Vec2(0, 0), Vec2(1, 0), Vec2(0.5f, 0.3f)), 0.3f, 1e-6f);
    EXPECT_NEAR(DistanceToSegment(Vec2(0, 0), Vec2(1, 0), Vec2(4, 4)), 5.0f, 1e-5f);
    // A segment of zero length is its one point, not a NaN.
    ExpectVec(ClosestPointOnSegment(Vec2(0.3f, 0.3f), Vec2(0.3f, 0.3f), Vec2(0.6f, 0.7f), false), 0.3f, 0.3f);
    EXPECT_NEAR(DistanceToSegment(Vec2(0, 0), Vec2(0, 0), Vec2(3, 4)), 5.0f, 1e-5f);
}

TEST(RectsOverlap, StrictPerAxis)
{
    const struct {
        Vec2 b0, b1;
        bool overlap;
    } cases[] = {
        {{0.5f, 0.5f}, {1.5f, 1.5f}, true},
        {{1.0f, 0.0f}, {2.0f, 1.0f}, false}, // shares an edge
        {{0.0f, 1.0f}, {1.0f, 2.0f}, false},
        {{0.2f, 0.2f}, {0.4f, 0.4f}, true},  // inside
        {{2.0f, 2.0f}, {3.0f, 3.0f}, false},
        {{0.5f, 1.5f}, {1.5f, 2.5f}, false}, // overlaps in x only
    };
    for (const auto& c : cases)
        EXPECT_EQ(RectsOverlap(Vec2(0, 0), Vec2(1, 1), c.b0, c.b1), c.overlap) << c.b0.x << ", " << c.b0.y;
}

// Tests that change the screen size leave the default behind.
class RotatedRect : public ::testing::Test {
protected:
    void TearDown() override { SetScreenSize(800, 600); }
};

TEST_F(RotatedRect, CentredAndCornerAnchored)
{
    SetScreenSize(800, 800);
    // A 0.4 x 0.2 rectangle centred on (0.5, 0.5).
    EXPECT_TRUE(PointInRotatedRect(Vec2(0.5f, 0.5f), Vec2(0.5f, 0.5f), Vec2(0.4f, 0.2f), 0.0f, true));
    EXPECT_TRUE(PointInRotatedRect(Vec2(0.65f, 0.55f), Vec2(0.5f, 0.5f), Vec2(0.4f, 0.2f), 0.0f, true));
    EXPECT_FALSE(PointInRotatedRect(Vec2(0.5f, 0.65f), Vec2(0.5f, 0.5f), Vec2(0.4f, 0.2f), 0.0f, true));
    // Turned a quarter, it stands upright.
    EXPECT_TRUE(PointInRotatedRect(Vec2(0.5f, 0.65f), Vec2(0.5f, 0.5f), Vec2(0.4f, 0.2f), 90.0f, true));
    EXPECT_FALSE(PointInRotatedRect(Vec2(0.65f, 0.5f), Vec2(0.5f, 0.5f), Vec2(0.4f, 0.2f), 90.0f, true));
    // Not centred: the position is the lower right corner at angle 0.
    EXPECT_TRUE(PointInRotatedRect(Vec2(0.45f, 0.45f), Vec2(0.5f, 0.5f), Vec2(0.2f, 0.2f), 0.0f, false));
    EXPECT_FALSE(PointInRotatedRect(Vec2(0.55f, 0.55f), Vec2(0.5f, 0.5f), Vec2(0.2f, 0.2f), 0.0f, false));
}

TEST_F(RotatedRect, OnlyTheRightVectorCarriesTheAspect)
{
    SetScreenSize(1000, 500); // W/H = 2
    // Upright (turned 90), the 0.2-wide side runs vertically and is doubled.
    EXPECT_TRUE(PointInRotatedRect(Vec2(0.5f, 0.68f), Vec2(0.5f, 0.5f), Vec2(0.2f, 0.1f), 90.0f, true));
    EXPECT_FALSE(PointInRotatedRect(Vec2(0.5f, 0.72f), Vec2(0.5f, 0.5f), Vec2(0.2f, 0.1f), 90.0f, true));
}

TEST(CircleSegmentContact, DepthAndNormal)
{
    float depth = -1.0f;
    Vec2 normal;
    ASSERT_TRUE(CircleSegmentContact(Vec2(0.5f, 0.1f), 0.1f, Vec2(0, 0), Vec2(1, 0), 0.05f, depth, normal));
    EXPECT_NEAR(depth, 0.05f, 1e-6f);
    ExpectVec(normal, 0.0f, 1.0f);
    // Beyond an end the end point is the foot.
    ASSERT_TRUE(CircleSegmentContact(Vec2(1.1f, 0.0f), 0.2f, Vec2(0, 0), Vec2(1, 0), 0.0f, depth, normal));
    EXPECT_NEAR(depth, 0.1f, 1e-6f);
    ExpectVec(normal, 1.0f, 0.0f);
    // Touching exactly is a contact of depth 0.
    ASSERT_TRUE(CircleSegmentContact(Vec2(0.5f, 0.5f), 0.25f, Vec2(0, 0), Vec2(1, 0), 0.25f, depth, normal));
    EXPECT_EQ(depth, 0.0f);
    // A centre on the segment: zero normal stays zero.
    ASSERT_TRUE(CircleSegmentContact(Vec2(0.5f, 0.0f), 0.1f, Vec2(0, 0), Vec2(1, 0), 0.0f, depth, normal));
    ExpectVec(normal, 0.0f, 0.0f);

    depth = 9.0f;
    EXPECT_FALSE(CircleSegmentContact(Vec2(0.5f, 0.5f), 0.1f, Vec2(0, 0), Vec2(1, 0), 0.1f, depth, normal));
    EXPECT_FALSE(CircleSegmentContact(Vec2(0.0f, 0.0f), 1.0f, Vec2(0.2f, 0.2f), Vec2(0.2f, 0.2f), 1.0f, depth, normal));
    EXPECT_EQ(depth, 9.0f);
}

} // namespace
} // namespace math
