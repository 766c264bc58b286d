// Shuffles: tiles flying one after another from a point to their places,
// or all at once to a point where they rest a moment; a sound per arrival.
#include <gtest/gtest.h>

#include <vector>

#include "engine/gameflow/game_flow_manager.h"
#include "hom/tabletop/table_shuffle.h"
#include "tests/hom/tabletop/table_kit.h"
#include "tests/support/recording_audio.h"
#include "tests/support/temp_dir.h"

namespace {

using tablekit::KitTable;
using tablekit::KitTile;

// Gives each test three tiles in a row on a table, and an audio backend that records its calls, so
// that sounds can be counted. The table holds the tiles; tiles_ merely points to them.
class TableShuffleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The sounds are files of the program folder.
        ASSERT_TRUE(dir_.WriteFile("shuffle.ogg", "sound"));
        ASSERT_TRUE(dir_.WriteFile("tick.ogg", "sound"));
        audio_.Init("", false);
        // Shuffles play their sounds through this manager, so the recorder has to be in place
        // before one runs.
        gameflow::GameFlowManager::Get().SetBackends(&audio_, nullptr);
        table_.SetCellSize({0.1f, 0.1f});
        // Screen positions 0.25 apart along x from the start point (0, 0).
        for (const int32_t column : {5, 10, 15}) {
            // Anchors are 0.05 apart, so columns 5, 10 and 15 lie at 0.25, 0.5 and 0.75.
            tiles_.push_back(table_.Put(0, column, 0));
            ASSERT_NE(tiles_.back(), nullptr);
        }
    }
    // The manager outlives the fixture, so it must let go of audio_ before that member is
    // destroyed.
    void TearDown() override { gameflow::GameFlowManager::Get().SetBackends(nullptr, nullptr); }

    // Ticks until the shuffle finishes; the number of ticks, 0 when it never does.
    static int TicksToFinish(tabletop::TableShuffle& shuffle, float dt)
    {
        // The limit turns a shuffle that does not end into the result 0, which the callers' checks
        // reject, instead of a hanging test.
        for (int tick = 1; tick <= 1000; ++tick) {
            shuffle.Tick(dt);
            if (shuffle.IsFinished())
                return tick;
        }
        return 0;
    }

    testkit::TempDir dir_;
    testkit::WorkingFolder here_{dir_.Path()};
    testkit::RecordingAudio audio_;
    KitTable table_;
    std::vector<KitTile*> tiles_;
};

// Entries added with false do not fly. The first tick passes over all three at once, which makes
// one step and so one sound, not three.
TEST_F(TableShuffleTest, OnlyStillEntriesFinishOnTheFirstTickWithOneSound)
{
    tabletop::TableShuffle shuffle;
    shuffle.soundName = "shuffle.ogg";
    for (KitTile* tile : tiles_)
        shuffle.AddTile(tile, false);
    EXPECT_TRUE(shuffle.IsFinished()) << "finished until started";
    shuffle.Start({0.0f, 0.0f}, 1.0f);
    EXPECT_FALSE(shuffle.IsFinished());
    EXPECT_EQ(TicksToFinish(shuffle, 0.1f), 1);
    EXPECT_EQ(audio_.Count("PlaySound(shuffle.ogg"), 1);
}

TEST_F(TableShuffleTest, TilesArriveOneAfterAnotherWithASoundEach)
{
    tabletop::TableShuffle shuffle;
    shuffle.soundName = "shuffle.ogg";
    shuffle.AddTile(tiles_[0], true);
    shuffle.AddTile(tiles_[2], false);
    // Added last but put at the front, so the order of flight is tiles_[1], tiles_[0] and then the
    // still tiles_[2].
    shuffle.AddTileFront(tiles_[1], true); // 0.48 away, flies first
    shuffle.Start({0.02f, 0.0f}, 1.0f);
    int tick = 0;
    std::vector<int> stepTicks;
    while (!shuffle.IsFinished() && tick < 100) {
        shuffle.Tick(0.1f);
        ++tick;
        // HasStepped speaks of the latest tick alone, so it is read after each one; TicksToFinish
        // would lose that.
        if (shuffle.HasStepped())
            stepTicks.push_back(tick);
    }
    // 0.48 away at 0.1 a tick: there on the fifth tick; then 0.23 away: the third tick after.
    EXPECT_EQ(stepTicks, (std::vector<int>{5, 8})) << "the last arrival steps past the still entry";
    EXPECT_EQ(tick, 8);
    EXPECT_EQ(audio_.Count("PlaySound(shuffle.ogg"), 2);
    EXPECT_FLOAT_EQ(shuffle.GetEntries().back().current.x, 0.75f) << "a still entry keeps its place";
}

TEST_F(TableShuffleTest, ATileAQuarterAwayAtSpeedOneArrivesOnTheThirdTick)
{
    tabletop::TableShuffle shuffle;
    shuffle.AddTile(tiles_[0], true);
    shuffle.Start({0.0f, 0.0f}, 1.0f);
    // The tile covers 0.1 a tick and needs 2.5 of them, so it arrives during the third. The check
    // below shows that it stops exactly on its place and does not overshoot to 0.3.
    EXPECT_EQ(TicksToFinish(shuffle, 0.1f), 3);
    EXPECT_FLOAT_EQ(shuffle.GetEntries().front().current.x, 0.25f);
    EXPECT_EQ(audio_.Count("PlaySound"), 0) << "no sound without a name";
}

