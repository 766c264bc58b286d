#include "tests/fuzz/family_checks.h"

#include <vector>

namespace fuzzkit {

namespace {

// A function-local list: the registering statics of other sources may run
// before any static of this file.
std::vector<FamilyCheck>& Checks()
{
    static std::vector<FamilyCheck> checks;
    return checks;
}

} // namespace

int AddFamilyCheck(FamilyCheck check)
{
    Checks().push_back(check);
    return static_cast<int>(Checks().size());
}

void RunFamilyChecks(const std::string& text)
{
    for (FamilyCheck check : Checks())
        check(text);
}

} // namespace fuzzkit
