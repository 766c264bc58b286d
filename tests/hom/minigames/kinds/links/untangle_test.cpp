// Untangle: a round ends on the drop that leaves no crossing (a shared node
// left within half a degree counts as one, and one link never ends a
// round), the hints (switched off by DisableHint, even with the value 0;
// the solution shown for four seconds, which a second hint does not
// restart), the skip, and the round kept by the one-number save record.
#include <cmath>

#include "hom/items/hom_item.h"
#include "hom/minigames/kinds/links/hom_minigame_untangle.h"
#include "tests/hom/minigames/kinds/links/links_kit.h"

namespace {

using linkkit::Node;
using Untangle = hom::HOMMinigameUntangle;

// Each test starts with these layouts and an untouched save record, because the fixture is built
// anew for it.
class UntangleTest : public linkkit::LinkTest {
protected:
    UntangleTest()
    {
        // Two strings that cross; solved, they lie side by side.
        const std::vector<linkkit::Spot> cross{{1, 0.3f, 0.3f}, {2, 0.7f, 0.7f}, {3, 0.3f, 0.7f}, {4, 0.7f, 0.3f}};
        // Rounds 1 to 3 of "u" start from the same crossing. "nosol" has it too, but gets no
        // "_solution" layout, for the cases where the solution cannot be loaded.
        for (const char* name : {"u", "u_2", "u_3", "nosol"})
            PutLayout(name, cross, {{1, 2}, {3, 4}});
        // The same UIDs and links as the crossing, with nodes 2 and 4 trading heights, so one
        // string runs at y = 0.3 and the other at 0.7.
        PutLayout("u_solution", {{1, 0.3f, 0.3f}, {2, 0.7f, 0.3f}, {3, 0.3f, 0.7f}, {4, 0.7f, 0.7f}}, {{1, 2}, {3, 4}});
        // From the hub, the second string leaves 0.3 degrees off the first.
        const float off = 0.3f * std::tan(0.3f * 3.14159265f / 180.0f);
        // Node 3 stands 0.3 to the right of the hub and about 0.0016 above its line, which makes
        // the 0.3 degrees. That is under the half degree below which two strings from one node
        // count as crossing.
        PutLayout("fan", {{1, 0.2f, 0.5f}, {2, 0.8f, 0.5f}, {3, 0.5f, 0.5f - off}}, {{1, 2}, {1, 3}});
        PutLayout("one", {{1, 0.3f, 0.5f}, {2, 0.7f, 0.5f}}, {{1, 2}});
        ReadLists(R"(
  { Name = "knots", Item = "knot" },
)");
    }

    std::unique_ptr<Untangle> Tangle(const std::string& layoutName, const std::string& parameters = "",
                                     const std::string& extra = "")
    {
        return Open<Untangle>("untangle", "knots", layoutName, parameters, extra);
    }
    static math::Vec2 Centre(const Node* node) { return CentreOf(node->item); }
    // Frames of the given length with the pointer at rest.
    void Wait(Untangle& game, float seconds, float step = 0.25f)
    {
        // The slack keeps a rounded sum from adding a frame: 1.5 seconds in steps of 0.25 are six
        // frames. The pointer rests in the corner, away from the nodes.
        for (float t = 0.0f; t < seconds - 1e-4f; t += step)
            Frame(game, {0.02f, 0.02f}, Keep, step);
    }

