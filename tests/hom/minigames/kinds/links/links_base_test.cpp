// The links base and its line item: when two links cross, where nodes come
// from (background entries, static entries, the random pool, bad range
// lists), swap mode, dragging with push-apart, darkening of crossing links,
// the line width, and the line item's ids, recolouring and cached effects.
#include <cmath>

#include "engine/math/screen_metrics.h"
#include "tests/hom/minigames/kinds/click_checks.h"
#include "tests/hom/minigames/kinds/links/links_kit.h"

namespace {

using linkkit::Node;
using linkkit::Pair;
using linkkit::PlainLinks;

// Small layouts and item lists are opened as plain links games, and the tests compare the
// resulting nodes, links and drawn lines with what the rows call for. A layout gives the waypoints
// and the links between them, the list entries decide which item sits on each waypoint, and a link
// exists only when both its ends have a node. Clicks and drags then move nodes, and the checks
// follow the change from the node to the link's points and on to the line item's data. Tests that
// involve chance seed the random generator before opening, since nodes are dealt out while the
// game is being built. The last test works on line items directly, without a game.
math::Vec2 Around(const math::Vec2& centre, float degrees)
{
    const float radians = degrees * 3.14159265f / 180.0f;
    return centre + math::Vec2(0.2f * std::cos(radians), 0.2f * std::sin(radians));
}

// Holds the layouts and lists that the tests combine freely; a test needing another shape puts its
// own layout first, as the random pool test does.
class LinksBase : public linkkit::LinkTest {
protected:
    LinksBase()
    {
        // A star: a hub with three spokes, and a fourth waypoint for the pool tests.
        PutLayout("star", {{1, 0.5f, 0.5f}, {2, 0.3f, 0.5f}, {3, 0.7f, 0.5f}, {4, 0.5f, 0.2f}},
                  {{1, 2}, {1, 3}, {1, 4}});
        // Two diagonals that cross, and a side that crosses nothing.
        PutLayout("cross", {{1, 0.25f, 0.25f}, {2, 0.75f, 0.75f}, {3, 0.25f, 0.75f}, {4, 0.75f, 0.25f}},
                  {{1, 2}, {3, 4}, {1, 3}});
        // Has waypoints but no links, to bring out the warning about a layout without any.
        PutLayout("unlinked", {{1, 0.5f, 0.5f}, {2, 0.3f, 0.5f}}, {});
        // CustomData names waypoints singly, as a range such as "1-4", or as a list split by a
        // space or a semicolon; "1-2-3" is no valid range. The word Background in either case
        // marks scenery instead, and an entry with no CustomData may go on any waypoint.
        ReadLists(R"(
  { Name = "pegs", Item = "peg" },
  { Name = "bg", Item = "backdrop", CustomData = "Background", RoundMin = 2, RoundMax = 3 },
  { Name = "bg", Item = "shade", CustomData = "BACKGROUND" },
  { Name = "bg", Item = "peg" },
  { Name = "static", Item = "peg_a", CustomData = "1-4" },
  { Name = "static", Item = "peg_b", CustomData = "3", IsStatic = 1 },
  { Name = "pool", Item = "peg_a" },
  { Name = "pool", Item = "peg_b" },
  { Name = "bad", Item = "peg_a", CustomData = "1-2-3" },
  { Name = "bad", Item = "peg_b", CustomData = "2;4" },
  { Name = "named", Item = "peg_a", CustomData = "1" },
  { Name = "named", Item = "peg_b", CustomData = "2" },
  { Name = "named", Item = "peg_c", CustomData = "3 4" },
)");
    }
};

TEST_F(LinksBase, TwoLinksCrossAsTheTableSays)
{
    // Opened only to reach LinksCross; the pairs below are made by hand and do not belong to the
    // game.
    auto game = Open<PlainLinks>("test_links", "pegs", "star", "");
    ASSERT_NE(game, nullptr);
    // Bare nodes: what tells a shared end from two separate ones is which of these a pair points
    // to, while the positions come from the pair's own points.
    Node n[5];
    // The first link runs from a1 at p1 to b1 at q1, the second from a2 at p2 to b2 at q2. In the
    // names, t and u are the fractions along the first and second link where they meet, so t = 1,
    // u = 0 is the end of the first on the start of the second.
    struct Case {
        const char* what;
        Node* a1;
        math::Vec2 p1, q1;
        Node* b1;
        Node* a2;
        math::Vec2 p2, q2;
        Node* b2;
        bool cross;
    };
    const math::Vec2 hub(0.5f, 0.5f);
    // Without a shared node, meeting anywhere counts, ends included, but parallel and collinear
    // links never do. With a shared node the links always touch, so the angle between them
    // decides: 0.5 degrees still counts as crossing and 0.6 does not. The angle is taken from the
    // shared node, whichever end of a link it is, and must wrap: 179.8 and -179.9 are 359.7 apart
    // as numbers but only 0.3 degrees as directions. A link of no length has no direction and
    // crosses nothing.
    const Case cases[] = {
        {"an X", &n[0], {0.25f, 0.25f}, {0.75f, 0.75f}, &n[1], &n[2], {0.25f, 0.75f}, {0.75f, 0.25f}, &n[3], true},
        {"touching at an end (t = 1, u = 0)", &n[0], {0.25f, 0.5f}, {0.5f, 0.5f}, &n[1], &n[2], {0.5f, 0.5f},
         {0.5f, 0.75f}, &n[3], true},
        {"touching at a start (t = 0, u = 1)", &n[0], {0.5f, 0.5f}, {0.75f, 0.5f}, &n[1], &n[2], {0.5f, 0.25f},
         {0.5f, 0.5f}, &n[3], true},
        {"apart", &n[0], {0.25f, 0.25f}, {0.5f, 0.25f}, &n[1], &n[2], {0.25f, 0.75f}, {0.5f, 0.75f}, &n[3], false},
        {"parallel", &n[0], {0.25f, 0.25f}, {0.75f, 0.25f}, &n[1], &n[2], {0.25f, 0.5f}, {0.75f, 0.5f}, &n[3], false},
        {"overlapping on one line, no shared node", &n[0], {0.25f, 0.5f}, {0.75f, 0.5f}, &n[1], &n[2], {0.5f, 0.5f},
         {1.0f, 0.5f}, &n[3], false},
        {"a shared node, 0.5 degrees apart", &n[0], hub, Around(hub, 0.0f), &n[1], &n[0], hub, Around(hub, 0.5f),
         &n[2], true},
        {"a shared node, 0.6 degrees apart", &n[0], hub, Around(hub, 0.0f), &n[1], &n[0], hub, Around(hub, 0.6f),
         &n[2], false},
        {"a shared node at the far ends, 0.3 degrees apart", &n[1], Around(hub, 0.3f), hub, &n[0], &n[2],
         Around(hub, 0.0f), hub, &n[0], true},
        {"a shared node across the 180-degree seam", &n[0], hub, Around(hub, 179.8f), &n[1], &n[2],
         Around(hub, -179.9f), hub, &n[0], true},
        {"a shared node, a right angle", &n[0], hub, Around(hub, 0.0f), &n[1], &n[0], hub, Around(hub, 90.0f), &n[2],
         false},
        {"a shared node and a zero-length link", &n[0], hub, hub, &n[1], &n[0], hub, Around(hub, 0.0f), &n[2], false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Pair first{c.a1, c.b1, 0, {c.p1, c.q1}};
        Pair second{c.a2, c.b2, 0, {c.p2, c.q2}};
        math::Vec2 at(-1.0f, -1.0f);
        EXPECT_EQ(game->LinksCross(&first, &second, &at), c.cross);
        // The swapped call also passes no place for the crossing point, which is optional.
        EXPECT_EQ(game->LinksCross(&second, &first, nullptr), c.cross) << "either order";
    }
    Pair x1{&n[0], &n[1], 0, {{0.25f, 0.25f}, {0.75f, 0.75f}}};
    Pair x2{&n[2], &n[3], 0, {{0.25f, 0.75f}, {0.75f, 0.25f}}};
    math::Vec2 at;
    // Both diagonals are cut at half their length: 0.25 + 0.5 * 0.5 = 0.5 on each axis.
    ASSERT_TRUE(game->LinksCross(&x1, &x2, &at));
    EXPECT_TRUE(Near(at, {0.5f, 0.5f})) << "the crossing point";
}

TEST_F(LinksBase, BackgroundEntriesNeverBecomeNodesAndShowByRound)
{
    // Both pieces go into the room before the game opens, so that the entries can find them.
    hom::HOMItem* backdrop = AddPiece("backdrop", 10, 10, 40);
    hom::HOMItem* shade = AddPiece("shade", 60, 10, 40);
    auto game = Open<PlainLinks>("test_links", "bg", "star", "");
    ASSERT_NE(game, nullptr);
    // The single peg entry has no CustomData and fills all four waypoints; had the two background
    // entries joined the pool, some nodes could carry their items.
    ASSERT_EQ(game->nodes.size(), 4u) << "one peg on every waypoint";
    for (const Node* node : game->nodes)
        EXPECT_EQ(node->entry->item, "peg");
    ASSERT_EQ(game->backgroundItems.size(), 2u);
    EXPECT_EQ(game->backgroundItems[0]->item, backdrop);
    EXPECT_EQ(game->backgroundItems[1]->item, shade);
    EXPECT_FALSE(backdrop->IsVisible()) << "shown from the second round only";
    EXPECT_TRUE(shade->IsVisible()) << "no round range: every round";
    // The argument counts rounds from 0 while the row counts from 1. RoundMin 2 and RoundMax 3
    // therefore mean arguments 1 and 2, and the 3 below is the fourth round, just past the range.
    game->ShowRoundItems(1);
    EXPECT_TRUE(backdrop->IsVisible());
    game->ShowRoundItems(3);
    EXPECT_FALSE(backdrop->IsVisible());
    EXPECT_TRUE(shade->IsVisible());
}

TEST_F(LinksBase, AStaticEntryWinsOverAnEarlierPoolMatch)
{
    // Waypoint 3 is matched by the range 1-4 of peg_a, listed first, and by the static peg_b.
    // Several seeds are tried so that a random choice between the two could hardly pass by luck.
    for (int seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        math::CrtSrand(static_cast<unsigned>(seed));
        auto game = Open<PlainLinks>("test_links", "static", "star", "");
        ASSERT_NE(game, nullptr);
        ASSERT_EQ(game->nodes.size(), 4u);
        for (const Node* node : game->nodes)
            EXPECT_EQ(node->entry->item, node->slot->UID == 3 ? "peg_b" : "peg_a") << node->slot->UID;
        game->Close();
    }
}

TEST_F(LinksBase, EntriesWithoutCustomDataShareTheWaypointsAtRandom)
{
    // More waypoints than entries, so entries must be used repeatedly. Only the nodes matter here,
    // and one link is enough for the layout.
    PutLayout("row", {{1, 0.1f, 0.5f}, {2, 0.2f, 0.5f}, {3, 0.3f, 0.5f}, {4, 0.4f, 0.5f}, {5, 0.5f, 0.5f},
                      {6, 0.6f, 0.5f}, {7, 0.7f, 0.5f}, {8, 0.8f, 0.5f}},
              {{1, 2}});
    // Gathered over all the seeds, because a single deal may happen to use just one of the two
    // entries.
    std::set<std::string> used;
    for (int seed = 1; seed <= 4; ++seed) {
        math::CrtSrand(static_cast<unsigned>(seed));
        auto game = Open<PlainLinks>("test_links", "pool", "row", "");
        ASSERT_NE(game, nullptr);
        ASSERT_EQ(game->nodes.size(), 8u) << "every waypoint gets one of the two";
        for (const Node* node : game->nodes)
            used.insert(node->entry->item);
        game->Close();
    }
    EXPECT_EQ(used, (std::set<std::string>{"peg_a", "peg_b"}));
}

TEST_F(LinksBase, BadRangeListsAndMissingLinksAreLoggedAndLeftOut)
{
    auto game = Open<PlainLinks>("test_links", "bad", "star", "");
    ASSERT_NE(game, nullptr);
    // The entry is considered for a layout of four waypoints, yet its bad list is reported a
    // single time.
    EXPECT_EQ(log.Count("Itemlist item peg_a does not contain valid CustomData"), 1) << "said once";
    std::vector<int32_t> placed;
    for (const Node* node : game->nodes)
        placed.push_back(node->slot->UID);
    // peg_a is left out completely, not placed on the part of "1-2-3" that could be read, so 1 and
    // 3 stay empty while peg_b takes 2 and 4.
    EXPECT_EQ(placed, (std::vector<int32_t>{2, 4}));
    EXPECT_TRUE(game->links.empty()) << "every link needs the hub, which has no node";
    EXPECT_TRUE(log.Contains("Could not find items to link 1, 2 !!!"));
    EXPECT_TRUE(log.Contains("Could not find items to link 1, 4 !!!"));
    // Each row read replaces the table the open minigame reads: one at a time.
    game.reset();

    auto unlinked = Open<PlainLinks>("test_links", "pegs", "unlinked", "");
    ASSERT_NE(unlinked, nullptr);
    EXPECT_TRUE(log.Contains("No links were found in layout unlinked !!!"));
    unlinked.reset();
    auto noLayout = Open<PlainLinks>("test_links", "pegs", "", "");
    // A missing layout does not stop the game from being made; it comes back without nodes and
    // with the reason in the log.
    ASSERT_NE(noLayout, nullptr);
    EXPECT_TRUE(noLayout->nodes.empty());
    EXPECT_TRUE(log.Contains("requires a valid layout with links"));
}

TEST_F(LinksBase, InSwapModeTwoClicksExchangeNodesAndTheSameNodeTwiceDeselects)
{
    auto game = Open<PlainLinks>("test_links", "named", "star", "SwapItems");
    ASSERT_NE(game, nullptr);
    // Names the item whose node this test kind declines to pick up.
    game->refused = "peg_b";
    EXPECT_EQ(game->dragSession, 0) << "no drags in swap mode";
    Node* a = NodeOnSlot(*game, 1);
    Node* b = NodeOnSlot(*game, 2);
    Node* c = NodeOnSlot(*game, 3);
    ASSERT_TRUE(a && b && c);
    // Copies of the places before the swap, since the items' own positions change below.
    const math::Vec2 aAt = a->item->pos;
    const math::Vec2 cAt = c->item->pos;

    EXPECT_EQ(Click(*game, a->item), 1);
    EXPECT_EQ(game->held, a);
    EXPECT_EQ(Click(*game, a->item), 1);
    EXPECT_EQ(game->held, nullptr) << "the same node twice deselects";
    EXPECT_TRUE(Near(a->item->pos, aAt));

    EXPECT_EQ(Click(*game, b->item), 0) << "a refused node does nothing";
    EXPECT_EQ(game->held, nullptr);

    EXPECT_EQ(Click(*game, a->item), 1);
    // The refusal answers 0 but must not drop the selection, otherwise the next click would pick
    // up c instead of swapping.
    EXPECT_EQ(Click(*game, b->item), 0) << "a held node stays held over a refused one";
    EXPECT_EQ(game->held, a);
    EXPECT_EQ(Click(*game, c->item), 1);
    EXPECT_EQ(game->held, nullptr);
    EXPECT_TRUE(Near(a->item->pos, cAt));
    EXPECT_TRUE(Near(c->item->pos, aAt));
    // Links join nodes, not waypoints, so the link from a to c survives the exchange. Its first
    // point still belongs to a and its last to c, though both have moved.
    const Pair* spoke = game->FindLink(a, c);
    ASSERT_NE(spoke, nullptr);
    EXPECT_TRUE(Near(spoke->points.front(), hom::HOMMinigameLinksBase::NodeCentre(a))) << "the lines follow";
    const hom::HOMItemLinks::LINK_DATA* line = game->linksItem->FindLinkData(spoke->lineId);
    ASSERT_NE(line, nullptr);
    // The line item keeps points of its own for drawing, so the new ones must reach it as well as
    // the link.
    EXPECT_TRUE(Near(line->points.back(), hom::HOMMinigameLinksBase::NodeCentre(c)));
}

// Before a links kind looks at a click, the row's rules may refuse it or take
// it, and locked item input or a click on no item picks up no node; the same
// click otherwise holds the node.
TEST_F(LinksBase, EveryClickFirstPassesTheRulesTheLockAndTheItem)
{
    // The checks are shared with other click-driven kinds. Each brings its own rules column and
    // the answer expected, so a new game is opened for every one.
    for (const clickkit::Check& c : clickkit::kChecks) {
        SCOPED_TRACE(c.what);
        auto game = Open<PlainLinks>("test_links", "named", "star", "SwapItems", c.RulesColumn());
        ASSERT_NE(game, nullptr);
        Node* a = NodeOnSlot(*game, 1);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(clickkit::Answer(c, [&] { return Click(*game, c.onItem ? a->item : nullptr); }), c.answer);
        // Tested both ways: a click that was played holds the node, and one stopped earlier must
        // leave it unheld even if the answer was 1.
        EXPECT_EQ(game->held == a, c.Played());
    }
}

TEST_F(LinksBase, ADraggedNodeCarriesItsLinesAndIsPushedOutOfAnother)
{
    auto game = Open<PlainLinks>("test_links", "named", "star", "");
    ASSERT_NE(game, nullptr);
    Node* a = NodeOnSlot(*game, 1);
    Node* c = NodeOnSlot(*game, 3);
    ASSERT_TRUE(a && c);
    const math::Vec2 to(0.5f, 0.7f);
    // The node is taken by its centre, so its centre should end at the target.
    Drag(*game, a->item, to);
    EXPECT_EQ(game->held, nullptr) << "let go";
    EXPECT_TRUE(Near(CentreOf(a->item), to, 2e-3f)) << "the grab point stays under the pointer";
    const Pair* spoke = game->FindLink(a, c);
    ASSERT_NE(spoke, nullptr);
    EXPECT_TRUE(Near(spoke->points.front(), CentreOf(a->item)));

    // Onto the right spoke's node: pushed out until the two only touch.
    Drag(*game, a->item, CentreOf(c->item) + math::Vec2(-0.005f, 0.0f));
    // The drop point lies 0.005 to the left of the other centre, not on it, which gives the push a
    // direction.
    const math::Vec2 d = CentreOf(a->item) - CentreOf(c->item);
    const float reach = hom::HOMMinigameLinksBase::NodeRadius(a) + hom::HOMMinigameLinksBase::NodeRadius(c);
    // Two nodes just touch when their centres are the sum of their radii apart; the small
    // allowance is for float rounding.
    EXPECT_GE(std::sqrt(d.x * d.x + d.y * d.y), reach - 1e-4f);
}

TEST_F(LinksBase, CrossingLinksAreDarkenedOrDrawnWithTheAlternateLine)
{
    // The look expected of the two crossing lines; the third line should stay plain in each case.
    struct Case {
        const char* parameters;
        uint32_t crossing;
        bool alternate;
    };
    // The alternate image takes the place of darkening: with both parameters set the colour stays
    // white and only the flag changes. With neither, crossings leave no trace on the lines.
    for (const Case& c : {Case{"DarkenIntersect", 0xFF808080u, false},
                          Case{"DarkenIntersect,AltIntersectImage", 0xFFFFFFFFu, true}, Case{"", 0xFFFFFFFFu, false}}) {
        SCOPED_TRACE(c.parameters);
        auto game = Open<PlainLinks>("test_links", "pegs", "cross", c.parameters);
        ASSERT_NE(game, nullptr);
        ASSERT_EQ(game->links.size(), 3u);
        for (size_t i = 0; i < 3; ++i) {
            const hom::HOMItemLinks::LINK_DATA* line = game->linksItem->FindLinkData(game->links[i]->lineId);
            ASSERT_NE(line, nullptr);
            // Links keep the layout's order, so 0 and 1 are the diagonals and 2 is the side. The
            // side shares a node with each diagonal but leaves it at a wide angle, so it does not
            // count as crossing.
            const bool crossing = i < 2;
            EXPECT_EQ(line->colour, crossing ? c.crossing : 0xFFFFFFFFu) << i;
            EXPECT_EQ(line->alternate, crossing && c.alternate) << i;
        }
        // Uncrossed by a drag: every line goes back to the plain look.
        Drag(*game, NodeOnSlot(*game, 2)->item, {0.6f, 0.3f});
        for (const Pair* link : game->links) {
            const hom::HOMItemLinks::LINK_DATA* line = game->linksItem->FindLinkData(link->lineId);
            EXPECT_EQ(line->colour, 0xFFFFFFFFu);
            EXPECT_FALSE(line->alternate);
        }
        game->Close();
    }
}

TEST_F(LinksBase, LineWidthInPixelsOrTheImagesOwn)
{
    // The image's own width is 20 pixels, taken as a fraction of the current screen width. A width
    // from the parameter is divided by a fixed 1366 instead, so 8 gives about 0.00586.
    const float own = 20.0f / static_cast<float>(math::GetScreenMetrics().width);
    struct Case {
        const char* parameters;
        float width;
    };
    // Zero and negative widths fall back to the image's own width instead of hiding the line.
    for (const Case& c : {Case{"", own}, Case{"LineWidth[0]", own}, Case{"LineWidth[-3]", own},
                          Case{"LineWidth[8],AltIntersectImage", 8.0f / 1366.0f}}) {
        SCOPED_TRACE(c.parameters);
        auto game = Open<PlainLinks>("test_links", "pegs", "star", c.parameters);
        ASSERT_NE(game, nullptr);
        ASSERT_NE(game->linksItem->mainLine, nullptr);
        EXPECT_NEAR(game->linksItem->lineWidth, c.width, 1e-6f);
        EXPECT_NEAR(game->linksItem->mainLine->halfWidth, c.width, 1e-6f);
        // The alternate line is there only in some cases; where it exists it must be as wide as
        // the main one.
        if (game->linksItem->altLine) {
            EXPECT_NEAR(game->linksItem->altLine->halfWidth, c.width, 1e-6f);
        }
        EXPECT_EQ(game->linksItem->name, "links_linkobj");
        EXPECT_EQ(game->linksItem->GetKindName(), "links");
        EXPECT_FALSE(game->linksItem->HitTest({0.5f, 0.5f})) << "the nodes take the pointer";
        game->Close();
    }
}

TEST_F(LinksBase, TheLineItemCountsIdsOnAcrossItemsAndRecoloursWithoutPoints)
{
    // Two line items in one room, to show which state is shared between items and which is not.
    hom::HOMItemLinks first(&room);
    hom::HOMItemLinks second(&room);
    first.Init("first", "rope", 0, 0, 10, 10, 0, "");
    second.Init("second", "ROPE", 0, 0, 10, 10, 0, "");
    const std::vector<math::Vec2> two{{0.1f, 0.1f}, {0.2f, 0.2f}};
    const std::vector<math::Vec2> three{{0.1f, 0.1f}, {0.2f, 0.2f}, {0.3f, 0.1f}};
    // The id counter is common to all line items: first gets a, second a + 1, then first again a +
    // 2. An id therefore never names a line in both items.
    const int32_t a = first.AddLink(two, 0, 0xFFFFFFFFu, false);
    const int32_t b = second.AddLink(three, 0, 0xFFFFFFFFu, false);
    const int32_t c = first.AddLink(two, 0, 0xFFFFFFFFu, false);
    // Ids are above 0, which leaves 0 free as the answer for a link that was not added.
    EXPECT_GT(a, 0);
    EXPECT_EQ(b, a + 1);
    EXPECT_EQ(c, a + 2);
    EXPECT_EQ(first.AddLink({{0.1f, 0.1f}}, 0, 0xFFFFFFFFu, false), 0) << "one point adds nothing";
    // Only a and c are in the drawing order; the refused link left no entry behind.
    EXPECT_EQ(first.lineOrder.size(), 2u);

    // Null points keep the geometry and change only the colour and the alternate flag.
    first.UpdateLink(a, nullptr, 0xFF102030u, true);
    const hom::HOMItemLinks::LINK_DATA* line = first.FindLinkData(a);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->colour, 0xFF102030u);
    EXPECT_TRUE(line->alternate);
    EXPECT_TRUE(Same(line->points, two)) << "no points: only recoloured";
    // Points that are given replace the old ones entirely, and their number may differ, here three
    // for two.
    first.UpdateLink(a, &three, 0xFFFFFFFFu, false);
    EXPECT_TRUE(Same(first.FindLinkData(a)->points, three));

    EXPECT_EQ(first.GetLine("Rope"), first.GetLine("rope")) << "one effect per name, case ignored";
    // Removal takes the line out of both the id lookup and the drawing order, leaving only c. The
    // two must stay in step.
    first.RemoveLink(a);
    EXPECT_EQ(first.FindLinkData(a), nullptr);
    EXPECT_EQ(first.lineOrder.size(), 1u);
    first.RemoveLink(a);
    EXPECT_EQ(first.lineOrder.size(), 1u) << "an unknown id does nothing";
}

} // namespace
