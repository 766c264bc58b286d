#include "engine/math/spline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/math/spline_cache.h"
#include "engine/util/log.h"
#include "tests/engine/math/expect_vec.h"
#include "tests/support/log_capture.h"

namespace math {
namespace {

using mathtest::within::ExpectVec;

void AddNodes(Spline2D& spline, const std::vector<Vec2>& nodes)
{
    for (const Vec2& p : nodes)
        spline.AddNode(p);
}

// (0, 0) to (1, 0): with Catmull-Rom the curve is the straight piece between
// them, run at x = -t^3 + 1.5 t^2 + 0.5 t.
Spline2D& UnitPiece(Spline2D& spline)
{
    AddNodes(spline, {Vec2(0, 0), Vec2(1, 0)});
    return spline;
}

TEST(Spline, OneNodeHasNoLengthAndNoPoints)
{
    SplineCache2D spline(0.001f, 50);
    spline.AddNode(Vec2(0.3f, 0.4f));
    EXPECT_EQ(spline.GetLength(), 0.0f);
    ExpectVec(spline.GetPoint(0.5f, Spline2D::kByDistance), 0, 0);
    EXPECT_EQ(spline.FindSegment(0.5f, Spline2D::kByDistance), 0);
    ExpectVec(spline.EvalSegment(0, 0.5f), 0, 0);
    EXPECT_EQ(spline.GetPointCount(), 0);
    ExpectVec(spline.GetCachePoint(0), 0, 0);
    EXPECT_EQ(spline.FindNearestCachePosition(Vec2(0.3f, 0.4f), Vec2(1, 1)), 0.0f);
}

TEST(Spline, TwoNodesSampleByDistanceAndFraction)
{
    Spline2D spline(50);
    UnitPiece(spline);
    EXPECT_NEAR(spline.GetLength(), 1.0f, 1e-5f);
    // Within a segment the distance becomes the parameter t.
    ExpectVec(spline.GetPoint(0.25f, Spline2D::kByDistance), 0.203125f, 0);
    ExpectVec(spline.GetPoint(0.5f, Spline2D::kByFraction), 0.5f, 0);
    ExpectVec(spline.GetPoint(2.0f, Spline2D::kByDistance), 1, 0);
    ExpectVec(spline.GetPoint(-1.0f, Spline2D::kByFraction), 0, 0);
    // Unknown modes read a distance.
    ExpectVec(spline.GetPoint(0.25f, 7), 0.203125f, 0);
}

TEST(Spline, ByNodeIndexTakesTheFractionOfThatSegment)
{
    Spline2D spline(50);
    spline.kind = Spline2D::kStraight;
    AddNodes(spline, {Vec2(0, 0), Vec2(1, 0), Vec2(1, 2)});
    ExpectVec(spline.GetPoint(1.25f, Spline2D::kByNodeIndex), 1, 0.5f);
    ExpectVec(spline.GetPoint(0.5f, Spline2D::kByNodeIndex), 0.5f, 0);
    ExpectVec(spline.GetPoint(2.0f, Spline2D::kByNodeIndex), 1, 2);
    // Not a number reads as the start.
    ExpectVec(spline.GetPoint(NAN, Spline2D::kByNodeIndex), 0, 0);
    EXPECT_EQ(spline.FindSegment(NAN, Spline2D::kByDistance), 0);
}

TEST(Spline, CurveKinds)
{
    const Vec2 control[4] = {Vec2(0, 0), Vec2(1, 2), Vec2(3, 1), Vec2(4, 4)};
    for (float t : {0.0f, 0.2f, 0.5f, 0.9f, 1.0f}) {
        const Vec2 cr = Spline2D::Evaluate(control, Spline2D::kCatmullRom, t);
        const Vec2 hermite = Spline2D::Evaluate(control, Spline2D::kHermite, t);
        ExpectVec(hermite, cr.x, cr.y, 1e-5f);
        // Any kind other than 0 and 1 runs straight from p1 to p2.
        for (int kind : {2, 5, -1})
            ExpectVec(Spline2D::Evaluate(control, kind, t), 1 + 2 * t, 2 - t);
    }
    ExpectVec(Spline2D::Evaluate(control, Spline2D::kCatmullRom, 0.0f), 1, 2);
    ExpectVec(Spline2D::Evaluate(control, Spline2D::kCatmullRom, 1.0f), 3, 1);
    // At t = 0.5 the weights are -1/16, 9/16, 9/16, -1/16.
    ExpectVec(Spline2D::Evaluate(control, Spline2D::kCatmullRom, 0.5f), 2.0f, 1.4375f);
}

TEST(Spline, NodeLimitRefusesFurtherNodes)
{
    Spline2D spline(50);
    for (int i = 0; i < 51; ++i)
        spline.AddNode(Vec2(static_cast<float>(i), 0));
    EXPECT_EQ(spline.GetNodeCount(), 50);
    spline.InsertNode(0, Vec2(-1, 0));
    EXPECT_EQ(spline.GetNodeCount(), 50);
    Vec2 last;
    ASSERT_TRUE(spline.GetNodePosition(49, last));
    ExpectVec(last, 49, 0);
}

TEST(Spline, EditsMarkOnlyTheirOwnSegmentsStale)
{
    Spline2D spline(50);
    for (int i = 0; i < 6; ++i)
        spline.AddNode(Vec2(0.1f * static_cast<float>(i), 0.05f * static_cast<float>(i % 2)));
    const float before = spline.GetLength();
    for (int i = 0; i < 5; ++i)
        EXPECT_GT(spline.GetNode(i)->length, 0.0f) << i;

    spline.SetNode(3, Vec2(0.3f, 0.3f));
    EXPECT_EQ(spline.GetNode(3)->length, Spline2D::kStale);
    EXPECT_EQ(spline.GetNode(2)->length, Spline2D::kStale);
    // Their Catmull-Rom shape changed too, but the stored lengths stay.
    EXPECT_NE(spline.GetNode(1)->length, Spline2D::kStale);
    EXPECT_NE(spline.GetNode(4)->length, Spline2D::kStale);
    EXPECT_GT(spline.GetLength(), before);

    spline.InsertNode(2, Vec2(0.15f, 0.2f));
    EXPECT_EQ(spline.GetNodeCount(), 7);
    ExpectVec(spline.GetNode(2)->position, 0.15f, 0.2f);
    EXPECT_EQ(spline.GetNode(1)->length, Spline2D::kStale);
    EXPECT_EQ(spline.GetNode(2)->length, Spline2D::kStale);
    EXPECT_NE(spline.GetNode(0)->length, Spline2D::kStale);

    spline.GetLength();
    spline.RemoveNode(2);
    EXPECT_EQ(spline.GetNodeCount(), 6);
    EXPECT_EQ(spline.GetNode(1)->length, Spline2D::kStale);
    ExpectVec(spline.GetNode(2)->position, 0.2f, 0.0f);

    // Invalid indices change nothing; inserting at one appends.
    const float length = spline.GetLength();
    spline.SetNode(6, Vec2(9, 9));
    spline.SetNode(-1, Vec2(9, 9));
    spline.RemoveNode(6);
    EXPECT_EQ(spline.GetNodeCount(), 6);
    EXPECT_EQ(spline.GetLength(), length);
    EXPECT_EQ(spline.GetNode(6), nullptr);
    EXPECT_EQ(spline.GetNode(-1), nullptr);
    Vec2 out(7, 7);
    EXPECT_FALSE(spline.GetNodePosition(6, out));
    ExpectVec(out, 7, 7);
    spline.InsertNode(17, Vec2(2, 2));
    ExpectVec(spline.GetNode(6)->position, 2, 2);
    EXPECT_EQ(spline.GetNode(5)->length, Spline2D::kStale);

    spline.Clear();
    EXPECT_EQ(spline.GetNodeCount(), 0);
    EXPECT_EQ(spline.GetLength(), 0.0f);
}

TEST(Spline, YScaleDividesVerticalDistances)
{
    Spline2D spline(50);
    spline.kind = Spline2D::kStraight;
    spline.yScale = 2.0f;
    AddNodes(spline, {Vec2(0, 0), Vec2(0, 1)});
    EXPECT_NEAR(spline.GetLength(), 0.5f, 1e-6f);
    int index = -1;
    EXPECT_TRUE(spline.FindNodeNear(Vec2(0, 0.97f), &index));
    EXPECT_EQ(index, 1);
    spline.yScale = 1.0f;
    EXPECT_FALSE(spline.FindNodeNear(Vec2(0, 0.97f), &index));
}

TEST(Spline, FindSegmentByDistanceAndFraction)
{
    Spline2D spline(50);
    spline.kind = Spline2D::kStraight;
    AddNodes(spline, {Vec2(0, 0), Vec2(1, 0), Vec2(3, 0)});
    const struct {
        float position;
        int mode;
        int segment;
    } cases[] = {
        {-1.0f, 0, 0}, {0.0f, 0, 0}, {0.5f, 0, 0}, {1.01f, 0, 1}, {2.9f, 0, 1},
        {3.0f, 0, 2},  {5.0f, 0, 2}, {0.5f, 1, 0}, {1.5f, 1, 1}, {0.2f, 2, 0},
        {0.5f, 2, 1},  {1.0f, 2, 2}, {0.5f, 9, 2}, {-0.5f, 9, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(spline.FindSegment(c.position, c.mode), c.segment) << c.position << " mode " << c.mode;
    ExpectVec(spline.GetPoint(1.5f, Spline2D::kByDistance), 1.5f, 0);
}

TEST(Spline, EvalSegmentClampsToItsNodes)
{
    Spline2D spline(50);
    AddNodes(spline, {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1)});
    ExpectVec(spline.EvalSegment(-1, 0.5f), 0, 0);
    ExpectVec(spline.EvalSegment(2, 0.5f), 1, 1);
    ExpectVec(spline.EvalSegment(1, -0.1f), 1, 0);
    ExpectVec(spline.EvalSegment(0, 1.1f), 1, 0);
    ExpectVec(spline.EvalSegment(1, 0.0f), 1, 0);
    ExpectVec(spline.EvalSegment(1, 1.0f), 1, 1);
}

TEST(Spline, FindNodeNearTakesTheFirstInListOrder)
{
    Spline2D spline(50);
    AddNodes(spline, {Vec2(0, 0), Vec2(0.01f, 0), Vec2(0.5f, 0.5f)});
    int index = -1;
    // Node 1 is nearer, node 0 comes first.
    EXPECT_TRUE(spline.FindNodeNear(Vec2(0.015f, 0), &index));
    EXPECT_EQ(index, 0);
    EXPECT_TRUE(spline.FindNodeNear(Vec2(0.015f, 0), &index, 0.01f));
    EXPECT_EQ(index, 1);
    EXPECT_FALSE(spline.FindNodeNear(Vec2(0.5f, 0.525f), &index));
    EXPECT_TRUE(spline.FindNodeNear(Vec2(0.5f, 0.525f), &index, 0.03f));
    EXPECT_EQ(index, 2);
    // A radius not above 0 takes the pick radius of 0.02.
    EXPECT_TRUE(spline.FindNodeNear(Vec2(0.5f, 0.515f), nullptr, -1.0f));
}

TEST(Spline, FindSegmentNearTakesTheFirstChordWithAFootInside)
{
    Spline2D spline(50);
    AddNodes(spline, {Vec2(0, 0), Vec2(1, 0), Vec2(1, 0.015f), Vec2(0, 0.015f)});
    int index = -1;
    Vec2 foot;
    // Chord 2 is nearer, chord 0 is within the distance and comes first.
    EXPECT_TRUE(spline.FindSegmentNear(Vec2(0.5f, 0.012f), &index, &foot));
    EXPECT_EQ(index, 0);
    ExpectVec(foot, 0.5f, 0);
    EXPECT_TRUE(spline.FindSegmentNear(Vec2(0.5f, 0.012f), &index, &foot, 0.005f));
    EXPECT_EQ(index, 2);
    ExpectVec(foot, 0.5f, 0.015f);
    EXPECT_TRUE(spline.FindSegmentNear(Vec2(0.5f, 0.012f), nullptr, nullptr));

    // A point level with a chord's end (f = 0 or 1) does not match it.
    Spline2D corner(50);
    AddNodes(corner, {Vec2(0, 0), Vec2(1, 0)});
    EXPECT_FALSE(corner.FindSegmentNear(Vec2(0, 0.01f), &index, nullptr));
    EXPECT_FALSE(corner.FindSegmentNear(Vec2(1, 0.01f), &index, nullptr));
    EXPECT_TRUE(corner.FindSegmentNear(Vec2(0.001f, 0.01f), &index, nullptr));
    EXPECT_FALSE(corner.FindSegmentNear(Vec2(0.5f, 0.03f), &index, nullptr));
}

// Records the trace hooks.
class RecordingSpline : public Spline2D {
public:
    RecordingSpline() : Spline2D(50) {}

    std::vector<Vec2> stepsFrom;
    std::vector<Vec2> stepsTo;
    std::vector<Vec2> nodes;
    std::vector<std::string> order;
    float colour[4] = {};

protected:
    void OnTraceStep(const Vec2& from, const Vec2& to, float r, float g, float b, float a) override
    {
        stepsFrom.push_back(from);
        stepsTo.push_back(to);
        order.push_back("step");
        colour[0] = r;
        colour[1] = g;
        colour[2] = b;
        colour[3] = a;
    }
    void OnTraceNode(const Node& node, float, float, float, float) override
    {
        nodes.push_back(node.position);
        order.push_back("node");
    }
};

TEST(Spline, TraceWalksEverySegmentAndNode)
{
    RecordingSpline spline;
    spline.drawSteps = 4;
    AddNodes(spline, {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1)});
    spline.Trace(0.1f, 0.2f, 0.3f, 0.4f);
    ASSERT_EQ(spline.stepsFrom.size(), 8u);
    EXPECT_EQ(spline.colour[0], 0.1f);
    EXPECT_EQ(spline.colour[3], 0.4f);
    ExpectVec(spline.stepsFrom.front(), 0, 0);
    ExpectVec(spline.stepsTo.back(), 1, 1);
    for (size_t i = 1; i < spline.stepsFrom.size(); ++i)
        ExpectVec(spline.stepsFrom[i], spline.stepsTo[i - 1].x, spline.stepsTo[i - 1].y);
    const std::vector<std::string> order = {"step", "step", "step", "step", "node", "step", "step",
                                            "step", "step", "node", "node"};
    EXPECT_EQ(spline.order, order);
    ASSERT_EQ(spline.nodes.size(), 3u);
    ExpectVec(spline.nodes[2], 1, 1);
}

TEST(Spline, ClosedSplineTracesTheClosingSegmentOnly)
{
    RecordingSpline spline;
    spline.drawSteps = 4;
    spline.kind = Spline2D::kStraight;
    AddNodes(spline, {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1)});
    const float open = spline.GetLength();
    spline.closed = true;
    EXPECT_EQ(spline.GetLength(), open);
    ExpectVec(spline.GetPoint(5.0f, Spline2D::kByDistance), 1, 1);

