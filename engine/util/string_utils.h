#pragma once
// Trimming, case, search-and-replace, number checks, path building and
// fixed-size name fields.
#include <cstddef>
#include <string>
#include <vector>

namespace util {

// Remove blanks and tabs at the start, the end, or both ends.
std::string TrimLeft(const std::string& text);
std::string TrimRight(const std::string& text);
std::string Trim(const std::string& text);

// Only the ASCII letters A to Z are lowered.
std::string ToLower(const std::string& text);

// Equality ignoring the case of ASCII letters; ContainsNoCase asks it of
// every element.
bool EqualsNoCase(const std::string& a, const std::string& b);
bool ContainsNoCase(const std::vector<std::string>& texts, const std::string& name);

// Replaces every occurrence of `search`, left to right; the search goes on
// after each inserted replacement, so a replacement that holds `search` is
// not replaced again. An empty `search` leaves the text unchanged.
void ReplaceAll(std::string& text, const std::string& search, const std::string& replacement);

// Digits and '.', a '-' only as the first character and, when allowed, ','
// anywhere but first. An empty text is not numeric.
bool IsNumeric(const std::string& text, bool trimFirst, bool allowCommas);

// Puts `folder` in front of a name without '/' and `extension` behind a name
// without '.': ("intro", "cutscenes/", ".lua") gives "cutscenes/intro.lua".
std::string MakePath(const std::string& name, const std::string& folder, const std::string& extension);

// True when a zero byte lies within the first `length` bytes. Otherwise
// false, and with emptyIfMissing the first byte is zeroed so that the field
// reads as an empty string.
bool HasTerminator(char* buffer, size_t length, bool emptyIfMissing);

} // namespace util
