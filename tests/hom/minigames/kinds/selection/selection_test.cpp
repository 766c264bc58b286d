// The selection base and the plain selection kind: correct sets, ordering
// by positions, toggling, resets, hints and messages.
#include <algorithm>

#include "hom/minigames/hom_minigame_reset_item.h"
#include "hom/minigames/kinds/selection/hom_minigame_selection.h"
#include "hom/minigames/kinds/selection/hom_minigame_simonsays.h"
#include "tests/hom/minigames/kinds/selection/selection_kit.h"
#include "tests/support/log_capture.h"

namespace {

using hom::HOMMinigameSelectionBase;

// Item lists for the tests below. In "placed", CustomData gives positions: a plain "2" counts in
// both rounds tested, while "2:1,2:4" puts s at positions 1 and 4 of round 2 and leaves it out of
// round 1. IsStatic entries are fixed members of the correct set, which lets tests on "pair" name
// a and b outright. The "eight" list carries a decoy as ninth entry.
constexpr const char* kSelectionLists = R"(
ItemList = {
  { Name = "eight", Item = "a" }, { Name = "eight", Item = "b" }, { Name = "eight", Item = "c" },
  { Name = "eight", Item = "d" }, { Name = "eight", Item = "e" }, { Name = "eight", Item = "f" },
  { Name = "eight", Item = "g" }, { Name = "eight", Item = "h" },
  { Name = "eight", Item = "lure", Params = "decoy" },
  { Name = "placed", Item = "s", IsStatic = 1, CustomData = "2:1,2:4" },
  { Name = "placed", Item = "a", IsStatic = 1, CustomData = "2" },
  { Name = "placed", Item = "b", IsStatic = 1, CustomData = "3" },
  { Name = "pair", Item = "a", IsStatic = 1 }, { Name = "pair", Item = "b", IsStatic = 1 },
  { Name = "pair", Item = "c" },
}
)";

// Game rows; a ValueN belongs to the ParamN of the same number. "lost" names a list that
// kSelectionLists does not hold, on purpose. "pair" and "reset_all" differ just in ResetAllRounds,
// so a different outcome comes from that option.
constexpr const char* kSelectionRows = R"(
Minigames = {
  { Name = "growing", Type = "selection", ItemList = "eight", ItemC = 3, Rounds = 3,
    Param1 = "RoundScaling", Value1 = 2, Param2 = "MaxScaling", Value2 = 6 },
  { Name = "placed", Type = "simonsays", ItemList = "placed", ItemC = 4, Rounds = 2,
    Param1 = "AllowDuplicates", Value1 = 1, Param2 = "DisableDemo", Value2 = 1 },
  { Name = "pair", Type = "selection", ItemList = "pair", ItemC = 2, Rounds = 2 },
  { Name = "reset_all", Type = "selection", ItemList = "pair", ItemC = 2, Rounds = 2,
    Param1 = "ResetAllRounds", Value1 = 1 },
  { Name = "hinted", Type = "selection", ItemList = "pair", ItemC = 2, Param1 = "HighlightHint", Value1 = 0 },
  { Name = "quiet", Type = "selection", ItemList = "pair", ItemC = 2, Rounds = 2,
    Param1 = "DisableMessage", Value1 = 1 },
  { Name = "lost", Type = "selection", ItemList = "missing", ItemC = 2 },
}
)";

class SelectionKindTest : public selkit::SelectionTest {
protected:
    // Tables and room items are in place before a test calls Make, because the entries of a list
    // find their items by name. The names here must match the Item fields above.
    SelectionKindTest()
    {
        Tables(kSelectionLists, kSelectionRows);
        Items({"a", "b", "c", "d", "e", "f", "g", "h", "lure", "s"});
    }
    // Every entry of the correct set is clicked, then the round end is ticked through.
    void SolveRound(HOMMinigameSelectionBase* game)
    {
        // A copy, because the end of a round replaces correctSet and the loop must not walk a
        // container that changes under it.
        const std::vector<Entry*> code = game->correctSet;
        for (Entry* entry : code)
            EXPECT_EQ(Press(game, entry->item), 1);
        // The last click merely marks the round end as pending; the change of round happens during
        // later ticks. Without this wait the caller would still see the old set.
        EXPECT_TRUE(TickUntil(game, [&] { return !game->roundEndPending; }));
    }
};

