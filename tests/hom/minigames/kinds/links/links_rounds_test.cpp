// The links kinds in rounds: the round count, the round ranges of the item
// list, the fade out, the next layout once the animations end and the fade
// in; and link match: the items over the waypoints, the link pattern and
// the skip.
#include "hom/items/hom_item.h"
#include "hom/minigames/kinds/links/hom_minigame_linkmatch.h"
#include "tests/hom/minigames/kinds/links/links_kit.h"

namespace {

using linkkit::Node;
using linkkit::PlainRounds;
using Match = hom::HOMMinigameLinkMatch;

// Every test below opens its games from the layouts and item lists set up here. Link match tests
// share them through a derived class.
class LinkRounds : public linkkit::LinkTest {
protected:
    LinkRounds()
    {
        // The four layouts have the same nodes and link, so the layout path is what tells one
        // round from the next. Round 1 opens "r", round 2 "r_2", and so on.
        for (const char* name : {"r", "r_2", "r_3", "r_4"})
            PutLayout(name, {{1, 0.3f, 0.5f}, {2, 0.7f, 0.5f}}, {{1, 2}});
        // RoundMin and RoundMax count from one, so the bead belongs to the second and third
        // rounds. In link match the CustomData of an entry names the waypoint its item belongs to.
        ReadLists(R"(
  { Name = "pegs", Item = "peg" },
  { Name = "ranged", Item = "peg" },
  { Name = "ranged", Item = "bead", CustomData = "1", IsStatic = true, RoundMin = 2, RoundMax = 3 },
  { Name = "pair", Item = "peg_a", CustomData = "1" },
  { Name = "pair", Item = "peg_b", CustomData = "2" },
  { Name = "pair", Item = "peg_c", CustomData = "3" },
)");
    }