    spline.TraceWhite();
    ASSERT_EQ(spline.stepsTo.size(), 12u);
    ExpectVec(spline.stepsTo.back(), 0, 0);
    EXPECT_EQ(spline.colour[1], 1.0f);
    // Node 2 ends the open part and starts the closing segment.
    ASSERT_EQ(spline.nodes.size(), 4u);
    ExpectVec(spline.nodes[2], 1, 1);
    ExpectVec(spline.nodes[3], 1, 1);

    // Control points wrap around the list.
    Vec2 control[4];
    spline.GetControlPoints(0, true, control);
    ExpectVec(control[0], 1, 1);
    ExpectVec(control[3], 1, 1);
    spline.GetControlPoints(2, true, control);
    ExpectVec(control[1], 1, 1);
    ExpectVec(control[2], 0, 0);
    ExpectVec(control[3], 1, 0);
    spline.GetControlPoints(1, false, control);
    ExpectVec(control[3], 1, 1);
}

TEST(SplineCache, EntriesLieEverySpacingAlongTheCurve)
{
    SplineCache2D spline(0.001f, 50);
    UnitPiece(spline);
    const int count = spline.GetPointCount();
    EXPECT_GE(count, 990);
    EXPECT_LE(count, 1000);
    ExpectVec(spline.GetCachePoint(0), 0, 0);
    EXPECT_EQ(spline.GetCacheDistance(0), 0.0f);
    for (int i = 1; i < count; ++i) {
        const float s = spline.GetCacheDistance(i);
        // Each entry is the curve point at the quarter-spacing probe that
        // recorded it.
        const float quarters = s / 0.00025f;
        EXPECT_NEAR(quarters, std::round(quarters), 1e-2f) << i;
        const Vec2 p = spline.GetCachePoint(i);
        const Vec2 expected = spline.GetPoint(s, Spline2D::kByDistance);
        ExpectVec(p, expected.x, expected.y, 1e-6f);
        const float gap = p.x - spline.GetCachePoint(i - 1).x;
        EXPECT_GT(gap, 0.0006f) << i;
        EXPECT_LT(gap, 0.0014f) << i;
    }
}

TEST(SplineCache, TableStopsAtItsSizeWhenFineChordsOutgrowTheLength)
{
    // Measured with one chord per segment, the square's bulging curve is
    // much longer than its length of 3, so the quarter-spacing probes gather
    // more than 300 spacings; the table still holds 300 entries.
    SplineCache2D spline(0.01f, 50);
    spline.lengthSteps = 1;
    AddNodes(spline, {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)});
    ASSERT_NEAR(spline.GetLength(), 3.0f, 1e-6f);
    EXPECT_EQ(spline.GetPointCount(), 300);
}

