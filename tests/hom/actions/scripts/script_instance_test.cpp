// Script instances ticked step by step in a room, as the room ticks them:
// consecutive action lines in one tick, waits, the target item, branches
// run as child frames, abort in a branch and at the top, the terminate
// condition, and the values put in for the parameters.
#include <gtest/gtest.h>

#include <string>

#include "engine/util/log.h"
#include "hom/actions/core/action_debug.h"
#include "tests/hom/actions/scripts/script_kit.h"

namespace {

using scriptkit::Lines;

// Shared by two tests, which rely on its details. The b branch ends in a bare abort, so
// MARK[never] must not show up, and the MARK[after] behind the chain proves that this abort left
// the function running. The later abort stands at the top level and ends the function itself, so
// quit cuts off MARK[tail].
constexpr const char* kWalk = R"(
:function walk($who)
:terminate keyword[stop]
MARK[one]
MARK[two]
:wait keyword[go]
:target $who
MARK[three]
:if keyword[a]
   MARK[a]
:elif keyword[b]
   MARK[b]
   :abort
   MARK[never]
:else
   MARK[else]
:end
:target none
MARK[after]
:abort keyword[quit]
MARK[tail]
:end
)";

class ScriptInstanceTest : public scriptkit::ScriptTest {
protected:
    // The depth of the running chain (1: the root alone).
    static int Depth(const hom::HOMActionScriptObj* script)
    {
        int depth = 0;
        // Each running branch is the child of the frame that entered it, so the chain is followed
        // down from the root. A null script gives 0.
        for (; script; script = script->GetChild())
            ++depth;
        return depth;
    }
};

// Apart from consecutive action lines, which share a tick, each statement takes a tick of its own.
// That is why setting a target and marking on it are separate steps, and a statement added to
// kWalk shifts the table.
TEST_F(ScriptInstanceTest, AnInstanceStepsThroughWaitsTargetsAndABranch)
{
    Load(kWalk);
    AddItem("lamp");
    hom::HOMActionScriptObj* walk = Start("walk[lamp]");
    ASSERT_NE(walk, nullptr) << log.All();
    ASSERT_EQ(Running(), 1u);

    struct Step {
        const char* what;
        // Keywords stay set for the later steps. The go given with a time step of 0 does not end
        // the wait at once, but it is what lets the next tick end it.
        const char* keywords; // set before the tick
        float dt;
        Lines marks;
        int depth;
    };
    const Step steps[] = {
        {"both action lines in one tick, then the wait", "", 0.1f, {"one@study", "two@study"}, 1},
        {"the wait holds", "", 0.1f, {}, 1},
        {"no time passes: the wait holds", "go", 0.0f, {}, 1},
        {"the wait is over", "", 0.1f, {}, 1},
        {"the target", "", 0.1f, {}, 1},
        {"on the target", "", 0.1f, {"three@study:lamp"}, 1},
        {"the elif holds: a child frame enters it", "b", 0.1f, {}, 2},
        {"the branch runs on the same target", "", 0.1f, {"b@study:lamp"}, 2},
        {"abort ends the branch only, which goes", "", 0.1f, {}, 1},
        {"no target", "", 0.1f, {}, 1},
        {"on the room", "", 0.1f, {"after@study"}, 1},
        {"abort does not hold", "", 0.1f, {}, 1},
        {"terminate ends it", "stop", 0.1f, {}, 0},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        if (*step.keywords)
            Keywords(step.keywords);
        Tick(step.dt);
        EXPECT_EQ(Marks(), step.marks);
        // The instance is looked up again and not taken from walk, because the room destroys it
        // when it finishes. Running() is tested first, since front() needs a list that is not
        // empty.
        EXPECT_EQ(Running() ? Depth(scripts.RoomScripts(&room).front()) : 0, step.depth);
    }
    EXPECT_EQ(Running(), 0u) << "the room destroyed it once it finished";
    EXPECT_TRUE(log.Messages(util::MSG_BADDATA).empty()) << log.All();
}

TEST_F(ScriptInstanceTest, TheFirstBranchThatHoldsRunsThenThePartAfterTheChain)
{
    struct Case {
        const char* keywords;
        Lines marks;
    };
    // With a and b both set the first branch wins and the elif is not looked at. With quit the
    // function ends before MARK[tail], whichever branch ran.
    const Case cases[] = {
        {"", {"else@study:lamp", "after@study", "tail@study"}},
        {"a", {"a@study:lamp", "after@study", "tail@study"}},
        {"a,b", {"a@study:lamp", "after@study", "tail@study"}},
        {"b", {"b@study:lamp", "after@study", "tail@study"}},
        {"b,quit", {"b@study:lamp", "after@study"}},
    };
    Load(kWalk);
    AddItem("lamp");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keywords);
        // The store keeps keywords from case to case, so those that steer the branches are cleared
        // with [0] first. go may stay, as every case sets it.
        store.SetKeywords("a[0],b[0],quit[0],stop[0]", false, nullptr, true);
        Keywords(std::string("go,") + c.keywords);
        ASSERT_NE(Start("walk[lamp]"), nullptr);
        Tick();
        // Throws away one and two, which the first tick marked, so that the marks collected below
        // begin with three.
        Marks();
        // The bound of 20 ticks turns a script that does not end into a failed check on Running()
        // and not into an endless loop.
        for (int i = 0; i < 20 && Running() > 0; ++i)
            Tick();
        EXPECT_EQ(Running(), 0u);
        Lines seen = Marks();
        seen.erase(seen.begin()); // three, on the lamp
        EXPECT_EQ(seen, c.marks);
    }
}

