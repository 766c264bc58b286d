// The sliding link kinds: the slider's start threshold, release rules and
// empty slots (through the link puzzle, its only kind here besides the
// maze), the maze's breadth-first paths, targets, walk after a skip, hint
// and turning pieces, and the link puzzle's drop near an end, turning
// slots, step snapping, arrangement test and hint.
#include <cmath>

#include "hom/items/hom_item.h"
#include "tests/hom/minigames/kinds/links/links_kit.h"

namespace {

using linkkit::Node;
using linkkit::Pair;
using Puzzle = hom::HOMMinigameLinkPuzzle;
using Maze = hom::HOMMinigameLinkMaze;

// The fixture for the slider, maze and link puzzle tests. googletest builds a fresh one per test,
// so a layout or list that one test adds does not reach the next.
class LinkKinds : public linkkit::LinkTest {
protected:
    LinkKinds()
    {
        // A line of three slots; a square of six for the maze.
        PutLayout("line", {{1, 0.3f, 0.5f}, {2, 0.5f, 0.5f}, {3, 0.7f, 0.5f, 0, 5}}, {{1, 2}, {2, 3}});
        // The same line with custom type 5 on the middle slot instead of the last. A row with
        // CustomType[5] then turns pieces on slot 2, which has a neighbour on both sides.
        PutLayout("turning", {{1, 0.3f, 0.5f}, {2, 0.5f, 0.5f, 0, 5}, {3, 0.7f, 0.5f}}, {{1, 2}, {2, 3}});
        // The links form a ring with no joint between 2 and 5. From 1 to 6 there are two routes of
        // three links, 1-2-3-6 and 1-4-5-6, so the layout also tests how equal lengths are
        // settled.
        PutLayout("grid",
                  {{1, 0.2f, 0.3f}, {2, 0.4f, 0.3f}, {3, 0.6f, 0.3f}, {4, 0.2f, 0.6f}, {5, 0.4f, 0.6f},
                   {6, 0.6f, 0.6f}},
                  {{1, 2}, {2, 3}, {1, 4}, {4, 5}, {5, 6}, {3, 6}});
        // CustomData names the slot a piece starts on when nothing is shuffled, and wp[n] the
        // waypoint a maze piece must reach. The cat starts on its target 5, the mouse in "strays"
        // has no target, and the one in "lost" aims at 9, a UID the grid does not have.
        ReadLists(R"(
  { Name = "line", Item = "peg_a", CustomData = "1" },
  { Name = "line", Item = "peg_b", CustomData = "2" },
  { Name = "line", Item = "peg_c", CustomData = "3" },
  { Name = "mice", Item = "mouse", CustomData = "1", Params = "wp[6]" },
  { Name = "mice", Item = "cat", CustomData = "5", Params = "wp[5]" },
  { Name = "strays", Item = "mouse", CustomData = "1" },
  { Name = "lost", Item = "mouse", CustomData = "1", Params = "wp[9]" },
)");
    }

