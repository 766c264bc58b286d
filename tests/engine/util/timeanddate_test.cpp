/*
 * Checks the conversions between second stamps, day numbers counted from 1 January 1970 and
 * calendar fields. Months count from zero as in struct tm, days of the month from one, and weeks
 * start on Monday. Where the result depends on the time zone, a scoped helper sets TZ for the
 * process and puts the old value back.
 */
#include "engine/util/timeanddate.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <string>

#include "engine/util/log.h"
#include "tests/support/log_capture.h"

namespace {

// Runs a test in a given time zone (POSIX rules, no zone files needed) and
// puts the previous zone back.
class TimeZone {
public:
    explicit TimeZone(const char* tz)
    {
        const char* old = std::getenv("TZ");
        hadOld_ = old != nullptr;
        // The text is copied because setenv may overwrite what getenv pointed to. The flag keeps
        // an unset variable apart from an empty one.
        if (hadOld_)
            old_ = old;
        // POSIX zone text has the sign reversed: "EST5" is five hours behind UTC and "<+10>-10" is
        // ten hours ahead.
        setenv("TZ", tz, 1);
        // The C library need not notice a changed TZ by itself, so tzset follows each change.
        tzset();
    }
    ~TimeZone()
    {
        if (hadOld_)
            setenv("TZ", old_.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    bool hadOld_;
    std::string old_;
};

TEST(TimeAndDate, DayNumbersToCalendarFields)
{
    struct Case {
        int32_t day;
        int32_t month;
        int32_t dayOfMonth;
        int32_t weekStart;
    };
    // Day 0 is a Thursday, so its Monday lies three days back, at -3. For day 11016, (11016 + 3) %
    // 7 is 1, which gives 11015.
    const Case cases[] = {
        {0, 0, 1, -3},            // 1970-01-01, a Thursday
        {3, 0, 4, -3},            // a Sunday: six days back
        {4, 0, 5, 4},             // a Monday: itself
        {31, 1, 1, 25},           // 1970-02-01
        {11016, 1, 29, 11015},    // 2000-02-29, a Tuesday
        {11017, 2, 1, 11015},     // 2000-03-01
        {24856, 0, 20, 24854},    // 2038-01-20, past the 32-bit second limit
        {-1, 11, 31, -3},         // 1969-12-31
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.day);
        EXPECT_EQ(TimeAndDate::Month(c.day), c.month);
        EXPECT_EQ(TimeAndDate::DayOfMonth(c.day), c.dayOfMonth);
        EXPECT_EQ(TimeAndDate::WeekStart(c.day), c.weekStart);
    }
    // The stamp lies ten seconds after midnight UTC of the day, for days before 1970 too.
    EXPECT_EQ(TimeAndDate::DayToTimeStamp(1), 86400 + 10);
    EXPECT_EQ(TimeAndDate::DayToTimeStamp(-1), -86400 + 10);
}

TEST(TimeAndDate, LocalDayOfAStampFollowsTheZoneAndSummerTime)
{
    struct Case {
        const char* tz;
        int64_t stamp;
        int32_t day;
    };
    // In the July row 04:30 UTC is 00:30 with the summer offset of four hours. The winter offset
    // of five would give 23:30 and day 19538. In the last row 1000 - 18000 is -17000 seconds,
    // which rounding down would put on day -1.
    const Case cases[] = {
        {"UTC0", 5 * 86400 + 100, 5},
        {"<+10>-10", 5 * 86400 + 20 * 3600, 6},
        {"EST5EDT,M3.2.0,M11.1.0", 1673757000, 19371}, // 2023-01-15 04:30 UTC, 23:30 local the 14th
        {"EST5EDT,M3.2.0,M11.1.0", 1688185800, 19539}, // 2023-07-01 04:30 UTC, 00:30 summer time
        {"UTC0", 4102488000, 47482},                   // 2100-01-01 12:00
        {"EST5", 1000, 0},                             // before 1970 locally: rounds toward zero
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tz) + " " + std::to_string(c.stamp));
        TimeZone zone(c.tz);
        EXPECT_EQ(TimeAndDate::LocalDayFromTimeStamp(c.stamp), c.day);
    }
}

TEST(TimeAndDate, InvalidStampWarnsAndGivesDayZero)
{
    testkit::LogCapture log;
    // The year of this stamp does not fit the int field of struct tm, so it cannot be converted.
    EXPECT_EQ(TimeAndDate::LocalDayFromTimeStamp(std::numeric_limits<int64_t>::max()), 0);
    EXPECT_TRUE(log.Contains("Invalid timestamp in TimeAndDate::LocalDayFromTimeStamp", util::MSG_WARNING))
        << log.All();
    EXPECT_FALSE(TimeAndDate::LocalTime(std::numeric_limits<int64_t>::max()));
    EXPECT_FALSE(TimeAndDate::UtcTime(std::numeric_limits<int64_t>::max()));
}

TEST(TimeAndDate, CalendarRecordsRoundTrip)
{
    // A zone without summer time has no repeated hour, so each local record leads back to exactly
    // one stamp.
    TimeZone zone("<+03>-3");
    const int64_t stamp = 1688185800;
    const auto utc = TimeAndDate::UtcTime(stamp);
    const auto local = TimeAndDate::LocalTime(stamp);
    ASSERT_TRUE(utc && local);
    EXPECT_EQ(utc->tm_hour, 4);
    EXPECT_EQ(local->tm_hour, 7);
    EXPECT_EQ(TimeAndDate::MakeTime(*local), stamp);

    const int64_t now = TimeAndDate::Now();
    EXPECT_GT(now, 1688185800); // after this test was written
    EXPECT_EQ(TimeAndDate::MakeTime(*TimeAndDate::LocalTime(now)), now);
    // Midnight may pass between the two readings of the clock, hence the tolerance of one day.
    EXPECT_NEAR(TimeAndDate::Today(), TimeAndDate::LocalDayFromTimeStamp(now), 1);
}

} // namespace
