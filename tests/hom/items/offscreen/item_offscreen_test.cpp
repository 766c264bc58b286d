// A room item drawn for real on an offscreen device (64 x 64 pixels), its
// pixels read back: the picture at the item's rectangle, moved and scaled
// by the room's view, shrunk about its centre by the item's scale, and left
// out while the item is hidden.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/sprites/ui_sprite.h"
#include "engine/ui/ui_widget.h"
#include "hom/items/hom_item.h"
#include "hom/rooms/hom_room.h"
#include "tests/engine/render/image_env.h"
#include "tests/support/image_fixtures.h"
#include "tests/support/colours.h"

namespace {

using image_test::kScreen;

using testkit::kBlack;
using testkit::kRed;
using testkit::kBlue;

// A picture kind drawn with the common item-sprite routine.
class PictureItem : public hom::HOMItem {
public:
    using HOMItem::HOMItem;
    void RenderBody(const math::Vec2& topLeft, const math::Vec2& offset, float viewScale) override
    {
        DrawItemSprite(this, sprite, topLeft, size, rotation, scale, 0xFFFFFFFFu, false, offset, viewScale, false);
    }
    ui::UISprite sprite;
};

class ItemOffscreenTest : public image_test::ImageEnv {
protected:
    void SetUp() override
    {
        ImageEnv::SetUp();
        testkit::Picture halves;
        halves.width = halves.height = 16;
        for (uint32_t y = 0; y < 16; ++y)
            for (uint32_t x = 0; x < 16; ++x)
                halves.argb.push_back(x < 8 ? kRed : kBlue);
        Write("room/halves.png", testkit::MakePng(halves, testkit::PngOptions()));
        item = new PictureItem(&room);
        item->Init("halves", "room/halves.png", 8, 8, 16, 16, 0, "");
        room.AddItem(item);
        bool isName = true;
        ASSERT_TRUE(item->sprite.Create(item->GetImagePath(isName), {0.0f, 0.0f}, {1.0f, 1.0f}, false));
        EXPECT_FALSE(isName);
    }

    std::vector<uint32_t> Row(uint32_t y, uint32_t from, uint32_t count)
    {
        return image_test::Opaque(Screen(from, y, count, 1));
    }

    // One frame with the item drawn in the room's view.
    void DrawFrame(const math::Vec2& offset, float viewScale)
    {
        ASSERT_TRUE(Begin(kBlack));
        item->Render(offset, viewScale);
        End();
    }

    // count pixels of red then count of blue, framed by black.
    static std::vector<uint32_t> Halves(uint32_t count)
    {
        std::vector<uint32_t> row(1, kBlack);
        row.insert(row.end(), count, kRed);
        row.insert(row.end(), count, kBlue);
        row.push_back(kBlack);
        return row;
    }

    hom::HOMRoom room;
    PictureItem* item = nullptr;
};

TEST_F(ItemOffscreenTest, TheItemShowsItsPictureOnItsRectangle)
{
    DrawFrame({0.0f, 0.0f}, 1.0f);
    EXPECT_EQ(Row(8, 7, 18), Halves(8));
    EXPECT_EQ(Row(23, 7, 18), Halves(8));
    EXPECT_EQ(Row(7, 7, 18), std::vector<uint32_t>(18, kBlack));
    EXPECT_EQ(Row(24, 7, 18), std::vector<uint32_t>(18, kBlack));
}

TEST_F(ItemOffscreenTest, TheRoomsViewMovesAndScalesTheItem)
{
    // Offset 4 pixels to the left and up, scale 2: the item spans 8 .. 39,
    // its picture magnified (and filtered where its halves meet).
    const float four = 4.0f / kScreen;
    DrawFrame({four, four}, 2.0f);
    for (uint32_t y : {9u, 20u, 38u}) {
        EXPECT_EQ(Row(y, 7, 1)[0], kBlack) << y;
        EXPECT_EQ(Row(y, 10, 12), std::vector<uint32_t>(12, kRed)) << y;
        EXPECT_EQ(Row(y, 26, 12), std::vector<uint32_t>(12, kBlue)) << y;
        EXPECT_EQ(Row(y, 40, 1)[0], kBlack) << y;
    }
    EXPECT_EQ(Row(7, 8, 32), std::vector<uint32_t>(32, kBlack));
    EXPECT_EQ(Row(40, 8, 32), std::vector<uint32_t>(32, kBlack));
}

TEST_F(ItemOffscreenTest, TheItemsScaleShrinksItAboutItsCentre)
{
    item->scale = 0.5f;
    DrawFrame({0.0f, 0.0f}, 1.0f);
    // 8 x 8 pixels around the centre (16, 16): 12 .. 19.
    EXPECT_EQ(Row(12, 11, 10), Halves(4));
    EXPECT_EQ(Row(11, 11, 10), std::vector<uint32_t>(10, kBlack));
}

TEST_F(ItemOffscreenTest, AHiddenItemDrawsNothing)
{
    item->SetVisible(false);
    DrawFrame({0.0f, 0.0f}, 1.0f);
    EXPECT_EQ(Row(16, 0, 32), std::vector<uint32_t>(32, kBlack));
}

TEST_F(ItemOffscreenTest, AWidgetTakesTheItemsPictureCutToTheItemsSize)
{
    // The item shows the left half of its picture.
    item->size.x *= 0.5f;
    ui::UIWidget widget;
    ASSERT_TRUE(hom::HOMItem::ApplyImageToWidget(&widget, item, false));
    const ui::UISprite& sprite = widget.stateSprites[0];
    EXPECT_TRUE(sprite.HasImage());
    EXPECT_FLOAT_EQ(sprite.uvMax.x, 0.5f);
    EXPECT_FLOAT_EQ(sprite.uvMax.y, 1.0f);
    EXPECT_FLOAT_EQ(widget.GetSize().x, item->size.x);

    item->size = item->size * 4.0f;
    ASSERT_TRUE(hom::HOMItem::ApplyImageToWidget(&widget, item, false));
    EXPECT_FLOAT_EQ(widget.stateSprites[0].uvMax.x, 1.0f) << "clamped to the picture";
    EXPECT_FALSE(hom::HOMItem::ApplyImageToWidget(&widget, nullptr, false));
}

} // namespace
