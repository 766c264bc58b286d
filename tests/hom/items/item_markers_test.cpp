// Marker items applying themselves once the room's items exist: the axis
// pivot, hit positions and areas, the hotspot marker, the waypoint layer;
// each leaves play afterwards and reports a bad target once.
#include <gtest/gtest.h>

#include <string>

#include "engine/util/log.h"
#include "hom/items/hom_item_factory.h"
#include "tests/hom/items/item_kit.h"
#include "tests/support/log_capture.h"

namespace {

using itemkit::TestItem;

// Markers act on other items of the same room by name, so targets and markers are put in one room
// here. The tests then trigger the markers by hand, through OnRoomReady or Tick.
class ItemMarkersTest : public ::testing::Test {
protected:
    void SetUp() override { itemkit::LoadItemTable(); }

    // Made through the factory and initialised as the layout loader does.
    hom::HOMItem* Layout(const std::string& spec, const std::string& image, int32_t x, int32_t y, int32_t w,
                         int32_t h, int32_t layer)
    {
        std::string name, kind, param;
        // The factory splits the spec into its parts: "hinge[axis:lid+door]" gives the name hinge,
        // the kind axis and the parameter lid+door. The parameter reaches the item only through
        // Init below.
        hom::HOMItem* item = hom::HOMItemFactory::Get().CreateItem(spec, &room, name, kind, param);
        EXPECT_NE(item, nullptr) << spec;
        // EXPECT_NE records a failure but carries on, and ASSERT_NE cannot be used in a function
        // that returns a value, so null has to be handled here.
        if (!item)
            return nullptr;
        item->Init(name, image, x, y, w, h, layer, param);
        room.AddItem(item);
        return item;
    }

    TestItem* Plain(const std::string& name, int32_t x, int32_t y, int32_t w, int32_t h)
    {
        return itemkit::AddTestItem(room, name, x, y, w, h);
    }

