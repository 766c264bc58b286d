#include "engine/util/string_utils.h"

#include <cstring>

namespace util {

namespace {

constexpr const char* kBlanks = " \t";

} // namespace

std::string TrimLeft(const std::string& text)
{
    const size_t first = text.find_first_not_of(kBlanks);
    return first == std::string::npos ? std::string() : text.substr(first);
}

std::string TrimRight(const std::string& text)
{
    const size_t last = text.find_last_not_of(kBlanks);
    return last == std::string::npos ? std::string() : text.substr(0, last + 1);
}

std::string Trim(const std::string& text)
{
    return TrimRight(TrimLeft(text));
}

std::string ToLower(const std::string& text)
{
    std::string out = text;
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

void ReplaceAll(std::string& text, const std::string& search, const std::string& replacement)
{
    if (search.empty())
        return;
    size_t pos = text.find(search);
    while (pos != std::string::npos) {
        text.replace(pos, search.size(), replacement);
        pos = text.find(search, pos + replacement.size());
    }
}

bool IsNumeric(const std::string& text, bool trimFirst, bool allowCommas)
{
    const std::string checked = trimFirst ? Trim(text) : text;
    if (checked.empty())
        return false;
    for (size_t i = 0; i < checked.size(); ++i) {
        const char c = checked[i];
        const bool ok = (c >= '0' && c <= '9') || c == '.' || (c == '-' && i == 0) ||
                        (c == ',' && allowCommas && i > 0);
        if (!ok)
            return false;
    }
    return true;
}

std::string MakePath(const std::string& name, const std::string& folder, const std::string& extension)
{
    if (name.empty())
        return std::string();
    std::string path = name;
    // An empty folder or extension adds nothing: a lone '/' in front would
    // make the relative name absolute.
    if (name.find('/') == std::string::npos && !folder.empty()) {
        const char* between = folder.find('/') == std::string::npos ? "/" : "";
        path = folder + between + name;
    }
    if (name.find('.') == std::string::npos && !extension.empty()) {
        if (extension.find('.') == std::string::npos)
            path += '.';
        path += extension;
    }
    return path;
}

bool HasTerminator(char* buffer, size_t length, bool emptyIfMissing)
{
    if (!buffer)
        return false;
    if (std::memchr(buffer, 0, length))
        return true;
    if (emptyIfMissing && length > 0)
        buffer[0] = 0;
    return false;
}

} // namespace util

namespace util {

bool EqualsNoCase(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && ToLower(a) == ToLower(b);
}

bool ContainsNoCase(const std::vector<std::string>& texts, const std::string& name)
{
    for (const std::string& text : texts)
        if (EqualsNoCase(text, name))
            return true;
    return false;
}

} // namespace util
