#pragma once
// Language names reach file paths and script commands, so only plain
// names pass: letters, digits and underscores.
#include <string>

namespace app {

bool IsLanguageName(const std::string& name);

// The name itself when it passes; otherwise "english", with a logged error.
std::string CheckedLanguageName(const std::string& name);

} // namespace app
