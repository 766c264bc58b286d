// The image transitions and the cached fade drawn for real on the offscreen
// device (64 x 64 pixels) and read back: a 32 x 32 piece at (16, 16)
// changes from one picture to another, stopped at a chosen progress.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "hom/items/hom_item.h"
#include "hom/minigames/itemanim/hom_minigame_itemanim_factory.h"
#include "hom/minigames/itemanim/pictures/hom_minigame_changeimageanim.h"
#include "hom/minigames/itemanim/pictures/hom_minigame_imagecacheanim.h"
#include "hom/rooms/hom_room.h"
#include "tests/engine/vfx/offscreen/effect_env.h"
#include "tests/hom/items/item_kit.h"

namespace {

using fx_test::Channel;
using fx_test::kBlack;
using fx_test::kBlue;
using fx_test::kGreen;
using fx_test::kRed;
using fx_test::kWhite;

using itemkit::SpriteItem;

// Each test gets fresh pictures and an empty room from SetUp. Expected pixels follow from one
// layout: a 32-pixel piece at (16, 16) covers pixels 16 to 47 on both axes.
class PictureAnimsOffscreenTest : public fx_test::EffectEnv {
protected:
    void SetUp() override
    {
        EffectEnv::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so it has to be
        // checked here before pictures are written.
        if (HasFatalFailure())
            return;
        Picture("pa/red.png", 32, kRed, kRed);
        Picture("pa/blue.png", 32, kBlue, kBlue);
        Picture("pa/green16.png", 16, kGreen, kGreen);
        Halves("pa/green_red.png", kGreen, kRed);
        Halves("pa/blue_white.png", kBlue, kWhite);
        room = std::make_unique<hom::HOMRoom>();
    }
    void TearDown() override
    {
        // The room goes before the base fixture tears down, in the reverse of the order in SetUp.
        room.reset();
        EffectEnv::TearDown();
    }

    // 32 x 32, the upper half `top` and the lower half `bottom`.
    void Halves(const std::string& name, uint32_t top, uint32_t bottom)
    {
        testkit::Picture picture;
        picture.width = picture.height = 32;
        // Rows are the outer loop, so pixels are appended row by row from the top: rows 0 to 15
        // take the first colour and 16 to 31 the second.
        for (uint32_t y = 0; y < 32; ++y)
            for (uint32_t x = 0; x < 32; ++x)
                picture.argb.push_back(y < 16 ? top : bottom);
        Write(name, testkit::MakePng(picture, testkit::PngOptions()));
    }

    SpriteItem* Add(const std::string& name, const std::string& image, int32_t x, int32_t y, int32_t side)
    {
        return itemkit::AddSpriteItem(*room, name, image, x, y, side, 0);
    }

    // The animation of the key stopped at progress p of a change from one
    // picture to the other, drawn over black.
    void DrawChange(const std::string& key, const std::string& from, const std::string& to, float p)
    {
        SpriteItem* piece = Add("piece", from, 16, 16, 32);
        anim.reset(hom::HOMMinigameItemAnimFactory::Instance().Create(key, nullptr));
        ASSERT_NE(anim, nullptr) << key;
        anim->Start();
        anim->SetActive(true);
        ASSERT_TRUE(anim->OnChange(piece, to, 0, 0));
        // The cast is unchecked, so the key must name an image-change animation; it is needed to
        // reach the records.
        auto* change = static_cast<hom::HOMMinigameItemAnimChangeImage*>(anim.get());
        ASSERT_EQ(change->records.size(), 1u) << key;
        math::Counter& counter = change->records[0]->counter;
        // The counter runs down, so progress p leaves 1 - p of the duration: at p = 0.25 three
        // quarters remain. Setting it directly avoids depending on the duration or on ticks.
        counter.remaining = counter.duration * (1.0f - p);
        ASSERT_TRUE(BeginBlended(kBlack));
        anim->RenderMain({0.0f, 0.0f}, 1.0f);
        End();
    }

