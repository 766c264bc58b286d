#pragma once
// The tolerant count of whole steps in a length: lists use it to count the
// cells that fit, so that a length that is a whole number of steps but for
// float rounding still counts the last step.
#include <cstdint>

namespace math {

// The number of whole steps `step` in `length`: length / step, rounded up
// when it lies within kEpsilon of the next whole number and truncated
// otherwise; 0 when the step lies within kEpsilon of 0, and for a length
// that is negative or not a number. At most kMaxFitCount.
int32_t FitCount(float length, float step);

inline constexpr int32_t kMaxFitCount = 1 << 24;

} // namespace math
