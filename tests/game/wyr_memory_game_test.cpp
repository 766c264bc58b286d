// The memory game on the study's desk as a player plays it, by clicks
// through the window: a click on the box of cards beside the lens opens the
// game, whose cards fly in and lie face down; a card turned over flips; the
// two cards of a pair turned over fly together to the found row on the
// left, and the progress bar and the pair counter move on; two cards that
// differ turn face down again after a moment. Every pair matched wins the
// game, which closes by itself. The skip charges, then completes the game
// at a click. The back button of the game's flex
// interface leaves the game for the study, the panel gone with it. Nothing
// on the way logs an error or a warning.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/ui/ui_manager.h"
#include "engine/ui/widgets/ui_dial.h"
#include "engine/ui/widgets/ui_progress.h"
#include "engine/util/log.h"
#include "game/flex/wyr_flex_ui.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/hom_minigame_event_hub.h"
#include "hom/minigames/hom_minigame_itemanim.h"
#include "hom/minigames/kinds/collection/hom_minigame_col_memory.h"
#include "hom/tables/minigames/minigame_data.h"
#include "tests/game/steps/desk_memory_steps.h"

namespace {

using namespace gametest;
using Piece = hom::HOMMinigameCollection::COL_PIECE;

// Where the cards lie (data/layouts/desk_cards.lua), and the found row.
constexpr float kBoardLeft = 0.2f, kBoardTop = 0.2f, kBoardWidth = 0.6f, kBoardHeight = 0.6f;
// The row ends at 0.03 + 0.14 = 0.17 of the screen's width and the board begins at 0.2, so the two
// rectangles do not overlap: a change counted in one is never counted in the other.
constexpr float kFoundRowLeft = 0.03f, kFoundRowTop = 0.1f, kFoundRowWidth = 0.14f, kFoundRowHeight = 0.8f;

// The tests queue steps on a Player and PlayLogged runs them in order. A step that returns false
// is asked again later, so a condition doubles as a wait, and a step that acts returns true in the
// same call so that it acts once.
class WyrMemoryGameTest : public GameRunTest {
protected:
    // Gives -1 when the panel has no such bar, which no check can mistake for an empty bar at 0.
    // The cast is unchecked: the widget of this name must be a UIProgress.
    static float ProgressShown()
    {
        auto* bar = static_cast<ui::UIProgress*>(DeskPanelChild("minigame_progress"));
        return bar ? bar->GetValue(false) : -1.0f;
    }
    // Same convention as ProgressShown: -1 without the widget, otherwise a fraction that the first
    // test compares with 0 and 1/3. The widget of this name must be a UIDialWidget.
    static float CounterShown()
    {
        auto* dial = static_cast<ui::UIDialWidget*>(DeskPanelChild("minigame_counter"));
        return dial ? dial->GetValue(true) : -1.0f;
    }

