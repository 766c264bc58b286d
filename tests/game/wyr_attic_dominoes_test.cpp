// The attic's dominoes in the real program, played through the window: up
// through the garden's hatch, the box of dominoes opens its close-up with
// the two start tiles on the table and six tiles dealt into the tray; the
// tile 5|2 is dragged by the pointer onto the free right end of the start
// tile 3|5 and reported correct, and the skip counts the rest as laid,
// which closes the close-up. Nothing on the way logs an error.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/util/log.h"
#include "hom/game_state/hom_game_state.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/hom_minigame_event_hub.h"
#include "hom/minigames/kinds/jigsaw/hom_minigame_dominoes.h"
#include "tests/game/steps/attic_steps.h"

namespace {

using namespace gametest;

// The attic's box, in screen pixels at the design size.
constexpr float kBoxX = 115.0f / kWidth, kBoxY = 505.0f / kHeight;

class WyrAtticDominoesTest : public AtticRun {
protected:
    static hom::HOMMinigameDominoes* Dominoes()
    {
        return dynamic_cast<hom::HOMMinigameDominoes*>(hom::HOMMinigameEventHub::Get().FindByName("attic_dominoes"));
    }
    // The tray's tile of the values, null until it is dealt.
    static hom::DominoTile* HandTile(int32_t a, int32_t b)
    {
        hom::HOMMinigameDominoes* game = Dominoes();
        if (!game)
            return nullptr;
        for (hom::DominoTile* tile : game->hand)
            if (tile->valueA == a && tile->valueB == b)
                return tile;
        return nullptr;
    }
    static hom::DominoTile* StartTile(const char* name)
    {
        hom::HOMMinigameDominoes* game = Dominoes();
        if (!game)
            return nullptr;
        for (hom::DominoTile* tile : game->board)
            if (tile->piece->item->name == name)
                return tile;
        return nullptr;
    }

    // The tile 5|2 carried by the pointer from the tray to the right end of
    // the start tile 3|5 (lying, its 5 on the right): a lying tile's centre
    // goes one tile's width further right.
    static void AddTileDraggedToTheEnd(Player& player)
    {
        auto from = std::make_shared<math::Vec2>();
        auto to = std::make_shared<math::Vec2>();
        auto frames = std::make_shared<int>(0);
        player.Add("the pointer over the tile 5|2", [from, to, frames] {
            const hom::DominoTile* tile = HandTile(5, 2);
            const hom::DominoTile* start = StartTile("attic_dominoes_start_1");
            if (!tile || !start || !Settled() || Dominoes()->IsBusy())
                return false;
            *from = tile->piece->item->GetCenter(true);
            *to = start->piece->item->GetCenter(true) + math::Vec2{start->piece->item->size.x, 0.0f};
            MoveTo(from->x, from->y);
            return ++*frames > 3;
        });
        player.Add("the tile pressed", [from] {
            Button(from->x, from->y, true);
            return true;
        });
        constexpr int kSteps = 10;
        for (int step = 1; step <= kSteps; ++step)
            player.Add("the tile carried", [from, to, step] {
                const math::Vec2 at = *from + (*to - *from) * (static_cast<float>(step) / kSteps);
                MoveTo(at.x, at.y);
                return true;
            });
        AddWait(player, "the tile under the pointer", [] {
            hom::HOMMinigameDominoes* game = Dominoes();
            return game && game->AnySlotHolding();
        });
        player.Add("the tile released", [to] {
            Button(to->x, to->y, false);
            return true;
        });
    }
};

TEST_F(WyrAtticDominoesTest, ATileLaidOnAMatchingEndCountsAndTheSkipFinishesTheDominoes)
{
    Player player;
    ThroughBootToMenu(player);
    AddIntoStudy(player);
    AddUpToTheAttic(player);
    AddClick(player, "the box of dominoes clicked", kBoxX, kBoxY);
    auto dealt = std::make_shared<size_t>(0);
    auto started = std::make_shared<size_t>(0);
    AddWait(player, "its close-up open, the tray dealt", [dealt, started] {
        hom::HOMMinigameDominoes* game = Dominoes();
        if (!game || game->hand.empty() || !Settled() || game->closing)
            return false;
        *dealt = game->hand.size();
        *started = game->board.size();
        return true;
    });
    AddTileDraggedToTheEnd(player);
    auto reported = std::make_shared<bool>(false);
    AddWait(player, "the tile reported correct and linked to the start tile", [reported] {
        hom::HOMMinigameDominoes* game = Dominoes();
        const hom::DominoTile* start = StartTile("attic_dominoes_start_1");
        if (!game || !start || !start->neighbours[3])
            return false;
        const hom::JigsawPiece* piece = start->neighbours[3]->piece;
        *reported = piece->correct && !piece->correctDropPending && !piece->item->Active && game->board.size() == 3;
        return *reported;
    });
    player.Add("the skip clicked", [&player] {
        if (!Dominoes() || !Shown("minigame_skip"))
            return false;
        player.Click(Widget("minigame_skip"));
        return true;
    });
    player.Add("the close-up gone", [] { return !Dominoes() && RoomName() == "attic"; });
    player.AddQuit();
    EXPECT_EQ(TextsAt(PlayLogged(player), {util::MSG_ERROR, util::MSG_FATAL, util::MSG_BADDATA}), "");
    EXPECT_EQ(*started, 2u) << "two start tiles on the table";
    EXPECT_EQ(*dealt, 6u) << "six tiles in the tray";
    EXPECT_TRUE(*reported);
}

} // namespace
