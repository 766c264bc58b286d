// Hotspots: the circle shapes with their diameters and tolerance, the
// room-wide shape, the factory's specs, and an item hit through its hotspot.
#include <gtest/gtest.h>

#include <memory>

#include "hom/items/hom_hotspot.h"
#include "tests/hom/items/item_kit.h"

namespace {

using itemkit::TestItem;

class HotspotTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        itemkit::LoadItemTable();
        // The item spans 100 to 200 both ways, which puts the centre that Right measures from at
        // (150, 150). It is set up directly and not added to the room, so the fixture keeps
        // ownership.
        item.Init("plain", "", 100, 100, 100, 100, 0, "");
    }

    // A point d pixels right of the item's centre (150, 150).
    static math::Vec2 Right(float d) { return {(150.0f + d) / 1024.0f, 150.0f / 1024.0f}; }

    std::unique_ptr<hom::HOMHotspot> Make(const std::string& spec)
    {
        // The factory hands back a raw pointer that the caller owns, or null for a spec it
        // refuses.
        return std::unique_ptr<hom::HOMHotspot>(hom::HOMHotspotFactory::Get().CreateHotspot(spec, &item));
    }

    // Pixel positions are exact fractions of this size.
    itemkit::ScreenSize screen{1024, 1024};
    hom::HOMRoom room;
    TestItem item{&room};
};

TEST_F(HotspotTest, CircleDiametersAndTolerance)
{
    struct Case {
        const char* spec;
        float distance;
        float tolerance;
        bool hit;
    };
    // A plain circle runs through the corners of the 100 x 100 item, with radius 50 * sqrt(2) =
    // 70.71, hence the pair 70.7 and 70.8. The suffixed shapes have radius 50 here, because a
    // square item has equal sides.
    const Case cases[] = {
        {"circle", 70.7f, 0.0f, true},   {"circle", 70.8f, 0.0f, false}, {"circle_s", 49.9f, 0.0f, true},
        {"circle_s", 50.0f, 0.0f, false}, // exactly on the circle is a miss
        {"circle_s", 99.9f, 1.0f, true},  {"circle_s", 100.1f, 1.0f, false}, // tolerance 1 doubles the radius
        {"circle_l", 49.9f, 0.0f, true},  {"circle_h", 49.9f, 0.0f, true},   {"circle_v", 50.1f, 0.0f, false},
    };
    for (const Case& c : cases) {
        std::unique_ptr<hom::HOMHotspot> hotspot = Make(c.spec);
        ASSERT_NE(hotspot, nullptr) << c.spec;
        EXPECT_EQ(hotspot->HitTest(Right(c.distance), c.tolerance), c.hit) << c.spec << " at " << c.distance;
    }
}

TEST_F(HotspotTest, TheFactoryRefusesEmptyAndUnknownSpecs)
{
    EXPECT_EQ(Make(""), nullptr);
    EXPECT_EQ(Make("circle_x"), nullptr);
    EXPECT_EQ(hom::HOMHotspotFactory::Get().CreateHotspot("circle", nullptr), nullptr);
    item.SetHotspot("circle_x");
    EXPECT_EQ(item.hotspot, nullptr) << "the item keeps its rectangle test";
}

TEST_F(HotspotTest, TheRoomShapeCoversTheRoomsItemBounds)
{
    std::unique_ptr<hom::HOMHotspot> hotspot = Make("room");
    // The bounds are set after the hotspot was made, so the shape has to read them at each test
    // and not keep a copy. Its edges are inclusive: (0.6, 0.2) is a corner of the box.
    room.itemMin = {0.2f, 0.2f};
    room.itemMax = {0.6f, 0.6f};
    EXPECT_TRUE(hotspot->HitTest({0.6f, 0.2f}, 0.0f));
    EXPECT_FALSE(hotspot->HitTest({0.61f, 0.3f}, 0.0f));
}

TEST_F(HotspotTest, AnItemWithAHotspotIsHitWhereTheShapeSays)
{
    TestItem circled(&room);
    circled.Init("circled", "", 100, 100, 100, 100, 0, "");
    ASSERT_NE(circled.hotspot, nullptr);
    EXPECT_TRUE(circled.HitTest(Right(49.0f)));
    // 0.101 * 1024 is 103.4 pixels, inside the rectangle, but about 66 pixels from the centre
    // against a radius of 50.
    EXPECT_FALSE(circled.HitTest({0.101f, 0.101f})) << "the rectangle's corner is outside the circle";
    // The hotspot is set aside for this one call, so the point that just missed now hits.
    EXPECT_TRUE(circled.HitTestWithOptions({0.101f, 0.101f}, false)) << "unforced, the rectangle decides";
    EXPECT_NE(circled.hotspot, nullptr) << "and the hotspot is put back";
}

} // namespace