    // From the menu to the desk's cards dealt and lying still; a shot of
    // them flying in on the way and one once they lie.
    void AddOpenTheGame(Player& player, Shot* dealing, Shot* dealt)
    {
        ThroughBootToMenu(player);
        AddProfileSteps(player, "Ada");
        IntoTheStudy(player);
        // The count is shared because the step runs after this function has returned, when a local
        // would be gone. It goes up only in calls where the conditions before it hold, so the step
        // passes at the eleventh such call.
        auto frames = std::make_shared<int>(0);
        player.Add("standing in the study", [frames] { return RoomName() == "study" && Settled() && ++*frames > 10; });
        AddClick(player, "the box of cards clicked", kBoxX, kBoxY);
        // Callers that need no pictures pass null, and the steps for the shot are then not queued
        // at all.
        if (dealing) {
            player.Add("a shot while the cards fly in", [&player, dealing] {
                // Both conditions matter: all six cards must exist, and something must still be
                // moving, or the shot would not show the cards on their way.
                if (!Animating() || Memory()->pieces.size() != 6)
                    return false;
                player.RequestShot(dealing);
                return true;
            });
            // A requested shot is filled in later. Waiting for its pixels keeps the next steps
            // from changing the scene before it is taken.
            player.Add("the shot taken", [dealing] { return !dealing->pixels.empty(); });
        }
        // Counts the calls that find the whole board at rest; the step passes at the 31st. The sum
        // is not set back when the board stirs in between.
        auto quiet = std::make_shared<int>(0);
        player.Add("the cards dealt and lying still", [quiet] {
            hom::HOMMinigameColMemory* memory = Memory();
            return memory && memory->pieces.size() == 6 && Settled() && !memory->IsBusy() && !Animating() &&
                   ++*quiet > 30;
        });
        if (dealt) {
            player.Add("a shot of the dealt cards", [&player, dealt] {
                player.RequestShot(dealt);
                return true;
            });
            player.Add("the shot taken", [dealt] { return !dealt->pixels.empty(); });
        }
    }
};

// The variables beside the steps are captured by reference and filled while PlayLogged runs, so
// they must live in the test's own scope and hold nothing useful before that call. They start with
// values that fail the checks, so a step that never ran cannot pass unnoticed.
TEST_F(WyrMemoryGameTest, CardsFlyInFlipAMatchFliesToTheFoundRowAndCountsAMismatchTurnsBackAndBackLeaves)
{
    Player player;
    Shot dealing, dealt, flipping, faceUp, flying, landed;
    AddOpenTheGame(player, &dealing, &dealt);

    bool flexUI = false;
    bool allFaceDown = false;
    float progressBefore = -1.0f, counterBefore = -1.0f;
    player.Add("the game's interface looked at", [&] {
        hom::HOMMinigameColMemory* memory = Memory();
        flexUI = dynamic_cast<const WyrFlexUI*>(memory->ui) != nullptr;
        // Starts true and is and-ed with each card, so a single card lying face up leaves it
        // false.
        allFaceDown = true;
        for (const Piece* card : memory->pieces)
            allFaceDown = allFaceDown && FaceDown(card);
        progressBefore = ProgressShown();
        counterBefore = CounterShown();
        return true;
    });
    player.Add("the first card of a pair turned", [&player] {
        ClickCard(player, Cards(1).at(0));
        return true;
    });
    // The flip is caught only while it lasts; this shot is later compared with both the card's
    // back and its face.
    player.Add("a shot while it flips", [&player, &flipping] {
        if (!Animating())
            return false;
        player.RequestShot(&flipping);
        return true;
    });
    player.Add("the flip shot taken", [&] { return !flipping.pixels.empty(); });
    player.Add("a shot of the card face up", [&player, &faceUp] {
        if (Animating() || FaceDown(Cards(1).at(0)))
            return false;
        player.RequestShot(&faceUp);
        return true;
    });
    player.Add("the face-up shot taken", [&] { return !faceUp.pixels.empty(); });
    player.Add("its twin turned", [&player] {
        ClickCard(player, Cards(1).at(1));
        return true;
    });
    bool pairFound = false;
    bool flew = false;
    // The flight is looked at in the same call that first sees the pair counted, since a later
    // call could find it already over. A null game leaves pairFound false, so it is not
    // dereferenced for the flight.
    player.Add("the pair is found and flies", [&] {
        hom::HOMMinigameColMemory* memory = Memory();
        pairFound = memory && memory->foundCount == 1;
        flew = pairFound && !memory->swapAnims.empty();
        return pairFound;
    });
    player.Add("a shot while the pair flies", [&player, &flying] {
        if (Memory()->swapAnims.empty())
            return false;
        player.RequestShot(&flying);
        return true;
    });
    player.Add("the flight shot taken", [&] { return !flying.pixels.empty(); });
    float progressAfter = -1.0f, counterAfter = -1.0f;
    // Waits for the flight to end and then for both displays to move. One pair of three heads for
    // about 0.333, which passes the 0.3 mark, while the 0 shown before any match does not.
    player.Add("the pair landed and counted", [&] {
        hom::HOMMinigameColMemory* memory = Memory();
        if (!memory->swapAnims.empty() || memory->IsBusy() || Animating())
            return false;
        progressAfter = ProgressShown();
        counterAfter = CounterShown();
        return progressAfter > 0.3f && counterAfter > 0.3f;
    });
    player.Add("a shot of the landed pair", [&player, &landed] {
        player.RequestShot(&landed);
        return true;
    });
    player.Add("the landing shot taken", [&] { return !landed.pixels.empty(); });
    player.Add("a card of a second pair turned", [&player] {
        ClickCard(player, Cards(2).at(0));
        return true;
    });
    // The first card must be fully turned before the next click, so that the two cards make one
    // clear attempt at a pair.
    player.Add("a card of a third pair turned", [&player] {
        if (FaceDown(Cards(2).at(0)) || Animating())
            return false;
        ClickCard(player, Cards(3).at(0));
        return true;
    });
    // Seeing both faces first gives the next step its meaning: cards that had never turned would
    // also be face down.
    bool bothUp = false;
    player.Add("both differing cards are face up", [&] {
        bothUp = !FaceDown(Cards(2).at(0)) && !FaceDown(Cards(3).at(0));
        return bothUp;
    });
    player.Add("they turn face down again", [] { return FaceDown(Cards(2).at(0)) && FaceDown(Cards(3).at(0)); });
    int32_t found = -1;
    bool pairAway = false;
    // Read after the mismatch, so a count still at 1 shows that the two differing cards added
    // nothing.
    player.Add("the matched pair left the board", [&] {
        const std::vector<Piece*> pair = Cards(1);
        pairAway = pair.at(0)->found && pair.at(1)->found && !pair.at(1)->item;
        found = Memory()->foundCount;
        return true;
    });
    player.Add("the back button clicked", [&player] {
        const ui::UIWidget* back = DeskPanelChild("minigame_close");
        if (!back || !back->IsVisibleInTree())
            return false;
        player.Click(CentreX(back), CentreY(back));
        return true;
    });
    player.Add("back in the study, the game's panel gone",
               [] { return !Memory() && RoomName() == "study" && Settled() && !Shown("desk_cards"); });
    player.AddQuit();

    const auto lines = PlayLogged(player);
    EXPECT_EQ(TextsAt(lines, {util::MSG_ERROR, util::MSG_WARNING, util::MSG_BADDATA, util::MSG_FATAL}), "")
        << "no error or warning on the way";
    // Stops here on a failed run, because the picture checks below would otherwise compare shots
    // that were never taken.
    ASSERT_FALSE(player.failed) << player.failedStep;
    EXPECT_TRUE(flexUI) << "the game's interface is built from its flex row";
    EXPECT_TRUE(allFaceDown);
    EXPECT_GT(Changed(dealing, dealt, kBoardLeft, kBoardTop, kBoardWidth, kBoardHeight), 2000)
        << "the cards are drawn on their way in, not where they come to lie";
    // The flip shot must differ from the dealt board and, in the next check, from the face-up
    // card; only a picture between the two passes both.
    EXPECT_GT(Changed(flipping, dealt, kBoardLeft, kBoardTop, kBoardWidth, kBoardHeight), 200)
        << "a flipping card is no longer its back";
    EXPECT_GT(Changed(flipping, faceUp, kBoardLeft, kBoardTop, kBoardWidth, kBoardHeight), 200)
        << "nor its face yet";
    EXPECT_TRUE(pairFound);
    EXPECT_TRUE(flew) << "a matched pair flies";
    EXPECT_GT(Changed(flying, landed, kBoardLeft, kBoardTop, kBoardWidth, kBoardHeight), 200)
        << "the pair is drawn in flight";
    // The row held no pair when the cards were dealt, so the change there comes from the landed
    // one.
    EXPECT_GT(Changed(dealt, landed, kFoundRowLeft, kFoundRowTop, kFoundRowWidth, kFoundRowHeight), 2000)
        << "the pair lies in the found row";
    EXPECT_FLOAT_EQ(progressBefore, 0.0f);
    EXPECT_FLOAT_EQ(counterBefore, 0.0f);
    EXPECT_NEAR(progressAfter, 1.0f / 3.0f, 0.01f) << "one pair of three";
    EXPECT_NEAR(counterAfter, 1.0f / 3.0f, 0.01f);
    EXPECT_TRUE(bothUp);
    EXPECT_TRUE(pairAway);
    EXPECT_EQ(found, 1) << "a mismatch finds nothing";
}

// Takes no pictures, so both shot pointers are null. The result is read from the game itself.
TEST_F(WyrMemoryGameTest, MatchingEveryPairWinsTheGameWhichClosesByItself)
{
    Player player;
    AddOpenTheGame(player, nullptr, nullptr);
    AddMatchEveryPair(player);
    bool won = false, skipped = true;
    float progress = -1.0f;
    // Copies the result while the game still exists, as it closes without a click and the next
    // step waits until it is gone. Skipped starts true and won false, so both checks fail if this
    // step never runs.
    player.Add("the game won", [&] {
        hom::HOMMinigameColMemory* memory = Memory();
        if (!memory || !memory->done)
            return false;
        won = memory->solved;
        skipped = memory->skipped;
        progress = memory->GetProgress(nullptr, nullptr);
        return true;
    });
    player.Add("back in the study by itself, the game's panel gone",
               [] { return !Memory() && RoomName() == "study" && Settled() && !Shown("desk_cards"); });
    player.AddQuit();

    const auto lines = PlayLogged(player);
    EXPECT_FALSE(player.failed) << player.failedStep;
    EXPECT_EQ(TextsAt(lines, {util::MSG_ERROR, util::MSG_WARNING, util::MSG_BADDATA, util::MSG_FATAL}), "")
        << "no error or warning on the way";
    EXPECT_TRUE(won) << "the last pair solves the game";
    EXPECT_FALSE(skipped) << "won by play, not by the skip";
    EXPECT_FLOAT_EQ(progress, 1.0f);
}

TEST_F(WyrMemoryGameTest, TheSkipChargesThenCompletesTheGameAtAClick)
{
    Player player;
    AddOpenTheGame(player, nullptr, nullptr);

    bool waitedInactive = false;
    float chargeSeen = -1.0f;
    player.Add("the skip charging, its button not yet usable", [&] {
        const ui::UIWidget* skip = DeskPanelChild("minigame_skip");
        auto* charge = static_cast<ui::UIProgress*>(DeskPanelChild("skip_progress"));
        if (!skip || !charge)
            return false;
        waitedInactive = skip->IsVisibleInTree() && !skip->IsActive() && charge->IsVisibleInTree();
        chargeSeen = charge->GetValue(false);
        return true;
    });
    // The charge may also finish between two calls; its bar is then hidden and need not show a
    // greater value, so a hidden bar counts as growth too.
    float chargeLater = -1.0f;
    player.Add("the charge grows", [&] {
        auto* charge = static_cast<ui::UIProgress*>(DeskPanelChild("skip_progress"));
        chargeLater = charge->GetValue(false);
        return chargeLater > chargeSeen || !charge->IsVisibleInTree();
    });
    bool chargeBarGone = false;
    // The bar is looked at before the click, since the click ends the game and takes the panel
    // with it.
    player.Add("the skip charged and clicked", [&] {
        const ui::UIWidget* skip = DeskPanelChild("minigame_skip");
        if (!skip->IsActive() || !Settled())
            return false;
        chargeBarGone = !DeskPanelChild("skip_progress")->IsVisibleInTree();
        player.Click(CentreX(skip), CentreY(skip));
        return true;
    });
    bool skipped = false;
    float progressAtEnd = -1.0f;
    // Returns false for as long as the game exists, even once the skip has been seen, and notes
    // its state at each call. It passes only when the game is gone and the last state noted was
    // skipped and done; a game closed in another way leaves the step waiting.
    player.Add("the game completes", [&] {
        hom::HOMMinigameColMemory* memory = Memory();
        if (!memory)
            return skipped;
        skipped = memory->skipped && memory->done;
        if (skipped)
            progressAtEnd = memory->GetProgress(nullptr, nullptr);
        return false;
    });
    player.Add("back in the study, the game's panel gone",
               [] { return RoomName() == "study" && Settled() && !Shown("desk_cards"); });
    player.AddQuit();

    const auto lines = PlayLogged(player);
    EXPECT_FALSE(player.failed) << player.failedStep;
    EXPECT_EQ(TextsAt(lines, {util::MSG_ERROR, util::MSG_WARNING, util::MSG_BADDATA, util::MSG_FATAL}), "")
        << "no error or warning on the way";
    EXPECT_TRUE(waitedInactive) << "the skip is shown but not usable while it charges";
    // The start value is -1, so this shows that the bar was found and read, even if its charge was
    // still 0.
    EXPECT_GE(chargeSeen, 0.0f);
    EXPECT_TRUE(chargeBarGone) << "the charge bar gives way to the usable button";
    EXPECT_TRUE(skipped) << "the skip completed the game";
    EXPECT_FLOAT_EQ(progressAtEnd, 1.0f);
}

} // namespace
