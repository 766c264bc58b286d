// The node path (order rule, wrong links and their hint, toggling, the
// auto-solve through the graph) and connect the dots (the UID cycle, its
// direction, OneWay, ResetOnWrong).
#include "tests/hom/minigames/kinds/nodes/nodes_kit.h"

namespace {

using nodekit::Node;
using NodePath = hom::HOMMinigameNodePath;
using Dots = hom::HOMMinigameConnectTheDots;

// The tests play the node path and connect the dots through clicks and compare the UIDs along the
// drawn path. The node path runs on the linked layouts "ring" and "line", while the dots use
// "stars", which has no links because their order comes from the UIDs alone.
class NodeKinds : public nodekit::NodeTest {
protected:
    NodeKinds()
    {
        // A ring of three (orders 1, 2, 3) and a line of four.
        PutLayout("ring", {{1, 0.2f, 0.2f}, {2, 0.5f, 0.2f}, {3, 0.5f, 0.6f}}, {{1, 2}, {2, 3}, {3, 1}});
        PutLayout("line", {{1, 0.2f, 0.5f}, {2, 0.4f, 0.5f}, {3, 0.6f, 0.5f}, {4, 0.8f, 0.5f}},
                  {{1, 2}, {2, 3}, {3, 4}});
        // The UIDs are listed out of order, so the sorted dots 3, 8, 9, 12, 20 cannot simply be
        // the order of the layout.
        PutLayout("stars", {{12, 0.5f, 0.2f}, {3, 0.2f, 0.5f}, {20, 0.8f, 0.5f}, {8, 0.3f, 0.8f}, {9, 0.7f, 0.8f}},
                  {});
        ReadLists(R"(
  { Name = "orders", Item = "one", CustomData = "uid[1],order[1]" },
  { Name = "orders", Item = "two", CustomData = "uid[2],order[2]" },
  { Name = "orders", Item = "three", CustomData = "uid[3],order[3]" },
  { Name = "plain", Item = "stone" },
  { Name = "stars", Item = "star" },
)");
    }
};

TEST_F(NodeKinds, OrderRuleWrapsAtMaxOrderOrBeforeItWithAnOrderZero)
{
    auto game = Open<NodePath>("nodepath", "orders", "ring", "StartID[1],EndID[3],MaxOrder[3]");
    ASSERT_NE(game, nullptr);
    ASSERT_FALSE(game->hasOrderZero);
    struct Case {
        int32_t from;
        int32_t to;
        bool zero;
        bool next;
    };
    // Without an order 0 the cycle is 1, 2, 3, so 3 leads back to 1. With one it is 0, 1, 2: 2
    // leads back to 0, and nothing may follow 3.
    const Case cases[] = {
        {1, 2, false, true}, {2, 3, false, true}, {3, 1, false, true}, {3, 2, false, false},
        {2, 0, true, true},  {3, 0, true, false}, {0, 1, true, true},  {3, 1, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to) + (c.zero ? " with order 0" : ""));
        game->hasOrderZero = c.zero;
        EXPECT_EQ(game->IsNextOrder(c.from, c.to), c.next);
    }
    // The loop overwrote the flag, so it is set back to what this list gives before the clicks are
    // judged by it.
    game->hasOrderZero = false;
    // Through clicks: from the start (order 1) to 3 is refused, 2 then 3 is taken.
    EXPECT_EQ(ClickAt(*game, 3), 1);
    // A refused click is still answered with 1, so the path is what shows that no link was made.
    EXPECT_TRUE(PathUIDs(*game).empty());
    EXPECT_EQ(ClickAt(*game, 2), 1);
    EXPECT_EQ(ClickAt(*game, 3), 1);
    EXPECT_EQ(PathUIDs(*game), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_TRUE(game->finished);
}

TEST_F(NodeKinds, WrongLinksAreDrawnAndHintedUntilTakenBack)
{
    auto game = Open<NodePath>("nodepath", "orders", "ring", "StartID[1],EndID[2],MaxOrder[3],AllowWrongLink");
    ASSERT_NE(game, nullptr);
    // 1 to 3 follows a layout link against the order: drawn, but wrong.
    EXPECT_EQ(ClickAt(*game, 3), 1);
    EXPECT_EQ(PathUIDs(*game), (std::vector<int32_t>{1, 3}));
    // This is the index of the first wrong link, here the path's very first one; -1 means there is
    // none.
    EXPECT_EQ(game->wrongLinkIndex, 0);
    int32_t flags = 0;
    game->GetStateFlags(flags);
    EXPECT_TRUE(flags & hom::HOMMinigameBase::kFlagWrong);
    // Every further step counts as wrong, still drawn along a layout link.
    EXPECT_EQ(ClickAt(*game, 2), 1);
    EXPECT_EQ(PathUIDs(*game), (std::vector<int32_t>{1, 3, 2}));
    // Node 2 is the EndID, so the path has reached its end place here and is still not won.
    EXPECT_FALSE(game->finished) << "a path with a wrong link is not complete";
    // Hints pile up in this list, so it is emptied to count the next one alone.
    board.hinted.clear();
    EXPECT_EQ(game->ShowHint(0), 2);
    ASSERT_EQ(board.hinted.size(), 1u);
    EXPECT_EQ(board.hinted[0], At(*game, 1)->item) << "the first node of the first wrong link";
    // Taking both links back clears the wrong state; the hint then names 2.
    EXPECT_EQ(ClickAt(*game, 2), 1);
    EXPECT_EQ(ClickAt(*game, 3), 1);
    EXPECT_TRUE(PathUIDs(*game).empty());
    EXPECT_EQ(game->wrongLinkIndex, -1);
    board.hinted.clear();
    EXPECT_EQ(game->ShowHint(0), 2);
    ASSERT_EQ(board.hinted.size(), 1u);
    EXPECT_EQ(board.hinted[0], At(*game, 2)->item);
}

TEST_F(NodeKinds, ToggleTakesOnlyThePathsEndAndDisableToggleKeepsIt)
{
    for (const bool disabled : {false, true}) {
        SCOPED_TRACE(disabled ? "DisableToggle" : "toggling");
        auto game = Open<NodePath>("nodepath", "plain", "line",
                                   std::string("StartID[1],EndID[4]") + (disabled ? ",DisableToggle" : ""));
        ASSERT_NE(game, nullptr);
        EXPECT_EQ(ClickAt(*game, 2), 1);
        EXPECT_EQ(ClickAt(*game, 3), 1);
        EXPECT_EQ(ClickAt(*game, 2), 1); // not the end: nothing changes
        EXPECT_EQ(PathUIDs(*game), (std::vector<int32_t>{1, 2, 3}));
        // Node 3 is the path's end: clicking it again takes back the link from 2 to 3, unless
        // DisableToggle is set.
        EXPECT_EQ(ClickAt(*game, 3), 1);
        EXPECT_EQ(PathUIDs(*game), disabled ? (std::vector<int32_t>{1, 2, 3}) : (std::vector<int32_t>{1, 2}));
        game->Close();
    }
}

TEST_F(NodeKinds, AutoSolveClicksTheRestOfThePath)
{
    auto game = Open<NodePath>("nodepath", "plain", "line", "StartID[1],EndID[4]");
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(ClickAt(*game, 2), 1);
    // Complete does not win by itself. It starts one automator that clicks the nodes still
    // missing, 3 and then 4, and the last click finishes the game.
    game->Complete();
    ASSERT_EQ(game->automators.size(), 1u);
    EXPECT_FALSE(game->finished) << "the clicks win";
    EXPECT_TRUE(FramesUntil(*game, [&] { return game->automators.empty(); }));
    EXPECT_EQ(PathUIDs(*game), (std::vector<int32_t>{1, 2, 3, 4}));
    EXPECT_TRUE(game->finished);
    EXPECT_FALSE(log.Contains("did not auto-complete"));

    // Without an end place there is nothing to click: won at once.
    game.reset();
    // The line has no waypoint 9, so no route to an end can be found.
    auto lost = Open<NodePath>("nodepath", "plain", "line", "StartID[1],EndID[9]");
    ASSERT_NE(lost, nullptr);
    lost->Complete();
    EXPECT_TRUE(lost->automators.empty());
    EXPECT_TRUE(lost->finished);
}

TEST_F(NodeKinds, ConnectTheDotsWalksTheUIDCycleAndClosesByItself)
{
    auto game = Open<Dots>("connect_dots", "stars", "stars", "StartID[12]");
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(UIDs(game->dots), (std::vector<int32_t>{3, 8, 9, 12, 20}));
    EXPECT_EQ(ClickAt(*game, 9), 1); // not the start
    EXPECT_EQ(game->startNode, nullptr);
    board.hinted.clear();
    EXPECT_EQ(game->ShowHint(0), 2);
    ASSERT_EQ(board.hinted.size(), 1u);
    EXPECT_EQ(board.hinted[0], At(*game, 12)->item);
    EXPECT_EQ(ClickAt(*game, 12), 1);
    EXPECT_EQ(ClickAt(*game, 9), 1);
    // The second dot sets the direction: 9 is the neighbour below 12, so the walk goes down from
    // here on.
    EXPECT_EQ(game->direction, -1);
    for (const int32_t uid : {8, 3})
        EXPECT_EQ(ClickAt(*game, uid), 1);
    EXPECT_FALSE(game->finished);
    // Below the lowest UID the cycle continues at the highest, so 20 follows 3. It is the fifth
    // and last dot, and the link back to 12 is added without a click, which is why 12 stands twice
    // in the path.
    EXPECT_EQ(ClickAt(*game, 20), 1);
    EXPECT_EQ(PathUIDs(*game), (std::vector<int32_t>{12, 9, 8, 3, 20, 12}));
    EXPECT_TRUE(game->finished);
}

TEST_F(NodeKinds, ConnectTheDotsOneWayAndResetOnWrong)
{
    auto game = Open<Dots>("connect_dots", "stars", "stars", "OneWay,ResetOnWrong");
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(ClickAt(*game, 12), 1);
    EXPECT_EQ(ClickAt(*game, 9), 1); // downwards: refused, and everything goes
    EXPECT_EQ(game->startNode, nullptr);
    // With no StartID any dot may begin, and after the reset the next click picks a new start.
    EXPECT_EQ(ClickAt(*game, 20), 1);
    EXPECT_EQ(ClickAt(*game, 3), 1); // from the highest to the lowest
    EXPECT_EQ(PathUIDs(*game), (std::vector<int32_t>{20, 3}));
    // Upwards from 3 the next dot is 8.
    EXPECT_EQ(ClickAt(*game, 9), 1); // skips 8: wrong, the links go
    EXPECT_TRUE(PathUIDs(*game).empty());
    EXPECT_EQ(game->startNode, nullptr);
}

TEST_F(NodeKinds, ConnectTheDotsAutoSolveClosesTheLoop)
{
    auto game = Open<Dots>("connect_dots", "stars", "stars", "");
    ASSERT_NE(game, nullptr);
    // These two clicks fix the start and the downward direction, and the solver keeps to both: it
    // goes on with 3, 20 and 12 and ends back at 9.
    EXPECT_EQ(ClickAt(*game, 9), 1);
    EXPECT_EQ(ClickAt(*game, 8), 1);
    game->Complete();
    EXPECT_FALSE(game->finished);
    EXPECT_TRUE(FramesUntil(*game, [&] { return game->finished; }));
    EXPECT_EQ(PathUIDs(*game), (std::vector<int32_t>{9, 8, 3, 20, 12, 9}));
}

} // namespace
