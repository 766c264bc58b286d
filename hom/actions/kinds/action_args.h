#pragma once
// How the item action kinds read their row's text arguments.
#include <string>

namespace hom {

// A yes/no argument: yes when not empty and not beginning with "0".
inline bool IsYes(const std::string& text) { return !text.empty() && text[0] != '0'; }

} // namespace hom
