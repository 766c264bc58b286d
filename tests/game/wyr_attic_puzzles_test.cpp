// The attic's box of puzzles in the real program, played by pointer drags
// through the window: up through the garden's hatch, the box opens its
// close-up of two physical puzzles; the lever turned up alone leaves the
// close-up open, and once the sun tile is dragged into its slot (the moon
// tile taking its place) both are solved, the close-up ends and its
// keyword is set. Nothing on the way logs an error.
#include <gtest/gtest.h>

#include "engine/util/log.h"
#include "hom/items/kinds/hom_item_puzzle.h"
#include "hom/minigames/hom_minigame_event_hub.h"
#include "hom/minigames/kinds/physical/hom_minigame_puzzlebase.h"
#include "hom/save/hom_game_rms.h"
#include "tests/game/steps/attic_steps.h"
#include "tests/game/steps/pointer_gestures.h"
#include "tests/game/steps/scene_spots.h"

namespace {

using namespace gametest;

// Places in the attic and the close-up, in pixels at the design size
// (data/attic/attic.lua, data/puzzle/attic_lever.lua, attic_tiles.lua).
const math::Vec2 kBox = DesignPoint(260.0f, 242.0f);
const math::Vec2 kLever = DesignPoint(383.0f, 384.0f);
const math::Vec2 kSlotSun = DesignPoint(833.0f, 384.0f);
const math::Vec2 kSlotMoon = DesignPoint(1033.0f, 384.0f);
// Over the close-up, clear of every piece.
const math::Vec2 kAtticPuzzlesRest = DesignPoint(683.0f, 650.0f);

class WyrAtticPuzzlesTest : public AtticRun {
protected:
    static hom::HOMMinigamePuzzleBase* Puzzles()
    {
        return dynamic_cast<hom::HOMMinigamePuzzleBase*>(
            hom::HOMMinigameEventHub::Get().FindByName("attic_puzzles"));
    }
    static hom::HOMItemPuzzle* PuzzleItem(size_t index)
    {
        hom::HOMMinigamePuzzleBase* game = Puzzles();
        return game && index < game->entries.size() ? dynamic_cast<hom::HOMItemPuzzle*>(game->entries[index]->item)
                                                    : nullptr;
    }
};

TEST_F(WyrAtticPuzzlesTest, BothPuzzlesSolvedByDragsEndTheCloseUp)
{
    size_t puzzles = 0;
    bool solvedAtFirst = true;
    bool leverAlone = false;
    bool openWithLeverAlone = false;
    int32_t keyword = 0;
    Player player;
    ThroughBootToMenu(player);
    AddIntoStudy(player);
    AddUpToTheAttic(player);
    AddClick(player, "the box of puzzles clicked", kBox);
    AddWait(player, "its close-up open", [&] {
        hom::HOMMinigamePuzzleBase* game = Puzzles();
        if (!game || !Settled() || game->closing || !PuzzleItem(0) || !PuzzleItem(1))
            return false;
        puzzles = game->entries.size();
        solvedAtFirst = PuzzleItem(0)->IsSolved() || PuzzleItem(1)->IsSolved();
        MoveTo(kAtticPuzzlesRest.x, kAtticPuzzlesRest.y);
        return true;
    });
    AddGesture(player, "the lever turned up", QuarterTurnPath(kLever, 0.06f));
    AddWait(player, "the lever alone set", [&] {
        hom::HOMMinigamePuzzleBase* game = Puzzles();
        if (!game || !PuzzleItem(0))
            return false;
        leverAlone = PuzzleItem(0)->IsSolved() && !PuzzleItem(1)->IsSolved();
        openWithLeverAlone = !game->done && !game->closing;
        return PuzzleItem(0)->IsSolved();
    });
    AddGesture(player, "the sun tile dragged into its slot", DragPath(kSlotMoon, kSlotSun, 6));
    player.Add("the pointer rests", [] {
        MoveTo(kAtticPuzzlesRest.x, kAtticPuzzlesRest.y);
        return true;
    });
    player.Add("the close-up gone", [] { return !Puzzles() && RoomName() == "attic"; });
    player.Add("the puzzles counted as done", [&keyword] {
        HOMGameRMS* store = HOMGameRMS::Get();
        keyword = store ? store->GetKeywordLevel("attic_puzzles_done") : 0;
        return true;
    });
    player.AddQuit();
    EXPECT_EQ(TextsAt(PlayLogged(player), {util::MSG_ERROR, util::MSG_FATAL, util::MSG_BADDATA}), "");
    EXPECT_EQ(puzzles, 2u);
    EXPECT_FALSE(solvedAtFirst);
    EXPECT_TRUE(leverAlone) << "the lever's drag sets the lever only";
    EXPECT_TRUE(openWithLeverAlone) << "one puzzle solved is not the end";
    EXPECT_EQ(keyword, 1);
}

} // namespace
