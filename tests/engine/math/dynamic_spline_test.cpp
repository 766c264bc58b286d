/*
 * Drives a point along a curve that grows at the front and is dropped at the back. Each tick moves
 * the point by speed times time; with automatic feeding on, a callback supplies new nodes and the
 * oldest is removed as the point moves on. A counter holds curve length and distance left, and
 * must stay in step with each node added or removed. A feeder supplies nodes and a recorder logs
 * the events, so the tests can check their order as well as the position.
 */
#include "engine/math/dynamic_spline.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/util/log.h"
#include "tests/support/log_capture.h"

namespace math {
namespace {

struct TestInfo : DynamicSpline2D::NodeInfo {
    TestInfo(int id_, const Vec2& position_, void* target_) : NodeInfo(position_, target_), id(id_) {}
    int id;
};

// Hands out nodes along the x axis, 0.1 apart, for as long as it is allowed.
struct Feeder {
    int next = 0;
    // Must not exceed 1000, the size of targets, because the node id indexes that array.
    int limit = 1000;
    int targets[1000] = {};

    static DynamicSpline2D::NodeInfo* Give(void* user, DynamicSpline2D*)
    {
        auto* self = static_cast<Feeder*>(user);
        if (self->next >= self->limit)
            return nullptr;
        const int id = self->next++;
        // Each node gets the address of its own array element as target, so targets can be told
        // apart by pointer alone.
        return new TestInfo(id, Vec2(0.1f * static_cast<float>(id), 0), &self->targets[id]);
    }
};

// Records every event as "added", "entered" or "removed" per node id, and
// all of them in firing order.
struct Recorder {
    std::map<int, std::vector<std::string>> byNode;
    std::vector<std::string> all;

