// The tutorial highlight on a clock the test drives: where the hole goes,
// how the dimming fades in and out, the zoom of an item target and the view
// it leaves the game state with.
#include <gtest/gtest.h>

#include <memory>

#include "engine/ui/ui_widget.h"
#include "engine/vfx/grids/alpha_grid.h"
#include "hom/items/hom_item.h"
#include "hom/tutorial/hom_tutorial.h"
#include "hom/tutorial/hom_tutorial_fx.h"
#include "tests/hom/tutorial/tutorial_kit.h"

namespace homtut {
namespace {

// Moves one highlight by hand-fed time steps and reads back its centre, radius, darkness and zoom,
// along with the scale and position it writes into the game state. Start or a Highlight call sets
// the goal and Update approaches it at fixed rates: darkness reaches 0.8 in two seconds and leaves
// at twice that speed, the centre travels 1.0 a second and the zoom changes by 0.1 a second up to
// 1.1. Init has to run first, which the fixture does.
constexpr float kNear = 1e-4f;

class TutorialFXTest : public ::testing::Test {
protected:
    TutorialFXTest() { fx->Init(); }

    void ExpectVec(const math::Vec2& actual, float x, float y)
    {
        EXPECT_NEAR(actual.x, x, kNear);
        EXPECT_NEAR(actual.y, y, kNear);
    }

