// The graph widget loaded through the UI manager's factory and drawn on the
// recording renderer: the range and points of its nodes, the rise and the
// drop with their events, the default dot size, the columns, the dots, the
// fill in perspective, and graphs that draw nothing of their own.
#include "engine/ui/widgets/ui_graph.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/engine/ui/ui_layout_kit.h"
#include "tests/engine/ui/ui_manager_kit.h"

namespace {

// Loads graphs from layouts, moves them by ticks or by setting their height directly, and examines
// the recorded draws. The parts of a graph have pictures of their own, so a draw is traced to its
// part by its texture. Expected positions come from the graph's fractions of the screen,
// multiplied by 1000 across and 500 down. A graph starts flat, so tests that need its full shape
// must raise it before drawing.
class GraphTest : public uitest::ManagerTest {
protected:
    GraphTest()
    {
        for (const char* name : {"fill.png", "dot.png", "column.png", "level.png", "mark.png"})
            AddPicture(name, 8, 8);
    }

    // A graph of the given keys at (100, 50) pixels, 400 x 150 pixels.
    ui::UIGraph* LoadGraph(const std::string& keys)
    {
        // A fresh number gives each graph its own file and panel name, so a test can load several
        // in a loop.
        const std::string number = std::to_string(++files_);
        ui::UIWidget* panel = Load("ui/graph" + number + ".ui",
                                   "Panel = { Name = 'Charts" + number +
                                       "', Children = { { Name = 'Chart', Type = 'Graph', Pos = { 0.1, 0.1 }, "
                                       "Size = { 0.4, 0.3 }, " + keys + " } } }");
        EXPECT_NE(panel, nullptr);
        return panel ? dynamic_cast<ui::UIGraph*>(panel->FindChild("Chart")) : nullptr;
    }

    // The draws with the sprite's texture in the last frame.
    std::vector<testkit::RecordingGraphics::Draw> DrawsOf(const ui::TrSprite& sprite) const
    {
        // Six vertices are one quad of two triangles; draws of other sizes are passed over.
        std::vector<testkit::RecordingGraphics::Draw> found;
        for (const auto& draw : gfx.draws)
            if (draw.textures[0] == sprite.Texture() && draw.vertices.size() == 6)
                found.push_back(draw);
        return found;
    }

    void Frame(ui::UIGraph& graph)
    {
        // Records from an earlier frame would be counted again without this.
        gfx.ClearRecords();
        graph.Render(false);
    }

