#pragma once
// Numbers of designer data that drive loops, timers and counts are bounded
// where they are used: a value out of its range, NaN included, gets one log
// line naming the file, the row, the field and the value, and the nearest
// limit (NaN the field's default) stands in for it.
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <string>

namespace util {

// Where a value was read: the data file and the row (a name or a number).
struct DataRow {
    const std::string& file;
    const std::string& row;
};

// The lower limit of a field whose every value below its range means "none".
inline constexpr float kNoLowerBound = std::numeric_limits<float>::lowest();

// "<file> row <row>: <field> = <value> <problem>", for a value refused by a
// check other than a range.
void ReportDataProblem(const DataRow& where, const std::string& field, const std::string& value,
                       const std::string& problem);

// "<file> row <row>: <field> = <value> is out of range, <used> is used".
void ReportDataValue(const DataRow& where, const std::string& field, const std::string& value,
                     const std::string& used);

// A float of such a report: "%g", and NaN as "nan" whatever its sign.
std::string DataFloatText(float value);

// The value when it lies in lo..hi, else the limit it passed, or the
// fallback for NaN, logged.
float BoundDataFloat(const DataRow& where, const std::string& field, float value, float lo, float hi,
                     float fallback);
int32_t BoundDataInt(const DataRow& where, const std::string& field, int32_t value, int32_t lo, int32_t hi);
// A number of the file for an integer field, before any conversion could
// hide what it was: truncated toward zero when it lies in lo..hi, else the
// limit it passed, or the fallback for NaN, logged.
int32_t BoundDataWhole(const DataRow& where, const std::string& field, float value, int32_t lo, int32_t hi,
                       int32_t fallback);
// True when every component is finite; else one line "<file> row <row>:
// <field> = <components> is not finite, <outcome>".
bool CheckDataFinite(const DataRow& where, const std::string& field, std::initializer_list<float> values,
                     const std::string& outcome);

} // namespace util
