// The gallery's mosaic in the real program, laid by clicks through the
// window: the mosaic opens its close-up with the board empty and every
// line's clue from the picture; a click on each tile of the picture lays
// it (each click reaches the tile it was aimed at), the last one wins, and
// the close-up goes with the mosaic counted as laid. Nothing on the way
// logs an error.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/util/log.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/grids/hom_item_picross_gridset.h"
#include "hom/minigames/hom_minigame_event_hub.h"
#include "hom/minigames/kinds/grid/hom_minigame_picross.h"
#include "hom/save/hom_game_rms.h"
#include "tests/game/steps/gallery_steps.h"

namespace {

using namespace gametest;
using Cell = hom::HOMMinigamePicross::PicrossCell;

// The mosaic's middle in the gallery (data/gallery/gallery.lua).
constexpr float kMosaicX = 1075.0f / kWidth;
constexpr float kMosaicY = 240.0f / kHeight;
// The tiles of the picture (layouts/gallery_mosaic_1.lua).
constexpr int kTiles = 13;

class WyrGalleryMosaicTest : public GalleryRun {
protected:
    static hom::HOMMinigamePicross* Mosaic()
    {
        return dynamic_cast<hom::HOMMinigamePicross*>(hom::HOMMinigameEventHub::Get().FindByName("gallery_mosaic"));
    }
    // The next tile of the picture not laid yet, or null.
    static Cell* NextTile(hom::HOMMinigamePicross& game)
    {
        for (const auto& kept : game.cells) {
            auto* cell = static_cast<Cell*>(kept.get());
            if (cell->solution == hom::HOMMinigamePicross::kFill && cell->state != cell->solution)
                return cell;
        }
        return nullptr;
    }
};

TEST_F(WyrGalleryMosaicTest, TheMosaicLaidByClicksEndsItsCloseUp)
{
    int empty = -1;
    int clued = 0;
    auto clicks = std::make_shared<int>(0);
    auto reached = std::make_shared<int>(0);
    bool laid = false;
    Player player;
    ThroughBootToMenu(player);
    AddProfileSteps(player, "Ada");
    AddPlay(player);
    AddIntoGallery(player);
    AddGalleryClick(player, "the mosaic clicked", kMosaicX, kMosaicY);
    AddWait(player, "its close-up open", [] {
        const hom::HOMMinigamePicross* game = Mosaic();
        return game && Settled() && !game->closing && game->cells.size() == 25;
    });
    player.Add("the board empty and clued", [&empty, &clued] {
        hom::HOMMinigamePicross* game = Mosaic();
        empty = 0;
        for (const auto& kept : game->cells)
            empty += static_cast<Cell*>(kept.get())->state == hom::HOMMinigamePicross::kFree;
        for (const auto* lines : {&game->Clues()->rowClues, &game->Clues()->columnClues})
            for (const hom::PicrossClueLine& line : *lines)
                clued += !line.runs.empty();
        return true;
    });
    // One click a tile, aimed at its middle, until the picture is laid.
    auto aimed = std::make_shared<Cell*>(nullptr);
    player.Add("every tile of the picture clicked", [&player, clicks, reached, aimed] {
        hom::HOMMinigamePicross* game = Mosaic();
        if (!game)
            return true;
        if (*aimed) {
            if ((*aimed)->state != hom::HOMMinigamePicross::kFill)
                return false;
            ++*reached;
            *aimed = nullptr;
        }
        if (game->done)
            return true;
        if (!Settled() || game->IsBusy())
            return false;
        Cell* next = NextTile(*game);
        if (!next || *clicks >= kTiles)
            return true;
        const math::Vec2 centre = next->item->GetCenter(true);
        player.Click(centre.x, centre.y);
        *aimed = next;
        ++*clicks;
        return false;
    });
    player.Add("the close-up gone", [] { return !Mosaic() && RoomName() == "gallery"; });
    player.Add("the mosaic counted as laid", [&laid] {
        HOMGameRMS* store = HOMGameRMS::Get();
        laid = store && store->GetKeywordLevel("gallery_mosaic_done") > 0;
        return true;
    });
    player.AddQuit();
    EXPECT_EQ(TextsAt(PlayLogged(player), {util::MSG_ERROR, util::MSG_FATAL, util::MSG_BADDATA}), "");
    EXPECT_EQ(empty, 25) << "the board opens empty";
    EXPECT_EQ(clued, 10) << "every row and column of the picture has a clue";
    EXPECT_EQ(*clicks, kTiles);
    EXPECT_EQ(*reached, kTiles) << "every click laid the tile it was aimed at";
    EXPECT_TRUE(laid);
}

} // namespace
