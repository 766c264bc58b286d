/*
 * Tests language names against a fixed set of ASCII characters and swaps a refused one for a name
 * that passes the same test.
 */
#include "engine/app/language_name.h"

#include <algorithm>

#include "engine/util/log.h"

namespace app {

bool IsLanguageName(const std::string& name)
{
    // all_of is true for an empty range, so the empty name needs its own test.
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    });
}

std::string CheckedLanguageName(const std::string& name)
{
    if (IsLanguageName(name))
        return name;
    LOG_MSG(util::MSG_ERROR, "language_name") << "Refused the language name \"" << name
                                              << "\": only letters, digits and '_' are allowed; using english";
    return "english";
}

} // namespace app
