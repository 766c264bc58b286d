// The biped and particle widgets under the real UI manager: a screen file
// makes both kinds; bursts fill every enabled group; the particles draw
// only for a screen panel, or in the late pass over later panels when on
// top; the same particle file again keeps the running particles; a biped
// fitted to its widget by height, re-laid out once the widget moves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/part2d/part2d_system.h"
#include "engine/ui/widgets/ui_anim_widgets.h"
#include "tests/engine/bones/bones_kit.h"
#include "tests/engine/ui/ui_manager_kit.h"
#include "tests/support/log_capture.h"

namespace {

using ui::UIBipedWidget;
using ui::UIPart2DWidget;

// Drives both widgets by hand through bursts, ticks and renders, then reads live counts, layout
// values or the order of recorded draws. The fixture supplies the pictures and this particle text
// before a test body runs, and LoadScreen builds the tree the particle tests share. ParticleDraws
// and CoverDraw return indices into the same draw record, so the record is cleared before each
// render whose order matters.
const char* const kSparks = R"(
Part2D = {
  { Image = "fx/dot.png", MaxC = 30, GenRate = 0.05, Lifespan = { 10, 10 } },
  { Image = "fx/dot.png", MaxC = 12, Lifespan = { 10, 10 } },
  { Image = "fx/dot.png", MaxC = 50, IsSecondary = 1, Lifespan = { 10, 10 } },
}
)";

class AnimWidgetsTest : public uitest::ManagerTest {
protected:
    AnimWidgetsTest()
    {
        AddPicture("fx/dot.png", 4, 4);
        AddPicture("ui/back.png", 8, 8);
        files.Put("effects/sparks.p2d", kSparks);
    }

    // A screen with a particle widget, and a panel drawn after it.
    UIPart2DWidget* LoadScreen(const std::string& keys)
    {
        // The extra keys are spliced in at the end of the Sparks table; an empty string leaves
        // just a trailing comma, which the loader accepts. Cover is listed after Sparks, so it is
        // the later panel in the draw order tests.
        ui::UIWidget* panel =
            Load("ui/anim.ui", "Panel = { Name = 'Screen', Size = { 1, 1 }, Children = { { Name = 'Sparks', "
                               "Type = 'Part2D', Pos = { 0.2, 0.2 }, Size = { 0.2, 0.1 }, Partsys = "
                               "'effects/sparks.p2d', " + keys + " }, { Name = 'Hero', Type = 'Biped' }, { Name = 'Cover', "
                               "Size = { 1, 1 }, MouseOff = 'ui/back.png' } } }");
        // Null stands for a failed load, a missing child or a child of another class, so callers
        // assert on it once.
        return panel ? dynamic_cast<UIPart2DWidget*>(panel->FindChild("Sparks")) : nullptr;
    }

    // Draws of the particle picture, and their places among all draws.
    std::vector<size_t> ParticleDraws() const
    {
        // Indices are gathered in ascending order, so front() is the earliest particle draw and
        // back() the latest.
        std::vector<size_t> at;
        for (size_t i = 0; i < gfx.draws.size(); ++i)
            if (gfx.draws[i].textures[0] && gfx.draws[i].textures[0]->GetName() == "fx/dot.png")
                at.push_back(i);
        return at;
    }
    size_t CoverDraw() const
    {
        for (size_t i = 0; i < gfx.draws.size(); ++i)
            if (gfx.draws[i].textures[0] && gfx.draws[i].textures[0]->GetName() == "ui/back.png")
                return i;
        // With no cover draw the result is the draw count, one past the last index.
        return gfx.draws.size();
    }
};

TEST_F(AnimWidgetsTest, AScreenFileMakesBothKindsAndBurstsFillEveryEnabledGroup)
{
    UIPart2DWidget* sparks = LoadScreen("");
    ASSERT_NE(sparks, nullptr);
    EXPECT_EQ(sparks->GetKind(), UIPart2DWidget::kKind);
    ui::UIWidget* hero = manager.FindWidget("Hero");
    ASSERT_NE(hero, nullptr);
    EXPECT_NE(dynamic_cast<UIBipedWidget*>(hero), nullptr);
    part2d::Part2DSystem* system = sparks->GetPartSys();
    ASSERT_NE(system, nullptr);

    // A burst of 0 fills each enabled group to its MaxC, here 30 and 12.
    sparks->EmitBurst(0);
    EXPECT_EQ(system->GetGroup(0)->LiveCount(), 30);
    EXPECT_EQ(system->GetGroup(1)->LiveCount(), 12);
    EXPECT_EQ(system->GetGroup(2)->LiveCount(), 0) << "a secondary group waits for its trigger";
    // The widget starts at x 0.2 and is 0.2 wide, which gives the range 0.2 to 0.4.
    for (const part2d::Part2DParticle& p : system->GetGroup(0)->Slots()) {
        EXPECT_GE(p.position.x, 0.2f);
        EXPECT_LE(p.position.x, 0.4f);
    }
    // Emptied first so that the next counts come from the new burst alone; 5 is below both limits.
    sparks->KillParticles();
    sparks->EmitBurst(5);
    EXPECT_EQ(system->GetGroup(0)->LiveCount(), 5);
    EXPECT_EQ(system->GetGroup(1)->LiveCount(), 5);

    // The same 0.5 step runs with the flag set and then cleared, so the flag alone explains the
    // difference. Group 0 is checked because it is the one with a GenRate.
    sparks->KillParticles();
    sparks->stopEmitting = true;
    sparks->Tick(0.5f);
    EXPECT_FALSE(system->HasParticles()) << "no emission while stopped";
    sparks->stopEmitting = false;
    sparks->Tick(0.5f);
    EXPECT_GT(system->GetGroup(0)->LiveCount(), 0);
}

