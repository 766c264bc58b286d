// The devices puzzle: every active node's state (and angle) is tested by
// the trigger, the order the nodes became correct in, clicks on correct
// nodes, the trigger's action on a wrong test and the hint.
#include <memory>

#include "hom/items/hom_item.h"
#include "hom/items/hom_item_registry.h"
#include "hom/items/hom_item_state.h"
#include "hom/actions/core/hom_action_factory.h"
#include "hom/actions/kinds/item_attribute_actions.h"
#include "hom/minigames/kinds/sequencer/hom_minigame_itemstates.h"
#include "hom/tables/action_data.h"
#include "hom/tables/items/item_data.h"
#include "tests/hom/minigames/kinds/sequencer/sequencer_kit.h"

namespace {

using hom::HOMMinigameItemStates;

// Ordered nodes are low (1) and high (2); the wheel has no Order and is judged by state and by its
// angle of 90. The lever carries an action and the knob none, so a test can pick a trigger with or
// without a side effect. The no_angle list has the wheel as its single node, so nothing else can
// decide its outcome.
constexpr const char* kLists = R"(
ItemList = {
  { Name = "dials", Item = "low", CustomData = "node", Params = "Order[1]" },
  { Name = "dials", Item = "high", CustomData = "node", Params = "Order[2]" },
  { Name = "dials", Item = "wheel", CustomData = "node", Params = "CorrectAngle[90]" },
  { Name = "dials", Item = "lever", CustomData = "trigger[buzz]" },
  { Name = "dials", Item = "knob", CustomData = "trigger" },
  { Name = "dials", Item = "plate", CustomData = "guide" },
  { Name = "no_angle", Item = "wheel", CustomData = "node", Params = "CorrectAngle[nan.0]" },
  { Name = "no_angle", Item = "knob", CustomData = "trigger" },
}
)";

// The three dials rows share one list and differ in a single parameter, so a difference in
// behaviour between them comes from that option.
constexpr const char* kRows = R"(
Minigames = {
  { Name = "dials", Type = "itemstates", ItemList = "dials" },
  { Name = "dials_ordered", Type = "itemstates", ItemList = "dials", Param1 = "IsOrdered", Value1 = 1 },
  { Name = "dials_locked", Type = "itemstates", ItemList = "dials", Param1 = "LockCorrect", Value1 = 1 },
  { Name = "no_angle", Type = "itemstates", ItemList = "no_angle" },
}
)";

constexpr const char* kActions = R"(
Actions = {
  { Name = "buzz", Action = "ENABLE_GLOWING", Var1 = "1" },
}
)";

class ItemStatesTest : public seqkit::SequencerTest {
protected:
    // The nodes start in the wrong state here, so a test has to turn each one right itself.
    ItemStatesTest()
    {
        Tables(kLists, kRows);
        homkit::ReadRows<hom::ActionData>(kActions);
        hom::RegisterItemAttributeActions();
        // The action tables as the program reads them, until the test ends.
        hom::HOMActionFactory::Get().SetRowSource(&actionRows);
        right.isCorrect = true;
        Items({"low", "high", "wheel", "lever", "knob", "plate"});
        for (const char* name : {"low", "high", "wheel"})
            SetState(name, wrong);
    }
    // Puts an item straight into a state without telling the registry, so a game hears of no
    // press. The item must already exist, since the result of Find is used unchecked.
    void SetState(const std::string& name, const hom::ItemStateInfo& row)
    {
        hom::HOMItem* item = Find(name);
        auto* machine = dynamic_cast<hom::HOMItemState*>(item->state);
        // The cast gives null both for no state and for a state of another type; in either case a
        // fresh machine takes its place, and deleting a null pointer does nothing.
        if (!machine) {
            machine = new hom::HOMItemState(item);
            delete item->state;
            item->state = machine;
        }
        // The machine keeps the address and not a copy, so the row must outlive its use. That is
        // why right and wrong are members of the fixture and no temporaries.
        machine->current = &row;
    }
    // What a press on a piece of the open minigame does: the holder tells
    // the registry, then the item's state machine moves.
    void Turn(const std::string& name, const hom::ItemStateInfo& row)
    {
        // The press is announced while the item is still in its old state; the new state follows
        // afterwards. A game therefore can't judge the node inside the notification, and tests
        // tick before they look at the order.
        hom::HOMItemRegistry::Get().Notify(hom::HOMItemRegistry::kMinigameItemPressed, Find(name));
        SetState(name, row);
    }
    // Presses a trigger and runs the tick on which the test happens. Despite the name it doesn't
    // expect success; callers check roundSolved themselves. A failed assertion leaves this helper
    // only, not the calling test.
    void Solve(HOMMinigameItemStates* game, const char* trigger = "lever")
    {
        ASSERT_EQ(Press(game, trigger), 1);
        game->Tick(0.05f);
    }

    // The factory holds a pointer to actionRows, so it is cleared here, before the members are
    // destroyed.
    ~ItemStatesTest() override { hom::HOMActionFactory::Get().SetRowSource(nullptr); }

