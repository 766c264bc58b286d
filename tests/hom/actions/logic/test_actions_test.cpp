// The TEST_ action kinds through the action factory as the program
// registers them: the inventory quantities a term asks for, each kind's
// test with the set it runs (or neither, on bad data, with the row's
// message), the lists split into terms in every and any mode, a state test
// that waits for a pending state, and rows that lack what they need.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/util/log.h"
#include "hom/actions/core/action_list.h"
#include "hom/actions/core/hom_action_factory.h"
#include "hom/actions/kinds/logic_actions.h"
#include "hom/checkpoint/hom_checkpoint_manager.h"
#include "hom/game_state/hom_progress_links.h"
#include "hom/inventory/hom_inventory.h"
#include "tests/hom/actions/kinds/kinds_kit.h"
#include "tests/hom/actions/logic/logic_kit.h"

namespace {

using logickit::Lines;

class TestActionsTest : public logickit::LogicTest {
protected:
    // The base constructor has already registered MARK. The sets yes and no added here are the
    // ones the rows below name as their true and false sets, so a mark tells which branch was
    // taken.
    TestActionsTest()
    {
        hom::RegisterLogicActionKinds();
        Row("yes", "MARK", "", "yes");
        Row("no", "MARK", "", "no");
    }

    // Runs a new row of the kind in the room: "yes" or "no" for the set it
    // ran, "" for none. The row's name is `name`.
    std::string Outcome(const std::string& key, const std::string& var1, const std::string& itemID = "")
    {
        // The counter gives a new name per call, so a row never joins the set of an earlier one,
        // and the name is kept because Named puts it in front of the expected messages. A mark
        // such as yes@study is cut at the '@' to leave yes.
        name = key + "#" + std::to_string(++rows);
        Row(name, key, itemID, var1, "yes", "no");
        Run(name);
        const Lines marks = Marks();
        return marks.empty() ? "" : marks.front().substr(0, marks.front().find('@'));
    }
    // The messages, each after the last row's name.
    Lines Named(const Lines& messages) const
    {
        Lines named;
        for (const std::string& message : messages)
            named.push_back(name + message);
        return named;
    }

    std::string name;
    int rows = 0;
};

TEST_F(TestActionsTest, InventoryTermsAskForQuantities)
{
    struct Case {
        int32_t held; // coins held; 0: never picked up
        const char* term;
        const char* outcome;
    };
    // The limits are strict where the sign is: [<2] fails at 2 and [>3] fails at 3, while [2-4]
    // includes its lower end and holds at 2. In [4-2] the first number remains as the minimum, so
    // neither 3 nor 2 is enough.
    const Case cases[] = {
        {3, "coin", "yes"},       {2, "coin", "no"},        // alone: the full quantity (3)
        {2, "coin[2]", "yes"},    {1, "coin[2]", "no"},     // at least 2
        {1, "coin[<2]", "yes"},   {2, "coin[<2]", "no"},    // fewer than 2
        {3, "coin[=3]", "yes"},   {2, "coin[=3]", "no"},    // exactly 3
        {3, "coin[>3]", "no"},    {3, "coin[>2]", "yes"},   // more than
        {2, "coin[2-4]", "yes"},  {1, "coin[2-4]", "no"},   // a range
        {3, "coin[4-2]", "no"},   {2, "coin[4 - 2]", "no"}, // reversed: at least 4
        {2, "coin[=0]", "no"},    {3, "coin[0]", "yes"},    // 0: the full quantity, not none
        {0, "coin[<1]", "no"},    {0, "coin[=0]", "no"},    // never picked up
        {1, "nothing[1]", "no"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.held) + " " + c.term);
        if (c.held > 0)
            Hold("coin", c.held);
        EXPECT_EQ(Outcome("TEST_INVENTORY", c.term), c.outcome);
        if (hom::InventoryEntry* entry = hom::HOMInventory::Current().FindEntry("coin"))
            entry->count = 1;
    }
    // Two coins are less than the full 3 that a bare coin asks for, so "coin, key" fails on the
    // coin and "coin; key" holds through the key alone. An item that does not exist counts as not
    // held and is not reported as bad data.
    Hold("coin", 2);
    Hold("key", 1);
    EXPECT_EQ(Outcome("TEST_INVENTORY", "coin[2], key"), "yes");
    EXPECT_EQ(Outcome("TEST_INVENTORY", "coin, key"), "no");
    EXPECT_EQ(Outcome("TEST_INVENTORY_OR", "coin; key"), "yes");
    EXPECT_EQ(Outcome("TEST_INVENTORY_OR", "coin|nothing"), "no");
    EXPECT_EQ(Logged(util::MSG_BADDATA), Lines{});
}

