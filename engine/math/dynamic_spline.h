#pragma once
// A point moving at constant speed along a curve that is built while it is
// travelled: a callback hands in the next node whenever fewer than four
// nodes are held, nodes the point has passed are dropped, and the distance
// travelled is kept in a counter (duration = curve length, remaining = the
// distance still ahead).
#include <vector>

#include "engine/math/counter.h"
#include "engine/math/spline.h"
#include "engine/num/notify_event.h"

namespace math {

class DynamicSpline2D {
public:
    // One node with the owner's target for it. Owners derive to carry more;
    // once handed in, the dynamic spline owns it and deletes it when the
    // node is dropped.
    struct NodeInfo {
        NodeInfo() = default;
        NodeInfo(const Vec2& position_, void* target_) : position(position_), target(target_) {}
        virtual ~NodeInfo() = default;

        Vec2 position;
        void* target = nullptr;
    };

    using Callback = NodeInfo* (*)(void* userData, DynamicSpline2D* spline);
    using Event = num::NotifyEventEx<DynamicSpline2D, NodeInfo>;

    static constexpr int kMaxNodes = 50;

    DynamicSpline2D();
    DynamicSpline2D(const DynamicSpline2D&) = delete;
    DynamicSpline2D& operator=(const DynamicSpline2D&) = delete;
    virtual ~DynamicSpline2D();

    // Appends a node and takes ownership of info (also when it fails). The
    // distance travelled is kept while the curve grows. False, with an
    // assertion, when the curve refuses the node or has become shorter than
    // the distance travelled.
    bool AddNode(NodeInfo* info);
    // Drops the first node and its info, keeping the distance still ahead.
    bool RemoveFirstNode();
    // Feeds nodes (with autoFeed), reports the segment entered, drops passed
    // nodes and advances by speed * dt. False when the point cannot move.
    bool Tick(float dt);

    Vec2 GetPosition();
    // The unit direction of travel, looking speed * 0.01 ahead.
    Vec2 GetDirection();
    // The target of the last node, null without nodes.
    void* GetLastTarget() const;
    bool HasTarget(const void* target) const;

    // The callback's next node, null when callback or userData is unset.
    NodeInfo* RequestNode();
    // Appends the callback's next node; false when none comes or it fails.
    bool FeedNode();

    // Traces the curve in white.
    virtual void DebugTrace();

    // Distance along the curve travelled so far.
    float GetElapsed() const { return counter_.GetElapsed(); }
    const Counter& GetCounter() const { return counter_; }
    Spline2D& GetSpline() { return spline_; }
    const std::vector<NodeInfo*>& GetInfos() const { return infos_; }

    float speed = 1.0f;  // distance along the curve per second
    bool autoFeed = true;
    Callback callback = nullptr;
    void* userData = nullptr;

    Event onNodeAdded;
    Event onNodeRemoved;
    Event onSegmentEntered;

private:
    Spline2D spline_{kMaxNodes};
    Counter counter_;
    std::vector<NodeInfo*> infos_;
    int currentSegment_ = -1;
};

} // namespace math
