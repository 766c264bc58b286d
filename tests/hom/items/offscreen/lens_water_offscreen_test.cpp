// The zoom lens and the water surface drawn for real on the offscreen
// device (64 x 64 pixels), their pixels read back: a lens over a green
// desk shows the red ink pot that the room itself leaves out, enlarged
// twice about the lens's centre; without render targets the water is its
// surface picture laid faintly over the screen in the row's tint. The lens
// draws its pictures again only when what it shows changed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/dx9/dx9_graphics.h"
#include "engine/render/graphics.h"
#include "engine/render/image_cache.h"
#include "engine/vfx/vfx_zoom.h"
#include "hom/items/kinds/hom_item_sprite.h"
#include "hom/items/kinds/hom_item_zoom.h"
#include "hom/items/kinds/hom_water.h"
#include "hom/rooms/hom_room.h"
#include "hom/rooms/hom_room_cache.h"
#include "hom/tables/effects/water_data.h"
#include "hom/tables/room_data.h"
#include "tests/engine/render/image_env.h"
#include "tests/hom/support/design_rows.h"
#include "tests/support/image_fixtures.h"
#include "tests/support/colours.h"

namespace {

using testkit::kBlack;
using testkit::kRed;
using testkit::kGreen;
using testkit::kWhite;

class LensWaterOffscreenTest : public image_test::ImageEnv {
protected:
    void SetUp() override
    {
        ImageEnv::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(g_->imageCachePool);
        Solid("room/desk.png", kGreen);
        Solid("room/ink_pot.png", kRed);
        // The lens shape is drawn at its own size: as large as the lens.
        Solid("room/mask.png", kWhite, 32);
        Solid("room/water.png", kWhite);
        homkit::ReadRows<hom::ZoomData>(
            R"(Zoom = { { Name = "desk_zoom", Mask = "room/mask.png", Scale = { 2, 2 }, HiddenItems = "ink_pot" } })");
        homkit::ReadRows<hom::HOMWaterData>(
            R"(Water = { { Name = "pond", Surface = "room/water.png", ColorR = 1, ColorG = 0, ColorB = 0 } })");
        room.folder = "room";
        room.name = "study";
    }
    void TearDown() override
    {
        room.Clear();
        ImageEnv::TearDown();
    }

    void Solid(const std::string& name, uint32_t colour, uint32_t side = 16)
    {
        testkit::Picture picture;
        picture.width = picture.height = side;
        picture.argb.assign(side * side, colour);
        Write(name, testkit::MakePng(picture, testkit::PngOptions()));
    }
    void AddSprite(const std::string& name, int32_t x, int32_t y, int32_t side, int32_t layer)
    {
        auto* item = new hom::HOMItemSprite(&room);
        item->Init(name, name + ".png", x, y, side, side, layer, "");
        room.AddItem(item);
    }
    // The room as the game draws it: blending on.
    void DrawRoom()
    {
        ASSERT_TRUE(Begin(kBlack));
        Graphics::Get()->SetDefaultStates();
        room.Render({0.0f, 0.0f}, 1.0f);
        End();
    }
    uint32_t Pixel(uint32_t x, uint32_t y) const { return Screen(x, y, 1, 1)[0] | kBlack; }
    // The room drawn; the GL draws of that frame.
    uint32_t DrawnWithDraws()
    {
        DrawRoom();
        return g_->Device()->SceneGlDraws();
    }

    hom::HOMRoom room;
};

TEST_F(LensWaterOffscreenTest, TheInkPotShowsOnlyInTheLens)
{
    AddSprite("desk", 0, 0, 64, 50);
    AddSprite("ink_pot", 28, 28, 8, 40);
    auto* lens = new hom::HOMItemZoom(&room);
    lens->Init("desk_lens", "", 16, 16, 32, 32, 10, "desk_zoom");
    room.AddItem(lens);
    room.SortItems(true);
    hom::HOMRoomCache::Get().OnRoomLoaded(&room);

    // Without the lens the room leaves the ink pot out.
    lens->Visible = false;
    DrawRoom();
    EXPECT_EQ(Pixel(32, 32), kGreen);

    // The lens shows the middle 16 x 16 pixels twice as large: the ink pot
    // (28 .. 36) fills pixels 24 .. 40.
    lens->Visible = true;
    lens->Tick(0.016f);
    DrawRoom();
    const struct {
        uint32_t x, y, colour;
    } probes[] = {{32, 32, kRed}, {25, 25, kRed}, {38, 38, kRed}, {20, 20, kGreen}, {44, 30, kGreen}, {8, 8, kGreen}};
    for (const auto& p : probes)
        EXPECT_TRUE(testkit::NearColour(Pixel(p.x, p.y), p.colour, 2)) << p.x << ", " << p.y << ": " << std::hex
                                                                       << Pixel(p.x, p.y);
}

TEST_F(LensWaterOffscreenTest, TheLensIsDrawnAgainOnlyWhenWhatItShowsChanged)
{
    AddSprite("desk", 0, 0, 64, 50);
    AddSprite("ink_pot", 28, 28, 8, 40);
    auto* inkPot = static_cast<hom::HOMItemSprite*>(room.items.back());
    auto* lens = new hom::HOMItemZoom(&room);
    lens->Init("desk_lens", "", 16, 16, 32, 32, 10, "desk_zoom");
    room.AddItem(lens);
    room.SortItems(true);
    hom::HOMRoomCache::Get().OnRoomLoaded(&room);

    const uint32_t first = DrawnWithDraws();
    const uint32_t kept = DrawnWithDraws();
    EXPECT_LT(kept, first);
    EXPECT_EQ(DrawnWithDraws(), kept);
    EXPECT_TRUE(testkit::NearColour(Pixel(32, 32), kRed, 2)) << std::hex << Pixel(32, 32);

    // The ink pot darkens: the lens shows it darker at once.
    inkPot->colour.x = 0.5f;
    EXPECT_EQ(DrawnWithDraws(), first);
    EXPECT_TRUE(testkit::NearColour(Pixel(32, 32), 0xFF800000u, 2)) << std::hex << Pixel(32, 32);
    EXPECT_TRUE(testkit::NearColour(Pixel(20, 20), kGreen, 2)) << std::hex << Pixel(20, 20);

    // A lens picture that lost its pixels is drawn again.
    DrawRoom();
    lens->zoom->LensImage()->valid = false;
    EXPECT_EQ(DrawnWithDraws(), first);
}

TEST_F(LensWaterOffscreenTest, WithoutRenderTargetsTheWaterIsItsSurfaceFaintlyTinted)
{
    g_->renderTargetsDisabled = true;
    hom::HOMWater water(&room, "pond");
    EXPECT_EQ(water.effect, nullptr);
    water.Update(0.016f);
    for (uint32_t background : {kBlack, kWhite}) {
        ASSERT_TRUE(Begin(background));
        Graphics::Get()->SetDefaultStates();
        water.Render({0.0f, 0.0f}, 1.0f);
        End();
        // A tenth of red over the background.
        const uint32_t expected = background == kBlack ? 0xFF1A0000u : 0xFFFFE6E6u;
        for (uint32_t at : {2u, 32u, 61u})
            EXPECT_TRUE(testkit::NearColour(Pixel(at, at), expected, 2)) << at << ": " << std::hex << Pixel(at, at);
    }
}

} // namespace
