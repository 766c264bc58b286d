// Outlines of widgets and sprites through the recording renderer: the
// points follow the opaque pixels of the image, the widget is left with
// mask hit tests, a sprite without an image has no inside, and a new build
// replaces the old points.
#include "engine/ui/sprites/widget_outline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/ui/sprites/ui_sprite.h"
#include "engine/ui/ui_widget.h"
#include "tests/engine/ui/ui_test_kit.h"

namespace {

using uitest::kScreenH;
using uitest::kScreenW;

class OutlineTest : public uitest::UITest {
protected:
    OutlineTest()
    {
        // 20 x 20 pixels: an opaque square of 10 x 10 in a clear border of 5.
        testkit::Picture ring = testkit::SolidPicture(20, 20, 0x00000000u);
        for (uint32_t y = 5; y < 15; ++y)
            for (uint32_t x = 5; x < 15; ++x)
                ring.argb[y * 20 + x] = 0xFFFFFFFFu;
        gfx.pictures["square.png"] = ring;
    }

    // Every point lies within [low, high] pixels of the origin on both axes.
    static void ExpectPointsWithin(const ui::UIObjectEdge& edge, float low, float high)
    {
        ASSERT_FALSE(edge.Points().empty());
        for (const math::Vec2& p : edge.Points()) {
            const math::Vec2 px(p.x * kScreenW, p.y * kScreenH);
            EXPECT_TRUE(px.x >= low && px.x <= high && px.y >= low && px.y <= high) << px.x << ", " << px.y;
        }
    }
};

TEST_F(OutlineTest, AWidgetsOutlineFollowsItsImageAndLeavesItWithMaskHits)
{
    ui::UIWidget widget;
    widget.Init("widget", Px(100, 100), Px(20, 20));
    widget.SetImage(ui::UIWidget::kMouseNone, "square.png");
    widget.SetImage(ui::UIWidget::kMouseOver, "square.png");
    ASSERT_FALSE(widget.useMask);
    ui::UIObjectEdge edge;
    edge.BuildFromWidget(widget, 1.0f, 0.0f, false, math::ObjectEdge::kLineScan);
    EXPECT_TRUE(widget.useMask);
    EXPECT_NE(widget.stateSprites[ui::UIWidget::kSpriteOff].mask, nullptr);
    EXPECT_NE(widget.stateSprites[ui::UIWidget::kSpriteOver].mask, nullptr);
    // On the square (the mask is read two pixels on), not on the widget's
    // rectangle.
    ExpectPointsWithin(edge, 2.0f, 16.0f);
    EXPECT_FALSE(widget.ContainsPoint(Px(102, 102)));
    EXPECT_TRUE(widget.ContainsPoint(Px(110, 110)));
}

TEST_F(OutlineTest, ASpriteOutlineNeedsAnImageAndANewBuildReplacesTheOld)
{
    ui::UISprite empty;
    empty.pos = Px(0, 0);
    empty.size = Px(20, 20);
    ui::UIObjectEdge edge;
    edge.BuildFromSprite(empty, 1.0f, 0.0f, false, math::ObjectEdge::kLineScan);
    EXPECT_EQ(empty.mask, nullptr);
    // Nothing is inside it: the points fall back to its rectangle's border
    // (the last row a step beyond).
    ASSERT_FALSE(edge.Points().empty());
    for (const math::Vec2& p : edge.Points()) {
        const math::Vec2 px(p.x * kScreenW, p.y * kScreenH);
        const float fromBorder = std::min(std::min(px.x, 20.0f - px.x), std::min(px.y, 20.0f - px.y));
        EXPECT_LE(std::fabs(fromBorder), 1.01f) << px.x << ", " << px.y;
    }

    // A widget's whole rectangle first, then the sprite's square in its place.
    ui::UIWidget plain;
    plain.Init("plain", Px(0, 0), Px(60, 60));
    edge.BuildFromWidget(plain, 1.0f, 0.0f, false, math::ObjectEdge::kLineScan);
    ASSERT_FALSE(edge.Points().empty());
    ui::UISprite sprite;
    ASSERT_TRUE(sprite.Create("square.png", {0.0f, 0.0f}, {1.0f, 1.0f}, false));
    sprite.pos = Px(300, 200);
    sprite.size = Px(20, 20);
    ASSERT_EQ(sprite.mask, nullptr);
    edge.BuildFromSprite(sprite, 1.0f, 0.0f, false, math::ObjectEdge::kLineScan);
    EXPECT_NE(sprite.mask, nullptr);
    ExpectPointsWithin(edge, 2.0f, 16.0f);
}

} // namespace
