// The "go_waypoint" item transition: a room item walks to a waypoint of its
// room's layout, handed over as the start call's target object, turning and
// stepping through the layers on the way; without a waypoint it stays put.
#include "engine/util/log.h"
#include "hom/items/hom_item.h"
#include "hom/rooms/hom_layout.h"
#include "hom/transitions/hom_item_transition_kinds.h"
#include "hom/transitions/hom_item_transition_manager.h"
#include "tests/hom/support/clicks_kit.h"
#include "tests/support/log_capture.h"
#include "tests/support/memory_script_source.h"
#include "tests/hom/transitions/transition_manager.h"

namespace clicks {
namespace {

using hom::HOMItemTransition;

constexpr const char* kLayout = R"(
Waypoints = {
  { UID = 1, Pos = { 0.5, 0.75 }, Rot = 90, Layer = 6, Alignment = 1, Tag = "shelf" },
  { UID = 2, Pos = { 0.2, 0.3 }, Rot = -30, Layer = 1, Tag = "floor" },
}
)";

class WaypointTransition : public ClicksTest {
protected:
    void SetUp() override
    {
        ClicksTest::SetUp();
        files.Put("layouts/hall.lua", kLayout);
        room.LoadLayout("hall");
        ASSERT_NE(room.layout, nullptr) << log.All();
        Manager().OnFinished.Subscribe(this, &CountFinished, nullptr);
    }
    void TearDown() override
    {
        Manager().OnFinished.Unsubscribe(this);
        Manager().CompleteAll(nullptr, nullptr);
        ClicksTest::TearDown();
    }
    static void CountFinished(HOMItemTransition*, void* self, void*)
    {
        ++static_cast<WaypointTransition*>(self)->finished;
    }
    static void CountDone(HOMItemTransition*, void* counter) { ++*static_cast<int*>(counter); }

    hom::WaypointInfo* Waypoint(const std::string& tag) { return room.layout->FindWaypoint(tag, false); }
    // Starts the walk as a caller holding a waypoint does, counting its
    // completions in done.
    HOMItemTransition* Walk(hom::HOMItem* item, hom::WaypointInfo* waypoint)
    {
        HOMItemTransition* walk = Manager().StartForItem("go_waypoint", item, &room, waypoint);
        if (walk) {
            walk->onDone = &CountDone;
            walk->onDoneData = &done;
        }
        return walk;
    }
    int32_t IndexOf(const hom::HOMItem* item) const
    {
        for (size_t at = 0; at < room.items.size(); ++at)
            if (room.items[at] == item)
                return static_cast<int32_t>(at);
        return -1;
    }

    testkit::MemoryScriptSource files;
    testkit::LogCapture log;
    int finished = 0;
    int done = 0;
};

void ExpectCloseTo(const math::Vec2& a, const math::Vec2& b)
{
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
}

TEST_F(WaypointTransition, TheItemWalksTurnsAndClimbsTheLayersToTheWaypoint)
{
    hom::HOMItem* rock = Add("rock", 100, 80, 100, 100, 0); // 0.1 x 0.125 of the screen
    hom::HOMItem* vase = Add("vase", 600, 400, 100, 100, 3);
    room.SortItems(true);
    ASSERT_LT(IndexOf(vase), IndexOf(rock));

    HOMItemTransition* walk = Walk(rock, Waypoint("shelf"));
    ASSERT_NE(walk, nullptr);
    EXPECT_NE(dynamic_cast<hom::HOMItemTransitionWaypoint*>(walk), nullptr);
    EXPECT_TRUE(Manager().IsBlocking()) << "the room waits for the item to arrive";
    ExpectCloseTo(walk->start, {0.1f, 0.1f});
    ExpectCloseTo(walk->target, {0.45f, 0.625f}); // stands on the point: bottom centre

    Manager().Tick(0.35f);
    ExpectCloseTo(rock->GetPos(true), {0.275f, 0.3625f});
    EXPECT_NEAR(rock->rotation, 45.0f, 1e-3f);
    EXPECT_EQ(rock->layer, 3);
    Manager().Tick(0.175f);
    EXPECT_EQ(rock->layer, 4);
    EXPECT_LT(IndexOf(rock), IndexOf(vase)) << "re-sorted as soon as it passed the other item's layer";
    EXPECT_EQ(done, 0);

    Manager().Tick(0.2f);
    ExpectCloseTo(rock->GetPos(true), {0.45f, 0.625f});
    EXPECT_FLOAT_EQ(rock->rotation, 90.0f) << "fully turned, though the last step ended at three quarters";
    EXPECT_EQ(rock->layer, 6);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(Manager().IsBusy());
    EXPECT_TRUE(rock->Visible) << "the item itself moves; nothing hides it";
}

TEST_F(WaypointTransition, LayersAreSteppedTowardTheStartLayer)
{
    // 6 + 0.3 * (1 - 6) = 4.5 is layer 5, not 4, on the way down.
    hom::HOMItem* rock = Add("rock", 100, 80, 100, 100, 6);
    HOMItemTransition* walk = Walk(rock, Waypoint("floor"));
    ASSERT_NE(walk, nullptr);
    ExpectCloseTo(walk->target, {0.15f, 0.2375f}); // centred on the point
    Manager().Tick(0.21f);
    EXPECT_EQ(rock->layer, 5);
    EXPECT_NEAR(rock->rotation, -9.0f, 1e-3f);
}

TEST_F(WaypointTransition, ARoomLeftMidWalkPutsTheItemOnTheWaypointWithoutItsCallback)
{
    hom::HOMItem* rock = Add("rock", 100, 80, 100, 100, 0);
    ASSERT_NE(Walk(rock, Waypoint("shelf")), nullptr);
    Manager().Tick(0.1f);
    // The layout goes with the room's next one; the walk needs it no more.
    room.LoadLayout("");
    ASSERT_EQ(room.layout, nullptr);
    Manager().Tick(0.1f);
    Manager().CompleteAll(&room, nullptr);
    ExpectCloseTo(rock->GetPos(true), {0.45f, 0.625f});
    EXPECT_FLOAT_EQ(rock->rotation, 90.0f);
    EXPECT_EQ(rock->layer, 6);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(finished, 0);
    EXPECT_FALSE(Manager().IsBusy());
}

TEST_F(WaypointTransition, WithoutAWaypointTheItemStaysAndNothingCompletes)
{
    hom::HOMItem* rock = Add("rock", 100, 80, 100, 100, 2);
    rock->SetRotation(10.0f, false);
    // The program's own start from an item's fly-in key hands over no waypoint.
    HOMItemTransition* walk = hom::StartItemTransition(&room, rock, "go_waypoint");
    ASSERT_NE(walk, nullptr);
    walk->onDone = &CountDone;
    walk->onDoneData = &done;
    EXPECT_EQ(log.Count("HOMItemTransitionWaypoint needs a valid waypoint!!!", util::MSG_WARNING), 1) << log.All();
    Manager().Tick(1.0f);
    EXPECT_FALSE(Manager().IsBusy()) << "dropped at the first tick";
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(done, 0);

    // Skipping one finishes it, but there is no place to put the item.
    walk = Manager().StartForItem("go_waypoint", rock, &room, nullptr);
    ASSERT_NE(walk, nullptr);
    walk->Skip();
    Manager().Tick(0.01f);
    ExpectCloseTo(rock->GetPos(true), {0.1f, 0.1f});
    EXPECT_EQ(rock->layer, 2);
    EXPECT_FLOAT_EQ(rock->rotation, 10.0f);
}

} // namespace
} // namespace clicks
