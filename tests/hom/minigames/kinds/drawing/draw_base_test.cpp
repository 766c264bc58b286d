// The drawing base through the program's path: pointer frames make strokes,
// the tick records, spaces, clamps, trims and ends them, and the line is
// built from the points.
#include "engine/gameflow/popups/ui_popup_manager.h"
#include "engine/ui/ui_manager.h"
#include "engine/ui/ui_widget.h"
#include "hom/sys_opt/hom_interaction_manager.h"
#include "tests/hom/minigames/kinds/drawing/drawing_kit.h"

namespace {

using drawkit::DrawTest;
using drawkit::PlainDraw;
using drawkit::Px;

TEST_F(DrawTest, StrokesKeepSpacedPointsAndAClickAloneLeavesNothing)
{
    auto game = Open<PlainDraw>("test_draw", "");
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->familyCode, 16);

    // A click without moving: the one-point stroke goes at the release,
    // and the drawing was asked about it.
    Frame(*game, Px(300, 300), Down);
    EXPECT_TRUE(game->IsDrawing());
    EXPECT_TRUE(hom::HOMInteractionManager::Get().IsLocked(0)) << "channel 0 is held while drawing";
    Frame(*game, Px(300, 300), Up);
    EXPECT_FALSE(game->IsDrawing());
    EXPECT_TRUE(game->points.empty());
    EXPECT_EQ(game->questions, 1);
    EXPECT_FALSE(hom::HOMInteractionManager::Get().IsLocked(0));

    // Moves under 12 pixels add no point but the effect follows the pointer.
    Frame(*game, Px(300, 300), Down);
    Frame(*game, Px(308, 300));
    EXPECT_EQ(game->points.size(), 1u);
    EXPECT_NEAR(game->effectPos.x, Px(308, 300).x, 1e-6f);
    Frame(*game, Px(320, 300));
    Frame(*game, Px(320, 330));
    Frame(*game, Px(322, 331)); // too close to the last point
    Frame(*game, Px(322, 331), Up);
    const std::vector<math::Vec2> golden{{300, 300}, {320, 300}, {320, 330}};
    const std::vector<math::Vec2> got = PointsPx(*game);
    ASSERT_EQ(got.size(), golden.size());
    for (size_t i = 0; i < golden.size(); ++i) {
        EXPECT_FLOAT_EQ(got[i].x, golden[i].x) << i;
        EXPECT_FLOAT_EQ(got[i].y, golden[i].y) << i;
        EXPECT_EQ(game->points[i].stroke, 0);
    }
    // A second stroke carries the next id; a completion ends in a correct report and the win.
    game->completeNow = true;
    Stroke(*game, {{500, 500}, {540, 500}});
    ASSERT_GE(game->points.size(), 4u);
    EXPECT_EQ(game->points.back().stroke, 1);
    EXPECT_TRUE(game->finished);
    EXPECT_TRUE(FramesUntil(*game, [&] {
        game->IsRoundComplete();
        return game->solved;
    }));
}

