/*
 * Answers how far a pixel lies from a shape's edge, below zero inside, so that a caller can fill
 * or smooth the edge from one number. PolygonDistance and StrokeDistance both take the minimum of
 * SegmentDistance over their edges. The outline functions supply points in a unit box for those
 * two, and nothing here keeps state.
 */
#include "tools/imagegen/shapes.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace imagegen {

namespace {

constexpr float kPi = 3.14159265358979f;

float SegmentDistance(const Point& a, const Point& b, float x, float y)
{
    const float dx = b.x - a.x, dy = b.y - a.y;
    const float length2 = dx * dx + dy * dy;
    // Clamping `t` keeps the nearest point on the segment: from (0,0)-(1,0), the point (2,0) gives
    // t = 2, cut to 1, and distance 1. A segment of no length counts as its point `a`.
    const float t = length2 > 0 ? std::clamp(((x - a.x) * dx + (y - a.y) * dy) / length2, 0.0f, 1.0f) : 0.0f;
    return std::hypot(x - (a.x + t * dx), y - (a.y + t * dy));
}

} // namespace

float RoundedBoxDistance(float x, float y, float width, float height, float radius)
{
    radius = std::clamp(radius, 0.0f, std::min(width, height) / 2);
    // Folded into the corner quadrant around the centre.
    const float qx = std::fabs(x - width / 2) - (width / 2 - radius);
    const float qy = std::fabs(y - height / 2) - (height / 2 - radius);
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    // The second term is only negative inside: in a 10 x 6 box with radius 2, the centre has qx =
    // -3 and qy = -1, giving 0 - 1 - 2 = -3, the distance to the nearest side.
    return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

float PolygonDistance(const std::vector<Point>& polygon, float x, float y)
{
    float nearest = std::numeric_limits<float>::max();
    bool inside = false;
    // `j` trails `i` and starts at the last point, which closes the polygon without repeating its
    // first point.
    for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Point& a = polygon[i];
        const Point& b = polygon[j];
        nearest = std::min(nearest, SegmentDistance(a, b, x, y));
        // One end counts as above and the other does not, so a vertex shared by two edges is not
        // counted twice, and a level edge never reaches the division.
        if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside ? -nearest : nearest;
}

float StrokeDistance(const std::vector<std::vector<Point>>& strokes, float halfWidth, float x, float y)
{
    float nearest = std::numeric_limits<float>::max();
    for (const auto& stroke : strokes)
        for (size_t i = 1; i < stroke.size(); ++i)
            nearest = std::min(nearest, SegmentDistance(stroke[i - 1], stroke[i], x, y));
    return nearest - halfWidth;
}

std::vector<Point> PointerOutline()
{
    return {{0.0f, 0.0f},   {0.0f, 0.8f},   {0.2f, 0.63f},  {0.34f, 0.95f},
            {0.47f, 0.89f}, {0.33f, 0.58f}, {0.58f, 0.58f}};
}

std::vector<Point> ArrowOutline(int quarterTurns)
{
    std::vector<Point> points = {{0.05f, 0.38f}, {0.55f, 0.38f}, {0.55f, 0.12f}, {0.95f, 0.5f},
                                 {0.55f, 0.88f}, {0.55f, 0.62f}, {0.05f, 0.62f}};
    for (Point& p : points) {
        // One turn takes the tip from (0.95, 0.5) to (0.5, 0.95), pointing down.
        for (int turn = 0; turn < quarterTurns; ++turn)
            p = {1.0f - p.y, p.x}; // clockwise about the centre, y pointing down
    }
    return points;
}

std::vector<Point> StarOutline(int points)
{
    std::vector<Point> outline;
    for (int i = 0; i < 2 * points; ++i) {
        const float radius = i % 2 == 0 ? 0.5f : 0.2f;
        // Outer and inner corners alternate every half step; with y down, -kPi / 2 is straight up.
        const float angle = -kPi / 2 + kPi * i / points;
        outline.push_back({0.5f + radius * std::cos(angle), 0.52f + radius * std::sin(angle)});
    }
    return outline;
}

std::vector<std::vector<Point>> CrossStrokes()
{
    return {{{0.15f, 0.15f}, {0.85f, 0.85f}}, {{0.85f, 0.15f}, {0.15f, 0.85f}}};
}

std::vector<std::vector<Point>> TickStrokes() { return {{{0.12f, 0.55f}, {0.4f, 0.82f}, {0.88f, 0.2f}}}; }

} // namespace imagegen

