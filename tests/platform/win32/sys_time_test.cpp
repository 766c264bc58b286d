/*
 * Compares two running clocks over one short sleep, then checks calendar conversion at the epoch,
 * in a round trip through local time, and at the ends of the 64-bit range.
 */
#include "platform/win32/sys_time.h"

#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <thread>

namespace {

TEST(SysTime, TimersAdvanceTogether)
{
    EXPECT_TRUE(platform::RequestTimerResolution(1));
    const int64_t frequency = platform::PerformanceFrequency();
    ASSERT_GT(frequency, 0);

    // The counter is read inside the two millisecond readings, so both cover the whole sleep.
    const uint32_t ms0 = platform::TimerMilliseconds();
    const int64_t c0 = platform::PerformanceCounter();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const int64_t c1 = platform::PerformanceCounter();
    const uint32_t ms1 = platform::TimerMilliseconds();

    const double counterSeconds = static_cast<double>(c1 - c0) / static_cast<double>(frequency);
    const uint32_t elapsedMs = ms1 - ms0; // unsigned: right even across the wrap
    // The lower bounds sit one millisecond under the sleep of 50, leaving room for rounding in the
    // readings.
    EXPECT_GE(counterSeconds, 0.049);
    EXPECT_GE(elapsedMs, 49u);
    EXPECT_NEAR(elapsedMs * 0.001, counterSeconds, 0.003);
}

TEST(SysTime, CalendarRecords)
{
    std::tm utc{};
    ASSERT_TRUE(platform::UtcCalendar(0, &utc));
    EXPECT_EQ(utc.tm_year, 70);
    EXPECT_EQ(utc.tm_mon, 0);
    EXPECT_EQ(utc.tm_mday, 1);
    EXPECT_EQ(utc.tm_wday, 4); // a Thursday

    const int64_t now = platform::CurrentTimeStamp();
    std::tm local{};
    ASSERT_TRUE(platform::LocalCalendar(now, &local));
    EXPECT_EQ(platform::LocalCalendarToStamp(local), now);

    std::tm unused{};
    // These stamps lie so many years from 1970 that the year does not fit the int in tm_year, so
    // conversion must report failure.
    EXPECT_FALSE(platform::UtcCalendar(std::numeric_limits<int64_t>::max(), &unused));
    EXPECT_FALSE(platform::LocalCalendar(std::numeric_limits<int64_t>::min(), &unused));
}

} // namespace