    // The spline is given this object's address, so a recorder must not be copied or moved while
    // events can still fire.
    explicit Recorder(DynamicSpline2D& spline)
    {
        spline.onNodeAdded.SubscribeEx(this, &Added, this);
        spline.onNodeRemoved.SubscribeEx(this, &Removed, this);
        spline.onSegmentEntered.SubscribeEx(this, &Entered, this);
    }
    void Note(DynamicSpline2D::NodeInfo* info, const char* what)
    {
        // The cast holds because the tests add no node type but TestInfo. Reading the id also
        // needs the node to be alive while its removed event fires.
        const int id = static_cast<TestInfo*>(info)->id;
        byNode[id].push_back(what);
        all.push_back(std::string(what) + " " + std::to_string(id));
    }
    static void Added(DynamicSpline2D*, DynamicSpline2D::NodeInfo* info, void*, void* user)
    {
        static_cast<Recorder*>(user)->Note(info, "added");
    }
    static void Removed(DynamicSpline2D*, DynamicSpline2D::NodeInfo* info, void*, void* user)
    {
        static_cast<Recorder*>(user)->Note(info, "removed");
    }
    static void Entered(DynamicSpline2D*, DynamicSpline2D::NodeInfo* info, void*, void* user)
    {
        static_cast<Recorder*>(user)->Note(info, "entered");
    }
};

TestInfo* Node(int id, float x, float y)
{
    return new TestInfo(id, Vec2(x, y), nullptr);
}

TEST(DynamicSpline, NoNodeFromTheCallbackMeansNoMove)
{
    DynamicSpline2D spline;
    Feeder feeder;
    feeder.limit = 0;
    spline.callback = &Feeder::Give;
    spline.userData = &feeder;
    EXPECT_FALSE(spline.Tick(0.5f));
    EXPECT_EQ(spline.GetCounter().duration, 0.0f);
    EXPECT_EQ(spline.GetCounter().remaining, 0.0f);
    EXPECT_EQ(spline.GetPosition().x, 0.0f);
    EXPECT_FALSE(spline.FeedNode());

    // Without userData the callback is not even asked.
    feeder.limit = 5;
    spline.userData = nullptr;
    EXPECT_FALSE(spline.Tick(0.5f));
    // The feeder counts what it hands out, so 0 proves that it was not called.
    EXPECT_EQ(feeder.next, 0);
    EXPECT_EQ(spline.RequestNode(), nullptr);
}

TEST(DynamicSpline, CounterFollowsTheGrowingCurve)
{
    DynamicSpline2D spline;
    spline.autoFeed = false;
    Recorder recorder(spline);
    ASSERT_TRUE(spline.AddNode(Node(0, 0, 0)));
    // A single node has no length: the counter stays at 0 / 0.
    EXPECT_EQ(spline.GetCounter().duration, 0.0f);
    EXPECT_EQ(spline.GetCounter().remaining, 0.0f);
    ASSERT_TRUE(spline.AddNode(Node(1, 1, 0)));
    EXPECT_NEAR(spline.GetCounter().duration, 1.0f, 1e-5f);
    EXPECT_EQ(spline.GetCounter().remaining, spline.GetCounter().duration);

    ASSERT_TRUE(spline.Tick(0.3f));
    EXPECT_NEAR(spline.GetElapsed(), 0.3f, 1e-5f);
    // The curve grows to 1.5; the distance travelled stays 0.3.
    ASSERT_TRUE(spline.AddNode(Node(2, 1.5f, 0)));
    EXPECT_NEAR(spline.GetCounter().duration, 1.5f, 1e-5f);
    // Adding a node raises duration and remaining by the same 0.5: 0.7 left becomes 1.2, and
    // elapsed, their difference, stays at 0.3.
    EXPECT_NEAR(spline.GetCounter().remaining, 1.2f, 1e-5f);
    // A segment is reported under the node it starts from, and only once a tick moves along it:
    // "entered 0" comes after both nodes were added.
    const std::vector<std::string> events = {"added 0", "added 1", "entered 0", "added 2"};
    EXPECT_EQ(recorder.all, events);
}

TEST(DynamicSpline, WithoutAutoFeedThePointStopsAtTheEnd)
{
    DynamicSpline2D spline;
    spline.autoFeed = false;
    spline.speed = 2.0f;
    ASSERT_TRUE(spline.AddNode(Node(0, 0, 0)));
    ASSERT_TRUE(spline.AddNode(Node(1, 1, 0)));
    EXPECT_TRUE(spline.Tick(0.25f));
    EXPECT_NEAR(spline.GetPosition().x, 0.5f, 1e-3f);
    EXPECT_NEAR(spline.GetDirection().x, 1.0f, 1e-5f);
    EXPECT_NEAR(spline.GetDirection().y, 0.0f, 1e-5f);
    EXPECT_TRUE(spline.Tick(0.25f));
    // Each tick covers 2 * 0.25 = 0.5, so two ticks bring remaining to about 0. That is not yet
    // past the end, so this third tick still counts as a move and takes it below zero.
    EXPECT_TRUE(spline.Tick(0.25f));
    // Now past the end: remaining is below zero and the point stays there.
    EXPECT_FALSE(spline.Tick(0.25f));
    EXPECT_NEAR(spline.GetPosition().x, 1.0f, 1e-5f);
    EXPECT_EQ(spline.GetInfos().size(), 2u);
}

TEST(DynamicSpline, SteadyStateReportsEachNodeInOrder)
{
    DynamicSpline2D spline;
    Feeder feeder;
    spline.callback = &Feeder::Give;
    spline.userData = &feeder;
    spline.speed = 1.0f;
    Recorder recorder(spline);

    float lastX = -1.0f;
    for (int i = 0; i < 300; ++i) {
        ASSERT_TRUE(spline.Tick(0.01f)) << i;
        EXPECT_GE(spline.GetSpline().GetNodeCount(), 4) << i;
        // Reaching segment 2 drops the first node, which turns that segment into segment 1, so
        // after a tick the point is never further along than 2.
        EXPECT_LE(spline.GetSpline().FindSegment(spline.GetElapsed(), Spline2D::kByDistance), 2) << i;
        const float x = spline.GetPosition().x;
        // Dropping a node shifts all distances along the curve; x must not jump back when that
        // happens.
        EXPECT_GE(x, lastX) << i;
        lastX = x;
    }
    EXPECT_GT(lastX, 2.5f);

    // The first two nodes are entered once; later ones twice: as segment 2
    // and, once the first node is dropped, again as segment 1.
    const std::vector<std::string> early = {"added", "entered", "removed"};
    const std::vector<std::string> steady = {"added", "entered", "entered", "removed"};
    EXPECT_EQ(recorder.byNode[0], early);
    EXPECT_EQ(recorder.byNode[1], early);
    int steadyNodes = 0;
    for (const auto& [id, events] : recorder.byNode) {
        // Nodes still held have an incomplete history and are left out, as are the first two,
        // checked above.
        if (id < 2 || events.back() != "removed")
            continue;
        EXPECT_EQ(events, steady) << "node " << id;
        ++steadyNodes;
    }
    // Keeps the loop from passing without having compared anything: 300 ticks of 0.01 cover about
    // 3.0, or some 30 nodes.
    EXPECT_GT(steadyNodes, 20);

    // Targets of the nodes still held.
    const int held = static_cast<TestInfo*>(spline.GetInfos().back())->id;
    EXPECT_EQ(spline.GetLastTarget(), &feeder.targets[held]);
    EXPECT_TRUE(spline.HasTarget(&feeder.targets[held]));
    EXPECT_FALSE(spline.HasTarget(&feeder.targets[0]));
}

TEST(DynamicSpline, StopsWhenTheCallbackRunsDry)
{
    DynamicSpline2D spline;
    Feeder feeder;
    feeder.limit = 6;
    spline.callback = &Feeder::Give;
    spline.userData = &feeder;
    bool moving = true;
    int ticks = 0;
    // The cap on ticks turns a spline that never stops into a failed check instead of a hang.
    while (moving && ticks < 1000) {
        moving = spline.Tick(0.01f);
        ++ticks;
    }
    EXPECT_FALSE(moving);
    // Nodes 4 and 5 replace the first two dropped; on reaching node 4 no
    // node replaces the third, and the tick stops without advancing.
    EXPECT_EQ(feeder.next, 6);
    // Six nodes fed less three dropped leaves 3, 4 and 5. The point rests at node 4, x = 0.4,
    // although the curve runs on to 0.5.
    EXPECT_EQ(spline.GetSpline().GetNodeCount(), 3);
    EXPECT_NEAR(spline.GetPosition().x, 0.4f, 0.02f);
}

TEST(DynamicSpline, RemoveFirstNodeKeepsTheDistanceAhead)
{
    DynamicSpline2D spline;
    spline.autoFeed = false;
    Recorder recorder(spline);
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(spline.AddNode(Node(i, static_cast<float>(i), 0)));
    spline.Tick(1.5f);
    const float ahead = spline.GetCounter().remaining;
    ASSERT_TRUE(spline.RemoveFirstNode());
    // The comparison is exact because removal leaves remaining alone and shortens only the
    // duration: 3 - 1 = 2, so elapsed falls from 1.5 to 0.5.
    EXPECT_EQ(spline.GetCounter().remaining, ahead);
    EXPECT_NEAR(spline.GetCounter().duration, 2.0f, 1e-4f);
    EXPECT_NEAR(spline.GetElapsed(), 0.5f, 1e-4f);
    EXPECT_EQ(recorder.all.back(), "removed 0");
    EXPECT_EQ(static_cast<TestInfo*>(spline.GetInfos().front())->id, 1);
}

TEST(DynamicSpline, RefusedNodeBreaksTheCountsForGood)
{
    DynamicSpline2D spline;
    spline.autoFeed = false;
    for (int i = 0; i < DynamicSpline2D::kMaxNodes; ++i)
        ASSERT_TRUE(spline.AddNode(Node(i, 0.01f * static_cast<float>(i), 0)));
    // Capturing starts after the spline is full, so the counts below cover the refused calls
    // alone.
    testkit::LogCapture log;
    EXPECT_FALSE(spline.AddNode(Node(50, 0.5f, 0)));
    EXPECT_EQ(log.Count("--- PROGRAMMER ASSERT!!! ---", util::MSG_FATAL), 1) << log.All();
    EXPECT_TRUE(log.Contains("DynamicSpline2d(81)> --- PROGRAMMER ASSERT!!! ---")) << log.All();
    EXPECT_EQ(spline.GetSpline().GetNodeCount(), 50);
    // The curve refuses the node but the info list has already taken it: 51 infos against 50 curve
    // nodes.
    EXPECT_EQ(spline.GetInfos().size(), 51u);

    EXPECT_FALSE(spline.RemoveFirstNode());
    EXPECT_TRUE(log.Contains("DynamicSpline2d(97)> --- PROGRAMMER ASSERT!!! ---")) << log.All();
    EXPECT_FALSE(spline.RemoveFirstNode());
    // One message from the refused add and one from each of the two removals; the curve keeps its
    // 50 nodes throughout.
    EXPECT_EQ(log.Count("--- PROGRAMMER ASSERT!!! ---"), 3);
    EXPECT_EQ(spline.GetSpline().GetNodeCount(), 50);
}

// Unlike a full spline, a null node or a removal from an empty spline returns false without a log
// line and leaves the info list empty.
TEST(DynamicSpline, NullNodeIsRefusedQuietly)
{
    DynamicSpline2D spline;
    testkit::LogCapture log;
    EXPECT_FALSE(spline.AddNode(nullptr));
    EXPECT_FALSE(spline.RemoveFirstNode());
    EXPECT_TRUE(spline.GetInfos().empty());
    EXPECT_TRUE(log.Lines().empty()) << log.All();
    EXPECT_EQ(spline.GetLastTarget(), nullptr);
}

} // namespace
} // namespace math
