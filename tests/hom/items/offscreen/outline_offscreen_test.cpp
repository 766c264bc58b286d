// The "outline" highlight drawn for real on an offscreen device (64 x 64
// pixels), read back: a black border four pixels wide round the item's
// picture, which stays as it is inside.
#include <gtest/gtest.h>

#include "engine/render/graphics.h"
#include "hom/items/kinds/hom_item_sprite.h"
#include "hom/rooms/hom_room.h"
#include "tests/engine/render/image_env.h"
#include "tests/hom/items/kinds/kinds_kit.h"
#include "tests/support/image_fixtures.h"
#include "tests/support/colours.h"

namespace {

using testkit::kWhite;
using testkit::kBlack;
using testkit::kRed;

// One solid red picture is drawn with its highlight over white, so that a black border, the
// picture and the untouched background are told apart by colour at single pixels. SetUp makes the
// item from a file of its own; the test switches the highlight on and updates it before the frame
// begins, and reads pixels only once the frame has ended.
class OutlineOffscreenTest : public image_test::ImageEnv {
protected:
    void SetUp() override
    {
        ImageEnv::SetUp();
        kindskit::LoadTables();
        testkit::Picture red;
        red.width = red.height = 16;
        red.argb.assign(16 * 16, kRed);
        Write("room/red.png", testkit::MakePng(red, testkit::PngOptions()));
        room.folder = "room";
        item = new hom::HOMItemSprite(&room);
        // The name is looked up in the room's folder, which is why the folder is set first. The
        // item covers pixels 24 .. 39 both ways.
        item->Init("chest", "red.png", 24, 24, 16, 16, 0, "");
        room.AddItem(item);
        ASSERT_TRUE(item->IsLoaded());
    }

    uint32_t Pixel(uint32_t x, uint32_t y) const { return Screen(x, y, 1, 1)[0] | 0xFF000000u; }

    kindskit::KindServices services;
    hom::HOMRoom room;
    hom::HOMItemSprite* item = nullptr;
};

TEST_F(OutlineOffscreenTest, AFourPixelBlackBorderRoundThePicture)
{
    item->SetGlowing(true, false, true, "outline");
    // No time passes in this update, and the highlight must already be on after it.
    item->UpdateHighlight(0.0f);
    ASSERT_TRUE(item->currentGlow && item->currentGlow->IsOn());
    ASSERT_TRUE(Begin(kWhite));
    Graphics::Get()->SetDefaultStates();
    item->Render({0.0f, 0.0f}, 1.0f);
    End();
    // Nearest and farthest pixel of the border: on the left 23 and 20, on the right 40 and 43.
    // Pixels 19 and 44 are the first ones outside.
    for (const uint32_t d : {0u, 3u}) {
        SCOPED_TRACE(d);
        EXPECT_EQ(Pixel(23 - d, 31), kBlack) << "left";
        EXPECT_EQ(Pixel(40 + d, 31), kBlack) << "right";
        EXPECT_EQ(Pixel(31, 23 - d), kBlack) << "top";
        EXPECT_EQ(Pixel(31, 40 + d), kBlack) << "bottom";
    }
    EXPECT_EQ(Pixel(19, 31), kWhite) << "no further";
    EXPECT_EQ(Pixel(44, 31), kWhite);
    EXPECT_EQ(Pixel(24, 24), kRed) << "the picture drawn over its silhouette";
    EXPECT_EQ(Pixel(39, 39), kRed);
}

} // namespace
