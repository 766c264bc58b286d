#include "tests/fuzz/family_checks.h"

#include <utility>
#include <vector>

namespace fuzzkit {

namespace {

// A function-local list: the registering statics of other sources may run
// before any static of this file.
std::vector<std::pair<std::string, FamilyCheck>>& Checks()
{
    static std::vector<std::pair<std::string, FamilyCheck>> checks;
    return checks;
}

} // namespace

int AddFamilyCheck(const char* name, FamilyCheck check)
{
    Checks().emplace_back(name, check);
    return static_cast<int>(Checks().size());
}

bool RunNamedFamilyCheck(const std::string& input)
{
    const size_t end = input.find('\n');
    const std::string head = input.substr(0, end);
    for (const auto& [name, check] : Checks())
        if (head == name) {
            check(end == std::string::npos ? std::string() : input.substr(end + 1));
            return true;
        }
    return false;
}

} // namespace fuzzkit