TEST(SplineCache, CachePointsClampAndInterpolate)
{
    SplineCache2D spline(0.1f, 50);
    spline.kind = Spline2D::kStraight;
    AddNodes(spline, {Vec2(0, 0), Vec2(1, 0)});
    const int count = spline.GetPointCount();
    ASSERT_GE(count, 9);
    const Vec2 first = spline.GetCachePoint(0);
    const Vec2 last = spline.GetCachePoint(count - 1);
    ExpectVec(spline.GetCachePoint(-5), first.x, first.y);
    ExpectVec(spline.GetCachePoint(count + 3), last.x, last.y);

    const Vec2 a = spline.GetCachePoint(2);
    const Vec2 b = spline.GetCachePoint(3);
    ExpectVec(spline.LerpCachePoints(2, 0.25f), a.x + (b.x - a.x) * 0.25f, 0);
    ExpectVec(spline.LerpCachePoints(2, 4.0f), b.x, b.y);
    ExpectVec(spline.LerpCachePoints(2, -1.0f), a.x, a.y);
    ExpectVec(spline.GetCachePointAt(3.0f), b.x, b.y);
    ExpectVec(spline.GetCachePointAt(2.25f), a.x + (b.x - a.x) * 0.25f, 0);
    ExpectVec(spline.GetCachePointAt(-0.5f), first.x, first.y);
    ExpectVec(spline.GetCachePointAt(1e30f), last.x, last.y);
    ExpectVec(spline.GetCachePointAt(NAN), first.x, first.y);
}