    // The record outlives the games a test opens, so one game can save to it and the next can read
    // it.
    linkkit::SaveLinks saveLinks{"untangle"};
};

TEST_F(UntangleTest, ARoundEndsOnTheDropThatLeavesNoCrossing)
{
    auto game = Tangle("fan");
    ASSERT_NE(game, nullptr);
    ASSERT_EQ(game->links.size(), 2u);
    EXPECT_FALSE(game->IsRoundSolved()) << "a shared node within half a degree is a crossing";
    Node* third = NodeOnSlot(*game, 3);
    // The new place is on the line from (0.2, 0.5) to (0.8, 0.5), so the angle between the strings
    // is zero and the drop wins nothing.
    Drag(*game, third->item, {0.6f, 0.5f});
    EXPECT_EQ(game->round, 0) << "along the first string: still a crossing";
    Drawn();
    EXPECT_FALSE(game->IsSolved());
    // From the hub this is 0.3 across and 0.2 up, about 34 degrees off the first string and far
    // beyond the half degree.
    Drag(*game, third->item, {0.5f, 0.3f});
    EXPECT_EQ(game->round, 1) << "the drop that pulled them apart won";
    EXPECT_TRUE(game->IsSolved());
    EXPECT_TRUE(FramesUntil(*game, [&] { return game->IsRoundComplete() || game->done; }));
    EXPECT_TRUE(game->solved);

    // Each row read replaces the table an open minigame reads: one at a time.
    game.reset();
    auto single = Tangle("one");
    ASSERT_NE(single, nullptr);
    ASSERT_EQ(single->links.size(), 1u);
    // The drop is made so that the round has its chance to end. With one link there is no pair to
    // compare, and that must not pass for a solved tangle.
    Drag(*single, NodeOnSlot(*single, 2)->item, {0.7f, 0.3f});
    EXPECT_FALSE(single->IsRoundSolved()) << "one string alone never ends a round";
    EXPECT_EQ(single->round, 0);
}

TEST_F(UntangleTest, DisableHintWithAnyValueTurnsHintsOffAndAHintPointsAtACrossing)
{
    struct Case {
        const char* parameters;
        int32_t answer;
    };
    // ShowHint answers 2 when a hint is given and 0 when there is none. The setting works by being
    // present, so the value 0 turns hints off just as the bare name does. The value -1 reads as
    // not set.
    const Case cases[] = {{"", 2}, {"DisableHint[0]", 0}, {"DisableHint", 0}, {"DisableHint[-1]", 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.parameters);
        auto game = Tangle("u", c.parameters);
        ASSERT_NE(game, nullptr);
        EXPECT_EQ(game->ShowHint(0), c.answer);
        game->Close();
    }
    auto untangled = Tangle("u_solution");
    ASSERT_NE(untangled, nullptr);
    EXPECT_EQ(untangled->ShowHint(0), 0) << "nothing crosses: no hint";
}

TEST_F(UntangleTest, TheHintsTravelWeightGoesThereStaysAndComesBack)
{
    // The weight rises over the first quarter, stays at 1 up to three quarters and falls over the
    // last. At 0.125, half of the first quarter has gone and the weight is 0.5; over four seconds
    // the stages take one, two and one seconds.
    const struct {
        float p;
        float w;
    } cases[] = {{0.0f, 0.0f},  {0.125f, 0.5f}, {0.25f, 1.0f}, {0.5f, 1.0f},
                 {0.75f, 1.0f}, {0.875f, 0.5f}, {1.0f, 0.0f}};
    for (const auto& c : cases)
        EXPECT_NEAR(Untangle::HintWeight(c.p), c.w, 1e-5f) << c.p;
}

TEST_F(UntangleTest, ALayoutHintShowsTheSolutionForFourSecondsAndAnotherHintGivesNothing)
{
    auto game = Tangle("u", "UseLayoutHint[0]");
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(game->useLayoutHint) << "the value 0 switches it on";
    Node* second = NodeOnSlot(*game, 2);
    const math::Vec2 start = Centre(second);
    ASSERT_EQ(game->ShowHint(0), 2);
    EXPECT_FALSE(game->IsIdle());
    EXPECT_FALSE(game->CanReset());
    // At 1.5 of the four seconds the nodes have arrived and are being held on the solution.
    Wait(*game, 1.5f);
    EXPECT_TRUE(Near(Centre(second), {0.7f, 0.3f})) << "on its solved place";
    // No strings cross at this moment, but these are borrowed places: counting them would let a
    // hint win the round.
    EXPECT_FALSE(game->IsRoundSolved()) << "not while the solution is shown";
    EXPECT_EQ(game->ShowHint(0), 0) << "a hint during the hint";
    // This makes 4.25 seconds since the first hint but 2.75 since the refused one. Had that one
    // restarted the time, the node would still be on its solved place.
    Wait(*game, 2.75f);
    EXPECT_TRUE(Near(Centre(second), start)) << "back where it was after four seconds";
    EXPECT_FALSE(game->SolutionRunning());
    EXPECT_EQ(game->round, 0);
    EXPECT_EQ(game->ShowHint(0), 2) << "the next hint";

    game.reset();
    auto missing = Tangle("nosol", "UseLayoutHint");
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->ShowHint(0), 0);
    EXPECT_TRUE(log.Contains("Failed to load layout layouts/nosol_solution.lua for minigame hint!!!"));
}

