#pragma once
// Checks that a fuzz target's families add from their own sources, so that
// each family of a large target (the minigame kinds) keeps its checks in a
// file of its own: a source in tests/fuzz/<target>/ registers its check at
// start-up with
// `static const int registered = fuzzkit::AddFamilyCheck("name", &Check);`.
// An input whose first line is a family's name goes to that family alone,
// which reads the rest of the input: playing every family on every input
// took a second or more per input, and the fuzzer never got past its seeds.
#include <string>

namespace fuzzkit {

using FamilyCheck = void (*)(const std::string& text);

// Returns the number of checks registered so far (a value to keep in a
// static, which is what makes the registration run).
int AddFamilyCheck(const char* name, FamilyCheck check);

// Runs the family named by the input's first line on the text after that
// line; false (and nothing run) when the first line names no family.
bool RunNamedFamilyCheck(const std::string& input);

} // namespace fuzzkit
