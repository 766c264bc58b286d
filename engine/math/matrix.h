#pragma once
// Transforms with the row-vector convention: a point is a row multiplied by
// the matrix from the left, so the last row holds the translation.
#include "engine/math/vector.h"

namespace math {

// 2D affine transform: (x, y) maps as the row (x, y, 1) times the matrix;
// the third column stays (0, 0, 1). Starts as the identity.
struct Matrix3 {
    float m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};

    void SetIdentity();
    // m00 = v.x, m11 = v.y, m22 = 1, all others 0.
    void SetScale(const Vec2& v);
    // A positive angle turns clockwise on screen (y points down).
    void SetRotation(float radians);
    void SetRotationTranslation(float radians, const Vec2& t);
    // This matrix becomes a times b: applied to a point, a first, then b.
    // a or b may be this matrix.
    void Multiply(const Matrix3& a, const Matrix3& b);
    Vec2 Transform(const Vec2& p) const;
};

// 3D transform, sixteen floats row by row; elements 12, 13 and 14 hold the
// translation and the first three columns are the axes of a view matrix.
// Starts as the identity.
struct Matrix4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    void SetIdentity();
    Vector3D GetColumn0() const { return Vector3D(m[0], m[4], m[8]); }
    Vector3D GetColumn1() const { return Vector3D(m[1], m[5], m[9]); }
    Vector3D GetColumn2() const { return Vector3D(m[2], m[6], m[10]); }
    Vector3D GetTranslation() const { return Vector3D(m[12], m[13], m[14]); }
};

// Normal (a, b, c) and offset d.
struct Plane {
    float a = 0.0f;
    float b = 1.0f;
    float c = 0.0f;
    float d = 0.0f;

    Plane() = default;
    Plane(float a_, float b_, float c_, float d_) : a(a_), b(b_), c(c_), d(d_) {}
};

struct Frustum {
    enum Side { kLeft, kRight, kTop, kBottom, kNear, kFar, kSideCount };

    Plane planes[kSideCount];

    // All six planes zero.
    Frustum();
    // The clip volume of the identity view-projection, normals outwards:
    // x = -1, x = 1, y = 1, y = -1, z = 0, z = 1.
    void SetClipVolume();
};

} // namespace math