TEST_F(TableShuffleTest, WithoutRestartASoundIsNotCutShort)
{
    for (const bool restart : {true, false}) {
        audio_.calls.clear();
        {
            // The inner block ends the shuffle's life before the last count, so the calls made by
            // its destruction can be told from those made while it ran.
            tabletop::TableShuffle shuffle;
            shuffle.soundName = "tick.ogg";
            shuffle.restartSound = restart;
            for (KitTile* tile : tiles_)
                shuffle.AddTile(tile, true);
            // At 10 units a tick each tile arrives within its own tick, so three arrivals follow
            // closely. With restart the second and third stop the running sound and play it again:
            // 3 plays, 2 stops. Without it the sound still playing is left alone: 1 play, no stop.
            shuffle.Start(tiles_[0]->GetScreenPosition(), 100.0f);
            ASSERT_GT(TicksToFinish(shuffle, 0.1f), 0);
            EXPECT_EQ(audio_.Count("PlaySound(tick.ogg"), restart ? 3 : 1) << restart;
            EXPECT_EQ(audio_.Count("StopChannel"), restart ? 2 : 0) << restart;
        }
        EXPECT_EQ(audio_.Count("StopChannel"), restart ? 2 : 1) << "the end stops a sound left playing";
    }
}

TEST_F(TableShuffleTest, WithVisibleAtStartOffOnlyTilesWhoseTurnCameAreDrawn)
{
    tabletop::TableShuffle shuffle(false);
    for (KitTile* tile : tiles_)
        shuffle.AddTile(tile, true);
    shuffle.Start({0.0f, 0.0f}, 1.0f);
    // Before the first tick no turn has come, not even that of the first tile, so nothing may be
    // drawn.
    shuffle.Render();
    for (KitTile* tile : tiles_)
        EXPECT_TRUE(tile->drawnAt.empty());
    for (int tick = 0; tick < 4; ++tick)
        shuffle.Tick(0.1f); // the first has arrived, the second is on its way
    for (KitTile* tile : tiles_)
        tile->drawnAt.clear();
    shuffle.Render();
    EXPECT_EQ(tiles_[0]->drawnAt.size(), 1u);
    ASSERT_EQ(tiles_[1]->drawnAt.size(), 1u);
    // The first tile used up three of the four ticks; the fourth moved the second one 0.1 away
    // from the starting point.
    EXPECT_FLOAT_EQ(tiles_[1]->drawnAt[0].x, 0.1f);
    EXPECT_TRUE(tiles_[2]->drawnAt.empty());

    tabletop::TableShuffle shown;
    for (KitTile* tile : tiles_) {
        tile->drawnAt.clear();
        shown.AddTile(tile, true);
    }
    shown.Start({0.0f, 0.0f}, 1.0f);
    shown.Render();
    for (KitTile* tile : tiles_)
        EXPECT_EQ(tile->drawnAt.size(), 1u) << "visible at start: all wait on the point";
}

TEST_F(TableShuffleTest, TheParallelShuffleHoldsTheGatheredTiles)
{
    struct Case {
        float startX; // the point the tiles gather to
        float dt;
        int ticks;
    };
    // Tiles at 0.25, 0.5 and 0.75; from 0.2 the farthest is 0.55 away. It
    // arrives on tick 7, 3 or 19, and the hold of 0.2 s runs out after it.
    for (const Case& c : {Case{0.2f, 0.08f, 7 + 2}, Case{0.2f, 0.25f, 3}, Case{0.2f, 0.03f, 19 + 6}}) {
        tabletop::TableShuffleParallel shuffle;
        for (KitTile* tile : tiles_)
            shuffle.AddTile(tile, true);
        shuffle.Start({c.startX, 0.0f}, 1.0f);
        EXPECT_EQ(TicksToFinish(shuffle, c.dt), c.ticks) << "dt " << c.dt;
        // Here Start names the goal and not the origin: the tiles leave their own places and end
        // together on that point.
        for (const auto& entry : shuffle.GetEntries())
            EXPECT_FLOAT_EQ(entry.current.x, c.startX);
    }
    tabletop::TableShuffleParallel fast;
    fast.AddTile(tiles_[2], true);
    fast.Start({0.0f, 0.0f}, 100.0f);
    // The hold takes 4 ticks of 0.06, since three make just 0.18, and the arrival is the first of
    // them.
    EXPECT_EQ(TicksToFinish(fast, 0.06f), 4) << "there on the first tick, then held 0.2 s";

    tabletop::TableShuffleParallel there;
    there.AddTile(tiles_[0], true);
    there.Start(tiles_[0]->GetScreenPosition(), 1.0f);
    // With no way to fly there is no hold either: a tick of 0.01 could not have used up 0.2 s.
    EXPECT_EQ(TicksToFinish(there, 0.01f), 1) << "already on the point";
    tiles_[0]->drawnAt.clear();
    // A finished shuffle still draws its tiles when asked, so they do not vanish before the owner
    // drops it.
    there.Render();
    EXPECT_EQ(tiles_[0]->drawnAt.size(), 1u);
}

} // namespace