TEST_F(ScriptInstanceTest, TerminatingEndsARunningBranchAndTheFunction)
{
    // The if has no condition and so holds, and the wait inside it keeps the branch alive. The
    // function's terminate condition is therefore met while a child frame is running, and one tick
    // has to end both levels before MARK[after] is reached.
    Load(":function hold()\n:terminate keyword[stop]\n:if\n:wait keyword[never]\n:end\nMARK[after]\n:end");
    hom::HOMActionScriptObj* hold = Start("hold");
    ASSERT_NE(hold, nullptr);
    Tick();
    Tick();
    ASSERT_EQ(Depth(hold), 2) << "an empty condition holds";
    Keywords("stop");
    Tick();
    EXPECT_EQ(Running(), 0u) << "the branch ends, then the function";
    EXPECT_TRUE(Marks().empty());
}

TEST_F(ScriptInstanceTest, ValuesArePutInForTheirParametersAndTheTargetItsName)
{
    // $a is the beginning of $ab, and both begin $abc. The longer name has to be matched as a
    // whole: $ab-$a becomes second-first, where replacing $a first would give firstb-first. $abc
    // is no parameter and stays as written.
    Load(":function pair($a, $ab)\nMARK[$ab-$a]\nMARK[=$abc]\n:end\n"
         ":function mine($what)\nMARK[$what]\n:end");
    hom::HOMItem* lamp = AddItem("lamp");
    ASSERT_NE(Start("pair[first, second]"), nullptr);
    // $me becomes the name of the item the call was made on, or unknown_item when there is none.
    // $ROOM becomes the room's name and is recognised in capitals too.
    ASSERT_NE(Start("mine[$me]", lamp), nullptr);
    ASSERT_NE(Start("mine[$me]"), nullptr);
    ASSERT_NE(Start("mine[$ROOM]"), nullptr);
    Tick();
    // The room ticks its scripts from the last to the first.
    EXPECT_EQ(Marks(), (Lines{"study@study", "unknown_item@study", "lamp@study:lamp", "second-first@study",
                              "=$abc@study"}));
}

TEST_F(ScriptInstanceTest, CallsThatCannotStartAreReported)
{
    Load(":function one($a)\nMARK[$a]\n:end\n:function empty()\n:end");
    struct Case {
        const char* call;
        int32_t level;
        Lines messages;
    };
    // A missing function and a wrong number of values each give their own message before the
    // general one. empty is found and takes no values, but has no statements to run, so only the
    // general message appears.
    const Case cases[] = {
        {"nothing", util::MSG_BADDATA, {"Function not found: nothing", "Failed to execute statement: nothing"}},
        {"one", util::MSG_BADDATA, {"Function 'one' expects 1 parameters!!", "Failed to execute statement: one"}},
        {"one[a,b]", util::MSG_BADDATA,
         {"Function 'one' expects 1 parameters!!", "Failed to execute statement: one[a,b]"}},
        {"empty", util::MSG_BADDATA, {"Failed to execute statement: empty"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        log.Clear();
        EXPECT_EQ(Start(c.call), nullptr);
        EXPECT_EQ(log.Messages(c.level), c.messages);
    }
    log.Clear();
    // Goes past RunFunction and gives no room. This is reported as an error and not as bad data.
    EXPECT_EQ(scripts.CallFunction("one", {"a"}, nullptr, nullptr), nullptr);
    EXPECT_EQ(log.Messages(util::MSG_ERROR), Lines{"No valid room for executing function: one"});
    EXPECT_EQ(Running(), 0u);
}

TEST_F(ScriptInstanceTest, ATargetTheRoomLacksKeepsThePreviousOneAndAGoneTargetIsNone)
{
    // One statement is done per tick: lamp is set, nothing fails and leaves lamp in place, then x
    // is marked on it. The wait without a condition takes one tick more.
    Load(":function aim()\n:target lamp\n:target nothing\nMARK[x]\n:wait\nMARK[y]\n:end");
    hom::HOMItem* lamp = AddItem("lamp");
    hom::HOMActionScriptObj* aim = Start("aim");
    Tick();
    Tick();
    EXPECT_EQ(log.Messages(util::MSG_BADDATA), Lines{"Failed to set target: nothing"});
    Tick();
    EXPECT_EQ(Marks(), Lines{"x@study:lamp"});
    // The script is still alive with its MARK[y] to come. Once the item has left the room
    // GetTarget gives null and not a stale pointer, so y is marked on the room alone.
    room.RemoveItem(lamp, true);
    EXPECT_EQ(aim->GetTarget(), nullptr);
    Tick();
    Tick();
    EXPECT_EQ(Marks(), Lines{"y@study"});
}

TEST_F(ScriptInstanceTest, TheTraceTellsWhatRuns)
{
    Load(":function told()\n:terminate keyword[stop]\nMARK[x]\n:wait\n:target none\n:wait keyword[stop]\n:end");
    hom::SetActionDebugging(true);
    Start("told");
    for (int i = 0; i < 4; ++i)
        Tick();
    Keywords("stop");
    Tick();
    // The switch is global, so it is turned off before the checks; later tests would trace as well
    // otherwise.
    hom::SetActionDebugging(false);
    const Lines expected = {"Executing function: told", "Executing statement: MARK[x]", "Finished waiting: ",
                            "Changed item target to: none",
                            "Terminating function told on terminate condition: keyword[stop]"};
    Lines traced;
    // Other comments in the log are passed over, but lines that match are taken in the order
    // logged. A missing, repeated or misplaced trace line therefore still fails the comparison.
    for (const std::string& line : log.Messages(util::MSG_COMMENT))
        if (std::find(expected.begin(), expected.end(), line) != expected.end())
            traced.push_back(line);
    EXPECT_EQ(traced, expected);
}

} // namespace
