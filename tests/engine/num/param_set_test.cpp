/*
 * Checks a set of named values read from one line of text such as "a[1],b[2.5],e", added one by
 * one, or copied from another set. What stands in the brackets decides the type: a number, a
 * quoted string or a pair, and a bare name is a flag. Getters return their default if the name is
 * missing or holds another type. Names ignore case, and the first value of a name stays unless an
 * adder is told to overwrite it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/num/param_set.h"

namespace {

using Data = num::ParamSet::ParamSetData;

TEST(ParamSet, ReadsEachKindOfValue)
{
    // The comma inside the quotes belongs to the string; the ones outside separate entries, so
    // this makes five.
    const num::ParamSet set("a[1],b[2.5],c['x, y'],d[(1;2)],e");
    EXPECT_EQ(set.Count(), 5u);
    // Numbers carry an integer and a float reading, so both getters find "a".
    EXPECT_EQ(set.GetInt("a", -1), 1);
    EXPECT_FLOAT_EQ(set.GetFloat("a", -1.0f), 1.0f);
    EXPECT_FLOAT_EQ(set.GetFloat("b", -1.0f), 2.5f);
    EXPECT_EQ(set.GetString("c", ""), "x, y");
    EXPECT_FLOAT_EQ(set.GetVec2("d", 0, 0).x, 1.0f);
    EXPECT_FLOAT_EQ(set.GetVec2("d", 0, 0).y, 2.0f);
    EXPECT_TRUE(set.GetFlag("e", false));
    // A getter of another type, or a missing name, gives its default.
    EXPECT_EQ(set.GetInt("c", 7), 7);
    EXPECT_FALSE(set.GetFlag("a", false));
    EXPECT_EQ(set.GetString("zz", "none"), "none");
    EXPECT_FLOAT_EQ(set.GetVec2("a", 3, 4).y, 4.0f);
}

// One line of text and the record expected under one name in it. Fields that the type does not use
// are expected to be empty or zero.
struct EntryCase {
    const char* line;
    const char* name;
    int32_t type;   // -1: no record
    const char* text;
    float number;
    int32_t integer;
};

TEST(ParamSet, EntryCases)
{
    // Some results surprise: ".5" and "abc" read as 0, "12ab" as 12, and text behind the closing
    // bracket is dropped. Without a closing bracket, or without a name before the opening one, the
    // whole piece becomes a flag. A ':' separates entries as a ',' does.
    const EntryCase cases[] = {
        {"v[(1,2,3)]", "v", -1, "", 0, 0},
        {"v[(1, 2)]", "v", Data::kVec2, "", 0, 0},
        {"x[.5]", "x", Data::kNumber, "", 0.0f, 0},
        {"x[0.5]", "x", Data::kNumber, "", 0.5f, 0},
        {"k[7", "k[7", Data::kFlag, "", 0, 0},
        {"n[abc]", "n", Data::kNumber, "", 0.0f, 0},
        {"s[' a ']", "s", Data::kString, " a ", 0, 0},
        {"  t[-3]tail  ", "t", Data::kNumber, "", -3.0f, -3},
        {"[5]", "[5]", Data::kFlag, "", 0, 0},
        {"w[12ab]", "w", Data::kNumber, "", 12.0f, 12},
        {"p[(1;2)]:q", "q", Data::kFlag, "", 0, 0},
    };
    for (const EntryCase& c : cases) {
        SCOPED_TRACE(c.line);
        const num::ParamSet set(c.line);
        const Data* record = set.Find(c.name);
        if (c.type < 0) {
            EXPECT_EQ(record, nullptr);
            continue;
        }
        // Stops the test here, because the checks below read through the pointer.
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->type, c.type);
        EXPECT_EQ(record->text, c.text);
        EXPECT_FLOAT_EQ(record->number, c.number);
        EXPECT_EQ(record->integer, c.integer);
    }
}

TEST(ParamSet, FirstValueOfANameCountsWhateverItsCase)
{
    // '|' separates entries too, and "a" meets the existing "A", so only one record results.
    num::ParamSet set("A[1]|a[2]");
    EXPECT_EQ(set.Count(), 1u);
    EXPECT_EQ(set.GetInt("a", 0), 1);
    EXPECT_EQ(set.GetInt("A", 0), 1);
    // A later Parse adds to the set and keeps the first value too.
    set.Parse("a['x'],b", false);
    // The later value was a string; the first one keeps its type as well as its number.
    EXPECT_EQ(set.GetInt("a", 0), 1);
    EXPECT_TRUE(set.GetFlag("b", false));
    // With true the set is emptied first, so only "c" remains.
    set.Parse("c", true);
    EXPECT_EQ(set.Count(), 1u);
}

TEST(ParamSet, ParseStringsKeepsUnquotedValuesAsText)
{
    num::ParamSet set;
    set.ParseStrings("n[abc],m[1.5]", false);
    EXPECT_EQ(set.GetString("n", ""), "abc");
    EXPECT_EQ(set.GetString("m", ""), "1.5");
    // The text mode lasts for that one call, so the Parse below reads "abc" as a number again.
    EXPECT_FALSE(set.stringsOnly);
    set.Parse("o[abc]", false);
    // Gives 0 and not the default 9: the record exists, its text just holds no digits.
    EXPECT_EQ(set.GetInt("o", 9), 0);
}

TEST(ParamSet, RoundingModesOfFractions)
{
    const struct {
        float value;
        // Indexed by rounding mode: 0 drops the fraction, 1 rounds halves up, 2 rounds up. For
        // -2.5 all three give -2, since up means towards the larger number.
        int32_t expected[3];
    } cases[] = {{2.5f, {2, 3, 3}},
                 {-2.5f, {-2, -2, -2}},
                 {1.2f, {1, 1, 2}},
                 // Beyond the integer range: its nearest end.
                 {1.1e10f, {INT32_MAX, INT32_MAX, INT32_MAX}},
                 {-1.1e10f, {INT32_MIN, INT32_MIN, INT32_MIN}}};
    for (const auto& c : cases)
        for (int32_t mode = 0; mode < 3; ++mode) {
            num::ParamSet set("", mode);
            set.AddFloat("f", c.value, false);
            // The default 99 is not among the expected values, so a missing record cannot pass as
            // a result.
            EXPECT_EQ(set.GetInt("f", 99), c.expected[mode]) << c.value << " mode " << mode;
        }
    num::ParamSet parsed("b[2.5]", num::ParamSet::kRoundHalfUp);
    EXPECT_EQ(parsed.GetInt("b", 0), 3);
}

TEST(ParamSet, AddersKeepTheFirstRecordUnlessOverwriting)
{
    num::ParamSet set;
    Data* first = set.AddInt("n", 1, false);
    // The adder hands back the record already there, unchanged, and not a new one.
    EXPECT_EQ(set.AddInt("n", 2, false), first);
    EXPECT_EQ(set.GetInt("n", 0), 1);
    set.AddFloat("n", 2.75f, true);
    EXPECT_FLOAT_EQ(set.GetFloat("n", 0), 2.75f);
    // The float replaces the integer because both are numbers; 2.75 reads as 2 since this set
    // drops fractions.
    EXPECT_EQ(set.GetInt("n", 0), 2);
    // Overwriting never changes a record of another type.
    set.AddString("s", "text");
    set.AddInt("s", 5, true);
    EXPECT_EQ(set.GetString("s", ""), "text");
}

TEST(ParamSet, ToStringWritesTheSetAsOneLine)
{
    num::ParamSet set;
    set.AddInt("n", 3, false);
    set.AddFloat("x", 0.25f, false);
    set.AddVec2("v", 1.0f, 2.0f);
    set.AddFlag("f");
    set.AddString("s", "word");
    // Starts with text to show that ToString replaces the string and does not append to it.
    std::string line = "old";
    set.ToString(line);
    // The pieces joined by ',' in the set's order.
    std::string expected;
    // Walks the set's own entries, so the test does not depend on the order in which they are
    // kept.
    for (const auto item : set.entries) {
        const std::string& name = item.value->name;
        const char* piece = name == "n" ? "n[3]"
                            : name == "x" ? "x[0.250000]"
                            : name == "v" ? "v[(1.000000;2.000000)]"
                            : name == "f" ? "f"
                                          : "s[word]";
        expected += (expected.empty() ? "" : ",") + std::string(piece);
    }
    EXPECT_EQ(line, expected);

    // Read back, the same set again.
    num::ParamSet back;
    back.Parse(line, false);
    EXPECT_EQ(back.GetInt("n", 0), 3);
    EXPECT_FLOAT_EQ(back.GetFloat("x", 0), 0.25f);
    EXPECT_FLOAT_EQ(back.GetVec2("v", 0, 0).y, 2.0f);
    EXPECT_TRUE(back.GetFlag("f", false));
}

TEST(ParamSet, CopyFromTakesSettingsAndRecords)
{
    num::ParamSet source("a[1.5],b['t']", num::ParamSet::kRoundUp);
    // Changed after the text was read, so it leaves the records alone and only shows that the
    // setting is copied.
    source.separators = ";";
    num::ParamSet copy("old");
    copy.CopyFrom(source);
    EXPECT_FALSE(copy.GetFlag("old", false));
    EXPECT_EQ(copy.roundingMode, num::ParamSet::kRoundUp);
    EXPECT_EQ(copy.separators, ";");
    EXPECT_EQ(copy.GetInt("a", 0), 2);
    EXPECT_EQ(copy.GetString("B", ""), "t");
    // The copied mode also works on values added later: 0.5 is rounded up to 1.
    copy.AddFloat("c", 0.5f, false);
    EXPECT_EQ(copy.GetInt("c", 0), 1);
}

} // namespace
