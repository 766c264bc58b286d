#include "engine/math/angles.h"

#include <algorithm>
#include <cmath>

#include "engine/math/screen_metrics.h"

namespace math {
namespace {

// The direction helpers turn with these truncated constants and take cos a
// as sin (a + quarter turn); the directions they give are part of the
// content's tuning.
constexpr float kQuarterTurn = 1.57079f;
constexpr float kHalfTurn = 3.14158f;

} // namespace

float NormalizeAngle(float& angle)
{
    // Far out, adding 360 no longer changes a float and the loops below would
    // never end; bring such values near range first.
    constexpr float kFar = 360.0f * 1000.0f;
    if (angle < -kFar || angle > kFar)
        angle = std::fmod(angle, 360.0f);
    while (angle < 0.0f)
        angle += 360.0f;
    while (angle >= 360.0f)
        angle -= 360.0f;
    return angle;
}

float AngleDifference(float a, float b)
{
    const float d = b - a;
    if (d > 180.0f)
        return d - 360.0f;
    if (d < -180.0f)
        return d + 360.0f;
    return d;
}

Vec2 AngleToDirection(float degrees)
{
    const float a = degrees * kDegToRad;
    return Vec2(-std::sin(a), -std::sin(a + kQuarterTurn));
}

Vec2 AngleToScreenDirectionH(float degrees)
{
    const float a = degrees * kDegToRad;
    return Vec2(-std::sin(a) * GetScreenMetrics().heightOverWidth, -std::sin(a + kQuarterTurn));
}

Vec2 AngleToScreenDirectionW(float degrees)
{
    const float a = degrees * kDegToRad;
    return Vec2(-std::sin(a), -std::sin(a + kQuarterTurn) * GetScreenMetrics().widthOverHeight);
}

float VectorToAngle(const Vec2& v)
{
    return std::atan2(v.x, v.y) * kRadToDeg + 180.0f;
}

float AngleBetweenPoints(const Vec2& a, const Vec2& b)
{
    return VectorToAngle(b - a);
}

float ScreenAngleBetweenPoints(const Vec2& a, const Vec2& b)
{
    const ScreenMetrics& screen = GetScreenMetrics();
    const float w = static_cast<float>(screen.width);
    const float h = static_cast<float>(screen.height);
    return VectorToAngle(Vec2(w * b.x - w * a.x, h * b.y - h * a.y));
}

float AngleBetweenVectors(const Vec2& a, const Vec2& b)
{
    return (std::atan2(b.y, b.x) - std::atan2(a.y, a.x)) * kRadToDeg;
}

float ScreenAngleBetweenVectors(const Vec2& a, const Vec2& b)
{
    const ScreenMetrics& screen = GetScreenMetrics();
    const float w = static_cast<float>(screen.width);
    const float h = static_cast<float>(screen.height);
    Vec2 pa(a.x * w, a.y * h);
    Vec2 pb(b.x * w, b.y * h);
    pa.Normalize();
    pb.Normalize();
    // Rounding can push the dot of two parallel unit vectors past 1, where
    // acos has no value.
    const float dot = std::clamp(Dot(pa, pb), -1.0f, 1.0f);
    return std::acos(dot) * kRadToDeg;
}

void RotateVector(Vec2& v, float radians)
{
    const ScreenMetrics& screen = GetScreenMetrics();
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    const float x = v.x * c - v.y * s * screen.heightOverWidth;
    const float y = v.x * s * screen.widthOverHeight + v.y * c;
    v.x = x;
    v.y = y;
}

void Rotator::Init(float speed_, float angle)
{
    current = target = angle;
    speed = speed_;
    active = 1;
}

void Rotator::Snap(float angle)
{
    current = target = angle;
}

void Rotator::SetTarget(float angle)
{
    target = angle;
}

void Rotator::Tick(float dt)
{
    float step = speed * dt;
    // One correction only: a value at most one step out of range comes back.
    if (current >= 360.0f)
        current -= 360.0f;
    else if (current < 0.0f)
        current += 360.0f;
    if (target >= 360.0f)
        target -= 360.0f;
    else if (target < 0.0f)
        target += 360.0f;

    const float d = std::fabs(target - current);
    if (d > 180.0f)
        step = -step; // the shorter way crosses 0
    const float twoSteps = std::fabs(2.0f * step);
    if (twoSteps > d || d > 360.0f - twoSteps) {
        current = target;
        return;
    }
    if (current < target)
        current += step;
    else
        current -= step;
}

float Rotator::GetRemaining() const
{
    const float d = std::fabs(target - current);
    return d > 180.0f ? 360.0f - d : d;
}

Vec2 Rotator::GetUnitDirection() const
{
    return AngleToDirection(current);
}

Vec2 Rotator::GetDirection() const
{
    return AngleToScreenDirectionW(current);
}

Vec2 Rotator::GetSideDirection() const
{
    const float a = current * kDegToRad;
    return Vec2(-std::sin(a + kQuarterTurn), -std::sin(a + kHalfTurn));
}

} // namespace math