TEST(SplineCache, NodeEditsKeepTheCacheUntilDropped)
{
    SplineCache2D spline(0.01f, 50);
    spline.kind = Spline2D::kStraight;
    AddNodes(spline, {Vec2(0, 0), Vec2(1, 0)});
    const int count = spline.GetPointCount();
    spline.AddNode(Vec2(1, 1));
    EXPECT_EQ(spline.GetPointCount(), count);
    spline.DropCache();
    EXPECT_GT(spline.GetPointCount(), count + 90);

    spline.Clear();
    EXPECT_EQ(spline.GetNodeCount(), 0);
    EXPECT_EQ(spline.GetPointCount(), 0);
}

TEST(SplineCache, SpacingNotAboveZeroBuildsNoTable)
{
    for (float spacing : {0.0f, -0.5f}) {
        testkit::LogCapture log;
        SplineCache2D spline(spacing, 50);
        AddNodes(spline, {Vec2(0, 0), Vec2(1, 0)});
        EXPECT_EQ(spline.GetPointCount(), 0) << spacing;
        ExpectVec(spline.GetCachePointAt(2.5f), 0, 0);
        // Reported once, not on every query.
        EXPECT_EQ(log.Count("Spline cache refused", util::MSG_ERROR), 1) << log.All();
    }
}

