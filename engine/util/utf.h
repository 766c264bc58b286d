#pragma once
// Conversion between the UTF-8 text kept in data and logic and the UTF-16
// text that is displayed.
#include <cstddef>
#include <string>

namespace util {

// Most UTF-16 units Utf8ToWide returns and most bytes WideToUtf8 returns;
// a longer result is cut after the last whole character that fits.
constexpr size_t kConvertLimit = 4096;

// Ill-formed UTF-8 becomes U+FFFD, one per maximal ill-formed subsequence;
// a zero byte ends the text.
std::u16string Utf8ToWide(const std::string& text);

// An input of more than kConvertLimit units is first cut to its first 4086.
// A lone surrogate becomes U+FFFD; a zero unit ends the text.
std::string WideToUtf8(const std::u16string& text);

} // namespace util
