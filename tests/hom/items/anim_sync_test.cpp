// Animation sync groups that keep their items' animations in step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hom/items/hom_anim_sync_set.h"
#include "hom/items/hom_item.h"
#include "hom/rooms/hom_room.h"
#include "tests/hom/items/item_kit.h"

namespace {

// An item with an animation clock of its own.
class Clocked : public itemkit::TestItem {
public:
    using TestItem::TestItem;
    // Returning true tells the caller that the item has a clock to keep in step; the length is
    // fixed at one second.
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
    // The clock is set after Init, so an item whose parameter puts it in a group joins before
    // `now` has its test value. Only a later Tick reads the clocks that matter here.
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
        // The leader is added last, yet the true third argument must put it at the front of the
        // group.
        for (Clocked* item : {second, third, leader})
            set.AddItem(item, "flags", item == leader);
        // Same item, same group in another letter case: neither may create a second entry.
        set.AddItem(third, "FLAGS", false);
        ASSERT_EQ(set.Find("flags")->items.size(), 3u) << "one entry per item";
        EXPECT_EQ(set.Find("flags")->items.front(), leader);
        set.Tick(0.1f);
        // With the leader hidden, second leads at 0.54, so third moves from 0.5 to 0.54, while the
        // hidden leader keeps 0.5.
        EXPECT_FLOAT_EQ(second->now, c.expectedSecond) << c.second;
        EXPECT_FLOAT_EQ(third->now, c.expectedThird) << c.second;
        EXPECT_FLOAT_EQ(leader->now, 0.5f);
        // The set outlives the items here, so it must not keep pointers to them.
        room.Clear();
        EXPECT_TRUE(set.Find("flags")->items.empty()) << "items leave their group as they go";
    }
}

TEST_F(AnimSyncTest, ItemsJoinTheirRoomsGroupAsTheyAreInitialised)
{
    Clocked* a = Add("a", 0.2f, "sync[waves]");
    Clocked* b = Add("b", 0.9f, "sync[waves]");
    // A parameter without sync[...] must leave the item out of the group, or the exact list below
    // would differ.
    Add("c", 0.9f, "other[x]");
    hom::HOMAnimSyncSet* set = hom::HOMAnimSyncRooms::Get().Of(&room);
    ASSERT_NE(set, nullptr);
    ASSERT_NE(set->Find("waves"), nullptr);
    EXPECT_EQ(set->Find("waves")->items, (std::vector<hom::HOMItem*>{a, b}));
    // Item a joined first and leads; b is 0.7 s away and is set to 0.2.
    hom::HOMAnimSyncRooms::Get().Tick(&room, 0.1f);
    EXPECT_FLOAT_EQ(b->now, 0.2f);
    hom::HOMAnimSyncRooms::Get().Clear(&room);
    EXPECT_EQ(hom::HOMAnimSyncRooms::Get().Of(&room), nullptr);
}

} // namespace