    hom::ActionTableRows actionRows;
    hom::ItemStateInfo right;
    hom::ItemStateInfo wrong;
};

TEST_F(ItemStatesTest, TheTriggerTestsEveryActiveNodeStateAndAngle)
{
    HOMMinigameItemStates* game = Make<HOMMinigameItemStates>("dials");
    ASSERT_NE(game, nullptr);
    SetState("low", right);
    SetState("high", right);
    SetState("wheel", right);
    // All three states are right at this point, so the angle alone can fail the test.
    Solve(game, "knob");
    EXPECT_FALSE(game->roundSolved) << "the wheel stands at 0, not at 90";
    Find("wheel")->rotation = 90.0f;
    Solve(game, "knob");
    EXPECT_TRUE(game->roundSolved);

    // An angle that is no number is no angle the wheel can stand at.
    HOMMinigameItemStates* odd = Make<HOMMinigameItemStates>("no_angle");
    ASSERT_NE(odd, nullptr);
    Solve(odd, "knob");
    EXPECT_FALSE(odd->roundSolved);
}

TEST_F(ItemStatesTest, AWrongTestRunsTheActionOfTheTriggerPressedLast)
{
    HOMMinigameItemStates* game = Make<HOMMinigameItemStates>("dials");
    ASSERT_NE(game, nullptr);
    // Switched off first, so that a glow seen later can only have come from the buzz action.
    Find("lever")->Glow = false;
    Solve(game, "knob");
    EXPECT_FALSE(Find("lever")->Glow) << "a trigger without an action runs nothing";
    Solve(game, "lever");
    EXPECT_FALSE(game->roundSolved);
    EXPECT_TRUE(Find("lever")->Glow);
    // The trigger is forgotten once its test has run.
    EXPECT_EQ(game->lastTrigger, nullptr);
}

TEST_F(ItemStatesTest, NodesMustBecomeCorrectInAscendingOrder)
{
    Find("wheel")->rotation = 90.0f;
    // The wheel is made right before either game exists. Having no Order, it doesn't disturb the
    // sequence of low and high.
    SetState("wheel", right);
    {
        HOMMinigameItemStates* game = Make<HOMMinigameItemStates>("dials_ordered");
        ASSERT_NE(game, nullptr);
        // Rank 2 is turned before rank 1, and both turns fall before the same tick.
        Turn("high", right);
        Turn("low", right);
        EXPECT_FALSE(game->checkPending) << "the order is looked at on the next tick";
        game->Tick(0.05f);
        EXPECT_TRUE(game->orderBroken);
        EXPECT_FALSE(game->roundSolved) << "a broken order tests, and fails, at once";
        // Every node is right by now and the wheel stands at 90, so only the remembered order can
        // make this second test fail.
        Solve(game);
        EXPECT_FALSE(game->roundSolved);
        game->Close();
    }
    // Set back silently after the first game is closed, so the next game starts with both ordered
    // nodes wrong.
    SetState("low", wrong);
    SetState("high", wrong);
    HOMMinigameItemStates* game = Make<HOMMinigameItemStates>("dials_ordered");
    ASSERT_NE(game, nullptr);
    Turn("low", right);
    game->Tick(0.05f);
    EXPECT_EQ(game->ShowHint(0), 2);
    ASSERT_FALSE(room.hinted.empty());
    EXPECT_EQ(room.hinted.back()->name, "high") << "the next in order is the only one hinted";
    Turn("high", right);
    game->Tick(0.05f);
    EXPECT_FALSE(game->orderBroken);
    // The highest rank reached so far: low brought it to 1, high to 2.
    EXPECT_EQ(game->highestOrder, 2);
    // With no wrong node left the hint has nothing to show and returns 0.
    EXPECT_EQ(game->ShowHint(0), 0);
    Solve(game);
    EXPECT_TRUE(game->roundSolved);
}

TEST_F(ItemStatesTest, LockCorrectSwallowsClicksOnCorrectNodesOnly)
{
    HOMMinigameItemStates* game = Make<HOMMinigameItemStates>("dials_locked");
    ASSERT_NE(game, nullptr);
    SetState("low", right);
    EXPECT_EQ(Press(game, "low"), hom::HOMMinigameBase::kClickSwallowed);
    EXPECT_EQ(Press(game, "high"), 0) << "the click goes on to the item's state machine";
    // The same correct node without LockCorrect: its click passes through, which ties the
    // swallowing to the option.
    HOMMinigameItemStates* open = Make<HOMMinigameItemStates>("dials");
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(Press(open, "low"), 0);
}

TEST_F(ItemStatesTest, ResetBringsTheRoundsNodesBack)
{
    HOMMinigameItemStates* game = Make<HOMMinigameItemStates>("dials");
    ASSERT_NE(game, nullptr);
    hom::HOMItem* wheel = Find("wheel");
    // Turned away from its starting angle of 0, so that the reset has something to undo.
    wheel->SetRotation(45.0f, false);
    game->Reset(nullptr);
    EXPECT_FLOAT_EQ(wheel->rotation, 0.0f);
    EXPECT_TRUE(game->SupportsReset());
}

} // namespace
