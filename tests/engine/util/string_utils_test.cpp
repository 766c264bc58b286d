/*
 * Checks the small text helpers for trimming, lower-casing, replacing, recognising numbers,
 * building paths and finding a terminator. ReplaceAll and HasTerminator can change the text they
 * are handed, so their tests look at the argument after the call. The other tests compare returned
 * values, in most cases from a table whose trace names the failing row.
 */
#include "engine/util/string_utils.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(StringUtils, TrimRemovesBlanksAndTabsOnly)
{
    struct Case {
        std::string text, left, right, both;
    };
    const Case cases[] = {
        {"", "", "", ""},
        {" \t \t", "", "", ""},
        {"word", "word", "word", "word"},
        {" \ta b\t ", "a b\t ", " \ta b", "a b"},
        {"\nline\r", "\nline\r", "\nline\r", "\nline\r"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("[" + c.text + "]");
        EXPECT_EQ(util::TrimLeft(c.text), c.left);
        EXPECT_EQ(util::TrimRight(c.text), c.right);
        EXPECT_EQ(util::Trim(c.text), c.both);
    }
}

TEST(StringUtils, ToLowerChangesAsciiLettersOnly)
{
    EXPECT_EQ(util::ToLower("Ui/Main_MENU.lua"), "ui/main_menu.lua");
    // The first two bytes are one non-ASCII letter in UTF-8 and must survive. '@' and '[' stand
    // just outside 'A' to 'Z', '`' and '{' just outside 'a' to 'z', so a range that is off by one
    // shows.
    EXPECT_EQ(util::ToLower("\xC3\x84@[`{Z"), "\xC3\x84@[`{z");
}

TEST(StringUtils, ReplaceAllReplacesEveryOccurrenceOnce)
{
    struct Case {
        std::string text, search, replacement, expected;
    };
    // The search has to go on behind the inserted text. In "aab" the "ab" becomes "b", and the new
    // "ab" made with the leading 'a' stays. In "aaa" each 'a' becomes two, giving six and then
    // stopping.
    const Case cases[] = {
        {"a.b.c", ".", "::", "a::b::c"},
        {"xx", "x", "", ""},
        {"no match", "z", "y", "no match"},
        // Text formed by a replacement and its neighbours is left alone.
        {"aab", "ab", "b", "ab"},
        // Replacements that hold the searched text end.
        {"aaa", "a", "aa", "aaaaaa"},
        {"abab", "ab", "ab", "abab"},
        {"%P%", "%P%", "[%P%]", "[%P%]"},
        // An empty searched text changes nothing.
        {"abc", "", "x", "abc"},
        {"", "", "x", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text + " / " + c.search + " / " + c.replacement);
        std::string text = c.text;
        util::ReplaceAll(text, c.search, c.replacement);
        EXPECT_EQ(text, c.expected);
    }
}

TEST(StringUtils, IsNumeric)
{
    struct Case {
        std::string text;
        bool trimFirst, allowCommas, expected;
    };
    // A true result does not mean the text is one valid number: "1.2.3" passes because dots are
    // not counted. A minus is accepted in front but not between digits, and a comma needs
    // allowCommas and may not come first. Text that trims to nothing is not numeric.
    const Case cases[] = {
        {"-1.5", false, false, true},
        {"42", false, false, true},
        {"1.2.3", false, false, true},
        {"1-2", false, false, false},
        {"1,000", false, false, false},
        {"1,000", false, true, true},
        {",1", false, true, false},
        {"", false, false, false},
        {" 7 ", false, false, false},
        {" 7 ", true, false, true},
        {" \t ", true, false, false},
        {"1e5", false, false, false},
        {"+1", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("[" + c.text + "]");
        EXPECT_EQ(util::IsNumeric(c.text, c.trimFirst, c.allowCommas), c.expected);
    }
}

TEST(StringUtils, MakePath)
{
    struct Case {
        std::string name, folder, extension, expected;
    };
    // A name with a slash keeps its own folder, and a name with a dot gets no extension. A missing
    // slash or dot is supplied, so "ui" and "ui" give "ui/menu.ui". An empty name gives an empty
    // path.
    const Case cases[] = {
        {"intro", "cutscenes/", ".lua", "cutscenes/intro.lua"},
        {"a/intro", "cutscenes/", ".lua", "a/intro.lua"},
        {"intro.x", "ui/", ".ui", "ui/intro.x"},
        {"menu", "ui", "ui", "ui/menu.ui"},
        {"", "ui/", ".ui", ""},
        // Nothing to add gives no stray separator: never an absolute path.
        {"menu", "", ".ui", "menu.ui"},
        {"menu", "ui/", "", "ui/menu"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name + " / " + c.folder + " / " + c.extension);
        EXPECT_EQ(util::MakePath(c.name, c.folder, c.extension), c.expected);
    }
}

TEST(StringUtils, HasTerminatorChecksOnlyTheGivenLength)
{
    // The zero is at index 2: a length of 3 takes it in, a length of 2 stops just before it.
    char field[4] = {'a', 'b', '\0', 'd'};
    EXPECT_TRUE(util::HasTerminator(field, 3, true));
    EXPECT_EQ(field[0], 'a');

    EXPECT_FALSE(util::HasTerminator(field, 2, false));
    EXPECT_EQ(field[0], 'a');
    // With the last argument true, a field without a terminator is emptied by a zero in its first
    // byte. With false, as above, it is left alone.
    EXPECT_FALSE(util::HasTerminator(field, 2, true));
    EXPECT_STREQ(field, "");

    // A length of 0 leaves no byte that may be written, so even the emptying form must not touch
    // this one.
    char untouched = 'x';
    EXPECT_FALSE(util::HasTerminator(&untouched, 0, true));
    EXPECT_EQ(untouched, 'x');
    EXPECT_FALSE(util::HasTerminator(nullptr, 4, true));
}

} // namespace
