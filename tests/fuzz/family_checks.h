#pragma once
// Checks that a fuzz target's families add from their own sources, so that
// each family of a large target (the minigame kinds) keeps its checks in a
// file of its own: a source in tests/fuzz/<target>/ registers its check at
// start-up with `static const int registered = fuzzkit::AddFamilyCheck(&Check);`
// and the target's input function runs them all on each input.
#include <string>

namespace fuzzkit {

using FamilyCheck = void (*)(const std::string& text);

// Returns the number of checks registered so far (a value to keep in a
// static, which is what makes the registration run).
int AddFamilyCheck(FamilyCheck check);

// Runs every registered check on the input text, in registration order.
void RunFamilyChecks(const std::string& text);

} // namespace fuzzkit
