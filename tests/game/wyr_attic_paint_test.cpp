// The attic's sign in the real program, painted by clicks through the
// window: up through the garden's hatch, the unpainted sign opens its
// close-up with every board white, a pot's colour is taken up and dropped
// on two boards, and the game is quit half-way; started again, the two
// boards show their paint, and once the other two are painted the close-up
// goes. Nothing on the way logs an error.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/util/log.h"
#include "hom/game_state/hom_game_state.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/hom_minigame_event_hub.h"
#include "hom/minigames/kinds/drop/hom_minigame_colordropper.h"
#include "hom/save/hom_game_rms.h"
#include "tests/game/game_run.h"

namespace {

using namespace gametest;
using Record = hom::HOMMinigameDropBase::DROP_ITEMSET;

// Places from the rooms' files (screen pixels at the design size): the
// garden's hatch (with the view at its right end) and the middle of the
// attic's sign.
constexpr float kHatchX = 1254.0f / kWidth, kHatchY = 430.0f / kHeight;
constexpr float kSignX = 120.0f / kWidth, kSignY = 305.0f / kHeight;

// Each board's value now, by item name.
using Paint = std::map<std::string, std::string>;

class WyrAtticPaintTest : public GameRunTest {
protected:
    static hom::HOMMinigameColorDropper* Sign()
    {
        return dynamic_cast<hom::HOMMinigameColorDropper*>(
            hom::HOMMinigameEventHub::Get().FindByName("attic_paint"));
    }
    static Paint Look(const hom::HOMMinigameDropBase& game)
    {
        Paint out;
        for (const Record* record : game.records)
            if (!record->isSource && record->item)
                out[record->item->name] = record->current;
        return out;
    }
    static Record* RecordNamed(hom::HOMMinigameDropBase& game, const std::string& name)
    {
        for (Record* record : game.records)
            if (record->item && record->item->name == name)
                return record;
        return nullptr;
    }

    static void AddUpToTheAttic(Player& player)
    {
        player.Add("standing in the study", [] { return RoomName() == "study"; });
        AddClick(player, "the study's garden door clicked", kGardenDoorX, kGardenDoorY);
        AddChapterCardAway(player);
        player.Add("standing in the garden", [] { return RoomName() == "garden"; });
        // Along the sky to the garden's right end, where the hatch is.
        for (int drag = 0; drag < 2; ++drag)
            AddDrag(player, "a drag to the left", 0.9f, 0.1f, 0.3f);
        auto last = std::make_shared<float>(-1.0f);
        player.Add("the view at the right end", [last] {
            const hom::HOMGameState* state = hom::HOMGameState::GetActive();
            const float x = state ? state->position.x : -1.0f;
            const bool resting = x == *last && x > 0.99f;
            *last = x;
            return resting;
        });
        AddClick(player, "the hatch clicked", kHatchX, kHatchY);
        player.Add("standing in the attic", [] { return RoomName() == "attic"; });
    }

    static void AddSignOpened(Player& player)
    {
        AddClick(player, "the sign clicked", kSignX, kSignY);
        AddWait(player, "its close-up open", [] {
            const hom::HOMMinigameColorDropper* game = Sign();
            return game && game->records.size() == 7 && Settled() && !game->closing;
        });
    }

