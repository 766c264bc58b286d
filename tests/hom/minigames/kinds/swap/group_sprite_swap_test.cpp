// The group and sprite swaps: a piece correct anywhere in its home group,
// turns that count only outside the groups told to ignore them, exchanges
// between groups; and items that stay put while the sprite variants they
// show change hands, with the pieces their entries name.
#include "hom/items/hom_item.h"
#include "hom/minigames/kinds/swap/hom_minigame_groupswap.h"
#include "hom/minigames/kinds/swap/hom_minigame_spriteswap.h"
#include "tests/hom/minigames/kinds/swap/swap_kit.h"

namespace {

using swapkit::Piece;

// groups: A on places 0 and 1, B on 2 and 3. cups: a red pair (cup_r,
// jug_g), a pair without a group (cup_b, jug_y), and the entries the
// sprite swap leaves out.
constexpr const char* kGroupLists = R"(
ItemList = {
  { Name = "groups", Item = "tile_1", CustomData = "A" },
  { Name = "groups", Item = "tile_2", CustomData = "a" },
  { Name = "groups", Item = "tile_3", CustomData = "B" },
  { Name = "groups", Item = "tile_4", CustomData = "B" },
  { Name = "groups", Item = "tile_5" },
  { Name = "cups", Item = "cup", CustomData = "red[_r]" },
  { Name = "cups", Item = "jug", CustomData = "red[_g]" },
  { Name = "cups", Item = "cup", CustomData = "_b" },
  { Name = "cups", Item = "jug", CustomData = "_y" },
  { Name = "cups", Item = "cup", CustomData = "blue[_r]" },
  { Name = "cups", Item = "vase" },
  { Name = "cups", Item = "pot", CustomData = "_z", IsExternal = 1 },
}
)";

// Fixture for both kinds. PutOn and Home build exact boards, since the deal leaves the pieces in
// an order the tests cannot rely on.
class GroupSwaps : public swapkit::SwapTest {
protected:
    GroupSwaps() { homkit::ReadRows<hom::ItemListData>(kGroupLists); }

    // Exchanges the piece with whoever stands on the place, and does nothing if it is already
    // there. SwapPair is called without asking CanSwapPieces, so boards can be set up that a
    // player's exchange would be refused.
    static void PutOn(hom::HOMMinigameSwapBase& game, Piece* piece, int32_t place)
    {
        for (Piece* other : game.pieces)
            if (other->place == place && other != piece)
                game.SwapPair(piece, other);
    }
    // Every piece home, unturned.
    static void Home(hom::HOMMinigameSwapBase& game)
    {
        // Going up by index keeps earlier pieces settled: the one pushed off place i can only be a
        // later piece.
        for (size_t i = 0; i < game.pieces.size(); ++i)
            PutOn(game, game.pieces[i], static_cast<int32_t>(i));
        // Exchanging places does not undo turns, and a turned piece may count as wrong even at
        // home.
        Unturn(game);
    }
};