TEST_F(DrawTest, PointsStayInThePlayAreaAndInTheVolumesWhenAsked)
{
    PutLayout("boxes", {}, {}, {}, {{400, 200, 600, 400, 0}});
    struct Case {
        const char* what;
        const char* parameters;
        math::Vec2 press;
        math::Vec2 to;
        bool starts;
        math::Vec2 last; // pixels
    };
    const Case cases[] = {
        {"no constraint: only the half width off the screen's edge", "", {500, 300}, {1400, 300}, true,
         {1362, 300}},
        {"type 0: a start outside every volume is refused", "ConstrainVolumeType[0]", {700, 300}, {650, 300},
         false, {}},
        {"type 0: a point dragged out lands on the nearest edge", "ConstrainVolumeType[0]", {500, 300},
         {700, 300}, true, {600, 300}},
        {"type 1 asks for volumes of type 0", "ConstrainVolumeType[1]", {500, 300}, {500, 450}, true,
         {500, 400}},
        {"type 2 finds no volume of type 1", "ConstrainVolumeType[2]", {500, 300}, {520, 300}, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto game = Open<PlainDraw>("test_draw", c.parameters, ", Layout = 'boxes'");
        ASSERT_NE(game, nullptr);
        ASSERT_NE(game->layout, nullptr);
        Stroke(*game, {c.press, c.to}, 1000.0f, false); // one move
        EXPECT_EQ(game->IsDrawing(), c.starts);
        if (c.starts) {
            const math::Vec2 last = PointsPx(*game).back();
            EXPECT_NEAR(last.x, c.last.x, 0.2f);
            EXPECT_NEAR(last.y, c.last.y, 0.2f);
        } else {
            EXPECT_TRUE(game->points.empty());
        }
        Frame(*game, Px(c.to.x, c.to.y), Up);
        EXPECT_FALSE(hom::HOMInteractionManager::Get().IsLocked(0));
    }
}

TEST_F(DrawTest, PastTheCapTheOldestPointsAndStrokesGo)
{
    auto game = Open<PlainDraw>("test_draw", "");
    ASSERT_NE(game, nullptr);
    // An older stroke of five points, then a zigzag of 1,100 points.
    Stroke(*game, {{100, 100}, {160, 100}}, 15.0f);
    ASSERT_EQ(game->points.size(), 5u);
    Frame(*game, Px(300, 300), Down);
    for (int i = 1; i <= 1100; ++i)
        Frame(*game, Px(300.0f + static_cast<float>(i % 2) * 20.0f, 300.0f));
    // The older stroke went whole; the stroke in progress lost its first
    // points; one point past the cap is allowed after a trim.
    EXPECT_EQ(game->points.size(), 1001u);
    for (const auto& p : game->points)
        EXPECT_EQ(p.stroke, 1);
    EXPECT_EQ(game->currentPoint, 1000);
    Frame(*game, Px(300, 300), Up);
    EXPECT_EQ(game->points.size(), 1001u) << "the release adds nothing at the last point's place";
}

TEST_F(DrawTest, APressOverTheInterfaceStartsNothingWhileAReleaseThereStillEnds)
{
    auto game = Open<PlainDraw>("test_draw", "");
    ASSERT_NE(game, nullptr);
    // A widget holding the pointer: the interface is under it everywhere.
    ui::UIManager& manager = ui::UIManager::Get();
    ui::UIWidget cover;
    manager.captureWidget = &cover;
    Stroke(*game, {{300, 300}, {400, 300}}, 10.0f, false);
    EXPECT_FALSE(game->IsDrawing());
    EXPECT_TRUE(game->points.empty());
    Frame(*game, Px(400, 300), Up);
    manager.captureWidget = nullptr;

    Stroke(*game, {{300, 300}, {400, 300}}, 10.0f, false);
    ASSERT_TRUE(game->IsDrawing());
    manager.captureWidget = &cover;
    Frame(*game, Px(400, 300), Up);
    manager.captureWidget = nullptr;
    EXPECT_FALSE(game->IsDrawing());
    EXPECT_EQ(game->questions, 1);
    EXPECT_EQ(game->points.size(), 6u) << "every other 10-pixel move";
}

TEST_F(DrawTest, APopupMidStrokeEndsTheStrokeAndTestsTheDrawing)
{
    auto game = Open<PlainDraw>("test_draw", "");
    ASSERT_NE(game, nullptr);
    game->completeNow = true;
    Stroke(*game, {{300, 300}, {400, 300}}, 10.0f, false);
    ASSERT_TRUE(game->IsDrawing());
    const int asked = game->questions;
    gameflow::UIPopupManager::Get().showRequested.Notify(nullptr);
    EXPECT_FALSE(game->IsDrawing());
    EXPECT_EQ(game->questions, asked + 1);
    EXPECT_TRUE(game->finished);
    EXPECT_FALSE(hom::HOMInteractionManager::Get().IsLocked(0));
    // Released; a popup while nothing is drawn asks nothing.
    Frame(*game, Px(400, 300), Up);
    gameflow::UIPopupManager::Get().hideRequested.Notify(nullptr);
    EXPECT_EQ(game->questions, asked + 1);
}

TEST_F(DrawTest, TheLineIsMitredAtItsJointsAndBrokenBetweenStrokes)
{
    auto game = Open<PlainDraw>("test_draw", "");
    ASSERT_NE(game, nullptr);
    using Point = hom::HOMMinigameDrawBase::DrawPoint;
    const math::Vec2 a = Px(100, 100), b = Px(200, 100), c = Px(200, 200), d = Px(400, 400), e = Px(400, 500);
    game->points = {Point{a.x, a.y, 0, 0}, Point{b.x, b.y, 0, 0}, Point{c.x, c.y, 0, 0}, Point{d.x, d.y, 1, 0},
                    Point{e.x, e.y, 1, 0}};
    const std::vector<ScreenVertex> vertices = game->BuildLineVertices({0.0f, 0.0f}, 1.0f);
    const float m = 4.0f * std::sqrt(0.5f); // the mitred half width on each axis
    struct V {
        float x, y, u;
    };
    const std::vector<V> golden{
        // a..b: a's normal is the segment's, b's the mean with b..c's.
        {100, 96, 0}, {200 - m, 100 + m, 1}, {100, 104, 1}, {100, 96, 0}, {200 + m, 100 - m, 0}, {200 - m, 100 + m, 1},
        // b..c
        {200 + m, 100 - m, 0}, {196, 200, 1}, {200 - m, 100 + m, 1}, {200 + m, 100 - m, 0}, {204, 200, 0}, {196, 200, 1},
        // c..d joins two strokes: skipped. d..e stands alone.
        {404, 400, 0}, {396, 500, 1}, {396, 400, 1}, {404, 400, 0}, {404, 500, 0}, {396, 500, 1},
    };
    ASSERT_EQ(vertices.size(), golden.size());
    for (size_t i = 0; i < golden.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(vertices[i].x, golden[i].x, 1e-3f);
        EXPECT_NEAR(vertices[i].y, golden[i].y, 1e-3f);
        EXPECT_EQ(vertices[i].u, golden[i].u);
        EXPECT_EQ(vertices[i].v, 0.5f);
        EXPECT_EQ(vertices[i].colour, 0xFFFFFFFFu);
    }
}

} // namespace
