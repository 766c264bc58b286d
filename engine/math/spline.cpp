/*
 * Evaluates a curve through a list of owned nodes and finds points on it by distance, fraction or
 * node index. Each node stores the length of the segment that starts at it; edits mark the
 * affected lengths and the total stale, and the next query by length measures them again.
 * Measuring, point queries and tracing share GetControlPoints and Evaluate, so a new kind of curve
 * needs adding only in Evaluate. Trace draws nothing itself and hands each small step to virtual
 * hooks.
 */
#include "engine/math/spline.h"

#include <cmath>

namespace math {

Vec2 CatmullRom(const Vec2& p0, const Vec2& p1, const Vec2& p2, const Vec2& p3, float t)
{
    // The four weights add up to 1, so moving all the points moves the curve equally. At t = 0.5
    // they are -0.0625, 0.5625, 0.5625 and -0.0625.
    const float t2 = t * t;
    const float t3 = t2 * t;
    return p0 * (-0.5f * t3 + t2 - 0.5f * t) + p1 * (1.5f * t3 - 2.5f * t2 + 1.0f) +
           p2 * (-1.5f * t3 + 2.0f * t2 + 0.5f * t) + p3 * (0.5f * t3 - 0.5f * t2);
}

Vec2 Hermite(const Vec2& p0, const Vec2& p1, const Vec2& p2, const Vec2& p3, float t)
{
    const float t2 = t * t;
    const float t3 = t2 * t;
    const Vec2 m1 = (p2 - p0) * 0.5f;
    const Vec2 m2 = (p3 - p1) * 0.5f;
    return p1 * (2.0f * t3 - 3.0f * t2 + 1.0f) + m1 * (t3 - 2.0f * t2 + t) + p2 * (-2.0f * t3 + 3.0f * t2) +
           m2 * (t3 - t2);
}

Spline2D::Spline2D(int maxNodes_) : maxNodes(maxNodes_) {}

Spline2D::~Spline2D()
{
    // Virtual dispatch is over here, so this frees through our own FreeNode.
    for (Node* node : nodes_)
        FreeNode(node);
}

void Spline2D::FreeNode(Node* node)
{
    // An override takes over the release entirely, as RemoveNode and Clear only drop the pointer
    // afterwards. A derived class that needs its own version for remaining nodes has to call Clear
    // in its own destructor.
    delete node;
}

void Spline2D::MarkStale(int index)
{
    // Ignoring indices outside the list lets callers pass index - 1 even for the first node.
    if (index >= 0 && index < GetNodeCount())
        nodes_[index]->length = kStale;
}

void Spline2D::InsertNode(int index, const Vec2& position)
{
    if (GetNodeCount() >= maxNodes)
        return;
    Node* node = new Node;
    node->position = position;
    if (index >= 0 && index < GetNodeCount()) {
        nodes_.insert(nodes_.begin() + index, node);
        // The node before now ends its segment at the new node, whose own length starts out stale.
        MarkStale(index - 1);
    } else {
        nodes_.push_back(node);
        // After the append, count - 2 is the former last node, which now starts a segment.
        MarkStale(GetNodeCount() - 2);
    }
    totalLength_ = kStale;
}

void Spline2D::SetNode(int index, const Vec2& position)
{
    if (index < 0 || index >= GetNodeCount())
        return;
    nodes_[index]->position = position;
    MarkStale(index);
    MarkStale(index - 1);
    totalLength_ = kStale;
}

void Spline2D::RemoveNode(int index)
{
    if (index < 0 || index >= GetNodeCount())
        return;
    // The node before will now run to the removed node's successor, so its stored length no longer
    // holds.
    MarkStale(index - 1);
    FreeNode(nodes_[index]);
    nodes_.erase(nodes_.begin() + index);
    totalLength_ = kStale;
}

void Spline2D::Clear()
{
    for (Node* node : nodes_)
        FreeNode(node);
    nodes_.clear();
    totalLength_ = kStale;
}

const Spline2D::Node* Spline2D::GetNode(int index) const
{
    if (index < 0 || index >= GetNodeCount())
        return nullptr;
    // Nodes are allocated one by one, so the pointer survives insertions and lasts until this node
    // is removed or the list is cleared.
    return nodes_[index];
}

bool Spline2D::GetNodePosition(int index, Vec2& out) const
{
    const Node* node = GetNode(index);
    if (!node)
        return false;
    out = node->position;
    return true;
}

float Spline2D::ScaledLength(const Vec2& d) const
{
    // yScale must not be 0. Stored lengths depend on it, on kind and on lengthSteps, so set these
    // before the first measurement.
    const float dy = d.y / yScale;
    return std::sqrt(d.x * d.x + dy * dy);
}

void Spline2D::GetControlPoints(int segment, bool wrap, Vec2 out[4]) const
{
    const int count = GetNodeCount();
    // An empty list has no node to clamp to, and wrapping would divide by a count of 0.
    if (count == 0) {
        for (int k = 0; k < 4; ++k)
            out[k] = Vec2();
        return;
    }
    auto at = [&](int i) -> const Vec2& {
        if (wrap)
            i = ((i % count) + count) % count;
        else if (i < 0)
            i = 0;
        else if (i >= count)
            i = count - 1;
        return nodes_[i]->position;
    };
    out[0] = at(segment - 1);
    out[1] = at(segment);
    out[2] = at(segment + 1);
    // Without wrapping, the last segment repeats its end node as p3.
    out[3] = at(segment + 2);
}

Vec2 Spline2D::Evaluate(const Vec2 control[4], int kind, float t)
{
    switch (kind) {
    case kCatmullRom:
        return CatmullRom(control[0], control[1], control[2], control[3], t);
    case kHermite:
        return Hermite(control[0], control[1], control[2], control[3], t);
    default:
        return control[1] + (control[2] - control[1]) * t;
    }
}

float Spline2D::ComputeSegmentLength(int index)
{
    Vec2 control[4];
    // Lengths are measured with the ends clamped even when closed is set, matching EvalSegment and
    // not the wrapped curve that Trace walks.
    GetControlPoints(index, false, control);
    float length = 0.0f;
    Vec2 prev = control[1];
    // Adds up lengthSteps straight chords, so a bent segment measures slightly short of its true
    // length.
    for (int k = 1; k <= lengthSteps; ++k) {
        const Vec2 p = Evaluate(control, kind, static_cast<float>(k) / static_cast<float>(lengthSteps));
        length += ScaledLength(p - prev);
        prev = p;
    }
    nodes_[index]->length = length;
    return length;
}

float Spline2D::SegmentLength(int index)
{
    const float stored = nodes_[index]->length;
    // A measured length is a sum of square roots and never negative, so it can't be mistaken for
    // kStale.
    return stored == kStale ? ComputeSegmentLength(index) : stored;
}

float Spline2D::GetLength()
{
    if (totalLength_ != kStale)
        return totalLength_;
    float total = 0.0f;
    for (int i = 0; i + 1 < GetNodeCount(); ++i)
        total += SegmentLength(i);
    totalLength_ = total;
    return total;
}

Vec2 Spline2D::EvalSegment(int index, float t) const
{
    const int count = GetNodeCount();
    // A single node isn't a curve: the result is Vec2() and not that node's position.
    if (count < 2)
        return Vec2();
    if (index < 0)
        return nodes_[0]->position;
    if (index >= count - 1)
        return nodes_[count - 1]->position;
    if (t < 0.0f)
        return nodes_[index]->position;
    if (t > 1.0f)
        return nodes_[index + 1]->position;
    Vec2 control[4];
    GetControlPoints(index, false, control);
    return Evaluate(control, kind, t);
}

Vec2 Spline2D::GetPoint(float position, int mode)
{
    const int count = GetNodeCount();
    if (count < 2)
        return Vec2();
    // Not a number counts as the start too.
    if (!(position > 0.0f))
        return nodes_[0]->position;
    const Vec2& last = nodes_[count - 1]->position;
    // A fraction becomes a distance first: 0.25 of a length of 2 is looked up at 0.5.
    if (mode == kByFraction)
        return GetPoint(position * GetLength(), kByDistance);
    if (mode == kByNodeIndex) {
        // Testing the end first also keeps huge positions away from the conversion to int. With 5
        // nodes, 2.25 gives segment 2 at t = 0.25.
        if (position >= static_cast<float>(count - 1))
            return last;
        const float segment = std::floor(position);
        return EvalSegment(static_cast<int>(segment), position - segment);
    }
    // Any mode other than the two above is read as a distance.
    if (GetLength() <= position)
        return last;
    float remaining = position;
    for (int i = 0; i + 1 < count; ++i) {
        const float length = SegmentLength(i);
        // With lengths 0.3 and 0.5, position 0.4 leaves 0.1 for the second segment, so t = 0.1 /
        // 0.5 = 0.2. The strict test skips segments of length 0 and so avoids dividing by it. t is
        // linear in distance, so speed can still vary within a segment.
        if (length > remaining)
            return EvalSegment(i, remaining / length);
        remaining -= length;
    }
    // Reached when rounding leaves a small remainder after the last segment.
    return last;
}

int Spline2D::FindSegment(float position, int mode)
{
    const int count = GetNodeCount();
    if (count < 2 || !(position > 0.0f))
        return 0;
    float distance;
    if (mode == kByDistance || mode == kByNodeIndex)
        distance = position;
    else if (mode == kByFraction)
        distance = position * GetLength();
    else
        return count - 1;
    if (distance >= GetLength())
        return count - 1;
    for (int i = 0; i + 1 < count; ++i) {
        const float length = SegmentLength(i);
        if (length > distance)
            return i;
        distance -= length;
    }
    return count - 1;
}

bool Spline2D::FindNodeNear(const Vec2& point, int* index, float radius) const
{
    if (!(radius > 0.0f))
        radius = nodePickRadius;
    for (int i = 0; i < GetNodeCount(); ++i) {
        if (ScaledLength(nodes_[i]->position - point) < radius) {
            if (index)
                *index = i;
            return true;
        }
    }
    return false;
}

bool Spline2D::FindSegmentNear(const Vec2& point, int* index, Vec2* foot, float distance) const
{
    if (!(distance > 0.0f))
        distance = segmentPickDistance;
    for (int i = 0; i + 1 < GetNodeCount(); ++i) {
        const Vec2& a = nodes_[i]->position;
        const Vec2 ab = nodes_[i + 1]->position - a;
        const float squared = Dot(ab, ab);
        // Two nodes at the same place have no direction to project onto, and f would divide by 0.
        if (squared == 0.0f)
            continue;
        // Only a foot strictly between the ends counts.
        const float f = Dot(point - a, ab) / squared;
        if (!(f > 0.0f && f < 1.0f))
            continue;
        const Vec2 p = a + ab * f;
        const Vec2 d = point - p;
        // Plain distance without yScale, unlike FindNodeNear. For a chord from (0, 0) to (0.4, 0)
        // and the point (0.1, 0.01), f is 0.04 / 0.16 = 0.25 and the distance 0.01.
        if (std::sqrt(Dot(d, d)) < distance) {
            if (index)
                *index = i;
            if (foot)
                *foot = p;
            return true;
        }
    }
    return false;
}

void Spline2D::Trace(float r, float g, float b, float a)
{
    const int count = GetNodeCount();
    if (count < 2)
        return;
    // The extra segment of a closed curve runs from the last node to the first, which needs the
    // wrapped control points.
    const int segments = closed ? count : count - 1;
    const float step = 1.0f / static_cast<float>(drawSteps);
    for (int i = 0; i < segments; ++i) {
        Vec2 control[4];
        GetControlPoints(i, closed, control);
        Vec2 prev = control[1];
        for (int k = 1; k <= drawSteps; ++k) {
            const Vec2 p = Evaluate(control, kind, static_cast<float>(k) * step);
            OnTraceStep(prev, p, r, g, b, a);
            prev = p;
        }
        OnTraceNode(*nodes_[i], r, g, b, a);
        // No segment of an open curve starts at the last node, so its hook is called here.
        if (i == count - 2)
            OnTraceNode(*nodes_[count - 1], r, g, b, a);
    }
}

void Spline2D::OnTraceStep(const Vec2&, const Vec2&, float, float, float, float) {}

void Spline2D::OnTraceNode(const Node&, float, float, float, float) {}

} // namespace math
