#pragma once
// The way up to the attic as a player takes it, by clicks and drags
// through the window: from the study through the garden door, along the
// garden to its right end, and up through the hatch.
#include <memory>

#include "hom/game_state/hom_game_state.h"
#include "tests/game/game_run.h"

namespace gametest {

// The garden's hatch, with the view at the garden's right end.
constexpr float kHatchX = 1254.0f / kWidth;
constexpr float kHatchY = 430.0f / kHeight;

// A game run that goes up into the attic.
class AtticRun : public GameRunTest {
protected:
    static void AddUpToTheAttic(Player& player)
    {
        player.Add("standing in the study", [] { return RoomName() == "study"; });
        AddClick(player, "the study's garden door clicked", kGardenDoorX, kGardenDoorY);
        AddChapterCardAway(player);
        player.Add("standing in the garden", [] { return RoomName() == "garden"; });
        // Along the sky to the garden's right end, where the hatch is.
        for (int drag = 0; drag < 2; ++drag)
            AddDrag(player, "a drag to the left", 0.9f, 0.1f, 0.3f);
        auto last = std::make_shared<float>(-1.0f);
        player.Add("the view at the right end", [last] {
            const hom::HOMGameState* state = hom::HOMGameState::GetActive();
            const float x = state ? state->position.x : -1.0f;
            const bool resting = x == *last && x > 0.99f;
            *last = x;
            return resting;
        });
        AddClick(player, "the hatch clicked", kHatchX, kHatchY);
        player.Add("standing in the attic", [] { return RoomName() == "attic"; });
    }
};

} // namespace gametest
