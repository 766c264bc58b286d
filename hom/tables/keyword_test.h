#pragma once
// How a table asks whether a keyword expression holds for the current
// profile. The save store hands its test to the lookups that depend on
// keywords; without a store (null) those lookups ignore the conditions.
#include <functional>
#include <string>

namespace hom {

using KeywordTest = std::function<bool(const std::string& expression)>;

// The save store's test, installed by the store while it exists (the store
// keeps ownership and installs null when it goes); null without a store.
const KeywordTest* GetKeywordTest();
void SetKeywordTest(const KeywordTest* test);

} // namespace hom
