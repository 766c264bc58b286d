// The game's tutorial highlight: its hole 1.1 times the target's
// (width + height) / 2, a close that takes 0.4 seconds (its 2-second fade
// five times as fast), and its clock running on while the overlay
// manager's animations hold the framework's highlight still (the
// tutorial's frame gives it its time then).
#include <memory>

#include <gtest/gtest.h>

#include "game/journal/wyr_tutorial.h"
#include "hom/tutorial/hom_tutorial_fx.h"

namespace {

TEST(WyrTutorialFXTest, TheHoleIsATenthLargerTheCloseTakesAFifthOfTheOpeningAndOverlaysDoNotStopIt)
{
    WyrTutorial tutorial(nullptr);
    std::unique_ptr<hom::HOMTutorialFXBase> made(tutorial.CreateFX());
    auto* game = dynamic_cast<WyrTutorialFX*>(made.get());
    ASSERT_NE(game, nullptr);
    hom::HOMTutorialFX& fx = *game;
    fx.Init();
    EXPECT_TRUE(fx.RunsWhileOverlaysAnimate()) << "its clock runs on while overlays animate";
    EXPECT_NEAR(fx.GetRadius({0.2f, 0.1f}), 1.1f * 0.15f, 1e-6f);

    fx.Start({0.5f, 0.5f}, 0.1f, false);
    fx.Update(1.0f);
    EXPECT_NEAR(fx.GetAlpha(), 0.4f, 1e-4f) << "halfway through the 2-second opening";
    fx.Update(1.01f);
    EXPECT_NEAR(fx.GetAlpha(), 0.8f, 1e-4f);
    fx.FadeOut();
    fx.Update(0.2f);
    EXPECT_NEAR(fx.GetAlpha(), 0.4f, 1e-3f) << "halfway through the close";
    fx.Update(0.19f);
    EXPECT_TRUE(fx.IsActive());
    fx.Update(0.02f);
    EXPECT_FALSE(fx.IsActive()) << "closed after 0.4 s";
}

} // namespace
