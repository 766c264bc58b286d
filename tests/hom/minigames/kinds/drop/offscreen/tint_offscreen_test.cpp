// A colour drop drawn for real on the offscreen device (64 x 64 pixels)
// and read back: a white board tinted by its start colour, then by the
// colour dropped on it, and back to its start colour after a reset.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/graphics.h"
#include "hom/items/kinds/hom_item_sprite.h"
#include "hom/minigames/hom_game_item.h"
#include "hom/minigames/hom_minigame_factory.h"
#include "hom/minigames/kinds/drop/hom_minigame_colordropper.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/items/item_list_data.h"
#include "hom/tables/minigames/minigame_data.h"
#include "tests/engine/render/image_env.h"
#include "tests/hom/items/item_kit.h"
#include "tests/hom/support/design_rows.h"
#include "tests/support/image_fixtures.h"

namespace {

// Renders a room of two white items under a colour-drop game on an offscreen device and compares
// single pixels. SetUp writes the image and the table rows before it builds the room, because the
// factory needs both the row and the room to make the game. Each check then draws one whole frame
// and reads the middle of each item, so a click counts only once it shows on screen.
constexpr uint32_t kBlack = 0xFF000000u;
constexpr uint32_t kRed = 0xFFFF0000u;
constexpr uint32_t kBlue = 0xFF0000FFu;
constexpr uint32_t kWhite = 0xFFFFFFFFu;

class TintOffscreenTest : public image_test::ImageEnv {
protected:
    void SetUp() override
    {
        ImageEnv::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so it has to be asked
        // for here.
        if (HasFatalFailure())
            return;
        testkit::Picture picture;
        picture.width = picture.height = 16;
        picture.argb.assign(16 * 16, kWhite);
        Write("room/white.png", testkit::MakePng(picture, testkit::PngOptions()));
        // The pot is the source of red. The board names red, the colour it takes from the pot, and
        // blue, the colour it starts with.
        homkit::ReadRows<hom::ItemListData>("ItemList = { { Name = 'sign', Item = 'pot', CustomData = 'source[Red]' }, "
                                            "{ Name = 'sign', Item = 'board', CustomData = 'red,blue' } }");
        homkit::ReadRows<hom::MinigameData>("Minigames = { { Name = 'sign', Type = 'colordrop', ItemList = 'sign', "
                                            "Parameters = 'ColorOnly,PropertyAsImage' } }");
        room = std::make_unique<hom::HOMRoom>();
        room->folder = "room";
        for (const auto& [name, x] : {std::pair{"pot", 8}, std::pair{"board", 40}}) {
            auto* item = new hom::HOMItemSprite(room.get());
            item->Init(name, "white.png", x, 24, 16, 16, 10, "");
            item->SetActive(true);
            room->AddItem(item);
        }
        room->SortItems(true);
        const hom::MinigameInfo* row = hom::MinigameData::Get().Find("sign");
        ASSERT_NE(row, nullptr);
        game.reset(dynamic_cast<hom::HOMMinigameColorDropper*>(
            hom::HOMMinigameFactory::Instance().Create(row->Type, row, room.get(), nullptr)));
        ASSERT_NE(game, nullptr);
        game->Open();
    }
    void TearDown() override
    {
        // The game was made over a raw pointer to the room, so it goes first, and the image
        // environment goes last.
        game.reset();
        room.reset();
        ImageEnv::TearDown();
    }
    void Click(const char* name)
    {
        hom::HOMGameItem click(room->FindItem(name, false, nullptr));
        ASSERT_EQ(game->OnItemClick(&click), 1);
    }
    // As the holder draws a minigame over its room.
    uint32_t BoardPixel()
    {
        EXPECT_TRUE(Begin(kBlack));
        Graphics::Get()->SetDefaultStates();
        game->RenderBack({0.0f, 0.0f}, 1.0f);
        room->Render({0.0f, 0.0f}, 1.0f);
        game->RenderMain({0.0f, 0.0f}, 1.0f);
        game->RenderTop({0.0f, 0.0f}, 1.0f);
        End();
        // The OR sets the alpha byte, so only the colour is compared: 0x00FFFFFF becomes
        // 0xFFFFFFFF. The pot covers x 8 to 24 and y 24 to 40, which puts its middle at (16, 32).
        EXPECT_EQ(Screen(16, 32, 1, 1)[0] | kBlack, kWhite) << "the pot is not tinted";
        return Screen(48, 32, 1, 1)[0] | kBlack;
    }

    itemkit::ScreenSize screen{image_test::kScreen, image_test::kScreen};
    std::unique_ptr<hom::HOMRoom> room;
    std::unique_ptr<hom::HOMMinigameColorDropper> game;
};

TEST_F(TintOffscreenTest, TheBoardShowsItsStartColourThenTheDroppedOne)
{
    // The streamed call draws a second frame only when the check fails.
    EXPECT_EQ(BoardPixel(), kBlue) << std::hex << BoardPixel();
    Click("pot");
    Click("board");
    EXPECT_EQ(BoardPixel(), kRed) << std::hex << BoardPixel();
    game->Reset(nullptr);
    EXPECT_EQ(BoardPixel(), kBlue) << std::hex << BoardPixel();
}

} // namespace
