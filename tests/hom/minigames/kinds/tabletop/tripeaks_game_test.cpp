// The tripeaks minigame: a game played from the deal through a play, the
// automatic draw of a stuck player, the no-more-moves message and the deal
// again to a win; hints; clicks beside the cards; and the data faults: a
// deck that does not fit, a flight missing from the animation table, a
// CustomData naming no game, an item list that does not exist.
#include <gtest/gtest.h>

#include "engine/util/utf.h"
#include "hom/minigames/hom_minigame_ui.h"
#include "hom/rooms/hom_room_hit_test.h"
#include "tests/hom/minigames/kinds/click_checks.h"
#include "tests/hom/minigames/kinds/tabletop/tripeaks_kit.h"

namespace {

using peakskit::Card;

// Notes the messages the minigame shows, with their titles.
class MessageUI : public hom::HOMMinigameUIBase {
public:
    explicit MessageUI(hom::HOMRoom* room) : HOMMinigameUIBase(room, nullptr) {}
    void Init() override {}
    void Setup() override {}
    bool ShowsMessages() override { return true; }
    void ShowMessage(const std::u16string& text, const std::u16string& title) override
    {
        // Text and title are joined into one UTF-8 string, so a single comparison covers both.
        // With no translation in these tests it reads as the two ids with " / " between them.
        messages.push_back(util::WideToUtf8(text) + " / " + util::WideToUtf8(title));
    }
    std::vector<std::string> messages;
};

// Unlike the bare kit, this fixture plays with the holder asking after each frame whether the
// round is complete. A table without a move therefore does not stay as it is: the question itself
// draws cards or deals again, even within UntilIdle.
class TripeaksGameTest : public peakskit::TripeaksTest {
protected:
    // Set before a test body runs, so that the frames inside Open are judged too. A test that must
    // keep its table still turns this off before it calls Open.
    TripeaksGameTest() { judging = true; }
    void PlayOn(hom::HOMMinigameTripeaks& game, hom::HOMTripeaksTile* card)
    {
        EXPECT_EQ(ClickOn(game, *card), 1);
        EXPECT_TRUE(UntilIdle(game));
    }
    // Built on the fixture's room and living as long as the fixture, so its messages add up over
    // the games of one test. A game holds it by plain pointer.
    MessageUI ui{&room};
};

// One game runs through the whole test, and every stage starts from what the stage before left on
// the table. Rig writes values straight onto the cards without telling the bag, so bag counts
// change by draws, Take and Return alone.
TEST_F(TripeaksGameTest, ASeededGameGoesFromTheDealThroughAStuckDeckToAWin)
{
    auto game = Open();
    ASSERT_NE(game, nullptr);
    game->ui = &ui;
    hom::HOMTripeaksTable& table = Table(*game);
    EXPECT_EQ(table.layoutLeft, 4) << "dealt";
    // Four layout cards, two pile cards and the deck make seven.
    EXPECT_EQ(table.tilesCounted, 7);
    hom::HOMTripeaksTile* b = At(table, 0, 4, 0);
    hom::HOMTripeaksTile* c = At(table, 0, 8, 0);
    hom::HOMTripeaksTile* a = At(table, 0, 0, 0);
    hom::HOMTripeaksTile* d = At(table, 1, 1, 1);

    // A play: the seven on the six, after which the eight could follow.
    Rig(table, {Card(0, 6), Card(1, 11)}, {{a, Card(0, 11)}, {b, Card(2, 7)}, {c, Card(3, 8)}, {d, Card(2, 11)}});
    // The eight on C keeps a move open once the seven has landed. Without it the judging frames
    // inside PlayOn would find the table stuck and start a draw before the checks below. The jacks
    // on A and D match neither the six nor the jack of the pile.
    PlayOn(*game, b);
    EXPECT_EQ(table.layoutLeft, 3);
    EXPECT_EQ(table.pile[0], b);

    // Stuck with one draw left: the game draws for the player, then, still
    // stuck with the deck empty, says so and deals the board again.
    for (int32_t v = 1; v <= 52; ++v)
        table.bag->Take(v);
    // With all 52 values taken, giving two back leaves exactly one draw for a pile of two. Both
    // are twos, so the cards that draw brings cannot help the jacks left in the layout.
    table.bag->Return(Card(2, 2));
    table.bag->Return(Card(3, 2));
    Rig(table, {Card(0, 2), Card(1, 3)}, {{c, Card(3, 11)}});
    // A, C and D are jacks now and the pile shows a two and a three, so no card is one rank away.
    ASSERT_EQ(table.availableMoves, 0);
    ASSERT_EQ(table.bag->Remaining(), 2);
    hom::HOMTripeaksTile* old = table.pile[0];
    // A single judged frame is enough to start the draw. The pile still holds the old cards until
    // the flights land, which is why the old first card is remembered beforehand.
    Step(*game, Rest());
    EXPECT_TRUE(table.busy) << "the draw flies";
    EXPECT_EQ(table.moving.size(), 2u);
    EXPECT_TRUE(ui.messages.empty());
    // Bounded at 600 frames, so a draw that never lands fails the assertion after the loop instead
    // of hanging the test.
    for (int i = 0; i < 600 && table.pile[0] == old; ++i)
        Step(*game, Rest());
    ASSERT_NE(table.pile[0], old);
    EXPECT_EQ(table.pile[0]->rank, 2) << "the last two cards of the deck";
    EXPECT_EQ(table.pile[1]->rank, 2);
    EXPECT_EQ(table.bag->Remaining(), 0);
    // Stops in the middle of the new deal, while the gathered layout is still held. UntilIdle
    // would run past this moment, because it waits for savedLayout to be empty again.
    for (int i = 0; i < 600 && table.savedLayout.empty(); ++i)
        Step(*game, Rest());
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0], "TRIPEAKS_NO_MORE_MOVES / TRIPEAKS_NO_MORE_MOVES_TITLE");
    // A, C and D: B left the layout when it was played.
    EXPECT_EQ(table.savedLayout.size(), 3u) << "the three layout cards left were gathered";
    ASSERT_TRUE(UntilIdle(*game));
    EXPECT_EQ(table.layoutLeft, 4) << "the board was read again: all four cards are back";
    // A full bag of 52 less the six cards dealt leaves 46. The looser bound leaves room for two
    // automatic draws of two cards each, down to 42, should the seeded deal be stuck at first.
    EXPECT_GT(table.bag->Remaining(), 40) << "from a new bag";
    EXPECT_EQ(ui.messages.size(), 1u) << "said once";

    // The new deal played out: five, six on it, then the card it freed.
    a = At(table, 0, 0, 0);
    // The board was read anew, so the cards are looked up again; the pointers from the first deal
    // must not be used any more.
    b = At(table, 0, 4, 0);
    c = At(table, 0, 8, 0);
    d = At(table, 1, 1, 1);
    Rig(table, {Card(0, 5), Card(1, 13)}, {{d, Card(1, 6)}, {a, Card(2, 7)}, {b, Card(3, 8)}, {c, Card(0, 9)}});
    // D goes first because it covers A. The run is then 6 on 5, 7 on 6, 8 on 7 and 9 on 8, always
    // on the first pile card, while the king beside it takes none of them. A move stays open until
    // the last card, so the game never draws in between.
    for (hom::HOMTripeaksTile* card : {d, a, b, c}) {
        PlayOn(*game, card);
        EXPECT_EQ(table.pile[0], card);
    }
    EXPECT_EQ(table.layoutLeft, 0);
    EXPECT_TRUE(game->solved) << "won with the last card";
    EXPECT_TRUE(game->IsEndEffectActive(true));
    EXPECT_FALSE(Step(*game, Rest())) << "complete only once the end effect is done";
    // Ends the effect directly instead of running frames until it is over; the next judged frame
    // may then report the round complete.
    game->FinishEndEffect(true);
    EXPECT_TRUE(Step(*game, Rest()));
    EXPECT_EQ(log.Count("", util::MSG_BADDATA) + log.Count("", util::MSG_ERROR), 0) << log.All();
    // The ui belongs to the fixture, so the game is parted from it before the game is destroyed at
    // the end of the test.
    game->ui = nullptr;
}