    // A slide of the piece by the offset through the program's drag session,
    // released there.
    void DragBy(hom::HOMMinigameBase& game, const hom::HOMItem* piece, const math::Vec2& by)
    {
        // The offset is added to the centre of the piece, so callers give a distance in screen
        // fractions rather than a place on the screen.
        Drag(game, piece, CentreOf(piece) + by, 8);
    }
    // The extra parameters are joined straight onto the EmptySlots text, so a non-empty string
    // must bring its own leading comma, as ",NoRotate" does.
    std::unique_ptr<Maze> OpenMaze(const std::string& parameters, const std::string& list = "mice")
    {
        // Only the mouse and the cat: every other slot is empty.
        return Open<Maze>("linkmaze", list, "grid", "EmptySlots['2+3+4+6']" + parameters);
    }
};

TEST_F(LinkKinds, EmptySlotsComeFromEmptyIDAndThePlusSeparatedList)
{
    // `listed` is what emptySlots must hold, which is the EmptySlots list alone: a slot named by
    // EmptyID shows up in `homes` as 0 but not there.
    struct Case {
        const char* parameters;
        std::vector<int32_t> listed;
        std::vector<int32_t> homes;
    };
    // In '3+3+-1+5' the second 3 and the -1 are dropped, while 5 is kept although the line has no
    // such slot. The third case gives both parameters, and slots 2 and 3 both end up empty.
    const Case cases[] = {
        {"NoShuffle,EmptySlots['3+3+-1+5']", {3, 5}, {1, 2, 0}},
        {"NoShuffle,EmptyID[1]", {}, {0, 2, 3}},
        {"NoShuffle,EmptyID[2],EmptySlots['3']", {3}, {1, 0, 0}},
        {"NoShuffle", {}, {1, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.parameters);
        auto game = Open<Puzzle>("linkpuzzle", "line", "line", c.parameters);
        ASSERT_NE(game, nullptr);
        EXPECT_EQ(game->emptySlots, c.listed);
        EXPECT_EQ(Homes(*game), c.homes);
        ASSERT_EQ(game->links.size(), 2u) << "empty slots are nodes too";
        for (const Node* node : game->nodes)
            if (!node->item) {
                EXPECT_EQ(node->entry, nullptr);
                // An empty node still has a home, its own slot. Homes therefore looks at the item
                // first; reading home alone would give the slot's UID instead of 0.
                EXPECT_EQ(node->home, node->slot);
            }
        game->Close();
    }
}

// An end with a piece follows the centre of its picture, while the end on empty slot 3 falls back
// to the waypoint's own position, 0.7 by 0.5.
TEST_F(LinkKinds, ALinkWhoseEndHasNoItemFollowsTheWaypoint)
{
    auto game = Open<Puzzle>("linkpuzzle", "line", "line", "NoShuffle,EmptyID[3]");
    ASSERT_NE(game, nullptr);
    const Pair* link = game->FindLink(NodeOnSlot(*game, 2), NodeOnSlot(*game, 3));
    ASSERT_NE(link, nullptr);
    EXPECT_TRUE(Near(link->points.back(), {0.7f, 0.5f}));
    EXPECT_TRUE(Near(link->points.front(), CentreOf(NodeOnSlot(*game, 2)->item), 1e-3f));
}

TEST_F(LinkKinds, ASliderReleaseWithinItsThresholdStaysAndAFarOneSlidesToTheNearerEnd)
{
    struct Case {
        const char* what;
        float share; // of the way from slot 2 toward slot 3
        std::vector<int32_t> homes;
    };
    // Slots 2 and 3 are 0.2 apart, so the shares give offsets of 0.004, 0.15 and -0.15. The last
    // would be far enough to slide, but slot 1 is occupied and the piece has to return.
    const Case cases[] = {
        {"a nudge stays", 0.02f, {1, 2, 0}},
        {"three quarters of the way slides over", 0.75f, {1, 0, 2}},
        {"toward the occupied neighbour stays", -0.75f, {1, 2, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto game = Open<Puzzle>("linkpuzzle", "line", "line", "NoShuffle,EmptyID[3]");
        ASSERT_NE(game, nullptr);
        Node* moving = NodeOnSlot(*game, 2);
        // The piece is kept by its own pointer, because after a slide the node it started on no
        // longer holds it; NodeOf finds its node again below.
        hom::HOMItem* piece = moving->item;
        DragBy(*game, piece, {0.2f * c.share, 0.0f});
        EXPECT_EQ(Homes(*game), c.homes);
        const Node* now = game->NodeOf(piece);
        ASSERT_NE(now, nullptr);
        EXPECT_TRUE(Near(piece->pos, SlotPos(now), 1e-3f)) << "standing on its slot";
        EXPECT_EQ(game->slideLink, nullptr);
        game->Close();
    }
}

TEST_F(LinkKinds, ATieOnReleaseGoesToTheLinksBEnd)
{
    // A screen on which every position here is exact.
    itemkit::ScreenSize exact{1280, 640};
    PutLayout("pair", {{1, 0.5f, 0.5f}, {2, 0.75f, 0.5f}}, {{1, 2}});
    ReadLists(R"({ Name = "one", Item = "peg_a", CustomData = "1" })");
    auto game = Open<Puzzle>("linkpuzzle", "one", "pair", "NoShuffle,EmptyID[2]");
    ASSERT_NE(game, nullptr);
    Node* a = NodeOnSlot(*game, 1);
    Node* b = NodeOnSlot(*game, 2);
    hom::HOMItem* piece = a->item;
    const math::Vec2 pa = SlotPos(a);
    // The kit's SlotPos passes the node's own item, which is null on the empty slot b. Naming the
    // piece here gives the place where it would stand on b.
    const math::Vec2 pb = hom::HOMMinigameLinkSlider::SlotPos(b, piece);
    const math::Vec2 middle = (pa + pb) * 0.5f;
    // Both slots have the same height, so comparing x is enough. The comparison is exact on
    // purpose: a rounding difference would make one end nearer and the tie would go untested.
    ASSERT_EQ((pa - middle).x * (pa - middle).x, (pb - middle).x * (pb - middle).x) << "a true tie";
    // The slide is set up by hand and MoveNodeTo called directly, so no pointer path can shift the
    // piece off the exact middle. The check on `b` below makes sure slot 2 really is that end of
    // the link.
    game->slideLink = game->FindLink(a, b);
    ASSERT_NE(game->slideLink, nullptr);
    ASSERT_EQ(game->slideLink->b, b);
    game->grabOffset = {0.0f, 0.0f};
    game->MoveNodeTo(a, middle, true);
    EXPECT_EQ(b->item, piece);
    EXPECT_TRUE(Near(piece->pos, pb));
}

TEST_F(LinkKinds, ALinkPuzzlePieceDraggedNearlyToAnEndIsDroppedThereBeforeTheRelease)
{
    auto game = Open<Puzzle>("linkpuzzle", "line", "line", "NoShuffle,EmptyID[3]");
    ASSERT_NE(game, nullptr);
    hom::HOMItem* piece = NodeOnSlot(*game, 2)->item;
    const math::Vec2 from = CentreOf(piece);
    // The drag stops 0.001 short of slot 3, which is 0.2 away. The piece must stand exactly on the
    // slot while the button is down, and the later release must not move it again.
    const math::Vec2 to = from + math::Vec2(0.199f, 0.0f);
    Frame(*game, from, Up);
    Frame(*game, from, Down);
    for (int i = 1; i <= 10; ++i)
        Frame(*game, from + (to - from) * (static_cast<float>(i) / 10.0f));
    EXPECT_EQ(NodeOnSlot(*game, 3)->item, piece) << "dropped while still held";
    EXPECT_TRUE(Near(piece->pos, SlotPos(NodeOnSlot(*game, 3))));
    Frame(*game, to, Up);
    Frame(*game, to);
    EXPECT_EQ(NodeOnSlot(*game, 3)->item, piece);
    EXPECT_EQ(minikit::RecordingItemAnim::Last(), nullptr);
}

// Four angles make a step of 90 degrees, so the fourth release brings the piece from 270 back to 0
// rather than to 360.
TEST_F(LinkKinds, ATurningSlotTurnsAPieceReleasedInPlaceAndReportsNothing)
{
    auto game = Open<Puzzle>("linkpuzzle", "line", "turning", "NoShuffle,EmptyID[3],CustomType[5],RotateAngles[4]",
                             ", ItemAnim = 'test_record'");
    ASSERT_NE(game, nullptr);
    hom::HOMItem* piece = NodeOnSlot(*game, 2)->item;
    std::vector<int> seen{static_cast<int>(piece->rotation)};
    for (int i = 0; i < 4; ++i) {
        // 0.004 is the same nudge that leaves a piece on its slot in the threshold test, so the
        // release counts as one in place.
        DragBy(*game, piece, {0.004f, 0.0f});
        seen.push_back(static_cast<int>(std::lround(piece->rotation)));
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 90, 180, 270, 0}));
    EXPECT_EQ(NodeOnSlot(*game, 2)->item, piece) << "released in place";
    auto* anim = minikit::RecordingItemAnim::Of(*game);
    ASSERT_NE(anim, nullptr);
    // The piece on slot 2 is at home, so a judging slot would have reported "correct" here.
    // Silence shows that turning replaces the judging.
    EXPECT_TRUE(anim->Heard("correct").empty());
    EXPECT_TRUE(anim->Heard("wrong").empty());

    // A plain slot judges instead.
    DragBy(*game, NodeOnSlot(*game, 1)->item, {0.004f, 0.0f});
    EXPECT_EQ(anim->Heard("correct"), minikit::Journal{"correct links_nodepeg_a"});
}

// The exact step is 360 / 7, about 51.43 degrees. A release adds the whole number 51, so two give
// 102 and not 102.86, while SnapRotation goes to the nearest multiple of the exact step.
TEST_F(LinkKinds, SevenRotateAnglesTurnByWholeDegreesSnapByTheExactStepAndOnlyZeroIsArranged)
{
    auto game = Open<Puzzle>("linkpuzzle", "line", "turning", "NoShuffle,EmptyID[3],CustomType[5],RotateAngles[7]");
    ASSERT_NE(game, nullptr);
    Node* slot = NodeOnSlot(*game, 2);
    hom::HOMItem* piece = slot->item;
    EXPECT_TRUE(game->IsArranged());
    DragBy(*game, piece, {0.004f, 0.0f});
    EXPECT_FLOAT_EQ(piece->rotation, 51.0f);
    // The pieces are still on their home slots; the angle alone makes the puzzle unarranged.
    EXPECT_FALSE(game->IsArranged());
    DragBy(*game, piece, {0.004f, 0.0f});
    EXPECT_FLOAT_EQ(piece->rotation, 102.0f);
    struct Case {
        float before;
        float after;
    };
    // 100 is nearest to two steps, 102.86. -30 goes to one step back, which is stored as 308.57,
    // and 350 goes to the full turn, stored as 0. Half a step is about 25.71, so 25 falls to 0 and
    // 26 rises to 51.43.
    for (const Case& c : {Case{100.0f, 720.0f / 7.0f}, Case{-30.0f, 2160.0f / 7.0f}, Case{350.0f, 0.0f},
                          Case{25.0f, 0.0f}, Case{26.0f, 360.0f / 7.0f}}) {
        piece->SetRotation(c.before, false);
        game->SnapRotation(slot);
        EXPECT_NEAR(piece->rotation, c.after, 1e-3f) << c.before;
    }
    // The last case left the piece at 51.43, so it is set back to zero before the arrangement is
    // tested again.
    piece->SetRotation(0.0f, false);
    EXPECT_TRUE(game->IsArranged());
}

TEST_F(LinkKinds, ALinkPuzzleHintsOnlyWithFreeShuffle)
{
    for (const char* parameters : {"NoShuffle,EmptyID[3]", "NoShuffle,EmptyID[3],FreeShuffle"}) {
        SCOPED_TRACE(parameters);
        auto game = Open<Puzzle>("linkpuzzle", "line", "line", parameters);
        ASSERT_NE(game, nullptr);
        // Swapping the two pieces leaves each on the other's slot, so a single exchange by the
        // hint sends both home and solves the puzzle. Without FreeShuffle the hint returns 0 and
        // the order stays 2, 1, 0.
        game->ExchangeAtOnce(NodeOnSlot(*game, 1), NodeOnSlot(*game, 2));
        ASSERT_EQ(Homes(*game), (std::vector<int32_t>{2, 1, 0}));
        const bool free = game->freeShuffle;
        EXPECT_EQ(game->ShowHint(0), free ? 2 : 0);
        EXPECT_EQ(Homes(*game), free ? (std::vector<int32_t>{1, 2, 0}) : (std::vector<int32_t>{2, 1, 0}));
        EXPECT_EQ(game->IsSolved(), free);
        EXPECT_TRUE(Near(NodeOnSlot(*game, 1)->item->pos, SlotPos(NodeOnSlot(*game, 1))));
        game->Close();
    }
}

TEST_F(LinkKinds, AShuffledLinkPuzzleIsSolvedBySlidesAndACompleteSolvesIt)
{
    for (const char* parameters : {"EmptyID[3]", "EmptyID[3],FreeShuffle"}) {
        SCOPED_TRACE(parameters);
        auto game = Open<Puzzle>("linkpuzzle", "line", "line", parameters);
        ASSERT_NE(game, nullptr);
        std::vector<int32_t> homes = Homes(*game);
        // The shuffled order is not fixed here, so the homes are sorted and just the contents
        // compared: pieces 1 and 2, and 0 for the empty slot.
        std::sort(homes.begin(), homes.end());
        EXPECT_EQ(homes, (std::vector<int32_t>{0, 1, 2})) << "the same pieces and one empty slot";
        game->Complete();
        EXPECT_EQ(Homes(*game), (std::vector<int32_t>{1, 2, 0}));
        for (const Node* node : game->nodes) {
            if (node->item) {
                EXPECT_TRUE(Near(node->item->pos, SlotPos(node)));
            }
        }
        EXPECT_TRUE(game->IsSolved());
        game->Close();
    }
}

TEST_F(LinkKinds, AResetPutsEveryPieceBackInItsOwnSlot)
{
    auto game = Open<Puzzle>("linkpuzzle", "line", "line", "NoShuffle,EmptyID[3]");
    ASSERT_NE(game, nullptr);
    // Slots 1 and 3 share no link, yet ExchangeAtOnce swaps them, so the piece stands where one
    // slide could not have put it.
    game->ExchangeAtOnce(NodeOnSlot(*game, 1), NodeOnSlot(*game, 3));
    ASSERT_EQ(Homes(*game), (std::vector<int32_t>{0, 2, 1}));
    EXPECT_TRUE(game->CanReset());
    // Setting slideLink by hand stands for a slide in progress. It is cleared again before Reset,
    // which should run from a resting state.
    game->slideLink = game->links.front();
    EXPECT_FALSE(game->CanReset()) << "not while a piece slides";
    game->slideLink = nullptr;
    game->Reset(nullptr);
    EXPECT_EQ(Homes(*game), (std::vector<int32_t>{1, 2, 0}));
    for (const Node* node : game->nodes) {
        if (node->item) {
            EXPECT_TRUE(Near(node->item->pos, SlotPos(node)));
        }
    }
}

TEST_F(LinkKinds, TheMazeFindsBreadthFirstPathsOverItsLinks)
{
    auto game = OpenMaze("");
    ASSERT_NE(game, nullptr);
    Node* mouse = NodeOnSlot(*game, 1);
    ASSERT_NE(mouse->item, nullptr);
    struct Case {
        int32_t target;
        bool found;
        std::vector<int32_t> path;
    };
    // The tie between the two routes to 6 goes through 2 and 3. The cat on 5 does not stop a path
    // that ends there, a path to the start holds the start alone, and -1 stands for the piece's
    // own wp target, here 6.
    for (const Case& c : {Case{6, true, {1, 2, 3, 6}}, Case{5, true, {1, 4, 5}}, Case{1, true, {1}},
                          Case{9, false, {}}, Case{-1, true, {1, 2, 3, 6}}}) {
        SCOPED_TRACE(c.target);
        std::vector<Node*> path;
        EXPECT_EQ(game->FindPath(mouse, c.target, path), c.found);
        std::vector<int32_t> uids;
        for (const Node* node : path)
            uids.push_back(node->slot->UID);
        EXPECT_EQ(uids, c.path);
    }
    std::vector<Node*> path;
    EXPECT_FALSE(game->FindPath(NodeOnSlot(*game, 2), 6, path)) << "an empty slot has no entry";
    EXPECT_TRUE(log.Contains("--- PROGRAMMER ASSERT!!! ---"));
}

// The grid has no slot with UID 0, so a piece without the parameter stays unsolved wherever it
// stands.
TEST_F(LinkKinds, AMazePieceWithoutAWpParameterTargetsUidZero)
{
    auto game = OpenMaze("", "strays");
    ASSERT_NE(game, nullptr);
    Node* mouse = NodeOnSlot(*game, 1);
    ASSERT_NE(mouse->item, nullptr);
    EXPECT_EQ(Maze::TargetOf(mouse->entry), 0);
    EXPECT_EQ(game->FirstUnsolvedNode(), mouse);
    EXPECT_FALSE(game->IsSolved());
}

TEST_F(LinkKinds, AfterASkipTheMazeWalksItsPiecesToTheirTargets)
{
    auto game = OpenMaze("");
    ASSERT_NE(game, nullptr);
    hom::HOMItem* mouse = NodeOnSlot(*game, 1)->item;
    EXPECT_FALSE(game->IsSolved());
    // Complete only starts the walk; the maze becomes solved some frames later, which is why the
    // test runs frames until then.
    game->Complete();
    EXPECT_NE(game->walking, nullptr);
    EXPECT_FALSE(game->CanSelectNode(NodeOnSlot(*game, 5))) << "no drags during the walk";
    EXPECT_TRUE(FramesUntil(*game, [&] { return game->IsSolved(); }));
    const Node* at = game->NodeOf(mouse);
    ASSERT_NE(at, nullptr);
    EXPECT_EQ(at->slot->UID, 6);
    EXPECT_TRUE(Near(mouse->pos, SlotPos(at)));
    EXPECT_EQ(NodeOnSlot(*game, 5)->item->name, "links_nodecat") << "the cat was home already";
    game.reset();

    // A target no path reaches: said once, and the walk ends.
    auto lost = OpenMaze("", "lost");
    ASSERT_NE(lost, nullptr);
    lost->Complete();
    // This maze cannot become solved, so the wait is for `walking` to clear. The count of one
    // message below would catch a walk that retries and logs again on later frames.
    EXPECT_TRUE(FramesUntil(*lost, [&] { return lost->walking == nullptr; }));
    EXPECT_EQ(log.Count("no path for links_nodemouse to waypoint 9"), 1);
    EXPECT_EQ(NodeOnSlot(*lost, 1)->item->name, "links_nodemouse");
}

// The cat is already on its target, so the hint picks the mouse and takes the first step of its
// path 1-2-3-6, to slot 2.
TEST_F(LinkKinds, AMazeHintMovesTheFirstUnsolvedPieceOneSlot)
{
    auto game = OpenMaze("");
    ASSERT_NE(game, nullptr);
    hom::HOMItem* mouse = NodeOnSlot(*game, 1)->item;
    EXPECT_EQ(game->ShowHint(0), 2);
    EXPECT_EQ(game->NodeOf(mouse)->slot->UID, 2);
    EXPECT_TRUE(Near(mouse->pos, SlotPos(game->NodeOf(mouse))));
}

TEST_F(LinkKinds, MazePiecesTurnToTheirHeadingUnlessNoRotate)
{
    for (const char* parameters : {"", ",NoRotate"}) {
        SCOPED_TRACE(parameters);
        auto game = OpenMaze(parameters);
        ASSERT_NE(game, nullptr);
        const bool turning = game->noRotate == false;
        // One rotator for the mouse and one for the cat; with NoRotate none are made and the
        // rotation stays 0.
        EXPECT_EQ(game->rotators.size(), turning ? 2u : 0u);
        hom::HOMItem* mouse = NodeOnSlot(*game, 1)->item;
        // Along the top: 1 to 2.
        const math::Vec2 from = CentreOf(mouse);
        const math::Vec2 to = from + math::Vec2(0.2f, 0.0f);
        Frame(*game, from, Up);
        Frame(*game, from, Down);
        // The pointer reaches slot 2 on frame 20 and rests there for 40 more, giving the piece
        // time to walk after it before the release.
        for (int i = 1; i <= 60; ++i)
            Frame(*game, from + (to - from) * (static_cast<float>(std::min(i, 20)) / 20.0f));
        Frame(*game, to, Up);
        for (int i = 0; i < 60; ++i)
            Frame(*game, to);
        EXPECT_EQ(game->NodeOf(mouse)->slot->UID, 2) << "walked along its link";
        EXPECT_TRUE(Near(mouse->pos, SlotPos(game->NodeOf(mouse)), 2e-3f));
        // A walk to the right is a heading of 90 degrees. The half degree allows for a turn that
        // has not quite settled.
        EXPECT_NEAR(mouse->rotation, turning ? 90.0f : 0.0f, 0.5f) << "the heading of the walk";
        game->Close();
    }
}

} // namespace
