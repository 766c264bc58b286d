// A picture of four coloured quarters cut by the automatic picture swap,
// drawn for real on the offscreen device (64 x 64 pixels) after the deal
// and read back: every tile shows the quarter of the picture its name
// says, wherever the deal put it, and with a border the frame shows the
// picture's edge while the tiles share its inner part.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/graphics.h"
#include "engine/util/frame_timer.h"
#include "hom/items/hom_item.h"
#include "hom/items/hom_item_factory.h"
#include "hom/items/kinds/hom_item_sprite.h"
#include "hom/minigames/hom_minigame_factory.h"
#include "hom/minigames/kinds/swap/grids/hom_minigame_autopicswap.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/items/item_list_data.h"
#include "hom/tables/minigames/minigame_data.h"
#include "tests/engine/render/image_env.h"
#include "tests/hom/items/item_kit.h"
#include "tests/hom/support/design_rows.h"
#include "tests/support/image_fixtures.h"
#include "tests/support/test_clock.h"

namespace {

// Colours are written with alpha in the top byte. Black is therefore alpha alone, which lets Pixel
// use it as the mask for an opaque result.
constexpr uint32_t kBlack = 0xFF000000u;
constexpr uint32_t kRed = 0xFFFF0000u;
constexpr uint32_t kGreen = 0xFF00FF00u;
constexpr uint32_t kBlue = 0xFF0000FFu;
constexpr uint32_t kWhite = 0xFFFFFFFFu;
// The quarters: top left, top right, bottom left, bottom right.
constexpr uint32_t kQuarters[2][2] = {{kRed, kGreen}, {kBlue, kWhite}};

// SetUp writes the picture and its list once, Make opens a game on them with the parameters of a
// case, DrawFrame draws it, and Pixel and Middle read the result. The device belongs to the base
// class, so the game and the room have to be gone before its TearDown.
class CutTilesOffscreenTest : public image_test::ImageEnv {
protected:
    void SetUp() override
    {
        ImageEnv::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so it has to be asked
        // for here before the files are written.
        if (HasFatalFailure())
            return;
        testkit::Picture picture;
        picture.width = picture.height = 32;
        picture.argb.resize(32 * 32);
        // The first index is the row and the second the column: x = 20, y = 5 falls in
        // kQuarters[0][1], the green quarter at the top right.
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                picture.argb[static_cast<size_t>(y * 32 + x)] = kQuarters[y / 16][x / 16];
        Write("room/quad.png", testkit::MakePng(picture, testkit::PngOptions()));
        homkit::ReadRows<hom::ItemListData>("ItemList = { { Name = 'quad', Item = 'quad.png', "
                                            "Params = 'pos[(0;0)]' } }");
        hom::RegisterSpriteKinds(hom::HOMItemFactory::Get());
        // The timer is created first, then the clock is moved and the timer updated, so the update
        // has a step of time to measure.
        util::FrameTimer::Instance();
        clock.Advance(1.0f);
        util::FrameTimer::Instance().Update();
    }
    void TearDown() override
    {
        game.reset();
        room.reset();
        ImageEnv::TearDown();
    }

