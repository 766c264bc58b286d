#pragma once
// System time services: a wrapping millisecond timer, a high-resolution
// counter, and calendar conversions of the C library done re-entrantly.
#include <cstdint>
#include <ctime>

namespace platform {

// Milliseconds since an arbitrary start. The value is 32 bits wide and
// wraps around to 0 about every 49.7 days.
uint32_t TimerMilliseconds();

// Asks for the millisecond timer to tick at `ms` resolution or finer.
// True when the timer can deliver it; there is no system-wide period to
// set or give back here.
bool RequestTimerResolution(uint32_t ms);

// A monotonic high-resolution counter and its ticks per second.
int64_t PerformanceCounter();
int64_t PerformanceFrequency();

// Seconds since 1970-01-01 00:00 UTC.
int64_t CurrentTimeStamp();

// Calendar record of a stamp in the local zone or in UTC; false when the
// stamp cannot be represented.
bool LocalCalendar(int64_t stamp, std::tm* out);
bool UtcCalendar(int64_t stamp, std::tm* out);

// Stamp of a local calendar record (normalising out-of-range fields);
// -1 when it cannot be represented.
int64_t LocalCalendarToStamp(std::tm record);

} // namespace platform
