// Typed readers: the conversions of each Lua type, vector entry counts, and
// defaults for anything missing or mistyped, without a word in the log.
#include "engine/script/lua_readers.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/script/script_helper.h"
#include "platform/luaplus/lua_state.h"
#include "tests/support/log_capture.h"

namespace {

// The raw string leaves its escapes to Lua, so zeroByte becomes three characters with a zero in
// the middle. 0/0 is NaN, and v2Named holds two keyed values but no entry 1 or 2. T must never
// gain a field called missing, because the tests use that name for an absent value.
constexpr const char* kData = R"(
T = {
   pos = 3.9, neg = -3.9, one = 1, onePointNine = 1.9, two = 2, minusOne = -1, half = 0.5, zero = 0,
   huge = 1e300, nan = 0/0,
   digits = "7", word = "abc", zeroByte = "a\0b", yes = true, no = false,
   sub = {},
   v2 = { 0.25, 0.5 }, v1 = { 0.25 }, v3 = { 1, 2, 3 }, v2Text = { 0.25, "x" }, v2Named = { x = 1, y = 2 },
   v4 = { 1, 2, 3, 4 }, v4Mixed = { 1, false, 3, 4 },
}
Scale = { Factor = 1.5, Text = "big" }
)";

class LuaReaders : public ::testing::Test {
protected:
    void SetUp() override
    {
        state_ = script::CreateState(false);
        ASSERT_TRUE(state_);
        ASSERT_TRUE(script::DoScriptBuffer(*state_, {"data.lua", kData}));
        table_ = state_->Globals().Field("T");
        // Whatever loading the data wrote is dropped here, so the check in TearDown covers only
        // what the readers themselves log.
        log_.Clear();
    }
    // Readers never log.
    void TearDown() override { EXPECT_TRUE(log_.Lines().empty()) << log_.All(); }

    std::unique_ptr<luaplus::State> state_;
    // Declared after state_ and so destroyed before it, while the Lua state it refers to still
    // exists.
    luaplus::Value table_;
    testkit::LogCapture log_;
};

TEST_F(LuaReaders, NumbersToIntAndFloat)
{
    struct Case {
        const char* field;
        int32_t asInt;
        float asFloat;
    };
    // Integers are cut towards zero, so -3.9 gives -3 and not -4. A number out of range ends at
    // the limit of the type: 1e300 becomes the largest int32_t and, as a float, infinity.
    const Case cases[] = {
        {"pos", 3, 3.9f},
        {"neg", -3, -3.9f},
        {"half", 0, 0.5f},
        {"huge", std::numeric_limits<int32_t>::max(), std::numeric_limits<float>::infinity()},
        // Not numbers: the defaults, even for text holding digits.
        {"digits", 42, 4.5f},
        {"yes", 42, 4.5f},
        {"sub", 42, 4.5f},
        {"missing", 42, 4.5f},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(script::GetInt(table_, c.field, 42), c.asInt) << c.field;
        EXPECT_EQ(script::GetFloat(table_, c.field, 4.5f), c.asFloat) << c.field;
    }
    // NaN stands apart from the table because it never equals itself, so a row expecting a NaN
    // float could not pass EXPECT_EQ.
    EXPECT_EQ(script::GetInt(table_, "nan", 42), 42) << "NaN has no integer value";
}

TEST_F(LuaReaders, BooleansFromBooleansAndNumbers)
{
    struct Case {
        const char* field;
        bool read;      // ReadBool / GetBool: numbers other than 0 are true
        bool converted; // ToBool: only a truncated 1 is true
    };
    // Both conversions truncate first: 0.5 becomes 0 and is false in each, 1.9 becomes 1 and is
    // true in each. They part at 2 and -1, which GetBool takes as true and ToBool as false.
    const Case cases[] = {
        {"yes", true, true},       {"no", false, false},     {"one", true, true},
        {"onePointNine", true, true}, {"two", true, false},  {"minusOne", true, false},
        {"half", false, false},    {"zero", false, false},
    };
    for (const Case& c : cases) {
        // Each field is read with both fallbacks, so a reader that wrongly returned its fallback
        // would fail in one of the two rounds.
        for (const bool fallback : {false, true}) {
            EXPECT_EQ(script::GetBool(table_, c.field, fallback), c.read) << c.field;
            EXPECT_EQ(script::ToBool(table_.Field(c.field), fallback), c.converted) << c.field;
        }
    }
    for (const char* field : {"word", "digits", "sub", "missing"}) {
        EXPECT_TRUE(script::GetBool(table_, field, true)) << field;
        EXPECT_FALSE(script::GetBool(table_, field, false)) << field;
        EXPECT_TRUE(script::ToBool(table_.Field(field), true)) << field;
    }
}

