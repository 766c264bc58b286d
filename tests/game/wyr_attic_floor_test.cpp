// The attic's floorboards in the real program, polished by clicks through
// the window: up through the garden's hatch, the boards open their
// close-up; a click on the first loose board starts there, the arrow that
// then stands on the next board runs the polish along the whole row, and
// the close-up goes with the floor counted as polished. Nothing on the way
// logs an error.
#include <gtest/gtest.h>

#include "engine/util/log.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/grids/hom_minigame_item_gridset.h"
#include "hom/minigames/hom_minigame_event_hub.h"
#include "hom/minigames/kinds/grid/hom_minigame_fillgrid.h"
#include "hom/save/hom_game_rms.h"
#include "tests/game/steps/attic_steps.h"

namespace {

using namespace gametest;
using Fill = hom::HOMMinigameFillGrid;

// The floorboards' middle in the attic (data/attic/attic.lua).
constexpr float kFloorX = 315.0f / kWidth;
constexpr float kFloorY = 655.0f / kHeight;

class WyrAtticFloorTest : public AtticRun {
protected:
    static Fill* Floor() { return dynamic_cast<Fill*>(hom::HOMMinigameEventHub::Get().FindByName("attic_floor")); }
    static Fill::FillCell* Board(Fill& game, int32_t column, int32_t row)
    {
        const hom::GridCell* cell = game.grid->GetCell(column, row);
        return cell ? static_cast<Fill::FillCell*>(cell->data) : nullptr;
    }
};

TEST_F(WyrAtticFloorTest, OneRunAlongTheArrowPolishesTheFloor)
{
    int offered = 0;
    int polished = 0;
    bool done = false;
    Player player;
    ThroughBootToMenu(player);
    AddIntoStudy(player);
    AddUpToTheAttic(player);
    AddClick(player, "the floorboards clicked", kFloorX, kFloorY);
    AddWait(player, "their close-up open", [] {
        const Fill* game = Floor();
        return game && Settled() && !game->closing && game->cells.size() == 18;
    });
    player.Add("the first loose board clicked", [&player] {
        Fill* game = Floor();
        const math::Vec2 centre = Board(*game, 0, 1)->item->GetCenter(true);
        player.Click(centre.x, centre.y);
        return true;
    });
    AddWait(player, "the arrows up", [&offered] {
        Fill* game = Floor();
        if (!game || game->arrowsPending || game->head != Board(*game, 0, 1))
            return false;
        offered = 0;
        for (const Fill::Arrow& arrow : game->arrows)
            offered += arrow.item && arrow.item->Visible;
        return offered > 0;
    });
    player.Add("the arrow on the next board clicked", [&player] {
        Fill* game = Floor();
        const hom::HOMItem* arrow = game->arrows[1].item;
        if (!arrow || !arrow->Visible || !Settled())
            return false;
        const math::Vec2 centre = arrow->GetCenter(true);
        player.Click(centre.x, centre.y);
        return true;
    });
    AddWait(player, "the row polished", [&polished] {
        Fill* game = Floor();
        if (!game)
            return true;
        polished = 0;
        for (int32_t column = 0; column < 6; ++column)
            polished += Board(*game, column, 1)->state == Fill::kFill;
        return polished == 6;
    });
    player.Add("the close-up gone", [] { return !Floor() && RoomName() == "attic"; });
    player.Add("the floor counted as polished", [&done] {
        HOMGameRMS* store = HOMGameRMS::Get();
        done = store && store->GetKeywordLevel("attic_floor_done") > 0;
        return true;
    });
    player.AddQuit();
    EXPECT_EQ(TextsAt(PlayLogged(player), {util::MSG_ERROR, util::MSG_FATAL, util::MSG_BADDATA}), "");
    EXPECT_EQ(offered, 1) << "only the board to the right is loose";
    EXPECT_EQ(polished, 6);
    EXPECT_TRUE(done);
}

} // namespace