    itemkit::ScreenSize screen{1366, 768};
    hom::HOMRoom room;
};

TEST_F(ItemMarkersTest, AnAxisGivesItsTargetsOnePivotEachMovedByItsOwnDistance)
{
    TestItem* lid = Plain("lid", 100, 100, 50, 50);
    TestItem* door = Plain("door", 300, 100, 50, 50);
    // The door is moved off its home position while the lid stays on its own, so the two must end
    // up with different pivots.
    door->SetPos(door->homePos + math::Vec2(0.01f, 0.02f), true);
    hom::HOMItem* axis = Layout("hinge[axis:lid+door]", "", 200, 200, 20, 20, 0);
    EXPECT_TRUE(axis->IsMarker());
    EXPECT_FALSE(axis->RecordChanges || axis->RestoreFromSave) << "markers are never saved";
    axis->OnRoomReady();
    // The marker's box starts at 200 and is 20 pixels wide and high, so its centre is 200 + 20 / 2
    // = 210 on both axes. The lid gets this point as it is; the door gets it shifted by (0.01,
    // 0.02).
    const math::Vec2 centre(210.0f / 1366.0f, 210.0f / 768.0f);
    ASSERT_TRUE(lid->hasPivot && door->hasPivot);
    EXPECT_FLOAT_EQ(lid->pivot.x, centre.x);
    EXPECT_FLOAT_EQ(door->pivot.x, centre.x + 0.01f);
    EXPECT_FLOAT_EQ(door->pivot.y, centre.y + 0.02f);
    EXPECT_TRUE(axis->Killed);
}

TEST_F(ItemMarkersTest, AHitAreaSamplesTenPixelStepsAndAHitPositionAddsOnePoint)
{
    TestItem* target = Plain("chest", 0, 0, 400, 400);
    // 0.05 x 0.05 of the screen is 68.3 x 38.4 pixels: steps of 10 pixels,
    // 7 columns and 4 rows.
    hom::HOMItem* area = Layout("zone[hitarea:chest]", "", 100, 100, 0, 0, 0);
    // Set after Init, this replaces the zero size from the layout call and gives an exact fraction
    // instead of whole pixels.
    area->homeSize = {0.05f, 0.05f};
    area->OnRoomReady();
    std::vector<math::Vec2> points;
    EXPECT_EQ(target->GetHitPoints(points), 7 * 4);
    // Points are stored row by row: index 1 is the next column, and index 7 is the first point of
    // the second row because a row has 7 columns.
    EXPECT_NEAR(points[1].x - points[0].x, 10.0f / 1366.0f, 1e-6f);
    EXPECT_NEAR(points[7].y - points[0].y, 10.0f / 768.0f, 1e-6f);

    // This spec has no parameter; the target's name comes in through the image argument instead.
    // The chest ends at pixel 400, so (900, 700) is well outside it.
    hom::HOMItem* spot = Layout("dot[hitpos]", "chest", 900, 700, 1, 1, 0);
    spot->OnRoomReady();
    points.clear();
    EXPECT_EQ(target->GetHitPoints(points), 7 * 4 + 1) << "outside the target, added without a test";
    EXPECT_FLOAT_EQ(points.back().x, 900.0f / 1366.0f);
}

TEST_F(ItemMarkersTest, MarkerErrorsAreLoggedOnceAndTheMarkerLeavesPlay)
{
    testkit::LogCapture log;
    hom::HOMItem* hotspot = Layout("hs[hotspot]", "", 0, 0, 1, 1, 0);
    hom::HOMItem* lost = Layout("pin[axis:ghost]", "", 0, 0, 1, 1, 0);
    hom::HOMItem* away = Layout("hs2[hotspot:ghost]", "", 0, 0, 1, 1, 0);
    // The target has to exist, or the last marker would stop at the missing item and never get to
    // its missing sprite.
    Plain("box", 0, 0, 10, 10);
    hom::HOMItem* noSprite = Layout("hs3[hotspot:box]", "nosuchmask", 0, 0, 1, 1, 0);
    // OnRoomReady is not called, so the markers apply themselves from Tick. Three frames show that
    // a failed marker does not try again and repeat its message.
    for (int frame = 0; frame < 3; ++frame)
        for (hom::HOMItem* marker : {hotspot, lost, away, noSprite})
            marker->Tick(0.1f);
    EXPECT_EQ(log.Count("hs: hotspot layer did not specify target item name!!", util::MSG_BADDATA), 1) << log.All();
    EXPECT_EQ(log.Count("Could not apply axis to nonexistant item 'ghost' !!", util::MSG_BADDATA), 1);
    EXPECT_EQ(log.Count("hs2: hotspot layer could not find target item 'ghost' !!"), 1);
    EXPECT_EQ(log.Count("hs3: hotspot mask's sprite does not exist: nosuchmask"), 1);
    for (hom::HOMItem* marker : {hotspot, lost, away, noSprite})
        EXPECT_TRUE(marker->Killed);
}

TEST_F(ItemMarkersTest, AWaypointLayerSetsTheRoomsLayerOverrideWithoutBecomingAnItem)
{
    // The override is in place as soon as the marker is initialised and added, with no OnRoomReady
    // or Tick.
    hom::HOMItem* all = Layout("wp[waypointlayer:all]", "", 0, 0, 1, 1, 7);
    EXPECT_TRUE(all->Killed);
    EXPECT_EQ(all->info, nullptr);
    EXPECT_EQ(room.GetLayerOverride(3, 0), 7);
    Layout("wp2[waypointlayer:2]", "", 0, 0, 1, 1, 9);
    // Slots count from 1 in the spec and from 0 in the room, so "waypointlayer:2" is read back at
    // index 1. Index 4 has no entry of its own and falls back to the layer set for all.
    EXPECT_EQ(room.GetLayerOverride(1, 0), 9);
    EXPECT_EQ(room.GetLayerOverride(4, 0), 7);
    // Slot 0 would become index -1. It is ignored, which leaves two entries: the one for all and
    // the one for slot 2.
    Layout("wp3[waypointlayer:0]", "", 0, 0, 1, 1, 11);
    EXPECT_EQ(room.layerOverrides.size(), 2u) << "slot numbers below 1 do nothing";
}

} // namespace
