// The polyline on the recording renderer: an L of two bars that overlap in
// a square at the corner, gaps for diagonal and repeated points, too few
// points, the segments' colour, and its points written back.
#include "engine/ui/widgets/ui_polyline.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/engine/ui/ui_layout_kit.h"
#include "tests/engine/ui/ui_test_kit.h"

namespace {

// A drawn rectangle in pixels.
struct Rect {
    float left, top, right, bottom;
};

class PolyLineTest : public uitest::UITest {
protected:
    PolyLineTest() { AddPicture("segment.png", 4, 4); }

    // A polyline at the screen's origin with the given points, 4 x 4 pixels thick.
    std::unique_ptr<ui::UIPolyLine> Make(const std::string& points)
    {
        auto line = std::make_unique<ui::UIPolyLine>();
        uitest::LayoutTable layout("Panel = { Name = 'Path', Size = { 1, 1 }, LineWidth = { 0.004, 0.008 }, "
                                   "SegmentImage = 'segment.png', SegmentColor = { 1, 0, 0, 1 }, Points = " +
                                   points + " }");
        EXPECT_TRUE(line->Load(layout.table));
        return line;
    }

    std::vector<Rect> Segments(ui::UIPolyLine& line)
    {
        gfx.ClearRecords();
        line.Render(false);
        std::vector<Rect> found;
        for (const auto& draw : gfx.draws) {
            const ScreenVertex* v = draw.vertices.data();
            found.push_back({v[1].x + 0.5f, v[1].y + 0.5f, v[2].x + 0.5f, v[0].y + 0.5f});
            EXPECT_EQ(v[0].colour, 0xFFFF0000u);
        }
        return found;
    }
};

void ExpectRect(const Rect& drawn, const Rect& expected)
{
    EXPECT_NEAR(drawn.left, expected.left, 1e-2f);
    EXPECT_NEAR(drawn.top, expected.top, 1e-2f);
    EXPECT_NEAR(drawn.right, expected.right, 1e-2f);
    EXPECT_NEAR(drawn.bottom, expected.bottom, 1e-2f);
}

TEST_F(PolyLineTest, AnLOfTwoBarsThatOverlapAtTheCorner)
{
    auto line = Make("{ { 0.1, 0.1 }, { 0.5, 0.1 }, { 0.5, 0.4 } }");
    const std::vector<Rect> bars = Segments(*line);
    ASSERT_EQ(bars.size(), 2u);
    // Each end half the width out: the corner square 498..502 x 48..52 is in both.
    ExpectRect(bars[0], {98, 48, 502, 52});
    ExpectRect(bars[1], {498, 48, 502, 202});
}

TEST_F(PolyLineTest, SegmentsRunTheSameWhicheverWayThePointsGo)
{
    auto forward = Make("{ { 0.1, 0.1 }, { 0.5, 0.1 }, { 0.5, 0.4 } }");
    auto backward = Make("{ { 0.5, 0.4 }, { 0.5, 0.1 }, { 0.1, 0.1 } }");
    const std::vector<Rect> a = Segments(*forward);
    const std::vector<Rect> b = Segments(*backward);
    ASSERT_EQ(a.size(), 2u);
    ASSERT_EQ(b.size(), 2u);
    ExpectRect(b[0], a[1]);
    ExpectRect(b[1], a[0]);
}

TEST_F(PolyLineTest, DiagonalAndRepeatedPointsLeaveGaps)
{
    struct Case {
        const char* points;
        size_t segments;
    };
    for (const Case& c : {Case{"{ { 0.1, 0.1 }, { 0.2, 0.1 }, { 0.3, 0.3 }, { 0.3, 0.5 } }", 2},
                          Case{"{ { 0.1, 0.1 }, { 0.1, 0.1 }, { 0.1, 0.3 } }", 1}, Case{"{ { 0.1, 0.1 } }", 0},
                          Case{"{ }", 0}}) {
        auto line = Make(c.points);
        EXPECT_EQ(Segments(*line).size(), c.segments) << c.points;
    }
}

TEST_F(PolyLineTest, PointsFollowTheWidgetAndAreWrittenBack)
{
    auto line = Make("{ { 0, 0 }, { 0, 0.1 } }");
    line->SetScreenPos({0.2f, 0.2f});
    const std::vector<Rect> bars = Segments(*line);
    ASSERT_EQ(bars.size(), 1u);
    ExpectRect(bars[0], {198, 98, 202, 152});

    uitest::LayoutTable back(uitest::SaveAsPanel(*line));
    ui::UIPolyLine read;
    ASSERT_TRUE(read.Load(back.table));
    ASSERT_EQ(read.linePoints.size(), 2u);
    EXPECT_FLOAT_EQ(read.linePoints[1].y, 0.1f);
    EXPECT_FLOAT_EQ(read.lineWidth.y, 0.008f);
    EXPECT_EQ(read.segment.name, "segment.png");
}

} // namespace
