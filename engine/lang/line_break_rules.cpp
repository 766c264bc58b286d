/*
 * Decides where a line of text may end, with one rule for Japanese and another for other
 * languages. An index names the gap before text[index], so the rules judge the unit before the gap
 * (a) and the unit after it (b). FindBreak walks back from the wanted index and asks CanBreakAt at
 * each gap. Rules holds the rule in force, and SetLanguage replaces it.
 */
#include "engine/lang/line_break_rules.h"

#include <algorithm>
#include <iterator>

#include "engine/lang/char_class.h"
#include "engine/util/string_utils.h"

namespace lang {

namespace {

constexpr char16_t kHyphen = 0x002D;
constexpr char16_t kEnDash = 0x2013;

// Closing brackets and quotes, iteration and prolonged-sound marks, small
// kana, and sentence punctuation.
constexpr char16_t kNoLineStart[] = {
    0x002C, 0x0029, 0x005D, 0xFF5D, 0x3001, 0x3015, 0x3009, 0x300B, 0x300D, 0x300F, 0x3011, 0x3019, 0x3017,
    0x301F, 0x2019, 0x201D, 0xFF60, 0x00BB, 0x30FD, 0x30FE, 0x30FC, 0x30A1, 0x30A3, 0x30A5, 0x30A7, 0x30A9,
    0x30C3, 0x30E3, 0x30E5, 0x30E7, 0x30EE, 0x30F5, 0x30F6, 0x3041, 0x3043, 0x3045, 0x3047, 0x3049, 0x3063,
    0x3083, 0x3085, 0x3087, 0x308E, 0x3095, 0x3096, 0x31F0, 0x31F1, 0x31F2, 0x31F3, 0x31F4, 0x31F5, 0x31F6,
    0x31F7, 0x31F8, 0x31F9, 0x31FA, 0x31FB, 0x31FC, 0x31FD, 0x31FE, 0x31FF, 0x3005, 0x303B, 0x2010, 0x30A0,
    0x2013, 0x301C, 0x003F, 0x0021, 0x203C, 0x2047, 0x2048, 0x2049, 0x30FB, 0x003A, 0x003B, 0x3002, 0x002E,
};
static_assert(std::size(kNoLineStart) == 78);

// Opening brackets and quotes.
constexpr char16_t kNoLineEnd[] = {
    0x0028, 0x005B, 0xFF5B, 0x3014, 0x3008, 0x300A, 0x300C, 0x300E,
    0x3010, 0x3018, 0x3016, 0x301D, 0x2018, 0x201C, 0xFF5F, 0x00AB,
};
static_assert(std::size(kNoLineEnd) == 16);

// Dashes and ellipses that are written doubled.
constexpr char16_t kNoSplitDoubled[] = {0x2014, 0x2026, 0x2025, 0x3033, 0x3034, 0x3035};

// Scans linearly, so the tables need no sorting.
template <size_t N> bool Contains(const char16_t (&set)[N], char16_t unit)
{
    return std::find(std::begin(set), std::end(set), unit) != std::end(set);
}

bool IsHyphenOrDash(char16_t unit)
{
    return unit == kHyphen || unit == kEnDash;
}

} // namespace

int32_t RuleData::FindBreak(std::u16string_view text, int32_t first, int32_t breakIndex) const
{
    // Stops above first, since a break there would leave an empty line. For "hello world" with
    // first 0 and breakIndex 8, gaps 8 and 7 lie inside a word, and 6, after the space, is
    // returned.
    for (int32_t e = breakIndex; e > first; --e)
        if (CanBreakAt(text, e))
            return e;
    // No gap qualified: the wanted index is used against the rule, so an overlong word is still
    // cut.
    return breakIndex;
}

bool Rule_GenericLatin::CanBreakAt(std::u16string_view text, int32_t index) const
{
    if (index <= 0)
        return true;
    if (static_cast<size_t>(index) >= text.size())
        return true; // the end of the text ends any line
    const char16_t b = text[index];
    const char16_t a = text[index - 1];
    // A hyphen stays with what precedes it: "well-known" may break at 5, after the hyphen, but not
    // at 4.
    if (IsHyphenOrDash(a))
        return true;
    if (IsHyphenOrDash(b))
        return false;
    if (IsDecimalDigit(a) && IsDecimalDigit(b))
        return false;
    return !(IsLetter(a) && IsLetter(b));
}

Rule_KinsokuShori::Rule_KinsokuShori() : words_{u"\u306D\u308B"} {}

bool Rule_KinsokuShori::MayNotBeginLine(char16_t unit)
{
    return Contains(kNoLineStart, unit);
}

bool Rule_KinsokuShori::MayNotEndLine(char16_t unit)
{
    return Contains(kNoLineEnd, unit);
}

bool Rule_KinsokuShori::MayNotSplitWhenDoubled(char16_t unit)
{
    return Contains(kNoSplitDoubled, unit);
}

bool Rule_KinsokuShori::BeginsWithWord(std::u16string_view text, int32_t index) const
{
    // substr throws when index exceeds the size of the text; CanBreakAt has ruled that out before
    // calling.
    const std::u16string_view rest = text.substr(static_cast<size_t>(index));
    for (const std::u16string& word : words_)
        if (rest.size() >= word.size() && EqualNoCase(rest.substr(0, word.size()), word))
            return true;
    return false;
}

bool Rule_KinsokuShori::CanBreakAt(std::u16string_view text, int32_t index) const
{
    if (index < 0 || static_cast<size_t>(index) >= text.size())
        return true; // the end of the text ends any line
    const char16_t b = text[index];
    // Tested ahead of the index 0 case, so even gap 0 is refused when the text opens with such a
    // unit.
    if (MayNotBeginLine(b))
        return false;
    if (index == 0)
        return true;
    const char16_t a = text[index - 1];
    if (MayNotEndLine(a))
        return false;
    if (MayNotSplitWhenDoubled(a) && MayNotSplitWhenDoubled(b))
        return false;
    // One digit on either side is enough, so a number also stays with its neighbours: "A4" does
    // not split at 1.
    if (IsDecimalDigit(a) || IsDecimalDigit(b))
        return false;
    if (IsCjkIdeograph(a) && IsCjkIdeograph(b))
        return false;
    if (IsKatakana(a) && IsKatakana(b))
        return false;
    if (IsHiragana(a) && IsHiragana(b))
        return false;
    // Earlier tests refused pairs of one Japanese script, so after an ideograph only words_ can
    // still forbid the gap.
    if (!IsCjkIdeograph(a))
        return true;
    return !BeginsWithWord(text, index);
}

Rules& Rules::Instance()
{
    static Rules rules;
    return rules;
}

void Rules::SetLanguage(const std::string& name)
{
    language_ = name;
    // The whole name has to match, in any case: "Japanese" selects this rule, a longer name
    // containing it does not.
    if (util::ToLower(name) == "japanese")
        rule_ = std::make_unique<Rule_KinsokuShori>();
    else
        rule_ = std::make_unique<Rule_GenericLatin>();
}

} // namespace lang
