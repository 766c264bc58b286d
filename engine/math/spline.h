#pragma once
// A 2D curve through an ordered list of nodes (screen fractions), evaluated
// as Catmull-Rom, Hermite or straight segments, measured by arc length and
// queried by distance along it. Segment lengths and the total are measured
// lazily and kept until a node edit marks them stale.
#include <cstdint>
#include <vector>

#include "engine/math/vector.h"

namespace math {

// Catmull-Rom with tension 0.5 between p1 (t = 0) and p2 (t = 1).
Vec2 CatmullRom(const Vec2& p0, const Vec2& p1, const Vec2& p2, const Vec2& p3, float t);
// Cubic Hermite from p1 to p2 with the tangents (p2 - p0) / 2 and
// (p3 - p1) / 2: the same curve as CatmullRom, computed another way.
Vec2 Hermite(const Vec2& p0, const Vec2& p1, const Vec2& p2, const Vec2& p3, float t);

class Spline2D {
public:
    static constexpr float kStale = -1.0f;

    enum Kind { kCatmullRom = 0, kHermite = 1, kStraight = 2 };

    // Ways of reading a position along the curve.
    enum Mode {
        kByDistance = 0,   // a distance along the curve
        kByNodeIndex = 1,  // a node index plus a fraction of its segment
        kByFraction = 2,   // a fraction of the total length
    };

    struct Node {
        Vec2 position;
        float length = kStale;  // of the segment from this node to the next
        uint32_t spare = 0;
    };

    explicit Spline2D(int maxNodes);
    Spline2D(const Spline2D&) = delete;
    Spline2D& operator=(const Spline2D&) = delete;
    // Virtual (derived splines are destroyed through the base); frees the
    // nodes still held.
    virtual ~Spline2D();

    // Inserts before node index for 0 <= index < count, else appends. Does
    // nothing once maxNodes nodes are held.
    void InsertNode(int index, const Vec2& position);
    void AddNode(const Vec2& position) { InsertNode(-1, position); }
    // Moving a node marks its own segment and the one before it stale, not
    // the neighbours whose Catmull-Rom shape also changes.
    void SetNode(int index, const Vec2& position);
    void RemoveNode(int index);
    virtual void Clear();

    int GetNodeCount() const { return static_cast<int>(nodes_.size()); }
    const Node* GetNode(int index) const;
    bool GetNodePosition(int index, Vec2& out) const;

    // Sum of the segment lengths (the closing segment of a closed spline is
    // not counted); 0 for fewer than two nodes.
    float GetLength();
    Vec2 GetPoint(float position, int mode);
    // The segment holding the position; count - 1 at or beyond the end and
    // for any mode other than the three above.
    int FindSegment(float position, int mode);
    // The curve point of segment index at parameter t, clamped to its nodes.
    Vec2 EvalSegment(int index, float t) const;

    // The first node (in list order) nearer than radius; radius <= 0 takes
    // nodePickRadius. Distances divide dy by yScale.
    bool FindNodeNear(const Vec2& point, int* index, float radius = 0.0f) const;
    // The first straight chord (in list order, not the nearest) whose foot of
    // the perpendicular lies strictly inside it and nearer than distance;
    // distance <= 0 takes segmentPickDistance. Outputs are optional.
    bool FindSegmentNear(const Vec2& point, int* index, Vec2* foot, float distance = 0.0f) const;

    // Walks the whole curve (including the closing segment of a closed
    // spline) in drawSteps steps per segment, calling the trace hooks.
    void Trace(float r, float g, float b, float a);
    void TraceWhite() { Trace(1.0f, 1.0f, 1.0f, 1.0f); }

    // The four control points of a segment: p0 = node i - 1, p1 = node i,
    // p2 = node i + 1, p3 = node i + 2, clamped to the ends of the list, or
    // taken around the list when wrap is set (closed splines being traced).
    void GetControlPoints(int segment, bool wrap, Vec2 out[4]) const;
    // The curve of the kind through four control points, t from 0 (p1) to 1.
    static Vec2 Evaluate(const Vec2 control[4], int kind, float t);

    int maxNodes;
    int drawSteps = 10;
    int lengthSteps = 20;
    float yScale = 1.0f;
    float nodePickRadius = 0.02f;
    float segmentPickDistance = 0.02f;
    int kind = kCatmullRom;
    bool closed = false;

protected:
    virtual void OnTraceStep(const Vec2& from, const Vec2& to, float r, float g, float b, float a);
    virtual void OnTraceNode(const Node& node, float r, float g, float b, float a);
    virtual void FreeNode(Node* node);

    // Length of segment index, measured now when stale.
    float SegmentLength(int index);
    // sqrt(dx^2 + (dy / yScale)^2).
    float ScaledLength(const Vec2& d) const;

private:
    void MarkStale(int index);
    float ComputeSegmentLength(int index);

    std::vector<Node*> nodes_;
    float totalLength_ = kStale;
};

} // namespace math
