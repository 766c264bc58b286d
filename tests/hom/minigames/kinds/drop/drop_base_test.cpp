// The drop base through the colour dropper: the CustomData grammar, the
// start values, clicks and drops with their reports, LockCorrect,
// HideSelected with its put-back, KeepCursor, hints played through the
// click automator, the reset, the skip, the win, and bad entries.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/mouse.h"
#include "engine/math/crt_rand.h"
#include "hom/minigames/hom_game_item.h"
#include "tests/hom/minigames/kinds/click_checks.h"
#include "tests/hom/minigames/kinds/drop/drop_kit.h"

namespace {

using dropkit::Record;

// The shared drop rules are driven through the colour dropper, whose "paint" list gives three pots
// and four boards. Opening a game parses the list into records and deals each board a value; a
// click on a pot then selects it, and a click on a board applies the held value and reports it to
// the recording item animation. Solving is found by polling, so a test calls IsRoundComplete
// before it reads solved. Reading new rows takes away the row a game points at, so a game is
// closed or reset before the next Open.
class DropBase : public dropkit::DropTest {};

TEST_F(DropBase, CustomDataSplitsIntoSourcesGoalsAndStartValues)
{
    auto game = Open("colordrop", "paint", "ColorOnly,PropertyAsImage");
    ASSERT_NE(game, nullptr);
    struct Case {
        const char* text;
        bool source;
        const char* value;
        const char* initial;
    };
    // A bracketed text is a source when its leading word is one of the source forms, in either
    // case; "pot[red]" is a target with the goal red. The value runs to the last bracket, so
    // "s[a[b]]" gives "a[b]". With no word before the brackets or nothing inside them the text is
    // a target. A comma or semicolon parts goal from start value, spaces are trimmed and a third
    // part is dropped, but a separator with nothing after it stays in the goal.
    const Case cases[] = {
        {"source[red]", true, "red", ""},
        {"SRC[x]", true, "x", ""},
        {"s[a[b]]", true, "a[b]", ""},
        {"pot[red]", false, "red", ""},
        {"[red]", false, "[red]", ""},
        {"source[]", false, "source", ""},
        {"red,blue,green", false, "red", "blue"},
        {"red; blue", false, "red", "blue"},
        {"red|", false, "red|", ""},
        {"red,", false, "red,", ""},
        {"red", false, "red", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Record record;
        // The old start value must be cleared by the parser, otherwise a record used again would
        // keep it.
        record.initial = "stale";
        ASSERT_TRUE(game->ParseCustomData(&record, c.text));
        EXPECT_EQ(record.isSource, c.source);
        EXPECT_EQ(record.value, c.value);
        EXPECT_EQ(record.initial, c.initial);
    }
}

TEST_F(DropBase, AStartGivesEachTargetItsStartValueOrADrawnWrongOne)
{
    // Over many seeds the draw never leaves a target on its goal while
    // another pot's colour is there to give.
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        // The seed is set before Open because the start values are drawn while the game opens.
        math::CrtSrand(seed);
        auto game = Open("colordrop", "paint", "ColorOnly,PropertyAsImage");
        ASSERT_NE(game, nullptr);
        ASSERT_EQ(game->records.size(), 7u);
        for (const Record* record : game->records) {
            if (record->isSource)
                continue;
            // Both checks are made: the flag could be stale, and the names alone would not show
            // that it was computed.
            EXPECT_FALSE(record->correct) << record->item->name;
            EXPECT_NE(record->current, record->value) << record->item->name;
        }
        EXPECT_EQ(Of(*game, "board_2")->current, "green") << "the written start value";
        // Each Open begins with an empty journal, so the count is four for every seed and does not
        // add up.
        EXPECT_EQ(Notes(*game, "show").size(), 4u) << "every target is shown to the item animation";
        game->Close();
    }
}

TEST_F(DropBase, ATargetThatNoDrawCanLeaveWrongStartsCorrect)
{
    struct Case {
        const char* list;
        bool logged;
    };
    // One pot: nothing else to draw. Two pots of the same colour, written
    // differently: each tried once, then the target stays and it is logged.
    for (const Case& c : {Case{"single", false}, Case{"same", true}}) {
        SCOPED_TRACE(c.list);
        auto game = Open("colordrop", c.list, "ColorOnly,PropertyAsImage");
        ASSERT_NE(game, nullptr);
        const Record* board = Of(*game, "board_1");
        ASSERT_NE(board, nullptr);
        EXPECT_TRUE(board->correct);
        // Either spelling may have been drawn in the list "same"; both count as the goal red,
        // because values are compared without regard to case.
        EXPECT_TRUE(board->current == "red" || board->current == "RED") << board->current;
        EXPECT_EQ(log.Contains("every source value makes target board_1 correct", util::MSG_BADDATA), c.logged);
        // The deal leaves solved to the poll, so the call is needed although the board is already
        // correct.
        game->IsRoundComplete();
        EXPECT_TRUE(game->solved) << "all targets correct: solved at the first poll";
        game->Close();
    }
}

TEST_F(DropBase, ClicksSelectASourceAndDropItsValueOnTargets)
{
    auto game = Open("colordrop", "paint", "ColorOnly,PropertyAsImage");
    ASSERT_NE(game, nullptr);
    Record* red = Of(*game, "pot_red");
    Record* board = Of(*game, "board_1");
    // A click returns 1 when the game takes it, even if it changes nothing, and 0 when the item is
    // not part of the game.
    EXPECT_EQ(Click(*game, Item("board_1")), 1) << "a target with no source selected";
    EXPECT_EQ(game->selected, nullptr);
    EXPECT_EQ(Click(*game, Item("pot_blue")), 1);
    EXPECT_EQ(Click(*game, Item("board_1")), 1);
    EXPECT_EQ(board->current, "blue");
    EXPECT_FALSE(board->correct);
    // The earlier click without a source left no note, so the journal holds this one drop.
    EXPECT_EQ(Notes(*game, "wrong"), (minikit::Journal{"wrong board_1"}));
    EXPECT_EQ(Click(*game, Item("pot_red")), 1);
    EXPECT_EQ(game->selected, red);
    EXPECT_EQ(Click(*game, Item("board_1")), 1);
    EXPECT_TRUE(board->correct);
    EXPECT_EQ(Notes(*game, "correct"), (minikit::Journal{"correct board_1"}));
    EXPECT_EQ(game->selected, red) << "the selection stays for the next drop";
    int32_t flags = 0;
    ASSERT_TRUE(game->GetItemState(Item("pot_red"), flags));
    // The whole value is compared, so a bit too many fails as well: the held pot stays clickable,
    // while a correct board is reported as done and no longer as clickable.
    EXPECT_EQ(flags, hom::HOMMinigameBase::kItemClickable | hom::HOMMinigameBase::kItemSelected);
    flags = 0;
    ASSERT_TRUE(game->GetItemState(Item("board_1"), flags));
    EXPECT_EQ(flags, hom::HOMMinigameBase::kItemDone);
    EXPECT_EQ(Click(*game, Item("board_a_red")), 0) << "an item of no record is not the game's";
    EXPECT_EQ(Click(*game, nullptr), 0);

    // The end of a drag lets the selection go, unless KeepCursor.
    hom::HOMGameItem release(Item("board_2"));
    // Letting go of the selection answers 1; under KeepCursor the same call answers 0 and the pot
    // stays held.
    EXPECT_EQ(game->OnItemDrop(&release), 1);
    EXPECT_EQ(game->selected, nullptr);
    game.reset(); // its row goes with the next rows read
    auto keeping = Open("colordrop", "paint", "ColorOnly,PropertyAsImage,KeepCursor");
    ASSERT_EQ(Click(*keeping, Item("pot_red")), 1);
    EXPECT_EQ(keeping->OnItemDrop(&release), 0);
    EXPECT_NE(keeping->selected, nullptr);
}

// Before a drop kind looks at a click, the row's rules may refuse it or take
// it, and locked item input or a click on no item selects nothing; the same
// click otherwise selects the source.
TEST_F(DropBase, EveryClickFirstPassesTheRulesTheLockAndTheItem)
{
    for (const clickkit::Check& c : clickkit::kChecks) {
        SCOPED_TRACE(c.what);
        auto game = Open("colordrop", "paint", "ColorOnly,PropertyAsImage", c.RulesColumn());
        ASSERT_NE(game, nullptr);
        // The click is passed as a function, so Answer can run it under the conditions of the
        // check.
        EXPECT_EQ(clickkit::Answer(c, [&] { return Click(*game, c.onItem ? Item("pot_red") : nullptr); }),
                  c.answer);
        // The answer alone is not enough: a click taken by a rule may also return 1, so the
        // selection shows whether the game itself played it.
        EXPECT_EQ(game->selected != nullptr, c.Played());
    }
}

TEST_F(DropBase, LockCorrectIgnoresADropOnACorrectTargetButTakesTheClick)
{
    auto game = Open("colordrop", "paint", "ColorOnly,PropertyAsImage,LockCorrect");
    ASSERT_NE(game, nullptr);
    Record* board = Of(*game, "board_1");
    Click(*game, Item("pot_red"));
    Click(*game, Item("board_1"));
    ASSERT_TRUE(board->correct);
    const math::Vec4 tint = board->item->colour;
    // The count is taken before the blue pot is clicked, so neither selecting it nor the ignored
    // drop may add a note.
    const size_t heard = minikit::RecordingItemAnim::Of(*game)->notes.size();
    Click(*game, Item("pot_blue"));
    EXPECT_EQ(Click(*game, Item("board_1")), 1);
    EXPECT_EQ(board->current, "red");
    EXPECT_TRUE(board->correct);
    // Blue would raise this component from 0 to 1, so an equal value shows that the board was not
    // repainted.
    EXPECT_EQ(board->item->colour.z, tint.z);
    EXPECT_EQ(minikit::RecordingItemAnim::Of(*game)->notes.size(), heard) << "nothing is reported";
}

TEST_F(DropBase, HideSelectedHidesTheHeldSourceUntilSwitchedOrPutBack)
{
    auto game = Open("colordrop", "paint", "ColorOnly,PropertyAsImage,HideSelected");
    ASSERT_NE(game, nullptr);
    hom::HOMItem* red = Item("pot_red");
    hom::HOMItem* blue = Item("pot_blue");
    Click(*game, red);
    EXPECT_FALSE(red->IsVisible());
    // Switching goes straight from pot to pot, with no put-back in between: the old one must
    // reappear in the same click that hides the new one.
    Click(*game, blue);
    EXPECT_TRUE(red->IsVisible()) << "the old source comes back";
    EXPECT_FALSE(blue->IsVisible());
    EXPECT_EQ(game->selected, Of(*game, "pot_blue"));

    // A click beside every piece leaves it held; a click on its place puts it back.
    input::Mouse::Instance().Move({0.05f, 0.95f});
    // OnMisclick gets no position and goes by the mouse, so the pointer has to be moved before
    // each call.
    game->OnMisclick();
    EXPECT_FALSE(blue->IsVisible());
    EXPECT_NE(game->selected, nullptr);
    // The hidden pot still keeps its place, which is what the put-back is tested against.
    input::Mouse::Instance().Move(CentreOf(blue));
    game->OnMisclick();
    EXPECT_TRUE(blue->IsVisible());
    EXPECT_EQ(game->selected, nullptr);
}

TEST_F(DropBase, AHintSelectsAMatchingSourceAndTheAutomatorDropsIt)
{
    auto game = Open("colordrop", "paint", "ColorOnly,PropertyAsImage");
    ASSERT_NE(game, nullptr);
    Click(*game, Item("pot_green"));
    // A played or highlighted hint answers 2, and 0 means that none was found. Holding the green
    // pot first makes the outcome certain, since the other pots have matching boards too.
    EXPECT_EQ(game->ShowHint(0), 2);
    EXPECT_EQ(game->selected, Of(*game, "pot_green")) << "the held source is hinted first";
    ASSERT_EQ(game->automators.size(), 1u);
    // The hint just queues the click; the drop happens in later frames, and the automator is
    // removed once it is done.
    EXPECT_TRUE(FramesUntil(*game, [&] { return game->automators.empty(); }));
    EXPECT_TRUE(Of(*game, "board_3")->correct) << "the only green target";
    // With HighlightHint nothing is played.
    game.reset();
    auto shown = Open("colordrop", "paint", "ColorOnly,PropertyAsImage,HighlightHint");
    // The answer is the same as for a played hint, so a caller cannot tell the two apart by it.
    EXPECT_EQ(shown->ShowHint(0), 2);
    EXPECT_EQ(shown->selected, nullptr);
    EXPECT_TRUE(shown->automators.empty());
}

TEST_F(DropBase, AHintWithNothingMatchingGivesNoneAndSelectsNothing)
{
    auto game = Open("colordrop", "unmatched", "ColorOnly,PropertyAsImage");
    ASSERT_NE(game, nullptr);
    // The board is still wrong, so the missing hint comes from the lack of a fitting pot and not
    // from a finished game.
    EXPECT_FALSE(Of(*game, "board_1")->correct);
    EXPECT_EQ(game->ShowHint(0), 0);
    EXPECT_EQ(game->selected, nullptr);
    EXPECT_TRUE(game->automators.empty());
}

TEST_F(DropBase, ResetShowsTheStartValuesAndTheSkipPaintsEveryGoal)
{
    auto game = Open("colordrop", "paint", "ColorOnly,PropertyAsImage");
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(game->CanReset());
    // Board 2 starts on its written green and is brought to its goal blue, so the reset has a
    // correct target to undo.
    Click(*game, Item("pot_blue"));
    Click(*game, Item("board_2"));
    ASSERT_TRUE(Of(*game, "board_2")->correct);
    game->Reset(nullptr);
    EXPECT_EQ(game->selected, nullptr);
    // Reset goes back to the written start values and not to the drawn ones: just board 2 has one,
    // so the other three come out empty.
    EXPECT_EQ(Shown(*game), (std::vector<std::string>{"", "green", "", ""})) << "an empty start applies nothing";
    EXPECT_FALSE(Of(*game, "board_2")->correct);

    // OnComplete applies the goals, but solved is set by the poll that follows.
    game->OnComplete();
    EXPECT_EQ(Shown(*game), (std::vector<std::string>{"red", "blue", "green", "red"}));
    game->IsRoundComplete();
    EXPECT_TRUE(game->solved);
    // Seven is the three pots and the four boards together.
    EXPECT_EQ(Notes(*game, "hide").size(), 7u) << "every visible piece is let go at the win";
}

TEST_F(DropBase, BadEntriesAreLoggedAndLeftOut)
{
    auto game = Open("colordrop", "broken", "ColorOnly");
    ASSERT_NE(game, nullptr);
    // Each of the four messages belongs to a different kind of bad entry: no CustomData, two names
    // the room does not have, and a text that cannot be parsed. None of them stops the loading of
    // the others.
    EXPECT_TRUE(log.Contains("Item pot_red from ItemList does not have valid CustomData property!", util::MSG_BADDATA));
    EXPECT_TRUE(log.Contains("Could not find item pot_cyan in room!", util::MSG_BADDATA));
    EXPECT_TRUE(log.Contains("Could not find item board_1red in room!", util::MSG_BADDATA));
    EXPECT_TRUE(log.Contains("Unable to initialize CustomData for item pot_ !", util::MSG_BADDATA));
    // With all entries left out the game still opens, on an empty record list, and the missing
    // sources are logged on top.
    EXPECT_TRUE(game->records.empty());
    EXPECT_TRUE(log.Contains("No valid source items found!", util::MSG_BADDATA));
    game.reset();
    auto listless = Open("colordrop", "no_such_list", "");
    ASSERT_NE(listless, nullptr);
    EXPECT_TRUE(log.Contains("Could not find itemlist no_such_list", util::MSG_BADDATA));
    // With no targets, "all are correct" would hold trivially, so the poll has to refuse an empty
    // game explicitly.
    EXPECT_FALSE(listless->IsRoundComplete());
    EXPECT_FALSE(listless->solved) << "a game its data left without targets is not won";
}

} // namespace
