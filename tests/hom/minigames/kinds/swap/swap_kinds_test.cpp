// The picture, part and initial swaps: the pieces each makes from its item
// list, the correct sprites, the classes of the part swap, and the start
// the initial swap takes from where the items stand.
#include "engine/util/string_utils.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/kinds/swap/hom_minigame_initswap.h"
#include "hom/minigames/kinds/swap/hom_minigame_partswap.h"
#include "tests/hom/minigames/kinds/swap/swap_kit.h"

namespace {

using swapkit::Piece;

// Opens games of the three swap kinds over the kit's item lists and reads back pieces, places,
// sprites and log lines. The fixture builds the nine tiles before each test, and the games work on
// those tiles directly, so what one game leaves on a tile is there for the next game in the same
// test. Open both makes and starts a game, so whatever a kind should see at its start (tile
// positions, the random seed, extra items) has to be set before it. A win is found by polling
// IsRoundComplete, which changes the game as well as answering.
class SwapKinds : public swapkit::SwapTest {};

TEST_F(SwapKinds, EachKeyMakesItsKindOfTheSwapFamily)
{
    struct Case {
        const char* type;
        bool reset;
    };
    for (const Case& c : {Case{"pictureswap", true}, Case{"partswap", true}, Case{"initswap", false}}) {
        SCOPED_TRACE(c.type);
        // EnableReset goes to all three kinds alike, so a different answer from SupportsReset can
        // only come from the kind.
        auto game = Open(c.type, "classes", "EnableReset");
        ASSERT_NE(game, nullptr);
        EXPECT_EQ(game->familyCode, 5);
        EXPECT_EQ(game->SupportsReset(), c.reset);
    }
    // The game is a temporary that lives to the end of the whole expression, so the cast still
    // reads a live object.
    EXPECT_NE(dynamic_cast<hom::HOMMinigamePartSwap*>(Open("partswap", "classes", "").get()), nullptr);
    EXPECT_NE(dynamic_cast<hom::HOMMinigameInitSwap*>(Open("initswap", "classes", "").get()), nullptr);
}

TEST_F(SwapKinds, VariationsMakeNumberedPiecesInOrder)
{
    // The list names one item, gear, with VariationC = 3. The numbered items have to exist before
    // Open looks for them.
    for (const char* name : {"gear_001", "gear_002", "gear_003"})
        AddPiece(name, 100, 600, 40);
    auto game = Open("pictureswap", "gears", "");
    ASSERT_NE(game, nullptr);
    std::vector<std::string> names;
    for (const Piece* piece : game->pieces)
        names.push_back(piece->item->name);
    // A VariationC of 1 or 0 gives one piece under the plain name, so the count is 3 + 1 + 1 = 5.
    EXPECT_EQ(names, (std::vector<std::string>{"gear_001", "gear_002", "gear_003", "tile_1", "tile_2"}));
    // The three variations' places share their entry.
    std::vector<const hom::ItemListEntry*> entries(game->pieces.size());
    // Indexed by place and not by position in pieces, so the check holds wherever the pieces
    // stand. Each place must lie in 0..4.
    for (const Piece* piece : game->pieces)
        entries[static_cast<size_t>(piece->place)] = piece->entry;
    const auto& list = game->itemList->entries;
    EXPECT_EQ(entries, (std::vector<const hom::ItemListEntry*>{&list[0], &list[0], &list[0], &list[1], &list[2]}));
}

TEST_F(SwapKinds, CorrectPiecesShowTheirOwnSpriteAtOnceOrOnlyAtTheWin)
{
    struct Case {
        const char* parameters;
        bool waits;
    };
    for (const Case& c : {Case{"CustomCorrectSprite", false}, Case{"CustomCorrectSprite,CorrectAfterComplete", true}}) {
        SCOPED_TRACE(c.parameters);
        auto game = Open("pictureswap", "sprites", c.parameters);
        ASSERT_NE(game, nullptr);
        // The list starts tile_1 and tile_2 exchanged, so tile_3 alone is home. Its correct sprite
        // is the item's name plus the entry's CustomData: tile_3 and _ok.
        EXPECT_EQ(Tile(3)->image, c.waits ? "tile_3" : "tile_3_ok") << "home from the start";
        EXPECT_EQ(Tile(1)->image, "tile_1");
        EXPECT_EQ(Click(*game, Tile(1)), 1);
        EXPECT_EQ(Click(*game, Tile(2)), 1);
        EXPECT_TRUE(FramesUntil(*game, [&] { return !game->IsBusy(); }));
        EXPECT_EQ(Tile(1)->image, c.waits ? "tile_1" : "tile_1_ok");
        // This call is the poll that finds the win. It still answers false, but it is all that
        // stands between the plain tile_1 above and the _ok sprites below in the waiting case, so
        // it must stay between the two checks.
        EXPECT_FALSE(game->IsRoundComplete());
        for (int32_t n : {1, 2, 3})
            EXPECT_EQ(Tile(n)->image, "tile_" + std::to_string(n) + "_ok") << "won: every piece shows it";
        game->Close();
    }
    // Leaving home takes the plain sprite back.
    auto game = Open("pictureswap", "sprites", "CustomCorrectSprite");
    EXPECT_EQ(Click(*game, Tile(3)), 1);
    EXPECT_EQ(Click(*game, Tile(2)), 1);
    // Read without waiting for the move to end: the plain sprite has to be back by the second
    // click.
    EXPECT_EQ(Tile(3)->image, "tile_3");
}

TEST_F(SwapKinds, PartSwapClassesNeverMix)
{
    for (int seed : {1, 7, 12345}) {
        // Seeded before Open, where the pieces get their places, so a failing deal can be
        // repeated.
        math::CrtSrand(static_cast<unsigned>(seed));
        auto game = Open("partswap", "classes", "");
        ASSERT_NE(game, nullptr);
        ASSERT_EQ(game->pieces.size(), 8u) << "the entry without CustomData is left out";
        // The pieces are the first eight entries, in order: a piece's class
        // is its own entry's, a place's the entry of that index.
        for (size_t i = 0; i < game->pieces.size(); ++i) {
            const Piece* piece = game->pieces[i];
            const std::string& own = game->itemList->entries[i].customData;
            // Classes compare without case: entries 0, 3 and 6 carry a, A and a and form one
            // class. The first piece may therefore stand on place 0, 3 or 6, but not on 1, which
            // is class b.
            EXPECT_TRUE(util::EqualsNoCase(own, game->itemList->entries[static_cast<size_t>(piece->place)].customData))
                << piece->item->name << " stands in its class";
            EXPECT_EQ(piece->entry, &game->itemList->entries[static_cast<size_t>(piece->place)])
                << "the place's entry travels with the place";
        }
        game->Close();
    }
    // The log gathers over all three openings, so one check after the loop is enough.
    EXPECT_TRUE(log.Contains("Warning: List item tile_9 does not contain CustomData; excluding from partswap game!",
                             util::MSG_BADDATA));
}

TEST_F(SwapKinds, AnInitialSwapStartsWhereTheItemsStand)
{
    {
        SCOPED_TRACE("all home");
        auto game = Open("initswap", "loose", "EnableReset");
        ASSERT_NE(game, nullptr);
        EXPECT_EQ(Arrangement(*game), Home()) << "no shuffle";
        EXPECT_FALSE(game->CanReset());
        // The first poll answers false even though everything is home; it only sets solved, which
        // is why that is read after it.
        EXPECT_FALSE(game->IsRoundComplete());
        EXPECT_TRUE(game->solved) << "solved at the first poll";
        game->Close();
    }
    {
        SCOPED_TRACE("two exchanged, one off the grid");
        // Read before tile_1 moves, so the second SetPos does not depend on what the first one
        // leaves in homePos.
        const math::Vec2 first = Tile(1)->homePos;
        Tile(1)->SetPos(Tile(4)->homePos, true);
        Tile(4)->SetPos(first, true);
        Tile(9)->SetPos({0.01f, 0.01f}, true);
        // Opened only now, because the start is taken from where the tiles stand at this moment.
        auto game = Open("initswap", "loose", "LockCorrect");
        ASSERT_NE(game, nullptr);
        EXPECT_TRUE(log.Contains("swap cannot find correct position for tile_9, item will be ignored.",
                                 util::MSG_ERROR));
        // Without tile_9 eight pieces remain. Tiles 1 and 4 own places 0 and 3, so the expected
        // order is tile_4, tile_2, tile_3, tile_1, then tile_5 to tile_8.
        std::vector<std::string> expected = Home(8);
        std::swap(expected[0], expected[3]);
        EXPECT_EQ(Arrangement(*game), expected);
        EXPECT_FALSE(Tile(2)->Active) << "locked home at once";
        // Only pieces that are home are locked; the two exchanged ones must stay active for the
        // clicks below to solve the game.
        EXPECT_TRUE(Tile(1)->Active);
        EXPECT_EQ(Click(*game, Tile(1)), 1);
        EXPECT_EQ(Click(*game, Tile(4)), 1);
        EXPECT_TRUE(FramesUntil(*game, [&] { return !game->IsBusy(); }));
        EXPECT_FALSE(game->IsRoundComplete());
        EXPECT_TRUE(game->solved);
    }
}

} // namespace