TEST_F(TripeaksGameTest, AHintPlaysAPlayableCard)
{
    judging = false; // no draw for a stuck player between the hints
    auto game = Open();
    ASSERT_NE(game, nullptr);
    hom::HOMTripeaksTable& table = Table(*game);
    hom::HOMTripeaksTile* b = At(table, 0, 4, 0);
    hom::HOMTripeaksTile* c = At(table, 0, 8, 0);
    Rig(table, {Card(0, 6), Card(1, 12)},
        {{At(table, 1, 1, 1), Card(0, 1)}, {b, Card(2, 7)}, {c, Card(3, 5)}});
    // The seven and the five both lie one rank from the six. The ace on D fits neither the six nor
    // the queen, and A is covered, so its seeded value does not matter.
    ASSERT_EQ(table.playable.size(), 2u);
    // The hint starts a real play, so the table has to come to rest before the pile is looked at.
    EXPECT_EQ(game->ShowHint(0), 2);
    ASSERT_TRUE(UntilIdle(*game));
    EXPECT_TRUE(table.pile[0] == b || table.pile[0] == c) << "one of the two was played";
    EXPECT_EQ(table.layoutLeft, 3);

    Rig(table, {Card(0, 10), Card(1, 10)}, {{At(table, 1, 1, 1), Card(0, 1)}});
    // One of the two now lies on the pile and was just given a ten by Rig; writing an ace over it
    // would spoil the pile. The other becomes an ace, which fits a two or a king but not a ten.
    for (hom::HOMTripeaksTile* card : {b, c})
        if (!table.IsPileCard(card))
            card->SetValue(Card(1, 1));
    // Rig counted before the ace was set, so the playable cards have to be counted again.
    table.Recount();
    EXPECT_EQ(game->ShowHint(0), 0) << "no playable card, no hint";
}

