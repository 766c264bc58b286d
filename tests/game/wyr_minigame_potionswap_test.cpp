// The game's potion swap: the vessel's entries, the weights of the potions
// with the bad ones logged, pours by a drop on the vessel and by a click
// on it, at most three potions shown heaviest at the bottom, and the reset
// item that empties the vessel.
#include <memory>
#include <string>

#include "game/minigames/wyr_minigame_potionswap.h"
#include "game/minigames/wyr_minigame_swaps.h"
#include "hom/items/hom_item.h"
#include "tests/hom/minigames/kinds/swap/swap_kit.h"

namespace {

using swapkit::Piece;

// The letter case varies on purpose in Weight[3] and INDICATOR[reset], and both entries are
// expected to be read like their lower-case neighbours. The entry no_such_level is never placed in
// the room, yet the log line expected for it is the one about a second level 2.
constexpr const char* kLists = R"(
ItemList = {
  { Name = "potions", Item = "tile_1", AppData = "weight[2]" },
  { Name = "potions", Item = "tile_2", AppData = "weight[5]" },
  { Name = "potions", Item = "tile_3", AppData = "Weight[3]" },
  { Name = "potions", Item = "tile_4", AppData = "weight[1]" },
  { Name = "potions", Item = "tile_5", AppData = "weight[0]" },
  { Name = "potions", Item = "tile_6", AppData = "weight[x]" },
  { Name = "potions", Item = "vessel", AppData = "indicator[]" },
  { Name = "potions", Item = "vessel_2", AppData = "indicator[]" },
  { Name = "potions", Item = "drain", AppData = "INDICATOR[reset]" },
  { Name = "potions", Item = "level_1", AppData = "indicator[layer1]" },
  { Name = "potions", Item = "level_2", AppData = "indicator[layer2]" },
  { Name = "potions", Item = "level_3", AppData = "indicator[layer3]" },
  { Name = "potions", Item = "spout", AppData = "indicator[spout]" },
  { Name = "potions", Item = "no_such_level", AppData = "indicator[layer2]" },
  { Name = "bare", Item = "tile_1", AppData = "weight[2]" },
  { Name = "bare", Item = "tile_2" },
}
)";

class WyrPotionSwapTest : public swapkit::SwapTest {
protected:
    // The members keep pointers to just the items the tests compare or press. The second vessel
    // and the spout matter through their log lines alone, so their pointers are dropped.
    WyrPotionSwapTest()
    {
        RegisterWyrSwapMinigames();
        homkit::ReadRows<hom::ItemListData>(kLists);
        vessel = AddPiece("vessel", 900, 500, 120);
        AddPiece("vessel_2", 1100, 500, 40);
        drain = AddPiece("drain", 1100, 600, 40);
        // Level i goes into levels[i - 1], at y 580, 540 and 500 for i = 1, 2 and 3. The tests
        // compare this order index by index with the game's own levels.
        for (int32_t i = 1; i <= 3; ++i)
            levels.push_back(AddPiece("level_" + std::to_string(i), 900, 620 - 40 * i, 40));
        AddPiece("spout", 1200, 600, 40);
    }

    std::unique_ptr<WyrMinigamePotionSwap> OpenPotions(const std::string& parameters,
                                                       const std::string& list = "potions")
    {
        // The cast gives null if the key made another kind of game, and the ASSERT_NE after each
        // call then ends the test before a member is read.
        auto game = Open(WyrMinigamePotionSwap::kKey, list, parameters);
        return std::unique_ptr<WyrMinigamePotionSwap>(dynamic_cast<WyrMinigamePotionSwap*>(game.release()));
    }
    // What each level shows, bottom first: its image, or "-" while hidden.
    std::vector<std::string> Shown() const
    {
        std::vector<std::string> out;
        // Walked backwards because level_3 is the bottom one. An image name is the level's name
        // followed by the weight it shows, so level_3_5 is a weight of 5 on the bottom level.
        for (auto it = levels.rbegin(); it != levels.rend(); ++it)
            out.push_back((*it)->TempInvisible ? "-" : (*it)->image);
        return out;
    }
    Piece* PieceOf(WyrMinigamePotionSwap& game, int32_t tile) { return game.PieceOf(Tile(tile)); }

    hom::HOMItem* vessel = nullptr;
    hom::HOMItem* drain = nullptr;
    std::vector<hom::HOMItem*> levels;
};

