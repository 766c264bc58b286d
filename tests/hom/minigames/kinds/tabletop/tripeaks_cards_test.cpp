// The cards of the tripeaks table: how a value codes suit and rank, which
// ranks follow each other, the face picture's name, and the flights: the
// wait of a card's delay index, the turns of RotateC, a flight without
// duration, and the tile kinds the factory makes.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/hom/minigames/kinds/tabletop/tripeaks_kit.h"

namespace {

using peakskit::Card;

// Checks single cards on a table that no game owns, so cards are made, placed and ticked by hand.
// The fixture gives the table its record first, because a card takes its face, back and shadow
// offset from that record when it is constructed. The first tests look at values, matching and the
// tile factory. The flight tests further down add two placed cards and drive them with Tick,
// reading delay, rotation and position between the steps.
class TripeaksCardsTest : public peakskit::TripeaksTest {
protected:
    TripeaksCardsTest() { table.record = hom::TripeaksData::Get().Find("peaks", 1); }
    hom::HOMTripeaksTable table{nullptr};
};

TEST_F(TripeaksCardsTest, ValuesCodeSuitAndRank)
{
    struct Case {
        int32_t value, suit, rank;
    };
    // A value is suit * 13 + rank, with suits from 0 and ranks from 1: 14 is 1 * 13 + 1, and 52 is
    // 3 * 13 + 13. The last rank of a suit, 13, must not spill into the next one.
    for (const Case& c : {Case{1, 0, 1}, Case{13, 0, 13}, Case{14, 1, 1}, Case{52, 3, 13}}) {
        hom::HOMTripeaksTile card(&table, "card", c.value);
        EXPECT_EQ(card.suit, c.suit) << c.value;
        EXPECT_EQ(card.rank, c.rank) << c.value;
    }
    hom::HOMTripeaksTile twelve(&table, "card", 12);
    // The picture's name counts suits from 1, unlike the suit field, and pads both numbers to
    // three digits: suit 0, rank 12 gives 001_012.
    EXPECT_EQ(twelve.GetImageName(table.record), "cards/c001_012");
    EXPECT_EQ(twelve.face.name, "cards/c001_012") << "the face is the record's";
    EXPECT_EQ(twelve.back.name, "cards/back");
    hom::HOMTripeaksTile blank(&table, "card", 0);
    EXPECT_EQ(blank.GetImageName(table.record), "cards/back") << "value 0 shows the back";
    const math::Vec2 pixel(1.0f / 1366.0f, 1.0f / 768.0f);
    // The offset is kept in parts of the screen, not in pixels: 5 / 1366 is about 0.00366 across
    // and 5 / 768 about 0.00651 down.
    EXPECT_NEAR(twelve.shadowOffset.x, 5.0f * pixel.x, 1e-6f);
    EXPECT_NEAR(twelve.shadowOffset.y, 5.0f * pixel.y, 1e-6f);
}

TEST_F(TripeaksCardsTest, RanksOneApartMatchWithAceAndKingNeighbours)
{
    struct Case {
        int32_t a, b;
        bool matches;
    };
    // Suits play no part. Ranks match when they differ by 1, or by 12 for ace and king; equal
    // ranks and a gap of 2 do not.
    for (const Case& c : {Case{Card(0, 1), Card(1, 2), true}, Case{Card(0, 1), Card(2, 13), true},
                          Case{Card(3, 12), Card(0, 11), true}, Case{Card(3, 12), Card(1, 13), true},
                          Case{Card(0, 5), Card(1, 5), false}, Case{Card(0, 7), Card(0, 5), false},
                          Case{Card(1, 7), Card(2, 6), true}, Case{Card(1, 7), Card(3, 8), true},
                          Case{Card(0, 13), Card(0, 11), false}}) {
        hom::HOMTripeaksTile a(&table, "card", c.a);
        hom::HOMTripeaksTile b(&table, "card", c.b);
        EXPECT_EQ(a.Matches(&b), c.matches) << c.a << " on " << c.b;
        EXPECT_EQ(table.Matches(&a, &b), c.matches) << c.a << " on " << c.b;
    }
    // The deck's rank 0 and the ace's rank 1 differ by 1, so the difference alone would make them
    // match. The deck has to be ruled out whichever side asks.
    hom::HOMTripeaksTileDeck deck(&table);
    hom::HOMTripeaksTile ace(&table, "card", Card(0, 1));
    EXPECT_FALSE(deck.Matches(&ace));
    EXPECT_FALSE(ace.Matches(&deck)) << "the deck's rank 0 is no neighbour of the ace";
    EXPECT_FALSE(table.Matches(&ace, &deck));
}

TEST_F(TripeaksCardsTest, TheFactoryMakesCardsAndDecks)
{
    // The kind is found in capitals too, and the 7 passed here is dropped for a deck.
    std::unique_ptr<tabletop::TableTile> deck(hom::TripeaksTileFactory::Create(&table, "DECK", 7));
    ASSERT_NE(hom::AsCard(deck.get()), nullptr);
    EXPECT_TRUE(hom::AsCard(deck.get())->IsDeck());
    EXPECT_EQ(deck->value, 0) << "a deck has no value";
    std::unique_ptr<tabletop::TableTile> card(hom::TripeaksTileFactory::Create(&table, "card", 7));
    ASSERT_NE(hom::AsCard(card.get()), nullptr);
    EXPECT_FALSE(hom::AsCard(card.get())->IsDeck());
    EXPECT_EQ(hom::TripeaksTileFactory::Create(&table, "", 1), nullptr);
    EXPECT_EQ(hom::TripeaksTileFactory::Create(nullptr, "card", 1), nullptr);
    EXPECT_EQ(hom::TripeaksTileFactory::Create(&table, "joker", 1), nullptr);
    // The factory returned null for this kind just above; the table falls back to a card and keeps
    // the name and value it was given. The card is never placed, so the test holds it itself.
    std::unique_ptr<tabletop::TableTile> joker(table.CreateTile("joker", 9));
    ASSERT_NE(hom::AsCard(joker.get()), nullptr) << "the table makes a plain card of an unknown kind";
    EXPECT_EQ(joker->name, "joker");
    EXPECT_EQ(hom::AsCard(joker.get())->rank, 9);
}

// Adds two cards at opposite ends of layer 0. With cells of 0.1 and columns half a cell wide,
// column 10 stands at x = 0.5, which is the distance the flight checks calculate with. The cell
// size is set before the cards are placed.
class TripeaksFlightTest : public TripeaksCardsTest {
protected:
    TripeaksFlightTest()
    {
        table.SetCellSize({0.1f, 0.1f});
        from = Put(0, 0);
        to = Put(10, 10);
    }
    hom::HOMTripeaksTile* Put(int32_t column, int32_t row)
    {
        auto* card = hom::AsCard(table.CreateTile("card", Card(0, 3)));
        // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(table.PlaceTile(card, 0, column, row));
        return card;
    }
    hom::HOMTripeaksTile* from = nullptr;
    hom::HOMTripeaksTile* to = nullptr;
};

TEST_F(TripeaksFlightTest, ADelayIndexWaitsThenTheCardFliesAndTurns)
{
    ReadAnims("Anim = { { Name = 'fly', Duration = 1.0, Delay = 0.1, RotateC = 2 } }");
    to->MoveFrom("fly", from, 3);
    ASSERT_TRUE(to->IsAnimating());
    EXPECT_NEAR(to->delay, 0.3f, 1e-6f);
    to->Tick(0.25f);
    EXPECT_GT(to->delay, 0.0f) << "still waiting after 0.25 s";
    EXPECT_EQ(to->CurrentPosition().x, from->GetScreenPosition().x) << "waiting at the start";
    EXPECT_EQ(to->rotation, 0.0f);
    // A card that is still waiting already keeps the table busy.
    EXPECT_TRUE(table.busy);
    // The wait goes from 0.05 to -0.05, and the surplus is not spent on the flight: the next tick
    // of 0.5 lands exactly half way, at 360 degrees and x = 0.25, not at 0.55 of the flight.
    to->Tick(0.1f);
    EXPECT_LE(to->delay, 0.0f) << "the wait is over after 0.35 s";
    to->Tick(0.5f);
    EXPECT_NEAR(to->rotation, 360.0f, 1.0f) << "two turns over the flight: one half way";
    EXPECT_NEAR(to->CurrentPosition().x, 0.25f, 1e-4f) << "half way from 0 to 0.5";
    to->Tick(0.49f);
    // 0.5 + 0.49 is 0.99 of the flight, so 0.99 * 720 = 712.8 degrees; the next 0.02 takes it past
    // the end.
    EXPECT_NEAR(to->rotation, 720.0f * 0.99f, 1.0f);
    to->Tick(0.02f);
    EXPECT_FALSE(to->IsAnimating());
    EXPECT_EQ(to->rotation, 0.0f) << "straight at the end";
    EXPECT_EQ(to->CurrentPosition().x, to->GetScreenPosition().x) << "on its own place";
    EXPECT_EQ(table.GetLayer(0)->TileAt(10, 10), to) << "a flight from a place moves nothing";
}

TEST_F(TripeaksFlightTest, AFlightWithoutDurationLandsOnTheFirstTickAfterItsWait)
{
    ReadAnims("Anim = { { Name = 'slide', Duration = 0, Delay = 0.1 } }");
    // The target has to be on the pile, so that landing on it can be seen to replace the pile's
    // card.
    table.pile.push_back(to);
    from->MoveTo("slide", to, 1);
    ASSERT_TRUE(from->IsAnimating());
    // Index 1 waits 0.1 s: the first tick leaves 0.04, the second ends the wait at -0.02, and only
    // the third lets the card land.
    from->Tick(0.06f);
    from->Tick(0.06f);
    EXPECT_TRUE(from->IsAnimating()) << "the tick that ends the wait does not move it";
    from->Tick(0.01f);
    EXPECT_FALSE(from->IsAnimating());
    EXPECT_EQ(table.GetLayer(0)->TileAt(10, 10), from) << "it took the target's place";
    EXPECT_EQ(table.GetLayer(0)->TileAt(0, 0), nullptr);
    // The pile's entry is exchanged, not added to, so the size stays 1. The covered card is set
    // aside in discarded, and the pointer to it can still be compared here.
    ASSERT_EQ(table.pile.size(), 1u);
    EXPECT_EQ(table.pile[0], from);
    ASSERT_EQ(table.discarded.size(), 1u);
    EXPECT_EQ(table.discarded[0], to) << "the card it covered goes when the table is idle";
}

TEST_F(TripeaksFlightTest, ADeckDoesNotFlyAndNamelessFlightsDoNothing)
{
    auto* deck = hom::AsCard(table.CreateTile("deck", 0));
    // The deck is given a place like any card, so its refusal to fly comes from its kind and not
    // from standing nowhere.
    ASSERT_TRUE(table.PlaceTile(deck, 0, 4, 4));
    deck->MoveFrom("deal", from, 0);
    EXPECT_FALSE(deck->IsAnimating());
    to->MoveFrom("", from, 0);
    // A flight without a target is dropped quietly as well: the card stays at rest and no bad data
    // is logged.
    to->MoveTo("slide", nullptr, 0);
    EXPECT_FALSE(to->IsAnimating());
    EXPECT_EQ(log.Count("", util::MSG_BADDATA), 0) << log.All();
}

} // namespace
