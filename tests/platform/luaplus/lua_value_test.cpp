// Value handles: types, missing members, nested tables, counting every key,
// iteration, conversions, building tables and calling functions.
#include "platform/luaplus/lua_value.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/luaplus/lua_state.h"
#include "tests/platform/luaplus/collected_errors.h"

namespace {

using luaplus::Type;
using luaplus::Value;

using luatest::CollectError;
using luatest::g_errors;

const char* const kData = R"(
nothing = nil
flag = true
whole = 3
half = 2.5
negative = -3.9
big = 1e20
digits = "12"
text = "hello"
list = { 10, 20, 30, name = "n", inner = { deeper = { leaf = "x" } } }
sparse = { [1] = "a", [3] = "c", x = 1, [2.5] = 2 }
empty = {}
pair = function(a, b) return a + b, a * b end
fails = function() local t = nil ; return t.x end
)";

// Gives each test a state of its own that has already run kData, with an empty error list. A test
// may therefore change the tables or even destroy the state without affecting the others.
class LuaValue : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_errors.clear();
        // No libraries are needed, since the data uses nothing but syntax and operators. Test
        // chunks that run on this state are held to the same.
        state_ = luaplus::State::Create(false);
        ASSERT_TRUE(state_);
        state_->SetErrorHook(&CollectError);
        ASSERT_EQ(state_->Run(kData, "data.lua"), luaplus::RunResult::Ok);
    }

    // Looks the name up anew at each call, so it sees what a chunk or a Set has changed since. It
    // goes through state_ and must not be called once that has been reset.
    Value Global(const char* name) { return state_->Globals().Field(name); }

    std::unique_ptr<luaplus::State> state_;
};

TEST_F(LuaValue, TypeTests)
{
    struct Case {
        const char* name;
        Type type;
        bool integer;
    };
    // A global set to nil and one never set must look alike. 1e20 counts as an integer although it
    // is far beyond 32 bits: the test is for a whole value, not for one that fits. Digits in a
    // string do not make a number.
    const Case cases[] = {
        {"nothing", Type::Nil, false},   {"absent", Type::Nil, false},   {"flag", Type::Boolean, false},
        {"whole", Type::Number, true},   {"half", Type::Number, false},  {"big", Type::Number, true},
        {"digits", Type::String, false}, {"list", Type::Table, false},   {"pair", Type::Function, false},
    };
    for (const Case& c : cases) {
        const Value v = Global(c.name);
        EXPECT_TRUE(v.IsValid()) << c.name;
        EXPECT_EQ(v.GetType(), c.type) << c.name;
        EXPECT_EQ(v.IsNil(), c.type == Type::Nil) << c.name;
        EXPECT_EQ(v.IsBoolean(), c.type == Type::Boolean) << c.name;
        EXPECT_EQ(v.IsNumber(), c.type == Type::Number) << c.name;
        EXPECT_EQ(v.IsString(), c.type == Type::String) << c.name;
        EXPECT_EQ(v.IsTable(), c.type == Type::Table) << c.name;
        EXPECT_EQ(v.IsFunction(), c.type == Type::Function) << c.name;
        EXPECT_EQ(v.IsInteger(), c.integer) << c.name;
        EXPECT_EQ(v.GetState(), state_.get()) << c.name;
    }
}

TEST_F(LuaValue, MissingMembersAreNilNeverACrash)
{
    // Each step on a nil gives another nil handle, so a whole chain can be written without checks
    // in between.
    EXPECT_TRUE(Global("absent").Field("a").Field("b").Entry(3).IsNil());
    EXPECT_TRUE(Global("whole").Field("x").IsNil());
    EXPECT_TRUE(Global("text").Entry(1).IsNil());
    EXPECT_TRUE(Global("list").Field("nope").IsNil());
    EXPECT_TRUE(Global("list").Entry(4).IsNil());
    // Entries count from 1, so index 0 is as absent as index 4 in a list of three.
    EXPECT_TRUE(Global("list").Entry(0).IsNil());
    EXPECT_EQ(Global("whole").Count(), 0);
    EXPECT_TRUE(Global("whole").Pairs().empty());
}

