// The tripeaks table in play: which clicks play a card onto which pile
// card, when a covered card becomes playable, that play waits for one idle
// tick after every flight, where the pile lies, and what a deal again keeps
// or reads anew. The cards get the values a case needs after the seeded
// deal; the board has cards A (0, 0), B (4, 0) and C (8, 0) on layer 0, and
// D (1, 1) on layer 1 over A.
#include <gtest/gtest.h>

#include "hom/minigames/hom_minigame_event_hub.h"
#include "tests/hom/minigames/kinds/tabletop/tripeaks_kit.h"

namespace {

using peakskit::Card;

// Judging stays off, so the table never draws or deals by itself and a test may leave it without a
// move. The setup is in SetUp and not in a constructor because googletest's ASSERT macros need a
// function that returns void; a failure there also keeps the test body from running on null cards.
class TripeaksTableTest : public peakskit::TripeaksTest {
protected:
    void SetUp() override
    {
        game = Open();
        ASSERT_NE(game, nullptr);
        table = &Table(*game);
        a = At(*table, 0, 0, 0);
        b = At(*table, 0, 4, 0);
        c = At(*table, 0, 8, 0);
        d = At(*table, 1, 1, 1);
        ASSERT_TRUE(a && b && c && d);
        // Lets the tests index the first two pile cards without checking again.
        ASSERT_EQ(table->pile.size(), 2u);
    }
    // A click on the card, then frames until the table is idle again.
    void Play(hom::HOMTripeaksTile* card)
    {
        // Handled does not mean played: a wrong or covered card gives 1 as well. Tests therefore
        // look at the card's cell afterwards to learn whether it moved.
        EXPECT_EQ(ClickOn(*game, *card), 1) << "a click on a tile is handled";
        EXPECT_TRUE(UntilIdle(*game));
    }
    bool InItsCell(const hom::HOMTripeaksTile* card, int32_t layer, int32_t column, int32_t row) const
    {
        // Compares the objects, not their values, since a played card is the same tile moved to a
        // pile cell. A card spans several half-cells but is found only at the one it is anchored
        // to.
        return At(*table, layer, column, row) == card;
    }

