// Link trace: clicks trace the links one after another (the last node
// again steps back; a node may come again along a new link; a traced link
// never twice), traced links take the alternate line, a layout link
// without nodes leaves the round unwinnable, HintFX names waypoints from 1,
// and a stuck trace prompts once with AlertNoMoves and never without.
#include <algorithm>

#include "hom/effects/hom_effect.h"
#include "hom/effects/hom_effect_manager.h"
#include "hom/items/hom_item.h"
#include "hom/items/hom_item_registry.h"
#include "hom/minigames/kinds/links/hom_minigame_linktrace.h"
#include "hom/tables/presentation/presentation_data.h"
#include "tests/hom/minigames/kinds/links/links_kit.h"

namespace {

using linkkit::Node;
using Trace = hom::HOMMinigameLinkTrace;

// The tests drive trace games click by click and read the outcome from the trace itself, the
// traced links and the line item's alternate flags. The constructor lays down the layouts and item
// lists once for each test, and Open builds a game from a layout, a parameter string and a list.
// ClickNode then finds nodes by waypoint UID, while Traced and Alternate turn the game's state
// into plain vectors to compare. Expected link flags follow the order of the layout's links, so
// reordering those changes the expectations.
class LinkTraceTest : public linkkit::LinkTest {
protected:
    LinkTraceTest()
    {
        // A closed loop: from 1 the trace can go 2, 3 and back to 1, using each link once.
        PutLayout("tri", {{1, 0.3f, 0.3f}, {2, 0.7f, 0.3f}, {3, 0.5f, 0.7f}}, {{1, 2}, {2, 3}, {3, 1}});
        // An open line, so a trace begun in the middle gets stuck: after 2 then 1, link 2-3 is
        // untraced and cannot be reached from 1.
        PutLayout("path", {{1, 0.3f, 0.5f}, {2, 0.5f, 0.5f}, {3, 0.7f, 0.5f}}, {{1, 2}, {2, 3}});
        // The "two" list gives waypoint 3 no item, which leaves link 2-3 of "path" without one of
        // its nodes.
        ReadLists(R"(
  { Name = "dots", Item = "dot_a", CustomData = "1" },
  { Name = "dots", Item = "dot_b", CustomData = "2" },
  { Name = "dots", Item = "dot_c", CustomData = "3" },
  { Name = "two", Item = "dot_a", CustomData = "1" },
  { Name = "two", Item = "dot_b", CustomData = "2" },
)");
    }

