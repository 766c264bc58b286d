#pragma once
// Time stamps (seconds since 1970-01-01 00:00 UTC) and day numbers (days
// since that moment) for calendar displays.
#include <cstdint>
#include <ctime>
#include <optional>

namespace TimeAndDate {

int64_t Now();
// Calendar records of a stamp; empty when the stamp cannot be represented.
std::optional<std::tm> LocalTime(int64_t stamp);
std::optional<std::tm> UtcTime(int64_t stamp);
// The stamp of a local calendar record; -1 when it cannot be represented.
int64_t MakeTime(const std::tm& record);

// Ten seconds after the day's start (UTC), safely inside the day.
int64_t DayToTimeStamp(int32_t day);
// 1 to 31, and 0 (January) to 11, of the day's UTC calendar record.
int32_t DayOfMonth(int32_t day);
int32_t Month(int32_t day);
// The day number of the Monday of the week that holds `day`.
int32_t WeekStart(int32_t day);

// The day number of a stamp in the local zone, daylight saving included;
// 0 with a warning for a stamp that cannot be represented.
int32_t LocalDayFromTimeStamp(int64_t stamp);
int32_t Today();

} // namespace TimeAndDate