TEST_F(TripeaksGameTest, OnlyClicksOverATileHitTheTable)
{
    auto game = Open();
    ASSERT_NE(game, nullptr);
    hom::HOMItemTabletop& item = *game->tableItem;
    EXPECT_EQ(item.size.x, 1.0f) << "the item covers the screen";
    // The middle of the screen is clear: the layout lies in the top rows of the grid, the pile and
    // the deck in the bottom ones.
    const math::Vec2 beside(0.5f, 0.5f);
    Step(*game, beside);
    EXPECT_EQ(item.hovered, nullptr);
    EXPECT_FALSE(item.HitTest(beside));
    EXPECT_EQ(hom::FindTopItemAt(room.items, beside, 0, -1), nullptr) << "the room finds nothing beside the cards";
    hom::HOMTripeaksTile* b = At(Table(*game), 0, 4, 0);
    Step(*game, CentreOf(*b));
    EXPECT_EQ(item.hovered, b);
    EXPECT_TRUE(item.HitTest(CentreOf(*b)));
}

// Before the table looks at a click, the row's rules may refuse it or take
// it, and locked item input or a click on no item is not the table's.
TEST_F(TripeaksGameTest, EveryClickFirstPassesTheRulesTheLockAndTheItem)
{
    for (const clickkit::Check& c : clickkit::kChecks) {
        SCOPED_TRACE(c.what);
        // A new game for every check, since the rules are a column of the minigame's row and are
        // read when the game is made.
        auto game = Open("peaks", c.RulesColumn());
        ASSERT_NE(game, nullptr);
        // The pointer is parked where no card lies, so the answer comes from the checks before the
        // table and not from a card being played.
        Step(*game, Rest());
        EXPECT_EQ(clickkit::Answer(c, [&] { return Click(*game, c.onItem ? game->tableItem : nullptr); }), c.answer);
    }
}