    // Hides the fixture's own Open template, hence the qualified call inside.
    std::unique_ptr<Trace> Open(const std::string& layoutName, const std::string& parameters = "",
                                const std::string& list = "dots")
    {
        return LinkTest::Open<Trace>("linktrace", list, layoutName, parameters);
    }
    static bool Marked(const hom::HOMItem* item) { return hom::HOMItemRegistry::Get().IsHighlighted(item); }
    // Gives back the click's answer, 1 for a node taken or stepped back and 0 for a refusal. The
    // node is not checked, so the waypoint must have one.
    static int32_t ClickNode(Trace& game, int32_t uid) { return Click(game, NodeOnSlot(game, uid)->item); }
    // UIDs in click order, and a UID may repeat: a full round of "tri" reads 1, 2, 3, 1.
    static std::vector<int32_t> Traced(const Trace& game)
    {
        std::vector<int32_t> out;
        for (const Node* node : game.trace)
            out.push_back(node->slot->UID);
        return out;
    }
    // Whether each link of the game is drawn with the alternate line, in link order.
    static std::vector<bool> Alternate(const Trace& game)
    {
        std::vector<bool> out;
        for (const auto* link : game.links)
            out.push_back(game.linksItem->FindLinkData(link->lineId)->alternate);
        return out;
    }
};

TEST_F(LinkTraceTest, ClickingTheLastNodeAgainStepsBack)
{
    auto game = Open("tri");
    ASSERT_NE(game, nullptr);
    ASSERT_EQ(game->links.size(), 3u);
    EXPECT_TRUE(game->altIntersectImage) << "always on in this kind";
    EXPECT_EQ(ClickNode(*game, 1), 1);
    EXPECT_EQ(ClickNode(*game, 2), 1);
    EXPECT_EQ(Traced(*game), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(Alternate(*game), (std::vector<bool>{true, false, false}));
    EXPECT_TRUE(Marked(NodeOnSlot(*game, 2)->item));
    // Stepping back undoes the node and the link that led to it together: the trace 1, 2 becomes
    // 1, the line of 1-2 loses its alternate look and the mark returns to node 1.
    EXPECT_EQ(ClickNode(*game, 2), 1);
    EXPECT_EQ(Traced(*game), (std::vector<int32_t>{1}));
    EXPECT_TRUE(game->tracedLinks.empty());
    EXPECT_EQ(Alternate(*game), (std::vector<bool>{false, false, false}));
    EXPECT_FALSE(Marked(NodeOnSlot(*game, 2)->item));
    EXPECT_TRUE(Marked(NodeOnSlot(*game, 1)->item));
}

TEST_F(LinkTraceTest, ANodeComesAgainAlongANewLinkButNoLinkIsTracedTwice)
{
    auto game = Open("tri");
    ASSERT_NE(game, nullptr);
    for (int32_t uid : {1, 2, 3})
        EXPECT_EQ(ClickNode(*game, uid), 1) << uid;
    // Node 2 is a neighbour of 3, but their link is used up. The refusal leaves the trace ending
    // at 3, which the next click relies on.
    EXPECT_EQ(ClickNode(*game, 2), 0) << "the link from 2 to 3 is traced";
    EXPECT_FALSE(game->IsSolved());
    EXPECT_EQ(ClickNode(*game, 1), 1) << "back at the start along the last link";
    EXPECT_EQ(Traced(*game), (std::vector<int32_t>{1, 2, 3, 1}));
    EXPECT_EQ(Alternate(*game), (std::vector<bool>{true, true, true}));
    // The round count moves on with the closing click itself; the solved flag is looked at only
    // after frames have run.
    EXPECT_EQ(game->round, 1) << "every link traced wins the round";
    EXPECT_TRUE(game->IsSolved());
    EXPECT_TRUE(FramesUntil(*game, [&] { return game->IsRoundComplete() || game->done; }));
    EXPECT_TRUE(game->solved);

    // In a fresh trace, a node without a link to the last one is refused.
    // (Each row read replaces the table an open minigame reads: one at a time.)
    game.reset();
    auto path = Open("path");
    ASSERT_NE(path, nullptr);
    EXPECT_EQ(ClickNode(*path, 1), 1);
    // 1 and 3 meet only through 2, and the refused click must not add to the trace.
    EXPECT_EQ(ClickNode(*path, 3), 0);
    EXPECT_EQ(Traced(*path), (std::vector<int32_t>{1}));
}

TEST_F(LinkTraceTest, ALayoutLinkWithoutItsNodesLeavesTheRoundUnwinnable)
{
    auto game = Open("path", "", "two");
    ASSERT_NE(game, nullptr);
    ASSERT_EQ(game->links.size(), 1u);
    EXPECT_TRUE(log.Contains("Could not find items to link 2, 3 !!!"));
    EXPECT_EQ(ClickNode(*game, 1), 1);
    EXPECT_EQ(ClickNode(*game, 2), 1);
    EXPECT_EQ(game->tracedLinks.size(), 1u);
    // Tracing one of the one link built is not enough, because the goal is counted from the
    // layout.
    EXPECT_FALSE(game->IsRoundSolved()) << "the file has two links";
    EXPECT_EQ(game->round, 0);
}

TEST_F(LinkTraceTest, HintFXNamesEachWaypointByItsUIDPlusOne)
{
    struct Case {
        const char* parameters;
        std::vector<int32_t> uids;
    };
    // A listed number n becomes UID n - 1, with both the bar and the comma as separators. In
    // '1|0|-2|3' the 0 and -2 are dropped and 1 and 3 give UIDs 0 and 2. The 9 is kept as UID 8
    // although "tri" has no such waypoint; missing waypoints are passed over only when the
    // effect's parameters are built.
    const Case cases[] = {{"HintFX[1]", {0}},
                          {"HintFX['1|0|-2|3']", {0, 2}},
                          {"HintFX['2,4']", {1, 3}},
                          {"HintFX['9']", {8}},
                          {"", {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.parameters);
        auto game = Open("tri", c.parameters);
        ASSERT_NE(game, nullptr);
        EXPECT_EQ(game->hintWaypoints, c.uids);
    }
    // "1" names UID 0, which a layout file never gives (it numbers its
    // waypoints from 1), and no waypoint of the file itself.
    auto game = Open("tri", "HintFX['1|9|3']");
    ASSERT_NE(game, nullptr);
    // The index counts the waypoints found, not the places in the list: UID 2 comes last of three
    // but is written as x0 and y0.
    EXPECT_EQ(game->HintEffectParams(), "|x0[0.70000]|y0[0.30000]") << "only UID 2 of 0, 8 and 2";
    game->layout->CreateWaypoint({0.25f, 0.5f}, 0, 0.0f, -1, -1)->UID = 0;
    // With UID 0 now present it takes index 0 and UID 2 moves to index 1, in the order of the
    // list.
    EXPECT_EQ(game->HintEffectParams(), "|x0[0.25000]|y0[0.50000]|x1[0.70000]|y1[0.30000]");

    // The waypoints are fine here, so the 0 comes from the effect row not being in the table yet.
    EXPECT_EQ(game->ShowHint(0), 0);
    EXPECT_TRUE(log.Contains("Cannot find effect links_hint", util::MSG_BADDATA));
    homkit::ReadRows<hom::EffectData>(
        R"(Effects = { { Name = "links_hint", Type = "text", DefaultParams = "w[2]" } })");
    hom::HOMEffectManager& effects = hom::HOMEffectManager::Get();
    EXPECT_EQ(game->ShowHint(0), 2);
    const auto hint = std::find_if(effects.Effects().begin(), effects.Effects().end(),
                                   [](const hom::HOMEffect* effect) { return effect->name == "links_hint"; });
    ASSERT_NE(hint, effects.Effects().end());
    EXPECT_EQ((*hint)->params, "|x0[0.25000]|y0[0.50000]|x1[0.70000]|y1[0.30000]");
    // The manager is shared by the whole program, so the shown effect is removed before the next
    // game opens.
    effects.Clear();

    game.reset();
    auto unlisted = Open("tri");
    ASSERT_NE(unlisted, nullptr);
    // The effect row is still loaded, so this 0 can only come from the absent waypoint list.
    EXPECT_EQ(unlisted->ShowHint(0), 0);
    EXPECT_TRUE(log.Contains("Please specify waypoints number to create hint effect", util::MSG_BADDATA));
    // Empties the effect table again so that the row does not reach later tests.
    homkit::ReadRows<hom::EffectData>("Effects = {}");
}

TEST_F(LinkTraceTest, AStuckTracePromptsOnceWithAlertNoMovesAndNeverWithout)
{
    // Without the interface's prompt box here, the program's prompt call
    // says so, once for every prompt asked for.
    const char* asked = "No valid prompt box created!";
    for (const bool alert : {true, false}) {
        SCOPED_TRACE(alert);
        auto game = Open("path", alert ? "AlertNoMoves" : "");
        ASSERT_NE(game, nullptr);
        // The log runs on through both passes, so prompts are counted as a difference from here.
        const int32_t before = log.Count(asked);
        EXPECT_EQ(ClickNode(*game, 2), 1);
        EXPECT_FALSE(game->alertPending) << "a move is left";
        EXPECT_EQ(ClickNode(*game, 1), 1);
        // From 1 the only link leads back to 2 and is traced. Being stuck does not depend on the
        // parameter; only the pending alert does.
        EXPECT_TRUE(game->NoMovesLeft());
        EXPECT_EQ(game->alertPending, alert);
        if (alert) {
            // Clicking the last node would otherwise step back, as the pass without the alert
            // shows below.
            EXPECT_EQ(ClickNode(*game, 1), 0) << "no node while the prompt waits";
        }
        // The pointer rests in a corner, away from the nodes. Two frames are enough for the prompt
        // to be asked for and the wait to end, and the third shows that it is not asked for again.
        Frame(*game, {0.02f, 0.02f});
        Frame(*game, {0.02f, 0.02f});
        EXPECT_FALSE(game->alertPending);
        Frame(*game, {0.02f, 0.02f});
        EXPECT_EQ(log.Count(asked) - before, alert ? 1 : 0) << "the prompt asked for once";
        if (!alert) {
            EXPECT_EQ(ClickNode(*game, 1), 1);
            EXPECT_EQ(Traced(*game), (std::vector<int32_t>{2})) << "stepping back is the way out";
        }
    }
}

} // namespace
