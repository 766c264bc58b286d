#include "engine/util/data_bounds.h"

#include <algorithm>
#include <cmath>

#include "engine/util/log.h"
#include "engine/util/string_format.h"

namespace util {

void ReportDataProblem(const DataRow& where, const std::string& field, const std::string& value,
                       const std::string& problem)
{
    LOG_MSG(MSG_BADDATA, "data_bounds") << where.file << " row " << where.row << ": " << field << " = " << value
                                        << " " << problem;
}

void ReportDataValue(const DataRow& where, const std::string& field, const std::string& value,
                     const std::string& used)
{
    ReportDataProblem(where, field, value, "is out of range, " + used + " is used");
}

std::string DataFloatText(float value)
{
    return std::isnan(value) ? "nan" : Format("%g", static_cast<double>(value));
}

float BoundDataFloat(const DataRow& where, const std::string& field, float value, float lo, float hi,
                     float fallback)
{
    if (value >= lo && value <= hi)
        return value;
    const float used = std::isnan(value) ? fallback : std::clamp(value, lo, hi);
    ReportDataValue(where, field, DataFloatText(value), DataFloatText(used));
    return used;
}

int32_t BoundDataInt(const DataRow& where, const std::string& field, int32_t value, int32_t lo, int32_t hi)
{
    if (value >= lo && value <= hi)
        return value;
    const int32_t used = std::clamp(value, lo, hi);
    ReportDataValue(where, field, std::to_string(value), std::to_string(used));
    return used;
}

int32_t BoundDataWhole(const DataRow& where, const std::string& field, float value, int32_t lo, int32_t hi,
                       int32_t fallback)
{
    if (value >= static_cast<float>(lo) && value <= static_cast<float>(hi)) {
        // The float of hi may round above it.
        const double whole = std::trunc(static_cast<double>(value));
        return static_cast<int32_t>(std::clamp(whole, static_cast<double>(lo), static_cast<double>(hi)));
    }
    const int32_t used = std::isnan(value) ? fallback : value < static_cast<float>(lo) ? lo : hi;
    ReportDataValue(where, field, DataFloatText(value), std::to_string(used));
    return used;
}

bool CheckDataFinite(const DataRow& where, const std::string& field, std::initializer_list<float> values,
                     const std::string& outcome)
{
    if (std::all_of(values.begin(), values.end(), [](float v) { return std::isfinite(v); }))
        return true;
    std::string text;
    for (const float v : values)
        text += (text.empty() ? "" : ", ") + DataFloatText(v);
    ReportDataProblem(where, field, text, "is not finite, " + outcome);
    return false;
}

} // namespace util
