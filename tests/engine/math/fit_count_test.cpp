#include "engine/math/fit_count.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(FitCountTest, WholeStepsCountWithinTheTolerance)
{
    const struct {
        float length;
        float step;
        int32_t count;
    } cases[] = {
        {0.3f, 0.1f, 3},       // 2.9999998 in floats: the last step counts
        {0.299f, 0.1f, 2},     // short of it by more than the tolerance
        {1.0f, 0.3f, 3},       // truncated
        {0.0f, 0.1f, 0},
        {0.5f, 0.000001f, 0},  // a step of nothing fits nothing
        {-0.5f, 0.1f, 0},
        {std::nanf(""), 0.1f, 0},
        {1.0f, 1e-5f * 1.5f, 66666},
    };
    for (const auto& c : cases)
        EXPECT_EQ(math::FitCount(c.length, c.step), c.count) << c.length << " / " << c.step;
    EXPECT_EQ(math::FitCount(1e30f, 1.0f), math::kMaxFitCount);
}

} // namespace