TEST_F(GroupSwaps, APieceIsCorrectOnEitherPlaceOfItsGroup)
{
    auto game = Open("groupswap", "groups", "");
    ASSERT_NE(dynamic_cast<hom::HOMMinigameGroupSwap*>(game.get()), nullptr);
    EXPECT_FALSE(game->SupportsReset());
    EXPECT_TRUE(log.Contains("Warning: List item tile_5 does not contain CustomData; excluding from groupswap game!",
                             util::MSG_BADDATA));
    // tile_5 has no CustomData, so four of the five entries become pieces.
    ASSERT_EQ(game->pieces.size(), 4u);
    Home(*game);
    Piece* first = PieceNamed(*game, "tile_1");
    Piece* third = PieceNamed(*game, "tile_3");
    // tile_1 and tile_2 trade places 0 and 1. Their entries say "A" and "a", so both being correct
    // also shows that letter case does not split a group.
    PutOn(*game, first, 1);
    EXPECT_TRUE(game->IsPieceCorrect(first, -1)) << "on A's other place";
    EXPECT_TRUE(game->IsPieceCorrect(PieceNamed(*game, "tile_2"), -1));
    EXPECT_TRUE(game->AllPiecesCorrect());
    // tile_3 comes from place 2 and sends tile_2 there. The board is now tile_3, tile_1, tile_2,
    // tile_4, with one stranger in each group.
    PutOn(*game, third, 0);
    EXPECT_FALSE(game->IsPieceCorrect(third, -1)) << "B's piece in A";
    EXPECT_FALSE(game->IsPieceCorrect(PieceNamed(*game, "tile_2"), -1));
    // Pieces exchange between groups only.
    EXPECT_FALSE(game->CanSwapPieces(PieceNamed(*game, "tile_3"), PieceNamed(*game, "tile_1")))
        << "both stand in A";
    // What counts is where the pieces stand, not the group they belong to: tile_3 and tile_4 are
    // both B pieces, but places 0 and 3 lie in different groups.
    EXPECT_TRUE(game->CanSwapPieces(third, PieceNamed(*game, "tile_4")));
    // The player's exchange back wins the round.
    EXPECT_EQ(Click(*game, Tile(3)), 1);
    // This leaves tile_2 on place 0 and tile_1 on place 1. Neither is on its own home place, and
    // the round is still won.
    EXPECT_EQ(Click(*game, Tile(2)), 1);
    EXPECT_TRUE(FramesUntil(*game, [&] { return !game->IsBusy(); }));
    // The round is not yet complete on this call although the board already counts as solved, so
    // the two must not be taken for one state.
    EXPECT_FALSE(game->IsRoundComplete());
    EXPECT_TRUE(game->solved);
}

TEST_F(GroupSwaps, SameGroupSwapLetsPiecesOfOneGroupExchange)
{
    auto game = Open("groupswap", "groups", "SameGroupSwap");
    Home(*game);
    // They stand on places 0 and 1, both in A, which is the kind of pair refused without the
    // option.
    EXPECT_TRUE(game->CanSwapPieces(PieceNamed(*game, "tile_1"), PieceNamed(*game, "tile_2")));
}

TEST_F(GroupSwaps, TurnedPiecesAreCorrectOnlyInIgnoredGroups)
{
    // The ignored groups are separated by a bar, and "a" matches group A whatever its case. No
    // entry has a group x, and naming it does no harm.
    auto game = Open("groupswap", "groups", "EnableRotate,IgnoreRotationGroups[\\'x|a\\']");
    ASSERT_NE(game, nullptr);
    Home(*game);
    Piece* inA = PieceNamed(*game, "tile_2");
    Piece* inB = PieceNamed(*game, "tile_3");
    inA->rotation = inB->rotation = 1;
    EXPECT_TRUE(game->IsPieceCorrect(inA, -1)) << "A ignores turns";
    EXPECT_FALSE(game->IsPieceCorrect(inB, -1));
    // IsPieceOnPlace looks at the place alone, while IsPieceCorrect also weighs the turn.
    EXPECT_TRUE(game->IsPieceOnPlace(inB, -1, 0)) << "on its place but turned";
    game->Close();
    // The next game reads the minigame table again, which frees the row this one holds.
    game.reset();

    auto strict = Open("groupswap", "groups", "EnableRotate");
    Home(*strict);
    // The same turn on the same A piece now counts against it, so it was the ignore list that
    // excused it above.
    PieceNamed(*strict, "tile_2")->rotation = 1;
    EXPECT_FALSE(strict->IsPieceCorrect(PieceNamed(*strict, "tile_2"), -1));
}