TEST_F(TestActionsTest, EachKindTestsItsCondition)
{
    const hom::ItemStateInfo correct = [] {
        hom::ItemStateInfo row;
        row.isCorrect = true;
        // TEST_STATE_VOLUME needs the lid in this volume as well as in a correct state, so it
        // answers no until lid:2 is listed and yes afterwards.
        row.correctVolume = 2;
        return row;
    }();
    const hom::ItemStateInfo wrong;
    GiveState(AddItem("lid"), &correct);
    GiveState(AddItem("chest"), &wrong);
    // TEST_ROTATION measures the distance around the circle: from 355 it is 5 to 350, which passes
    // a tolerance of 15 but not of 4, and 5 to 0, which passes a tolerance of 5. A single angle
    // has to match: -5 is 355, but 354.9 is not.
    AddItem("dial")->rotation = 355.0f;
    AddItem("ghost");
    AddItem("board");
    // TEST_PUZZLE needs an item of the puzzle kind. This one uses the coin's record; the board is
    // a plain test item and so gives the bad data message.
    auto* puzzle = new kindskit::KindItem(&room, "puzzle");
    puzzle->Init("coin", "", 500, 100, 100, 100, 0, "");
    room.AddItem(puzzle);
    // Complex logic in keyword lists goes through the program's links.
    hom::InstallProgressLinks();
    Keywords("a, level[2]");
    // Only the milestone is completed by name; cp_enter never is, and its two cases pass because
    // it comes before cp_mile.
    hom::HOMCheckpointManager::Get().CompleteByName("cp_mile", true);

    struct Case {
        const char* key;
        const char* var1;
        const char* itemID;
        // Runs just before the row, and its effect stays for the cases after it. The order of the
        // list therefore matters: TEST_VOLUME on the lid relies on the lid:2 that a
        // TEST_STATE_VOLUME case put in.
        std::function<void()> setUp;
        const char* outcome;
        Lines logged;
    };
    // With no terms at all, as in ",,", the every mode holds and the any mode does not. A missing
    // item is treated differently by kind: TEST_ITEM and TEST_ROTATION run the false set, the
    // latter with a message, while TEST_STATE, TEST_VISIBLE and TEST_PUZZLE report it and run
    // neither. A dial without a state is a plain no for TEST_STATE but bad data for TEST_VOLUME.
    const std::vector<Case> cases = {
        {"TEST_KEYWORD", "a, level[2]", "", nullptr, "yes", {}},
        {"TEST_KEYWORD", "a, nothing", "", nullptr, "no", {}},
        {"TEST_KEYWORD_OR", "a, nothing", "", nullptr, "yes", {}},
        {"TEST_KEYWORD", "%a & !nothing", "", nullptr, "yes", {}},
        {"TEST_KEYWORD", "%c:exist[lid]", "", nullptr, "no", {}},
        {"TEST_ITEM", "lid,chest;dial", "", nullptr, "yes", {}},
        {"TEST_ITEM", "lid,nothing", "", nullptr, "no", {}},
        {"TEST_ITEM_OR", "nothing|dial", "", nullptr, "yes", {}},
        {"TEST_ITEM", ",,", "", nullptr, "yes", {}},
        {"TEST_ITEM_OR", ",,", "", nullptr, "no", {}},
        {"TEST_PUZZLE", "coin", "", nullptr, "no", {}},
        {"TEST_PUZZLE", "coin", "", [this] { links.puzzleSolved = true; }, "yes", {}},
        {"TEST_PUZZLE", "board", "", nullptr, "",
         {" Item board is not valid, or not a valid puzzle for puzzle test!!!"}},
        {"TEST_PUZZLE", "nothing", "", nullptr, "",
         {" Item nothing is not valid, or not a valid puzzle for puzzle test!!!"}},
        {"TEST_STATE", "lid", "", nullptr, "yes", {}},
        {"TEST_STATE", "lid, chest", "", nullptr, "no", {}},
        {"TEST_STATE", "lid, dial", "", nullptr, "no", {}},
        {"TEST_STATE", "lid, nothing", "", nullptr, "", {" Test state could not find item nothing !!"}},
        {"TEST_STATE", ";", "", nullptr, "", {" Test state did not find any items to test!!"}},
        {"TEST_STATE_VOLUME", "lid", "", nullptr, "no", {}},
        {"TEST_STATE_VOLUME", "lid", "", [this] { volumes.inside = {"lid:2"}; }, "yes", {}},
        {"TEST_VOLUME", "2", "lid", nullptr, "yes", {}},
        {"TEST_VOLUME", "1", "lid", nullptr, "no", {}},
        {"TEST_VOLUME", "1", "dial", nullptr, "", {" Item dial doesn't have state!!"}},
        {"TEST_VOLUME", "1", "nothing", nullptr, "",
         {" could not find ItemID nothing", " Test state could not find item nothing !!"}},
        {"TEST_ACHIEV", "medal[2]", "", nullptr, "", {}},
        {"TEST_VISIBLE", "lid, dial", "", nullptr, "yes", {}},
        {"TEST_VISIBLE", "lid, ghost", "", nullptr, "no", {}},
        {"TEST_VISIBLE_OR", "ghost, lid", "", nullptr, "yes", {}},
        {"TEST_VISIBLE", "nothing", "", nullptr, "", {" TEST_VISIBLE cannot find item nothing!"}},
        {"TEST_ROTATION", "dial[350:15]", "", nullptr, "yes", {}},
        {"TEST_ROTATION", "dial[0:5]", "", nullptr, "yes", {}},
        {"TEST_ROTATION", "dial[350:4]", "", nullptr, "no", {}},
        {"TEST_ROTATION", "dial[-5]", "", nullptr, "yes", {}},
        {"TEST_ROTATION", "dial[354.9]", "", nullptr, "no", {}},
        {"TEST_ROTATION", "nothing[90]", "", nullptr, "no", {" TEST_ROTATION cannot find item nothing!"}},
        {"TEST_ROTATION", "dial[ : ]", "", nullptr, "", {" TEST_ROTATION does not have any angle data dial[ : ]!"}},
        {"TEST_VERSION", "!never_set_tag", "", nullptr, "yes", {}},
        {"TEST_VERSION", "never_set_tag", "", nullptr, "no", {}},
        {"TEST_CHECKPOINT_DONE", "cp_mile", "", nullptr, "yes", {}},
        // A milestone passed counts for the checkpoints before it.
        {"TEST_CHECKPOINT_DONE", "cp_enter", "", nullptr, "yes", {}},
        {"TEST_CHECKPOINT_COMPLETE", "cp_enter", "", nullptr, "yes", {}},
        {"TEST_CHECKPOINT_COMPLETE", "cp_open", "", nullptr, "no", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.var1);
        if (c.setUp)
            c.setUp();
        // Cleared after setUp and before the row runs, so the comparison below sees this row's
        // messages alone.
        log.Clear();
        EXPECT_EQ(Outcome(c.key, c.var1, c.itemID), c.outcome);
        EXPECT_EQ(Logged(util::MSG_BADDATA), Named(c.logged));
    }
    // The links were installed for the program and not by the fixture, so its destructor does not
    // remove them; this has to happen here.
    hom::RemoveProgressLinks();
}

