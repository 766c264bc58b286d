// Outline points of room items through their edge adapter: a masked
// picture whose right half is transparent gives points round its opaque
// half, the same while the item is hidden for a moment, and an item with a
// circle hotspot gives points round the circle instead of its picture.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/math/object_edges.h"
#include "hom/items/hom_object_edge.h"
#include "hom/items/kinds/hom_item_sprite.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/items/item_data.h"
#include "tests/hom/items/item_kit.h"
#include "tests/hom/support/design_rows.h"
#include "tests/support/picture_images.h"
#include "tests/support/recording_graphics.h"

namespace {

constexpr const char* kItems = R"(
Items = {
  { Name = "stencil", IsVisible = 1, IsActive = 1, IsMask = 1 },
  { Name = "ringed", IsVisible = 1, IsActive = 1, IsMask = 1, Hotspot = "circle_s" },
}
)";

// Pixels of the 800 x 600 screen.
constexpr float kScreenW = 800.0f;
constexpr float kScreenH = 600.0f;

class ObjectEdgeTest : public ::testing::Test {
protected:
    ObjectEdgeTest()
    {
        homkit::ReadRows<hom::ItemData>(kItems);
        testkit::Picture half = testkit::SolidPicture(40, 40, 0xFFFFFFFFu);
        for (uint32_t y = 0; y < half.height; ++y)
            for (uint32_t x = half.width / 2; x < half.width; ++x)
                half.argb[y * half.width + x] = 0x00000000u;
        gfx.pictures["room/half.png"] = half;
        room.folder = "room";
    }

    hom::HOMItemSprite* Make(const std::string& name)
    {
        auto* item = new hom::HOMItemSprite(&room);
        item->Init(name, "half.png", 400, 300, 40, 40, 0, "");
        room.AddItem(item);
        return item;
    }
    // The item's edge trace, in pixels from its top-left corner.
    static std::vector<math::Vec2> Outline(hom::HOMItem* item)
    {
        hom::HOMObjectEdge edge;
        edge.BuildForItem(item, 1.0f, 0.0f, false, math::ObjectEdge::kEdgeTrace);
        std::vector<math::Vec2> points;
        for (const math::Vec2& p : edge.Points())
            points.emplace_back(p.x * kScreenW, p.y * kScreenH);
        return points;
    }

    itemkit::ScreenSize screen{800, 600};
    testkit::RecordingGraphics gfx{800, 600};
    hom::HOMRoom room;
};

TEST_F(ObjectEdgeTest, ThePointsFollowTheItemsShapeShownOrHiddenForAMoment)
{
    hom::HOMItemSprite* stencil = Make("stencil");
    ASSERT_TRUE(stencil->IsLoaded());
    const std::vector<math::Vec2> shown = Outline(stencil);
    ASSERT_GT(shown.size(), 40u);
    float right = 0.0f;
    for (const math::Vec2& p : shown)
        right = std::max(right, p.x);
    // Round the opaque left half only, the trace a pixel or two inside its edge.
    EXPECT_LE(right, 20.0f);
    EXPECT_GE(right, 17.0f);

    stencil->TempInvisible = true;
    EXPECT_FALSE(stencil->HitTest(stencil->GetCenter(true))) << "hidden, it is not hit";
    const std::vector<math::Vec2> hidden = Outline(stencil);
    ASSERT_EQ(hidden.size(), shown.size());
    for (size_t i = 0; i < shown.size(); ++i) {
        EXPECT_FLOAT_EQ(hidden[i].x, shown[i].x) << i;
        EXPECT_FLOAT_EQ(hidden[i].y, shown[i].y) << i;
    }
}

TEST_F(ObjectEdgeTest, AHotspotsShapeWinsOverThePicture)
{
    hom::HOMItemSprite* ringed = Make("ringed");
    ASSERT_NE(ringed->hotspot, nullptr);
    const std::vector<math::Vec2> points = Outline(ringed);
    ASSERT_GT(points.size(), 40u);
    float right = 0.0f;
    for (const math::Vec2& p : points) {
        right = std::max(right, p.x);
        // The small circle of a 40-pixel item: 20 pixels about its centre.
        EXPECT_NEAR(std::hypot(p.x - 20.0f, p.y - 20.0f), 20.0f, 2.0f) << p.x << ", " << p.y;
    }
    EXPECT_GT(right, 35.0f) << "over the transparent half as well";
}

} // namespace