TEST_F(UntangleTest, TheSkipMovesTheNodesToTheSolutionOrEndsAtOnceWithoutOne)
{
    auto game = Tangle("u", "UseLayoutHint");
    ASSERT_NE(game, nullptr);
    // With a solution layout the skip starts a movement, and the game counts as solved when the
    // nodes have arrived, not at the call.
    game->Complete();
    EXPECT_TRUE(game->SolutionRunning());
    EXPECT_FALSE(game->IsSolved());
    Wait(*game, 1.25f);
    EXPECT_TRUE(Near(Centre(NodeOnSlot(*game, 2)), {0.7f, 0.3f}));
    // Nodes 2 and 4 are the two that differ between the layouts, so these checks cover all that
    // has to move.
    EXPECT_TRUE(Near(Centre(NodeOnSlot(*game, 4)), {0.7f, 0.7f}));
    EXPECT_TRUE(game->IsSolved());
    EXPECT_TRUE(FramesUntil(*game, [&] { return game->IsRoundComplete() || game->done; }));
    EXPECT_TRUE(game->solved);

    game.reset();
    // The "u_solution" layout exists, but without UseLayoutHint the skip does not use it and
    // solves the game with the nodes where they are.
    auto plain = Tangle("u");
    ASSERT_NE(plain, nullptr);
    const math::Vec2 start = Centre(NodeOnSlot(*plain, 2));
    plain->Complete();
    EXPECT_TRUE(plain->IsSolved());
    EXPECT_TRUE(Near(Centre(NodeOnSlot(*plain, 2)), start)) << "no node moves";
}

TEST_F(UntangleTest, TheRoundIsSavedAndARestoredOneOpensItsOwnLayout)
{
    {
        auto game = Tangle("u", "", ", Rounds = 3");
        ASSERT_NE(game, nullptr);
        EXPECT_TRUE(game->freshStart) << "nothing stored yet";
        // The second knot pulled up past the fourth: the strings part.
        Drag(*game, NodeOnSlot(*game, 2)->item, {0.9f, 0.2f});
        // At x = 0.7 the first string now passes at about y = 0.23, above the fourth knot at 0.3,
        // so the two no longer meet and the drop wins round one.
        ASSERT_EQ(game->round, 1);
        ASSERT_TRUE(game->SaveState(game->data));
    }
    // The record holds the index of the round to play, counted from zero: 1 stands for the second
    // round.
    EXPECT_EQ(saveLinks.record->value, 1);

    struct Case {
        int32_t stored;
        int32_t round;
        const char* file;
        bool restored;
    };
    // With Rounds = 3 the valid indexes are 0 to 2, so 3 is the first one refused and the game
    // falls back to round 0. A stored 0 is valid but opens like a new game, with freshStart set.
    const Case cases[] = {{2, 2, "layouts/u_3.lua", true},
                          {1, 1, "layouts/u_2.lua", true},
                          {0, 0, "layouts/u.lua", false},
                          {99, 0, "layouts/u.lua", false},
                          {3, 0, "layouts/u.lua", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        saveLinks.record->value = c.stored;
        // The record has its own mark for holding nothing, so it is cleared along with setting the
        // value.
        saveLinks.record->empty = false;
        auto game = Tangle("u", "", ", Rounds = 3");
        ASSERT_NE(game, nullptr);
        EXPECT_EQ(game->round, c.round);
        ASSERT_NE(game->layout, nullptr);
        EXPECT_EQ(game->layout->path, c.file);
        EXPECT_EQ(game->freshStart, !c.restored);
        EXPECT_EQ(game->nodes.size(), 4u);
        EXPECT_EQ(game->links.size(), 2u);
    }
    EXPECT_TRUE(log.Contains("Stored round 99 of minigame links is outside 0 to 2; the puzzle starts afresh"));
    EXPECT_TRUE(log.Contains("Stored round 3 of minigame links is outside 0 to 2"));
}

TEST_F(UntangleTest, AResetPutsEveryNodeBackOnItsWaypoint)
{
    auto game = Tangle("u");
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(game->CanReset());
    Node* first = NodeOnSlot(*game, 1);
    // From (0.5, 0.1) to (0.7, 0.7) the string still cuts the other one, at (0.6, 0.4). The drop
    // therefore wins nothing and the reset acts on the same round.
    Drag(*game, first->item, {0.5f, 0.1f});
    ASSERT_FALSE(Near(Centre(first), {0.3f, 0.3f}));
    Drawn();
    game->Reset(nullptr);
    EXPECT_TRUE(Near(Centre(first), {0.3f, 0.3f}));
    // The first link starts at node 1, so its first point must return with the node.
    EXPECT_TRUE(Near(game->links.front()->points.front(), {0.3f, 0.3f})) << "the lines follow";
}

} // namespace
