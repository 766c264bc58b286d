#pragma once
// Plain value vectors for screen positions, sizes, directions, colours and
// the few 3D helpers, with the small numeric helpers that go with them.
// Screen space is fractions of the screen: 0..1 per axis, x right, y down.

#include <cmath>

namespace math {

// Tolerance of float equality throughout the engine (the float nearest 1e-5).
inline constexpr float kEpsilon = 0.00001f;

// Degree-to-radian factor shared by every angle helper. Deliberately 0.01745
// rather than pi / 180 so that existing content keeps its angles; a full
// turn of 360 degrees is therefore 6.282 radians.
inline constexpr float kDegToRad = 0.01745f;

// True when b - kEpsilon <= a <= b + kEpsilon.
bool NearlyEqual(float a, float b);

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    Vec2() = default;
    Vec2(float x_, float y_) : x(x_), y(y_) {}

    void SetZero() { x = y = 0.0f; }

    Vec2& operator+=(const Vec2& o) { x += o.x; y += o.y; return *this; }
    Vec2& operator-=(const Vec2& o) { x -= o.x; y -= o.y; return *this; }
    Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
    // One division by s, then two multiplications by its reciprocal.
    Vec2& operator/=(float s);

    // Divides by the length; a zero length counts as 1 so (0, 0) stays zero.
    // Inline: particles normalise one vector for every quad they draw.
    Vec2& Normalize()
    {
        float length = std::sqrt(x * x + y * y);
        if (length == 0.0f)
            length = 1.0f;
        x /= length;
        y /= length;
        return *this;
    }
    // Turns by degrees; a positive angle turns clockwise on screen.
    Vec2& Rotate(float degrees);
};

inline Vec2 operator+(const Vec2& a, const Vec2& b) { return Vec2(a.x + b.x, a.y + b.y); }
inline Vec2 operator-(const Vec2& a, const Vec2& b) { return Vec2(a.x - b.x, a.y - b.y); }
inline Vec2 operator-(const Vec2& v) { return Vec2(-v.x, -v.y); }
inline Vec2 operator*(const Vec2& v, float s) { return Vec2(v.x * s, v.y * s); }
inline Vec2 operator*(float s, const Vec2& v) { return Vec2(v.x * s, v.y * s); }
inline Vec2 operator/(const Vec2& v, float s) { return Vec2(v.x / s, v.y / s); }

float Dot(const Vec2& a, const Vec2& b);
// (v.y, -v.x), normalized.
Vec2 UnitPerpendicular(const Vec2& v);

// As a colour: red, green, blue, alpha in 0..1. As a rectangle: x, y,
// width, height.
struct Vec4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    Vec4() = default;
    Vec4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    void SetZero() { x = y = z = w = 0.0f; }

    Vec4& operator*=(float s) { x *= s; y *= s; z *= s; w *= s; return *this; }
    Vec4& operator+=(const Vec4& o) { x += o.x; y += o.y; z += o.z; w += o.w; return *this; }

    // This vector becomes a + b (resp. a - b), component-wise.
    void Add(const Vec4& a, const Vec4& b);
    void Subtract(const Vec4& a, const Vec4& b);
};

inline Vec4 operator*(const Vec4& v, float s) { return Vec4(v.x * s, v.y * s, v.z * s, v.w * s); }
inline Vec4 operator*(float s, const Vec4& v) { return v * s; }

struct Vector3D {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    Vector3D() = default;
    Vector3D(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

    void SetZero() { x = y = z = 0.0f; }
    Vector3D& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }

    // A zero length counts as 1 so the zero vector stays zero.
    Vector3D& Normalize();
};

float Dot(const Vector3D& a, const Vector3D& b);
Vector3D Cross(const Vector3D& a, const Vector3D& b);

// In-plane axes for drawing a plane of normal n: the normalized cross of the
// X (resp. Z) axis with n, taking the Y axis instead when n is nearly
// parallel to that axis (|n.x| > 0.99, resp. |n.z| > 0.99).
Vector3D PerpendicularFromAxisX(const Vector3D& n);
Vector3D PerpendicularFromAxisZ(const Vector3D& n);

// The integer floor(x + 0.5): halves round up for either sign.
int RoundToInt(float x);

// Snaps value in place to one of the count + 1 evenly spaced values of
// [min, max]; values outside are clamped to the nearer bound. Leaves the
// value alone for count < 2, min > max or a bound that is not a number.
void Quantize(float& value, int count, float min, float max);

// a + (b - a) * t, with t.x for x and t.y for y.
Vec2 LerpPerAxis(const Vec2& t, const Vec2& a, const Vec2& b);

// Places a piece of the picture during screen transitions: base + offset,
// scaled about base, then, when pivot is given, turned about the pivot by
// degrees with the screen's aspect correction.
Vec2 ScaleOffsetAbout(const Vec2& scale, const Vec2& base, const Vec2& offset,
                      const Vec2* pivot, float degrees);

} // namespace math
