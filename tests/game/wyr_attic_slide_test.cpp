// The attic's sliding box in the real program, played through the window:
// up through the garden's hatch, the box opens its close-up with the eight
// tiles slid about the lid, one tile next to the empty cell is dragged into
// it by the pointer and snaps onto the cell - on the screen the empty cell
// and the tile's picture change places - and the skip puts every tile
// home, which closes the close-up. Nothing on the way logs an error.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/util/log.h"
#include "hom/items/hom_item.h"
#include "hom/items/hom_item_links.h"
#include "hom/minigames/hom_minigame_event_hub.h"
#include "hom/minigames/kinds/slide/hom_minigame_pictureslide.h"
#include "tests/game/steps/attic_steps.h"
#include "tests/game/steps/puzzle_moves.h"

namespace {

using namespace gametest;

// The box on the attic's floor (data/attic/attic.lua), at the design size.
constexpr float kAtticSlideBoxX = 1205.0f / kWidth, kAtticSlideBoxY = 485.0f / kHeight;

class WyrAtticSlideTest : public AtticRun {
protected:
    static hom::HOMMinigamePictureSlide* Slide()
    {
        return dynamic_cast<hom::HOMMinigamePictureSlide*>(hom::HOMMinigameEventHub::Get().FindByName("attic_slide"));
    }

    static bool NoneGlowing()
    {
        const hom::HOMMinigamePictureSlide* game = Slide();
        if (!game)
            return false;
        for (const hom::SliderPiece* piece : game->pieces) {
            const hom::HOMItem* item = piece->item;
            if (item->glowForced ||
                (item->currentGlow && (item->currentGlow->IsOn() || item->currentGlow->IsFading())))
                return false;
        }
        return true;
    }
};

TEST_F(WyrAtticSlideTest, ATileDraggedIntoTheEmptyCellSnapsThereAndTheSkipFinishesTheBox)
{
    Player player;
    ThroughBootToMenu(player);
    AddIntoStudy(player);
    AddUpToTheAttic(player);
    AddClick(player, "the sliding box clicked", kAtticSlideBoxX, kAtticSlideBoxY);
    auto move = std::make_shared<SlideMove>();
    AddWait(player, "its close-up open, the tiles slid about", [move] {
        hom::HOMMinigamePictureSlide* game = Slide();
        return game && Settled() && !game->closing && FindSlideMove(game, *move);
    });
    AddWait(player, "no tile glowing", [] { return NoneGlowing(); });
    Shot before;
    AddShot(player, "the lid before the move", {0.1f, 0.1f}, before);
    auto frames = std::make_shared<int>(0);
    player.Add("the pointer over the tile", [move, frames] {
        MoveTo(move->from.x, move->from.y);
        return ++*frames > 3;
    });
    player.Add("the tile pressed", [move] {
        Button(move->from.x, move->from.y, true);
        return true;
    });
    constexpr int kSteps = 12;
    for (int step = 1; step <= kSteps; ++step)
        player.Add("the tile carried", [move, step] {
            const math::Vec2 at = move->from + (move->to - move->from) * (static_cast<float>(step) / kSteps);
            MoveTo(at.x, at.y);
            return true;
        });
    AddWait(player, "the tile under the pointer", [] {
        hom::HOMMinigamePictureSlide* game = Slide();
        return game && game->dragged && game->dragStarted;
    });
    player.Add("the tile released", [move] {
        Button(move->to.x, move->to.y, false);
        return true;
    });
    auto snapped = std::make_shared<bool>(false);
    AddWait(player, "the tile on the empty cell", [move, snapped] {
        hom::HOMMinigamePictureSlide* game = Slide();
        if (!game || game->dragged)
            return false;
        const math::Vec2 cell = game->CellPosition(move->column, move->row);
        const math::Vec2 at = move->tile->item->GetPos(true);
        *snapped = move->tile->column == move->column && move->tile->row == move->row &&
                   std::abs(at.x - cell.x) < 1e-4f && std::abs(at.y - cell.y) < 1e-4f;
        return *snapped;
    });
    // The pointer away and the tile's glow gone before the look.
    player.Add("the pointer away", [] {
        MoveTo(0.1f, 0.1f);
        return true;
    });
    AddWait(player, "no tile glowing", [] { return NoneGlowing(); });
    Shot after;
    AddShot(player, "the lid after the move", {0.1f, 0.1f}, after);
    player.Add("the skip clicked", [&player] {
        if (!Slide() || !Shown("minigame_skip"))
            return false;
        player.Click(Widget("minigame_skip"));
        return true;
    });
    player.Add("the close-up gone", [] { return !Slide() && RoomName() == "attic"; });
    player.AddQuit();
    EXPECT_EQ(TextsAt(PlayLogged(player), {util::MSG_ERROR, util::MSG_FATAL, util::MSG_BADDATA}), "");
    EXPECT_TRUE(*snapped);
    // The middle of a cell, away from its edges.
    const auto cell = [](const Shot& shot, const math::Vec2& centre) {
        const float w = 80.0f / kWidth;
        const float h = 80.0f / kHeight;
        return shot.Mean(centre.x - w / 2, centre.y - h / 2, w, h);
    };
    ASSERT_FALSE(before.pixels.empty());
    ASSERT_FALSE(after.pixels.empty());
    EXPECT_GT(Distance(cell(before, move->from), cell(before, move->to)), 30.0) << "a tile beside the empty cell";
    EXPECT_LT(Distance(cell(after, move->to), cell(before, move->from)), 6.0) << "the tile's picture moved";
    EXPECT_LT(Distance(cell(after, move->from), cell(before, move->to)), 6.0) << "the empty cell moved";
}

} // namespace
