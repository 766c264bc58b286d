/*
 * Checks a word filter whose rules come from the Swear table of a Lua script. Each script is
 * written to a private folder and loaded by relative path, then the tests compare rules, filtered
 * text and captured log messages. The position among the kept rules decides how a rule works: the
 * first replaces whole words, the second replaces fragments inside words. Rules whose replacement
 * brings the pattern back must still come to an end.
 */
#include "engine/util/swear_filter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/util/log.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace {

// A filter read from "scripts/swear.lua" holding the given Lua text.
class SwearFilterTest : public ::testing::Test {
protected:
    std::unique_ptr<util::SwearFilter> Load(const std::string& script)
    {
        EXPECT_TRUE(dir_.WriteFile("scripts/swear.lua", script));
        // The returned filter is built before this local is destroyed, so the relative path is
        // resolved while it is in effect. Later Filter calls run after it is gone.
        testkit::WorkingFolder here(dir_.Path());
        return std::make_unique<util::SwearFilter>("scripts/swear.lua");
    }

    testkit::TempDir dir_;
    testkit::LogCapture log_;
};

TEST_F(SwearFilterTest, ReplacesWholeWordsAndFragments)
{
    const auto filter = Load(R"(
        Swear = {
            { To = "***", From = { "darn", "h?ck", "", "x" } },
            { To = "#", From = "blast" },
            { To = "!", From = "never" },
        })");
    // An ASSERT, because the next check indexes the first rule.
    ASSERT_EQ(filter->Rules().size(), 3u);
    EXPECT_EQ(filter->Rules()[0].patterns.size(), 3u) << "the empty pattern is skipped";

    struct Case {
        std::u16string text, expected;
    };
    // Letter case is ignored and '?' stands for exactly one character, so "hck" does not match
    // "h?ck". Words are parted by blanks alone: in "darn, darn" the comma belongs to the first
    // word, which stays. A text of the single character "x" stays although "x" is a pattern. The
    // third rule has no effect, so "never" is unchanged.
    const Case cases[] = {
        {u"a darn day", u"a *** day"},
        {u"DaRn", u"***"},
        {u"hEck hack h!ck hck", u"*** *** *** hck"},
        {u"darned", u"darned"},
        {u"darn, darn", u"darn, ***"},
        {u"  darn  ", u"  ***  "},
        {u"x", u"x"},
        {u"blasted", u"#ed"},
        {u"BLASTblast darn", u"## ***"},
        {u"never", u"never"},
        {u"", u""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(filter->Filter(c.text), c.expected);
}

TEST_F(SwearFilterTest, AFragmentInsideAnotherIsCaughtOnceTheInnerIsGone)
{
    // The "zz" rule only fills the first place, so that "ab" becomes the fragment rule. Removing
    // the inner "ab" of "aabb" leaves "ab", which has to go as well.
    const auto filter = Load(R"(Swear = { { To = "", From = "zz" }, { To = "", From = { "ab" } } })");
    EXPECT_EQ(filter->Filter(u"aabb"), u"");
    EXPECT_EQ(filter->Filter(u"xaabby"), u"xy");
}

TEST_F(SwearFilterTest, OnlyTablesWithPatternsBecomeRules)
{
    // Entries that are dropped take up no position: the "gosh" rule becomes the first and "gee"
    // the second, which is why "geez" turns into "-z".
    const auto filter = Load(R"(
        Swear = {
            "junk",
            { To = "z", From = {} },
            { To = "z" },
            { To = "€", From = { 5, "gosh", "" } },
            { To = "-", From = "gee" },
        })");
    ASSERT_EQ(filter->Rules().size(), 2u);
    EXPECT_EQ(filter->Rules()[0].replacement, u"€");
    EXPECT_EQ(filter->Filter(u"oh gosh geez"), u"oh € -z");
}

TEST_F(SwearFilterTest, WithOneRuleThereAreNoFragments)
{
    // From is a plain string here, yet "bahs" stays: the position decides, not the form of From.
    const auto filter = Load(R"(Swear = { { To = "*", From = "bah" } })");
    EXPECT_EQ(filter->Filter(u"bah bahs"), u"* bahs");
}

TEST_F(SwearFilterTest, AMissingOrBrokenScriptLeavesTextUnchanged)
{
    {
        testkit::WorkingFolder here(dir_.Path());
        util::SwearFilter missing("scripts/none.lua");
        EXPECT_TRUE(missing.Rules().empty());
        EXPECT_EQ(missing.Filter(u"darn it"), u"darn it");
    }
    EXPECT_TRUE(log_.Contains("Unable to load swear words scripts/none.lua!", util::MSG_ERROR)) << log_.All();

    const auto broken = Load("Swear = { {");
    EXPECT_TRUE(broken->Rules().empty());
    EXPECT_TRUE(log_.Contains("Unable to load swear words scripts/swear.lua!", util::MSG_ERROR));

    // This script is valid Lua, but Swear is not a table, so there are no rules to read.
    const auto noTable = Load("Swear = 5");
    EXPECT_TRUE(noTable->Rules().empty());
}

// Replacements that hold their own pattern would be replaced again and
// again; each occurrence in the text is replaced once instead.
TEST_F(SwearFilterTest, SelfFeedingRulesEnd)
{
    const auto filter = Load(R"(
        Swear = {
            { To = "bad", From = { "ad", "??" } },
            { To = "[Heck]", From = { "heck", "" } },
        })");
    // The check ignores case: "[Heck]" counts as holding "heck".
    EXPECT_TRUE(log_.Contains("holds its own pattern 'heck'", util::MSG_WARNING)) << log_.All();
    EXPECT_EQ(filter->Filter(u"ad ad"), u"bad bad");
    EXPECT_EQ(filter->Filter(u"ox"), u"bad");
    EXPECT_EQ(filter->Filter(u"heck, HECKheck"), u"[Heck], [Heck][Heck]");

    const auto spaced = Load(R"(Swear = { { To = "oh no", From = "no" } })");
    EXPECT_EQ(spaced->Filter(u"no way no"), u"oh no way oh no");

    const auto emptyFragment = Load(R"(Swear = { { To = "*", From = "" }, { To = "*", From = "" } })");
    EXPECT_EQ(emptyFragment->Filter(u"any text"), u"any text");
}

TEST_F(SwearFilterTest, AReplacementThatRebuildsThePatternAroundItStops)
{
    // "ab" -> "bbaa" turns "aab" into "abbaa", which holds "ab" again.
    const auto filter = Load(R"(Swear = { { To = "", From = "zz" }, { To = "bbaa", From = "ab" } })");
    // "bbaa" does not itself hold "ab", so loading has nothing to warn about. The loop only
    // appears with the letters around it.
    EXPECT_FALSE(log_.Contains("holds its own pattern"));
    const std::u16string once = filter->Filter(u"aab");
    // Each replacement adds two characters, so growing from 3 while staying below 64 allows at
    // most 30 of them.
    EXPECT_LT(once.size(), 64u);
    EXPECT_EQ(log_.Count("keeps matching its replacement", util::MSG_ERROR), 1) << log_.All();
    filter->Filter(u"aab");
    EXPECT_EQ(log_.Count("keeps matching its replacement"), 1) << "reported once";
    EXPECT_EQ(filter->Filter(u"ab ab"), u"bbaa bbaa") << "occurrences that stand apart are all replaced";
}

} // namespace