    // The round won by a drop; the next one up once the lines have faded.
    void WinRound(PlainRounds& game)
    {
        // The flag is up for this one drop and lowered before any frame runs. Left up, it would
        // also make the round that follows count as solved.
        game.solvedNow = true;
        game.DropNode(game.nodes.front());
        game.solvedNow = false;
        ASSERT_TRUE(FramesUntil(game, [&] { return !game.nextRoundPending; }));
    }
    // The dash keeps a comparison readable when no layout is open, where reading the path would go
    // through a null pointer.
    std::string LayoutFile(const hom::HOMMinigameBase& game) { return game.layout ? game.layout->path : "-"; }
};

TEST_F(LinkRounds, TheRowsRoundsAreWonOneAfterAnotherAndTheLastEndsTheGame)
{
    struct Case {
        const char* extra;
        int32_t rounds;
    };
    // A row without Rounds and a row with Rounds = 0 both play one round.
    const Case cases[] = {{"", 1}, {", Rounds = 0", 1}, {", Rounds = 3", 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.extra);
        auto game = Open<PlainRounds>("test_rounds", "pegs", "r", "", c.extra);
        ASSERT_NE(game, nullptr);
        EXPECT_EQ(game->roundCount, c.rounds);
        EXPECT_FALSE(game->StartRound(1)) << "the family plays its rounds itself";
        // Here r counts from zero like the round field, while GetRound counts from one. With
        // Rounds = 3 the last pass has r = 2 and GetRound gives 3, yet IsLastRound stays false
        // until that round is won.
        for (int32_t r = 0; r < c.rounds; ++r) {
            EXPECT_EQ(game->GetRound(), r + 1);
            EXPECT_FALSE(game->IsLastRound()) << "not before the last round is won";
            EXPECT_FALSE(game->IsSolved());
            game->DropNode(game->nodes.front());
            EXPECT_EQ(game->round, r) << "an unsolved drop wins nothing";
            WinRound(*game);
        }
        EXPECT_TRUE(game->IsLastRound());
        EXPECT_TRUE(game->IsSolved());
        // Winning the last round sets IsSolved at once, but the end itself takes some frames, so
        // the solved field is read after this wait.
        EXPECT_TRUE(FramesUntil(*game, [&] { return game->IsRoundComplete() || game->done; }));
        EXPECT_TRUE(game->solved);
        game->Close();
    }
}

TEST_F(LinkRounds, AnEntryOfRoundsTwoToThreeIsPlacedInThoseRoundsOnly)
{
    auto game = Open<PlainRounds>("test_rounds", "ranged", "r", "", ", Rounds = 4");
    ASSERT_NE(game, nullptr);
    std::vector<std::string> onFirst;
    // The list holds a bead entry for rounds 2 to 3, which is r = 1 and r = 2, so waypoint 1
    // should carry peg, bead, bead, peg. No win follows the last pass, which leaves the game in
    // round 4 for the range checks below.
    for (int32_t r = 0; r < 4; ++r) {
        const Node* first = NodeOnSlot(*game, 1);
        ASSERT_NE(first, nullptr);
        onFirst.push_back(first->entry->item);
        EXPECT_EQ(LayoutFile(*game), r == 0 ? "layouts/r.lua" : "layouts/r_" + std::to_string(r + 1) + ".lua");
        if (r < 3)
            WinRound(*game);
    }
    EXPECT_EQ(onFirst, (std::vector<std::string>{"peg", "bead", "bead", "peg"}));
    EXPECT_TRUE(game->IsRoundInRange(4, 4));
    EXPECT_TRUE(game->IsRoundInRange(0, 2)) << "an open range holds in every round";
    // In round 4 a maximum below the minimum does not shut the round out: 3 to 1 still holds. The
    // range 2 to 3 is well formed and has ended, so it fails.
    EXPECT_TRUE(game->IsRoundInRange(3, 1));
    EXPECT_FALSE(game->IsRoundInRange(2, 3));
}

TEST_F(LinkRounds, TheLinesFadeOutTheNextLayoutWaitsForTheAnimationsAndItsLinesFadeIn)
{
    // The recording animation notes what it is told and holds its moves until Land is called, so
    // the test decides when the items have come to rest.
    auto game = Open<PlainRounds>("test_rounds", "pegs", "r", "", ", Rounds = 2, ItemAnim = 'test_record'");
    ASSERT_NE(game, nullptr);
    auto* anim = minikit::RecordingItemAnim::Of(*game);
    ASSERT_NE(anim, nullptr);
    ASSERT_NE(game->linksItem, nullptr);
    EXPECT_FLOAT_EQ(game->linksItem->alpha, 1.0f);
    hom::HOMItem* peg = game->nodes.front()->item;
    // Something still moves when the lines have gone.
    anim->moves.emplace_back(peg, peg->pos);
    // Notes from opening the game are dropped, so that the count of "hide" below covers the win
    // alone.
    anim->notes.clear();

    game->solvedNow = true;
    game->DropNode(game->nodes.front());
    game->solvedNow = false;
    EXPECT_EQ(anim->Heard("hide").size(), 2u) << "every node item is told it goes";
    EXPECT_TRUE(game->fadingOut);
    EXPECT_TRUE(game->IsBusy());
    // The bounds after these frames are wide on purpose: they show a fade under way without fixing
    // its exact curve. The sixty frames that follow are enough to finish it.
    for (int i = 0; i < 30; ++i)
        Frame(*game, {0.0f, 0.0f});
    EXPECT_GT(game->linksItem->alpha, 0.2f);
    EXPECT_LT(game->linksItem->alpha, 0.8f) << "half way out";
    for (int i = 0; i < 60; ++i)
        Frame(*game, {0.0f, 0.0f});
    EXPECT_FLOAT_EQ(game->linksItem->alpha, 0.0f);
    // Two things must end before the next layout is read, the fade and the item animation. Here
    // the first has ended and the second has not, so the old layout has to stay.
    EXPECT_EQ(LayoutFile(*game), "layouts/r.lua") << "the animation still runs";
    EXPECT_TRUE(game->nextRoundPending);

    // Landing the move removes the last thing the round waits for, and a single frame is then
    // enough to open the next layout.
    anim->Land();
    Frame(*game, {0.0f, 0.0f});
    EXPECT_EQ(LayoutFile(*game), "layouts/r_2.lua");
    EXPECT_FALSE(game->nextRoundPending);
    EXPECT_FALSE(game->fadingOut);
    EXPECT_EQ(game->nodes.size(), 2u);
    EXPECT_EQ(game->links.size(), 1u);
    // Checked against a small bound rather than zero, so a fade in that has already begun in this
    // frame still passes.
    EXPECT_LT(game->linksItem->alpha, 0.1f) << "the new lines start faded out";
    EXPECT_TRUE(FramesUntil(*game, [&] { return !game->IsBusy(); }));
    EXPECT_FLOAT_EQ(game->linksItem->alpha, 1.0f);
}

TEST_F(LinkRounds, AWonRoundsEffectEndsTheRoundNotTheGame)
{
    // Both effects are set so the test can tell them apart: winning the first of two rounds must
    // start the WinRoundFX and leave the EndDelayFX alone.
    auto game = Open<PlainRounds>("test_rounds", "pegs", "r", "",
                                  ", Rounds = 2, EndDelayFX = 'burst', WinRoundFX = 'flash'");
    ASSERT_NE(game, nullptr);
    // The journal is shared, so entries made while the game opened are cleared before the win.
    minikit::Heard().clear();
    game->solvedNow = true;
    game->DropNode(game->nodes.front());
    game->solvedNow = false;
    EXPECT_EQ(minikit::Heard(), (minikit::Journal{"effect starts flash"}));
    ASSERT_TRUE(game->IsEndEffectActive(false));
    // The effect is ended by hand. Its end must not be taken for the end of the game, since one of
    // the two rounds is still to be played.
    game->FinishEndEffect(true);
    EXPECT_TRUE(game->IsEndEffectDone());
    EXPECT_FALSE(game->IsRoundComplete()) << "one round of two is won";
    EXPECT_TRUE(FramesUntil(*game, [&] { return !game->nextRoundPending; }));
    EXPECT_EQ(game->GetRound(), 2);
    EXPECT_FALSE(game->IsRoundComplete());
    EXPECT_FALSE(game->done);
}

// --- Link match ---------------------------------------------------------------------------------

class LinkMatchTest : public LinkRounds {
protected:
    // The item put there, as the item animation would, and drawn.
    void CentreOn(const Node* node, float x, float y)
    {
        // SetPos takes the top left corner, so half the item's size is taken off to bring its
        // centre to the given point.
        node->item->SetPos(math::Vec2(x, y) - node->item->size * 0.5f, true);
        Drawn();
    }
};

TEST_F(LinkMatchTest, TwoItemsOnOneWaypointAreMatchedThereOnce)
{
    auto game = Open<Match>("linkmatch", "pair", "r", "");
    ASSERT_NE(game, nullptr);
    ASSERT_EQ(game->nodes.size(), 2u);
    ASSERT_EQ(game->itemSets.size(), 2u);
    Node* a = game->nodes[0];
    Node* b = game->nodes[1];
    CentreOn(a, 0.3f, 0.5f);
    CentreOn(b, 0.3f, 0.5f);
    // The matched fields are filled by IsRoundSolved, so they are read after this call. Both items
    // lie on waypoint 1 here and waypoint 2 is empty.
    EXPECT_FALSE(game->IsRoundSolved());
    EXPECT_EQ(game->itemSets[0]->matched, a) << "the first node in node order";
    EXPECT_EQ(game->itemSets[1]->matched, nullptr) << "the second must cover the other waypoint";

    // Either item on either waypoint: only the pattern counts.
    CentreOn(a, 0.7f, 0.5f);
    EXPECT_TRUE(game->IsRoundSolved());
    // Asking whether the pattern fits does not win the round; the drop does. Which node is dropped
    // makes no difference, as the items already lie right.
    game->DropNode(b);
    EXPECT_TRUE(game->IsSolved());
}

TEST_F(LinkMatchTest, ALinkToAWaypointWithoutAnItemIsNeverSatisfied)
{
    // Three waypoints but two items: waypoint 3 gets none, so the link from 2 to 3 has an end that
    // nothing can cover.
    PutLayout("open", {{1, 0.3f, 0.5f}, {2, 0.5f, 0.5f}, {3, 0.7f, 0.5f}}, {{1, 2}, {2, 3}});
    ReadLists(R"(
  { Name = "two", Item = "peg_a", CustomData = "1" },
  { Name = "two", Item = "peg_b", CustomData = "2" },
)");
    auto game = Open<Match>("linkmatch", "two", "open", "");
    ASSERT_NE(game, nullptr);
    ASSERT_EQ(game->itemSets.size(), 2u);
    EXPECT_TRUE(log.Contains("Could not find items to link 2, 3 !!!"));
    // Both items go on the ends of the link from 1 to 2. That link is satisfied, which leaves the
    // one to waypoint 3 as the reason the round stays open.
    CentreOn(game->nodes[0], 0.3f, 0.5f);
    CentreOn(game->nodes[1], 0.5f, 0.5f);
    EXPECT_FALSE(game->IsRoundSolved()) << "waypoint 3 has no item set";
    // A link without items is a mistake in the design data: it is logged and the game plays on
    // without an assert.
    EXPECT_EQ(log.Count("PROGRAMMER ASSERT"), 0);
}

TEST_F(LinkMatchTest, ItemsStartScatteredOverTheirWaypointsAndTheSkipCentresEveryOne)
{
    PutLayout("tri", {{1, 0.3f, 0.3f}, {2, 0.7f, 0.3f}, {3, 0.5f, 0.7f}}, {{1, 2}, {2, 3}, {3, 1}});
    auto game = Open<Match>("linkmatch", "pair", "tri", "");
    ASSERT_NE(game, nullptr);
    ASSERT_EQ(game->nodes.size(), 3u);
    EXPECT_FALSE(game->IsInteractive()) << "the item animation moves the pieces";
    for (const Node* node : game->nodes) {
        const math::Vec2 at = node->item->GetPos(true);
        // The position is the top left corner, so the size is added for the far edges, with a
        // little slack there for rounding.
        EXPECT_TRUE(at.x >= 0.0f && at.y >= 0.0f && at.x + node->item->size.x <= 1.0f + 1e-4f &&
                    at.y + node->item->size.y <= 1.0f + 1e-4f)
            << "scattered within the play area";
    }
    game->Complete();
    // The skip is held to more than the pattern asks for: each item must end on its own home
    // waypoint, not just on one that completes the links.
    for (const Node* node : game->nodes)
        EXPECT_TRUE(Near(CentreOf(node->item), node->home->GetPos())) << node->home->UID;
    for (const auto* link : game->links)
        EXPECT_TRUE(Near(link->points.front(), CentreOf(link->a->item))) << "the lines follow";
    // The round field counts rounds won, so after the skip it equals the number of rounds, one
    // past the last index.
    EXPECT_EQ(game->round, game->roundCount);
    EXPECT_TRUE(game->IsRoundSolved());
    EXPECT_TRUE(FramesUntil(*game, [&] { return game->IsRoundComplete() || game->done; }));
    EXPECT_TRUE(game->solved);
}

} // namespace
