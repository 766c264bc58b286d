#include "engine/math/object_edges.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/math/angles.h"
#include "engine/math/crt_rand.h"
#include "engine/math/screen_metrics.h"

namespace math {
namespace {

// A screen of 1024 x 512 pixels makes every pixel step a power of two, so
// the generators' accumulated steps land exactly on pixel positions.
constexpr float kW = 1024.0f;
constexpr float kH = 512.0f;

class ObjectEdges : public ::testing::Test {
protected:
    void SetUp() override
    {
        oldWidth_ = GetScreenMetrics().width;
        oldHeight_ = GetScreenMetrics().height;
        SetScreenSize(1024, 512);
    }
    void TearDown() override { SetScreenSize(oldWidth_, oldHeight_); }

private:
    uint32_t oldWidth_ = 0;
    uint32_t oldHeight_ = 0;
};

// A small image: '#' marks the opaque pixels; pixel (col, row) covers
// [col, col + 1) x [row, row + 1) in screen pixels from the origin.
class PixelShape : public ObjectEdgeBase {
public:
    PixelShape(const Vec2& origin, std::vector<std::string> rows) : origin_(origin), rows_(std::move(rows)) {}

    bool Contains(const Vec2& point) const override
    {
        const Vec2 local = point - origin_;
        const float col = std::floor(local.x * kW);
        const float row = std::floor(local.y * kH);
        if (col < 0 || row < 0 || row >= static_cast<float>(rows_.size()) ||
            col >= static_cast<float>(rows_[0].size()))
            return false;
        return rows_[static_cast<size_t>(row)][static_cast<size_t>(col)] == '#';
    }
    Vec2 GetOrigin() const override { return origin_; }
    Vec2 GetSize() const override
    {
        return Vec2(static_cast<float>(rows_[0].size()) / kW, static_cast<float>(rows_.size()) / kH);
    }

private:
    Vec2 origin_;
    std::vector<std::string> rows_;
};

const Vec2 kOrigin(0.25f, 0.5f);

// A 4 x 4 pixel square at columns 2-5, rows 1-4 of an 8 x 6 image.
PixelShape Square()
{
    return PixelShape(kOrigin, {"........", "..####..", "..####..", "..####..", "..####..", "........"});
}

PixelShape Empty()
{
    return PixelShape(kOrigin, {"........", "........", "........"});
}

// The points in pixels from the origin.
std::vector<std::pair<float, float>> InPixels(const ObjectEdge& edge)
{
    std::vector<std::pair<float, float>> out;
    for (const Vec2& p : edge.Points())
        out.emplace_back(p.x * kW, p.y * kH);
    return out;
}

using Pixels = std::vector<std::pair<float, float>>;

void ExpectSamePoints(const ObjectEdge& a, const ObjectEdge& b)
{
    ASSERT_EQ(a.Points().size(), b.Points().size());
    for (size_t i = 0; i < a.Points().size(); ++i) {
        EXPECT_EQ(a.Points()[i].x, b.Points()[i].x) << i;
        EXPECT_EQ(a.Points()[i].y, b.Points()[i].y) << i;
    }
}

TEST_F(ObjectEdges, KindNames)
{
    const struct {
        const char* name;
        int kind;
    } fromName[] = {{"OUTLINE", 4}, {"circle", 0}, {"Radial_Rev", 3}, {"edge", 1}, {"radial", 2}, {"", 0}, {"line", 0}};
    for (const auto& c : fromName)
        EXPECT_EQ(ObjectEdge::KindFromName(c.name), c.kind) << c.name;
    EXPECT_STREQ(ObjectEdge::KindName(7), "line");
    EXPECT_STREQ(ObjectEdge::KindName(-1), "line");
    EXPECT_STREQ(ObjectEdge::KindName(3), "radial_rev");
    EXPECT_STREQ(ObjectEdge::KindName(4), "outline");
}

TEST_F(ObjectEdges, RectContainsItsBorder)
{
    const ObjEdgeRect rect(0.25f, 0.5f, 0.25f, 0.125f);
    for (const Vec2& p : {Vec2(0.25f, 0.5f), Vec2(0.5f, 0.625f), Vec2(0.25f, 0.6f), Vec2(0.4f, 0.625f)}) {
        EXPECT_TRUE(rect.Contains(p)) << p.x << "," << p.y;
        EXPECT_FALSE(rect.IsOutside(p)) << p.x << "," << p.y;
    }
    for (const Vec2& p : {Vec2(0.2499f, 0.55f), Vec2(0.5001f, 0.55f), Vec2(0.3f, 0.4999f), Vec2(0.3f, 0.6251f)}) {
        EXPECT_FALSE(rect.Contains(p)) << p.x << "," << p.y;
        EXPECT_TRUE(rect.IsOutside(p)) << p.x << "," << p.y;
    }
}

TEST_F(ObjectEdges, OutlineIsOutByTheOffsetSidewaysAndOnePixelUpAndDown)
{
    const ObjEdgeRect rect(0.25f, 0.5f, 0.25f, 0.125f);
    ObjectEdge edge;
    edge.Build(rect, 8.0f, 10.0f, false, ObjectEdge::kOutline);
    const float x0 = -10.0f / kW;
    const float x1 = 0.25f + 10.0f / kW;
    const float y0 = -1.0f / kH;
    const float y1 = 0.125f + 1.0f / kH;
    // Left 9, bottom 35, right 9, top 35 points, each side stopping before
    // the next corner.
    ASSERT_EQ(edge.Points().size(), 88u);
    for (const Vec2& p : edge.Points())
        EXPECT_TRUE(p.x == x0 || p.x == x1 || p.y == y0 || p.y == y1) << p.x << "," << p.y;
    const std::vector<Vec2>& points = edge.Points();
    EXPECT_EQ(points[0].x, x0);
    EXPECT_EQ(points[0].y, y0);
    EXPECT_EQ(points[9].x, x0);
    EXPECT_EQ(points[9].y, y1);
    EXPECT_EQ(points[44].x, x1);
    EXPECT_EQ(points[44].y, y1);
    EXPECT_EQ(points[53].x, x1);
    EXPECT_EQ(points[53].y, y0);
    EXPECT_EQ(edge.GetMin().x, x0);
    EXPECT_EQ(edge.GetMin().y, y0);
    EXPECT_EQ(edge.GetMax().x, x1);
    EXPECT_EQ(edge.GetMax().y, y1);

    // The rectangle form builds the outline whatever kind it is given.
    ObjectEdge fromRect;
    fromRect.BuildFromRect(Vec2(0.25f, 0.5f), Vec2(0.25f, 0.125f), 8.0f, 10.0f, false, ObjectEdge::kEdgeTrace);
    ExpectSamePoints(fromRect, edge);
}

TEST_F(ObjectEdges, BoundingBoxFollowsTheLatestBuild)
{
    ObjectEdge edge;
    edge.BuildFromRect(Vec2(0, 0), Vec2(1, 1), 16.0f, 40.0f, false, 0);
    const PixelShape square = Square();
    edge.Build(square, 1.0f, 0.0f, false, ObjectEdge::kLineScan);
    ASSERT_FALSE(edge.Points().empty());
    Vec2 lo = edge.Points()[0];
    Vec2 hi = lo;
    for (const Vec2& p : edge.Points()) {
        lo = Vec2(std::fmin(lo.x, p.x), std::fmin(lo.y, p.y));
        hi = Vec2(std::fmax(hi.x, p.x), std::fmax(hi.y, p.y));
    }
    EXPECT_EQ(edge.GetMin().x, lo.x);
    EXPECT_EQ(edge.GetMin().y, lo.y);
    EXPECT_EQ(edge.GetMax().x, hi.x);
    EXPECT_EQ(edge.GetMax().y, hi.y);

    // A build that yields nothing leaves no points and a zero box.
    const PixelShape empty = Empty();
    edge.Build(empty, 1.0f, 0.0f, false, ObjectEdge::kEdgeTrace);
    EXPECT_TRUE(edge.Points().empty());
    EXPECT_EQ(edge.GetMin().x, 0.0f);
    EXPECT_EQ(edge.GetMax().y, 0.0f);

    std::vector<Vec2> copy = {Vec2(9, 9)};
    edge.AddPoint(Vec2(0.5f, 0.25f));
    edge.GetPoints(copy);
    ASSERT_EQ(copy.size(), 1u);
    EXPECT_EQ(copy[0].x, 0.5f);
    EXPECT_EQ(edge.GetMin().y, 0.25f);
}

TEST_F(ObjectEdges, LineScanRunsAroundTheShape)
{
    const PixelShape square = Square();
    ObjectEdge edge;
    edge.Build(square, 1.0f, 0.0f, false, ObjectEdge::kLineScan);
    // Down the left side, along the bottom, up the right side, back along
    // the top.
    const Pixels expected = {{2, 1}, {2, 2}, {2, 3}, {2, 4}, {2, 4}, {3, 4}, {4, 4}, {5, 4},
                             {5, 3}, {5, 2}, {5, 1}, {4, 1}, {3, 1}, {2, 1}};
    EXPECT_EQ(InPixels(edge), expected);

    // Kinds outside 0..4 scan lines too.
    ObjectEdge other;
    other.Build(square, 1.0f, 0.0f, false, 9);
    ExpectSamePoints(other, edge);
}

TEST_F(ObjectEdges, LineScanInterpolatesWithThePreviousProbe)
{
    const PixelShape square = Square();
    ObjectEdge edge;
    edge.Build(square, 1.0f, 0.0f, true, ObjectEdge::kLineScan);
    const Pixels expected = {{1.5f, 1}, {1.5f, 2}, {1.5f, 3}, {1.5f, 4}, {2.5f, 4.5f}, {3.5f, 4.5f}, {4.5f, 4.5f},
                             {5.5f, 4}, {5.5f, 3}, {5.5f, 2}, {5.5f, 1}, {4.5f, 0.5f}, {3.5f, 0.5f}, {2.5f, 0.5f}};
    EXPECT_EQ(InPixels(edge), expected);
}

TEST_F(ObjectEdges, LineScanOffsets)
{
    // A negative offset moves the row hits outwards; rows in the lower half
    // move down, the others up, and columns right of the middle move right.
    const PixelShape square = Square();
    ObjectEdge edge;
    edge.Build(square, 1.0f, -2.0f, false, ObjectEdge::kLineScan);
    const Pixels expected = {{0, -1}, {0, 0}, {0, 1}, {0, 6},   {0, 6},  {1, 6},  {2, 6},  {7, 6},
                             {7, 6},  {7, 1}, {7, 0}, {7, -1}, {7, -1}, {2, -1}, {1, -1}, {0, -1}};
    EXPECT_EQ(InPixels(edge), expected);
}

TEST_F(ObjectEdges, LineScanFallsBackToTheOutline)
{
    const PixelShape empty = Empty();
    ObjectEdge scan;
    scan.Build(empty, 2.0f, 3.0f, false, ObjectEdge::kLineScan);
    ObjectEdge outline;
    outline.Build(empty, 2.0f, 3.0f, false, ObjectEdge::kOutline);
    ASSERT_FALSE(outline.Points().empty());
    ExpectSamePoints(scan, outline);

    // No rows at all.
    const ObjEdgeRect flat(0.25f, 0.5f, 0.25f, -0.1f);
    scan.Build(flat, 2.0f, 3.0f, false, ObjectEdge::kLineScan);
    outline.Build(flat, 2.0f, 3.0f, false, ObjectEdge::kOutline);
    ExpectSamePoints(scan, outline);
}

// Distance from a point to the rectangle (0 inside).
float DistanceToRect(const ObjEdgeRect& rect, const Vec2& p)
{
    const float dx = std::fmax(std::fmax(rect.x - p.x, 0.0f), p.x - (rect.x + rect.width));
    const float dy = std::fmax(std::fmax(rect.y - p.y, 0.0f), p.y - (rect.y + rect.height));
    return std::sqrt(dx * dx + dy * dy);
}

TEST_F(ObjectEdges, RadialRaysEndJustOutsideTheShape)
{
    const ObjEdgeRect rect(0.25f, 0.5f, 0.25f, 0.125f);
    ObjectEdge edge;
    edge.Build(rect, 1.0f, 0.0f, false, ObjectEdge::kRadial);
    ASSERT_EQ(edge.Points().size(), 360u);
    for (const Vec2& p : edge.Points()) {
        const Vec2 onScreen = p + rect.GetOrigin();
        EXPECT_TRUE(rect.IsOutside(onScreen)) << p.x << "," << p.y;
        EXPECT_LE(DistanceToRect(rect, onScreen), 1.0f / kW + 1e-6f) << p.x << "," << p.y;
    }
    // Ray 0 points up, ray 90 left.
    EXPECT_NEAR(edge.Points()[0].x, 0.125f, 1e-4f);
    EXPECT_LT(edge.Points()[0].y, 0.0f);
    EXPECT_LT(edge.Points()[90].x, 0.0f);
    EXPECT_NEAR(edge.Points()[90].y, 0.0625f, 1e-3f);

    ObjectEdge reversed;
    reversed.Build(rect, 1.0f, 0.0f, false, ObjectEdge::kRadialRev);
    ExpectSamePoints(reversed, edge);

    // Interpolated, the exit lies between the last probe inside and the
    // first outside; the offset pushes it on along the ray.
    ObjectEdge halfway;
    halfway.Build(rect, 1.0f, 0.0f, true, ObjectEdge::kRadial);
    EXPECT_NEAR(halfway.Points()[0].y, edge.Points()[0].y + 0.5f / kW, 1e-5f);
    ObjectEdge pushed;
    pushed.Build(rect, 1.0f, 10.0f, false, ObjectEdge::kRadial);
    EXPECT_NEAR(pushed.Points()[0].y, edge.Points()[0].y - 10.0f / kW, 1e-5f);

    ObjectEdge coarse;
    coarse.Build(rect, 90.0f, 0.0f, false, ObjectEdge::kRadial);
    EXPECT_EQ(coarse.Points().size(), 4u);
}

TEST_F(ObjectEdges, RadialRayWithoutAnExitEndsAtItsLastProbe)
{
    // Nothing inside, or a shape reaching past one screen width: each ray
    // ends about one screen width from the centre, without the offset.
    const PixelShape empty = Empty();
    const ObjEdgeRect huge(-5.0f, -5.0f, 10.0f, 10.0f);
    for (const ObjectEdgeBase* source : {static_cast<const ObjectEdgeBase*>(&empty),
                                         static_cast<const ObjectEdgeBase*>(&huge)}) {
        ObjectEdge edge;
        edge.Build(*source, 8.0f, 50.0f, false, ObjectEdge::kRadial);
        ASSERT_EQ(edge.Points().size(), 45u);
        const Vec2 centre = source->GetSize() * 0.5f;
        for (const Vec2& p : edge.Points()) {
            const Vec2 d = p - centre;
            const float length = std::sqrt(Dot(d, d));
            EXPECT_LE(length, 1.0001f);
            EXPECT_GT(length, 1.0f - 8.0f / kW - 1e-4f);
        }
    }
}

TEST_F(ObjectEdges, GranularityBelowOnePixelCountsAsOnePixel)
{
    const PixelShape square = Square();
    const ObjEdgeRect rect(0.25f, 0.5f, 0.25f, 0.125f);
    const ObjectEdgeBase* sources[] = {&square, &rect};
    for (const ObjectEdgeBase* source : sources) {
        for (int kind = 0; kind <= 4; ++kind) {
            ObjectEdge one;
            one.Build(*source, 1.0f, 2.0f, true, kind);
            ASSERT_FALSE(one.Points().empty()) << kind;
            for (float granularity : {0.0f, -3.0f, NAN, 1e-5f, 0.5f}) {
                ObjectEdge edge;
                edge.Build(*source, granularity, 2.0f, true, kind);
                SCOPED_TRACE(testing::Message() << "kind " << kind << " granularity " << granularity);
                ExpectSamePoints(edge, one);
            }
        }
    }
    // Directly, a ray with a zero step still ends.
    const Vec2 exit = ObjectEdge::CastRay(rect, Vec2(0.375f, 0.5625f), Vec2(1, 0), 0.0f, 0.0f, false);
    EXPECT_NEAR(exit.x, 0.5f + 1.0f / kW, 1e-5f);
}

// Covers the whole screen until it has been probed `cap` times, and counts
// the probes: a ray that would never end stops at the cap instead of hanging.
class CountingShape : public ObjectEdgeBase {
public:
    explicit CountingShape(int cap) : cap_(cap) {}

