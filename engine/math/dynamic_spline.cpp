/*
 * Moves a point along a 2D spline whose nodes can be added at the end and dropped at the front
 * while it travels. The counter holds distance, not time: its duration is the curve's length and
 * its remaining part the distance ahead. Each spline node has a NodeInfo at the same index in
 * infos_, so both lists must change together. With autoFeed on, Tick asks the callback for new
 * nodes and removes those left behind.
 */
#include "engine/math/dynamic_spline.h"

#include "engine/util/log.h"

namespace math {

namespace {

// The assertions keep the source name and numbers they have always been
// logged with, so log readers can tell them apart.
constexpr const char* kAssertSource = "DynamicSpline2d";
constexpr int kAssertNodeRefused = 81;
constexpr int kAssertCurveTooShort = 87;
constexpr int kAssertCountsDiffer = 97;
constexpr int kAssertRemoveBeyondEnd = 105;

} // namespace

DynamicSpline2D::DynamicSpline2D() = default;

DynamicSpline2D::~DynamicSpline2D()
{
    for (NodeInfo* info : infos_)
        delete info;
}

// A non-null info belongs to the spline from the push_back on, even when false is returned later,
// and is freed with delete.
bool DynamicSpline2D::AddNode(NodeInfo* info)
{
    if (!info)
        return false;
    // Read before the duration changes, so the point stays where it is: 6 travelled of 10 becomes
    // 6 of 15, with 9 remaining.
    const float elapsed = counter_.GetElapsed();
    spline_.AddNode(info->position);
    infos_.push_back(info);
    if (spline_.GetNodeCount() != static_cast<int>(infos_.size())) {
        util::ProgrammerAssert(kAssertSource, kAssertNodeRefused, "spline refused the node");
        return false;
    }
    const float length = spline_.GetLength();
    if (length > 0.0f) {
        counter_.duration = length;
        counter_.remaining = length - elapsed;
        if (elapsed > length) {
            util::ProgrammerAssert(kAssertSource, kAssertCurveTooShort, "travelled beyond the curve");
            return false;
        }
    }
    onNodeAdded.Notify(this, info);
    return true;
}

bool DynamicSpline2D::RemoveFirstNode()
{
    if (spline_.GetNodeCount() != static_cast<int>(infos_.size())) {
        util::ProgrammerAssert(kAssertSource, kAssertCountsDiffer, "nodes and infos differ");
        return false;
    }
    if (infos_.empty())
        return false;
    // Dropping the front shortens the part behind, so the distance ahead is what must be kept:
    // with 9 ahead and a new length of 10, the elapsed distance becomes 1.
    const float ahead = counter_.remaining;
    spline_.RemoveNode(0);
    const float length = spline_.GetLength();
    counter_.duration = length;
    counter_.remaining = ahead;
    if (!(length >= 0.0f && ahead <= length)) {
        util::ProgrammerAssert(kAssertSource, kAssertRemoveBeyondEnd, "distance ahead beyond the curve");
        return false;
    }
    NodeInfo* info = infos_.front();
    // Listeners run before the delete, so the pointer is valid only during this call.
    onNodeRemoved.Notify(this, info);
    delete info;
    infos_.erase(infos_.begin());
    return true;
}

bool DynamicSpline2D::Tick(float dt)
{
    if (!autoFeed && counter_.remaining < 0.0f)
        return false;
    // Fills up to four nodes; a null node from the callback makes FeedNode false and ends the
    // loop.
    if (autoFeed)
        while (spline_.GetNodeCount() < 4 && callback && userData && FeedNode()) {
        }
    if (spline_.GetNodeCount() < 2)
        return false;

    int segment = spline_.FindSegment(GetElapsed(), Spline2D::kByDistance);
    if (segment != currentSegment_) {
        if (segment >= 0 && segment < static_cast<int>(infos_.size()))
            onSegmentEntered.Notify(this, infos_[segment]);
        // Not shifted when the first node is dropped below, so the node just
        // entered is reported again as the segment before it.
        currentSegment_ = segment;
    }
    if (autoFeed) {
        // Keeps one segment behind the point, and requests a new node for each one dropped.
        // Indices shift with each removal, so the segment is looked up again.
        while (segment > 1) {
            RemoveFirstNode();
            if (!FeedNode())
                return false;
            segment = spline_.FindSegment(GetElapsed(), Spline2D::kByDistance);
        }
    }
    // Comes last, so the segment reported above is the one at the position before this step.
    counter_.Advance(speed * dt);
    return true;
}

Vec2 DynamicSpline2D::GetPosition()
{
    return spline_.GetPoint(GetElapsed(), Spline2D::kByDistance);
}

Vec2 DynamicSpline2D::GetDirection()
{
    const float elapsed = GetElapsed();
    const Vec2 here = spline_.GetPoint(elapsed, Spline2D::kByDistance);
    // The direction is the chord to a point slightly further on, scaled with speed: at speed 200
    // it lies 2 units ahead.
    const Vec2 ahead = spline_.GetPoint(elapsed + speed * 0.01f, Spline2D::kByDistance);
    return (ahead - here).Normalize();
}

void* DynamicSpline2D::GetLastTarget() const
{
    return infos_.empty() ? nullptr : infos_.back()->target;
}

bool DynamicSpline2D::HasTarget(const void* target) const
{
    for (const NodeInfo* info : infos_)
        if (info->target == target)
            return true;
    return false;
}

DynamicSpline2D::NodeInfo* DynamicSpline2D::RequestNode()
{
    if (!callback || !userData)
        return nullptr;
    return callback(userData, this);
}

bool DynamicSpline2D::FeedNode()
{
    return AddNode(RequestNode());
}

void DynamicSpline2D::DebugTrace()
{
    spline_.TraceWhite();
}

} // namespace math