    std::unique_ptr<hom::HOMMinigameTripeaks> game;
    hom::HOMTripeaksTable* table = nullptr;
    hom::HOMTripeaksTile *a = nullptr, *b = nullptr, *c = nullptr, *d = nullptr;
};

TEST_F(TripeaksTableTest, TheDealLaysTheBoardThePileAndTheDeck)
{
    ASSERT_NE(table->deck, nullptr);
    EXPECT_TRUE(InItsCell(table->deck, 0, 66, 36)) << "the deck at the bottom right of the 67 x 37 grid";
    EXPECT_TRUE(InItsCell(table->pile[0], 0, 0, 36));
    // A card is two half-cells wide, so with one left free the second starts at 0 + 2 + 1 = 3.
    EXPECT_TRUE(InItsCell(table->pile[1], 0, 3, 36)) << "one free half-cell between pile cards";
    EXPECT_EQ(table->tilesCounted, 7);
    EXPECT_EQ(table->layoutLeft, 4);
    EXPECT_EQ(table->bag->Drawn(), 6) << "four layout cards and two pile cards";
    // Dealt values run from Card(0, 1) = 1 to Card(3, 13) = 52.
    for (const hom::HOMTripeaksTile* card : {a, b, c, d, table->pile[0], table->pile[1]})
        EXPECT_GE(card->value, 1);
    EXPECT_EQ(log.Count("", util::MSG_BADDATA) + log.Count("", util::MSG_ERROR), 0) << log.All();
}

TEST_F(TripeaksTableTest, AFreeCardPlaysOntoAPileCardOneRankAway)
{
    Rig(*table, {Card(0, 6), Card(1, 10)}, {{b, Card(2, 7)}, {c, Card(3, 13)}, {d, Card(1, 1)}});
    // The king and the ace fit neither the six nor the ten, and A lies under D, so B is the one
    // move.
    EXPECT_EQ(table->availableMoves, 1) << "the seven on the six";
    Play(b);
    EXPECT_TRUE(InItsCell(b, 0, 0, 36)) << "the seven took the six's place";
    EXPECT_EQ(table->pile[0], b);
    EXPECT_EQ(table->currentPile, b);
    EXPECT_EQ(b->state, tabletop::TableTile::kStateSelected);
    EXPECT_EQ(table->layoutLeft, 3);

    // Rig gives the pile new values in place, so B, now the first pile card, becomes the ace.
    // Ranks close into a ring, and the king and the ace are neighbours both ways round, as the
    // next two plays show.
    Rig(*table, {Card(0, 1), Card(1, 5)}, {{c, Card(3, 13)}});
    Play(c);
    EXPECT_TRUE(InItsCell(c, 0, 0, 36)) << "a king on an ace";

    Rig(*table, {Card(0, 13), Card(1, 5)}, {{d, Card(3, 1)}});
    Play(d);
    EXPECT_TRUE(InItsCell(d, 0, 0, 36)) << "an ace on a king";

    // D has been played, so A lies free and its rank alone can refuse it: seven is two away from
    // five and three away from ten.
    Rig(*table, {Card(0, 5), Card(1, 10)}, {{a, Card(2, 7)}});
    Play(a);
    EXPECT_TRUE(InItsCell(a, 0, 0, 0)) << "a seven on a five is a wrong click";
    EXPECT_EQ(table->layoutLeft, 1);
    EXPECT_EQ(log.Count("", util::MSG_BADDATA), 0) << log.All();
}

TEST_F(TripeaksTableTest, APileCardBecomesCurrentForTheCardItMatches)
{
    Rig(*table, {Card(0, 5), Card(1, 9)}, {{b, Card(2, 10)}});
    hom::HOMTripeaksTile* five = table->pile[0];
    // A pile card is selected and does not move, so the click changes which card is current and
    // leaves the layout alone.
    Play(five);
    EXPECT_EQ(table->currentPile, five) << "a click on a pile card makes it current";
    Play(five);
    EXPECT_EQ(table->currentPile, five) << "and again changes nothing";
    // The five is current but does not fit a ten. The play therefore goes to the other pile card,
    // and the card that landed becomes current in place of the five.
    Play(b);
    EXPECT_TRUE(InItsCell(b, 0, 3, 36)) << "the ten went onto the nine";
    EXPECT_EQ(table->currentPile, b);
    EXPECT_EQ(five->state, tabletop::TableTile::kStateNormal);
}

TEST_F(TripeaksTableTest, ACoveredCardIsPlayableOnceItsCoverIsPlayed)
{
    // A and D get the same rank, so the cover is the one thing that tells them apart. B and C keep
    // their seeded values, and the count of one move also rests on neither of them fitting a six
    // or a queen.
    Rig(*table, {Card(0, 6), Card(1, 12)}, {{a, Card(2, 7)}, {d, Card(3, 7)}});
    EXPECT_FALSE(table->IsPlayable(a));
    EXPECT_EQ(table->availableMoves, 1) << "only the cover";
    Play(a);
    EXPECT_TRUE(InItsCell(a, 0, 0, 0)) << "covered";
    Play(d);
    EXPECT_TRUE(InItsCell(d, 0, 0, 36));
    // With its seven, A would not fit the seven that D left on the pile. The eight does, and
    // IsPlayable sees it without a recount, because it goes by the value the card has now.
    a->SetValue(Card(2, 8));
    EXPECT_TRUE(table->IsPlayable(a));
    Play(a);
    EXPECT_TRUE(InItsCell(a, 0, 0, 36)) << "the eight on the seven that covered it";
}

TEST_F(TripeaksTableTest, ClicksWaitForOneIdleTickAfterEveryFlight)
{
    // The eight on C fits the nine from the start and the seven once B has landed, so any refusal
    // below comes from the flight and not from the rank.
    Rig(*table, {Card(0, 6), Card(1, 9)}, {{b, Card(2, 7)}, {c, Card(3, 8)}});
    EXPECT_EQ(ClickOn(*game, *b), 1);
    ASSERT_TRUE(table->busy);
    EXPECT_EQ(ClickOn(*game, *c), 1) << "handled, though ignored";
    EXPECT_TRUE(InItsCell(c, 0, 8, 0)) << "a click during a flight is ignored";
    // Stops on the very frame on which busy clears, while wasBusy still holds the state of the
    // tick before.
    for (int i = 0; i < 600 && table->busy; ++i)
        Step(*game, Rest());
    ASSERT_FALSE(table->busy);
    ASSERT_TRUE(table->wasBusy);
    // Called on the table directly, because ClickOn runs a frame before its press and would carry
    // the table past this one tick.
    table->OnTileClick(c);
    EXPECT_TRUE(InItsCell(c, 0, 8, 0)) << "so is one on the first idle tick";
    ASSERT_TRUE(UntilIdle(*game));
    // Both pile cards would take the eight now. It goes to the seven, which became current when it
    // landed.
    Play(c);
    EXPECT_TRUE(InItsCell(c, 0, 0, 36)) << "the eight on the seven";
}

TEST_F(TripeaksTableTest, TheDeckDealsNewPileCardsWhileItsBagLasts)
{
    hom::HOMTripeaksTile* first = table->pile[0];
    int heard = 0;
    // The channel takes a plain function and passes the owner's address back as self, so the
    // counter is reached through that pointer and nothing is captured.
    struct Counter {
        static void On(hom::HOMMinigameBase*, void* self, void*) { ++*static_cast<int*>(self); }
    };
    hom::HOMMinigameEventHub::Get().Dealt.Subscribe(&heard, &Counter::On, nullptr);
    Play(table->deck);
    // The hub outlives this test while the counter is a local variable, so the callback is
    // replaced by null under the same owner before the address goes stale.
    hom::HOMMinigameEventHub::Get().Dealt.Subscribe(&heard, nullptr, nullptr);
    EXPECT_EQ(heard, 1) << "the owner's channel hears the deal";
    EXPECT_NE(table->pile[0], first) << "a new card lies on the first place";
    EXPECT_TRUE(InItsCell(table->pile[0], 0, 0, 36));
    // Six values from the deal and two more for the new pile cards.
    EXPECT_EQ(table->bag->Drawn(), 8);
    EXPECT_EQ(table->currentPile, nullptr);
    EXPECT_TRUE(table->discarded.empty()) << "the covered pile cards went at the idle tick";

    // Empties the bag whatever the seeded deal took from it, by naming every value once.
    for (int32_t v = 1; v <= 52; ++v)
        table->bag->Take(v);
    ASSERT_EQ(table->bag->Remaining(), 0);
    EXPECT_FALSE(table->CanDraw());
    hom::HOMTripeaksTile* now = table->pile[0];
    // The click on the empty deck still counts as handled, which Play checks.
    Play(table->deck);
    EXPECT_EQ(table->pile[0], now) << "an empty deck deals nothing";
}

// No game is opened in advance here: these tests change the record or the board file first, and
// Open reads what is there at that moment.
class TripeaksPileTest : public peakskit::TripeaksTest {};

TEST_F(TripeaksPileTest, ANegativeSpacingLeavesRoomForOnePileCardOnly)
{
    ReadRecord(", PileSpacing = -1");
    auto game = Open();
    ASSERT_NE(game, nullptr);
    hom::HOMTripeaksTable& table = Table(*game);
    // With a spacing of -1 the second card would start at column 0 + 2 - 1 = 1, on top of the
    // first, which covers columns 0 and 1. It finds no place and is left out.
    ASSERT_EQ(table.pile.size(), 1u);
    EXPECT_EQ(table.bag->Drawn(), 5) << "the second pile card's value went back into the bag";
    EXPECT_EQ(table.layoutLeft, 4);
}

TEST_F(TripeaksPileTest, ABoardWithoutASizeDealsEveryCardOnTheScreensGrid)
{
    files.Put("boards/peaks.lua", "TableTop = { Layers = { { Tiles = { { X = 4, Y = 0, Name = 'card' }, "
                                  "{ X = 30, Y = 12, Name = 'card' }, { X = 60, Y = 20, Name = 'card' } } } } }");
    auto game = Open();
    ASSERT_NE(game, nullptr);
    hom::HOMTripeaksTable& table = Table(*game);
    // A half-cell is 20 pixels. A card anchored at column 66 ends at 68 * 20 = 1360 of 1366
    // pixels, and one at row 36 ends at 38 * 20 = 760 of 768, so 67 by 37 anchors are the most
    // that fit.
    EXPECT_EQ(table.width, 67);
    EXPECT_EQ(table.height, 37);
    for (const auto& [column, row] : {std::pair{4, 0}, {30, 12}, {60, 20}})
        EXPECT_NE(At(table, 0, column, row), nullptr) << column << ", " << row;
    EXPECT_EQ(table.layoutLeft, 3);
    ASSERT_NE(table.deck, nullptr);
    EXPECT_EQ(At(table, 0, 66, 36), table.deck);
    EXPECT_EQ(log.Count("", util::MSG_BADDATA) + log.Count("", util::MSG_ERROR), 0) << log.All();
}

TEST_F(TripeaksPileTest, ADealAgainKeepsTheLayoutOrReadsTheBoardFile)
{
    auto game = Open();
    ASSERT_NE(game, nullptr);
    hom::HOMTripeaksTable& table = Table(*game);
    // Copies of what is compared, not pointers to the cards, so that the list taken before stays
    // usable when the deal again replaces them.
    struct Place {
        std::string name;
        int32_t layer, column, row, value;
    };
    // Walks layer, row and column in a fixed order, so two lists of the same layout match index by
    // index. The deck and the pile are left out, since they do not come from the board file.
    const auto places = [&table] {
        std::vector<Place> out;
        for (int32_t l = 0; l < table.LayerCount(); ++l)
            for (int32_t r = 0; r < table.GetLayer(l)->Height(); ++r)
                for (int32_t c = 0; c < table.GetLayer(l)->Width(); ++c)
                    if (const hom::HOMTripeaksTile* card = At(table, l, c, r))
                        if (!card->IsDeck() && !table.IsPileCard(card))
                            out.push_back({card->name, l, c, r, card->value});
        return out;
    };
    const std::vector<Place> before = places();
    ASSERT_EQ(before.size(), 4u);
    table.Redeal(false);
    EXPECT_TRUE(table.busy) << "the cards fly into the deck";
    ASSERT_TRUE(UntilIdle(*game));
    const std::vector<Place> after = places();
    ASSERT_EQ(after.size(), before.size());
    // One changed value is enough: a card may by chance be dealt the value it had before.
    bool newValues = false;
    for (size_t i = 0; i < after.size(); ++i) {
        EXPECT_EQ(after[i].name, before[i].name);
        EXPECT_EQ(after[i].layer, before[i].layer);
        EXPECT_EQ(after[i].column, before[i].column);
        EXPECT_EQ(after[i].row, before[i].row);
        newValues = newValues || after[i].value != before[i].value;
    }
    EXPECT_TRUE(newValues) << "every card was dealt a value again";
    EXPECT_EQ(table.pile.size(), 2u);
    EXPECT_EQ(table.layoutLeft, 4);

    // Replaces the file while the game is open. Only a deal that reads the board again can show
    // the single card at column 10.
    files.Put("boards/peaks.lua", "TableTop = { Layers = { { Tiles = { { X = 10, Y = 0, Name = 'card' } } } } }");
    table.Redeal(true);
    ASSERT_TRUE(UntilIdle(*game));
    const std::vector<Place> reread = places();
    ASSERT_EQ(reread.size(), 1u) << "the board was read again";
    EXPECT_EQ(reread[0].column, 10);
    // A count of three shows that the earlier draws are forgotten; a bag that was kept would have
    // gone on from them.
    EXPECT_EQ(table.bag->Drawn(), 3) << "a new bag: one layout card and two pile cards";
    EXPECT_EQ(table.layoutLeft, 1);
}

} // namespace
