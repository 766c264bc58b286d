// Automators: the click automator's handling of the minigame's answers and
// of the item lock, the jigsaw automator's durations, and the queue in
// which only the head runs.
#include <gtest/gtest.h>

#include "hom/sys_opt/hom_interaction_manager.h"
#include "hom/minigames/hom_minigame_automators.h"
#include "tests/hom/minigames/minigame_kit.h"

namespace {

using minikit::Heard;
using minikit::Journal;
using Clicks = hom::HOMMinigameAutomateClicks;
using Jigsaw = hom::HOMMinigameAutomateJigsaw;

// Runs automators on a test minigame by calling its Tick and compares what the minigame heard,
// tick by tick. The constructor makes the game and two items, whose order in the list is the order
// of the clicks. AddAutomator puts an automator in the game's queue, and Run then returns one
// journal for each tick. The journal behind Heard is shared, so it has to be emptied before a tick
// that is to be judged alone.
class MinigameAutomatorsTest : public minikit::MinigameTest {
protected:
    MinigameAutomatorsTest() : game(Create("single"))
    {
        for (const char* name : {"first", "second"})
            items.push_back(itemkit::AddTestItem(room, name, 0, 0, 10, 10));
    }
    // The clicks the minigame heard in each of `ticks` ticks of dt.
    std::vector<Journal> Run(int ticks, float dt)
    {
        std::vector<Journal> frames;
        for (int i = 0; i < ticks; ++i) {
            // Emptied before the tick, so that a frame holds nothing from the one before and a
            // tick without clicks gives an empty journal.
            Heard().clear();
            game->Tick(dt);
            frames.push_back(Heard());
        }
        return frames;
    }