TEST_F(WyrPotionSwapTest, TheVesselsEntriesMakeNoPiecesAndBadWeightsStayPieces)
{
    auto game = OpenPotions("");
    ASSERT_NE(game, nullptr);
    // The six are tile_1 to tile_6, including tile_5 with weight[0] and tile_6 with weight[x]. The
    // indicator entries add none.
    EXPECT_EQ(game->pieces.size(), 6u) << "every potion is a piece, with a good weight or not";
    EXPECT_EQ(game->vessel, vessel);
    EXPECT_EQ(game->resetItem, drain);
    for (int32_t i = 0; i < 3; ++i) {
        EXPECT_EQ(game->levels[i], levels[static_cast<size_t>(i)]);
        EXPECT_EQ(levels[static_cast<size_t>(i)]->parent, vessel) << "a level moves with the vessel";
        EXPECT_TRUE(levels[static_cast<size_t>(i)]->TempInvisible) << "the vessel starts empty";
    }
    for (const char* line : {"Potionswap item tile_5 contains invalid weight argument weight[0] !!",
                             "Potionswap item tile_6 contains invalid weight argument weight[x] !!",
                             "Already one indicator base declared, ignoring additional vessel_2 !!",
                             "Unrecognized custom appdata indicator[spout] in potionswap game!!",
                             "Already one indicator (level 2) declared, ignoring additional no_such_level !!"})
        EXPECT_EQ(log.Count(line, util::MSG_BADDATA), 1) << line;
    EXPECT_EQ(WyrMinigamePotionSwap::ParseWeight("weight[12]"), 12);
    // An empty text and empty brackets both give 0, the same value as a written weight[0], so 0
    // stands for having nothing to pour.
    EXPECT_EQ(WyrMinigamePotionSwap::ParseWeight(""), 0);
    EXPECT_EQ(WyrMinigamePotionSwap::ParseWeight("weight[]"), 0);
}

TEST_F(WyrPotionSwapTest, WithoutAVesselItPlaysAsAPictureSwapAndSaysWhatIsMissing)
{
    auto game = OpenPotions("", "bare");
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->pieces.size(), 2u);
    for (const char* line : {"No base indicator item was setup!!", "No indicator reset item was setup!!"})
        EXPECT_EQ(log.Count(line, util::MSG_WARNING), 1) << line;
    // The list has no indicator entries here, so both calls have to manage without a vessel or
    // levels. The piece of tile_1 still counts as poured, with its weight of 2.
    game->PourPotion(PieceOf(*game, 1));
    game->UpdateLevels();
    EXPECT_EQ(game->potions.size(), 1u) << "poured, with nothing to show it";
}

TEST_F(WyrPotionSwapTest, PotionsLieHeaviestAtTheBottomUpToThreeAndTheResetEmptiesThem)
{
    auto game = OpenPotions("");
    ASSERT_NE(game, nullptr);
    // The weights go in as 2, 5, 3, neither rising nor falling, so the expected 5, 3, 2 from the
    // bottom up can't come from the order of pouring.
    for (int32_t tile : {1, 2, 3})
        game->PourPotion(PieceOf(*game, tile));
    game->UpdateLevels();
    EXPECT_EQ(Shown(), (std::vector<std::string>{"level_3_5", "level_2_3", "level_1_2"}));
    game->PourPotion(PieceOf(*game, 4));
    EXPECT_EQ(game->potions.size(), 3u) << "a fourth pour is ignored";
    // No UpdateLevels follows, so the click on the reset item has to hide the levels itself.
    EXPECT_EQ(Click(*game, drain), 1);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"-", "-", "-"}));
    // This piece was already in the vessel before the reset. That it pours again shows that the
    // reset also lifts the bar on pouring a piece twice.
    game->PourPotion(PieceOf(*game, 3));
    game->PourPotion(PieceOf(*game, 3));
    game->PourPotion(PieceOf(*game, 5));
    EXPECT_EQ(game->potions.size(), 1u) << "a piece pours once; a weight of 0 pours nothing";
}

TEST_F(WyrPotionSwapTest, APotionPoursWhenDroppedOnTheVesselOrWhenTheVesselIsClicked)
{
    {
        auto game = OpenPotions("DragItems");
        ASSERT_NE(game, nullptr);
        // Taken after the game has opened, so anything the opening does to the tile's place is
        // already in it.
        const math::Vec2 start = Tile(2)->GetPos(true);
        Drag(*game, Tile(2), CentreOf(vessel));
        // A single potion takes the bottom level and leaves the two above it hidden.
        EXPECT_EQ(Shown(), (std::vector<std::string>{"level_3_5", "-", "-"}));
        EXPECT_TRUE(Same(Tile(2)->GetPos(true), start)) << "the potion goes back where it stood";
        // Both games of this test use the same room items, so the first is closed before the
        // second one opens on them.
        game->Close();
    }
    auto game = OpenPotions("");
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(Click(*game, vessel), 1) << "nothing held: nothing poured";
    EXPECT_TRUE(game->potions.empty());
    EXPECT_EQ(Click(*game, Tile(3)), 1);
    // Without DragItems a click picks the piece up, and the next click on the vessel pours
    // whatever is held. If nothing were held, the check below would say nothing about the level.
    ASSERT_EQ(game->held, PieceOf(*game, 3));
    EXPECT_EQ(Click(*game, levels[1]), 1) << "a level is the vessel too";
    // The first 3 is the level and the second the weight of tile_3. The potion lands on the bottom
    // level although level_2 was the one clicked.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"level_3_3", "-", "-"}));
}

} // namespace
