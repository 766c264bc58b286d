#pragma once
// Number, time and printf-style formatting. Numbers are always written with
// the C locale, whatever locale the process runs in.
#include <cstddef>
#include <cstdint>
#include <cstdarg>
#include <string>

namespace util {

// Longest text Format returns; longer output is cut at a character boundary.
constexpr size_t kFormatLimit = 4095;

std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));
// The same with the arguments already gathered.
std::string FormatV(const char* format, va_list args) __attribute__((format(printf, 1, 0)));

// "%i", or with grouped set, ',' between groups of three digits.
std::string IntToString(int32_t value, bool grouped);
// A zero separator or a group size below 1 writes the digits ungrouped.
// Wide enough for every 32-bit count, signed or not.
std::string FormatGroupedInt(int64_t value, char separator, int32_t groupSize);
// Hours, minutes and seconds as "h:mm:ss"; hours are not limited to 24.
std::string FormatTime(int32_t seconds);

} // namespace util