    std::unique_ptr<minikit::TestMinigame> game;
    std::vector<hom::HOMItem*> items;
};

TEST_F(MinigameAutomatorsTest, ClickResultsDecideWhatIsClickedNext)
{
    struct Case {
        const char* what;
        int32_t firstAnswer;
        bool immediate;
        std::vector<Journal> frames; // 0.3 s each
    };
    // With an interval of 0, one tick of 0.3 s is enough for one click. The last click and the end
    // of the automator fall in the same tick. The swallowed case runs six ticks, two more than the
    // four tries after which a refused item is given up.
    const Case cases[] = {
        {"taken: one click an interval", 1, false,
         {{"click first"}, {"click second", "automator done"}, {}}},
        {"taken at once", 1, true, {{"click first", "click second", "automator done"}, {}}},
        {"refused: four tries, then the next item", 0, false,
         {{"click first"}, {"click first"}, {"click first"}, {"click first"}, {"click second", "automator done"}}},
        {"swallowed: tried again without end", 3, false,
         {{"click first"}, {"click first"}, {"click first"}, {"click first"}, {"click first"}, {"click first"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Just the first item gets an answer set here; the second keeps the test minigame's
        // default, which moves the automator on.
        game->clickResults = {{"first", c.firstAnswer}};
        game->AddAutomator(Clicks::Create(game.get(), items, 0.0f, c.immediate));
        EXPECT_TRUE(game->IsBusy()) << "the player waits";
        EXPECT_EQ(Run(static_cast<int>(c.frames.size()), 0.3f), c.frames);
        // The swallowed case is still running at this point, and an automator left at the head of
        // the queue would hold up those added later.
        game->ClearAutomators(false);
    }
}

TEST_F(MinigameAutomatorsTest, TheIntervalAndTheItemLock)
{
    game->AddAutomator(Clicks::Create(game.get(), items, 0.5f, false));
    // Two ticks of 0.25 take exactly 0.5 off the interval, without rounding. The click comes once
    // the countdown has gone past zero, which takes the extra 0.01 below.
    EXPECT_EQ(Run(2, 0.25f), (std::vector<Journal>{{}, {}})) << "exactly used up is not yet run out";
    EXPECT_EQ(Run(1, 0.01f), (std::vector<Journal>{{"click first"}}));

    hom::HOMInteractionManager& interaction = hom::HOMInteractionManager::Get();
    // The interaction manager is shared by the whole program, so the lock must be popped again
    // before the test ends.
    interaction.PushLock(hom::HOMInteractionManager::kLockItems);
    EXPECT_EQ(Run(3, 1.0f), (std::vector<Journal>{{}, {}, {}})) << "no click and no countdown while locked";
    interaction.PopLock(hom::HOMInteractionManager::kLockItems);
    EXPECT_EQ(Run(1, 0.49f), (std::vector<Journal>{{}})) << "the countdown goes on where it was";
    // 0.49 + 0.02 = 0.51 is more than the interval of 0.5, so the three locked seconds in between
    // have not counted.
    EXPECT_EQ(Run(1, 0.02f), (std::vector<Journal>{{"click second", "automator done"}}));
}

TEST_F(MinigameAutomatorsTest, AnEmptyListIsDoneInItsFirstTickAndTheNextStartsThen)
{
    auto* empty = Clicks::Create(game.get(), {}, 0.0f, false);
    auto* next = Clicks::Create(game.get(), items, 0.0f, true);
    game->AddAutomator(empty);
    game->AddAutomator(next);
    // The head of the queue starts as soon as it is added, not at the next tick; the second
    // automator waits its turn.
    EXPECT_TRUE(empty->started);
    EXPECT_FALSE(next->started);
    EXPECT_EQ(Run(1, 0.01f), (std::vector<Journal>{{"automator done"}}));
    EXPECT_TRUE(next->started) << "started in the frame the first went";
    // The second automator was started in the previous tick but did not click in it; its clicks
    // come one tick later, both at once because it is immediate.
    EXPECT_EQ(Run(1, 0.01f), (std::vector<Journal>{{"click first", "click second", "automator done"}}));
    EXPECT_FALSE(game->IsBusy());
}

TEST_F(MinigameAutomatorsTest, JigsawMovesTakeTheirSquaredDistanceUpToThreeSeconds)
{
    struct Case {
        math::Vec2 start, target;
        float duration;
    };
    // The duration is x * x + y * y of the way, with no square root, and at most 3: 0.09 + 0.16 =
    // 0.25, 1 + 1 = 2, while 9 and 4 + 1 = 5 are both cut to 3.
    const Case cases[] = {
        {{0.1f, 0.1f}, {0.1f, 0.1f}, 0.0f},
        {{0.0f, 0.0f}, {0.3f, 0.4f}, 0.25f},
        {{0.0f, 0.0f}, {1.0f, 1.0f}, 2.0f},
        {{0.0f, 0.0f}, {3.0f, 0.0f}, 3.0f},
        {{2.0f, 0.0f}, {0.0f, 1.0f}, 3.0f},
    };
    std::vector<std::unique_ptr<Jigsaw::PieceMove>> moves;
    for (const Case& c : cases) {
        auto move = std::make_unique<Jigsaw::PieceMove>();
        move->item = itemkit::AddTestItem(room, "plain", 0, 0, 10, 10);
        move->start = c.start;
        move->target = c.target;
        moves.push_back(std::move(move));
    }
    // The moves now belong to the automator, so from here on they are reached through its pieces.
    Jigsaw* jigsaw = Jigsaw::Create(game.get(), std::move(moves));
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_FLOAT_EQ(jigsaw->pieces[i]->countdown.duration, cases[i].duration) << i;

    // Kept apart from the automator, because the item is read again after the automator is done.
    hom::HOMItem* second = jigsaw->pieces[1]->item;
    game->AddAutomator(jigsaw);
    // 0.125 is half of the second move's 0.25 s, so the piece stands at half of (0.3, 0.4).
    game->Tick(0.125f);
    EXPECT_NEAR(second->pos.x, 0.15f, 1e-5f) << "half way";
    EXPECT_NEAR(second->pos.y, 0.2f, 1e-5f);
    EXPECT_TRUE(jigsaw->IsItemBusy(second));
    EXPECT_FALSE(jigsaw->IsItemBusy(jigsaw->pieces[0]->item)) << "a move of no length snaps home at once";
    EXPECT_FLOAT_EQ(jigsaw->pieces[0]->item->pos.x, 0.1f);
    EXPECT_TRUE(game->IsItemBusy(second, 0));

    Heard().clear();
    // 0.125 + 2.8 = 2.925 s is still short of the three seconds; the next 0.1 goes past them and
    // ends the automator.
    game->Tick(2.8f);
    EXPECT_TRUE(Heard().empty()) << "the longest move runs three seconds";
    game->Tick(0.1f);
    EXPECT_EQ(Heard(), (Journal{"automator done"}));
    EXPECT_FLOAT_EQ(second->pos.x, 0.3f);
}

} // namespace
