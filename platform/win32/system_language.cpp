/*
 * Picks the first usable locale variable and cuts its value down to the leading letters in lower
 * case.
 */
#include "platform/win32/system_language.h"

#include <cstdlib>

namespace platform {

namespace {

// "pt_BR.UTF-8@euro" -> "pt"
std::string CodeOf(const std::string& value)
{
    std::string code;
    for (char c : value) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        if (c < 'a' || c > 'z')
            break;
        code += c;
    }
    return code;
}

} // namespace

std::string UserLanguageCode()
{
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (!value || !*value)
            continue;
        std::string first = value;
        first = first.substr(0, first.find(':'));
        // ":de" has an empty first entry, so the next variable is tried.
        if (first.empty())
            continue;
        // Ends the search, even if a later variable names a language; CodeOf would turn "C.UTF-8"
        // into "c".
        if (first == "C" || first.rfind("C.", 0) == 0 || first == "POSIX")
            return "";
        return CodeOf(first);
    }
    return "";
}

} // namespace platform
