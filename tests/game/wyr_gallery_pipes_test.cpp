// The gallery's tiled floor panel in the real program: the panel opens its
// pipes close up, the first round's tiles are exchanged back into their
// home cells, which joins the start to the stop, and the second round lays
// the tiles of its own layout file. In developer mode, the minigame editor
// key opens the layout editor over the pipes, and closing it brings the
// pipes back as their file has them. Nothing on the way logs an error.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/util/log.h"
#include "hom/game_state/hom_game_state.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/grids/hom_item_swap_gridset.h"
#include "hom/minigames/hom_minigame_event_hub.h"
#include "hom/minigames/kinds/swap/grids/hom_minigame_swaplinks.h"
#include "hom/minigames/kinds/swap/grids/hom_minigame_swaplinks_editor.h"
#include "tests/game/developer_run.h"
#include "tests/game/steps/gallery_steps.h"

namespace {

using namespace gametest;
using hom::HOMMinigameSwapLinks;

// The panel's middle in the gallery (data/gallery/gallery.lua).
constexpr float kPanelX = 940.0f / kWidth;
constexpr float kPanelY = 645.0f / kHeight;

HOMMinigameSwapLinks* Pipes()
{
    return dynamic_cast<HOMMinigameSwapLinks*>(hom::HOMMinigameEventHub::Get().FindByName("gallery_pipes"));
}

class WyrGalleryPipesTest : public GalleryRun {
protected:
    static hom::SWAPLINKPIECE_INFO* TileOfType(HOMMinigameSwapLinks& game, int32_t type)
    {
        for (hom::SWAPPIECE_INFO* piece : game.pieces)
            if (static_cast<hom::SWAPLINKPIECE_INFO*>(piece)->type == type)
                return static_cast<hom::SWAPLINKPIECE_INFO*>(piece);
        return nullptr;
    }
    // One exchange a frame, as a player's: a tile off its home cell with
    // the tile that stands there; true once every tile is home and the
    // round is won.
    static bool ExchangeOneHome(HOMMinigameSwapLinks& game)
    {
        for (hom::SWAPPIECE_INFO* each : game.pieces) {
            auto* piece = static_cast<hom::SWAPLINKPIECE_INFO*>(each);
            if (game.IsInHomeCell(piece))
                continue;
            const hom::GridCell* home = game.gridset->GetCell(piece->homeColumn, piece->homeRow);
            hom::SWAPPIECE_INFO* there = home ? game.PieceOf(home->item) : nullptr;
            if (!there)
                return false;
            game.SwapPieces(piece, there);
            return false;
        }
        if (game.solved)
            return true;
        // A deal that left every tile home: the path is judged at a change,
        // so two tiles go away to come back.
        for (hom::SWAPPIECE_INFO* a : game.pieces)
            for (hom::SWAPPIECE_INFO* b : game.pieces)
                if (a != b && game.CanSwapPieces(a, b) && game.CanPickPiece(a) && game.CanPickPiece(b)) {
                    game.SwapPieces(a, b);
                    return false;
                }
        return true;
    }
};

TEST_F(WyrGalleryPipesTest, TheFirstRoundIsJoinedByExchangesAndTheSecondReadsItsOwnFile)
{
    std::string firstLayout;
    size_t firstTiles = 0;
    int32_t secondStartColumn = -1;
    size_t secondTiles = 0;
    {
        Player player;
        ThroughBootToMenu(player);
        AddProfileSteps(player, "Ada");
        AddPlay(player);
        AddIntoGallery(player);
        AddGalleryClick(player, "the floor panel clicked", kPanelX, kPanelY);
        AddWait(player, "its pipes laid close up", [&firstLayout, &firstTiles] {
            HOMMinigameSwapLinks* game = Pipes();
            if (!game || !Settled() || game->closing || game->pieces.empty())
                return false;
            firstLayout = game->LayoutPath();
            firstTiles = game->pieces.size();
            return true;
        });
        player.Add("the tiles exchanged home one by one", [] {
            HOMMinigameSwapLinks* game = Pipes();
            if (!game)
                return false;
            // Once the first round is won the holder lays the second.
            return game->GetRound() != 1 || (!game->IsBusy() && ExchangeOneHome(*game));
        });
        AddWait(player, "the second round laid from its own file", [&secondStartColumn, &secondTiles] {
            HOMMinigameSwapLinks* game = Pipes();
            if (!game || game->GetRound() != 2 || game->pieces.empty())
                return false;
            const hom::SWAPLINKPIECE_INFO* start = TileOfType(*game, HOMMinigameSwapLinks::kStart);
            secondStartColumn = start ? start->homeColumn : -1;
            secondTiles = game->pieces.size();
            return game->LayoutPath() == "layouts/gallery_pipes_002.lua";
        });
        player.AddQuit();
        EXPECT_EQ(TextsAt(PlayLogged(player), {util::MSG_ERROR, util::MSG_FATAL, util::MSG_BADDATA}), "");
    }
    EXPECT_EQ(firstLayout, "layouts/gallery_pipes_001.lua");
    EXPECT_EQ(firstTiles, 12u);
    EXPECT_EQ(secondTiles, 12u);
    EXPECT_EQ(secondStartColumn, 1) << "the second layout's start, not the first's";
}

// What the editor shows of the pipes: each tile's type, cell and turn,
// and the grid's place.
std::vector<int32_t> Laid(HOMMinigameSwapLinks& game)
{
    std::vector<int32_t> out;
    for (hom::SWAPPIECE_INFO* each : game.pieces) {
        auto* piece = static_cast<hom::SWAPLINKPIECE_INFO*>(each);
        int32_t column = -1;
        int32_t row = -1;
        game.gridset->GetItemCell(piece->item, column, row);
        out.insert(out.end(), {piece->type, column, row, piece->rotation});
    }
    out.push_back(static_cast<int32_t>(std::lround(game.gridset->Offset.x * 100000.0f)));
    out.push_back(static_cast<int32_t>(std::lround(game.gridset->Offset.y * 100000.0f)));
    return out;
}

// The editors are the developer's: the key opens one in developer mode.
class WyrGalleryPipesEditorTest : public DeveloperRun {};

TEST_F(WyrGalleryPipesEditorTest, TheEditorKeyOpensTheLayoutEditorAndClosingItBringsThePipesBackAsSaved)
{
    std::vector<int32_t> asSaved, edited, afterClosing;
    bool allHome = false;
    Player player;
    ThroughBootToMenu(player);
    AddProfileSteps(player, "Ada");
    AddPlay(player);
    GalleryRun::AddIntoGallery(player);
    GalleryRun::AddGalleryClick(player, "the floor panel clicked", kPanelX, kPanelY);
    AddWait(player, "its pipes laid close up", [] {
        HOMMinigameSwapLinks* game = Pipes();
        return game && Settled() && !game->closing && !game->pieces.empty();
    });
    const auto key = [&player](const std::string& what, SDL_Keycode code) {
        player.Add(what + ": down", [code] {
            Key(code, true);
            return true;
        });
        player.Add(what + ": up", [code] {
            Key(code, false);
            return true;
        });
    };
    key("the minigame editor key", SDLK_F1);
    AddWait(player, "the layout editor open over the pipes", [&] {
        HOMMinigameSwapLinks* game = Pipes();
        if (!game || !dynamic_cast<hom::HOMMinigameSwaplinksEditor*>(game->editor))
            return false;
        asSaved = Laid(*game);
        allHome = true;
        for (hom::SWAPPIECE_INFO* piece : game->pieces)
            allHome = allHome && game->IsInHomeCell(static_cast<hom::SWAPLINKPIECE_INFO*>(piece));
        return true;
    });
    key("the grid moved right", SDLK_RIGHT);
    player.Add("the first tile clicked", [&player] {
        HOMMinigameSwapLinks* game = Pipes();
        const hom::HOMGameState* state = hom::HOMGameState::GetActive();
        if (!game || game->pieces.empty() || !state)
            return false;
        const hom::HOMItem* item = game->pieces.front()->item;
        const math::Vec2 at = (item->GetPos(true) + item->size * 0.5f - state->position) * state->scale;
        player.Click(at.x, at.y);
        return true;
    });
    AddWait(player, "the edits made", [&] {
        HOMMinigameSwapLinks* game = Pipes();
        if (!game || !game->editor)
            return false;
        edited = Laid(*game);
        return edited != asSaved;
    });
    key("the minigame editor key again", SDLK_F1);
    AddWait(player, "the editor closed", [&] {
        HOMMinigameSwapLinks* game = Pipes();
        if (!game || game->editor)
            return false;
        afterClosing = Laid(*game);
        return true;
    });
    player.AddQuit();
    EXPECT_EQ(TextsAt(PlayDeveloperLogged(player), {util::MSG_ERROR, util::MSG_FATAL, util::MSG_BADDATA}), "");
    EXPECT_TRUE(allHome) << "the editor shows the layout as its file has it";
    ASSERT_EQ(asSaved.size(), 12u * 4u + 2u);
    ASSERT_EQ(edited.size(), asSaved.size());
    EXPECT_EQ(edited.back(), asSaved.back());
    EXPECT_EQ(edited[edited.size() - 2], asSaved[asSaved.size() - 2] + 100) << "the grid moved by 0.001";
    EXPECT_NE(edited[0], asSaved[0]) << "the clicked tile took the next type";
    EXPECT_EQ(afterClosing, asSaved) << "closing reloads the saved file";
}

} // namespace
