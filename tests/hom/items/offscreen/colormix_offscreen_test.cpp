// The colour-mix item drawn for real on the offscreen device (64 x 64
// pixels), its pixels read back. Its pictures fill a 32-pixel square; in
// the layered form each lights one quarter of it (the base the top left,
// then blue, green and red), so each quarter shows one picture's strength.
// An empty mixer draws the default white, everything at full strength; red
// and blue mixed tint the base purple and light the red and blue layers at
// half strength and the green one not at all.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/graphics.h"
#include "hom/items/kinds/hom_item_colormix.h"
#include "hom/rooms/hom_room.h"
#include "tests/engine/render/image_env.h"
#include "tests/support/image_fixtures.h"
#include "tests/support/colours.h"

namespace {

using testkit::kBlack;
using testkit::kWhite;

class ColorMixOffscreenTest : public image_test::ImageEnv {
protected:
    void SetUp() override
    {
        ImageEnv::SetUp();
        if (HasFatalFailure())
            return;
        Quarter("room/mix.png", 0, 0, kWhite, true);
        Quarter("room/mix_bg.png", 0, 0, kWhite, false);
        Quarter("room/mix_b.png", 1, 0, 0xFF0000FFu, false);
        Quarter("room/mix_g.png", 0, 1, 0xFF00FF00u, false);
        Quarter("room/mix_r.png", 1, 1, 0xFFFF0000u, false);
        room.folder = "room";
        item = new hom::HOMItemColorMix(&room);
        room.AddItem(item);
    }

    // A 32-pixel picture: the colour on the quarter (qx, qy), or everywhere.
    void Quarter(const std::string& name, uint32_t qx, uint32_t qy, uint32_t colour, bool whole)
    {
        testkit::Picture picture;
        picture.width = picture.height = 32;
        for (uint32_t y = 0; y < 32; ++y)
            for (uint32_t x = 0; x < 32; ++x)
                picture.argb.push_back(whole || (x / 16 == qx && y / 16 == qy) ? colour : 0x00000000u);
        Write(name, testkit::MakePng(picture, testkit::PngOptions()));
    }

    void DrawFrame()
    {
        ASSERT_TRUE(Begin(kBlack));
        Graphics::Get()->SetDefaultStates();
        item->Render({0.0f, 0.0f}, 1.0f);
        End();
    }

    uint32_t Pixel(uint32_t x, uint32_t y) const { return Screen(x, y, 1, 1)[0] | kBlack; }

    hom::HOMRoom room;
    hom::HOMItemColorMix* item = nullptr;
};

TEST_F(ColorMixOffscreenTest, OnePictureTintedByTheMix)
{
    item->Init("palette", "mix.png", 16, 16, 32, 32, 0, "");
    EXPECT_TRUE(item->single);
    EXPECT_EQ(item->GetKindName(), "colormix");
    DrawFrame();
    EXPECT_EQ(Pixel(24, 24), kWhite) << "an empty mixer shows the default white";
    EXPECT_EQ(Pixel(40, 40), kWhite);

    auto* mixer = static_cast<hom::ColorMixer*>(item->GetKindData());
    mixer->Add(math::Vec4(1.0f, 0.0f, 0.0f, 1.0f), 0);
    mixer->Add(math::Vec4(0.0f, 0.0f, 1.0f, 1.0f), 0);
    const math::Vec4 mix = mixer->GetColor();
    EXPECT_FLOAT_EQ(mix.x, 0.5f);
    EXPECT_FLOAT_EQ(mix.y, 0.0f);
    EXPECT_FLOAT_EQ(mix.z, 0.5f);
    EXPECT_FLOAT_EQ(mix.w, 1.0f);
    DrawFrame();
    EXPECT_TRUE(testkit::NearColour(Pixel(24, 24), 0xFF800080u)) << std::hex << Pixel(24, 24);
    EXPECT_EQ(Pixel(8, 8), kBlack) << "outside the item";
}

TEST_F(ColorMixOffscreenTest, TheLayersLightAtTheStrengthOfTheirChannel)
{
    item->Init("palette", "mix.png[layers]", 16, 16, 32, 32, 0, "");
    EXPECT_FALSE(item->single);
    EXPECT_EQ(item->image, "mix.png") << "the bracket is no part of the image's name";
    struct Case {
        const char* what;
        std::vector<math::Vec4> poured;
        uint32_t base, blue, green, red;
    };
    const math::Vec4 red(1.0f, 0.0f, 0.0f, 1.0f), blue(0.0f, 0.0f, 1.0f, 1.0f);
    const Case cases[] = {
        {"an empty mixer", {}, kWhite, 0xFF0000FFu, 0xFF00FF00u, 0xFFFF0000u},
        {"red and blue", {red, blue}, 0xFF800080u, 0xFF000080u, kBlack, 0xFF800000u},
        {"red alone", {red}, 0xFFFF0000u, kBlack, kBlack, 0xFFFF0000u},
    };
    for (const Case& c : cases) {
        item->mixer.Clear();
        for (const math::Vec4& colour : c.poured)
            item->mixer.Add(colour, 0);
        DrawFrame();
        EXPECT_TRUE(testkit::NearColour(Pixel(24, 24), c.base)) << c.what << " base " << std::hex << Pixel(24, 24);
        EXPECT_TRUE(testkit::NearColour(Pixel(40, 24), c.blue)) << c.what << " blue " << std::hex << Pixel(40, 24);
        EXPECT_TRUE(testkit::NearColour(Pixel(24, 40), c.green)) << c.what << " green " << std::hex << Pixel(24, 40);
        EXPECT_TRUE(testkit::NearColour(Pixel(40, 40), c.red)) << c.what << " red " << std::hex << Pixel(40, 40);
    }
}

// The single picture lights only its top-left quarter here: the mask
// decides what is hit, turned with the item.
TEST_F(ColorMixOffscreenTest, TheHitFollowsThePicturesMaskAndRotation)
{
    item->Init("palette", "mix_bg.png", 16, 16, 32, 32, 0, "");
    item->SetActive(true);
    ASSERT_NE(item->pictures[hom::HOMItemColorMix::kBase].mask, nullptr) << "activating builds the mask";
    DrawFrame();
    const auto at = [](float x, float y) { return math::Vec2(x / 64.0f, y / 64.0f); };
    EXPECT_TRUE(item->HitTest(at(20.5f, 20.5f)));
    EXPECT_FALSE(item->HitTest(at(40.5f, 40.5f)));
    item->rotation = 180.0f;
    DrawFrame();
    EXPECT_FALSE(item->HitTest(at(20.5f, 20.5f)));
    EXPECT_TRUE(item->HitTest(at(40.5f, 40.5f)));
}

} // namespace