    bool Contains(const Vec2&) const override { return ++probes < cap_; }
    Vec2 GetOrigin() const override { return Vec2(0.0f, 0.0f); }
    Vec2 GetSize() const override { return Vec2(1.0f, 1.0f); }

    mutable int probes = 0;

private:
    int cap_;
};

TEST_F(ObjectEdges, TinyRayGranularityStepsOnePixel)
{
    // A step far below a pixel no longer moves t once t is large enough, so
    // the ray would never reach its end; it walks in whole pixels instead.
    constexpr int kCap = 100000;
    for (float granularity : {1e-5f, 1e-3f, 0.5f}) {
        CountingShape shape(kCap);
        const Vec2 exit = ObjectEdge::CastRay(shape, Vec2(0.5f, 0.5f), Vec2(0.0f, -1.0f), granularity, 0.0f, false);
        SCOPED_TRACE(testing::Message() << "granularity " << granularity);
        // One probe a pixel up to the top of the screen, then the first
        // probe outside it.
        EXPECT_LE(shape.probes, 0.5f * kW + 2.0f);
        EXPECT_NEAR(exit.y, -1.0f / kW, 1e-6f);
    }
}

TEST_F(ObjectEdges, EdgeTraceWalksTheBoundaryCells)
{
    const PixelShape square = Square();
    ObjectEdge edge;
    edge.Build(square, 1.0f, 0.0f, false, ObjectEdge::kEdgeTrace);
    // From the leftmost inside cell of the middle row, down, right, up and
    // left again, until two cells in a row lie near the start.
    const Pixels expected = {{2, 3}, {2, 4}, {3, 4}, {4, 4}, {5, 4}, {5, 3},
                             {5, 2}, {5, 1}, {4, 1}, {3, 1}, {2, 1}};
    EXPECT_EQ(InPixels(edge), expected);

    // The offset pushes each point away from the centre of the box.
    ObjectEdge pushed;
    pushed.Build(square, 1.0f, 3.0f, false, ObjectEdge::kEdgeTrace);
    ASSERT_EQ(pushed.Points().size(), expected.size());
    EXPECT_FLOAT_EQ(pushed.Points()[0].x * kW, -1.0f);
    EXPECT_FLOAT_EQ(pushed.Points()[0].y * kH, 3.0f);

    const PixelShape empty = Empty();
    edge.Build(empty, 1.0f, 0.0f, false, ObjectEdge::kEdgeTrace);
    EXPECT_TRUE(edge.Points().empty());
    const ObjEdgeRect flat(0.25f, 0.5f, 0.0f, 0.1f);
    edge.Build(flat, 1.0f, 0.0f, false, ObjectEdge::kEdgeTrace);
    EXPECT_TRUE(edge.Points().empty());
}

TEST_F(ObjectEdges, EdgeTraceAlwaysEnds)
{
    // Scattered pixels that the walk cannot circle neatly.
    uint32_t seed = 12345;
    for (int round = 0; round < 40; ++round) {
        std::vector<std::string> rows(10, std::string(12, '.'));
        for (std::string& row : rows)
            for (char& c : row) {
                seed = seed * 1103515245u + 12345u;
                c = (seed >> 16) % 3 == 0 ? '#' : '.';
            }
        const PixelShape shape(kOrigin, rows);
        ObjectEdge edge;
        edge.Build(shape, 1.0f, 0.0f, false, ObjectEdge::kEdgeTrace);
        EXPECT_LE(edge.Points().size(), size_t(8 * (12 + 10) + 1)) << round;
    }
}

TEST_F(ObjectEdges, NextBoundaryCell)
{
    ObjectEdge::Cell next{-1, -1};
    // A lone cell has no neighbour to go to.
    const std::vector<uint8_t> lone = {0, 0, 0, 0, 1, 0, 0, 0, 0};
    EXPECT_FALSE(ObjectEdge::NextBoundaryCell(lone, 3, 3, {1, 1}, nullptr, next));
    // Inside a full block the first step goes up.
    const std::vector<uint8_t> full(9, 1);
    ASSERT_TRUE(ObjectEdge::NextBoundaryCell(full, 3, 3, {1, 1}, nullptr, next));
    EXPECT_EQ(next.col, 1);
    EXPECT_EQ(next.row, 0);
    // At the top-left corner, coming along the top from the right: cells
    // beyond the grid count as outside, so the walk turns down the left side.
    const ObjectEdge::Cell right{1, 0};
    ASSERT_TRUE(ObjectEdge::NextBoundaryCell(full, 3, 3, {0, 0}, &right, next));
    EXPECT_EQ(next.col, 0);
    EXPECT_EQ(next.row, 1);
}

TEST_F(ObjectEdges, RandomPicksFollowTheRuntimeGenerator)
{
    ObjectEdge edge;
    EXPECT_EQ(edge.GetRandomPoint().x, 0.0f);
    EXPECT_EQ(edge.GetRandomPointScaled(2.0f, 30.0f).y, 0.0f);

    const std::vector<Vec2> points = {Vec2(0, 0), Vec2(0.2f, 0.1f), Vec2(0.1f, 0.3f)};
    for (const Vec2& p : points)
        edge.AddPoint(p);
    const Vec2 centre(0.1f, 0.15f);
    for (uint32_t seed : {1u, 2u, 77u, 1000u}) {
        CrtSrand(seed);
        const Vec2 chosen = points[static_cast<uint32_t>(CrtRand()) % 3u];
        CrtSrand(seed);
        const Vec2 p = edge.GetRandomPoint();
        EXPECT_EQ(p.x, chosen.x);
        EXPECT_EQ(p.y, chosen.y);

        // Twice as far from the box's centre, the same way.
        CrtSrand(seed);
        const Vec2 scaled = edge.GetRandomPointScaled(2.0f, 0.0f);
        EXPECT_NEAR(scaled.x, centre.x + 2.0f * (chosen.x - centre.x), 1e-6f);
        EXPECT_NEAR(scaled.y, centre.y + 2.0f * (chosen.y - centre.y), 1e-6f);
        CrtSrand(seed);
        const Vec2 tiny = edge.GetRandomPointScaled(2.0f, 0.000005f);
        EXPECT_EQ(tiny.x, scaled.x);
        EXPECT_EQ(tiny.y, scaled.y);

        // Turned by the angle counter-clockwise on screen.
        CrtSrand(seed);
        const Vec2 turned = edge.GetRandomPointScaled(1.0f, 90.0f);
        Vec2 v = chosen - centre;
        RotateVector(v, 270.0f * kDegToRad);
        EXPECT_NEAR(turned.x, centre.x + v.x, 1e-6f);
        EXPECT_NEAR(turned.y, centre.y + v.y, 1e-6f);
    }

    // The point at the centre itself is returned as it is.
    ObjectEdge single;
    single.AddPoint(Vec2(0.3f, 0.4f));
    EXPECT_EQ(single.GetRandomPointScaled(5.0f, 45.0f).x, 0.3f);
}

TEST_F(ObjectEdges, RunawaySizesAreRefused)
{
    ObjectEdge edge;
    const ObjEdgeRect endless(0.0f, 0.0f, INFINITY, 0.1f);
    edge.Build(endless, 1.0f, 0.0f, false, ObjectEdge::kLineScan);
    EXPECT_TRUE(edge.Points().empty());
    const ObjEdgeRect vast(0.0f, 0.0f, 1e7f, 1e7f);
    edge.Build(vast, 1.0f, 0.0f, false, ObjectEdge::kEdgeTrace);
    EXPECT_TRUE(edge.Points().empty());
    const ObjEdgeRect rect(0.0f, 0.0f, 0.1f, 0.1f);
    edge.Build(rect, 1.0f, 1e9f, false, ObjectEdge::kOutline);
    EXPECT_TRUE(edge.Points().empty());
}

} // namespace
} // namespace math
