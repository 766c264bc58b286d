#pragma once
// Signed distances (negative inside) to the shapes the image kinds draw.
#include <vector>

namespace imagegen {

struct Point {
    float x = 0, y = 0;
};

// A box from (0, 0) to (width, height) with corners rounded by `radius`.
float RoundedBoxDistance(float x, float y, float width, float height, float radius);

// A closed polygon; inside by the even-odd rule.
float PolygonDistance(const std::vector<Point>& polygon, float x, float y);

// Distance to the nearest of the segments (a[0]-a[1], a[1]-a[2], ...) of
// each stroke, less `halfWidth`: round-capped lines of that half width.
float StrokeDistance(const std::vector<std::vector<Point>>& strokes, float halfWidth, float x, float y);

// Outlines in a unit box (0..1, y down).
std::vector<Point> PointerOutline();               // a mouse pointer, tip at (0, 0)
std::vector<Point> ArrowOutline(int quarterTurns); // pointing right, turned clockwise
std::vector<Point> StarOutline(int points);        // first point up
std::vector<std::vector<Point>> CrossStrokes();
std::vector<std::vector<Point>> TickStrokes();

} // namespace imagegen