TEST(SplineCache, NearestCachePosition)
{
    SplineCache2D spline(0.01f, 50);
    spline.kind = Spline2D::kStraight;
    AddNodes(spline, {Vec2(0, 0), Vec2(1, 0)});
    const int count = spline.GetPointCount();
    const float n = static_cast<float>(count);

    const float at = spline.FindNearestCachePosition(Vec2(0.505f, 0.3f), Vec2(1, 1));
    EXPECT_NEAR(spline.GetCachePointAt(at * n).x, 0.505f, 0.006f);
    // Limited to [first, last).
    EXPECT_EQ(spline.FindNearestCachePosition(Vec2(0.505f, 0.3f), Vec2(1, 1), 0, 10), 9.0f / n);
    EXPECT_EQ(spline.FindNearestCachePosition(Vec2(0.0f, 0.0f), Vec2(1, 1), 20, 30), 20.0f / n);
    EXPECT_EQ(spline.FindNearestCachePosition(Vec2(0.0f, 0.0f), Vec2(1, 1), -5), 0.0f);
    EXPECT_EQ(spline.FindNearestCachePosition(Vec2(2.0f, 0.0f), Vec2(1, 1), 0, count + 50), (n - 1) / n);
    // The first entry wins a tie: with no weight on x every entry is as near.
    EXPECT_EQ(spline.FindNearestCachePosition(Vec2(0.7f, 0.3f), Vec2(0, 1), 5), 5.0f / n);
    // An empty range gives its start.
    EXPECT_EQ(spline.FindNearestCachePosition(Vec2(0.7f, 0.3f), Vec2(1, 1), 12, 4), 12.0f / n);
}

