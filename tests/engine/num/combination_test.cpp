/*
 * Checks a combination dial turn by turn, then the set that holds dials by name and loads them
 * from Lua scripts. A dial gets its targets once, is reset to a start and is then turned, and each
 * turn reports a result and updates position, progress and direction. Random starts are made
 * repeatable by seeding the shared generator just before the call that draws from it. The loading
 * tests write scripts to a temporary folder and read the outcome from both the set and the
 * captured log.
 */
#include "engine/num/combination.h"
#include "engine/num/combination_set.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/math/crt_rand.h"
#include "engine/script/state_cache.h"
#include "engine/util/log.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace {

using Result = num::Combination::TurnResult;

// The targets have to be set before the reset, because a dial without targets stays on 0 whatever
// start it is given.
num::Combination Dial(int32_t positions, const std::vector<int32_t>& targets, int32_t start)
{
    num::Combination dial(positions, "dial");
    dial.SetValues(targets);
    dial.Reset(start);
    return dial;
}

TEST(Combination, TurnsFollowTheSafeDialRule)
{
    // Progress is the index of the number being sought. Direction is 0 until a turn stops on the
    // first number, and then it is the sign of that turn.
    struct Step {
        int32_t steps;
        Result result;
        int32_t position, progress, direction;
    };
    struct Case {
        const char* name;
        std::vector<int32_t> targets;
        std::vector<Step> steps;
    };
    // A number is entered by reversing off it: from 3, a turn of -4 stops on 9 and moves progress
    // on to 1. The last number needs no reversal and solves the dial on arrival. Reversing
    // anywhere else clears progress and direction but leaves the dial where it stopped. Only the
    // stopping place counts, so +11 from 9 passes 5 without effect. The largest turns show that
    // the sum must not overflow: 3 + 2147483647 wraps to 0 on ten positions.
    const Case cases[] = {
        {"two numbers",
         {3, 7},
         {{+3, Result::TURN_ON_TARGET, 3, 0, 1},
          {-4, Result::TURN_ENTERED, 9, 1, -1},
          {-2, Result::TURN_SOLVED, 7, 1, -1}}},
        {"reversal off the number",
         {3, 7, 2},
         {{+3, Result::TURN_ON_TARGET, 3, 0, 1},
          {-4, Result::TURN_ENTERED, 9, 1, -1},
          {-1, Result::TURN_NONE, 8, 1, -1},
          {+1, Result::TURN_WRONG, 9, 0, 0}}},
        {"the first number from either side",
         {3, 7},
         {{+1, Result::TURN_NONE, 1, 0, 0},
          {-1, Result::TURN_NONE, 0, 0, 0},
          {-2, Result::TURN_NONE, 8, 0, 0},
          {+1, Result::TURN_NONE, 9, 0, 0},
          {-6, Result::TURN_ON_TARGET, 3, 0, -1},
          {+3, Result::TURN_ENTERED, 6, 1, 1},
          {+1, Result::TURN_SOLVED, 7, 1, 1}}},
        {"a reversal from a negative turn needs two numbers",
         {3},
         {{-7, Result::TURN_SOLVED, 3, 0, -1}, {+1, Result::TURN_NONE, 4, 0, 0}}},
        {"turning by 0 changes nothing", {3, 7}, {{+3, Result::TURN_ON_TARGET, 3, 0, 1}, {0, Result::TURN_NONE, 3, 0, 1}}},
        {"wrapping", {5, 5}, {{-1, Result::TURN_NONE, 9, 0, 0}, {+11, Result::TURN_NONE, 0, 0, 0},
                              {-2147483647, Result::TURN_NONE, 3, 0, 0}, {2147483647, Result::TURN_NONE, 0, 0, 0}}},
        {"a solved dial can be turned off its number",
         {3},
         {{+3, Result::TURN_SOLVED, 3, 0, 1}, {+1, Result::TURN_NONE, 4, 0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a new dial, but its steps share it, so a row starts from the position the
        // row before it expects.
        num::Combination dial = Dial(10, c.targets, 0);
        for (size_t i = 0; i < c.steps.size(); ++i) {
            SCOPED_TRACE(i);
            const Step& s = c.steps[i];
            EXPECT_EQ(dial.Turn(s.steps), s.result);
            EXPECT_EQ(dial.GetPosition(), s.position);
            EXPECT_EQ(dial.GetProgress(), s.progress);
            EXPECT_EQ(dial.GetDirection(), s.direction);
            // The solved mark lasts only until the next real turn, as the rows that go on after a
            // solution show.
            EXPECT_EQ(dial.IsSolved(), s.result == Result::TURN_SOLVED);
        }
    }
}

TEST(Combination, WithoutTargetsNothingTurns)
{
    num::Combination dial(10, "bare");
    EXPECT_EQ(dial.Turn(3), Result::TURN_NONE);
    EXPECT_EQ(dial.GetPosition(), 0);
    // With no targets the current target reads as -1 but the next one as 0, so 0 there does not
    // prove that a target exists.
    EXPECT_EQ(dial.GetTarget(), -1);
    EXPECT_EQ(dial.GetNextTarget(), 0);
    EXPECT_EQ(dial.GetProgress(), -1);
    dial.Reset(5);
    EXPECT_EQ(dial.GetPosition(), 0) << "no targets: the dial stays on 0";
}

TEST(Combination, TargetsAreSetOnceAndReadSafely)
{
    testkit::LogCapture log;
    num::Combination dial(10, "d");
    // The empty list is refused and does not count as setting the targets, so the list of two that
    // follows is still accepted.
    dial.SetValues({});
    EXPECT_TRUE(log.Contains("Empty combination set!!", util::MSG_WARNING));
    dial.SetValues({3, 12});
    dial.SetValues({1, 1, 1});
    EXPECT_TRUE(log.Contains("Combination already init!!", util::MSG_WARNING));
    EXPECT_EQ(dial.GetCount(), 2);
    EXPECT_EQ(dial.GetValue(1), 12) << "targets are not clamped";
    // An index outside the list gives 0, which looks the same as a target of 0. GetCount tells
    // them apart.
    EXPECT_EQ(dial.GetValue(2), 0);
    EXPECT_EQ(dial.GetValue(-1), 0);

    dial.Reset(2);
    EXPECT_EQ(dial.GetTarget(), 3);
    // While the dial is off the current number, that number is also the next one to reach.
    EXPECT_EQ(dial.GetNextTarget(), 3);
    dial.SetPosition(3);
    EXPECT_EQ(dial.GetNextTarget(), 12) << "on the number: the next one";
    // Setting a position clamps to the ends, unlike a turn, which wraps: -5 gives 0 here, not 5.
    dial.SetPosition(-5);
    EXPECT_EQ(dial.GetPosition(), 0);
    dial.SetPosition(50);
    EXPECT_EQ(dial.GetPosition(), 9);

    // A dial of one position is refused and the old size stays.
    dial.SetPositions(1);
    EXPECT_EQ(dial.GetPositions(), 10);
    // Shrinking brings existing values into the new range of 0 to 4: the position drops from 9 to
    // 4 and the target from 12 to 4.
    dial.SetPositions(5);
    EXPECT_EQ(dial.GetPositions(), 5);
    EXPECT_EQ(dial.GetPosition(), 4);
    EXPECT_EQ(dial.GetValue(1), 4);
}

TEST(Combination, AStartOutsideTheDialIsRandom)
{
    num::Combination dial = Dial(10, {3}, 0);
    math::CrtSrand(1);
    // 10 is one past the last position, so the start is drawn at random. 9 is the highest start
    // that is taken as given.
    dial.Reset(10);
    EXPECT_EQ(dial.GetPosition(), 41 % 10) << "the first number after seed 1 is 41";
    dial.Reset(9);
    EXPECT_EQ(dial.GetPosition(), 9);
}

TEST(Combination, EmptyNamesAreNumberedAcrossTheProgram)
{
    const num::Combination a(10, "");
    const num::Combination b(10, "");
    const std::string prefix = "combination_item_";
    // rfind with position 0 can match only at the very beginning, which makes it a test for a
    // prefix.
    ASSERT_EQ(a.GetName().rfind(prefix, 0), 0u);
    ASSERT_EQ(b.GetName().rfind(prefix, 0), 0u);
    // Compares the two numbers with each other and not with fixed values, because unnamed dials
    // made elsewhere in the program move the same counter.
    EXPECT_EQ(std::stoi(b.GetName().substr(prefix.size())), std::stoi(a.GetName().substr(prefix.size())) + 1);
}

TEST(CombinationSet, CreateRefusesSmallDialsAndTakenNames)
{
    num::CombinationSet set;
    EXPECT_EQ(set.Create(1, "small"), nullptr);
    num::Combination* first = set.Create(10, "Safe");
    ASSERT_NE(first, nullptr);
    // Names are compared without regard to case. The refused call changes nothing, so the dial
    // found afterwards still has 10 positions and not 12.
    EXPECT_EQ(set.Create(12, "SAFE"), nullptr) << "the first of a name stays";
    EXPECT_EQ(set.Find("safe"), first);
    EXPECT_EQ(set.Find("safe")->GetPositions(), 10);
    ASSERT_EQ(set.Combinations().size(), 1u);
}

class CombinationLoadTest : public ::testing::Test {
protected:
    // The cache of script states is shared by the whole process, so it is cleared before and after
    // each test.
    CombinationLoadTest() : here_(dir_.Path()) { script::StateCache::Instance().Clear(true); }
    ~CombinationLoadTest() override { script::StateCache::Instance().Clear(true); }

    void Write(const std::string& name, const std::string& script) { ASSERT_TRUE(dir_.WriteFile(name, script)); }

    // Declared before here_, which is built from its path, and so destroyed after it.
    testkit::TempDir dir_;
    testkit::WorkingFolder here_;
    testkit::LogCapture log_;
    num::CombinationSet set_;
};

TEST_F(CombinationLoadTest, ReadsEveryWellFormedEntry)
{
    // Entries 1, 5 and 6 are kept. In the first, the string is skipped and 7.9 becomes 7, which
    // leaves three numbers. Entry 2 has too few positions and entry 4 has no number left. Entry 3
    // is passed over without a message, and entry 7 repeats the first name in another case.
    Write("combo.lua", R"(
        Combinations = {
            { Name = "Safe", Positions = 10, StartIdx = 2, Combination = { 3, 7.9, "x", 2 } },
            { Name = "bad", Positions = 1, Combination = { 1 } },
            "not a table",
            { Name = "empty", Positions = 10, Combination = { "a" } },
            { Positions = 6, Combination = { 1 } },
            { Positions = 6, Combination = { 2 } },
            { Name = "safe", Positions = 8, Combination = { 4 } },
        })");
    math::CrtSrand(1);
    EXPECT_TRUE(set_.Load("combo.lua")) << log_.All();

    ASSERT_EQ(set_.Combinations().size(), 3u);
    const num::Combination* safe = set_.Find("SAFE");
    ASSERT_NE(safe, nullptr);
    EXPECT_EQ(safe->GetPositions(), 10);
    EXPECT_EQ(safe->GetPosition(), 2);
    EXPECT_EQ(safe->GetCount(), 3);
    EXPECT_EQ(safe->GetValue(1), 7);
    EXPECT_EQ(safe->GetValue(2), 2);
    // 41 % 6 = 5. The first draw after the seed belongs to entry 5, so the entries before it, kept
    // or refused, must not draw a number.
    EXPECT_EQ(set_.Combinations()[1]->GetPosition(), 41 % 6) << "no StartIdx: a random start";
    EXPECT_EQ(set_.Combinations()[1]->GetName().rfind("combination_item_", 0), 0u);

    EXPECT_TRUE(log_.Contains("Read combination index 1 with 10 positions and 3 elements", util::MSG_COMMENT));
    EXPECT_TRUE(log_.Contains("Could not read combination index 2 !!", util::MSG_WARNING));
    EXPECT_TRUE(log_.Contains("Could not read combination index 4 !!", util::MSG_WARNING));
    EXPECT_FALSE(log_.Contains("combination index 3 "));
    EXPECT_TRUE(log_.Contains("Error creating combination index 7 !!", util::MSG_WARNING)) << log_.All();
}

TEST_F(CombinationLoadTest, ASecondLoadAddsAndTheSetResetsTogether)
{
    Write("a.lua", "Combinations = { { Name = 'a', Positions = 10, StartIdx = 3, Combination = { 3, 5 } } }");
    Write("b.lua", "Combinations = { { Name = 'b', Positions = 10, StartIdx = 4, Combination = { 1 } } }");
    ASSERT_TRUE(set_.Load("a.lua"));
    ASSERT_TRUE(set_.Load("b.lua"));
    ASSERT_EQ(set_.Combinations().size(), 2u);

    num::Combination* a = set_.Find("a");
    // The start of 3 is also the first target, but being placed there by a reset does not count as
    // reaching it, so turning away does not enter it. Turning back from 9 by 4 does stop on it.
    EXPECT_EQ(a->Turn(-4), Result::TURN_NONE);
    EXPECT_EQ(a->Turn(+4), Result::TURN_ON_TARGET);
    set_.MarkAllSolved();
    EXPECT_TRUE(a->IsSolved());
    EXPECT_TRUE(set_.Find("b")->IsSolved());

    // With true, each dial returns to its own start from the script. With false the starts are
    // drawn anew, and the dial loaded first takes the first number, 41.
    set_.ResetAll(true);
    EXPECT_FALSE(a->IsSolved());
    EXPECT_EQ(a->GetPosition(), 3);
    EXPECT_EQ(a->GetDirection(), 0);
    math::CrtSrand(1);
    set_.ResetAll(false);
    EXPECT_EQ(a->GetPosition(), 41 % 10);
}

TEST_F(CombinationLoadTest, FailuresAreLoggedAndReportedFalse)
{
    EXPECT_FALSE(set_.Load("missing.lua"));
    EXPECT_TRUE(log_.Contains("Could not load combination set from file missing.lua !!", util::MSG_ERROR));

    // The script itself is valid, so the failure shows up as two warnings about its contents and
    // not as the error for a file that can't be loaded.
    Write("no_table.lua", "Other = {}");
    EXPECT_FALSE(set_.Load("no_table.lua"));
    EXPECT_TRUE(log_.Contains("Could not find table header 'Combinations' from file no_table.lua !!",
                              util::MSG_WARNING));
    EXPECT_TRUE(log_.Contains("No combinations loaded from file no_table.lua !!", util::MSG_WARNING));

    Write("none.lua", "Combinations = { { Positions = 0, Combination = { 1 } } }");
    EXPECT_FALSE(set_.Load("none.lua"));
    EXPECT_TRUE(log_.Contains("No combinations loaded from file none.lua !!", util::MSG_WARNING));

    // With combinations already held, a file without the table still fails.
    Write("good.lua", "Combinations = { { Positions = 4, Combination = { 1 } } }");
    EXPECT_TRUE(set_.Load("good.lua"));
    EXPECT_FALSE(set_.Load("no_table.lua"));
    // The result says whether the set holds anything after a file with the table was read, not
    // whether this file added to it.
    EXPECT_TRUE(set_.Load("none.lua")) << "nothing read, but combinations are held";
}

} // namespace
