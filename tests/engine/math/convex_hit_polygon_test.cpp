// The convex hit polygon: what a fresh record holds, which points a
// rectangle contains in each winding, what scale, angle and position do to
// the test, and that corners beyond the sixteenth change nothing.
#include "engine/math/convex_hit_polygon.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using math::ConvexHitPolygon;
using math::PointInConvexHitPolygon;
using math::Vec2;

// The rectangle from (0.2, 0.3) to (0.6, 0.5), its corners added in the
// order given (screen fractions, y down).
ConvexHitPolygon Rectangle(bool leftFirst)
{
    const Vec2 tl(0.2f, 0.3f), tr(0.6f, 0.3f), br(0.6f, 0.5f), bl(0.2f, 0.5f);
    ConvexHitPolygon polygon;
    // Arrays, not initializer lists: a list chosen by a conditional loses
    // its elements before the loop reads them.
    const std::array<Vec2, 4> corners = leftFirst ? std::array<Vec2, 4>{tl, bl, br, tr} : std::array<Vec2, 4>{tl, tr, br, bl};
    for (const Vec2& corner : corners)
        polygon.AddCorner(corner);
    return polygon;
}

TEST(ConvexHitPolygon, AFreshRecordHoldsNoCornersAndContainsNoPoint)
{
    ConvexHitPolygon polygon;
    EXPECT_EQ(polygon.identifier, -1);
    EXPECT_EQ(polygon.scale.x, 1.0f);
    EXPECT_EQ(polygon.scale.y, 1.0f);
    EXPECT_EQ(polygon.position.x, 0.0f);
    EXPECT_EQ(polygon.angle, 0.0f);
    EXPECT_EQ(polygon.cornerCount, 0);
    EXPECT_FALSE(polygon.cacheValid);
    EXPECT_FALSE(PointInConvexHitPolygon({0.0f, 0.0f}, polygon));
    EXPECT_FALSE(PointInConvexHitPolygon({0.5f, 0.5f}, polygon));
}

TEST(ConvexHitPolygon, ARectangleContainsItsInsidePointsInOneWindingOnly)
{
    struct Point {
        Vec2 at;
        bool inside;
    };
    const Point points[] = {
        {{0.4f, 0.4f}, true},  {{0.21f, 0.31f}, true}, {{0.59f, 0.49f}, true},
        {{0.2f, 0.4f}, true}, // on an edge
        {{0.1f, 0.4f}, false}, {{0.7f, 0.4f}, false},  {{0.4f, 0.2f}, false}, {{0.4f, 0.6f}, false},
    };
    ConvexHitPolygon holding = Rectangle(true);
    ConvexHitPolygon reversed = Rectangle(false);
    for (const Point& p : points) {
        SCOPED_TRACE(testing::Message() << p.at.x << ", " << p.at.y);
        EXPECT_EQ(PointInConvexHitPolygon(p.at, holding), p.inside);
        EXPECT_FALSE(PointInConvexHitPolygon(p.at, reversed)) << "the other winding contains no point";
    }
    EXPECT_TRUE(holding.cacheValid);
}

TEST(ConvexHitPolygon, ScaleAngleAndPositionMoveTheCornersUntilOneIsAdded)
{
    // A square of side 0.2 round the origin.
    ConvexHitPolygon polygon;
    for (const Vec2& corner : {Vec2(-0.1f, -0.1f), Vec2(-0.1f, 0.1f), Vec2(0.1f, 0.1f), Vec2(0.1f, -0.1f)})
        polygon.AddCorner(corner);
    EXPECT_TRUE(PointInConvexHitPolygon({0.05f, 0.0f}, polygon));
    EXPECT_FALSE(PointInConvexHitPolygon({0.15f, 0.0f}, polygon));

    // The cache stands until a corner is added: changing the scale alone
    // is not seen yet.
    polygon.scale = {2.0f, 1.0f};
    EXPECT_FALSE(PointInConvexHitPolygon({0.15f, 0.0f}, polygon));
    polygon.cacheValid = false;
    EXPECT_TRUE(PointInConvexHitPolygon({0.15f, 0.0f}, polygon));
    EXPECT_FALSE(PointInConvexHitPolygon({0.0f, 0.15f}, polygon));

    // A quarter turn stands the wide square upright; the position moves it.
    polygon.angle = 90.0f;
    polygon.position = {0.5f, 0.5f};
    polygon.cacheValid = false;
    EXPECT_TRUE(PointInConvexHitPolygon({0.5f, 0.65f}, polygon));
    EXPECT_FALSE(PointInConvexHitPolygon({0.65f, 0.5f}, polygon));
}

TEST(ConvexHitPolygon, CornersBeyondTheSixteenthChangeNothing)
{
    ConvexHitPolygon polygon;
    for (int i = 0; i < ConvexHitPolygon::kMaxCorners; ++i)
        polygon.AddCorner({static_cast<float>(i), 1.0f});
    polygon.cacheValid = true;
    polygon.AddCorner({99.0f, 99.0f});
    EXPECT_EQ(polygon.cornerCount, ConvexHitPolygon::kMaxCorners);
    EXPECT_TRUE(polygon.cacheValid) << "an ignored corner leaves the cache standing";
    EXPECT_EQ(polygon.corners[ConvexHitPolygon::kMaxCorners - 1].x, 15.0f);
    EXPECT_EQ(polygon.corners[ConvexHitPolygon::kMaxCorners - 1].y, 1.0f);

    // A corner that fits clears the cache.
    ConvexHitPolygon fresh;
    fresh.cacheValid = true;
    fresh.AddCorner({0.1f, 0.1f});
    EXPECT_FALSE(fresh.cacheValid);
    EXPECT_EQ(fresh.cornerCount, 1);
}

} // namespace
