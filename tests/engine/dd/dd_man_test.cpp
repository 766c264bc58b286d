/*
 * Checks how dd::DdMan queues lines, boxes, circles, fans and splines given in screen fractions
 * and turns them into vertex batches. Adding a shape only queues it, or drops it if its pool is
 * full or it lies beyond a screen edge; Render2D draws the queues and empties them. The manager is
 * one instance shared by the whole process, so the fixture drains it before each of its tests. A
 * test then adds shapes, calls Render2D and reads the draws kept by the recording renderer, mostly
 * as a short string of primitives and vertex counts.
 */
#include "engine/dd/dd_man.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/math/spline.h"
#include "engine/render/graphics.h"
#include "engine/util/log.h"
#include "tests/engine/dd/dd_screen.h"
#include "tests/support/log_capture.h"
#include "tests/support/recording_graphics.h"

namespace {

using Draw = testkit::RecordingGraphics::Draw;
using math::Vec2;

using ddtest::kHeight;
using ddtest::kWidth;
constexpr uint32_t kGreen = 0xFF00FF00u;

// Every test starts from empty queues on a fresh 1366 by 768 recording
// renderer with no borders.
class DdManTest : public ::testing::Test {
protected:
    DdManTest() : gfx(1366, 768)
    {
        // Shapes left by an earlier test are still in the shared manager, so they are drawn out
        // first. The records are cleared after that, or those leftovers would count as this test's
        // draws.
        dd.Render2D();
        gfx.ClearRecords();
    }

    // A screen-fraction point where the batch puts it: logical pixels plus
    // the borders.
    static Vec2 Pixel(const Vec2& p)
    {
        return Vec2(p.x * kWidth + static_cast<float>(Graphics::BorderX),
                    p.y * kHeight + static_cast<float>(Graphics::BorderY));
    }
    // Compares in pixels, with the fraction converted by Pixel, so the tolerance is a hundredth of
    // a pixel.
    static void ExpectAt(const ScreenVertex& v, const Vec2& fraction, const char* what)
    {
        const Vec2 p = Pixel(fraction);
        EXPECT_NEAR(v.x, p.x, 0.01f) << what;
        EXPECT_NEAR(v.y, p.y, 0.01f) << what;
    }
    // The vertex counts and primitives of the draws, as "L2 T6 ...".
    std::string Shape() const
    {
        // The numbers are vertices, not shapes: "L2998" is 1499 lines and "T6" is two triangles.
        // Any primitive other than a line list is written as "T".
        std::string out;
        for (const Draw& d : gfx.draws) {
            EXPECT_EQ(d.kind, testkit::RecordingGraphics::DrawKind::kArray);
            out += (out.empty() ? "" : " ") + std::string(d.primitive == kPrimLineList ? "L" : "T") +
                   std::to_string(d.count);
        }
        return out;
    }
    size_t TotalVertices() const
    {
        size_t n = 0;
        for (const Draw& d : gfx.draws)
            n += d.count;
        return n;
    }

