// The sprite item drawn for real on an offscreen device (64 x 64 pixels),
// its pixels read back: its picture on its rectangle, its alpha, its
// rotation about its centre, and the alpha-mask hit test that follows the
// rotation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/graphics.h"
#include "hom/items/kinds/hom_item_sprite.h"
#include "hom/rooms/hom_room.h"
#include "tests/engine/render/image_env.h"
#include "tests/support/image_fixtures.h"
#include "tests/support/colours.h"

namespace {

using image_test::kScreen;

using testkit::kBlack;
using testkit::kRed;
// A single picture, half opaque red and half clear, serves all the tests: the red half shows which
// way the picture lies, and the clear half shows both the blending and the mask. Each test changes
// fields of the item, draws a frame, and then reads single pixels or asks for a hit. Pixels belong
// to the last frame drawn, so a changed field needs a new frame before it can be seen.
constexpr uint32_t kClear = 0x00000000u;

class SpriteItemOffscreenTest : public image_test::ImageEnv {
protected:
    void SetUp() override
    {
        ImageEnv::SetUp();
        // The left half red, the right half transparent.
        testkit::Picture half;
        half.width = half.height = 16;
        for (uint32_t y = 0; y < 16; ++y)
            for (uint32_t x = 0; x < 16; ++x)
                half.argb.push_back(x < 8 ? kRed : kClear);
        Write("room/half.png", testkit::MakePng(half, testkit::PngOptions()));
        room.folder = "room";
        item = new hom::HOMItemSprite(&room);
        // The rectangle covers 8 .. 23 both ways, with red in columns 8 .. 15 and the clear half
        // in 16 .. 23.
        item->Init("half", "half.png", 8, 8, 16, 16, 0, "");
        room.AddItem(item);
        ASSERT_TRUE(item->IsLoaded());
        EXPECT_EQ(item->picture.name, "room/half.png");
    }

    void DrawFrame()
    {
        ASSERT_TRUE(Begin(kBlack));
        // The program's drawing states: blending on, as the game draws.
        Graphics::Get()->SetDefaultStates();
        item->Render({0.0f, 0.0f}, 1.0f);
        End();
    }

    uint32_t Pixel(uint32_t x, uint32_t y) const { return Screen(x, y, 1, 1)[0] | 0xFF000000u; }

    // Turns pixels into fractions of the screen, so 32 becomes 0.5. Callers add half a pixel to
    // aim at the middle of a pixel and not at its edge.
    static math::Vec2 At(float x, float y) { return {x / kScreen, y / kScreen}; }

    hom::HOMRoom room;
    hom::HOMItemSprite* item = nullptr;
};

TEST_F(SpriteItemOffscreenTest, ThePictureShowsOnTheItemsRectangle)
{
    DrawFrame();
    EXPECT_EQ(Pixel(8, 8), kRed);
    EXPECT_EQ(Pixel(15, 23), kRed);
    EXPECT_EQ(Pixel(16, 16), kBlack) << "the transparent half lets the background through";
    EXPECT_EQ(Pixel(7, 16), kBlack);
    EXPECT_EQ(Pixel(12, 24), kBlack);
}

TEST_F(SpriteItemOffscreenTest, TheItemsAlphaAndColourAreAppliedToThePicture)
{
    item->alpha = 0.5f;
    DrawFrame();
    // Half of full red over black is about 0x80; the comparison leaves room for rounding.
    EXPECT_TRUE(testkit::NearColour(Pixel(12, 12), 0xFF800000u)) << std::hex << Pixel(12, 12);
    item->alpha = 1.0f;
    item->colour.x = 0.0f;
    DrawFrame();
    EXPECT_EQ(Pixel(12, 12), kBlack) << "no red left in the colour";
}

TEST_F(SpriteItemOffscreenTest, ARotatedItemTurnsAboutItsCentre)
{
    // The turn is about (16, 16), so pixel 20 across now shows what was at 11, which is red.
    item->rotation = 180.0f;
    DrawFrame();
    EXPECT_EQ(Pixel(20, 12), kRed) << "the red half is now on the right";
    EXPECT_EQ(Pixel(11, 12), kBlack);
    item->rotation = 90.0f;
    DrawFrame();
    // Either direction of turning passes: just one of the two pixels, above or below the centre,
    // has to be red.
    const bool topRed = Pixel(16, 10) == kRed;
    EXPECT_NE(topRed, Pixel(16, 21) == kRed) << "a quarter turn puts the halves above each other";
    EXPECT_EQ(Pixel(10, 16), Pixel(21, 16)) << "each row is one colour";
}

TEST_F(SpriteItemOffscreenTest, TheAlphaMaskDecidesTheHitTestAndFollowsTheRotation)
{
    item->SetActive(true);
    ASSERT_NE(item->picture.mask, nullptr);
    DrawFrame();
    EXPECT_TRUE(item->HitTest(At(10.5f, 12.5f)));
    EXPECT_FALSE(item->HitTest(At(20.5f, 12.5f))) << "a transparent pixel is not hit";
    // This point is outside the rectangle, which ends at 24; the miss before it was inside, over
    // the clear half.
    EXPECT_FALSE(item->HitTest(At(30.5f, 12.5f)));

    // The same two points are asked again, and their answers must change places.
    item->rotation = 180.0f;
    DrawFrame();
    EXPECT_FALSE(item->HitTest(At(10.5f, 12.5f)));
    EXPECT_TRUE(item->HitTest(At(20.5f, 12.5f)));
}

} // namespace
