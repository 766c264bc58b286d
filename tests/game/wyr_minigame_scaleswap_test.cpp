// The game's scale swap: the beam, the one entry without CustomData, turns
// toward the heavier of exactly two groups at 45 degrees a second, stands
// at its angle at once while the pieces are dealt, stays where it is while
// a group weighs nothing, and stays still with any other number of groups.
#include <cmath>
#include <memory>
#include <string>

#include "game/minigames/wyr_minigame_scaleswap.h"
#include "game/minigames/wyr_minigame_swaps.h"
#include "hom/items/hom_item.h"
#include "tests/hom/minigames/kinds/swap/swap_kit.h"

namespace {

constexpr const char* kLists = R"(
ItemList = {
  { Name = "pans", Item = "tile_1", CustomData = "left|3" },
  { Name = "pans", Item = "tile_2", CustomData = "right|6" },
  { Name = "pans", Item = "tile_3" },
  { Name = "pans", Item = "tile_4" },
  { Name = "empty_pan", Item = "tile_1", CustomData = "left|0" },
  { Name = "empty_pan", Item = "tile_2", CustomData = "right|6" },
  { Name = "empty_pan", Item = "tile_3" },
  { Name = "three_pans", Item = "tile_1", CustomData = "a|1" },
  { Name = "three_pans", Item = "tile_2", CustomData = "b|2" },
  { Name = "three_pans", Item = "tile_4", CustomData = "c|3" },
  { Name = "three_pans", Item = "tile_3" },
  { Name = "balanced", Item = "tile_1", CustomData = "left|2" },
  { Name = "balanced", Item = "tile_2", CustomData = "left|4" },
  { Name = "balanced", Item = "tile_4", CustomData = "right|1" },
  { Name = "balanced", Item = "tile_5", CustomData = "right|5" },
  { Name = "balanced", Item = "tile_3" },
}
)";

class WyrScaleSwapTest : public swapkit::SwapTest {
protected:
    WyrScaleSwapTest()
    {
        RegisterWyrSwapMinigames();
        homkit::ReadRows<hom::ItemListData>(kLists);
    }

    std::unique_ptr<WyrMinigameScaleSwap> OpenScales(const std::string& list)
    {
        auto game = Open(WyrMinigameScaleSwap::kKey, list, "");
        return std::unique_ptr<WyrMinigameScaleSwap>(dynamic_cast<WyrMinigameScaleSwap*>(game.release()));
    }
    // The tilt for the weights the first and the second group hold now.
    static float Expected(WyrMinigameScaleSwap& game)
    {
        auto it = game.groups.begin();
        const int32_t first = (*it).value->currentWeight;
        ++it;
        return (*it).value->currentWeight > first ? 45.0f : -45.0f;
    }
    static bool Near(float a, float b) { return std::fabs(std::remainder(a - b, 360.0f)) < 0.01f; }
};

TEST_F(WyrScaleSwapTest, TheBeamTiltsTowardTheHeavierGroupAndTurnsThereAtItsSpeed)
{
    auto game = OpenScales("pans");
    ASSERT_NE(game, nullptr);
    ASSERT_EQ(game->beam, Tile(3));
    ASSERT_EQ(game->pieces.size(), 2u);
    EXPECT_EQ(log.Count("Warning: List item tile_4 does not contain CustomData; only one such item can be in "
                        "wy_scaleswap!",
                        util::MSG_WARNING),
              1);
    EXPECT_FALSE(log.Contains("excluding from groupswap game"));
    // The deal's last exchange set the angle, and the beam stands there.
    const float dealt = Expected(*game);
    EXPECT_TRUE(Near(game->tilt.target, dealt)) << game->tilt.target;
    EXPECT_TRUE(Near(game->tilt.current, dealt));
    EXPECT_TRUE(Near(Tile(3)->rotation, dealt));

    // The two exchanged: the beam turns the other way, 45 degrees a second.
    EXPECT_EQ(Click(*game, game->pieces[0]->item), 1);
    EXPECT_EQ(Click(*game, game->pieces[1]->item), 1);
    EXPECT_FLOAT_EQ(game->tilt.target, -dealt) << "3 and 6 give 45, 6 and 3 give -45";
    game->Tick(1.0f);
    EXPECT_TRUE(Near(Tile(3)->rotation, 0.0f)) << "half way after a second: " << Tile(3)->rotation;
    game->Tick(1.0f);
    EXPECT_TRUE(Near(Tile(3)->rotation, -dealt)) << Tile(3)->rotation;
}

TEST_F(WyrScaleSwapTest, AnEmptyGroupOrAThirdGroupLeavesTheBeamStill)
{
    {
        auto game = OpenScales("empty_pan");
        ASSERT_NE(game, nullptr);
        EXPECT_EQ(game->tilt.target, 0.0f);
        EXPECT_EQ(Tile(3)->rotation, 0.0f);
        game->Close();
    }
    auto game = OpenScales("three_pans");
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->groups.Count(), 3u);
    EXPECT_TRUE(log.Contains("There should be exactly two groups for wy_scaleswap.", util::MSG_WARNING));
    EXPECT_EQ(game->tilt.target, 0.0f);
    game->Tick(1.0f);
    EXPECT_EQ(Tile(3)->rotation, 0.0f);
    EXPECT_EQ(log.Count("There should be exactly two groups for wy_scaleswap.", util::MSG_WARNING), 1)
        << "said once, not at every exchange of the deal";
}

TEST_F(WyrScaleSwapTest, TheSkipBalancesThePansAndLevelsTheBeam)
{
    auto game = OpenScales("balanced");
    ASSERT_NE(game, nullptr);
    ASSERT_FALSE(game->balanced) << "a level deal is dealt again";
    game->OnComplete();
    EXPECT_TRUE(FramesUntil(*game, [&] { return !game->solving; }));
    EXPECT_TRUE(game->balanced);
    EXPECT_TRUE(FramesUntil(*game, [&] { return Near(Tile(3)->rotation, 0.0f); })) << Tile(3)->rotation;
}

} // namespace