    // A click on the item of the close-up, once the one before is dealt with.
    static void AddClickOn(Player& player, const std::string& name)
    {
        auto frames = std::make_shared<int>(0);
        player.Add(name + " clicked", [&player, name, frames] {
            hom::HOMMinigameColorDropper* game = Sign();
            if (!game || ++*frames < 4 || !Settled() || game->IsBusy())
                return false;
            const Record* record = RecordNamed(*game, name);
            if (!record)
                return false;
            const math::Vec2 centre = record->item->GetCenter(true);
            player.Click(centre.x, centre.y);
            return true;
        });
    }
    // The pot's colour taken up and dropped on the board; the last board
    // painted may close the close-up at once.
    static void AddPaint(Player& player, const std::string& pot, const std::string& board,
                         std::function<bool()> whileHeld = nullptr)
    {
        AddClickOn(player, "attic_paint_pot_" + pot);
        if (whileHeld)
            AddWait(player, "while the " + pot + " paint is held", whileHeld);
        AddClickOn(player, "attic_paint_board_" + board);
        AddWait(player, "board " + board + " painted " + pot, [board, pot] {
            hom::HOMMinigameColorDropper* game = Sign();
            const Record* record = game ? RecordNamed(*game, "attic_paint_board_" + board) : nullptr;
            return !game || (record && record->current == pot);
        });
    }
};

TEST_F(WyrAtticPaintTest, AHalfPaintedSignComesBackAsLeftAndIsFinishedByClicks)
{
    Paint dealt;
    Paint left;
    std::string iconShown;
    {
        Player player;
        ThroughBootToMenu(player);
        AddIntoStudy(player);
        AddUpToTheAttic(player);
        AddSignOpened(player);
        player.Add("the boards as dealt", [&dealt] {
            dealt = Look(*Sign());
            return true;
        });
        AddPaint(player, "red", "1", [&iconShown] {
            const hom::HOMMinigameColorDropper* game = Sign();
            iconShown = game && game->cursorSprite.HasImage() ? game->cursorSprite.name : std::string();
            return !iconShown.empty();
        });
        AddPaint(player, "blue", "3");
        player.Add("the boards as left", [&left] {
            hom::HOMMinigameColorDropper* game = Sign();
            if (!game || game->IsBusy())
                return false;
            left = Look(*game);
            return true;
        });
        player.AddQuit();
        EXPECT_EQ(TextsAt(PlayLogged(player), {util::MSG_ERROR, util::MSG_FATAL, util::MSG_BADDATA}), "");
    }
    const Paint white{{"attic_paint_board_1", "white"},
                      {"attic_paint_board_2", "white"},
                      {"attic_paint_board_3", "white"},
                      {"attic_paint_board_4", "white"}};
    EXPECT_EQ(dealt, white) << "an unpainted sign";
    const Paint half{{"attic_paint_board_1", "red"},
                     {"attic_paint_board_2", "white"},
                     {"attic_paint_board_3", "blue"},
                     {"attic_paint_board_4", "white"}};
    ASSERT_EQ(left, half);
    EXPECT_EQ(iconShown, "icon_attic_paint_pot_red_sm") << "the paint held follows the pointer";

    Paint back;
    float tintRed = -1.0f;
    bool painted = false;
    {
        Player player;
        ThroughBootToMenu(player);
        AddPlay(player);
        player.Add("standing in the attic again", [] { return RoomName() == "attic"; });
        AddSignOpened(player);
        player.Add("the boards as found", [&back, &tintRed] {
            hom::HOMMinigameColorDropper* game = Sign();
            back = Look(*game);
            tintRed = RecordNamed(*game, "attic_paint_board_3")->item->colour.x;
            return true;
        });
        AddPaint(player, "yellow", "2");
        AddPaint(player, "red", "4");
        player.Add("the close-up gone", [] { return !Sign() && RoomName() == "attic"; });
        player.Add("the sign painted", [&painted] {
            HOMGameRMS* store = HOMGameRMS::Get();
            painted = store && store->GetKeywordLevel("attic_sign_painted") > 0;
            return true;
        });
        player.AddQuit();
        EXPECT_EQ(TextsAt(PlayLogged(player), {util::MSG_ERROR, util::MSG_FATAL, util::MSG_BADDATA}), "");
    }
    EXPECT_EQ(back, half);
    EXPECT_FLOAT_EQ(tintRed, 0.0f) << "the blue board is shown blue again";
    EXPECT_TRUE(painted) << "the close-up went because the sign is painted";
}

} // namespace
