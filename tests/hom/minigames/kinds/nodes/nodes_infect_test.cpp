// Node infection: waves by links and by screen distance, their spacing,
// use limits with and without UnitCount, the no-moves prompt and regions
// reached by two triggers.
#include "hom/items/kinds/hom_item_text.h"
#include "hom/tables/items/item_data.h"
#include "tests/hom/minigames/kinds/nodes/nodes_kit.h"

namespace {

using Infect = hom::HOMMinigameNodeInfect;
using InfectNode = hom::HOMMinigameNodeInfect::InfectNode;

// Each test opens a node_infect game on one of the item lists and layouts set up here, clicks a
// vial through Use, ticks the waves and compares the values of nodes 1 to 3 through Chain. Cells
// are nodes that carry a value; vials are room items whose infector data gives the value they
// spread, the waypoints they start from and, optionally, a use limit.
class NodeInfect : public nodekit::NodeTest {
protected:
    NodeInfect()
    {
        // A chain A-B-C (1-2-3), B nearer to A than C is to B; 4 apart.
        PutLayout("chain", {{1, 0.2f, 0.5f}, {2, 0.3f, 0.5f}, {3, 0.7f, 0.5f}, {4, 0.5f, 0.9f}}, {{1, 2}, {2, 3}});
        // The vials must be in the room before a game opens, because infector rows name room
        // items. No item called no_vial is added, and the "broken" list relies on that.
        for (const char* name : {"vial_red", "vial_blue", "vial_gold"})
            itemkit::AddSpriteItem(board, name, name, 10, 10, 20, 5)->SetActive(true);
        // Node 4 stands outside the chain with a value of its own, so a fully infected chain does
        // not win: in "chain" red leaves 2, 2, 2 beside a 3. The order of the rows matters as
        // well, since tests pick infectors by index.
        ReadLists(R"(
  { Name = "chain", Item = "cell", CustomData = "uid['1-3'],value[1]" },
  { Name = "chain", Item = "cell", CustomData = "uid[4],value[3]" },
  { Name = "chain", Item = "vial_red", CustomData = "infector[value[2],uid[1]]" },
  { Name = "limited", Item = "cell", CustomData = "uid['1-3'],value[1]" },
  { Name = "limited", Item = "cell", CustomData = "uid[4],value[3]" },
  { Name = "limited", Item = "vial_red", CustomData = "infector[value[2],uid[1],maxuse[2]]" },
  { Name = "limited", Item = "vial_blue", CustomData = "infector[value[1],uid[1]]" },
  { Name = "correct", Item = "vial_red", CustomData = "infector[value[2],uid[1]]" },
  { Name = "correct", Item = "cell", CustomData = "uid['1-3'],value[1]" },
  { Name = "correct", Item = "cell", CustomData = "uid[4],value[2]" },
  { Name = "correct", Item = "vial_gold", CustomData = "infector[value[3],uid[1],maxuse[1]]" },
  { Name = "unlimited", Item = "vial_red", CustomData = "infector[value[2],uid[1]]" },
  { Name = "unlimited", Item = "cell", CustomData = "uid['1-3'],value[1]" },
  { Name = "unlimited", Item = "cell", CustomData = "uid[4],value[2]" },
  { Name = "unlimited", Item = "vial_gold", CustomData = "infector[value[3],uid[1]]" },
  { Name = "twice", Item = "cell", CustomData = "uid['1-3'],value[1]" },
  { Name = "twice", Item = "cell", CustomData = "uid[4],value[3]" },
  { Name = "twice", Item = "vial_red", CustomData = "infector[value[2],uid['1;3']]" },
  { Name = "counted", Item = "cell", CustomData = "uid['1-3'],value[1]" },
  { Name = "counted", Item = "cell", CustomData = "uid[4],value[3]" },
  { Name = "counted", Item = "vial_red", CustomData = "infector[value[2],uid[1],maxuse[2],text['vial_count']]" },
  { Name = "counted", Item = "vial_blue", CustomData = "infector[value[1],uid[1],text['vial_red']]" },
  { Name = "broken", Item = "cell", CustomData = "value[1]" },
  { Name = "broken", Item = "vial_red", CustomData = "infector[]" },
  { Name = "broken", Item = "no_vial", CustomData = "infector[value[2]]" },
  { Name = "broken", Item = "vial_blue", CustomData = "infector[uid[1]]" },
  { Name = "broken", Item = "vial_gold", CustomData = "infector[value[1],uid['nowhere']]" },
)");
    }

