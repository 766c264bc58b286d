#pragma once
// Points on or just outside the visible shape of an object, for effects that
// run along it. A shape source says whether a screen point lies on the object
// and gives its bounding rectangle; an ObjectEdge samples the source with one
// of five generators and keeps the points, relative to the source's origin at
// build time, with their bounding box.
//
// Generator settings are in pixels and become screen fractions through the
// screen metrics: granularity is the sampling step, offset moves the points
// outwards (may be negative), interpolate places a boundary point halfway
// between the probe that found the boundary and the probe before it.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/vector.h"

namespace math {

// The shape source.
class ObjectEdgeBase {
public:
    virtual ~ObjectEdgeBase() = default;
    // The screen point lies on the object.
    virtual bool Contains(const Vec2& point) const = 0;
    // Top-left corner and size of the bounding rectangle.
    virtual Vec2 GetOrigin() const = 0;
    virtual Vec2 GetSize() const = 0;
    // Strictly outside the bounding rectangle: a point on its border is not.
    virtual bool IsOutside(const Vec2& point) const;
};

} // namespace math

// The plain rectangle source; contains its border.
class ObjEdgeRect : public math::ObjectEdgeBase {
public:
    ObjEdgeRect(float x_, float y_, float width_, float height_) : x(x_), y(y_), width(width_), height(height_) {}

    bool Contains(const math::Vec2& point) const override;
    math::Vec2 GetOrigin() const override { return math::Vec2(x, y); }
    math::Vec2 GetSize() const override { return math::Vec2(width, height); }

    float x;
    float y;
    float width;
    float height;
};

namespace math {

class ObjectEdge {
public:
    enum Kind {
        kLineScan = 0,   // "line"
        kEdgeTrace = 1,  // "edge"
        kRadial = 2,     // "radial"
        kRadialRev = 3,  // "radial_rev", the same points as kRadial
        kOutline = 4,    // "outline"
    };

    // A cell of the edge trace's sampling grid; rows grow downwards.
    struct Cell {
        int col;
        int row;
    };

    ObjectEdge() = default;
    virtual ~ObjectEdge() = default;

    // Replaces the points with those of the kind's generator; kinds outside
    // 0..4 run the line scan.
    virtual void Build(const ObjectEdgeBase& source, float granularity, float offset, bool interpolate, int kind);
    // Always the outline of the rectangle, whatever kind is passed.
    virtual void BuildFromRect(const Vec2& origin, const Vec2& size, float granularity, float offset,
                               bool interpolate, int kind);

    // Appends p and widens the bounding box; the first point sets it.
    void AddPoint(const Vec2& p);
    void GetPoints(std::vector<Vec2>& out) const { out = points_; }
    const std::vector<Vec2>& Points() const { return points_; }
    const Vec2& GetMin() const { return min_; }
    const Vec2& GetMax() const { return max_; }

    // A point picked with the C runtime's generator; (0, 0) without points.
    Vec2 GetRandomPoint() const;
    // A picked point moved scale times as far from the bounding box's centre
    // and turned about it by angle degrees (counter-clockwise on screen).
    Vec2 GetRandomPointScaled(float scale, float angle) const;

    // "line" for kinds outside 0..4.
    static const char* KindName(int kind);
    // Compared without regard to case; 0 when no name matches.
    static int KindFromName(const std::string& name);

    // Walks from centre along dir (t from 0 to 1 in steps of granularity
    // pixels) until the shape has been entered and left again; the exit is
    // pushed out by offset. Without an exit, the last probe as it is.
    static Vec2 CastRay(const ObjectEdgeBase& source, const Vec2& centre, const Vec2& dir, float granularity,
                        float offset, bool interpolate);
    // Moves point off further away from centre; unchanged when off is 0 or
    // the point is the centre.
    static Vec2 PushOut(const Vec2& point, const Vec2& centre, float off);
    // The next boundary cell of the edge trace around the inside cells of
    // grid (cols x rows bytes, row by row); previous is null for the first
    // step. False when there is none.
    static bool NextBoundaryCell(const std::vector<uint8_t>& grid, int cols, int rows, const Cell& current,
                                 const Cell* previous, Cell& next);

private:
    // Steps and offsets of the grid generators (rows, columns, grid cells,
    // outline sides) in screen fractions.
    struct Steps {
        float x;
        float y;
        float offX;
        float offY;
    };
    static Steps GridSteps(float granularity, float offset);
    // The granularity every generator works with: at least one pixel.
    static float AtLeastOnePixel(float granularity);

    void BuildOutline(const ObjectEdgeBase& source, float granularity, float offset);
    void BuildLineScan(const ObjectEdgeBase& source, float granularity, float offset, bool interpolate);
    void BuildRadial(const ObjectEdgeBase& source, float granularity, float offset, bool interpolate);
    void BuildEdgeTrace(const ObjectEdgeBase& source, float granularity, float offset);
    Vec2 PickPoint() const;

    std::vector<Vec2> points_;
    Vec2 min_;
    Vec2 max_;
};

} // namespace math
