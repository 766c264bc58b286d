// The node-path base and its graph: shortest paths through the solver,
// placement by "type" and "uid", path image names and the automatic path
// layer, links refused when the pair is joined either way, clicks while a
// round is pending, the checks every click passes first and glows that wait
// for running actions.
#include "hom/actions/core/hom_action.h"
#include "tests/hom/minigames/kinds/click_checks.h"
#include "tests/hom/minigames/kinds/nodes/nodes_kit.h"

namespace {

using nodekit::Joint;
using nodekit::Node;
using nodekit::Spot;
using NodePath = hom::HOMMinigameNodePath;

// A node path that asks for several paths; its rounds come from the row.
class MultiPath : public hom::HOMMinigameNodePath {
public:
    using HOMMinigameNodePath::HOMMinigameNodePath;
    bool UsesPathCount() override { return true; }
    bool UsesRounds() override { return true; }
};

// An action that runs until it is taken away.
class Lingering : public hom::HOMAction {
public:
    using HOMAction::HOMAction;
};

class NodeBase : public nodekit::NodeTest {
protected:
    NodeBase()
    {
        hom::HOMMinigameFactory::Instance().Register("test_multipath",
                                                     &minikit::Make<MultiPath>, true);
        // A square 1-2-3-4 with a shortcut 1-5-4, the shortcut's second half
        // one way (5 to 4); 6 stands alone.
        PutLayout("square",
                  {{1, 0.2f, 0.2f, 0, 3}, {2, 0.5f, 0.2f, 1, 7}, {3, 0.8f, 0.2f, 2, 3}, {4, 0.8f, 0.6f, 3, 5},
                   {5, 0.2f, 0.6f, 4, 4}, {6, 0.5f, 0.9f, 0, 6}},
                  {{1, 2}, {2, 3}, {3, 4}, {1, 5}, {5, 4, true}});
        PutLayout("layers", {{1, 0.2f, 0.2f, 0, 3}, {2, 0.5f, 0.2f, 0, 7}}, {{1, 2}});
        ReadLists(R"(
  { Name = "any", Item = "stone" },
  { Name = "typed_list", Item = "stone", CustomData = "type['2,4']" },
  { Name = "typed_range", Item = "stone", CustomData = "type['2-4']" },
  { Name = "typed_zero", Item = "stone", CustomData = "type[0]" },
  { Name = "by_uid", Item = "stone", CustomData = "uid['2-3']" },
  { Name = "uid_and_type", Item = "stone", CustomData = "uid[6],type[2]" },
)");
    }

