#pragma once
// The key of a record found by two names (a layout in a room, the rooms or
// minigames at both ends of a transition). The names are joined with a
// character that no name may hold, so that "a" + "bc" and "ab" + "c" stay
// two keys; a name holding it is refused.
#include <string>

namespace hom {

inline constexpr char kPairKeySeparator = '\x1f';

// The joined key; empty (and a logged error naming the table file) when
// either name holds the separator.
std::string PairKey(const std::string& first, const std::string& second, const char* file);

} // namespace hom
