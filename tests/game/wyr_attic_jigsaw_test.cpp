// The attic's jigsaw in the real program, played through the window: up
// through the garden's hatch, the box of pieces opens its close-up with the
// nine pieces scattered over the table, one piece is dragged onto its place
// on the board by the pointer and reported correct, and the skip slides
// the rest home, which closes the close-up. Nothing on the way logs an
// error.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/util/log.h"
#include "hom/game_state/hom_game_state.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/hom_minigame_event_hub.h"
#include "hom/minigames/kinds/jigsaw/hom_minigame_jigsaw.h"
#include "tests/game/steps/attic_steps.h"

namespace {

using namespace gametest;

// The attic's box, in screen pixels at the design size.
constexpr float kAtticJigsawBoxX = 480.0f / kWidth, kAtticJigsawBoxY = 495.0f / kHeight;

class WyrAtticJigsawTest : public AtticRun {
protected:
    static hom::HOMMinigameJigsaw* Jigsaw()
    {
        return dynamic_cast<hom::HOMMinigameJigsaw*>(hom::HOMMinigameEventHub::Get().FindByName("jigsaw"));
    }
    static hom::JigsawPiece* FirstPiece()
    {
        hom::HOMMinigameJigsaw* game = Jigsaw();
        return game && !game->pieces.empty() ? game->pieces.front() : nullptr;
    }

    // The first piece carried by the pointer from where it was scattered
    // to its place: over it, pressed, moved in steps of a frame, released.
    static void AddFirstPieceDraggedHome(Player& player)
    {
        auto from = std::make_shared<math::Vec2>();
        auto to = std::make_shared<math::Vec2>();
        auto frames = std::make_shared<int>(0);
        player.Add("the pointer over the first piece", [from, to, frames] {
            hom::JigsawPiece* piece = FirstPiece();
            if (!piece || !Settled() || Jigsaw()->IsBusy())
                return false;
            *from = piece->item->GetCenter(true);
            *to = piece->targetPos + piece->item->size * 0.5f;
            MoveTo(from->x, from->y);
            return ++*frames > 3;
        });
        player.Add("the first piece pressed", [from] {
            Button(from->x, from->y, true);
            return true;
        });
        constexpr int kSteps = 10;
        for (int step = 1; step <= kSteps; ++step)
            player.Add("the first piece carried", [from, to, step] {
                const math::Vec2 at = *from + (*to - *from) * (static_cast<float>(step) / kSteps);
                MoveTo(at.x, at.y);
                return true;
            });
        AddWait(player, "the first piece under the pointer", [] {
            hom::HOMMinigameJigsaw* game = Jigsaw();
            return game && game->AnySlotHolding();
        });
        player.Add("the first piece released", [to] {
            Button(to->x, to->y, false);
            return true;
        });
    }
};

TEST_F(WyrAtticJigsawTest, APieceDraggedHomeCountsAndTheSkipFinishesTheJigsaw)
{
    Player player;
    ThroughBootToMenu(player);
    AddIntoStudy(player);
    AddUpToTheAttic(player);
    AddClick(player, "the box of pieces clicked", kAtticJigsawBoxX, kAtticJigsawBoxY);
    auto scattered = std::make_shared<int>(0);
    AddWait(player, "its close-up open, the pieces scattered", [scattered] {
        hom::HOMMinigameJigsaw* game = Jigsaw();
        if (!game || game->pieces.size() != 9 || !Settled() || game->closing)
            return false;
        *scattered = 0;
        for (const hom::JigsawPiece* piece : game->pieces)
            if (!piece->correct && piece->item->pos.x != piece->targetPos.x)
                ++*scattered;
        return true;
    });
    AddFirstPieceDraggedHome(player);
    auto reported = std::make_shared<bool>(false);
    AddWait(player, "the first piece reported correct", [reported] {
        const hom::JigsawPiece* piece = FirstPiece();
        *reported = piece && piece->correct && !piece->correctDropPending && !piece->item->Active;
        return *reported;
    });
    player.Add("the skip clicked", [&player] {
        if (!Jigsaw() || !Shown("minigame_skip"))
            return false;
        player.Click(Widget("minigame_skip"));
        return true;
    });
    player.Add("the close-up gone", [] { return !Jigsaw() && RoomName() == "attic"; });
    player.AddQuit();
    EXPECT_EQ(TextsAt(PlayLogged(player), {util::MSG_ERROR, util::MSG_FATAL, util::MSG_BADDATA}), "");
    EXPECT_EQ(*scattered, 9) << "every piece scattered off its place";
    EXPECT_TRUE(*reported);
}

} // namespace
