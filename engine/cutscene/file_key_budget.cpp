/*
 * Hands out shares of one running total until none is left.
 */
#include "engine/cutscene/file_key_budget.h"

#include <algorithm>

#include "engine/util/data_bounds.h"

namespace cutscene {

int32_t FileKeyBudget::Take(int32_t wanted, const std::string& row)
{
    // With 96 left, a row wanting 200 gets 96; a negative count gets 0 and is not reported, since
    // 0 is not below it.
    const int32_t granted = std::clamp(wanted, 0, left_);
    left_ -= granted;
    if (granted < wanted && !reported_) {
        reported_ = true;
        util::ReportDataProblem({file_, row}, "entries", std::to_string(wanted),
                                "pass the file's " + std::to_string(kMaxFileKeys) + " timed entries, " +
                                    std::to_string(granted) + " are read and every later one is left out");
    }
    return granted;
}

} // namespace cutscene