TEST_F(TestActionsTest, KindsWithoutArgumentTakeVar1AsTheTrueSet)
{
    Row("ce", "TEST_CE", "", "yes", "no");
    Row("ce_only_false", "TEST_CE", "", "", "no");
    Row("tutorial", "TEST_TUTORIAL", "", "yes", "no");
    Row("tutorial_only_false", "TEST_TUTORIAL", "", "", "no");
    // The set stands in Var3, which these kinds do not use: their sets are Var1 for true and Var2
    // for false. The row therefore counts as having no set and gives the message.
    Row("neither", "TEST_TUTORIAL", "", "", "", "no");
    for (const char* set : {"ce", "ce_only_false", "tutorial", "tutorial_only_false"})
        Run(set);
    // Until here no tutorial was running, so both tutorial rows ran the false set. Now the
    // condition is true: the first row marks yes, and the second has no set for true and leaves no
    // mark.
    links.tutorialStep = "intro";
    Run("tutorial");
    Run("tutorial_only_false");
    Run("neither");
    EXPECT_EQ(Marks(), (Lines{"no@study", "no@study", "no@study", "no@study", "yes@study"}));
    EXPECT_EQ(Logged(util::MSG_BADDATA), (Lines{"neither Logic tests need at least Var1 or Var2 set!"}));
}

