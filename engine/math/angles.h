#pragma once
// Angles in degrees as the game turns things: 0 points up the screen and
// angles grow counter-clockwise on screen (90 left, 180 down, 270 right).
// Positions are screen fractions, so helpers that must look round on screen
// correct for the aspect with the screen metrics.
#include <cstdint>

#include "engine/math/vector.h"

namespace math {

// Radians to degrees, truncated like kDegToRad; content was tuned with it.
inline constexpr float kRadToDeg = 57.2957f;

// Wraps into [0, 360) in place and returns the result.
float NormalizeAngle(float& angle);
// The signed turn from a to b, in [-180, 180] for inputs in [0, 360).
float AngleDifference(float a, float b);

// (-sin a, -cos a): the unit direction of an angle.
Vec2 AngleToDirection(float degrees);
// Round on screen: unit length in screen heights, resp. screen widths.
Vec2 AngleToScreenDirectionH(float degrees);
Vec2 AngleToScreenDirectionW(float degrees);

// The inverse of AngleToDirection, in [0, 360].
float VectorToAngle(const Vec2& v);
float AngleBetweenPoints(const Vec2& a, const Vec2& b);
// The angle from a to b as seen on screen (measured in pixels).
float ScreenAngleBetweenPoints(const Vec2& a, const Vec2& b);
// Signed and not wrapped: in (-360, 360).
float AngleBetweenVectors(const Vec2& a, const Vec2& b);
// Unsigned, 0 to 180, measured in pixels.
float ScreenAngleBetweenVectors(const Vec2& a, const Vec2& b);

// Turns a screen-fraction vector in place as if it were measured in pixels:
// x' = x cos a - y sin a * H/W, y' = x sin a * W/H + y cos a.
void RotateVector(Vec2& v, float radians);

// An angle that turns toward a target at a fixed speed by the shorter way.
struct Rotator {
    float current = 0.0f;
    float target = 0.0f;
    float speed = 0.0f; // degrees per second
    uint8_t active = 0; // set by Init for the owner; the rotator never reads it

    void Init(float speed, float angle);
    void Snap(float angle);
    void SetTarget(float angle);
    void Tick(float dt);

    // The remaining turn by the shorter way round.
    float GetRemaining() const;
    Vec2 GetUnitDirection() const;
    // Round on screen, unit length in screen widths.
    Vec2 GetDirection() const;
    // The direction of current + 90 degrees: (-cos c, sin c).
    Vec2 GetSideDirection() const;
};

} // namespace math
