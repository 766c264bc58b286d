// The swap puzzles of the cabinet and the attic in the real program,
// played through the window. In the study's cabinet a click opens the
// shelf of potions: a bottle pressed and then the flask pours it, and the
// flask's bottom level shows its colour; two presses at a time exchange
// the bottles until each stands over its label, and the close-up closes
// back into the cabinet. Up in the attic the beam balance opens and its
// skip puts the weights where they balance, which closes it back into the
// attic. Nothing on the way logs an error.
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/util/log.h"
#include "game/minigames/wyr_minigame_potionswap.h"
#include "game/minigames/wyr_minigame_scaleswap.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/hom_minigame_event_hub.h"
#include "tests/game/steps/attic_steps.h"

namespace {

using namespace gametest;

// The cabinet in the study (data/study/study.lua), the shelf of potions in
// the cabinet's close-up (data/cabinet/cabinet.lua) and the beam balance in
// the attic (data/attic/attic.lua), at the design size.
constexpr float kSwapPuzzlesCabinetX = 1045.0f / kWidth, kSwapPuzzlesCabinetY = 115.0f / kHeight;
constexpr float kSwapPuzzlesShelfX = 135.0f / kWidth, kSwapPuzzlesShelfY = 135.0f / kHeight;
constexpr float kBalanceX = 865.0f / kWidth, kBalanceY = 475.0f / kHeight;

class WyrSwapPuzzlesTest : public AtticRun {
protected:
    static WyrMinigamePotionSwap* Potions()
    {
        return dynamic_cast<WyrMinigamePotionSwap*>(hom::HOMMinigameEventHub::Get().FindByName("cabinet_potions"));
    }
    static WyrMinigameScaleSwap* Balance()
    {
        return dynamic_cast<WyrMinigameScaleSwap*>(hom::HOMMinigameEventHub::Get().FindByName("attic_beam"));
    }
    // The first place whose own bottle stands elsewhere; -1 when all are home.
    static int32_t WrongPlace(const WyrMinigamePotionSwap& game)
    {
        for (size_t i = 0; i < game.pieces.size(); ++i)
            if (game.pieces[i]->place != static_cast<int32_t>(i))
                return static_cast<int32_t>(i);
        return -1;
    }
    static hom::SWAPPIECE_INFO* OnPlace(const WyrMinigamePotionSwap& game, int32_t place)
    {
        for (hom::SWAPPIECE_INFO* piece : game.pieces)
            if (piece->place == place)
                return piece;
        return nullptr;
    }
    static void AddPress(Player& player, const std::string& what, std::function<hom::HOMItem*()> item)
    {
        player.Add(what, [&player, item] {
            hom::HOMItem* target = item();
            if (!target)
                return false;
            const math::Vec2 at = target->GetCenter(true);
            player.Click(at.x, at.y);
            return true;
        });
    }
};

TEST_F(WyrSwapPuzzlesTest, TheCabinetsPotionsPouredAndSortedByClicksCloseTheirShelf)
{
    Player player;
    ThroughBootToMenu(player);
    AddIntoStudy(player);
    player.Add("standing in the study", [] { return RoomName() == "study"; });
    AddClick(player, "the cabinet clicked", kSwapPuzzlesCabinetX, kSwapPuzzlesCabinetY);
    player.Add("in the cabinet's close-up", [] { return RoomName() == "cabinet" && Settled(); });
    AddClick(player, "the shelf of potions clicked", kSwapPuzzlesShelfX, kSwapPuzzlesShelfY);
    AddWait(player, "its close-up open, the bottles dealt", [] {
        WyrMinigamePotionSwap* game = Potions();
        return game && game->pieces.size() == 3 && game->vessel && Settled() && !game->closing;
    });
    // The blue bottle (weight 5) pressed, the flask clicked, the bottle
    // pressed again to put it down.
    AddPress(player, "the blue bottle pressed", [] { return Potions() ? Potions()->pieces[1]->item : nullptr; });
    AddWait(player, "the blue bottle held", [] { return Potions() && Potions()->held == Potions()->pieces[1]; });
    AddPress(player, "the flask clicked", [] { return Potions() ? Potions()->vessel : nullptr; });
    auto shown = std::make_shared<std::string>();
    AddWait(player, "the flask's bottom level shows the blue potion", [shown] {
        const WyrMinigamePotionSwap* game = Potions();
        if (!game || game->potions.empty() || game->levels[2]->TempInvisible)
            return false;
        *shown = game->levels[2]->image;
        return true;
    });
    AddPress(player, "the blue bottle put down", [] { return Potions() ? Potions()->pieces[1]->item : nullptr; });
    AddWait(player, "nothing held", [] { return Potions() && !Potions()->held; });
    // Each exchange: the bottle on the first wrong place pressed, then the
    // bottle that belongs there, each press waited for.
    struct Sorting {
        int32_t place = -1;
        int phase = 0;
        int exchanges = 0;
    };
    auto sorting = std::make_shared<Sorting>();
    player.Add("the bottles exchanged until each stands over its label", [&player, sorting] {
        WyrMinigamePotionSwap* game = Potions();
        if (!game || game->done)
            return true;
        if (sorting->exchanges > 12)
            return true;
        const auto press = [&player](const hom::HOMItem* item) {
            const math::Vec2 at = item->GetCenter(true);
            player.Click(at.x, at.y);
        };
        switch (sorting->phase) {
        case 0:
            sorting->place = WrongPlace(*game);
            if (sorting->place < 0)
                return false;
            press(OnPlace(*game, sorting->place)->item);
            sorting->phase = 1;
            return false;
        case 1:
            if (game->held != OnPlace(*game, sorting->place))
                return false;
            press(game->pieces[static_cast<size_t>(sorting->place)]->item);
            sorting->phase = 2;
            return false;
        default:
            if (game->held || game->pieces[static_cast<size_t>(sorting->place)]->place != sorting->place)
                return false;
            ++sorting->exchanges;
            sorting->phase = 0;
            return false;
        }
    });
    player.Add("the close-up gone, back in the cabinet", [] { return !Potions() && RoomName() == "cabinet"; });
    player.AddQuit();
    EXPECT_EQ(TextsAt(PlayLogged(player), {util::MSG_ERROR, util::MSG_FATAL, util::MSG_BADDATA}), "");
    EXPECT_EQ(*shown, "cabinet_potions_level3_5");
    EXPECT_GE(sorting->exchanges, 1);
    EXPECT_LE(sorting->exchanges, 2) << "three bottles come home in two exchanges at most";
}

TEST_F(WyrSwapPuzzlesTest, TheAtticsBalanceSkippedPutsItsWeightsLevelAndCloses)
{
    Player player;
    ThroughBootToMenu(player);
    AddIntoStudy(player);
    AddUpToTheAttic(player);
    AddClick(player, "the beam balance clicked", kBalanceX, kBalanceY);
    AddWait(player, "its close-up open, the weights dealt", [] {
        WyrMinigameScaleSwap* game = Balance();
        return game && game->pieces.size() == 4 && game->beam && Settled() && !game->closing;
    });
    // The skip pressed until the balance takes it: a press while the
    // close-up is still coming in may find the button not yet listening.
    auto frames = std::make_shared<int>(0);
    player.Add("the skip clicked", [&player, frames] {
        WyrMinigameScaleSwap* game = Balance();
        if (!game || game->skipped || game->solving || game->done)
            return true;
        if (Shown("minigame_skip") && (*frames)++ % 30 == 0)
            player.Click(Widget("minigame_skip"));
        return false;
    });
    auto level = std::make_shared<bool>(false);
    AddWait(player, "the weights balanced", [level] {
        WyrMinigameScaleSwap* game = Balance();
        if (game && game->balanced)
            *level = true;
        return !game || game->balanced;
    });
    player.Add("the close-up gone, back in the attic", [] { return !Balance() && RoomName() == "attic"; });
    player.AddQuit();
    EXPECT_EQ(TextsAt(PlayLogged(player), {util::MSG_ERROR, util::MSG_FATAL, util::MSG_BADDATA}), "");
    EXPECT_TRUE(*level);
}

} // namespace
