#pragma once
// The few component-wise steps on 3D vectors that moving a camera's eye and
// target needs.
#include "engine/math/vector.h"

namespace camera {

inline math::Vector3D Add(const math::Vector3D& a, const math::Vector3D& b)
{
    return math::Vector3D(a.x + b.x, a.y + b.y, a.z + b.z);
}

inline math::Vector3D Subtract(const math::Vector3D& a, const math::Vector3D& b)
{
    return math::Vector3D(a.x - b.x, a.y - b.y, a.z - b.z);
}

inline math::Vector3D Scaled(const math::Vector3D& v, float s)
{
    return math::Vector3D(v.x * s, v.y * s, v.z * s);
}

} // namespace camera