TEST(SplineCache, ProjectionOntoACorner)
{
    SplineCache2D spline(0.001f, 50);
    spline.kind = Spline2D::kStraight;
    AddNodes(spline, {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1)});
    float distance = 0.0f;
    ASSERT_TRUE(spline.ProjectOntoSpline(Vec2(1.01f, 0.5f), &distance));
    EXPECT_NEAR(distance, 1.5f, 1e-5f);
    Vec2 position;
    ASSERT_TRUE(spline.ProjectPoint(Vec2(0.25f, -0.01f), &position));
    ExpectVec(position, 0.25f, 0);
    EXPECT_TRUE(spline.ProjectPoint(Vec2(0.25f, -0.01f), nullptr));

    // The chord is found by a wider search, but the foot lies beyond the
    // tolerance.
    EXPECT_FALSE(spline.ProjectOntoSpline(Vec2(1.05f, 0.5f), &distance));
    ASSERT_TRUE(spline.ProjectOntoSpline(Vec2(1.05f, 0.5f), &distance, 0.1f));
    EXPECT_NEAR(distance, 1.5f, 1e-5f);
    EXPECT_FALSE(spline.ProjectPoint(Vec2(5, 5), &position));
}

TEST(SplineCache, ProjectionOntoACurve)
{
    SplineCache2D spline(0.001f, 50);
    UnitPiece(spline);
    Vec2 position;
    ASSERT_TRUE(spline.ProjectPoint(Vec2(0.3f, 0.01f), &position));
    // Close, not exact: the foot is found on chords of the curve.
    ExpectVec(position, 0.3f, 0, 2e-3f);

    // The search never reaches beyond a tenth of the curve's length.
    SplineCache2D shortOne(0.001f, 50);
    AddNodes(shortOne, {Vec2(0, 0), Vec2(0.1f, 0)});
    EXPECT_FALSE(shortOne.ProjectPoint(Vec2(0.05f, 0.0f), &position));
}

} // namespace
} // namespace math