TEST_F(LuaReaders, StringsOnlyFromStrings)
{
    EXPECT_EQ(script::GetString(table_, "word", "dflt"), "abc");
    // The length is given because a std::string built from a plain literal would stop at the zero
    // byte. The result must carry all three characters.
    EXPECT_EQ(script::GetString(table_, "zeroByte", "dflt"), std::string("a\0b", 3));
    EXPECT_EQ(script::GetStringByKey(table_, std::string("digits"), "dflt"), "7");
    EXPECT_EQ(script::ReadString(table_, "word", "dflt"), "abc");
    // Lua itself would turn a number into text where a string is wanted; these readers do not, so
    // pos gives the default and not "3.9".
    for (const char* field : {"pos", "yes", "sub", "missing"})
        EXPECT_EQ(script::GetString(table_, field, "dflt"), "dflt") << field;
    // A null default is allowed and reads as an empty string. A null key, on the next line, counts
    // as a missing field.
    EXPECT_EQ(script::GetString(table_, "missing", nullptr), "");
    EXPECT_EQ(script::GetString(table_, nullptr, "dflt"), "dflt");
}

TEST_F(LuaReaders, VectorsNeedExactlyTheirEntryCount)
{
    // The default components differ from each other and from the data, so a result shows which
    // component fell back.
    const math::Vec2 d2(-1.0f, -2.0f);
    struct Case2 {
        const char* field;
        math::Vec2 expected;
    };
    // A wrong entry count rejects the whole vector: v1 and v3 give d2 unchanged. With the right
    // count each component stands alone, so v2Text keeps 0.25 and takes only y from the default.
    const Case2 cases2[] = {
        {"v2", {0.25f, 0.5f}},
        {"v1", d2},
        {"v3", d2},
        {"v2Text", {0.25f, -2.0f}},
        // Two keys, but entries 1 and 2 are nil: each component defaults.
        {"v2Named", d2},
        {"word", d2},
        {"missing", d2},
    };
    for (const Case2& c : cases2) {
        const math::Vec2 v = script::GetVec2(table_, c.field, d2);
        EXPECT_EQ(v.x, c.expected.x) << c.field;
        EXPECT_EQ(v.y, c.expected.y) << c.field;
    }

    const math::Vec4 d4(-1.0f, -2.0f, -3.0f, -4.0f);
    const math::Vec4 v4 = script::ReadVec4(table_, "v4", d4);
    EXPECT_EQ(v4.x, 1.0f);
    EXPECT_EQ(v4.w, 4.0f);
    // The false in place 2 costs only y, which becomes -2; z is still read from entry 3.
    const math::Vec4 mixed = script::ReadVec4(table_, "v4Mixed", d4);
    EXPECT_EQ(mixed.y, -2.0f);
    EXPECT_EQ(mixed.z, 3.0f);
    // Three entries or two are not padded to four: x is the default -1, not the 1 or 0.25 that the
    // tables start with.
    EXPECT_EQ(script::ReadVec4(table_, "v3", d4).x, -1.0f);
    EXPECT_EQ(script::ReadVec4(table_, "v2", d4).x, -1.0f);
}

TEST_F(LuaReaders, EveryReaderDefaultsOnAMissingParent)
{
    const luaplus::Value parents[] = {
        luaplus::Value(),             // attached to no state
        table_.Field("missing"),      // nil
        table_.Field("word"),         // a string, not a table
        table_.Field("pos"),          // a number
    };
    for (const luaplus::Value& parent : parents) {
        EXPECT_EQ(script::GetInt(parent, "pos", 5), 5);
        EXPECT_EQ(script::GetFloat(parent, "pos", 5.5f), 5.5f);
        // The field no is false in T, so true can only be the fallback.
        EXPECT_TRUE(script::GetBool(parent, "no", true));
        EXPECT_EQ(script::GetString(parent, "word", "d"), "d");
        EXPECT_EQ(script::GetVec2(parent, "v2", {7.0f, 8.0f}).x, 7.0f);
        EXPECT_EQ(script::ReadVec4(parent, "v4", {9.0f, 0.0f, 0.0f, 0.0f}).x, 9.0f);
        EXPECT_TRUE(script::GetField(parent, "pos").IsNil());
    }
}

TEST_F(LuaReaders, Globals)
{
    EXPECT_EQ(script::GetGlobalFloat(state_.get(), "Scale", "Factor", 9.0f), 1.5f);
    EXPECT_EQ(script::GetGlobalFloat(state_.get(), "Scale", "Text", 9.0f), 9.0f);
    EXPECT_EQ(script::GetGlobalFloat(state_.get(), "NoSuchTable", "Factor", 9.0f), 9.0f);
    EXPECT_EQ(script::GetGlobalFloat(nullptr, "Scale", "Factor", 9.0f), 9.0f);
    EXPECT_TRUE(script::GetGlobal(state_.get(), "T").IsTable());
    // Without a state the result is not even a valid value, while the readers above turn the same
    // null into their default.
    EXPECT_FALSE(script::GetGlobal(nullptr, "T").IsValid());
}

} // namespace
