#pragma once
// The user's interface language as the environment names it.
#include <string>

namespace platform {

// The language code (ISO 639, lower case: "de", "pt", ...) of the first of
// LANGUAGE (its first entry), LC_ALL, LC_MESSAGES and LANG that is set and
// not empty; "" when none is, or when it names the "C" or "POSIX" locale.
std::string UserLanguageCode();

} // namespace platform