    void Make(const std::string& parameters)
    {
        // The old game goes before its room and before the minigame table is written again,
        // because it was created from both the room and a row of that table.
        game.reset();
        room = std::make_unique<hom::HOMRoom>();
        room->folder = "room";
        homkit::ReadRows<hom::MinigameData>("Minigames = { { Name = 'cut', Type = 'autopicswap', ItemList = 'quad', "
                                            "Parameters = '" + parameters + "' } }");
        const hom::MinigameInfo* row = hom::MinigameData::Get().Find("cut");
        ASSERT_NE(row, nullptr);
        game.reset(dynamic_cast<hom::HOMMinigameAutoPicSwap*>(
            hom::HOMMinigameFactory::Instance().Create(row->Type, row, room.get(), nullptr)));
        ASSERT_NE(game, nullptr);
        game->Open();
        // Sorted after Open, since the tiles and frame strips are added to the room while the game
        // opens.
        room->SortItems(true);
    }
    void DrawFrame()
    {
        ASSERT_TRUE(Begin(kBlack));
        Graphics::Get()->SetDefaultStates();
        // The game draws its back before the room's items and its main and top parts after them,
        // so the tiles, being items of the room, come in between.
        game->RenderBack({0.0f, 0.0f}, 1.0f);
        room->Render({0.0f, 0.0f}, 1.0f);
        game->RenderMain({0.0f, 0.0f}, 1.0f);
        game->RenderTop({0.0f, 0.0f}, 1.0f);
        End();
    }
    // Alpha is forced to full so that the value can be compared directly with the constants,
    // whatever alpha the device gives back.
    uint32_t Pixel(uint32_t x, uint32_t y) const { return Screen(x, y, 1, 1)[0] | kBlack; }
    // The pixel in the middle of the item as it stands now.
    uint32_t Middle(const hom::HOMItem* item) const
    {
        // Positions and sizes are fractions of the screen, so the centre is multiplied by 64 to
        // get a pixel. Sampling there keeps clear of the tile's edges.
        const math::Vec2 at = (item->GetPos(true) + item->size * 0.5f) * static_cast<float>(image_test::kScreen);
        return Pixel(static_cast<uint32_t>(at.x), static_cast<uint32_t>(at.y));
    }

    // The clock is declared before the scope that refers to it, and the room before the game, so
    // that destruction, which runs backwards, takes the dependent one first.
    itemkit::ScreenSize screen{image_test::kScreen, image_test::kScreen};
    testkit::TestClock clock;
    testkit::ScopedProcessClock clockScope{clock};
    std::unique_ptr<hom::HOMRoom> room;
    std::unique_ptr<hom::HOMMinigameAutoPicSwap> game;
};

TEST_F(CutTilesOffscreenTest, EveryTileShowsItsOwnQuarterWhereverTheDealPutIt)
{
    struct Case {
        const char* parameters;
        int32_t side; // pixels of a tile
    };
    // The picture is 32 pixels wide, so two tiles are 16 each. A border of 0.5 leaves the inner 16
    // pixels, from 8 to 24, and tiles of 8; the cut still falls at 16, so each tile lies wholly in
    // one quarter.
    for (const Case& c : {Case{"Width[2],Height[2]", 16}, Case{"Width[2],Height[2],Border[0.5]", 8}}) {
        SCOPED_TRACE(c.parameters);
        Make(c.parameters);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_EQ(game->pieces.size(), 4u);
        DrawFrame();
        for (int32_t column = 0; column < 2; ++column)
            for (int32_t row = 0; row < 2; ++row) {
                const std::string name =
                    "quad.png_autopicswap" + std::to_string(column + 1) + "_" + std::to_string(row + 1);
                const hom::HOMItem* tile = room->FindItem(name, false, nullptr);
                ASSERT_NE(tile, nullptr) << name;
                EXPECT_NEAR(tile->size.x * image_test::kScreen, static_cast<float>(c.side), 0.01f);
                // The name puts the column first and the colour table the row first, so the
                // indices are turned round here.
                EXPECT_EQ(Middle(tile), kQuarters[row][column]) << name << std::hex << " " << Middle(tile);
            }
        if (c.side == 8) {
            // The frame: the picture's own corners, around the inner 16 pixels.
            EXPECT_EQ(Pixel(2, 2), kRed) << std::hex << Pixel(2, 2);
            // The points 2 and 29 lie within the outer 8 pixels on both sides, which belong to the
            // frame.
            EXPECT_EQ(Pixel(29, 2), kGreen) << std::hex << Pixel(29, 2);
            EXPECT_EQ(Pixel(2, 29), kBlue) << std::hex << Pixel(2, 29);
            EXPECT_EQ(Pixel(29, 29), kWhite) << std::hex << Pixel(29, 29);
        }
        // The picture ends at pixel 32, so (48, 48) must still have the colour the frame was
        // cleared to.
        EXPECT_EQ(Pixel(48, 48), kBlack) << "nothing past the picture";
        game->Close();
    }
}

} // namespace
