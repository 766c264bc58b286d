#include "engine/lang/char_class.h"

#include <locale.h>
#include <wctype.h>

#include <algorithm>
#include <iterator>

#include "engine/util/log.h"

namespace lang {

namespace {

// The first unit of each run of ten decimal digits in the basic plane.
constexpr char16_t kDigitZeros[] = {
    0x0030, 0x0660, 0x06F0, 0x07C0, 0x0966, 0x09E6, 0x0A66, 0x0AE6, 0x0B66, 0x0BE6, 0x0C66, 0x0CE6, 0x0D66,
    0x0DE6, 0x0E50, 0x0ED0, 0x0F20, 0x1040, 0x1090, 0x17E0, 0x1810, 0x1946, 0x19D0, 0x1A80, 0x1A90, 0x1B50,
    0x1BB0, 0x1C40, 0x1C50, 0xA620, 0xA8D0, 0xA900, 0xA9D0, 0xA9F0, 0xAA50, 0xABF0, 0xFF10,
};

// The C library classifies wide characters by the locale; the Unicode-aware
// "C.UTF-8" locale is used on its own, so the process locale never matters.
// Without it only ASCII letters are recognised, and that is logged once.
locale_t UnicodeLocale()
{
    static const locale_t locale = [] {
        locale_t made = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
        if (!made)
            LOG_MSG(util::MSG_WARNING, "char_class") << "No C.UTF-8 locale: letters outside ASCII are not recognised";
        return made;
    }();
    return locale;
}

bool IsSurrogate(char16_t unit)
{
    return unit >= 0xD800 && unit <= 0xDFFF;
}

} // namespace

bool IsDecimalDigit(char16_t unit)
{
    const auto* end = std::end(kDigitZeros);
    const auto* it = std::upper_bound(std::begin(kDigitZeros), end, unit);
    return it != std::begin(kDigitZeros) && unit - *(it - 1) < 10;
}

bool IsLetter(char16_t unit)
{
    if (IsSurrogate(unit) || IsDecimalDigit(unit))
        return false;
    const locale_t locale = UnicodeLocale();
    if (!locale)
        return (unit >= u'a' && unit <= u'z') || (unit >= u'A' && unit <= u'Z');
    return iswalpha_l(static_cast<wint_t>(unit), locale) != 0;
}

bool IsCjkIdeograph(char16_t unit)
{
    return unit >= 0x4E00 && unit <= 0x9FBF;
}

bool IsKatakana(char16_t unit)
{
    return unit >= 0x30A0 && unit <= 0x30FF;
}

bool IsHiragana(char16_t unit)
{
    return unit >= 0x3040 && unit <= 0x309F;
}

char16_t ToLowerUnit(char16_t unit)
{
    if (unit < 0x80)
        return (unit >= u'A' && unit <= u'Z') ? static_cast<char16_t>(unit + 32) : unit;
    const locale_t locale = UnicodeLocale();
    if (!locale || IsSurrogate(unit))
        return unit;
    const wint_t lower = towlower_l(static_cast<wint_t>(unit), locale);
    // A lower case outside the basic plane cannot stand in one unit.
    return lower <= 0xFFFF ? static_cast<char16_t>(lower) : unit;
}

bool EqualNoCase(std::u16string_view a, std::u16string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i] && ToLowerUnit(a[i]) != ToLowerUnit(b[i]))
            return false;
    return true;
}

} // namespace lang