    // A missing node gives -99, a value no list uses, so the comparison fails instead of reading
    // through null. The cast is unchecked, so the game passed in must be a node_infect one.
    static int32_t ValueAt(hom::HOMMinigameNodepathBase& game, int32_t uid)
    {
        auto* node = static_cast<InfectNode*>(At(game, uid));
        return node ? node->value : -99;
    }
    static std::vector<int32_t> Chain(hom::HOMMinigameNodepathBase& game)
    {
        return {ValueAt(game, 1), ValueAt(game, 2), ValueAt(game, 3)};
    }
    // The click's answer is 1 for an infector, even one that is used up, 0 for an item that is no
    // infector, and kClickSwallowed while waves run.
    int32_t Use(hom::HOMMinigameBase& game, const char* vial) { return Click(game, board.FindItem(vial, false, nullptr)); }
};

TEST_F(NodeInfect, WavesFollowLinksOrRoundedScreenDistanceAtTheirInterval)
{
    struct Case {
        const char* parameters;
        float interval;
        std::vector<std::vector<int32_t>> waves;
    };
    // The three-wave split is the same by links and by distance: from node 1, node 2 is 0.1 of the
    // screen away and node 3 is 0.5. VariableInfectTime gives a full second per wave, and 0.01 / 3
    // already lies below the cap, so it stays as it is.
    const Case cases[] = {
        // Three waves: 1 s / 3 is capped to 0.1 s.
        {"UsePathSpread", 0.1f, {{2, 1, 1}, {2, 2, 1}, {2, 2, 2}}},
        {"", 0.1f, {{2, 1, 1}, {2, 2, 1}, {2, 2, 2}}},
        {"VariableInfectTime", 1.0f, {{2, 1, 1}, {2, 2, 1}, {2, 2, 2}}},
        {"InfectTime[0.01]", 0.01f / 3.0f, {{2, 1, 1}, {2, 2, 1}, {2, 2, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.parameters);
        auto game = Open<Infect>("node_infect", "chain", "chain", c.parameters);
        ASSERT_NE(game, nullptr);
        ASSERT_EQ(Chain(*game), (std::vector<int32_t>{1, 1, 1}));
        // The picture name is the item name followed by the node's value, so an infection from 1
        // to 2 also changes cell1 to cell2.
        EXPECT_EQ(At(*game, 1)->item->image, "cell1");
        EXPECT_EQ(Use(*game, "vial_red"), 1);
        EXPECT_NEAR(game->waveInterval, c.interval, 1e-6f);
        EXPECT_TRUE(game->IsBusy());
        EXPECT_EQ(Use(*game, "vial_red"), hom::HOMMinigameBase::kClickSwallowed) << "while the waves run";
        // The trigger node waits too: half an interval after the click nothing has changed, not
        // even node 1.
        game->Tick(c.interval * 0.5f);
        EXPECT_EQ(Chain(*game), (std::vector<int32_t>{1, 1, 1}));
        for (const auto& wave : c.waves) {
            // A tick slightly longer than the interval releases one wave in spite of float
            // rounding: node 1 first, then 2, then 3.
            game->Tick(c.interval * 1.0001f);
            EXPECT_EQ(Chain(*game), wave);
        }
        EXPECT_FALSE(game->IsBusy());
        EXPECT_EQ(At(*game, 3)->item->image, "cell2");
        EXPECT_EQ(ValueAt(*game, 4), 3) << "not linked to the chain";
        EXPECT_FALSE(game->finished);
        game->Close();
    }
}

TEST_F(NodeInfect, NodesAtEqualRoundedDistanceChangeTogether)
{
    // B and C both within the same fiftieth of the screen from A.
    PutLayout("near", {{1, 0.2f, 0.5f}, {2, 0.205f, 0.5f}, {3, 0.209f, 0.5f}, {4, 0.5f, 0.9f}}, {{1, 2}, {2, 3}});
    auto game = Open<Infect>("node_infect", "chain", "near", "");
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(Use(*game, "vial_red"), 1);
    // A tick of exactly one interval is enough to release a wave.
    game->Tick(game->waveInterval);
    // Nodes 2 and 3 lie 0.005 and 0.009 from node 1, both less than 1/50 = 0.02, yet the trigger
    // still changes alone in the first wave. The links 1-2 and 2-3 do not split the second wave,
    // because UsePathSpread is not set.
    EXPECT_EQ(Chain(*game), (std::vector<int32_t>{2, 1, 1}));
    game->Tick(game->waveInterval);
    EXPECT_EQ(Chain(*game), (std::vector<int32_t>{2, 2, 2}));
}

TEST_F(NodeInfect, MaxUseCountsUsesOrInfectedNodes)
{
    for (const bool units : {false, true}) {
        SCOPED_TRACE(units ? "UnitCount" : "uses");
        auto game = Open<Infect>("node_infect", "limited", "chain", units ? "UnitCount" : "");
        ASSERT_NE(game, nullptr);
        // Red's row comes before blue's in the list, so red is infector 0; the cell rows do not
        // count.
        hom::HOMMinigameNodeInfect::Infector* red = game->infectors[0].get();
        ASSERT_EQ(red->maxuse, 2);
        EXPECT_EQ(Use(*game, "vial_red"), 1);
        EXPECT_TRUE(FramesUntil(*game, [&] { return !game->IsBusy(); }));
        if (units) {
            // Only the first two pending nodes change, and they use it up.
            EXPECT_EQ(Chain(*game), (std::vector<int32_t>{2, 2, 1}));
            EXPECT_EQ(red->used, 2);
            // The used-up vial still takes the click, answering 1, but starts no waves although
            // node 3 could still change.
            EXPECT_EQ(Use(*game, "vial_red"), 1);
            EXPECT_FALSE(game->IsBusy());
            continue;
        }
        EXPECT_EQ(Chain(*game), (std::vector<int32_t>{2, 2, 2}));
        // Blue spreads 1 without a limit and turns the chain back, so that red has something to
        // infect again. Red then counts one use per click, not per node: two clicks infect six
        // nodes and make used 2.
        EXPECT_EQ(Use(*game, "vial_blue"), 1);
        EXPECT_TRUE(FramesUntil(*game, [&] { return !game->IsBusy(); }));
        EXPECT_EQ(Use(*game, "vial_red"), 1);
        EXPECT_TRUE(FramesUntil(*game, [&] { return !game->IsBusy(); }));
        EXPECT_EQ(Use(*game, "vial_blue"), 1);
        EXPECT_TRUE(FramesUntil(*game, [&] { return !game->IsBusy(); }));
        EXPECT_EQ(red->used, 2);
        EXPECT_EQ(Use(*game, "vial_red"), 1); // the third use does nothing
        EXPECT_FALSE(game->IsBusy());
        EXPECT_EQ(Chain(*game), (std::vector<int32_t>{1, 1, 1}));
        // The fraction starts at 1 so that the 0 read below must come from the call. With maxuse 2
        // and used 2, none remain.
        int32_t remaining = 0;
        float fraction = 1.0f;
        EXPECT_TRUE(game->GetInfectorUses(red, remaining, fraction));
        EXPECT_EQ(remaining, 0);
        EXPECT_EQ(fraction, 0.0f);
        game->Close();
    }
}

TEST_F(NodeInfect, NoMovesPromptOnlyWhenTheCorrectInfectorIsUsedUp)
{
    // The two lists differ in one thing: "correct" limits gold to a single use, "unlimited" does
    // not. Gold carries 3, the value that CorrectInfection prescribes.
    for (const char* list : {"correct", "unlimited"}) {
        SCOPED_TRACE(list);
        auto game = Open<Infect>("node_infect", list, "chain", "CorrectInfection[3]");
        ASSERT_NE(game, nullptr);
        EXPECT_EQ(Use(*game, "vial_gold"), 1);
        EXPECT_TRUE(FramesUntil(*game, [&] { return !game->IsBusy(); }));
        EXPECT_EQ(Chain(*game), (std::vector<int32_t>{3, 3, 3}));
        EXPECT_FALSE(game->finished) << "node 4 is still 2";
        // The gold vial is useless now (its trigger is gold); the red one
        // still counts unless the gold one, the prescribed value, is used up.
        const bool limited = std::string(list) == "correct";
        EXPECT_EQ(game->promptShown, limited);
        EXPECT_EQ(game->NoMovesLeft(), limited);
        // The stuck state must agree in three places: the prompt, NoMovesLeft and the state flag.
        // Comparing the masked bit with 0 turns it into a bool that can be checked against
        // limited.
        int32_t flags = 0;
        game->GetStateFlags(flags);
        EXPECT_EQ((flags & hom::HOMMinigameBase::kFlagStuck) != 0, limited);
        if (limited) {
            // The answer resets the puzzle.
            game->OnNoMovesAnswered();
            EXPECT_EQ(Chain(*game), (std::vector<int32_t>{1, 1, 1}));
            // Gold is infector 1 because red's row comes first. Its use is given back with the
            // reset, otherwise the puzzle would be stuck again at once.
            EXPECT_EQ(game->infectors[1]->used, 0);
        }
        game->Close();
    }
}

TEST_F(NodeInfect, TwoTriggersInOneRegionInfectEachNodeOnce)
{
    auto game = Open<Infect>("node_infect", "twice", "chain", "UsePathSpread");
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(Use(*game, "vial_red"), 1);
    // The whole spread is worked out at the click, before any tick. Nodes 1 and 3 are both
    // triggers and each reaches the entire chain, but a node is queued once, giving 3 entries and
    // not 6.
    EXPECT_EQ(game->pending.size(), 3u);
    EXPECT_TRUE(FramesUntil(*game, [&] { return !game->IsBusy(); }));
    EXPECT_EQ(Chain(*game), (std::vector<int32_t>{2, 2, 2}));
    for (int32_t uid : {1, 2, 3})
        EXPECT_EQ(static_cast<InfectNode*>(At(*game, uid))->infectionCount, 1) << uid;
}

TEST_F(NodeInfect, InfectorsShowTheirRemainingUsesAndTheUsedCursor)
{
    // The text item is added before the game opens, since the infector looks it up by the name in
    // text['vial_count'].
    auto* count = new hom::HOMItemText(&board);
    count->Init("vial_count", std::string(), 40, 10, 40, 20, 5, std::string());
    board.AddItem(count);
    // The vials' own cursor comes from their row of the item table.
    hom::ItemInfo vialRow;
    vialRow.cursor = "hand";
    hom::HOMItem* red = board.FindItem("vial_red", false, nullptr);
    // Both vials now point at a local variable, so the pointers have to be cleared before this
    // test returns.
    red->info = &vialRow;
    board.FindItem("vial_blue", false, nullptr)->info = &vialRow;
    red->ResetCursor();
    const std::string ownCursor = "hand";
    {
        // The game lives in its own block so that it is destroyed before the cursor is checked one
        // last time.
        auto game = Open<Infect>("node_infect", "counted", "chain", "UsedCursor['nope']");
        ASSERT_NE(game, nullptr);
        ASSERT_EQ(game->infectors.size(), 2u);
        EXPECT_EQ(game->infectors[0]->textItem, count);
        // A text name that leads to a sprite leaves the infector without a counter and logs the
        // reason, but the infector itself stays in use.
        EXPECT_EQ(game->infectors[1]->textItem, nullptr);
        EXPECT_TRUE(log.Contains("Item 'vial_red' is not a valid text layer!!"));
        EXPECT_EQ(count->text.sourceText, u"2");
        // Blue goes in between to turn the cells back to 1, so red's second click has nodes to
        // infect. The counter falls from 2 to 0, and with the last use the cursor becomes the one
        // from UsedCursor.
        for (const char* vial : {"vial_red", "vial_blue", "vial_red"}) {
            EXPECT_EQ(Use(*game, vial), 1) << vial;
            EXPECT_TRUE(FramesUntil(*game, [&] { return !game->IsBusy(); }));
        }
        EXPECT_EQ(count->text.sourceText, u"0");
        EXPECT_EQ(red->GetCursor(), "nope");
        EXPECT_TRUE(game->infectors[0]->cursorChanged);
        EXPECT_EQ(board.FindItem("vial_blue", false, nullptr)->GetCursor(), ownCursor) << "unlimited";
        // A reset restores the uses, the shown number and the cursor together.
        game->Reset(nullptr);
        EXPECT_EQ(count->text.sourceText, u"2");
        EXPECT_EQ(red->GetCursor(), ownCursor);
        // Red is used up a second time so that the game ends with the cursor still replaced, which
        // gives its destruction something to undo.
        EXPECT_EQ(Use(*game, "vial_red"), 1);
        EXPECT_TRUE(FramesUntil(*game, [&] { return !game->IsBusy(); }));
        EXPECT_EQ(Use(*game, "vial_blue"), 1);
        EXPECT_TRUE(FramesUntil(*game, [&] { return !game->IsBusy(); }));
        EXPECT_EQ(Use(*game, "vial_red"), 1);
        EXPECT_TRUE(FramesUntil(*game, [&] { return !game->IsBusy(); }));
        EXPECT_EQ(red->GetCursor(), "nope");
    }
    EXPECT_EQ(red->GetCursor(), ownCursor) << "the minigame gives the cursor back as it goes";
    // The items outlast vialRow, so their pointers to it are cleared here.
    for (const char* vial : {"vial_red", "vial_blue"})
        board.FindItem(vial, false, nullptr)->info = nullptr;
}

TEST_F(NodeInfect, BadInfectorsAreDroppedWithTheirReasons)
{
    // Four infector rows go in and one comes out: red has no parameters, no_vial has no item in
    // the room and blue has no value. An unknown waypoint tag costs gold just its trigger, not its
    // place in the list.
    auto game = Open<Infect>("node_infect", "broken", "chain", "");
    ASSERT_NE(game, nullptr);
    ASSERT_EQ(game->infectors.size(), 1u) << "only the gold one has an item and a value";
    EXPECT_TRUE(log.Contains("Infector item 'vial_red' does not contain any valid parameters!!"));
    EXPECT_TRUE(log.Contains("Could not find item 'no_vial' in room!!"));
    EXPECT_TRUE(log.Contains("Undefined infector value for item 'vial_blue' !!"));
    EXPECT_TRUE(log.Contains("Could not find waypoint tag 'nowhere' for infection trigger 'vial_gold' !!"));
    EXPECT_EQ(Use(*game, "vial_gold"), 1);
    EXPECT_FALSE(game->IsBusy()) << "no trigger: nothing runs";
    // Red's row was dropped, so the minigame treats it as an ordinary room item and leaves the
    // click to others.
    EXPECT_EQ(Use(*game, "vial_red"), 0) << "not an infector";
}

} // namespace