    std::unique_ptr<hom::HOMRoom> room;
    std::unique_ptr<hom::HOMMinigameItemAnim> anim;
};

TEST_F(PictureAnimsOffscreenTest, AFadeAtAQuarterShowsTheOldImageAtThreeQuartersUnderTheNew)
{
    DrawChange("fadeimage", "pa/red.png", "pa/blue.png", 0.25f);
    const uint32_t middle = Pixel(32, 32);
    // Red at 0.75 over black, then blue at 0.25 over that.
    EXPECT_NEAR(Channel(middle, 16), 143, 4) << std::hex << middle;
    // Red is 255 * 0.75 = 191, of which the blue layer lets 0.75 through, giving 143; blue adds
    // 255 * 0.25 = 64.
    EXPECT_NEAR(Channel(middle, 0), 64, 4) << std::hex << middle;
    EXPECT_EQ(Pixel(8, 8), kBlack) << "nothing outside the piece";
}

TEST_F(PictureAnimsOffscreenTest, FlipsCollapseTheOldImageToALineAtHalfWay)
{
    for (const char* key : {"flipimage_v", "flipimage_h"}) {
        DrawChange(key, "pa/red.png", "pa/blue.png", 0.5f);
        // The mask drops alpha, so only the colour has to be black.
        EXPECT_EQ(Pixel(32, 32) & 0xFFFFFF, 0u) << key << ": the new image at zero extent";
        EXPECT_EQ(Pixel(20, 20), kBlack) << key;
        // The next DrawChange adds its "piece" to an empty room.
        room.reset(new hom::HOMRoom());
    }
    // A quarter in, the old image is half as high about the middle.
    DrawChange("flipimage_v", "pa/red.png", "pa/blue.png", 0.25f);
    // The height is 32 * 0.5 = 16 about y = 32, so rows 24 to 39 are red: 26 and 37 fall inside,
    // 20 and 43 outside.
    EXPECT_EQ(Pixel(32, 26), kRed);
    EXPECT_EQ(Pixel(32, 37), kRed);
    EXPECT_EQ(Pixel(32, 20), kBlack);
    EXPECT_EQ(Pixel(32, 43), kBlack);
    EXPECT_EQ(Pixel(18, 32), kRed) << "full width";
}

TEST_F(PictureAnimsOffscreenTest, RollingUpHalfWayShowsTheOldLowerHalfAboveTheNewUpperHalf)
{
    // At half way both images have moved up 16 pixels: the old one spans y 0 to 31 and the new one
    // 32 to 63, with only 16 to 47 visible.
    DrawChange("rollimage_vu", "pa/green_red.png", "pa/blue_white.png", 0.5f);
    EXPECT_EQ(Pixel(32, 20), kRed) << "the old image's lower half in the upper half";
    EXPECT_EQ(Pixel(32, 44), kBlue) << "the new image's upper half in the lower half";
    // Without clipping this would be row 8 of the old image, green, and y = 54 would be row 22 of
    // the new one, white.
    EXPECT_EQ(Pixel(32, 8), kBlack) << "clipped to the piece above";
    EXPECT_EQ(Pixel(32, 54), kBlack) << "clipped to the piece below";
}

TEST_F(PictureAnimsOffscreenTest, ASweepUncoversTheNewImageBehindASoftEdge)
{
    struct Case {
        const char* key;
        int redLeft;  // at x = 17
        int redRight; // at x = 46
    };
    // With the "_r" key the new image appears from the left, so red is already gone at x = 17 and
    // still full at x = 46; "_l" mirrors this.
    for (const Case& c : {Case{"sweepimage_r", 0, 255}, Case{"sweepimage_l", 255, 0}}) {
        DrawChange(c.key, "pa/red.png", "pa/blue.png", 0.5f);
        EXPECT_NEAR(Channel(Pixel(17, 32), 16), c.redLeft, 24) << c.key;
        EXPECT_NEAR(Channel(Pixel(46, 32), 16), c.redRight, 24) << c.key;
        // The split lies at 16 + 32 * 0.5 = 32, the middle of the soft edge, where both images
        // weigh about half.
        EXPECT_NEAR(Channel(Pixel(32, 32), 16), 128, 12) << c.key << ": half the old image at the split";
        EXPECT_NEAR(Channel(Pixel(32, 32), 0), 127, 12) << c.key;
        room.reset(new hom::HOMRoom());
    }
}

TEST_F(PictureAnimsOffscreenTest, ACachedPieceFadesAsOnePictureWhereItsChildrenOverlap)
{
    SpriteItem* piece = Add("frame", "pa/red.png", 16, 16, 32);
    // The children cover 20 to 35 and 28 to 43 on both axes, so they overlap from 28 to 35.
    SpriteItem* left = Add("left", "pa/green16.png", 20, 20, 16);
    SpriteItem* right = Add("right", "pa/green16.png", 28, 28, 16);
    // This one would cover the whole frame in blue if its visibility were ignored.
    SpriteItem* hidden = Add("hidden", "pa/blue.png", 16, 16, 32);
    hidden->SetVisible(false);
    for (SpriteItem* child : {left, right, hidden})
        piece->AddChild(child);
    room->SortItems(true);
    anim.reset(hom::HOMMinigameItemAnimFactory::Instance().Create("cache_fade[time[1]]", nullptr));
    ASSERT_NE(anim, nullptr);
    anim->Start();
    ASSERT_TRUE(anim->OnRemove(piece, 0));
    EXPECT_FALSE(piece->Visible) << "the real piece is gone; its picture fades";
    // Half of the one-second fade, so the picture is drawn at half alpha.
    anim->Tick(0.5f);

    ASSERT_TRUE(BeginBlended(kBlack));
    anim->RenderMain({0.0f, 0.0f}, 1.0f);
    End();
    // (32, 32) lies in both children, (22, 22) only in the left one. Fading each item separately
    // would give green 191 and red 32 in the overlap, but green 128 and red 64 under a single
    // child.
    const uint32_t overlap = Pixel(32, 32);
    const uint32_t single = Pixel(22, 22);
    EXPECT_NEAR(Channel(overlap, 8), 128, 4) << std::hex << overlap;
    EXPECT_NEAR(Channel(overlap, 16), 0, 4) << "no red shows through the overlap";
    EXPECT_EQ(overlap, single) << "the overlap is no darker or brighter than one child";
    // (18, 45) is left of and below both visible children, so only the frame's red shows there.
    EXPECT_NEAR(Channel(Pixel(18, 45), 16), 128, 4) << "the piece itself at half alpha";
    EXPECT_EQ(Channel(Pixel(18, 45), 0), 0) << "the hidden child is not in the picture";
    EXPECT_EQ(Pixel(8, 8), kBlack);

    // The total is now 1.1 seconds, past the end of the fade.
    anim->Tick(0.6f);
    ASSERT_TRUE(BeginBlended(kBlack));
    anim->RenderMain({0.0f, 0.0f}, 1.0f);
    End();
    EXPECT_EQ(Pixel(32, 32), kBlack) << "the picture is gone with the fade";
}

} // namespace
