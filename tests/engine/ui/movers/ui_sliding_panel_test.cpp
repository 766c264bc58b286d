// Sliding panels on plain widgets under a recording host: a full slide in
// and out, turning round mid-way from where the widget is, the mirrored
// easing that keeps a turn continuous, the states that ignore a slide, and
// the one-call setup's directions and distances.
#include "engine/ui/movers/ui_sliding_panel.h"

#include <gtest/gtest.h>

#include "engine/math/easing.h"
#include "tests/engine/ui/ui_test_kit.h"

namespace {

class SlidingPanelTest : public uitest::UITest {
protected:
    SlidingPanelTest()
    {
        parent.Init("Parent", math::Vec2(0.1f, 0.1f), math::Vec2(0.8f, 0.8f));
        child = new ui::UIWidget();
        child->Init("Child", math::Vec2(0.2f, 0.3f), math::Vec2(0.4f, 0.25f));
        EXPECT_TRUE(parent.AddChild(child));
        child->SetLocalPos(math::Vec2(0.2f, 0.3f));
    }

    float LocalY() const { return child->GetLocalPos().y; }

    ui::UIWidget parent;
    ui::UIWidget* child = nullptr; // the parent's
};

TEST_F(SlidingPanelTest, SetupDirectionsAndDistances)
{
    const struct {
        int32_t direction;
        float distance;
        math::Vec2 out;
    } cases[] = {
        {0, 0.0f, {0.2f, 0.05f}}, // one height above
        {1, 0.1f, {0.2f, 0.4f}},
        {2, -1.0f, {-0.2f, 0.3f}}, // one width to the left
        {3, 0.5f, {0.7f, 0.3f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.direction);
        ui::UIStdSlidingPanel slider;
        ASSERT_TRUE(slider.Setup(child, c.direction, c.distance, 0.0f));
        EXPECT_NEAR(slider.inPos.x, 0.2f, 1e-6f);
        EXPECT_NEAR(slider.inPos.y, 0.3f, 1e-6f);
        EXPECT_NEAR(slider.outPos.x, c.out.x, 1e-6f);
        EXPECT_NEAR(slider.outPos.y, c.out.y, 1e-6f);
        EXPECT_FLOAT_EQ(slider.timer.duration, 0.5f);
    }

    ui::UIStdSlidingPanel bad;
    EXPECT_FALSE(bad.Setup(nullptr, 0, 0.1f, 1.0f));
    EXPECT_FALSE(bad.Setup(child, 4, 0.1f, 1.0f));
    EXPECT_FALSE(bad.IsReady());
    bad.SlideIn();
    EXPECT_EQ(bad.GetState(), ui::UIGenSlidingPanel::kHidden);
    EXPECT_NEAR(LocalY(), 0.3f, 1e-6f);
}

TEST_F(SlidingPanelTest, SlidesInAndOutOverItsDuration)
{
    ui::UIStdSlidingPanel slider;
    ASSERT_TRUE(slider.Setup(child, 0, 0.2f, 1.0f));
    slider.SlideOut(); // hidden already: nothing
    EXPECT_EQ(slider.GetState(), ui::UIGenSlidingPanel::kHidden);

    slider.SlideIn();
    EXPECT_EQ(slider.GetState(), ui::UIGenSlidingPanel::kSlidingIn);
    EXPECT_NEAR(LocalY(), 0.1f, 1e-6f);
    slider.Tick(0.25f);
    EXPECT_NEAR(LocalY(), 0.15f, 1e-5f);
    slider.Tick(0.8f);
    EXPECT_EQ(slider.GetState(), ui::UIGenSlidingPanel::kShown);
    EXPECT_NEAR(LocalY(), 0.3f, 1e-6f);
    slider.SlideIn(); // shown already: nothing
    EXPECT_EQ(slider.GetState(), ui::UIGenSlidingPanel::kShown);

    slider.SlideOut();
    slider.Tick(0.5f);
    EXPECT_NEAR(LocalY(), 0.2f, 1e-5f);
    slider.Tick(0.6f);
    EXPECT_EQ(slider.GetState(), ui::UIGenSlidingPanel::kHidden);
    EXPECT_NEAR(LocalY(), 0.1f, 1e-6f);
    EXPECT_TRUE(child->IsVisible()); // visibility is the owner's business
}

TEST_F(SlidingPanelTest, TurningRoundContinuesFromWhereTheWidgetIs)
{
    // In and out curves turn anywhere; an in-out curve mirrors to out-in,
    // which meets it at the half-way point.
    const struct {
        int32_t ease;
        float turnAt;
    } cases[] = {{0, 0.3f}, {math::EASE_QUAD, 0.3f}, {math::EASE_BACK | math::EASE_OUT, 0.3f},
                 {math::EASE_CUBIC | math::EASE_INOUT, 0.5f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ease);
        ui::UIStdSlidingPanel slider;
        ASSERT_TRUE(slider.Setup(child, 0, 0.2f, 1.0f));
        slider.SetEasing(c.ease, 1.7f, 0.0f);
        slider.SlideIn();
        slider.Tick(c.turnAt);
        const float before = LocalY();
        slider.SlideOut();
        EXPECT_EQ(slider.GetState(), ui::UIGenSlidingPanel::kSlidingOut);
        EXPECT_NEAR(slider.timer.remaining, c.turnAt, 1e-5f);
        slider.Tick(0.0f);
        EXPECT_NEAR(LocalY(), before, 1e-5f);
        // And back again, still in place; the rest of the trip takes the rest of the time.
        slider.Tick(0.5f - c.turnAt);
        const float turned = LocalY();
        slider.SlideIn();
        slider.Tick(0.0f);
        EXPECT_NEAR(LocalY(), turned, 1e-5f);
        EXPECT_NEAR(slider.timer.remaining, 1.5f - 2.0f * c.turnAt, 1e-5f);
        slider.Tick(1.49f - 2.0f * c.turnAt);
        EXPECT_EQ(slider.GetState(), ui::UIGenSlidingPanel::kSlidingIn);
        slider.Tick(0.02f);
        EXPECT_EQ(slider.GetState(), ui::UIGenSlidingPanel::kShown);
        child->SetLocalPos(math::Vec2(0.2f, 0.3f));
    }
}

TEST_F(SlidingPanelTest, SlidingOutMirrorsTheEasing)
{
    ui::UIStdSlidingPanel slider;
    ASSERT_TRUE(slider.Setup(child, 0, 0.2f, 1.0f));
    slider.SetEasing(math::EASE_QUAD, 0.0f, 0.0f);
    slider.Finish(true);
    slider.SlideOut();
    slider.Tick(0.25f);
    EXPECT_NEAR(slider.Progress(), math::Ease(math::EASE_QUAD | math::EASE_OUT, 0.25f), 1e-5f);
    slider.Finish(false);
    slider.SlideIn();
    slider.Tick(0.25f);
    EXPECT_NEAR(slider.Progress(), math::Ease(math::EASE_QUAD, 0.25f), 1e-5f);
}

// A loading screen's use: from one height above, finished as shown at once.
TEST_F(SlidingPanelTest, SecondSetupLeavesThePreviousWidgetShown)
{
    ui::UIWidget* other = new ui::UIWidget();
    other->Init("Other", math::Vec2(0.5f, 0.5f), math::Vec2(0.1f, 0.1f));
    ASSERT_TRUE(parent.AddChild(other));
    other->SetLocalPos(math::Vec2(0.5f, 0.5f));

    ui::UIStdSlidingPanel slider;
    ASSERT_TRUE(slider.Setup(child, 0, 0.0f, 0.33f));
    slider.SetEasing(0x1007, 0.0f, 0.0f);
    slider.SlideIn();
    slider.Tick(0.1f);
    EXPECT_LT(LocalY(), 0.3f);
    ASSERT_TRUE(slider.Setup(other, 1, 0.1f, 0.0f));
    EXPECT_NEAR(LocalY(), 0.3f, 1e-6f);
    EXPECT_EQ(slider.widget, other);
    EXPECT_FLOAT_EQ(slider.timer.duration, 0.33f);
    EXPECT_TRUE(host.broughtToFront.empty()); // neither class brings to front
}

} // namespace
