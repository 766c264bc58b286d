#pragma once
// Numbers from designer data held to what the game can use where they are
// used: a loop over a count, a rate or a time must end, whatever a row says.
// A value out of range is replaced and one bad-data line names the file,
// the row, the field and the value.
#include <limits>
#include <string>

namespace hom {

// The longest run-ahead a row may ask of an effect before it is first shown
// (PreTick, StartTime): a minute of steps is far past any puff's or
// particle's life, and a longer one would freeze the first frame.
inline constexpr float kMaxWarmUpSeconds = 60.0f;

// For fields whose every value below the range means "none".
inline constexpr float kNoLowerBound = std::numeric_limits<float>::lowest();

// Where a value came from: the file, the row (its name or position) and the
// field, as the designer would look for it.
struct DataField {
    std::string file;
    std::string row;
    std::string field;
};

// The value when it lies in lo .. hi; otherwise the nearer bound (NaN: the
// fallback) and the line "<file> row <row>: <field> = <value> is above
// <hi>, <used> is used" (or "is below <lo>", "is not a number").
float BoundData(float value, float lo, float hi, float fallback, const DataField& at);

// The same line for checks other than a range: "<file> row <row>: <field> =
// <value> <problem>".
void ReportData(const DataField& at, const std::string& value, const std::string& problem);

} // namespace hom
