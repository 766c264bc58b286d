// The game's path swap: switch entries read as pairs of waypoint UIDs, each
// pair naming the one layout path it enables, with every bad pair logged;
// the switch in force decides which paths the pieces travel, and choosing
// a switch hides the old switch's items and shows the new one's.
#include <memory>
#include <string>

#include "game/minigames/wyr_minigame_pathswap.h"
#include "game/minigames/wyr_minigame_swaps.h"
#include "hom/items/hom_item.h"
#include "hom/rooms/hom_layout.h"
#include "tests/hom/minigames/kinds/drawing/drawing_kit.h"
#include "tests/hom/minigames/kinds/swap/swap_kit.h"
#include "tests/support/memory_script_source.h"

namespace {

using swapkit::Piece;

constexpr const char* kLists = R"(
ItemList = {
  { Name = "switched", Item = "tile_1" },
  { Name = "switched", Item = "tile_2" },
  { Name = "switched", Item = "tile_3" },
  { Name = "switched", Item = "tile_4" },
  { Name = "switched", Item = "tile_5" },
  { Name = "switched", Item = "lever_a", CustomData = "switch[1,2|4,4|1,2,3]", AppData = "lamp_a,lamp_both" },
  { Name = "switched", Item = "lever_b", CustomData = "SWITCH[2,3|1,4|1,99|1,3]",
    AppData = "lamp_b;lamp_both|no_lamp" },
  { Name = "switched", Item = "lever_c", CustomData = "switch[]" },
  { Name = "switched", Item = "lost_lever", CustomData = "switch[1,2]", AppData = "lamp_a" },
}
)";

// Waypoints on the centres of tiles 1 to 5 and two beside the grid; the
// paths 1-2, 2-3 and 4-5, and two paths between 1 and 4.
const std::vector<drawkit::Spot> kSpots = {{1, 450, 200}, {2, 550, 200}, {3, 650, 200}, {4, 450, 300},
                                           {5, 550, 300}, {10, 380, 250}, {11, 360, 260}};

class WyrPathSwapTest : public swapkit::SwapTest {
protected:
    WyrPathSwapTest()
    {
        RegisterWyrSwapMinigames();
        homkit::ReadRows<hom::ItemListData>(kLists);
        files.Put("layouts/switched.lua",
                  drawkit::LayoutText(kSpots, {}, {{1, 2}, {2, 3}, {4, 5}, {1, 10, 4}, {4, 11, 1}}, {}));
        for (const char* name : {"lever_a", "lever_b", "lever_c"})
            levers.push_back(AddPiece(name, 100 + 60 * static_cast<int32_t>(levers.size()), 600, 40));
        lampA = AddPiece("lamp_a", 900, 100, 40);
        lampB = AddPiece("lamp_b", 960, 100, 40);
        lampBoth = AddPiece("lamp_both", 1020, 100, 40);
    }

    std::unique_ptr<WyrMinigamePathSwap> OpenSwitched()
    {
        auto game = Open(WyrMinigamePathSwap::kKey, "switched", "", ", Layout = 'switched'");
        return std::unique_ptr<WyrMinigamePathSwap>(dynamic_cast<WyrMinigamePathSwap*>(game.release()));
    }
    static Piece* At(hom::HOMMinigameSwapBase& game, float x, float y)
    {
        for (Piece* piece : game.pieces)
            if (piece->item->HitTest(drawkit::Px(x, y)))
                return piece;
        return nullptr;
    }
    // The layout points at the two ends of each of the switch's paths.
    static std::vector<std::pair<int32_t, int32_t>> Ends(const WyrMinigamePathSwap::SWITCH_INFO& record)
    {
        std::vector<std::pair<int32_t, int32_t>> out;
        for (const hom::SWAPPATH_INFO* path : record.paths)
            out.emplace_back(path->path->points.front()->UID, path->path->points.back()->UID);
        return out;
    }

    testkit::MemoryScriptSource files;
    std::vector<hom::HOMItem*> levers;
    hom::HOMItem* lampA = nullptr;
    hom::HOMItem* lampB = nullptr;
    hom::HOMItem* lampBoth = nullptr;
};