TEST_F(LuaValue, AHandleAttachedToNoStateReadsAsMissing)
{
    // IsNil is true here too, so it cannot tell a nil in a state from a handle without one;
    // IsValid and the type None do. Members of such a handle are invalid as well, while those of a
    // nil in a state are valid nils.
    const Value none;
    EXPECT_FALSE(none.IsValid());
    EXPECT_EQ(none.GetType(), Type::None);
    EXPECT_TRUE(none.IsNil());
    EXPECT_FALSE(none.IsTable());
    EXPECT_EQ(none.GetState(), nullptr);
    EXPECT_FALSE(none.Field("x").IsValid());
    EXPECT_FALSE(none.Entry(1).IsValid());
    EXPECT_EQ(none.Count(), 0);
    EXPECT_TRUE(none.Pairs().empty());
    EXPECT_EQ(none.ToInt(7), 7);
    EXPECT_EQ(none.ToString("d"), "d");
    EXPECT_FALSE(none.Set("x", state_->Number(1)));
    EXPECT_FALSE(none.Call());
}

TEST_F(LuaValue, NestedTablesAndEntriesByIndex)
{
    const Value list = Global("list");
    EXPECT_EQ(list.Field("inner").Field("deeper").Field("leaf").ToString(), "x");
    EXPECT_EQ(list.Entry(1).ToInt(), 10);
    EXPECT_EQ(list.Entry(3).ToInt(), 30);
    EXPECT_EQ(list.Field("name").ToString(), "n");
}

TEST_F(LuaValue, CountTakesEveryKey)
{
    EXPECT_EQ(Global("list").Count(), 5);   // three entries, name, inner
    EXPECT_EQ(Global("sparse").Count(), 4); // holes and non-integer keys count too
    EXPECT_EQ(Global("empty").Count(), 0);
    EXPECT_EQ(Global("list").Field("inner").Count(), 1);
}

TEST_F(LuaValue, PairsVisitEveryKeyAndSurviveChangesToTheTable)
{
    std::map<std::string, std::string> seen;
    const Value sparse = Global("sparse");
    for (const Value::Pair& p : sparse.Pairs()) {
        // ToString gives nothing for a number, so number keys go through std::to_string with its
        // six decimals: 2.5 becomes "2.500000".
        const std::string key = p.key.IsString() ? p.key.ToString() : std::to_string(p.key.ToDouble());
        seen[key] = p.value.IsString() ? p.value.ToString() : std::to_string(p.value.ToInt());
        // Adding keys while visiting would break a live traversal.
        sparse.Set("added_" + key, state_->Boolean(true));
    }
    const std::map<std::string, std::string> expected = {
        {"1.000000", "a"}, {"3.000000", "c"}, {"2.500000", "2"}, {"x", "1"}};
    EXPECT_EQ(seen, expected);
    // The four original keys plus one added for each of them; seen above holds only the first
    // four, so the visit never met the new ones.
    EXPECT_EQ(sparse.Count(), 8);
}

