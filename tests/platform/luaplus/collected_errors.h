#pragma once
// The error hook the state tests give their states: it keeps every error
// text for the test to read; each test clears it when it makes its state.
#include <string>
#include <vector>

namespace luatest {

inline std::vector<std::string> g_errors;

inline void CollectError(const char* text)
{
    g_errors.push_back(text);
}

} // namespace luatest