TEST_F(AnimWidgetsTest, ParticlesDrawOnlyForAScreenPanelAndOnTopOverLaterPanels)
{
    UIPart2DWidget* sparks = LoadScreen("");
    ASSERT_NE(sparks, nullptr);
    // Particles are live before the first render, so an empty draw list can't come from an empty
    // system.
    sparks->EmitBurst(0);
    gfx.ClearRecords();
    manager.Render({0.0f, 0.0f}, 1.0f);
    EXPECT_TRUE(ParticleDraws().empty()) << "no screen holds a panel";

    manager.screenPanel = sparks->GetParent();
    gfx.ClearRecords();
    manager.Render({0.0f, 0.0f}, 1.0f);
    ASSERT_FALSE(ParticleDraws().empty());
    // The last particle draw precedes the cover, hence all of them do; the on-top check below
    // compares the first one for the same reason.
    EXPECT_LT(ParticleDraws().back(), CoverDraw()) << "under the later panel";

    sparks->forceOnTop = true;
    gfx.ClearRecords();
    manager.Render({0.0f, 0.0f}, 1.0f);
    // Cleared ahead of the ASSERT, which leaves the test body when it fails.
    manager.screenPanel = nullptr;
    ASSERT_FALSE(ParticleDraws().empty());
    EXPECT_GT(ParticleDraws().front(), CoverDraw()) << "in the late pass, over the later panel";
}

TEST_F(AnimWidgetsTest, TheSameParticleFileAgainWarnsAndKeepsTheParticles)
{
    UIPart2DWidget* sparks = LoadScreen("ForceOnTop = true");
    ASSERT_NE(sparks, nullptr);
    EXPECT_TRUE(sparks->forceOnTop);
    part2d::Part2DSystem* system = sparks->GetPartSys();
    sparks->EmitBurst(3);
    // Capturing starts before the repeated call, since the warning is logged during it.
    testkit::LogCapture log;
    sparks->SetPartSys("effects/sparks.p2d");
    EXPECT_TRUE(log.Contains("Trying to re-set the file. Reset instead?"));
    // The same pointer and the 3 burst particles together show that the system was neither rebuilt
    // nor restarted.
    EXPECT_EQ(sparks->GetPartSys(), system);
    EXPECT_EQ(system->GetGroup(0)->LiveCount(), 3);
    sparks->SetPartSys("");
    EXPECT_EQ(sparks->GetPartSys(), nullptr);
}

TEST_F(AnimWidgetsTest, ABipedFitsItsWidgetByHeightAndIsLaidOutAgainAfterAMove)
{
    // The box is 20000 across and 60000 high, while the widget is square, so height limits the
    // fit.
    ASSERT_NE(boneskit::GameBiped("ui_tall", boneskit::Record({}, 1000, {-10000, -60000, 10000, 0})), nullptr);
    auto* hero = Add<UIBipedWidget>("Hero", {0.1f, 0.1f}, {0.4f, 0.4f});
    // A scale of 0 asks for fitting; a nonzero one is used as given, as the end of the test shows.
    hero->bipedScale = 0.0f;
    hero->SetBiped("ui_tall");
    ASSERT_NE(hero->biped.GetAnimation(), nullptr);
    math::Vec2 min, max;
    hero->biped.GetAnimationBounds(min, max);
    const float height = max.y - min.y;
    ASSERT_GT(height / 0.4f, (max.x - min.x) / 0.4f) << "taller than wide for this widget";

    hero->Tick(0.0f);
    hero->Render(false);
    // The x is the widget's middle, 0.1 + 0.4 / 2 = 0.3, and the y its bottom, 0.1 + 0.4 = 0.5.
    EXPECT_FLOAT_EQ(hero->biped.scale, 0.4f / height);
    EXPECT_FLOAT_EQ(hero->biped.position.x, 0.3f);
    EXPECT_FLOAT_EQ(hero->biped.position.y, 0.5f) << "standing on the bottom edge";

    // Tick notices the move and marks the layout dirty, and Render then places the biped anew: 0.2
    // + 0.2 = 0.4 and 0.3 + 0.4 = 0.7.
    hero->SetLocalPos({0.2f, 0.3f});
    hero->Tick(0.0f);
    EXPECT_TRUE(hero->layoutDirty);
    hero->Render(false);
    EXPECT_FLOAT_EQ(hero->biped.position.x, 0.4f);
    EXPECT_FLOAT_EQ(hero->biped.position.y, 0.7f);

    hero->bipedScale = 0.5f;
    // Changing the scale moves nothing, so the flag is raised by hand to have Render lay out
    // again.
    hero->layoutDirty = true;
    hero->Render(false);
    EXPECT_FLOAT_EQ(hero->biped.scale, 0.5f) << "a given scale is kept";
}

} // namespace
