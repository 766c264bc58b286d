#include "engine/util/string_format.h"

#include <cstdarg>
#include <cstdio>
#include <locale.h>

namespace util {

namespace {

// The "C" locale, made once; newlocale fails only when out of memory, and
// then the calling thread's locale stays in use.
locale_t CLocale()
{
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    return locale;
}

// Switches the calling thread to the "C" locale for its lifetime, so that
// the decimal point is '.' even under a locale that writes ','.
class ScopedCLocale {
public:
    ScopedCLocale() : previous_(CLocale() ? uselocale(CLocale()) : static_cast<locale_t>(0)) {}
    ~ScopedCLocale()
    {
        if (previous_)
            uselocale(previous_);
    }
    ScopedCLocale(const ScopedCLocale&) = delete;
    ScopedCLocale& operator=(const ScopedCLocale&) = delete;

private:
    locale_t previous_;
};

// Steps back over a UTF-8 character that the cut at `length` split.
size_t WholeCharacterLength(const char* text, size_t length)
{
    size_t start = length;
    while (start > 0 && (static_cast<unsigned char>(text[start - 1]) & 0xC0) == 0x80)
        --start;
    if (start == 0)
        return length;
    const auto lead = static_cast<unsigned char>(text[start - 1]);
    size_t size = 1;
    if (lead >= 0xF0)
        size = 4;
    else if (lead >= 0xE0)
        size = 3;
    else if (lead >= 0xC0)
        size = 2;
    return length - (start - 1) >= size ? length : start - 1;
}

} // namespace

std::string Format(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::string text = FormatV(format, args);
    va_end(args);
    return text;
}

std::string FormatV(const char* format, va_list args)
{
    if (!format)
        return std::string();
    char buffer[kFormatLimit + 1];
    int written;
    {
        ScopedCLocale cLocale;
        written = std::vsnprintf(buffer, sizeof buffer, format, args);
    }
    if (written < 0)
        return std::string();
    if (static_cast<size_t>(written) <= kFormatLimit)
        return std::string(buffer, static_cast<size_t>(written));
    return std::string(buffer, WholeCharacterLength(buffer, kFormatLimit));
}

std::string IntToString(int32_t value, bool grouped)
{
    if (grouped)
        return FormatGroupedInt(value, ',', 3);
    return std::to_string(value);
}

std::string FormatGroupedInt(int64_t value, char separator, int32_t groupSize)
{
    const bool grouping = separator != 0 && groupSize > 0;
    // Unsigned so that the lowest value has a magnitude too.
    uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    std::string reversed;
    int32_t inGroup = 0;
    do {
        if (grouping && inGroup == groupSize) {
            reversed.push_back(separator);
            inGroup = 0;
        }
        reversed.push_back(static_cast<char>('0' + magnitude % 10));
        magnitude /= 10;
        ++inGroup;
    } while (magnitude > 0);
    if (value < 0)
        reversed.push_back('-');
    return std::string(reversed.rbegin(), reversed.rend());
}

std::string FormatTime(int32_t seconds)
{
    return Format("%d:%.2d:%.2d", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

} // namespace util
