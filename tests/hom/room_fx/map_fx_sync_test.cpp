// Map zoom effects between two framings of a map's room, and animation sync
// groups that keep their items' animations in step.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "hom/items/hom_item.h"
#include "hom/room_fx/hom_anim_sync_set.h"
#include "hom/room_fx/hom_map_fx.h"
#include "hom/rooms/hom_room.h"
#include "tests/hom/items/item_kit.h"

namespace {

class MapState : public hom::HOMMapFXHost {
public:
    hom::HOMRoom* MapRoom() override { return room; }
    bool UsesOwnView() override { return ownView; }
    hom::HOMRoom* room = nullptr;
    bool ownView = false;
};


TEST(MapFXTest, AZoomFramesItsRoomFromStartToEndAndReports)
{
    hom::HOMRoom room;
    MapState state;
    state.room = &room;
    std::unique_ptr<hom::HOMMapFX> zoom = hom::HOMMapFXFactory::Get().Create("no such effect", &state);
    ASSERT_NE(dynamic_cast<hom::HOMMapZoomFX*>(zoom.get()), nullptr) << "the default zoom";

    static int32_t reported = 0;
    room.position = {0.2f, 0.1f};
    room.scale = 0.0f;
    zoom->Start({1.0f, 1.0f}, 2.0f, [](hom::HOMMapFXHost*, int32_t user) { reported = user; }, 7);
    EXPECT_FLOAT_EQ(zoom->fromScale, 1.0f) << "a scale of 0 is 1";
    EXPECT_FLOAT_EQ(zoom->fromCentre.x, 0.7f) << "the room's middle";
    EXPECT_FLOAT_EQ(zoom->fromCentre.y, 0.6f);
    EXPECT_FLOAT_EQ(room.position.x, 0.2f) << "begun at the first framing";
    EXPECT_FLOAT_EQ(zoom->timer.duration, 0.33f);

    zoom->Tick(0.165f);
    EXPECT_FLOAT_EQ(room.scale, 1.5f);
    EXPECT_NEAR(room.position.x, 0.85f - 0.5f / 1.5f, 1e-5f);
    zoom->Tick(0.2f);
    EXPECT_FLOAT_EQ(room.scale, 2.0f);
    EXPECT_FLOAT_EQ(room.position.x, 0.75f);
    EXPECT_EQ(reported, 7);
    EXPECT_FALSE(zoom->IsRunning());

    // A map that scrolls its own view is framed there, its room left alone.
    state.ownView = true;
    zoom->Start({0.5f, 0.5f}, 1.0f, nullptr, 0, math::Vec2(0.5f, 0.5f), 1.0f);
    zoom->Tick(1.0f);
    EXPECT_FLOAT_EQ(state.position.x, 0.0f);
    EXPECT_FLOAT_EQ(room.position.x, 0.75f);
}

// An item with an animation clock of its own.
class Clocked : public itemkit::TestItem {
public:
    using TestItem::TestItem;
    bool GetAnimationTime(float& time, float& length) override
    {
        time = now;
        length = 1.0f;
        return true;
    }
    void SetAnimationTime(float time) override { now = time; }
    float now = 0.0f;
};

class AnimSyncTest : public ::testing::Test {
protected:
    void SetUp() override { itemkit::LoadItemTable(); }
    void TearDown() override { room.Clear(); }
    Clocked* Add(const std::string& name, float now, const std::string& param = "")
    {
        auto* item = new Clocked(&room);
        item->Init(name, "", 0, 0, 10, 10, 4, param);
        item->now = now;
        room.AddItem(item);
        return item;
    }
    hom::HOMRoom room;
};

TEST_F(AnimSyncTest, TheFirstVisibleItemLeadsAndDriftOfAFrameIsPulledBack)
{
    struct Case {
        float second;
        bool leaderVisible;
        float expectedSecond, expectedThird;
    };
    const Case cases[] = {
        {0.53f, true, 0.53f, 0.5f},  // 0.03 s apart: left alone
        {0.54f, true, 0.5f, 0.5f},   // 0.04 s: pulled back to the leader
        {0.54f, false, 0.54f, 0.54f} // a hidden leader does not lead
    };
    for (const Case& c : cases) {
        hom::HOMAnimSyncSet set;
        Clocked* leader = Add("leader", 0.5f);
        Clocked* second = Add("second", c.second);
        Clocked* third = Add("third", 0.5f);
        leader->Visible = c.leaderVisible;
        for (Clocked* item : {second, third, leader})
            set.AddItem(item, "flags", item == leader);
        set.AddItem(third, "FLAGS", false);
        ASSERT_EQ(set.Find("flags")->items.size(), 3u) << "one entry per item";
        EXPECT_EQ(set.Find("flags")->items.front(), leader);
        set.Tick(0.1f);
        EXPECT_FLOAT_EQ(second->now, c.expectedSecond) << c.second;
        EXPECT_FLOAT_EQ(third->now, c.expectedThird) << c.second;
        EXPECT_FLOAT_EQ(leader->now, 0.5f);
        room.Clear();
        EXPECT_TRUE(set.Find("flags")->items.empty()) << "items leave their group as they go";
    }
}

TEST_F(AnimSyncTest, ItemsJoinTheirRoomsGroupAsTheyAreInitialised)
{
    Clocked* a = Add("a", 0.2f, "sync[waves]");
    Clocked* b = Add("b", 0.9f, "sync[waves]");
    Add("c", 0.9f, "other[x]");
    hom::HOMAnimSyncSet* set = hom::HOMAnimSyncRooms::Get().Of(&room);
    ASSERT_NE(set, nullptr);
    ASSERT_NE(set->Find("waves"), nullptr);
    EXPECT_EQ(set->Find("waves")->items, (std::vector<hom::HOMItem*>{a, b}));
    hom::HOMAnimSyncRooms::Get().Tick(&room, 0.1f);
    EXPECT_FLOAT_EQ(b->now, 0.2f);
    hom::HOMAnimSyncRooms::Get().Clear(&room);
    EXPECT_EQ(hom::HOMAnimSyncRooms::Get().Of(&room), nullptr);
}

} // namespace