    int files_ = 0;
};

TEST_F(GraphTest, TheRangeComesFromTheNodesAndTheRiseReachesFullHeightOnce)
{
    ui::UIGraph* graph = LoadGraph("Nodes = { 10, 20, 30 }, TLOffset = { 0.01, 0.02 }, BROffset = { 0.01, 0.02 }");
    ASSERT_NE(graph, nullptr);
    EXPECT_EQ(graph->GetKind(), ui::UIGraph::kKind);
    EXPECT_FLOAT_EQ(graph->rangeMin, 10.0f);
    EXPECT_FLOAT_EQ(graph->rangeMax, 30.0f);
    ASSERT_TRUE(graph->area.valid);
    // Left is 0.1 + 0.01 = 0.11, and the height is 0.3 less 0.02 at the top and 0.02 at the
    // bottom, so 0.26.
    EXPECT_NEAR(graph->area.left, 0.11f, 1e-6f);
    EXPECT_NEAR(graph->area.height, 0.26f, 1e-6f);
    // Flat on the zero line as loaded.
    for (float y : graph->points)
        EXPECT_FLOAT_EQ(y, graph->ZeroY());

    uitest::EventLog events;
    graph->SetEventCallback<&uitest::EventLog::On>(ui::kEventGraphRisen, &events);
    graph->SetEventCallback<&uitest::EventLog::On>(ui::kEventGraphDropped, &events);
    graph->Rise();
    const float dt = 0.001f;
    int steps = 0;
    // The cap is ten seconds of graph time, so a rise that never finishes fails the checks below
    // instead of hanging.
    while (graph->motion != ui::UIGraph::kRisen && steps < 10000) {
        graph->Tick(dt);
        ++steps;
    }
    // Speed 1 and acceleration 1: t + t^2 / 2 = 1 at t = sqrt(3) - 1.
    EXPECT_NEAR(steps * dt, std::sqrt(3.0f) - 1.0f, 0.003f);
    // The last step would overshoot 1, so the factor must be cut to it exactly.
    EXPECT_FLOAT_EQ(graph->heightFactor, 1.0f);
    // With the range 10 to 30, the node 10 lies on the bottom edge, 20 halfway and 30 on the top
    // edge. Screen y grows downward, so the highest value has the smallest y.
    EXPECT_NEAR(graph->points[0], graph->area.top + graph->area.height, 1e-6f);
    EXPECT_NEAR(graph->points[1], graph->area.top + graph->area.height * 0.5f, 1e-6f);
    EXPECT_NEAR(graph->points[2], graph->area.top, 1e-6f);
    // Ticks after the rise must not send the event a second time.
    for (int i = 0; i < 100; ++i)
        graph->Tick(dt);
    ASSERT_EQ(events.events.size(), 1u);
    EXPECT_EQ(events.events[0].first, ui::kEventGraphRisen);

    graph->Drop();
    for (int i = 0; i < 10000 && graph->motion != ui::UIGraph::kDropped; ++i)
        graph->Tick(dt);
    EXPECT_FLOAT_EQ(graph->heightFactor, 0.0f);
    ASSERT_EQ(events.events.size(), 2u);
    EXPECT_EQ(events.events[1].first, ui::kEventGraphDropped);
    // The highest node has the longest way down, so it shows that the points were laid out again
    // at factor 0.
    EXPECT_NEAR(graph->points[2], graph->ZeroY(), 1e-6f);
}

TEST_F(GraphTest, ADotIsFourPixelsByFourByDefault)
{
    ui::UIGraph* loaded = LoadGraph("Nodes = { 1, 2 }");
    ASSERT_NE(loaded, nullptr);
    ui::UIGraph built;
    // One graph went through loading without these keys and the other was only constructed; both
    // must hold the same defaults.
    for (const ui::UIGraph* graph : {loaded, &built}) {
        // On the 1000 x 500 screen these are 4 x 4 pixels, a column one pixel wide and a level
        // line one pixel high. The fractions differ because the screen is twice as wide as high.
        EXPECT_FLOAT_EQ(graph->pointSize.x, 0.004f);
        EXPECT_FLOAT_EQ(graph->pointSize.y, 0.008f);
        EXPECT_FLOAT_EQ(graph->columnWidth, 0.001f);
        EXPECT_FLOAT_EQ(graph->levelHeight, 0.002f);
    }
}

TEST_F(GraphTest, ColumnsStandAtTheEndsAndAtEveryNthNode)
{
    struct Case {
        int every;
        std::vector<int> nodes;
    };
    // With five nodes the last index is 4. Every 2nd gives 0, 2, 4; every 3rd gives 0 and 3, and
    // the last node is added; a step beyond the count leaves the two ends.
    for (const Case& c : {Case{2, {0, 2, 4}}, Case{3, {0, 3, 4}}, Case{1000, {0, 4}}}) {
        ui::UIGraph* graph = LoadGraph("Nodes = { 1, 5, 2, 4, 3 }, GraphColumnImage = 'column.png', "
                                       "GraphColumnEvery = " + std::to_string(c.every));
        ASSERT_NE(graph, nullptr);
        Frame(*graph);
        EXPECT_TRUE(DrawsOf(graph->column).empty()) << "flat graphs have no columns";
        // Setting the factor skips the rise. The points are worked out in Layout, so without that
        // call they would still lie on the zero line.
        graph->heightFactor = 1.0f;
        graph->Layout();
        Frame(*graph);
        const auto draws = DrawsOf(graph->column);
        ASSERT_EQ(draws.size(), c.nodes.size()) << c.every;
        for (size_t i = 0; i < draws.size(); ++i) {
            // Vertices 1 and 2 are the top corners and vertex 0 is at the bottom. The quads are
            // shifted half a pixel up and left, which the added 0.5 undoes.
            const float centre = (draws[i].vertices[1].x + draws[i].vertices[2].x) * 0.5f + 0.5f;
            EXPECT_NEAR(centre, graph->NodeX(static_cast<size_t>(c.nodes[i])) * 1000.0f, 1e-3f) << c.every;
            // From the node's point down to the zero line.
            EXPECT_NEAR(draws[i].vertices[1].y + 0.5f, graph->points[static_cast<size_t>(c.nodes[i])] * 500.0f, 1e-3f);
            EXPECT_NEAR(draws[i].vertices[0].y + 0.5f, graph->ZeroY() * 500.0f, 1e-3f);
        }
    }
}

TEST_F(GraphTest, DotsFollowTheLineAtLeastOnePerPixel)
{
    // Two equal nodes give an automatic range without any span, which must still produce a line.
    // The graph is left flat: dots are drawn then, unlike columns.
    ui::UIGraph* graph = LoadGraph("Nodes = { 1, 1 }, GraphPointImage = 'dot.png'");
    ASSERT_NE(graph, nullptr);
    Frame(*graph);
    const auto dots = DrawsOf(graph->point);
    // 400 pixels between the nodes: 402 dots.
    ASSERT_EQ(dots.size(), 402u);
    // The first centred half a pixel up and left of the first node, 4 x 4
    // pixels either side of it.
    const ScreenVertex* v = dots.front().vertices.data();
    EXPECT_NEAR((v[1].x + v[2].x) * 0.5f + 0.5f, 100.0f - 0.5f, 1e-3f);
    // The point size is measured from the centre to the edge, so 4 pixels make a quad of 8.
    EXPECT_NEAR(v[2].x - v[1].x, 8.0f, 1e-3f);
    EXPECT_NEAR(v[0].y - v[1].y, 8.0f, 1e-3f);
}

TEST_F(GraphTest, TheFillIsDrawnInPerspectiveOverTheZeroLine)
{
    // The fixed range makes the nodes 0.5 and 1 of the full height; an automatic one would put the
    // first at 0.
    ui::UIGraph* graph = LoadGraph("Nodes = { 50, 100 }, RangeAuto = false, Range = { 0, 100 }, "
                                   "GraphFillImage = 'fill.png', GraphFillColor = { 1, 0, 0, 0.5 }");
    ASSERT_NE(graph, nullptr);
    graph->heightFactor = 1.0f;
    graph->Layout();
    Frame(*graph);
    const auto fill = DrawsOf(graph->fill);
    ASSERT_EQ(fill.size(), 1u);
    for (const ScreenVertex& v : fill.front().vertices) {
        // The area begins at pixel 100, so a vertex there belongs to the first node and any other
        // to the second.
        const bool atFirstNode = std::fabs(v.x + 0.5f - 100.0f) < 1e-3f;
        // The edge at node 0 is half the area's height, at node 1 all of it.
        EXPECT_NEAR(v.rhw, atFirstNode ? 0.5f : 1.0f, 1e-5f);
        // Alpha 0.5 is 127.5 of 255 and is cut down to 0x7F, not rounded up.
        EXPECT_EQ(v.colour, 0x7FFF0000u);
    }
}

TEST_F(GraphTest, OneNodeOrNoRoomDrawsOnlyTheCommonParts)
{
    // One node has no second end for a line. In the second case the offsets of 0.2 on both sides
    // use up the whole width of 0.4.
    for (const std::string keys : {"Nodes = { 7 }", "Nodes = { 1, 2 }, TLOffset = { 0.2, 0 }, BROffset = { 0.2, 0 }",
                                   "Nodes = { 1, 2 }, ZeroHeight = 0.15"}) {
        ui::UIGraph* graph = LoadGraph(keys + ", GraphPointImage = 'dot.png', GraphFillImage = 'fill.png'");
        ASSERT_NE(graph, nullptr);
        Frame(*graph);
        EXPECT_TRUE(DrawsOf(graph->point).empty()) << keys;
        EXPECT_TRUE(DrawsOf(graph->fill).empty()) << keys;
    }
}

TEST_F(GraphTest, AWrittenGraphReadsBackWithItsNodesAndRange)
{
    ui::UIGraph* graph = LoadGraph("Nodes = { 0.5, 2, 1.25 }, RangeAuto = false, Range = { 0, 4 }, "
                                   "GraphPointImage = 'dot.png', GraphPointSize = { 0.01, 0.02 }");
    ASSERT_NE(graph, nullptr);
    uitest::LayoutTable back(uitest::SaveAsPanel(*graph));
    ui::UIGraph copy;
    ASSERT_TRUE(copy.Load(back.table));
    // The three values are exact in binary, so the lists can be compared without a tolerance.
    EXPECT_EQ(copy.nodes, graph->nodes);
    EXPECT_FALSE(copy.rangeAuto);
    // The largest node is 2, so a range taken from the nodes could not give 4.
    EXPECT_FLOAT_EQ(copy.rangeMax, 4.0f);
    EXPECT_EQ(copy.point.name, "dot.png");
    EXPECT_FLOAT_EQ(copy.pointSize.y, 0.02f);
}

} // namespace