    State state;
    hom::HOMTutorial owner{&state};
    // Declared last so that it is destroyed while owner and state still exist, since its
    // destructor writes the view back into the state; held by pointer so a test can delete it
    // early.
    std::unique_ptr<hom::HOMTutorialFX> fx = std::make_unique<hom::HOMTutorialFX>(&owner);
};

TEST_F(TutorialFXTest, InitBuildsTheGridWithOneSoftHoleAndStaysIdle)
{
    const vfx::VFXAlphaGrid* grid = fx->GetGrid();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->Columns(), 40u);
    EXPECT_EQ(grid->Rows(), 40u);
    ASSERT_EQ(grid->Shapes().size(), 1u);
    EXPECT_FLOAT_EQ(grid->Shapes()[0]->innerFraction, 0.5f);
    EXPECT_FALSE(fx->IsActive());
    fx->Update(1.0f);
    EXPECT_FALSE(fx->IsActive()) << "nothing fades in before a Start";
}

TEST_F(TutorialFXTest, AStartWhileIdleJumpsToTheTargetAndTheNextOneGlidesThereAtOnePerSecond)
{
    fx->Start({0.3f, 0.4f}, 0.2f, false);
    ExpectVec(fx->GetCentre(), 0.3f, 0.4f);
    EXPECT_FLOAT_EQ(fx->GetCurrentRadius(), 0.2f);
    fx->Update(0.5f);
    EXPECT_NEAR(fx->GetAlpha(), 0.8f * 0.25f, kNear) << "a quarter of the two-second fade";

    fx->Start({0.8f, 0.4f}, 0.1f, false);
    // The second Start only changes the goal; the centre stays where it was until the next Update.
    ExpectVec(fx->GetCentre(), 0.3f, 0.4f);
    fx->Update(0.1f);
    ExpectVec(fx->GetCentre(), 0.4f, 0.4f);
    EXPECT_NEAR(fx->GetCurrentRadius(), 0.1f, kNear) << "the radius snaps once it is closer than a step";
    for (int i = 0; i < 3; ++i)
        fx->Update(0.1f);
    ExpectVec(fx->GetCentre(), 0.7f, 0.4f);
    // A step of 0.25 is longer than the 0.1 left, so the centre must stop at 0.8 and not run on to
    // 0.95.
    fx->Update(0.25f);
    ExpectVec(fx->GetCentre(), 0.8f, 0.4f);
    const vfx::AlphaShape& hole = *fx->GetGrid()->Shapes()[0];
    ExpectVec(hole.centre, 0.8f, 0.4f);
    EXPECT_NEAR(hole.radius, 0.1f, kNear);
}

TEST_F(TutorialFXTest, AFadeOutHalfwayThroughTheFadeInLeavesFromTheReachedDarknessTwiceAsFast)
{
    fx->Start({0.5f, 0.5f}, 0.2f, false);
    fx->Update(1.0f);
    ASSERT_NEAR(fx->GetAlpha(), 0.4f, kNear);
    fx->FadeOut();
    EXPECT_TRUE(fx->IsFadingOut());
    EXPECT_NEAR(fx->GetAlpha(), 0.4f, kNear) << "no jump";
    fx->Update(0.25f);
    EXPECT_NEAR(fx->GetAlpha(), 0.2f, kNear);
    fx->FadeOut();
    fx->Update(0.25f);
    EXPECT_NEAR(fx->GetAlpha(), 0.0f, kNear) << "a second FadeOut changes nothing";
    // The darkness is about zero already, but the effect is only sure to have ended after one more
    // small step.
    fx->Update(0.01f);
    EXPECT_FALSE(fx->IsActive());
    EXPECT_FALSE(fx->IsFadingOut());

    // A Start during a fade-out turns it round at the darkness reached.
    fx->Start({0.5f, 0.5f}, 0.2f, false);
    fx->Update(2.5f);
    ASSERT_NEAR(fx->GetAlpha(), 0.8f, kNear);
    fx->FadeOut();
    fx->Update(0.5f);
    ASSERT_NEAR(fx->GetAlpha(), 0.4f, kNear);
    fx->Start({0.2f, 0.2f}, 0.1f, false);
    EXPECT_FALSE(fx->IsFadingOut());
    // Half a second at the fade-in rate of 0.4 a second adds 0.2 to the 0.4 reached. The way from
    // (0.5, 0.5) to (0.2, 0.2) is about 0.42, less than the 0.5 this step allows.
    fx->Update(0.5f);
    EXPECT_NEAR(fx->GetAlpha(), 0.6f, kNear);
    ExpectVec(fx->GetCentre(), 0.2f, 0.2f); // closer than a step: there at once
}

TEST_F(TutorialFXTest, AnItemZoomsTheViewTowardsItsCentreAndAWidgetNeverZooms)
{
    Item item;
    item.pos = {0.4f, 0.2f};
    item.size = {0.2f, 0.2f};
    fx->HighlightItem(&item);
    ExpectVec(fx->GetCentre(), 0.5f, 0.3f);
    EXPECT_NEAR(fx->GetCurrentRadius(), 1.1f * 0.2f, kNear);
    fx->Update(0.5f);
    EXPECT_NEAR(fx->GetZoom(), 1.05f, kNear);
    EXPECT_NEAR(state.scale, 1.05f, kNear);
    // 1.1 seconds in total would give 1.11, so this also checks that the zoom stops at 1.1.
    fx->Update(0.6f);
    EXPECT_NEAR(fx->GetZoom(), 1.1f, kNear);
    // The offset is the centre times the zoom beyond one: 0.5 * 0.1 = 0.05 and 0.3 * 0.1 = 0.03.
    ExpectVec(fx->GetViewOffset(), 0.05f, 0.03f);
    ExpectVec(state.position, 0.05f, 0.03f);
    EXPECT_NEAR(state.scale, 1.1f, kNear);

    // The widget target takes the view back to no zoom.
    ui::UIWidget widget;
    widget.Init("button", {0.1f, 0.1f}, {0.1f, 0.2f});
    fx->HighlightWidget(&widget);
    fx->Update(1.1f);
    EXPECT_NEAR(fx->GetZoom(), 1.0f, kNear);
    ExpectVec(state.position, 0.0f, 0.0f);
    EXPECT_NEAR(state.scale, 1.0f, kNear);
}

TEST_F(TutorialFXTest, AStepOfZeroChangesNothingAndDeletingTheEffectGivesTheViewBack)
{
    Item item;
    item.pos = {0.6f, 0.6f};
    item.size = {0.2f, 0.2f};
    fx->HighlightItem(&item);
    fx->Update(0.5f);
    // Gives the effect a new goal halfway through its fade and zoom, so darkness, zoom and centre
    // all have some way left and a zero step that moved any of them would show.
    fx->Start({0.1f, 0.1f}, 0.3f, true);
    const float alpha = fx->GetAlpha();
    const float zoom = fx->GetZoom();
    const math::Vec2 centre = fx->GetCentre();
    const math::Vec2 offset = state.position;
    for (int i = 0; i < 5; ++i)
        fx->Update(0.0f);
    EXPECT_FLOAT_EQ(fx->GetAlpha(), alpha);
    EXPECT_FLOAT_EQ(fx->GetZoom(), zoom);
    ExpectVec(fx->GetCentre(), centre.x, centre.y);
    ExpectVec(state.position, offset.x, offset.y);

    // Makes sure the view is still zoomed, or the reset below would have nothing to give back.
    ASSERT_GT(state.scale, 1.0f);
    fx.reset();
    ExpectVec(state.position, 0.0f, 0.0f);
    EXPECT_FLOAT_EQ(state.scale, 1.0f);
}

} // namespace
} // namespace homtut