    static std::vector<int32_t> Placed(hom::HOMMinigameNodepathBase& game)
    {
        std::vector<int32_t> out;
        for (const Node* node : game.nodes)
            out.push_back(node->waypoint->UID);
        return out;
    }
};

TEST_F(NodeBase, GraphFindsShortestPathsAlongOneWayLinksAndRefusesEqualEnds)
{
    auto game = Open<NodePath>("nodepath", "any", "square", "StartID[1],EndID[4]");
    ASSERT_NE(game, nullptr);
    ASSERT_NE(game->graph, nullptr);
    hom::HOMLayout& layout = *game->layout;
    struct Case {
        int32_t from;
        int32_t to;
        bool found;
        std::vector<int32_t> path;
    };
    const Case cases[] = {
        {1, 4, true, {1, 5, 4}},      // the shortcut
        {4, 1, true, {4, 3, 2, 1}},   // 4 to 5 is against the one-way link
        {5, 3, true, {5, 4, 3}},
        {1, 6, false, {}},            // 6 has no links
        {2, 2, false, {}},            // equal ends are refused
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
        std::vector<hom::WaypointInfo*> out;
        EXPECT_EQ(game->graph->FindPath(layout.FindWaypointByUID(c.from), layout.FindWaypointByUID(c.to), out),
                  c.found);
        EXPECT_EQ(UIDs(out), c.path);
    }
    std::vector<hom::WaypointInfo*> out;
    EXPECT_FALSE(game->graph->FindPath(nullptr, layout.FindWaypointByUID(1), out));
    EXPECT_TRUE(out.empty());
}

TEST_F(NodeBase, EntriesLandOnTheirTypesAndUIDs)
{
    struct Case {
        const char* list;
        std::vector<int32_t> placed;
    };
    // Waypoint types (0-based) of UIDs 1..6: 0, 1, 2, 3, 4, 0.
    const Case cases[] = {
        {"any", {1, 2, 3, 4, 5, 6}},         // neither type nor uid: every waypoint
        {"typed_list", {2, 4}},              // types 2 and 4 are 0-based 1 and 3
        {"typed_range", {2, 3, 4}},
        {"typed_zero", {1, 2, 3, 4, 5, 6}},  // a type of 0 adds none
        {"by_uid", {2, 3}},
        {"uid_and_type", {2, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        auto game = Open<NodePath>("nodepath", c.list, "square", "StartID[1],EndID[4]");
        ASSERT_NE(game, nullptr);
        EXPECT_EQ(Placed(*game), c.placed);
        for (const Node* node : game->nodes)
            EXPECT_EQ(node->item->name, "stone_" + std::to_string(node->waypoint->UID));
        game->Close();
    }
    EXPECT_TRUE(log.Contains("No valid itemlist data found, unable to setup waypoint UID 1, type 1 !!"));
}

TEST_F(NodeBase, PathImagesAreNumberedFromThreePathsAndThePathLayerFollowsTheWaypoints)
{
    struct Case {
        const char* parameters;
        std::vector<std::string> images;
        int32_t layer;
    };
    const Case cases[] = {
        {"PathCount[1]", {"minigames/path"}, 8},
        {"PathCount[2]", {"minigames/path", "minigames/path"}, 8},
        {"PathCount[3]", {"minigames/path1", "minigames/path2", "minigames/path3"}, 8},
        {"PathOnTop", {"minigames/path"}, 2},
        {"PathLayer[5]", {"minigames/path"}, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.parameters);
        auto game = Open<MultiPath>("test_multipath", "any", "layers", c.parameters, "minigames/path");
        ASSERT_NE(game, nullptr);
        ASSERT_EQ(game->paths.size(), c.images.size());
        for (size_t i = 0; i < c.images.size(); ++i) {
            EXPECT_EQ(game->PathImageName(static_cast<int32_t>(i)), c.images[i]);
            EXPECT_TRUE(game->paths[i]->sprite.HasImage());
        }
        ASSERT_NE(game->renderHelper, nullptr);
        EXPECT_EQ(game->renderHelper->layer, c.layer);
        EXPECT_NE(board.FindItem("__nodepath_render_helper", false, nullptr), nullptr);
        game->Close();
        EXPECT_EQ(board.FindItem("__nodepath_render_helper", false, nullptr), nullptr);
    }
    EXPECT_FALSE(log.Contains("Unable to load path image"));
    // Without a picture name the paths fall back to the plain one, said once.
    auto game = Open<MultiPath>("test_multipath", "any", "layers", "PathCount[2]", "");
    ASSERT_NE(game, nullptr);
    for (const auto& path : game->paths)
        EXPECT_TRUE(path->sprite.HasImage());
    EXPECT_EQ(log.Count("Unable to load path image for minigame nodes !!"), 1);
}

TEST_F(NodeBase, APairJoinedEitherWayIsRefused)
{
    auto game = Open<NodePath>("nodepath", "any", "square", "StartID[1],EndID[4]");
    ASSERT_NE(game, nullptr);
    Node* a = At(*game, 1);
    Node* b = At(*game, 2);
    EXPECT_EQ(game->AddLink(a, b), 0);
    EXPECT_EQ(game->AddLink(b, a), -1);
    EXPECT_EQ(game->AddLink(a, b), -1);
    EXPECT_EQ(game->AddLink(a, a), -1);
    EXPECT_EQ(game->AddLink(a, nullptr), -1);
    EXPECT_EQ(game->AddLink(b, At(*game, 3)), 1);
    EXPECT_EQ(game->FindLinkIndex(At(*game, 3), b), 1);
    EXPECT_EQ(game->FindLinkIndex(b, nullptr), 0);
}

TEST_F(NodeBase, ClicksWhileARoundIsPendingAreSwallowedAndTheNextRoundIsBuilt)
{
    auto game = Open<MultiPath>("test_multipath", "any", "square", "StartID[1],EndID[4]", "path", 2);
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(ClickAt(*game, 5), 1);
    EXPECT_EQ(ClickAt(*game, 4), 1);
    EXPECT_TRUE(game->roundPending);
    EXPECT_FALSE(game->finished);
    EXPECT_EQ(ClickAt(*game, 2), hom::HOMMinigameBase::kClickSwallowed);
    EXPECT_TRUE(FramesUntil(*game, [&] { return !game->roundPending; }));
    EXPECT_EQ(game->roundCounter, 1);
    EXPECT_TRUE(PathUIDs(*game).empty());
    EXPECT_EQ(game->nodes.size(), 6u);
    // A room item that is no node is not the minigame's.
    hom::HOMItem* other = AddPiece("pebble", 10, 10, 10);
    EXPECT_EQ(Click(*game, other), 0);
}

TEST_F(NodeBase, GlowsWaitForRunningActions)
{
    auto game = Open<NodePath>("nodepath", "any", "square", "StartID[1],EndID[4]");
    ASSERT_NE(game, nullptr);
    Node* second = At(*game, 2);
    EXPECT_EQ(ClickAt(*game, 2), 1);
    ASSERT_EQ(PathUIDs(*game), (std::vector<int32_t>{1, 2}));
    second->item->actions.Append(new Lingering(second->item, nullptr, &board));
    game->Tick(kFrame);
    EXPECT_FALSE(second->item->glowForced) << "the running action keeps the node's look";
    EXPECT_TRUE(game->glowRefreshPending);
    second->item->actions.DeleteAll();
    game->Tick(kFrame);
    EXPECT_TRUE(second->item->glowForced);
    EXPECT_TRUE(At(*game, 1)->item->glowForced);
    EXPECT_FALSE(game->glowRefreshPending);
}


// Before a node kind looks at a click, the row's rules may refuse it or take
// it, and locked item input or a click on no item draws no link; the same
// click otherwise links the start to the node.
TEST_F(NodeBase, EveryClickFirstPassesTheRulesTheLockAndTheItem)
{
    for (const clickkit::Check& c : clickkit::kChecks) {
        SCOPED_TRACE(c.what);
        auto game = Open<NodePath>("nodepath", "any", "square", "StartID[1],EndID[4]", "path", 1, c.rule);
        ASSERT_NE(game, nullptr);
        EXPECT_EQ(clickkit::Answer(c, [&] { return c.onItem ? ClickAt(*game, 2) : Click(*game, nullptr); }),
                  c.answer);
        EXPECT_EQ(PathUIDs(*game).empty(), !c.Played());
    }
}

} // namespace
