#pragma once
// Checks of a vector's components: `within` a tolerance (1e-5
// by default), or `nearly` equal as the engine's own NearlyEqual compares.
#include <gtest/gtest.h>

#include "engine/math/vector.h"

namespace mathtest {

namespace within {

inline void ExpectVec(const math::Vec2& v, float x, float y, float tolerance = 1e-5f)
{
    EXPECT_NEAR(v.x, x, tolerance);
    EXPECT_NEAR(v.y, y, tolerance);
}

inline void ExpectVec(const math::Vector3D& v, float x, float y, float z)
{
    EXPECT_NEAR(v.x, x, 1e-5f);
    EXPECT_NEAR(v.y, y, 1e-5f);
    EXPECT_NEAR(v.z, z, 1e-5f);
}

} // namespace within

namespace nearly {

inline void ExpectVec(const math::Vec2& v, float x, float y)
{
    EXPECT_TRUE(math::NearlyEqual(v.x, x)) << v.x << " vs " << x;
    EXPECT_TRUE(math::NearlyEqual(v.y, y)) << v.y << " vs " << y;
}

inline void ExpectVec(const math::Vector3D& v, float x, float y, float z)
{
    EXPECT_TRUE(math::NearlyEqual(v.x, x)) << v.x << " vs " << x;
    EXPECT_TRUE(math::NearlyEqual(v.y, y)) << v.y << " vs " << y;
    EXPECT_TRUE(math::NearlyEqual(v.z, z)) << v.z << " vs " << z;
}

} // namespace nearly

} // namespace mathtest
