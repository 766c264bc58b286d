// The effects of won rounds in a minigame the holder runs: a won round that
// is not the last plays the row's round effect and the holder moves on to
// the next round; the last one plays the win effect. The effects come from
// the program's end-effect factory through the holder's links.
#include <memory>
#include <string>

#include "hom/minigames/hom_minigame_enddelay.h"

#include "tests/hom/minigames/holder/holder_kit.h"

namespace {

using namespace holderkit;

constexpr const char* kRoundRows = R"(
Minigames = {
  { Name = "round_fx", Type = "holder_kind", Rounds = 3, EndDelayFX = "default", WinRoundFX = "default" },
}
)";

class RoundEffectTest : public HolderTest {
protected:
    RoundEffectTest() { homkit::ReadRows<hom::MinigameData>(kRoundRows); }
};

TEST_F(RoundEffectTest, RoundsBeforeTheLastPlayTheRoundEffectAndTheLastTheWinEffect)
{
    auto overlay = std::make_unique<hom::HOMMinigameOverlay>(&room, false);
    ASSERT_TRUE(overlay->OpenMinigame("round_fx", false));
    overlay->Open("", "");
    hom::HOMMinigameHolder& holder = *overlay->holder;
    for (int32_t round = 0; round < 3; ++round) {
        ASSERT_EQ(holder.round, round);
        hom::HOMMinigameBase& game = *holder.minigame;
        const bool last = round == 2;
        game.Solve();
        game.StartEndEffect(false);
        EXPECT_EQ(game.winEndEffect != nullptr, last) << "round " << round;
        EXPECT_EQ(game.IsEndEffectActive(true), last) << "round " << round;
        EXPECT_EQ(game.roundEndEffect != nullptr, !last) << "round " << round;
        if (last)
            break;
        EXPECT_TRUE(game.roundEndEffect->active);
        // The holder starts the next round; the round effect plays out.
        for (int frame = 0; frame < 200 && game.roundEndEffect; ++frame)
            overlay->Tick(0.1f);
        EXPECT_EQ(game.roundEndEffect, nullptr) << "the round effect ended";
        EXPECT_EQ(Heard().back(), "round " + std::to_string(round + 1));
    }
}

} // namespace
