// The hall's first-find tutorial step run by the game: the game's tutorial
// dims the hall but for a hole on the bow, which its step's action points
// at; taking the two key halves ends the step and the tutorial moves on.
#include <string>

#include <gtest/gtest.h>

#include "engine/tutorial/tutorial_data.h"
#include "engine/tutorial/tutorial_event.h"
#include "hom/game_state/hom_game_state.h"
#include "hom/tutorial/hom_tutorial.h"
#include "hom/tutorial/hom_tutorial_fx.h"
#include "tests/game/game_run.h"
#include "tests/game/steps/scene_spots.h"
#include "tests/game/steps/tutorial_lookups.h"

namespace {

using namespace gametest;

// The sum of the colour channels of a mean.
double TutorialBrightness(const std::vector<double>& mean) { return mean[0] + mean[1] + mean[2]; }

class WyrTutorialTest : public GameRunTest {
protected:
    // A find clicked where the view, zoomed by the highlight, shows it
    // (x, y: its place in the unzoomed hall).
    static void AddZoomedPickUp(Player& player, const char* item, float x, float y)
    {
        player.Add(std::string("the ") + item + " clicked in the zoomed view", [&player, x, y] {
            const hom::HOMGameState* state = hom::HOMGameState::GetActive();
            if (!state)
                return false;
            player.Click((x - state->position.x) * state->scale, (y - state->position.y) * state->scale);
            return true;
        });
        player.Add(std::string("the ") + item + " in its slot", [item] { return SlotOf(item) && Settled(); });
    }
};

TEST_F(WyrTutorialTest, TheFirstFindStepDimsTheHallAroundTheBowAndEndsWithTheKeyHalvesTaken)
{
    Player player;
    ThroughBootToMenu(player);
    AddProfileSteps(player, "Ada");
    AddPlay(player);
    player.Add("in the hall, settled", [] { return RoomName() == "hall" && Settled(); });
    Shot before, dimmed;
    player.AddShotUntil("the hall as it is", before, [](const Shot&) { return true; });
    player.Add("the first-find step started", [] {
        hom::HOMGameState* state = hom::HOMGameState::GetActive();
        if (!state)
            return false;
        state->StartTutorial("hall_first_find");
        return TutorialStep() == "hall_first_find";
    });
    player.Add("the highlight fully shown on the bow", [] {
        const hom::HOMTutorialFX* fx = TutorialHighlight();
        return fx && fx->GetAlpha() >= 0.8f - 1e-4f && fx->GetZoom() >= 1.1f - 1e-4f;
    });
    player.AddShotUntil("the hall dimmed", dimmed, [](const Shot&) { return true; });
    AddZoomedPickUp(player, "hall_key_bow", kBowX, kBowY);
    AddZoomedPickUp(player, "hall_key_blade", kBladeX, kBladeY);
    player.Add("the step done and the tutorial moved on", [] { return TutorialStep() != "hall_first_find"; });
    player.AddQuit();

    const auto lines = PlayLogged(player);
    ASSERT_FALSE(player.failed);
    // Far from the bow (on the left wall, clear of the play screen's bars) the
    // hall is under black at 0.8.
    const double corner = TutorialBrightness(before.Mean(0.02f, 0.35f, 0.1f, 0.1f));
    const double cornerDimmed = TutorialBrightness(dimmed.Mean(0.02f, 0.35f, 0.1f, 0.1f));
    EXPECT_GT(corner, 30.0);
    EXPECT_LT(cornerDimmed, corner * 0.3) << "the corner darkened";
    EXPECT_EQ(TextsAt(lines, {util::MSG_ERROR, util::MSG_FATAL, util::MSG_BADDATA}), "");
}

} // namespace
