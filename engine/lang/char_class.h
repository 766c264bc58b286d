#pragma once
// Classification of single UTF-16 code units for text rules: letters and
// decimal digits of any script, the Japanese script ranges, and case
// folding. Units are looked at one by one; surrogates are neither letters
// nor digits.
#include <string_view>

namespace lang {

// A decimal digit of any script (Unicode category Nd in the basic plane).
bool IsDecimalDigit(char16_t unit);
// A letter of any script; decimal digits are never letters.
bool IsLetter(char16_t unit);

bool IsCjkIdeograph(char16_t unit); // U+4E00 to U+9FBF
bool IsKatakana(char16_t unit);     // U+30A0 to U+30FF
bool IsHiragana(char16_t unit);     // U+3040 to U+309F

// The lower-case form of a unit (itself when it has none).
char16_t ToLowerUnit(char16_t unit);
// Equal unit by unit after lowering both.
bool EqualNoCase(std::u16string_view a, std::u16string_view b);

} // namespace lang
