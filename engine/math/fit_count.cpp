/*
 * Counts whole steps with one division, forgiving a quotient that falls just short of a whole
 * number.
 */
#include "engine/math/fit_count.h"

#include <cmath>

#include "engine/math/vector.h"

namespace math {

int32_t FitCount(float length, float step)
{
    if (std::fabs(step) <= kEpsilon)
        return 0;
    const float steps = length / step;
    // Written as a negation so that NaN is caught too.
    if (!(steps >= 0.0f))
        return 0;
    if (steps >= static_cast<float>(kMaxFitCount))
        return kMaxFitCount;
    const float next = std::floor(steps) + 1.0f;
    return static_cast<int32_t>(next - steps <= kEpsilon ? next : std::trunc(steps));
}

} // namespace math