TEST_F(TestActionsTest, AStateTestWaitsForAPendingStateAndDecidesLater)
{
    const hom::ItemStateInfo correct = [] {
        hom::ItemStateInfo row;
        row.isCorrect = true;
        return row;
    }();
    hom::HOMItem* lid = AddItem("lid");
    hom::HOMItemState* state = GiveState(lid, &correct);
    // A pending name that is not empty means the state is still changing, so the test must not
    // judge the current row yet, although that row is correct.
    state->pending = "lid_open";
    Row("check", "TEST_STATE", "", "lid", "yes", "no");
    Run("check");
    EXPECT_EQ(Marks(), Lines{});
    ASSERT_EQ(room.runningActions.Actions().size(), 1u) << "it waits";

    room.TickActions(0.1f);
    EXPECT_EQ(Marks(), Lines{}) << "still pending";
    state->pending.clear();
    // The row is decided on the first tick after the pending name is gone, without being run
    // again.
    room.TickActions(0.1f);
    EXPECT_EQ(Marks(), Lines{"yes@study"});

    // A state that never settles: the action's time runs out and neither set runs.
    state->pending = "lid_open";
    Run("check");
    // Fifty ticks of 0.1 are 5 seconds, which must be longer than the time the action has. It then
    // leaves the running list without choosing a branch, so a stuck state doesn't count as a no.
    for (int frame = 0; frame < 50; ++frame)
        room.TickActions(0.1f);
    EXPECT_EQ(room.runningActions.Actions().size(), 0u);
    EXPECT_EQ(Marks(), Lines{});

    // An item without a state machine runs the false set.
    AddItem("chest");
    // No state is different from a pending one: there is nothing to wait for, so the false set
    // runs at once, and the log line is a comment and not bad data.
    Row("check_chest", "TEST_STATE", "", "chest", "yes", "no");
    Run("check_chest");
    EXPECT_EQ(Marks(), Lines{"no@study"});
    EXPECT_TRUE(log.Contains("Item chest does not have any state to test", util::MSG_COMMENT));
}

TEST_F(TestActionsTest, RowsWithoutWhatTheyNeedRunNothing)
{
    Row("no_argument", "TEST_ITEM", "", "", "yes", "no");
    Row("no_sets", "TEST_ITEM", "", "lid");
    Run("no_argument");
    Run("no_sets");
    hom::ActionList list;
    // The row itself is complete and a keyword test reads nothing from a room, but the chosen set
    // needs an item or a room to run in, so it is refused when both are null.
    Row("nowhere", "TEST_KEYWORD", "", "a", "yes", "no");
    for (hom::HOMAction* action : hom::HOMActionFactory::Get().CreateActionSet("nowhere", nullptr, nullptr))
        list.Place(action, false);
    EXPECT_EQ(Marks(), Lines{});
    // The messages stand in the order the rows ran. The first two are the same text because a
    // missing argument and missing sets fail one shared check.
    EXPECT_EQ(Logged(util::MSG_BADDATA), (Lines{"no_argument Logic tests need at least Var1 and (Var2 or Var3) set!",
                                                "no_sets Logic tests need at least Var1 and (Var2 or Var3) set!",
                                                "nowhere Logic tests tests need a valid item or room!"}));
}

} // namespace