TEST_F(SelectionKindTest, CorrectSetsGrowByTheRoundScalingUpToTheMaximum)
{
    auto* game = Make("growing");
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->familyCode, 8);
    std::vector<size_t> sizes;
    for (int round = 0; round < 3; ++round) {
        // The size is read before the round is solved, since solving it brings in the next round's
        // set.
        sizes.push_back(game->correctSet.size());
        // The list has eight real entries and one decoy, so a set of up to six can be filled
        // without the lure in each of the three rounds.
        EXPECT_EQ(std::count_if(game->correctSet.begin(), game->correctSet.end(),
                                [](const Entry* e) { return e->decoy; }),
                  0);
        SolveRound(game);
    }
    // Round 1 takes ItemC = 3, round 2 takes 3 + 2 = 5, and round 3 would take 7 but MaxScaling
    // holds it at 6.
    EXPECT_EQ(sizes, (std::vector<size_t>{3, 5, 6}));
    // SolveRound has waited for the round end, yet completion comes later still, so more ticks are
    // needed here.
    EXPECT_TRUE(TickUntil(game, [&] { return game->IsRoundComplete(); })) << "once the win message is shown";
    EXPECT_TRUE(game->solved);
}

TEST_F(SelectionKindTest, PositionsOrderTheSetAndRepeatAnEntryOnlyInItsRound)
{
    auto* game = Make("placed");
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(Names(game->correctSet), (std::vector<std::string>{"a", "b"})) << "round 1 leaves s out";
    // The round field counts from 0, so 1 means round 2. It is set by hand, and the old set
    // cleared, to get the second pick without playing the first round.
    game->round = 1;
    game->correctSet.clear();
    game->PickCorrectSet();
    // Sorted by position the set reads s (1), a (2), b (3), s (4). AllowDuplicates lets s fill two
    // of the four places.
    EXPECT_EQ(Names(game->correctSet), (std::vector<std::string>{"s", "a", "b", "s"}))
        << "values 1 and 4 place s around a (2) and b (3)";
}

TEST_F(SelectionKindTest, ASecondClickOnACorrectEntryTakesItBackAsAWrongMove)
{
    // Results are recorded from here on, so this comes before the first click whose outcome is
    // checked.
    CountResults();
    auto* game = Make("pair");
    ASSERT_NE(game, nullptr);
    hom::HOMItem* a = Find("a");
    EXPECT_EQ(Press(game, a), 1);
    EXPECT_EQ(Names(game->selected), std::vector<std::string>{"a"});
    EXPECT_TRUE(a->glowForced);
    // The click is accepted and returns 1 like the first, although it is reported as wrong: the
    // return value tells that a click was taken, not that it was right.
    EXPECT_EQ(Press(game, a), 1);
    EXPECT_TRUE(game->selected.empty());
    EXPECT_FALSE(a->glowForced);
    EXPECT_EQ(wrongs, std::vector<std::string>{"a"});
    // A wrong pick is selected (toggle) and blocks the win until taken back.
    EXPECT_EQ(Press(game, Find("c")), 1);
    EXPECT_EQ(Press(game, a), 1);
    EXPECT_EQ(Press(game, Find("b")), 1);
    // With c, a and b selected, three entries stand against a correct set of two, so having both
    // right ones is not enough.
    EXPECT_FALSE(game->roundEndPending);
    EXPECT_EQ(Press(game, Find("c")), 1);
    EXPECT_TRUE(game->roundEndPending) << "exactly the correct set, in any order";
}