TEST_F(TripeaksGameTest, ADeckThatDoesNotFitIsDroppedAndTheGameGoesOn)
{
    // A card where the deck goes, and one free card.
    files.Put("boards/peaks.lua",
              "TableTop = { Width = 67, Height = 37, Layers = { { Tiles = { { X = 66, Y = 36, Name = 'card' }, "
              "{ X = 4, Y = 0, Name = 'card' } } } } }");
    auto game = Open();
    ASSERT_NE(game, nullptr);
    game->ui = &ui;
    hom::HOMTripeaksTable& table = Table(*game);
    EXPECT_EQ(table.deck, nullptr);
    EXPECT_GE(log.Count("does not fit at (66, 36)", util::MSG_BADDATA), 1) << "once for every reading of the board";
    EXPECT_EQ(table.layoutLeft, 2);
    EXPECT_EQ(table.pile.size(), 2u) << "the pile is dealt without a deck";
    // Cards are left in the bag, but a draw needs the deck as well.
    EXPECT_FALSE(table.CanDraw());

    hom::HOMTripeaksTile* card = At(table, 0, 4, 0);
    // After the seven lands on the six, the eight can still follow, so the judged frames do not
    // take the table for stuck.
    Rig(table, {Card(0, 6), Card(1, 10)}, {{card, Card(2, 7)}, {At(table, 0, 66, 36), Card(3, 8)}});
    PlayOn(*game, card);
    EXPECT_EQ(table.pile[0], card);
    EXPECT_EQ(table.layoutLeft, 1) << "counted without a deck";

    Rig(table, {Card(0, 6), Card(1, 10)}, {{At(table, 0, 66, 36), Card(3, 1)}});
    // The last card is an ace against a six and a ten. In the first test this state led to a draw;
    // without a deck one judged frame goes straight to the message.
    ASSERT_EQ(table.availableMoves, 0);
    Step(*game, Rest());
    ASSERT_EQ(ui.messages.size(), 1u) << "stuck without a deck to draw from";
    ASSERT_TRUE(UntilIdle(*game));
    EXPECT_EQ(table.layoutLeft, 2) << "the board was dealt again";
    game->ui = nullptr;
}

TEST_F(TripeaksGameTest, AGameWithoutAPileIsHeldToOneCardOrSaysItIsStuck)
{
    struct Case {
        const char* extra;
        const char* line;
        size_t pile;
    };
    // The extra text is appended behind the record's own PileC = 2, and the later value is the one
    // that counts here. In the second row the first pile place moves from column 0 to -40, off the
    // grid.
    const Case cases[] = {
        {", PileC = 0", "infos/tripeaks.lua row 1 (peaks): PileC 0 is held at 1", 1},
        {", PileOffsetX = -40", "peaks: no pile card fits at (-40, 36) of boards/peaks.lua; no card can be played", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.extra);
        // Cleared before the record is read, so that a line logged while reading counts as well as
        // one logged while dealing, and nothing from the case before does.
        log.Clear();
        ui.messages.clear();
        ReadRecord(c.extra);
        // Dealt and flown without the holder's judging, which would find
        // a game without a pile stuck at once.
        judging = false;
        auto game = Open();
        judging = true;
        ASSERT_NE(game, nullptr);
        game->ui = &ui;
        hom::HOMTripeaksTable& table = Table(*game);
        EXPECT_EQ(log.Count(c.line, util::MSG_BADDATA), 1) << log.All();
        ASSERT_EQ(table.pile.size(), c.pile);
        EXPECT_EQ(table.CanDraw(), c.pile > 0) << "draws land on the pile";
        // Stuck: a draw from the deck, or without a pile the message and a
        // new deal; never a silent wait for the skip.
        Rig(table, {Card(0, 2)}, {{At(table, 0, 0, 0), Card(3, 11)}, {At(table, 0, 4, 0), Card(3, 11)},
                                  {At(table, 0, 8, 0), Card(3, 11)}, {At(table, 1, 1, 1), Card(3, 11)}});
        // Rig passes over a pile value that has no card to take it, so the same values serve both
        // cases. A jack fits a ten or a queen, not the two.
        ASSERT_EQ(table.availableMoves, 0);
        const int32_t before = table.bag->Remaining();
        // Ends at whichever comes first, a message or a change in the bag; the branches below then
        // tell which of the two the case had to bring.
        for (int i = 0; i < 600 && ui.messages.empty() && table.bag->Remaining() == before; ++i)
            Step(*game, Rest());
        if (c.pile > 0) {
            EXPECT_LT(table.bag->Remaining(), before) << "the deck dealt onto the pile";
        } else {
            ASSERT_EQ(ui.messages.size(), 1u);
            EXPECT_EQ(ui.messages[0], "TRIPEAKS_NO_MORE_MOVES / TRIPEAKS_NO_MORE_MOVES_TITLE");
        }
        game->ui = nullptr;
    }
}

