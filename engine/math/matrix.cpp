/*
 * Fills and combines the transforms and sets up the frustum planes. The setters overwrite the
 * whole matrix, so transforms add up only through Multiply.
 */
#include "engine/math/matrix.h"

#include <cmath>

namespace math {

void Matrix3::SetIdentity()
{
    *this = Matrix3();
}

void Matrix3::SetScale(const Vec2& v)
{
    SetIdentity();
    m[0][0] = v.x;
    m[1][1] = v.y;
}

// A quarter turn takes (1, 0) to (0, 1), which is down on screen.
void Matrix3::SetRotation(float radians)
{
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    SetIdentity();
    m[0][0] = c;
    m[0][1] = s;
    m[1][0] = -s;
    m[1][1] = c;
}

void Matrix3::SetRotationTranslation(float radians, const Vec2& t)
{
    // Must come first, because it resets the translation row.
    SetRotation(radians);
    m[2][0] = t.x;
    m[2][1] = t.y;
}

void Matrix3::Multiply(const Matrix3& a, const Matrix3& b)
{
    // Built in a local, because writing in place would spoil a or b when either is this matrix.
    Matrix3 r;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            r.m[i][j] = a.m[i][0] * b.m[0][j] + a.m[i][1] * b.m[1][j] + a.m[i][2] * b.m[2][j];
    *this = r;
}

Vec2 Matrix3::Transform(const Vec2& p) const
{
    return Vec2(p.x * m[0][0] + p.y * m[1][0] + m[2][0],
                p.x * m[0][1] + p.y * m[1][1] + m[2][1]);
}

void Matrix4::SetIdentity()
{
    *this = Matrix4();
}

Frustum::Frustum()
{
    for (Plane& p : planes)
        p = Plane(0, 0, 0, 0);
}

// a * x + b * y + c * z + d is positive outside: x = -2 gives 2 - 1 = 1 for the left plane.
void Frustum::SetClipVolume()
{
    planes[kLeft] = Plane(-1, 0, 0, -1);
    planes[kRight] = Plane(1, 0, 0, -1);
    planes[kTop] = Plane(0, 1, 0, -1);
    planes[kBottom] = Plane(0, -1, 0, -1);
    planes[kNear] = Plane(0, 0, -1, 0);
    planes[kFar] = Plane(0, 0, 1, -1);
}

} // namespace math
