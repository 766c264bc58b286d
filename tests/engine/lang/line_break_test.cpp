/*
 * Checks the two line breaking rules and the choice between them by language name. FindBreak gets
 * the text, the index of the line's first unit and a proposed break, and walks back from there to
 * a place the rule allows; if it finds none, the proposed break stands. A break at index i puts
 * unit i at the start of the next line. The rule choice lives in the shared Rules instance, which
 * keeps the last language set.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/lang/line_break_rules.h"

namespace {

using lang::Rule_GenericLatin;
using lang::Rule_KinsokuShori;

// All three numbers are indexes into text in UTF-16 units. When expected equals proposed, either
// the proposed place is allowed or no earlier one is.
struct BreakCase {
    const char* what;
    std::u16string text;
    int32_t first;
    int32_t proposed;
    int32_t expected;
};

void CheckCases(const lang::RuleData& rule, const std::vector<BreakCase>& cases)
{
    for (const BreakCase& c : cases)
        EXPECT_EQ(rule.FindBreak(c.text, c.first, c.proposed), c.expected) << c.what;
}

TEST(GenericLatinRule, KeepsWordsNumbersAndHyphensTogether)
{
    // In "a well-known fact" the hyphen is unit 6, so a break proposed at 9 moves back to 7. In
    // the last case the line starts at 3: a break there would leave it empty, so the walk gives up
    // and 6 stays, although the text has a space just before the line.
    CheckCases(Rule_GenericLatin(),
               {
                   {"inside the part after a hyphen: back to just after it", u"a well-known fact", 0, 9, 7},
                   {"between two digits: back to before the number", u"pay 12345 now", 0, 7, 4},
                   {"a word longer than the line keeps the proposed break", u"abcdefgh", 0, 5, 5},
                   {"never before a hyphen", u"an x-ray", 0, 4, 3},
                   {"after an en dash", u"1990\u20132000", 0, 7, 5},
                   {"letters outside ASCII are letters", u"ab caf\u00e9", 0, 6, 3},
                   {"Cyrillic letters stay together", u"\u0434\u0430 \u043c\u0438\u0440", 0, 4, 3},
                   {"a letter may be parted from a digit", u"abc123", 0, 3, 3},
                   {"a break at a space is kept", u"one two", 0, 3, 3},
                   {"the walk stops after the line's first character", u"ab cdefgh", 3, 6, 6},
               });
}

TEST(GenericLatinRule, AllowsTheStartOfTheText)
{
    // Index 0 has no unit before it to compare with, so it needs an answer of its own.
    EXPECT_TRUE(Rule_GenericLatin().CanBreakAt(u"word", 0));
}

TEST(KinsokuRule, BreaksOnlyWhereTheScriptChanges)
{
    // In the first text the full stop is unit 4. Index 4 is refused because of it, index 3 lies
    // between two hiragana, and index 2, where kanji turns into hiragana, is taken. The same
    // change of script at index 2 is passed over when the listed word starts there, which leaves
    // the proposed 4.
    CheckCases(Rule_KinsokuShori(),
               {
                   {"an ideographic full stop never begins a line",
                    u"\u6f22\u5b57\u3067\u3059\u3002", 0, 4, 2},
                   {"an ideographic comma never begins a line", u"\u3042\u6f22\u3001\u5b57", 0, 2, 1},
                   {"kanji then hiragana: only between the last kanji and the first kana",
                    u"\u6f22\u5b57\u6f22\u5b57\u3072\u3089\u304c\u306a", 0, 6, 4},
                   {"not before the listed word after a kanji",
                    u"\u6f22\u5b57\u306d\u308b\u3088", 0, 4, 4},
                   {"the listed word may end the text", u"\u5b57\u5b57\u306d\u308b", 0, 3, 3},
                   {"katakana then kanji", u"\u30ab\u30bf\u30ab\u30ca\u6f22\u5b57", 0, 5, 4},
                   {"hiragana then katakana", u"\u3072\u3089\u30ab\u30bf", 0, 3, 2},
                   {"never next to a digit", u"\u3042123\u3044", 0, 3, 3},
                   {"an opening bracket never ends a line", u"\u3042\u300c\u3044\u300d", 0, 2, 1},
                   {"a doubled dash is not split", u"\u3042\u2014\u2014\u3044", 0, 2, 1},
                   {"a small kana never begins a line", u"\u3042\u6f22\u3087", 0, 2, 1},
                   {"Latin letters may part anywhere", u"abcd", 0, 3, 3},
               });
}

TEST(KinsokuRule, CharacterSetsHoldTheListedUnits)
{
    // U+31F0 and U+31FF are the two ends of a block of small katakana, so an off-by-one in that
    // range would show. The cast makes a failure print the unit as a number.
    for (char16_t unit : {u'\u3002', u'\u3001', u'\u002e', u'\u31f0', u'\u31ff', u'\u30fc', u'\u00bb'})
        EXPECT_TRUE(Rule_KinsokuShori::MayNotBeginLine(unit)) << int(unit);
    for (char16_t unit : {u'\u0028', u'\u300c', u'\u00ab', u'\uff5f'})
        EXPECT_TRUE(Rule_KinsokuShori::MayNotEndLine(unit)) << int(unit);
    for (char16_t unit : {u'\u2014', u'\u2026', u'\u3035'})
        EXPECT_TRUE(Rule_KinsokuShori::MayNotSplitWhenDoubled(unit)) << int(unit);
    EXPECT_FALSE(Rule_KinsokuShori::MayNotBeginLine(u'\u3042'));
    EXPECT_FALSE(Rule_KinsokuShori::MayNotEndLine(u'\u3042'));
}

TEST(Rules, LanguageSelectsTheRule)
{
    lang::Rules& rules = lang::Rules::Instance();
    rules.SetLanguage("JAPANESE");
    EXPECT_NE(dynamic_cast<const Rule_KinsokuShori*>(rules.Current()), nullptr);
    EXPECT_EQ(rules.Language(), "JAPANESE");

    // The whole name has to match, apart from case: "japanese_ce" gets the Latin rule, although
    // LangManager gives that language the font settings of japanese. Language() returns the name
    // as it was passed.
    for (const char* other : {"english", "japanese_ce", ""}) {
        rules.SetLanguage(other);
        EXPECT_NE(dynamic_cast<const Rule_GenericLatin*>(rules.Current()), nullptr) << other;
        EXPECT_EQ(rules.Language(), other);
    }
}

} // namespace
