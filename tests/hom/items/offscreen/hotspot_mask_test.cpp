// Mask hotspots on real pictures: "mask_scale" stretches the mask over the
// item, "mask" centres it on the item at its own size; a picture that cannot
// be made is logged and leaves the item with its rectangle.
#include <gtest/gtest.h>

#include "engine/util/log.h"
#include "hom/items/hom_hotspot.h"
#include "hom/items/hom_item.h"
#include "hom/rooms/hom_room.h"
#include "tests/engine/render/image_env.h"
#include "tests/support/image_fixtures.h"

namespace {

using image_test::kScreen;

class MaskedItem : public hom::HOMItem {
public:
    using HOMItem::HOMItem;
    void RenderBody(const math::Vec2&, const math::Vec2&, float) override {}
};

math::Vec2 Px(float x, float y) { return {x / kScreen, y / kScreen}; }

class HotspotMaskTest : public image_test::ImageEnv {
protected:
    void SetUp() override
    {
        ImageEnv::SetUp();
        // 8 x 8: the left half opaque, the right half clear.
        testkit::Picture mask;
        mask.width = mask.height = 8;
        for (uint32_t y = 0; y < 8; ++y)
            for (uint32_t x = 0; x < 8; ++x)
                mask.argb.push_back(x < 4 ? 0xFFFFFFFFu : 0x00000000u);
        Write("masks/half.png", testkit::MakePng(mask, testkit::PngOptions()));
        item = new MaskedItem(&room);
        item->Init("masked", "", 16, 16, 16, 32, 0, "");
        item->Active = true;
        room.AddItem(item);
    }

    hom::HOMRoom room;
    MaskedItem* item = nullptr;
};

TEST_F(HotspotMaskTest, AScaledMaskIsStretchedOverTheItem)
{
    item->SetHotspot("mask_scale[masks/half.png]");
    ASSERT_NE(item->hotspot, nullptr) << log_.All();
    EXPECT_TRUE(item->HasEnabledHotspot());
    // The mask is twice as wide and four times as high as its picture here.
    EXPECT_TRUE(item->HitTest(Px(17, 20)));
    EXPECT_FALSE(item->HitTest(Px(26, 20))) << "the clear half, stretched over the item's right side";
}

TEST_F(HotspotMaskTest, AnUnscaledMaskIsCentredOnTheItemAtItsOwnSize)
{
    item->SetHotspot("mask[masks/half.png]");
    ASSERT_NE(item->hotspot, nullptr) << log_.All();
    // The mask covers 20 .. 27 across and 28 .. 35 down.
    EXPECT_TRUE(item->HitTest(Px(21, 30)));
    EXPECT_FALSE(item->HitTest(Px(26, 30)));
    EXPECT_FALSE(item->HitTest(Px(18, 40))) << "inside the item but outside the mask";
}

TEST_F(HotspotMaskTest, AMaskPictureThatCannotBeMadeIsLoggedAndDropped)
{
    item->SetHotspot("mask[masks/none.png]");
    EXPECT_EQ(item->hotspot, nullptr);
    EXPECT_EQ(log_.Count("Failed to create hotspot mask image 'masks/none.png' !!", util::MSG_BADDATA), 1)
        << log_.All();
    EXPECT_TRUE(item->HitTest(Px(30, 40))) << "the rectangle decides again";
}

} // namespace
