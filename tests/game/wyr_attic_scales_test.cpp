// The attic's old balance in the real program, played through the window:
// up through the garden's hatch, the balance opens its close-up with the
// four weights dealt about the two pans and the beam tilted towards the
// heavier one; presses exchange the weight on the right pan with the
// heaviest until the pans balance, the beam turns level - on the screen
// its ends come back to the level line - and the close-up closes. Nothing
// on the way logs an error.
#include <cmath>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/util/log.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/hom_minigame_event_hub.h"
#include "hom/minigames/kinds/swap/hom_minigame_scaleindicatorswap.h"
#include "tests/game/steps/attic_steps.h"

namespace {

using namespace gametest;

// The balance on the attic's floor (data/attic/attic.lua) and, in its
// close-up (data/attic_scales/attic_scales.lua), the level beam's centre
// and a spot on its left arm, at the design size. The spot lies above the
// tallest weight however the weights are dealt, so only the beam covers it.
constexpr float kScalesX = 1035.0f / kWidth, kScalesY = 640.0f / kHeight;
constexpr float kBeamX = 683.0f / kWidth, kBeamY = 250.0f / kHeight;
constexpr float kBeamArmOffset = 150.0f; // pixels left of the middle
constexpr float kBeamArmX = (683.0f - kBeamArmOffset) / kWidth;
// The right pan's one place, and the heaviest weight (infos/itemlist.lua).
constexpr int32_t kRightPlace = 0;
constexpr int32_t kHeaviest = 0;

class WyrAtticScalesTest : public AtticRun {
protected:
    static hom::HOMMinigameScaleIndicatorSwap* Scales()
    {
        return dynamic_cast<hom::HOMMinigameScaleIndicatorSwap*>(
            hom::HOMMinigameEventHub::Get().FindByName("attic_scales"));
    }
    static bool BeamAtRest(const hom::HOMMinigameScaleIndicatorSwap& game)
    {
        return game.tilt.GetRemaining() < 0.01f;
    }
    // A small square of the beam's colour, or of what lies behind it.
    static std::vector<double> Spot(const Shot& shot, float x, float y)
    {
        const float w = 12.0f / kWidth;
        const float h = 8.0f / kHeight;
        return shot.Mean(x - w / 2, y - h / 2, w, h);
    }
};

TEST_F(WyrAtticScalesTest, ExchangesBalanceTheScalesAndTheBeamTurnsLevel)
{
    Player player;
    ThroughBootToMenu(player);
    AddIntoStudy(player);
    AddUpToTheAttic(player);
    AddClick(player, "the old balance clicked", kScalesX, kScalesY);
    auto tiltAtStart = std::make_shared<float>(0.0f);
    AddWait(player, "its close-up open, the beam at rest", [tiltAtStart] {
        hom::HOMMinigameScaleIndicatorSwap* game = Scales();
        if (!game || game->pieces.size() != 4 || !Settled() || game->closing || !BeamAtRest(*game))
            return false;
        *tiltAtStart = game->indicator ? game->indicator->rotation : 0.0f;
        return true;
    });
    Shot before;
    AddShot(player, "the tilted beam", {0.1f, 0.1f}, before);
    // The weight on the right pan pressed, then the heaviest: the pans
    // hold 6 each.
    auto presses = std::make_shared<int>(0);
    auto frames = std::make_shared<int>(0);
    player.Add("the weights exchanged until the pans balance", [&player, presses, frames] {
        hom::HOMMinigameScaleIndicatorSwap* game = Scales();
        if (!game || game->balanced)
            return true;
        if (++*frames < 8 || game->IsBusy() || *presses > 8)
            return false;
        const hom::SWAPPIECE_INFO* heaviest = game->pieces[kHeaviest];
        const hom::SWAPPIECE_INFO* right = nullptr;
        for (const hom::SWAPPIECE_INFO* piece : game->pieces)
            if (piece->place == kRightPlace)
                right = piece;
        const hom::SWAPPIECE_INFO* next = game->held == right ? heaviest : right;
        const math::Vec2 centre = next->item->GetCenter(true);
        player.Click(centre.x, centre.y);
        ++*presses;
        *frames = 0;
        return false;
    });
    auto levelSeen = std::make_shared<bool>(false);
    AddWait(player, "the beam level", [levelSeen] {
        hom::HOMMinigameScaleIndicatorSwap* game = Scales();
        if (!game)
            return false;
        const float rotation = game->indicator ? std::fmod(game->indicator->rotation + 360.0f, 360.0f) : -1.0f;
        *levelSeen = game->balanced && BeamAtRest(*game) && (rotation < 0.01f || rotation > 359.99f);
        return *levelSeen;
    });
    Shot after;
    AddShot(player, "the level beam", {0.1f, 0.1f}, after);
    player.Add("the close-up gone", [] { return !Scales() && RoomName() == "attic"; });
    player.AddQuit();
    EXPECT_EQ(TextsAt(PlayLogged(player), {util::MSG_ERROR, util::MSG_FATAL, util::MSG_BADDATA}), "");
    EXPECT_TRUE(*levelSeen);
    EXPECT_GT(std::fabs(std::remainder(*tiltAtStart, 360.0f)), 10.0f) << "dealt tilted";
    EXPECT_LE(*presses, 2) << "one exchange balances";
    ASSERT_FALSE(before.pixels.empty());
    ASSERT_FALSE(after.pixels.empty());
    // The beam's middle turns on the spot; its arm leaves the level line
    // while tilted and comes back to it once level.
    const std::vector<double> middle = Spot(before, kBeamX, kBeamY);
    EXPECT_LT(Distance(Spot(after, kBeamX, kBeamY), middle), 12.0);
    EXPECT_GT(Distance(Spot(before, kBeamArmX, kBeamY), middle), 60.0) << "the arm is off the level line";
    // The left pan holds the heavier weights at the start: the beam's arm
    // there lies as far below the level line as the tilt takes it.
    const float drop = kBeamArmOffset * std::tan(*tiltAtStart * 3.14159265f / 180.0f);
    EXPECT_GT(drop, 0.0f) << "tilted towards the heavier pan";
    EXPECT_LT(Distance(Spot(before, kBeamArmX, kBeamY + drop / kHeight), middle), 12.0) << drop;
    EXPECT_LT(Distance(Spot(after, kBeamArmX, kBeamY), middle), 12.0) << "the arm is back on it";
}

} // namespace
