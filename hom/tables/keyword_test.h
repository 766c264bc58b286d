#pragma once
// How a table asks whether a keyword expression holds for the current
// profile. The save store hands its test to the lookups that depend on
// keywords; without a store (null) those lookups ignore the conditions.
#include <functional>
#include <string>

namespace hom {

using KeywordTest = std::function<bool(const std::string& expression)>;

} // namespace hom