    testkit::RecordingGraphics gfx;
    dd::DdMan& dd = dd::DdMan::Instance();
};

// Each pool takes its capacity and drops every further shape with one
// assertion that names its kind by line number.
TEST_F(DdManTest, FullPoolsDropWithOneAssertionPerShape)
{
    // One row per pool: the tag is the text expected in the log when that pool overflows, and add
    // queues a single shape of the kind.
    struct Case {
        dd::DdMan::Kind kind;
        int32_t capacity;
        const char* tag;
        std::function<void(dd::DdMan&)> add;
    };
    // Both points are on the screen, so no shape is dropped by the edge check before it reaches
    // its pool.
    const Vec2 a(0.2f, 0.2f);
    const Vec2 b(0.4f, 0.4f);
    // The spline row passes a null spline, which takes up a slot like any other, so no curve has
    // to be built.
    const std::vector<Case> cases = {
        {dd::DdMan::kLine, 25000, "dd_man(269)", [&](dd::DdMan& m) { m.AddLine2D(a, b, kGreen); }},
        {dd::DdMan::kBox, 24000, "dd_man(279)", [&](dd::DdMan& m) { m.AddBox2D(a, b, kGreen); }},
        {dd::DdMan::kCircle, 5000, "dd_man(289)", [&](dd::DdMan& m) { m.AddCircle2D(a, 0.1f, kGreen); }},
        {dd::DdMan::kFan, 100, "dd_man(298)", [&](dd::DdMan& m) { m.AddFan2D(a, 0.1f, 0, 45, kGreen); }},
        {dd::DdMan::kSpline, 400, "dd_man(247)",
         [&](dd::DdMan& m) { m.AddSpline2(nullptr, 0.01f, kGreen, false, Vec2(), 1.0f); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        // A new capture for each case starts the counts below from zero.
        testkit::LogCapture log;
        for (int32_t i = 0; i < c.capacity; ++i)
            c.add(dd);
        // Filling a pool exactly to its capacity is not an error; the first shape after that is.
        EXPECT_TRUE(log.Lines().empty()) << log.All();
        EXPECT_EQ(dd.QueuedCount(c.kind), c.capacity);

        c.add(dd);
        EXPECT_EQ(log.Count("--- PROGRAMMER ASSERT!!! ---", util::MSG_FATAL), 1) << log.All();
        EXPECT_EQ(log.Count(c.tag), 1) << log.All();
        // A second surplus shape logs again, so the assertion is raised per shape and not once per
        // frame, while the queued count stays at the capacity.
        c.add(dd);
        EXPECT_EQ(log.Count(c.tag), 2) << log.All();
        EXPECT_EQ(dd.QueuedCount(c.kind), c.capacity);

        dd.Render2D();
        EXPECT_EQ(dd.QueuedCount(c.kind), 0);
    }
}

TEST_F(DdManTest, TheFirst25000LinesOfAFrameAreDrawn)
{
    testkit::LogCapture log;
    // The loop includes 25000 itself and so adds 25001 lines. The last one is refused with one
    // assertion, and the other 25000 give 50000 vertices.
    for (int i = 0; i <= 25000; ++i)
        dd.AddLine2D(Vec2(0.1f, 0.1f), Vec2(0.2f, 0.2f), kGreen);
    dd.Render2D();
    EXPECT_EQ(TotalVertices(), 50000u);
    EXPECT_EQ(log.Count("dd_man(269)"), 1) << log.All();
}

// 3000 lines leave in draw calls of 1499, 1499 and 2 lines.
TEST_F(DdManTest, LinesSplitIntoDrawCallsBelowTheBatchCapacity)
{
    // The colour carries the line's index, so a vertex in any draw call can be traced back to its
    // line. The heights run from 0 to just under 1, which keeps every line on the screen.
    for (int i = 0; i < 3000; ++i)
        dd.AddLine2D(Vec2(0.0f, i / 3000.0f), Vec2(1.0f, i / 3000.0f), 0xFF000000u + static_cast<uint32_t>(i));
    dd.Render2D();
    EXPECT_EQ(Shape(), "L2998 L2998 L4");
    // No line is lost or split across calls.
    EXPECT_EQ(gfx.draws[1].vertices[0].colour, 0xFF000000u + 1499u);
    EXPECT_EQ(gfx.draws[2].vertices[3].colour, 0xFF000000u + 2999u);
}

TEST_F(DdManTest, ShapesBeyondOneScreenEdgeAreDroppedSilently)
{
    struct Case {
        const char* what;
        std::function<void(dd::DdMan&)> add;
        dd::DdMan::Kind kind;
        bool kept;
    };
    // A line goes only if both ends are beyond the same edge. An end exactly at 0 counts as on the
    // screen, and a line whose ends are beyond two different edges is kept. The circle at -0.2
    // with radius 0.1 is dropped but survives an x scale of 3, so the scale takes part in the
    // check. The spline is queued even with an offset of -5.
    const std::vector<Case> cases = {
        {"line left", [](dd::DdMan& m) { m.AddLine2D(Vec2(-0.5f, 0.5f), Vec2(-0.1f, 0.2f), kGreen); },
         dd::DdMan::kLine, false},
        {"line across the left edge",
         [](dd::DdMan& m) { m.AddLine2D(Vec2(-0.5f, 0.5f), Vec2(0.5f, 0.5f), kGreen); }, dd::DdMan::kLine, true},
        {"line right", [](dd::DdMan& m) { m.AddLine2D(Vec2(1.5f, 0.5f), Vec2(1.1f, 0.2f), kGreen); },
         dd::DdMan::kLine, false},
        {"line above", [](dd::DdMan& m) { m.AddLine2D(Vec2(0.5f, -0.5f), Vec2(0.1f, -0.2f), kGreen); },
         dd::DdMan::kLine, false},
        {"line below", [](dd::DdMan& m) { m.AddLine2D(Vec2(0.5f, 1.5f), Vec2(0.1f, 1.2f), kGreen); },
         dd::DdMan::kLine, false},
        {"line touching the edge", [](dd::DdMan& m) { m.AddLine2D(Vec2(0.0f, 0.5f), Vec2(-0.1f, 0.2f), kGreen); },
         dd::DdMan::kLine, true},
        {"line beyond two different edges",
         [](dd::DdMan& m) { m.AddLine2D(Vec2(-0.5f, 0.5f), Vec2(0.5f, -0.5f), kGreen); }, dd::DdMan::kLine, true},
        {"box below", [](dd::DdMan& m) { m.AddBox2D(Vec2(0.2f, 1.1f), Vec2(0.4f, 1.3f), kGreen); },
         dd::DdMan::kBox, false},
        {"box across", [](dd::DdMan& m) { m.AddBox2D(Vec2(0.2f, 0.9f), Vec2(0.4f, 1.3f), kGreen); },
         dd::DdMan::kBox, true},
        {"circle left", [](dd::DdMan& m) { m.AddCircle2D(Vec2(-0.2f, 0.5f), 0.1f, kGreen); },
         dd::DdMan::kCircle, false},
        {"circle stretched onto the screen",
         [](dd::DdMan& m) { m.AddCircle2D(Vec2(-0.2f, 0.5f), 0.1f, kGreen, false, Vec2(3.0f, 1.0f)); },
         dd::DdMan::kCircle, true},
        {"circle below", [](dd::DdMan& m) { m.AddCircle2D(Vec2(0.5f, 1.2f), 0.1f, kGreen); },
         dd::DdMan::kCircle, false},
        {"fan right", [](dd::DdMan& m) { m.AddFan2D(Vec2(1.2f, 0.5f), 0.1f, 0, 90, kGreen); },
         dd::DdMan::kFan, false},
        {"fan reaching in", [](dd::DdMan& m) { m.AddFan2D(Vec2(1.2f, 0.5f), 0.3f, 0, 90, kGreen); },
         dd::DdMan::kFan, true},
        {"spline far away",
         [](dd::DdMan& m) { m.AddSpline2(nullptr, 0.01f, kGreen, false, Vec2(-5.0f, -5.0f), 1.0f); },
         dd::DdMan::kSpline, true},
    };
    // One capture spans all the cases, so its being empty at the end proves that no drop was
    // logged.
    testkit::LogCapture log;
    for (const Case& c : cases) {
        c.add(dd);
        // Read before drawing, since the decision to drop is made when the shape is added. The
        // Render2D that follows empties the queue, so each case counts from zero.
        EXPECT_EQ(dd.QueuedCount(c.kind), c.kept ? 1 : 0) << c.what;
        dd.Render2D();
    }
    EXPECT_TRUE(log.Lines().empty()) << log.All();
}

TEST_F(DdManTest, LineVerticesAreLogicalPixelsPlusBorders)
{
    // The borders are statics of Graphics, not part of one renderer, and are put back to 0 at the
    // end. The two values differ so that swapped axes would show.
    Graphics::BorderX = 10;
    Graphics::BorderY = 20;
    dd.AddLine2D(Vec2(0.25f, 0.5f), Vec2(0.75f, 0.25f), 0x80123456u);
    dd.Render2D();
    ASSERT_EQ(Shape(), "L2");
    const std::vector<ScreenVertex>& v = gfx.draws[0].vertices;
    EXPECT_FLOAT_EQ(v[0].x, 0.25f * kWidth + 10.0f);
    EXPECT_FLOAT_EQ(v[0].y, 0.5f * kHeight + 20.0f);
    EXPECT_FLOAT_EQ(v[1].x, 0.75f * kWidth + 10.0f);
    EXPECT_FLOAT_EQ(v[1].y, 0.25f * kHeight + 20.0f);
    // A depth of 0 and an rhw of 1 go with positions already in pixels. The colour, its top byte
    // of 0x80 included, must reach both vertices unchanged.
    for (const ScreenVertex& x : v) {
        EXPECT_EQ(x.z, 0.0f);
        EXPECT_EQ(x.rhw, 1.0f);
        EXPECT_EQ(x.colour, 0x80123456u);
        EXPECT_EQ(x.u, 0.0f);
        EXPECT_EQ(x.v, 0.0f);
    }
    Graphics::BorderX = 0;
    Graphics::BorderY = 0;
}

TEST_F(DdManTest, ArrowHeadIsAFifthOfTheLine)
{
    // For a shaft from (0, 0) to (1, 0) the wings start 0.2 back from the tip and 0.1 to either
    // side, in screen fractions. Shaft and wings are three separate lines, hence six vertices. The
    // first wing reaches y = -0.1, above the screen, and is still drawn whole.
    dd.AddLine2D(Vec2(0.0f, 0.0f), Vec2(1.0f, 0.0f), kGreen, true);
    dd.Render2D();
    ASSERT_EQ(Shape(), "L6");
    const std::vector<ScreenVertex>& v = gfx.draws[0].vertices;
    ExpectAt(v[0], Vec2(0.0f, 0.0f), "shaft start");
    ExpectAt(v[1], Vec2(1.0f, 0.0f), "shaft end");
    ExpectAt(v[2], Vec2(0.8f, -0.1f), "first wing");
    ExpectAt(v[3], Vec2(1.0f, 0.0f), "tip");
    ExpectAt(v[4], Vec2(0.8f, 0.1f), "second wing");
    ExpectAt(v[5], Vec2(1.0f, 0.0f), "tip");
}

TEST_F(DdManTest, FilledBoxIsFilledInRedUnderItsOwnOutline)
{
    // The corners are given bottom right first, to show that the order of the corners does not
    // matter for keeping the box.
    dd.AddBox2D(Vec2(0.6f, 0.6f), Vec2(0.4f, 0.4f), kGreen, true);
    dd.Render2D();
    // Two triangles for the fill, then four edges. The fill comes first so that the outline is
    // drawn over it.
    ASSERT_EQ(Shape(), "T6 L8");
    const std::vector<ScreenVertex>& fill = gfx.draws[0].vertices;
    // The two triangles share the diagonal from (0.4, 0.4) to (0.6, 0.6). Their colour is fixed
    // and owes nothing to the green passed in.
    const Vec2 expectedFill[6] = {{0.4f, 0.4f}, {0.6f, 0.4f}, {0.6f, 0.6f}, {0.4f, 0.4f}, {0.6f, 0.6f}, {0.4f, 0.6f}};
    for (int i = 0; i < 6; ++i) {
        ExpectAt(fill[i], expectedFill[i], "fill");
        EXPECT_EQ(fill[i].colour, 0x80FF3A3Au);
    }
    const std::vector<ScreenVertex>& outline = gfx.draws[1].vertices;
    // The outline starts at the first corner as it was given, (0.6, 0.6), and each edge is a line
    // of its own with both ends listed.
    const Vec2 expectedOutline[8] = {{0.6f, 0.6f}, {0.4f, 0.6f}, {0.6f, 0.6f}, {0.6f, 0.4f},
                                     {0.4f, 0.4f}, {0.6f, 0.4f}, {0.4f, 0.4f}, {0.4f, 0.6f}};
    for (int i = 0; i < 8; ++i) {
        ExpectAt(outline[i], expectedOutline[i], "outline");
        EXPECT_EQ(outline[i].colour, kGreen);
    }
}

// Pools draw in the order lines, splines, boxes, circles, sectors, whatever
// the queuing order; every fill flushes the lines before it.
TEST_F(DdManTest, FillsCoverEarlierLinesAndLieUnderLaterOnes)
{
    math::Spline2D spline(8);
    spline.kind = math::Spline2D::kStraight;
    spline.AddNode(Vec2(0.1f, 0.1f));
    spline.AddNode(Vec2(0.2f, 0.1f));
    // The shapes are queued in the reverse of the drawing order, so the expected shape can't come
    // from the queuing order.
    dd.AddFan2D(Vec2(0.5f, 0.5f), 0.1f, 0, 90, kGreen, true, 0x40404040u);
    dd.AddCircle2D(Vec2(0.5f, 0.5f), 0.1f, kGreen);
    dd.AddBox2D(Vec2(0.2f, 0.2f), Vec2(0.3f, 0.3f), kGreen, true);
    dd.AddSpline2(&spline, 0.01f, kGreen, false, Vec2(), 1.0f);
    dd.AddLine2D(Vec2(0.1f, 0.1f), Vec2(0.9f, 0.9f), kGreen);
    // The line's 2 vertices and the spline's 10 steps make 22. The box adds 6 for its fill; its
    // outline of 8 joins the circle's 32 to make 40, because the unfilled circle forces no flush.
    // The fan has 20 triangles, 60 vertices, and then 20 arc steps and 2 radii, 44 vertices.
    dd.Render2D();
    // line + spline, box fill, box outline + circle, fan fill, fan lines.
    EXPECT_EQ(Shape(), "L22 T6 L40 T60 L44");
    // Draw 3 is the fan's fill, which takes the fill colour passed to AddFan2D and not the line
    // colour.
    EXPECT_EQ(gfx.draws[3].vertices[0].colour, 0x40404040u);
}

TEST_F(DdManTest, CircleRadiusIsMeasuredInScreenHeights)
{
    dd.AddCircle2D(Vec2(0.5f, 0.5f), 0.1f, kGreen);
    dd.AddCircle2D(Vec2(0.5f, 0.5f), 0.1f, kGreen, true, Vec2(2.0f, 0.5f));
    dd.Render2D();
    // Each circle has 16 sides: 32 line vertices, and 48 for the fill. The first outline stands
    // alone because the second circle's fill flushes it.
    ASSERT_EQ(Shape(), "L32 T48 L32");

    // Takes the axis as a pointer to member, so one function measures both the width and the
    // height.
    auto extent = [](const std::vector<ScreenVertex>& v, float ScreenVertex::*axis) {
        float lo = v[0].*axis;
        float hi = lo;
        for (const ScreenVertex& x : v) {
            lo = std::min(lo, x.*axis);
            hi = std::max(hi, x.*axis);
        }
        return hi - lo;
    };
    // The width is compared with kHeight as well, which is what keeps a circle round on a wide
    // screen. A radius of 0.1 spans 0.2 heights; the second circle's scale of (2, 0.5) turns that
    // into 0.4 by 0.1.
    EXPECT_NEAR(extent(gfx.draws[0].vertices, &ScreenVertex::x), 0.2f * kHeight, 0.01f);
    EXPECT_NEAR(extent(gfx.draws[0].vertices, &ScreenVertex::y), 0.2f * kHeight, 0.01f);
    EXPECT_NEAR(extent(gfx.draws[2].vertices, &ScreenVertex::x), 0.4f * kHeight, 0.01f);
    EXPECT_NEAR(extent(gfx.draws[2].vertices, &ScreenVertex::y), 0.1f * kHeight, 0.01f);
    for (const ScreenVertex& v : gfx.draws[1].vertices)
        EXPECT_EQ(v.colour, 0x3AFF3A3Au);
    // Every fill triangle starts at the centre.
    ExpectAt(gfx.draws[1].vertices[0], Vec2(0.5f, 0.5f), "centre");
    // With three vertices per triangle, vertex 45 opens the sixteenth and last one.
    ExpectAt(gfx.draws[1].vertices[45], Vec2(0.5f, 0.5f), "centre");
}

TEST_F(DdManTest, FanAnglesAreOrderedAndTurnFromUpToLeft)
{
    // The angles are passed from high to low on purpose; the radii checked below still begin with
    // 0 degrees.
    dd.AddFan2D(Vec2(0.5f, 0.5f), 0.1f, 90, 0, kGreen);
    dd.Render2D();
    ASSERT_EQ(Shape(), "L44");
    const std::vector<ScreenVertex>& v = gfx.draws[0].vertices;
    // The radius is a fraction of the height, so it has to be converted before it is used as a
    // fraction of the width.
    const float rx = 0.1f * kHeight / kWidth;
    // The two radii come last: from 0 degrees (straight up), then from 90
    // (straight left), each to the centre.
    ExpectAt(v[40], Vec2(0.5f, 0.4f), "up");
    ExpectAt(v[41], Vec2(0.5f, 0.5f), "centre");
    EXPECT_NEAR(v[42].x, (0.5f - rx) * kWidth, 0.05f);
    EXPECT_NEAR(v[42].y, 0.5f * kHeight, 0.05f);
    // The arc stays in the upper-left quarter.
    for (int i = 0; i < 40; ++i) {
        // Screen y grows downwards, so upper left means that neither coordinate exceeds the
        // centre's.
        EXPECT_LE(v[i].x, 0.5f * kWidth + 0.01f);
        EXPECT_LE(v[i].y, 0.5f * kHeight + 0.05f);
    }
}

TEST_F(DdManTest, SplinesFollowTheCurveAndMarkTheirNodes)
{
    // A segment needs two nodes, and with only one the request for node squares is ignored as
    // well.
    math::Spline2D single(8);
    single.AddNode(Vec2(0.5f, 0.5f));
    dd.AddSpline2(&single, 0.01f, kGreen, true, Vec2(), 1.0f);
    dd.Render2D();
    EXPECT_TRUE(gfx.draws.empty()) << "one node draws nothing, not even its square";

    math::Spline2D spline(8);
    // Straight segments make every step's position exact: a tenth of the way from 0.1 to 0.5 is
    // 0.14.
    spline.kind = math::Spline2D::kStraight;
    spline.AddNode(Vec2(0.1f, 0.1f));
    spline.AddNode(Vec2(0.5f, 0.1f));
    spline.AddNode(Vec2(0.5f, 0.5f));
    dd.AddSpline2(&spline, 0.01f, kGreen, false, Vec2(), 1.0f);
    dd.Render2D();
    // Two segments of 10 steps, two vertices per step. Vertex 38 is the new point of the last
    // step, and so the last node.
    ASSERT_EQ(Shape(), "L40");
    // Each step is drawn from the new point back to the previous one.
    ExpectAt(gfx.draws[0].vertices[0], Vec2(0.14f, 0.1f), "first step");
    ExpectAt(gfx.draws[0].vertices[1], Vec2(0.1f, 0.1f), "first node");
    ExpectAt(gfx.draws[0].vertices[38], Vec2(0.5f, 0.5f), "last node");

    // Without clearing, draws[0] would still be the draw of the previous part.
    gfx.ClearRecords();
    // Closing adds a segment from the third node back to the first: 3 x 10 x 2 = 60 vertices, with
    // the last step's new point at 58.
    spline.closed = true;
    dd.AddSpline2(&spline, 0.01f, kGreen, false, Vec2(), 1.0f);
    dd.Render2D();
    ASSERT_EQ(Shape(), "L60") << "a closed spline of three nodes has three segments";
    ExpectAt(gfx.draws[0].vertices[58], Vec2(0.1f, 0.1f), "closing segment ends at the first node");

    gfx.ClearRecords();
    spline.closed = false;
    // Zero steps suppress the curve, which leaves four edges around each of three nodes: 3 x 8 =
    // 24 vertices.
    spline.drawSteps = 0;
    dd.AddSpline2(&spline, 0.01f, kGreen, true, Vec2(0.25f, 0.0f), 2.0f);
    dd.Render2D();
    ASSERT_EQ(Shape(), "L24") << "no curve steps: only the node squares";
    // First node at ((0.1 - 0.25) * 2, 0.1 * 2), a square of 10 pixels of
    // 800 by 600, times the scale.
    const Vec2 c(-0.3f, 0.2f);
    // Half the side: 10 pixels times the scale of 2 is a side of 20, so each edge lies 10 pixels
    // from the node. The first node's square lies left of the screen and is drawn all the same.
    const float hx = 10.0f / 800.0f;
    const float hy = 10.0f / 600.0f;
    const std::vector<ScreenVertex>& v = gfx.draws[0].vertices;
    ExpectAt(v[0], Vec2(c.x + hx, c.y - hy), "top right");
    ExpectAt(v[1], Vec2(c.x - hx, c.y - hy), "top left");
    ExpectAt(v[2], Vec2(c.x + hx, c.y + hy), "bottom right");
    ExpectAt(v[5], Vec2(c.x + hx, c.y + hy), "bottom right");
}

TEST_F(DdManTest, DrawingSetsUntexturedBlendedStates)
{
    // The states are set while drawing, so a single line is enough to bring them all out.
    dd.AddLine2D(Vec2(0.1f, 0.1f), Vec2(0.2f, 0.2f), kGreen);
    dd.Render2D();
    // One world transform, the identity, leaves the pixel positions as they were computed.
    ASSERT_EQ(gfx.transforms.size(), 1u);
    EXPECT_EQ(gfx.transforms[0].first, static_cast<uint32_t>(kTransformWorld));
    const math::Matrix4 identity;
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(gfx.transforms[0].second.m[i], identity.m[i]);
    ASSERT_FALSE(gfx.textureBinds.empty());
    EXPECT_EQ(gfx.textureBinds.back().stage, 0u);
    EXPECT_EQ(gfx.textureBinds.back().image, nullptr);

    // Without depth test or depth writes, the shapes cover what was drawn before them, and their
    // own order decides which is on top. Lighting is off so that the vertex colours count as
    // given.
    EXPECT_EQ(gfx.RenderState(kRsZEnable), 0u);
    EXPECT_EQ(gfx.RenderState(kRsZWrite), 0u);
    EXPECT_EQ(gfx.RenderState(kRsLighting), 0u);
    EXPECT_EQ(gfx.RenderState(kRsAlphaBlend), 1u);
    EXPECT_EQ(gfx.RenderState(kRsSrcBlend), static_cast<uint32_t>(kBlendSrcAlpha));
    EXPECT_EQ(gfx.RenderState(kRsDestBlend), static_cast<uint32_t>(kBlendInvSrcAlpha));
    // Selecting the first argument takes colour and alpha from the vertex alone; the texture named
    // as the second argument has no effect.
    EXPECT_EQ(gfx.StageState(0, kStageColourOp), static_cast<uint32_t>(kStageOpSelectArg1));
    EXPECT_EQ(gfx.StageState(0, kStageColourArg1), static_cast<uint32_t>(kStageArgDiffuse));
    EXPECT_EQ(gfx.StageState(0, kStageColourArg2), static_cast<uint32_t>(kStageArgTexture));
    EXPECT_EQ(gfx.StageState(0, kStageAlphaOp), static_cast<uint32_t>(kStageOpSelectArg1));
    EXPECT_EQ(gfx.StageState(0, kStageAlphaArg1), static_cast<uint32_t>(kStageArgDiffuse));
    EXPECT_EQ(gfx.StageState(0, kStageAlphaArg2), static_cast<uint32_t>(kStageArgTexture));
    // Disabling stage 1 ends the texture stages after the first.
    EXPECT_EQ(gfx.StageState(1, kStageColourOp), static_cast<uint32_t>(kStageOpDisable));
}

TEST_F(DdManTest, DrawingEmptiesTheQueues)
{
    dd.AddLine2D(Vec2(0.1f, 0.1f), Vec2(0.2f, 0.2f), kGreen);
    dd.AddBox2D(Vec2(0.1f, 0.1f), Vec2(0.2f, 0.2f), kGreen);
    dd.AddCircle2D(Vec2(0.5f, 0.5f), 0.1f, kGreen);
    dd.AddFan2D(Vec2(0.5f, 0.5f), 0.1f, 0, 30, kGreen);
    // The null spline draws nothing but occupies a slot, and that slot has to be freed too.
    dd.AddSpline2(nullptr, 0.01f, kGreen, true, Vec2(), 1.0f);
    dd.Render2D();
    EXPECT_FALSE(gfx.draws.empty());
    // Runs to kKindCount, so every pool is checked, whatever its kind.
    for (int kind = 0; kind < dd::DdMan::kKindCount; ++kind)
        EXPECT_EQ(dd.QueuedCount(static_cast<dd::DdMan::Kind>(kind)), 0) << kind;

    gfx.ClearRecords();
    // Drawing empty queues must not issue even an empty draw call.
    dd.Render2D();
    EXPECT_TRUE(gfx.draws.empty());
}

// With no renderer there is nowhere to draw: the frame's shapes go rather
// than pile up, and the mistake is logged.
TEST(DdManNoRenderer, DrawingWithoutARendererEmptiesTheQueuesAndAsserts)
{
    // A plain TEST, because the fixture would create a renderer. If one is still registered the
    // test stops here, since its premise is gone.
    ASSERT_EQ(Graphics::Get(), nullptr);
    dd::DdMan& dd = dd::DdMan::Instance();
    dd.AddLine2D(Vec2(0.1f, 0.1f), Vec2(0.2f, 0.2f), kGreen);
    // Capturing begins after the line is queued, so the one assertion counted comes from Render2D.
    testkit::LogCapture log;
    dd.Render2D();
    EXPECT_EQ(log.Count("--- PROGRAMMER ASSERT!!! ---", util::MSG_FATAL), 1) << log.All();
    EXPECT_EQ(dd.QueuedCount(dd::DdMan::kLine), 0);
}

} // namespace
