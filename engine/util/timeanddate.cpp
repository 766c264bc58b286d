#include "engine/util/timeanddate.h"

#include "engine/util/log.h"
#include "platform/win32/sys_time.h"

namespace TimeAndDate {

namespace {
constexpr int64_t kSecondsPerDay = 86400;

// Day numbers are always representable, so their records always exist.
std::tm UtcDayRecord(int32_t day)
{
    std::tm record{};
    platform::UtcCalendar(DayToTimeStamp(day), &record);
    return record;
}
} // namespace

int64_t Now() { return platform::CurrentTimeStamp(); }

std::optional<std::tm> LocalTime(int64_t stamp)
{
    std::tm record{};
    if (!platform::LocalCalendar(stamp, &record))
        return std::nullopt;
    return record;
}

std::optional<std::tm> UtcTime(int64_t stamp)
{
    std::tm record{};
    if (!platform::UtcCalendar(stamp, &record))
        return std::nullopt;
    return record;
}

int64_t MakeTime(const std::tm& record) { return platform::LocalCalendarToStamp(record); }

int64_t DayToTimeStamp(int32_t day) { return static_cast<int64_t>(day) * kSecondsPerDay + 10; }

int32_t DayOfMonth(int32_t day) { return UtcDayRecord(day).tm_mday; }

int32_t Month(int32_t day) { return UtcDayRecord(day).tm_mon; }

int32_t WeekStart(int32_t day)
{
    const int32_t weekday = UtcDayRecord(day).tm_wday; // 0 = Sunday
    return day - (weekday + 6) % 7;
}

int32_t LocalDayFromTimeStamp(int64_t stamp)
{
    const std::optional<std::tm> local = LocalTime(stamp);
    const std::optional<std::tm> utc = UtcTime(stamp);
    if (!local || !utc) {
        LOG_MSG(util::MSG_WARNING, "timeanddate") << "Invalid timestamp in TimeAndDate::LocalDayFromTimeStamp";
        return 0;
    }
    // The local record's own offset from UTC, daylight saving included.
    // (Reading the UTC record back as local time would give the standard
    // offset only, and the hour after midnight in summer the previous day.)
    const int64_t offset = local->tm_gmtoff;
    // 64-bit, so that stamps after January 2038 keep their day; the
    // division rounds toward zero.
    return static_cast<int32_t>((stamp + offset) / kSecondsPerDay);
}

int32_t Today() { return LocalDayFromTimeStamp(Now()); }

} // namespace TimeAndDate