TEST_F(LuaValue, ConversionsTakeOnlyTheirOwnType)
{
    // The fallback of -1 shows which conversions refuse. Fractions are cut towards zero, so 2.5
    // gives 2 and -3.9 gives -3, and 1e20 stops at the largest 32-bit value. The string "12" is
    // refused, though Lua arithmetic would accept it.
    EXPECT_EQ(Global("whole").ToInt(-1), 3);
    EXPECT_EQ(Global("half").ToInt(-1), 2);
    EXPECT_EQ(Global("negative").ToInt(-1), -3);
    EXPECT_EQ(Global("big").ToInt(-1), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(Global("digits").ToInt(-1), -1);
    EXPECT_FLOAT_EQ(Global("half").ToFloat(-1.0f), 2.5f);
    EXPECT_FLOAT_EQ(Global("text").ToFloat(-1.0f), -1.0f);
    EXPECT_DOUBLE_EQ(Global("negative").ToDouble(), -3.9);
    EXPECT_DOUBLE_EQ(Global("flag").ToDouble(4.0), 4.0);
    EXPECT_TRUE(Global("flag").ToBool(false));
    // Asked with both fallbacks, as one alone could not tell a returned fallback from 3 being read
    // as true.
    EXPECT_TRUE(Global("whole").ToBool(true));
    EXPECT_FALSE(Global("whole").ToBool(false));
    EXPECT_EQ(Global("text").ToString("d"), "hello");
    EXPECT_EQ(Global("whole").ToString("d"), "d");
    EXPECT_EQ(Global("absent").ToString("d"), "d");
}

TEST_F(LuaValue, NonFiniteNumbersConvertSafely)
{
    ASSERT_EQ(state_->Run("nan = 0/0 ; inf = 1/0 ; ninf = -1/0", "n"), luaplus::RunResult::Ok);
    // Not a number has no nearest integer and gives the fallback, whereas the infinities stop at
    // the ends of the 32-bit range.
    EXPECT_EQ(Global("nan").ToInt(5), 5);
    EXPECT_FALSE(Global("nan").IsInteger());
    EXPECT_EQ(Global("inf").ToInt(), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(Global("ninf").ToInt(), std::numeric_limits<int32_t>::min());
    EXPECT_FALSE(Global("inf").IsInteger());
    EXPECT_TRUE(std::isinf(Global("inf").ToFloat()));
}

TEST_F(LuaValue, CopiesShareOneReferenceAndHandlesOutliveTheirState)
{
    Value kept;
    {
        const Value list = Global("list");
        Value copy = list;
        // The two other handles end with this block. The table must stay reachable through the one
        // that is left.
        kept = copy;
    }
    EXPECT_EQ(kept.Entry(2).ToInt(), 20);

    const Value inner = kept.Field("inner");
    // The state goes first, while kept and inner are destroyed only at the end of the test, so
    // releasing a handle has to work without its state.
    state_.reset();
    EXPECT_FALSE(kept.IsValid());
    EXPECT_FALSE(inner.IsValid());
    EXPECT_EQ(kept.Count(), 0);
    EXPECT_EQ(kept.Entry(2).ToInt(-1), -1);
    EXPECT_FALSE(inner.Field("deeper").IsValid());
}

TEST_F(LuaValue, BuildingTablesFromCode)
{
    const Value made = state_->NewTable();
    EXPECT_TRUE(made.Set("a", state_->Number(1)));
    EXPECT_TRUE(made.SetEntry(1, state_->String("one")));
    EXPECT_TRUE(made.Set("flag", state_->Boolean(true)));
    const Value sub = state_->NewTable();
    EXPECT_TRUE(made.Set("sub", sub));
    // sub is filled after it was put into made. Tables are shared by reference, so the script
    // still finds the 2 there.
    EXPECT_TRUE(sub.SetEntry(1, state_->Number(2)));
    EXPECT_TRUE(state_->Globals().Set("made", made));

    // Lua turns numbers into text when joining, so "one", 1 and 2 give "one12" without any
    // library.
    ASSERT_EQ(state_->Run("joined = made[1] .. made.a .. made.sub[1]", "use"), luaplus::RunResult::Ok);
    EXPECT_EQ(Global("joined").ToString(), "one12");
    EXPECT_EQ(made.Count(), 4);

    // Setting a handle attached to no state removes the member.
    EXPECT_TRUE(made.Set("a", Value()));
    EXPECT_TRUE(made.Field("a").IsNil());
    EXPECT_FALSE(Global("whole").Set("x", state_->Number(1)));

    auto other = luaplus::State::Create(false);
    // A value belongs to its state and cannot be stored in a table of another one: Set returns
    // false and the member stays nil.
    EXPECT_FALSE(made.Set("foreign", other->Number(1)));
    EXPECT_TRUE(made.Field("foreign").IsNil());
}

TEST_F(LuaValue, CallingFunctionValues)
{
    std::vector<Value> results;
    // Both results arrive in the order of the return statement: 2 + 3 = 5, then 2 * 3 = 6.
    ASSERT_TRUE(Global("pair").Call({state_->Number(2), state_->Number(3)}, &results));
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0].ToInt(), 5);
    EXPECT_EQ(results[1].ToInt(), 6);

    EXPECT_FALSE(Global("fails").Call());
    // A failing call reports through the same hook as a failing run. The single text also shows
    // that the successful call before it reported none.
    ASSERT_EQ(g_errors.size(), 1u);
    EXPECT_NE(g_errors[0].find("data.lua:14: attempt to index"), std::string::npos) << g_errors[0];

    EXPECT_FALSE(Global("pair").Call({state_->Number(2)})); // a + nil
    EXPECT_FALSE(Global("list").Call());

    auto other = luaplus::State::Create(false);
    other->SetErrorHook(&CollectError);
    EXPECT_FALSE(Global("pair").Call({other->Number(1), other->Number(2)}));
}

} // namespace
