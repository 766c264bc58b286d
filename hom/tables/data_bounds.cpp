/*
 * Holds designer numbers to a range and logs a line for each value it has to replace.
 */
#include "hom/tables/data_bounds.h"

#include <cmath>
#include <cstdio>

#include "engine/util/log.h"

namespace hom {

namespace {

// A number as the lines show it ("1e+10", "inf", "0.25").
std::string DataNumber(float value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

} // namespace

void ReportData(const DataField& at, const std::string& value, const std::string& problem)
{
    LOG_MSG(util::MSG_BADDATA, "hom_data") << at.file << " row " << at.row << ": " << at.field << " = " << value
                                           << " " << problem;
}

float BoundData(float value, float lo, float hi, float fallback, const DataField& at)
{
    // Both ends count as inside. NaN fails both comparisons, so it goes on to the replacement
    // below.
    if (value >= lo && value <= hi)
        return value;
    // With lo 0 and hi 60, a value of 75 gives 60 and the text "is above 60, 60 is used"; NaN has
    // no nearer bound and takes the fallback.
    const float used = std::isnan(value) ? fallback : (value < lo ? lo : hi);
    const std::string problem = std::isnan(value) ? "is not a number"
                                : value < lo      ? "is below " + DataNumber(lo)
                                                  : "is above " + DataNumber(hi);
    ReportData(at, DataNumber(value), problem + ", " + DataNumber(used) + " is used");
    return used;
}

} // namespace hom