TEST_F(GroupSwaps, SpriteEntriesNameTheirPiecesAndGroups)
{
    int32_t x = 100;
    // The items must be in the room before the game opens, as the entries name them. pot_z and
    // vase are there too, so their absence from the pieces comes from their entries and not from a
    // missing item.
    for (const char* name : {"cup_r", "jug_g", "cup_b", "jug_y", "pot_z", "vase"})
        AddPiece(name, x += 50, 650, 40);
    auto game = Open("spriteswap", "cups", "");
    auto* sprite = dynamic_cast<hom::HOMMinigameSpriteSwap*>(game.get());
    ASSERT_NE(sprite, nullptr);
    std::vector<std::string> names;
    for (const Piece* piece : game->pieces)
        names.push_back(piece->item->name);
    EXPECT_EQ(names, (std::vector<std::string>{"cup_r", "jug_g", "cup_b", "jug_y"})) << "no external entry";
    // Item "cup" with "red[_r]" gives piece cup_r, group red and sprite _r. The later "blue[_r]"
    // names cup_r again and is dropped, so the first entry's group stands.
    EXPECT_EQ(sprite->sprites.Find("cup_r")->group, "red");
    // CustomData without brackets, such as "_b", is the sprite alone and leaves the group empty.
    EXPECT_EQ(sprite->sprites.Find("cup_b")->group, "");
    EXPECT_EQ(sprite->sprites.Find("cup_b")->sprite, "_b");
    EXPECT_TRUE(log.Contains("Warning! Duplicate item cup_r found! Ignoring for spriteswap minigame...",
                             util::MSG_BADDATA));
    EXPECT_TRUE(log.Contains("Warning! ItemList entry vase does not have CustomData! Ignoring for spriteswap "
                             "minigame...",
                             util::MSG_BADDATA));
    Piece* red = PieceNamed(*game, "cup_r");
    Piece* plain = PieceNamed(*game, "cup_b");
    EXPECT_TRUE(game->CanSwapPieces(red, PieceNamed(*game, "jug_g")));
    // Two pieces without a group may pair with each other, as if having none were a group of its
    // own.
    EXPECT_TRUE(game->CanSwapPieces(plain, PieceNamed(*game, "jug_y")));
    EXPECT_FALSE(game->CanSwapPieces(red, plain)) << "a piece without a group pairs only with its like";
}

TEST_F(GroupSwaps, SpriteExchangesSwapTheVariantsWhileTheItemsStay)
{
    int32_t x = 100;
    for (const char* name : {"cup_r", "jug_g", "cup_b", "jug_y"})
        AddPiece(name, x += 50, 650, 40);
    // Positions are noted before the game opens, so a move during the deal would show as well.
    std::vector<math::Vec2> where;
    for (const char* name : {"cup_r", "jug_g", "cup_b", "jug_y"})
        where.push_back(room.FindItem(name, false, nullptr)->pos);
    auto game = Open("spriteswap", "cups", "");
    ASSERT_NE(game, nullptr);
    // Each pair has one partner: the deal exchanges both pairs.
    hom::HOMItem* cup = room.FindItem("cup_r", false, nullptr);
    hom::HOMItem* jug = room.FindItem("jug_g", false, nullptr);
    // The item keeps its name cup_r while its image takes the partner's variant: the base "cup"
    // with "_g".
    EXPECT_EQ(cup->image, "cup_g");
    EXPECT_EQ(jug->image, "jug_r");
    EXPECT_EQ(room.FindItem("cup_b", false, nullptr)->image, "cup_y");
    EXPECT_FALSE(game->AllPiecesCorrect());
    // Clicking the two items hands the variants back. Only the red pair is put right; the pair
    // without a group is left as dealt.
    EXPECT_EQ(Click(*game, cup), 1);
    EXPECT_EQ(Click(*game, jug), 1);
    EXPECT_EQ(cup->image, "cup_r");
    EXPECT_EQ(jug->image, "jug_g");
    size_t i = 0;
    for (const char* name : {"cup_r", "jug_g", "cup_b", "jug_y"})
        EXPECT_TRUE(Same(room.FindItem(name, false, nullptr)->pos, where[i++])) << name << " stays";
    auto* anim = minikit::RecordingItemAnim::Of(*game);
    ASSERT_NE(anim, nullptr);
    EXPECT_TRUE(anim->Heard("swap").empty()) << "no item moves";
}

} // namespace