TEST_F(TripeaksGameTest, ACardWhoseFlightIsMissingLandsAtOnce)
{
    // The three flights of the deal stay, so the game opens as usual and the gap shows at the
    // first play.
    ReadAnims("Anim = { { Name = 'deal', Duration = 0.1 }, { Name = 'deal_stack', Duration = 0.1 }, "
              "{ Name = 'undeal', Duration = 0.1 } }");
    auto game = Open();
    ASSERT_NE(game, nullptr);
    hom::HOMTripeaksTable& table = Table(*game);
    hom::HOMTripeaksTile* b = At(table, 0, 4, 0);
    Rig(table, {Card(0, 6), Card(1, 10)}, {{b, Card(2, 7)}});
    EXPECT_EQ(ClickOn(*game, *b), 1);
    EXPECT_EQ(log.Count("has no animation 'slide'", util::MSG_BADDATA), 1) << log.All();
    EXPECT_TRUE(table.moving.empty());
    EXPECT_EQ(At(table, 0, 0, 36), b) << "on the pile at once";
    EXPECT_EQ(At(table, 0, 4, 0), nullptr);
    // The card has landed, but the counts below are taken anew on a later tick.
    ASSERT_TRUE(UntilIdle(*game));
    EXPECT_EQ(table.layoutLeft, 3);
    // Three layout cards, two pile cards and the deck: the six that the seven covered is gone.
    EXPECT_EQ(table.tilesCounted, 6);
}

TEST_F(TripeaksGameTest, AGameWithoutARecordShowsAnEmptyTable)
{
    // Made without the fixture's Open, which would also demand that a deal comes to its end.
    auto game = MakeKind<hom::HOMMinigameTripeaks>(
        "Minigames = { { Name = 'solitaire', Type = 'tripeaks', CustomData = 'nothing', ItemList = 'none' } }",
        "solitaire");
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(log.Count("Warning! Could not find itemlist none for minigame solitaire !!!", util::MSG_BADDATA), 1)
        << log.All();
    EXPECT_EQ(game->familyCode, 9);
    EXPECT_EQ(game->record, nullptr);
    ASSERT_NE(game->tableItem, nullptr);
    EXPECT_EQ(Table(*game).LayerCount(), 0);
    EXPECT_EQ(Table(*game).deck, nullptr);
    game->CheckData();
    EXPECT_EQ(log.Count("solitaire has no valid tripeaks layout in custom data", util::MSG_BADDATA), 1)
        << log.All();
    game->Open();
    // Judged frames with nothing on the table: zero cards left must not be taken for a cleared
    // layout.
    for (int i = 0; i < 5; ++i)
        Step(*game, Rest());
    EXPECT_FALSE(game->solved) << "an empty table is never over";
    EXPECT_EQ(game->ShowHint(0), 0);
}

TEST_F(TripeaksGameTest, ABoardThatCannotBeReadStartsNoGame)
{
    ReadRecord(", File = 'boards/missing.lua'");
    // Open also expects the table to come to rest, which holds here: with no board read, nothing
    // flies and nothing waits to be counted.
    auto game = Open();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(log.Count("Unable to load board from boards/missing.lua!", util::MSG_BADDATA), 1) << log.All();
    hom::HOMTripeaksTable& table = Table(*game);
    EXPECT_EQ(table.deck, nullptr);
    EXPECT_EQ(table.bag, nullptr);
    // The bag and the deck are null here, and the judging in these frames has to cope with both.
    for (int i = 0; i < 5; ++i)
        Step(*game, Rest());
    EXPECT_FALSE(game->solved) << "no cards is no win";
}

TEST_F(TripeaksGameTest, TheTableItemLeavesTheRoomWithItsGame)
{
    auto game = Open();
    ASSERT_NE(game, nullptr);
    const size_t items = room.items.size();
    hom::HOMItem* item = game->tableItem;
    EXPECT_NE(std::find(room.items.begin(), room.items.end(), item), room.items.end());
    // From here on the item pointer must not be followed; the room's count alone shows that the
    // item was taken out.
    game.reset();
    EXPECT_EQ(room.items.size(), items - 1);
}

} // namespace
