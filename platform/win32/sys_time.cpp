/*
 * Serves two kinds of time: the timer and counter read the monotonic clock, so changes to the
 * system date don't move them, while stamps and calendar records use the C library's wall-clock
 * time.
 */
#include "platform/win32/sys_time.h"

#include <limits>

namespace platform {

namespace {
constexpr int64_t kNanosPerSecond = 1000000000;

int64_t MonotonicNanoseconds()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<int64_t>(ts.tv_sec) * kNanosPerSecond + ts.tv_nsec;
}

// time_t is 64-bit on the systems we build for; refuse what it cannot hold.
bool ToTimeT(int64_t stamp, time_t* out)
{
    if (stamp < std::numeric_limits<time_t>::min() || stamp > std::numeric_limits<time_t>::max())
        return false;
    *out = static_cast<time_t>(stamp);
    return true;
}
} // namespace

uint32_t TimerMilliseconds()
{
    // Truncation to 32 bits is the wrap-around.
    return static_cast<uint32_t>(MonotonicNanoseconds() / 1000000);
}

bool RequestTimerResolution(uint32_t ms)
{
    timespec res{};
    if (clock_getres(CLOCK_MONOTONIC, &res) != 0)
        return false;
    const int64_t resNanos = static_cast<int64_t>(res.tv_sec) * kNanosPerSecond + res.tv_nsec;
    // A 1 ns clock satisfies 1 ms (1 <= 1000000), but a request for 0 fails. Widening before the
    // product keeps large values from overflowing.
    return resNanos <= static_cast<int64_t>(ms) * 1000000;
}

int64_t PerformanceCounter() { return MonotonicNanoseconds(); }

int64_t PerformanceFrequency() { return kNanosPerSecond; }

int64_t CurrentTimeStamp() { return static_cast<int64_t>(std::time(nullptr)); }

bool LocalCalendar(int64_t stamp, std::tm* out)
{
    time_t t;
    return ToTimeT(stamp, &t) && localtime_r(&t, out) != nullptr;
}

bool UtcCalendar(int64_t stamp, std::tm* out)
{
    time_t t;
    return ToTimeT(stamp, &t) && gmtime_r(&t, out) != nullptr;
}

int64_t LocalCalendarToStamp(std::tm record)
{
    // mktime normalises the by-value copy, leaving the caller's record alone. It also reads
    // tm_isdst, so callers must set that field.
    return static_cast<int64_t>(std::mktime(&record));
}

} // namespace platform