TEST_F(WyrPathSwapTest, SwitchExpressionsEnableOnePathAPairAndLogEveryBadPair)
{
    auto game = OpenSwitched();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->pieces.size(), 5u) << "switch entries make no pieces, a missing one neither";
    ASSERT_EQ(game->switches.size(), 3u);
    using Pairs = std::vector<std::pair<int32_t, int32_t>>;
    EXPECT_EQ(Ends(*game->switches[0]), (Pairs{{1, 2}}));
    EXPECT_EQ(Ends(*game->switches[1]), (Pairs{{2, 3}})) << "two paths between 1 and 4 enable neither";
    EXPECT_TRUE(game->switches[2]->paths.empty());
    EXPECT_EQ(game->switches[1]->visibleItems, (std::vector<hom::HOMItem*>{lampB, lampBoth}));
    for (const char* line : {"Bad waypoint UID pair data (4,4) in expression: 1,2|4,4|1,2,3",
                             "Unrecognized waypoint UID pair data (1,2,3) in expression: 1,2|4,4|1,2,3",
                             "More than one paths were found for UID pair data (1,4)",
                             "Bad waypoint UID pair data (1,99) in expression: 2,3|1,4|1,99|1,3",
                             "Could not find any path for UID pair data (1,3)",
                             "Could not find item 'no_lamp' in room!!",
                             "Minigame itemlist entry 'lever_c' does not have any visible item sets!!",
                             "Minigame itemlist entry 'lever_c' does not have waypoint UID pairs!!",
                             "Could not find item 'lost_lever' in room!!"})
        EXPECT_EQ(log.Count(line, util::MSG_BADDATA), 1) << line;
}

TEST_F(WyrPathSwapTest, TheSwitchInForceDecidesThePathsAndTheItemsShown)
{
    auto game = OpenSwitched();
    ASSERT_NE(game, nullptr);
    ASSERT_EQ(game->current, game->switches[0]) << "the first switch is in force at the start";
    EXPECT_TRUE(lampA->Visible);
    EXPECT_TRUE(lampBoth->Visible);
    EXPECT_FALSE(lampB->Visible) << "a switch's items wait hidden";
    EXPECT_TRUE(levers[0]->glowForced) << "the switch in force glows";

    // Pressing the switch in force changes nothing.
    Piece* onOne = At(*game, 450, 200);
    EXPECT_EQ(Click(*game, levers[0]), 1);
    EXPECT_EQ(game->current, game->switches[0]);
    EXPECT_EQ(At(*game, 450, 200), onOne);
    EXPECT_TRUE(lampA->Visible);

    // Path 1-2 is open; 4-5 and the two between 1 and 4 are not.
    Piece* onFour = At(*game, 450, 300);
    EXPECT_EQ(Click(*game, onFour->item), hom::HOMMinigameBase::kClickSwallowed);
    EXPECT_EQ(At(*game, 450, 300), onFour);
    EXPECT_EQ(Click(*game, onOne->item), 1);
    EXPECT_EQ(At(*game, 550, 200), onOne);

    // The second switch: its lamps shown, the first one's hidden but the shared one.
    EXPECT_EQ(Click(*game, levers[1]), 1);
    EXPECT_EQ(game->current, game->switches[1]);
    EXPECT_FALSE(levers[0]->glowForced);
    EXPECT_TRUE(levers[1]->glowForced);
    EXPECT_FALSE(lampA->Visible);
    EXPECT_TRUE(lampB->Visible);
    EXPECT_TRUE(lampBoth->Visible);
    EXPECT_EQ(Click(*game, onOne->item), 1) << "from 2 the open path leads to 3";
    EXPECT_EQ(At(*game, 650, 200), onOne);
    for (hom::SWAPPATH_INFO* path : game->paths)
        EXPECT_EQ(game->CanUsePath(path),
                  path == game->switches[1]->paths.front());

    // A switch without paths leaves every piece where it stands.
    EXPECT_EQ(Click(*game, levers[2]), 1);
    EXPECT_FALSE(lampB->Visible);
    EXPECT_FALSE(lampBoth->Visible);
    EXPECT_EQ(Click(*game, onOne->item), hom::HOMMinigameBase::kClickSwallowed);
    EXPECT_EQ(At(*game, 650, 200), onOne);
}

} // namespace
