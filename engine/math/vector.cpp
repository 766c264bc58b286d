/*
 * Supplies the out-of-line arithmetic of the vector types, along with rounding, snapping and the
 * placement of pieces in screen transitions. Everything works on its arguments alone except
 * ScaleOffsetAbout, which also reads the screen metrics when it turns about a pivot.
 */
#include "engine/math/vector.h"

#include <climits>
#include <cmath>

#include "engine/math/screen_metrics.h"

namespace math {

bool NearlyEqual(float a, float b)
{
    // In double: float sums would round b -/+ kEpsilon onto a neighbouring
    // float near 1 and widen the tolerance unevenly.
    const double tolerance = kEpsilon;
    // Not-a-number on either side fails both comparisons, so it is not even nearly equal to
    // itself.
    return static_cast<double>(b) - tolerance <= a && a <= static_cast<double>(b) + tolerance;
}

Vec2& Vec2::operator/=(float s)
{
    const float r = 1.0f / s;
    x *= r;
    y *= r;
    return *this;
}

Vec2& Vec2::Rotate(float degrees)
{
    const float a = degrees * kDegToRad;
    const float c = std::cos(a);
    const float s = std::sin(a);
    // Both results are computed before either is stored, because the new y still needs the old x.
    const float nx = x * c - y * s;
    const float ny = y * c + x * s;
    x = nx;
    y = ny;
    return *this;
}

float Dot(const Vec2& a, const Vec2& b)
{
    return a.x * b.x + a.y * b.y;
}

Vec2 UnitPerpendicular(const Vec2& v)
{
    return Vec2(v.y, -v.x).Normalize();
}

void Vec4::Add(const Vec4& a, const Vec4& b)
{
    *this = Vec4(a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w);
}

void Vec4::Subtract(const Vec4& a, const Vec4& b)
{
    *this = Vec4(a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w);
}

Vector3D& Vector3D::Normalize()
{
    float length = std::sqrt(x * x + y * y + z * z);
    if (length == 0.0f)
        length = 1.0f;
    x /= length;
    y /= length;
    z /= length;
    return *this;
}

float Dot(const Vector3D& a, const Vector3D& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

Vector3D Cross(const Vector3D& a, const Vector3D& b)
{
    return Vector3D(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
}

Vector3D PerpendicularFromAxisX(const Vector3D& n)
{
    // A cross product with a nearly parallel axis is close to zero, and normalizing it would
    // magnify rounding errors. For n = (0, 0, 1) the X axis serves and the result is (0, -1, 0).
    const Vector3D axis = std::fabs(n.x) > 0.99f ? Vector3D(0, 1, 0) : Vector3D(1, 0, 0);
    return Cross(axis, n).Normalize();
}

Vector3D PerpendicularFromAxisZ(const Vector3D& n)
{
    const Vector3D axis = std::fabs(n.z) > 0.99f ? Vector3D(0, 1, 0) : Vector3D(0, 0, 1);
    return Cross(axis, n).Normalize();
}

int RoundToInt(float x)
{
    // In double so that x + 0.5 is exact; out-of-range values saturate
    // rather than overflow the conversion.
    const double r = std::floor(static_cast<double>(x) + 0.5);
    // Has to come first: not-a-number fails both range tests below and would reach the conversion,
    // which is undefined for it.
    if (std::isnan(r))
        return 0;
    if (r <= static_cast<double>(INT_MIN))
        return INT_MIN;
    if (r >= static_cast<double>(INT_MAX))
        return INT_MAX;
    return static_cast<int>(r);
}

void Quantize(float& value, int count, float min, float max)
{
    if (count < 2 || min > max || std::isnan(min) || std::isnan(max))
        return;
    if (value < min) {
        value = min;
        return;
    }
    if (value > max) {
        value = max;
        return;
    }
    // With count 4 on [0, 1] the step is 0.25: 0.3 lies in the cell from 0.25 to 0.5, below its
    // middle 0.375, and becomes 0.25. A value exactly in the middle goes up.
    const float step = (max - min) / static_cast<float>(count);
    if (min == max)
        return;
    for (float g = min; g < max;) {
        const float upper = g + step;
        if (g <= value && value <= upper) {
            value = value >= g + step / 2.0f ? upper : g;
            return;
        }
        // A step too small to move g at this magnitude would never reach max.
        if (!(upper > g))
            return;
        // Grid values are running sums of step, so computing them as min + i x step instead could
        // change the last bits of results.
        g = upper;
    }
}

Vec2 LerpPerAxis(const Vec2& t, const Vec2& a, const Vec2& b)
{
    return Vec2(a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y);
}

Vec2 ScaleOffsetAbout(const Vec2& scale, const Vec2& base, const Vec2& offset,
                      const Vec2* pivot, float degrees)
{
    const Vec2 p = base + offset;
    const Vec2 q(base.x + (p.x - base.x) * scale.x, base.y + (p.y - base.y) * scale.y);
    if (!pivot)
        return q;
    const ScreenMetrics& screen = GetScreenMetrics();
    const Vec2 v = q - *pivot;
    const float a = degrees * kDegToRad;
    const float c = std::cos(a);
    const float s = std::sin(a);
    // Fractions of width and height differ in length, so the mixed terms are rescaled. On a screen
    // twice as wide as high, (0.1, 0) turned by a quarter becomes about (0, 0.2), the same length
    // in pixels.
    const Vec2 turned(v.x * c - v.y * s * screen.heightOverWidth,
                      v.x * s * screen.widthOverHeight + v.y * c);
    return *pivot + turned;
}

} // namespace math
