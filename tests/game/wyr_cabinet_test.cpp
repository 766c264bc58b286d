// The study's wall cabinet as a player opens it, by pointer drags through
// the window: a click on the cabinet opens its close-up, where the puzzle
// is drawn over its board; the lever turned up, the sun tile dragged into
// its slot (the moon tile taking its place) and the knob slid to its mark
// solve it; a moment later the puzzle's test sets the keyword its trigger
// waits for, the trigger opens the drawer, and the arrow leads back into
// the study. Nothing on the way logs an error or a warning.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/math/angles.h"
#include "engine/util/log.h"
#include "hom/items/hom_item.h"
#include "hom/items/hom_item_registry.h"
#include "hom/items/kinds/hom_item_puzzle.h"
#include "hom/save/hom_game_rms.h"
#include "tests/game/game_run.h"
#include "tests/game/steps/pointer_gestures.h"
#include "tests/game/steps/scene_spots.h"

namespace {

using namespace gametest;

// Places in the study and the close-up, in pixels at the design size
// (data/study/study.lua, data/cabinet/cabinet.lua, data/puzzle/cabinet.lua).
const math::Vec2 kCabinet = DesignPoint(1045.0f, 115.0f);
const math::Vec2 kCabinetLever = DesignPoint(483.0f, 250.0f);
const math::Vec2 kCabinetSlotSun = DesignPoint(663.0f, 250.0f);
const math::Vec2 kCabinetSlotMoon = DesignPoint(803.0f, 250.0f);
const math::Vec2 kKnobStart = DesignPoint(583.0f, 380.0f);
const math::Vec2 kKnobGoal = DesignPoint(883.0f, 380.0f);
const math::Vec2 kDrawer = DesignPoint(683.0f, 551.0f);
const math::Vec2 kBack = DesignPoint(104.0f, 544.0f);
// Over the board, clear of every piece.
const math::Vec2 kCabinetRest = DesignPoint(400.0f, 420.0f);

class WyrCabinetTest : public GameRunTest {
protected:
    static hom::HOMItemPuzzle* Puzzle() { return RoomItem<hom::HOMItemPuzzle>("cabinet", "cabinet_puzzle"); }

    static std::vector<double> Around(const Shot& shot, const math::Vec2& at, float half)
    {
        return shot.Mean(at.x - half, at.y - half, 2.0f * half, 2.0f * half);
    }
};

TEST_F(WyrCabinetTest, TheCabinetsPuzzleSolvedByDragsOpensItsDrawer)
{
    Player player;
    ThroughBootToMenu(player);
    AddProfileSteps(player, "Ada");
    IntoTheStudy(player);
    player.Add("standing in the study", [] { return RoomName() == "study"; });
    player.Add("the cabinet clicked", [&player] {
        player.Click(kCabinet.x, kCabinet.y);
        return true;
    });
    auto frames = std::make_shared<int>(0);
    Shot before;
    int piecesAtStart = 0;
    player.Add("in the cabinet's close-up", [&, frames] {
        if (RoomName() != "cabinet" || !Puzzle())
            return false;
        if (*frames == 0) {
            MoveTo(kCabinetRest.x, kCabinetRest.y);
            piecesAtStart = static_cast<int>(Puzzle()->puzzle->objects.Count());
        }
        if (++*frames == 10)
            player.RequestShot(&before);
        return !before.pixels.empty();
    });
    bool solvedTooSoon = true;
    player.Add("unsolved at first", [&] {
        solvedTooSoon = Puzzle()->IsSolved();
        return true;
    });
    AddGesture(player, "the lever turned up", QuarterTurnPath(kCabinetLever, 0.06f));
    AddGesture(player, "the sun tile dragged into its slot", DragPath(kCabinetSlotMoon, kCabinetSlotSun, 6));
    AddGesture(player, "the knob slid to its mark", DragPath(kKnobStart, kKnobGoal, 6));
    player.Add("the pointer rests", [] {
        MoveTo(kCabinetRest.x, kCabinetRest.y);
        return true;
    });
    player.Add("the drawer opens", [] {
        const hom::HOMItem* drawer = RoomItem("cabinet", "cabinet_drawer");
        return drawer && drawer->state && drawer->state->GetStateName() == "cabinet_drawer_open";
    });
    auto settled = std::make_shared<int>(0);
    Shot after;
    bool solved = false;
    int32_t keyword = 0;
    player.Add("the solved cabinet", [&, settled] {
        if (++*settled == 10) {
            solved = Puzzle()->IsSolved();
            keyword = HOMGameRMS::Get()->GetKeywordLevel("cabinet_solved");
            player.RequestShot(&after);
        }
        return !after.pixels.empty();
    });
    player.Add("the arrow back clicked", [&player] {
        player.Click(kBack.x, kBack.y);
        return true;
    });
    player.Add("back in the study", [] { return RoomName() == "study"; });
    player.AddQuit();

    const auto lines = PlayLogged(player);
    EXPECT_EQ(TextsAt(lines, {util::MSG_ERROR, util::MSG_WARNING, util::MSG_BADDATA, util::MSG_FATAL}), "")
        << "no error or warning on the way";
    EXPECT_EQ(piecesAtStart, 4);
    EXPECT_FALSE(solvedTooSoon);
    EXPECT_TRUE(solved);
    EXPECT_EQ(keyword, 1);
    EXPECT_NE(TextsAt(lines, {util::MSG_COMMENT}).find("Action trigger cabinet_drawer is to be activated"),
              std::string::npos)
        << "the drawer opened through its trigger";

    // Drawn in the room: the two tiles in their own colours have traded
    // slots, the knob stands on its mark and the drawer gapes.
    ASSERT_EQ(after.width, before.width);
    ASSERT_GT(before.width, 0u);
    const float half = 20.0f / kWidth;
    EXPECT_GT(Distance(Around(before, kCabinetSlotSun, half), Around(before, kCabinetSlotMoon, half)), 60.0);
    EXPECT_LT(Distance(Around(before, kCabinetSlotSun, half), Around(after, kCabinetSlotMoon, half)), 10.0) << "the moon tile";
    EXPECT_LT(Distance(Around(before, kCabinetSlotMoon, half), Around(after, kCabinetSlotSun, half)), 10.0) << "the sun tile";
    EXPECT_GT(Distance(Around(before, kKnobGoal, half), Around(after, kKnobGoal, half)), 30.0) << "the knob";
    EXPECT_GT(Distance(Around(before, kDrawer, half), Around(after, kDrawer, half)), 30.0) << "the drawer";
}

} // namespace
