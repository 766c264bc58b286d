/*
 * Checks how text such as "gem[3]" is split into a name, a bracketed part and a hash, first for
 * single entries and then for lists, and how the parsed records are searched, joined and formatted
 * back. Expected hashes are computed with the engine's own string hash, while an empty name is
 * expected to carry -1. Output lists hold a stale element before some calls, which shows that
 * parsing replaces old content.
 */
#include "engine/util/value_parsers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/num/hash_string.h"

namespace {

// Passing true makes the hash ignore case, which is why Hash("DOOR") can be the expected value for
// "door". The cast gives a signed value, as the hashes are also compared with -1.
int32_t Hash(const char* name)
{
    return static_cast<int32_t>(num::HashString(name, true));
}

TEST(ValueParsers, SingleEntriesSplitAtTheBrackets)
{
    struct Case {
        std::string text, name;
        int32_t index;
        std::string argument;
    };
    // The split runs from the first opening bracket to the closing one at the end, so "item[a[b]]"
    // gives the argument "a[b]". The index is read from the front of the argument: " -12x" skips
    // the blank, takes -12 and stops at x, "abc" has no digits and gives 0, and 99999999999 is
    // held at the largest int32_t, 2147483647.
    const Case cases[] = {
        {"gem[3]", "gem", 3, "3"},
        {"key", "key", 0, ""},
        {"key[ -12x]", "key", -12, " -12x"},
        {"key[+7]", "key", 7, "+7"},
        {"key[abc]", "key", 0, "abc"},
        {"key[99999999999]", "key", 2147483647, "99999999999"},
        {"item[a[b]]", "item", 0, "a[b]"},
        // A bracket in first place is no split: the whole text is the name.
        {"[x]", "[x]", 0, ""},
        {"", "", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const util::NamedIndex index = util::ParseNamedIndex(c.text);
        EXPECT_EQ(index.name, c.name);
        EXPECT_EQ(index.index, c.index);
        EXPECT_EQ(index.hash, c.name.empty() ? -1 : Hash(c.name.c_str()));
        const util::NamedArgument argument = util::ParseNamedArgument(c.text);
        EXPECT_EQ(argument.name, c.name);
        EXPECT_EQ(argument.argument, c.argument);
        EXPECT_EQ(argument.hash, index.hash);
    }
}

TEST(ValueParsers, PairsHashBothSidesAndAnEmptySideIsMinusOne)
{
    const util::HashedNamePair open = util::ParseHashedNamePair("door[open]");
    EXPECT_EQ(open.first, "door");
    EXPECT_EQ(open.second, "open");
    EXPECT_EQ(open.firstHash, Hash("DOOR"));
    EXPECT_EQ(open.secondHash, Hash("Open"));

    const util::HashedNamePair bare = util::ParseHashedNamePair("door");
    EXPECT_EQ(bare.first, "door");
    EXPECT_EQ(bare.second, "");
    EXPECT_EQ(bare.secondHash, -1);
}

TEST(ValueParsers, FormatNamedIndexKeepsLongNamesWhole)
{
    EXPECT_EQ(util::FormatNamedIndex(util::ParseNamedIndex("gem[3]")), "gem[3]");
    util::NamedIndex negative;
    negative.name = "step";
    negative.index = -4;
    EXPECT_EQ(util::FormatNamedIndex(negative), "step[-4]");
    util::NamedIndex longName;
    // A name of 600 characters would come back shortened if the formatter built its text in a
    // smaller fixed buffer.
    longName.name = std::string(600, 'n');
    longName.index = 12;
    EXPECT_EQ(util::FormatNamedIndex(longName), longName.name + "[12]");
}

TEST(ValueParsers, ListsSplitAtCommasAndBarsAndDropEmptyTokens)
{
    std::vector<std::string> strings{"stale"};
    // Blanks around a token are trimmed, and the gaps between the two commas and after the last
    // bar yield nothing, so six pieces become four strings.
    util::ParseStringList(strings, "a, b|c,,d|");
    EXPECT_EQ(strings, (std::vector<std::string>{"a", "b", "c", "d"}));
    util::ParseStringList(strings, " , |");
    EXPECT_TRUE(strings.empty());

    std::vector<int32_t> ints{42};
    // A token that is not a number keeps its place as 0, and 7y is read up to the y, so four
    // tokens give four values.
    util::ParseIntList(ints, "3, -1|x, 7y");
    EXPECT_EQ(ints, (std::vector<int32_t>{3, -1, 0, 7}));
    util::SortIntList(ints);
    EXPECT_EQ(ints, (std::vector<int32_t>{-1, 0, 3, 7}));

    std::vector<util::HashedName> names;
    util::ParseHashedNameList(names, "Lamp |key");
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[0].name, "Lamp");
    EXPECT_EQ(names[0].hash, Hash("lamp"));
    EXPECT_EQ(util::JoinHashedNames(names), "Lamp, key");
    EXPECT_EQ(util::JoinHashedNames({}), "");

    std::vector<util::NamedIndex> indices;
    util::ParseNamedIndexList(indices, "gem[3], key");
    ASSERT_EQ(indices.size(), 2u);
    EXPECT_EQ(indices[0].name, "gem");
    EXPECT_EQ(indices[0].index, 3);
    EXPECT_EQ(indices[1].name, "key");
    EXPECT_EQ(indices[1].index, 0);

    std::vector<util::HashedNamePair> pairs;
    util::ParseHashedNamePairList(pairs, "door[open]|box");
    ASSERT_EQ(pairs.size(), 2u);
    EXPECT_EQ(pairs[0].second, "open");
    EXPECT_EQ(pairs[1].first, "box");
    EXPECT_EQ(pairs[1].secondHash, -1);
}

TEST(ValueParsers, NamedArgumentListsKeepBarsInsideBrackets)
{
    struct Case {
        std::string text;
        std::vector<std::pair<std::string, std::string>> expected; // name, argument
    };
    // Unlike the other lists, this one keeps empty tokens: "a," yields a second record with no
    // name, and empty text yields one such record. Trimming touches just the ends of a token, so
    // "door [ open ]" keeps the blank before the bracket and those inside it.
    const Case cases[] = {
        {"a[x|y], b", {{"a", "x|y"}, {"b", ""}}},
        {"", {{"", ""}}},
        {"a,", {{"a", ""}, {"", ""}}},
        {"a|b", {{"a", ""}, {"b", ""}}},
        // A comma splits even inside brackets.
        {"a[x,y]", {{"a[x", ""}, {"y]", ""}}},
        {"\t door [ open ] ", {{"door ", " open "}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<util::NamedArgument> out{util::ParseNamedArgument("stale[x]")};
        util::ParseNamedArgumentList(out, c.text);
        ASSERT_EQ(out.size(), c.expected.size());
        for (size_t i = 0; i < out.size(); ++i) {
            EXPECT_EQ(out[i].name, c.expected[i].first);
            EXPECT_EQ(out[i].argument, c.expected[i].second);
            EXPECT_EQ(out[i].hash, util::HashName(c.expected[i].first));
        }
    }
}

TEST(ValueParsers, SearchesIgnoreCaseAndTheLastEqualRecordWins)
{
    std::vector<util::NamedArgument> arguments;
    // door and DOOR share a hash, so the list holds two matches for "Door", and the later one with
    // argument 3 must be returned.
    util::ParseNamedArgumentList(arguments, "door[1], box[2], DOOR[3]");
    const util::NamedArgument* door = util::FindNamedArgument(arguments, "Door");
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(door->argument, "3");
    EXPECT_EQ(util::FindNamedArgument(arguments, "lamp"), nullptr);

    std::vector<util::NamedIndex> indices;
    util::ParseNamedIndexList(indices, "gem[1], Gem[2], key");
    const util::NamedIndex* gem = util::FindHashedName(indices, util::HashedName("GEM"));
    ASSERT_NE(gem, nullptr);
    EXPECT_EQ(gem->index, 2);
    EXPECT_EQ(util::FindHashedName(indices, util::HashedName("ring")), nullptr);

    std::vector<util::HashedName> names;
    util::ParseHashedNameList(names, "a, B");
    EXPECT_TRUE(util::ContainsHashedName(names, Hash("b")));
    // -1 stands for an empty name, and the parser drops empty tokens, so no parsed name carries
    // it.
    EXPECT_FALSE(util::ContainsHashedName(names, -1));

    const std::vector<std::string> texts{"Lamp", "", "key"};
    EXPECT_TRUE(util::ContainsName(texts, "LAMP"));
    EXPECT_FALSE(util::ContainsName(texts, "ring"));
    EXPECT_FALSE(util::ContainsName(texts, "")) << "an empty name is never found, even beside an empty text";
}

TEST(ValueParsers, HashedNamesAssignFromText)
{
    util::HashedName name;
    EXPECT_EQ(name.hash, -1);
    name = "Key";
    EXPECT_EQ(name.hash, Hash("KEY"));
    // Assigning empty text must put the hash back to -1, not leave the one computed for "Key".
    name = "";
    EXPECT_EQ(name.hash, -1);
}

} // namespace
