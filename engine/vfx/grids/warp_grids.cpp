/*
 * Moves the inner points of a grid as a timer runs, so that the picture on it twists or is drawn
 * inwards. Start sets the timer and the direction, Update ticks the timer and hands its progress
 * to Warp, and Warp works out pos for the inner points from rest. Nothing is accumulated from
 * frame to frame, so a run can restart or turn round at any progress.
 */
#include "engine/vfx/grids/warp_grids.h"

#include <algorithm>
#include <cmath>

#include "engine/util/log.h"

namespace vfx {

namespace {

constexpr const char* kLog = "vfx_vertgrid";
// Grids with fewer points a side have no inside to move.
constexpr uint32_t kMinWarpPoints = 4;
constexpr float kPi = 3.14159f;

float Length(const math::Vec2& v) { return std::sqrt(v.x * v.x + v.y * v.y); }

} // namespace

VFXWarpGrid::VFXWarpGrid(float defaultAmount) : amount(defaultAmount) { timer.Start(1.0f); }

void VFXWarpGrid::Start(float duration, bool backwards, bool restart)
{
    if (duration > 0.0f) {
        timer.duration = duration;
        // Without restart, 0.8 left and a duration of 0.5 give 0.5, while 0.3 left stays 0.3.
        timer.remaining = restart ? duration : std::min(duration, timer.remaining);
    }
    reverse = backwards;
    if (restart)
        Update(0.0f);
}

void VFXWarpGrid::Update(float dt)
{
    timer.Tick(dt);
    // Warp reads points.front() and points.back(), so an empty grid must not get that far.
    if (points.empty() || pointsPerRow < kMinWarpPoints || pointRows < kMinWarpPoints)
        return;
    Warp(timer.GetProgress());
}

void VFXSwirlGrid::Warp(float progress)
{
    const math::Vec2 first = points.front().rest;
    const math::Vec2 last = points.back().rest;
    const math::Vec2 centre = (first + last) * 0.5f;
    const float radius = 0.5f * std::max(std::fabs(last.x - first.x), std::fabs(last.y - first.y));
    if (radius <= 0.0f) {
        util::ProgrammerAssert(kLog, __LINE__, "a swirl grid needs a radius");
        return;
    }
    const float p = reverse ? 1.0f - progress : progress;
    for (uint32_t row = 1; row + 1 < pointRows; ++row) {
        for (uint32_t column = 1; column + 1 < pointsPerRow; ++column) {
            GridPoint& point = At(column, row);
            const math::Vec2 d = point.rest - centre;
            // The weight is 1 at the centre and 0 at the radius. With radius 0.5, a point 0.25
            // away gets 0.5, so amount 180 and p 0.5 turn it by 45 degrees.
            const float m = (radius - Length(d)) / radius;
            if (m <= 0.0f) {
                point.pos = point.rest;
                continue;
            }
            const float a = amount * m * p * math::kDegToRad;
            const float c = std::cos(a);
            const float s = std::sin(a);
            point.pos = centre + math::Vec2(d.x * c - d.y * s, d.x * s + d.y * c);
        }
    }
}

void VFXVortexGrid::Warp(float progress)
{
    const math::Vec2 first = points.front().rest;
    const math::Vec2 last = points.back().rest;
    const math::Vec2 centre = (first + last) * 0.5f;
    const float wobble = (last.x - first.x) * 0.25f / static_cast<float>(pointsPerRow - 1);
    // Squaring makes the pull fast at first: at progress 0.5, left is 0.25 and a forward run
    // already has s at 0.75.
    const float left = (1.0f - progress) * (1.0f - progress);
    const float s = reverse ? left : 1.0f - left;
    for (uint32_t row = 1; row + 1 < pointRows; ++row) {
        for (uint32_t column = 1; column + 1 < pointsPerRow; ++column) {
            GridPoint& point = At(column, row);
            const math::Vec2 d = point.rest - centre;
            const float r = Length(d);
            const float e = r - amount;
            if (r < amount || s < e) {
                point.pos = point.rest;
                continue;
            }
            // The point's own progress, counted from when s reaches e. With amount 0.05, r 0.45
            // and s 0.7, e is 0.4, f is 0.5 and radius comes to about 0.252.
            const float f = e > 0.0f ? (s - e) / (1.0f - e) : s;
            const float target = r * 0.01f + amount;
            const float radius = r + f * (target - r);
            math::Vec2 n = d;
            n.Normalize();
            math::Vec2 side(n.y, -n.x);
            side.Normalize();
            float w = std::sin(f * kPi) * wobble;
            if (point.rest.x > 0.5f)
                w = -w;
            point.pos = centre + n * radius + side * w;
        }
    }
}

} // namespace vfx
