// The pair, odd-one-out and only-pair collections: piece counts per round,
// the odd piece of the last round, hints that take copies away, a wrong
// pick that lays the round out anew, and the odd piece picked early.
#include <algorithm>

#include "hom/items/hom_item.h"
#include "hom/minigames/kinds/collection/hom_minigame_col_allpair.h"
#include "hom/minigames/kinds/collection/hom_minigame_col_oddone.h"
#include "hom/save/hom_game_rms.h"
#include "tests/hom/minigames/kinds/collection/collection_kit.h"
#include "tests/support/temp_dir.h"

namespace {

using colkit::Piece;

// The tests play three related kinds: pairs with an odd piece at the end, one odd piece among
// copies, and one pair among single pieces. Each test makes its own local game, opens it, clicks
// pieces found by their key and closes it. The special pieces carry kSingleKey, which is how a
// test finds them whatever items were drawn. A new layout is only marked as pending by a click and
// is carried out by the next tick, so the tests tick before they count pieces again.
class CollectionPairs : public colkit::CollectionTest {
protected:
    static int32_t Hidden(const hom::HOMMinigameCollection& game)
    {
        // Pieces without an item are passed over, so this counts only those that are still on the
        // board but hidden.
        return static_cast<int32_t>(std::count_if(game.pieces.begin(), game.pieces.end(),
                                                  [](const Piece* p) { return p->item && p->item->TempInvisible; }));
    }
};

TEST_F(CollectionPairs, AllPairsGrowPerRoundAndAddTheOddPieceOnTheLast)
{
    hom::HOMMinigameHolder* holder = minikit::Holder(2);
    struct Case {
        int32_t holderRound;
        size_t pieces;
        size_t odd;
    };
    // The row asks for 3 pairs, one more each round and at most 4. That gives 3 pairs or 6 pieces,
    // then 4 pairs or 8 pieces. The last round would have 5 pairs but is held at 4, and the odd
    // piece makes it 9.
    const Case cases[] = {{0, 6, 0}, {1, 8, 0}, {2, 9, 1}};
    for (const Case& c : cases) {
        // The holder counts rounds from 0. The value is set before the game is made and opened,
        // since the layout depends on it.
        links.rounds[holder] = c.holderRound;
        auto game = Make("Minigames = { { Name = 'p', Type = 'col_allpair', ItemC = 3, Rounds = 3, "
                         "ItemList = 'fruit', Layout = 'wide', RewardItem = 'plain', "
                         "Parameters = 'RoundScaling[1],MaxScaling[4]' } }",
                         "p", holder);
        game->Open();
        EXPECT_EQ(game->pieces.size(), c.pieces) << "round " << c.holderRound + 1;
        EXPECT_EQ(WithKey(*game, hom::HOMMinigameCollection::kSingleKey).size(), c.odd);
        // The target counts pairs only: 3 in the first round and 4 in both others, so the odd
        // piece does not raise it.
        EXPECT_EQ(game->targetCount, 3 + std::min(c.holderRound, 1));
        auto* pairs = static_cast<hom::HOMMinigameColAllPair*>(game.get());
        EXPECT_EQ(pairs->oddPiece != nullptr, c.odd == 1);
        if (pairs->oddPiece) {
            EXPECT_EQ(pairs->oddPiece->item->name, "plain");
        }
        game->Close();
    }
}

TEST_F(CollectionPairs, TheOddPiecePickedEarlyIsOnlySelectedAndTheNextClickMovesTheSelection)
{
    // No number of rounds is given, so the first round is also the last and the odd piece lies on
    // the board from the start.
    auto game = Make("Minigames = { { Name = 'p', Type = 'col_allpair', ItemC = 2, ItemList = 'fruit', "
                     "Layout = 'board', RewardItem = 'plain' } }",
                     "p");
    game->Open();
    auto* pairs = static_cast<hom::HOMMinigameColAllPair*>(game.get());
    ASSERT_NE(pairs->oddPiece, nullptr);
    EXPECT_EQ(Click(*game, pairs->oddPiece), 1);
    EXPECT_EQ(game->selected, pairs->oddPiece);
    EXPECT_EQ(game->foundCount, 0);
    Piece* other = WithKey(*game, 1)[0];
    Hover(*game, other);
    EXPECT_EQ(Click(*game, other), 1);
    EXPECT_EQ(game->selected, other);
    EXPECT_FALSE(pairs->oddPiece->found);
    EXPECT_FALSE(game->IsRoundComplete());

    // The first card of pair 1 is still selected from the click above, so its twin alone completes
    // the pair.
    Click(*game, WithKey(*game, 1)[1]);
    Click(*game, WithKey(*game, 2)[0]);
    Click(*game, WithKey(*game, 2)[1]);
    EXPECT_EQ(game->foundCount, 2);
    EXPECT_FALSE(game->IsFinalPickDone()) << "the odd piece is still to be picked";
    // With both pairs found, the piece that could only be selected before is now accepted as the
    // final pick.
    Click(*game, pairs->oddPiece);
    EXPECT_TRUE(game->IsFinalPickDone());
    game->Close();
}

TEST_F(CollectionPairs, OddOneHintsTakeCopiesAwayAndThenHintTheOddPiece)
{
    testkit::TempDir dir;
    // The store is declared after the directory it uses and is therefore destroyed before it.
    HOMGameRMS store{dir.Path(), "save.dat"};
    auto game = Make("Minigames = { { Name = 'o', Type = 'col_oddone', ItemC = 5, Rounds = 3, ItemList = 'fruit', "
                     "Layout = 'board' } }",
                     "o");
    game->Open();
    ASSERT_EQ(game->pieces.size(), 5u);
    // In this kind the target is the number of rounds to win, 3, not the number of pieces.
    EXPECT_EQ(game->targetCount, 3);
    EXPECT_EQ(WithKey(*game, 0).size(), 4u);
    Piece* odd = WithKey(*game, hom::HOMMinigameCollection::kSingleKey).at(0);
    const std::string copyName = WithKey(*game, 0)[0]->item->name;
    EXPECT_EQ(copyName.back(), 'a') << "copies are lettered";

    EXPECT_EQ(game->ShowHint(0), 2);
    EXPECT_EQ(Hidden(*game), 2) << "half of the four copies";
    EXPECT_EQ(hintRoom.hinted.size(), 2u);
    // Each hint hides half of the copies still showing: first 2 of 4, then 1 of 2, which makes 3
    // hidden. With a single copy left, the odd piece itself is hinted.
    EXPECT_EQ(game->ShowHint(0), 2);
    EXPECT_EQ(Hidden(*game), 3);
    EXPECT_EQ(hintRoom.hinted.back(), odd->item) << "one copy left: the odd piece is hinted";
    auto* oddOne = static_cast<hom::HOMMinigameColOddOne*>(game.get());
    EXPECT_EQ(oddOne->removedByHint, 3);
    // Hidden copies are left out of this count, so 5 pieces less 3 give 2.
    EXPECT_EQ(game->GetPieceCount(), 2);

    EXPECT_EQ(Click(*game, odd), 1);
    EXPECT_EQ(game->foundCount, 1) << "a round won";
    EXPECT_EQ(oddOne->removedByHint, 0);
    EXPECT_TRUE(game->roundChangePending);
    // The won round stays in place until this tick, which lays out the next one with all five
    // pieces and no copies held back.
    game->Tick(0.01f);
    EXPECT_EQ(game->pieces.size(), 5u) << "round 2 is laid out";
    EXPECT_EQ(game->GetRound(), 2);
    game->Close();
}

TEST_F(CollectionPairs, OddOneWithShuffleIncorrectLaysTheRoundOutAgainWithoutTheHintedCopies)
{
    testkit::TempDir dir;
    HOMGameRMS store{dir.Path(), "save.dat"};
    for (const bool shuffle : {false, true}) {
        auto game = Make(std::string("Minigames = { { Name = 'o', Type = 'col_oddone', ItemC = 5, Rounds = 2, "
                                     "ItemList = 'fruit', Layout = 'board', Parameters = '") +
                             (shuffle ? "ShuffleIncorrect" : "") + "' } }",
                         "o");
        game->Open();
        game->ShowHint(0);
        Piece* copy = nullptr;
        // The hint has hidden two of the four copies, so the wrong pick has to be one that still
        // shows.
        for (Piece* piece : WithKey(*game, 0))
            if (!piece->item->TempInvisible)
                copy = piece;
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(Click(*game, copy), 1);
        EXPECT_EQ(game->selected, nullptr) << "no selection in this kind";
        EXPECT_EQ(game->roundChangePending, shuffle);
        game->Tick(0.01f);
        // With ShuffleIncorrect the round is laid out again without the 2 hinted copies, so 5
        // becomes 3. Otherwise nothing is laid out anew and the hidden copies still count among
        // the 5 pieces.
        EXPECT_EQ(game->pieces.size(), shuffle ? 3u : 5u);
        EXPECT_EQ(game->foundCount, 0);
        game->Close();
    }
}

TEST_F(CollectionPairs, OnlyPairWithTwoPiecesShowsJustThePair)
{
    // Here ItemC is the number of pieces, not of pairs: 2 leaves just the pair, and 4 adds two
    // others that do not carry its key.
    for (const int32_t itemC : {2, 4}) {
        auto game = Make("Minigames = { { Name = 'o', Type = 'col_onlypair', ItemC = " + std::to_string(itemC) +
                             ", Rounds = 2, ItemList = 'fruit', Layout = 'board' } }",
                         "o");
        game->Open();
        EXPECT_EQ(game->pieces.size(), static_cast<size_t>(itemC));
        const std::vector<Piece*> pair = WithKey(*game, hom::HOMMinigameCollection::kSingleKey);
        ASSERT_EQ(pair.size(), 2u);
        EXPECT_EQ(pair[0]->item->image, pair[1]->item->image);
        Click(*game, pair[0]);
        EXPECT_EQ(Click(*game, pair[1]), 1);
        // Finding the pair wins the round and counts once, although it takes two clicks.
        EXPECT_EQ(game->foundCount, 1);
        game->Close();
    }
}

} // namespace