TEST_F(SelectionKindTest, AResetGoesBackToRoundOneWithAllRoundsOrResetAllRounds)
{
    // The expected round is the one GetRound reports, which counts from 1, unlike the round field.
    struct Case {
        const char* row;
        const char* params;
        int32_t round;
    };
    // A reset without params keeps round 2 unless the row has ResetAllRounds; all_rounds[1] sends
    // "pair" back to round 1, and all_rounds[0] acts as if it were absent.
    for (const Case& c : {Case{"pair", "", 2}, Case{"pair", "all_rounds[1]", 1}, Case{"pair", "all_rounds[0]", 2},
                          Case{"reset_all", "", 1}}) {
        auto* game = Make(c.row);
        ASSERT_NE(game, nullptr);
        // Round 1 has to be solved first, since from round 1 both kinds of reset would end in the
        // same place.
        SolveRound(game);
        ASSERT_EQ(game->GetRound(), 2) << c.row;
        // The record holds a pointer to params, so params is a named local that outlives the Reset
        // call.
        const num::ParamSet params(c.params);
        const hom::MinigameResetItem record{&params};
        game->Reset(&record);
        game->Tick(0.05f);
        EXPECT_EQ(game->GetRound(), c.round) << c.row << " " << c.params;
        EXPECT_EQ(game->correctSet.size(), 2u) << "a new correct set";
        minigames.clear();
    }
}

TEST_F(SelectionKindTest, WithoutHighlightHintAHintSelectsACorrectItem)
{
    auto* game = Make("hinted");
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->ShowHint(0), 2);
    // ShowHint does not select at once; the pick arrives during the following ticks.
    EXPECT_TRUE(TickUntil(game, [&] { return game->selected.size() == 1; }));
    EXPECT_TRUE(game->IsCorrect(game->selected.front()));
}

TEST_F(SelectionKindTest, MessagesReachTheInterfaceUnlessDisabled)
{
    auto* game = Make("pair");
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(game->IsBusy()) << "the start message waits for the interface";
    game->Tick(0.05f);
    SolveRound(game);
    EXPECT_TRUE(TickUntil(game, [&] { return ui.messages.size() == 2; }));
    EXPECT_EQ(ui.messages, (std::vector<std::string>{"SELECTION_START_MSG", "SELECTION_CORRECT_MSG"}));
    minigames.clear();
    ui.messages.clear();

    auto* quiet = Make("quiet");
    ASSERT_NE(quiet, nullptr);
    EXPECT_FALSE(quiet->IsBusy());
    // The row has Rounds = 2, so two solved rounds finish the game, and completion is checked
    // without further ticks.
    SolveRound(quiet);
    SolveRound(quiet);
    EXPECT_TRUE(quiet->IsRoundComplete()) << "no win message to wait for";
    // Forty frames of 0.05 s make 2 s, long enough to catch a message or a busy spell that comes
    // late.
    for (int frame = 0; frame < 40; ++frame) {
        EXPECT_FALSE(quiet->IsBusy());
        quiet->Tick(0.05f);
    }
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(SelectionKindTest, TheInterfaceListsEveryEntryWithItsCorrectness)
{
    // Set before Make, because the list is filled while the game is being made; the check below
    // runs without a tick.
    ui.listed = true;
    auto* game = Make("pair");
    ASSERT_NE(game, nullptr);
    // a and b are static: always the correct set; c is not.
    EXPECT_EQ(ui.listDone, (std::vector<bool>{true, true, false}));
}

TEST_F(SelectionKindTest, AMissingListOrItemIsLoggedAndLeftOut)
{
    // The capture has to exist before Make, which is when the missing list is reported. The game
    // is still created, just without entries.
    testkit::LogCapture log;
    auto* game = Make("lost");
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(game->entries.empty());
    EXPECT_TRUE(log.Contains("Could not find itemlist missing for minigame lost"));
}

} // namespace
