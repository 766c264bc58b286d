// A jigsaw piece carried through the program's drag session, drawn for real
// on the offscreen device (64 x 64 pixels) in the holder's order (back pass,
// the room, main pass, top pass) and read back: the carried piece shows
// over the other piece it is carried across, over an item in front of
// every piece only with DragTopmost, and nothing is left where it was
// picked up.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <utility>

#include "engine/input/mouse.h"
#include "engine/render/graphics.h"
#include "engine/util/frame_timer.h"
#include "hom/items/kinds/hom_item_sprite.h"
#include "hom/minigames/hom_minigame_factory.h"
#include "hom/minigames/kinds/jigsaw/hom_minigame_jigsaw.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/items/item_list_data.h"
#include "hom/tables/minigames/minigame_data.h"
#include "tests/engine/render/image_env.h"
#include "tests/hom/items/item_kit.h"
#include "tests/hom/support/design_rows.h"
#include "tests/support/image_fixtures.h"
#include "tests/support/test_clock.h"
#include "tests/support/colours.h"

namespace {

using testkit::kBlack;
using testkit::kRed;
using testkit::kBlue;
using testkit::kWhite;

class JigsawCarryOffscreenTest : public image_test::ImageEnv {
protected:
    void SetUp() override
    {
        ImageEnv::SetUp();
        if (HasFatalFailure())
            return;
        for (const auto& [name, colour] : {std::pair{"red", kRed}, std::pair{"blue", kBlue}, std::pair{"white", kWhite}}) {
            testkit::Picture picture;
            picture.width = picture.height = 16;
            picture.argb.assign(16 * 16, colour);
            Write(std::string("room/") + name + ".png", testkit::MakePng(picture, testkit::PngOptions()));
        }
        homkit::ReadRows<hom::ItemListData>("ItemList = { { Name = 'two', Item = 'a' }, { Name = 'two', Item = 'b' } }");
        for (input::PointerState& p : input::Mouse::Instance().pointers)
            p = input::PointerState();
        util::FrameTimer::Instance();
        Advance(1.0f);
    }
    void TearDown() override
    {
        game.reset();
        room.reset();
        for (input::PointerState& p : input::Mouse::Instance().pointers)
            p = input::PointerState();
        ImageEnv::TearDown();
    }

    // Two pieces at home on layer 10, red and blue, and a white cover in
    // front of both below them; without a layout they are not scattered.
    void Make(const std::string& parameters)
    {
        if (game)
            game->Close();
        game.reset();
        room = std::make_unique<hom::HOMRoom>();
        room->folder = "room";
        for (const auto& [name, image, x, y, layer] :
             {std::tuple{"a", "red", 8, 8, 10}, std::tuple{"b", "blue", 40, 8, 10}, std::tuple{"cover", "white", 8, 40, -50}}) {
            auto* item = new hom::HOMItemSprite(room.get());
            item->Init(name, std::string(image) + ".png", x, y, 16, 16, layer, "");
            item->SetActive(true);
            room->AddItem(item);
        }
        room->SortItems(true);
        homkit::ReadRows<hom::MinigameData>("Minigames = { { Name = 'carry', Type = 'jigsaw', ItemList = 'two', "
                                            "Parameters = '" + parameters + "' } }");
        const hom::MinigameInfo* row = hom::MinigameData::Get().Find("carry");
        ASSERT_NE(row, nullptr);
        game.reset(dynamic_cast<hom::HOMMinigameJigsaw*>(
            hom::HOMMinigameFactory::Instance().Create(row->Type, row, room.get(), nullptr)));
        ASSERT_NE(game, nullptr);
        game->Open();
    }
    void Advance(float seconds)
    {
        clock.Advance(seconds);
        util::FrameTimer::Instance().Update();
    }
    // One frame: the pointer at the pixel, the room's hover pass, the tick.
    void Frame(float x, float y, int button = 0)
    {
        Advance(0.02f);
        input::Mouse& mouse = input::Mouse::Instance();
        mouse.Move({x / image_test::kScreen, y / image_test::kScreen});
        if (button > 0)
            mouse.ButtonDown(0);
        else if (button < 0)
            mouse.ButtonUp(0);
        room->HoverPass(true);
        game->Tick(0.02f);
    }
    // As the holder draws a minigame over its room, after the room's tick
    // has sorted its items.
    void DrawFrame()
    {
        room->SortItems(true);
        ASSERT_TRUE(Begin(kBlack));
        Graphics::Get()->SetDefaultStates();
        game->RenderBack({0.0f, 0.0f}, 1.0f);
        room->Render({0.0f, 0.0f}, 1.0f);
        game->RenderMain({0.0f, 0.0f}, 1.0f);
        game->RenderTop({0.0f, 0.0f}, 1.0f);
        End();
    }
    uint32_t Pixel(uint32_t x, uint32_t y) const { return Screen(x, y, 1, 1)[0] | kBlack; }
    // Picked up at the red piece and carried to the pixel, still held.
    void CarryRedTo(float x, float y)
    {
        Frame(16, 16, -1);
        Frame(16, 16, 1);
        for (float t = 0.2f; t <= 1.0f; t += 0.2f)
            Frame(16.0f + (x - 16.0f) * t, 16.0f + (y - 16.0f) * t);
        for (int i = 0; i < 10; ++i)
            Frame(x, y);
    }

    itemkit::ScreenSize screen{image_test::kScreen, image_test::kScreen};
    testkit::TestClock clock;
    testkit::ScopedProcessClock clockScope{clock};
    std::unique_ptr<hom::HOMRoom> room;
    std::unique_ptr<hom::HOMMinigameJigsaw> game;
};

TEST_F(JigsawCarryOffscreenTest, TheCarriedPieceIsDrawnOverTheOtherPiece)
{
    Make("");
    ASSERT_FALSE(HasFatalFailure());
    DrawFrame();
    ASSERT_EQ(Pixel(16, 16), kRed);
    ASSERT_EQ(Pixel(48, 16), kBlue);
    CarryRedTo(48, 16);
    ASSERT_TRUE(game->AnySlotHolding());
    DrawFrame();
    EXPECT_EQ(Pixel(48, 16), kRed) << std::hex << Pixel(48, 16);
    EXPECT_EQ(Pixel(16, 16), kBlack) << "nothing left where it was picked up";
    Frame(48, 16, -1);
    Frame(48, 16);
    EXPECT_FALSE(game->AnySlotHolding());
}

TEST_F(JigsawCarryOffscreenTest, OnlyDragTopmostDrawsTheCarriedPieceOverAnItemInFrontOfEveryPiece)
{
    struct Case {
        const char* parameters;
        uint32_t overCover;
    };
    for (const Case& c : {Case{"", kWhite}, Case{"DragTopmost", kRed}}) {
        SCOPED_TRACE(c.parameters);
        Make(c.parameters);
        ASSERT_FALSE(HasFatalFailure());
        DrawFrame();
        ASSERT_EQ(Pixel(16, 16), kRed) << std::hex << Pixel(16, 16);
        CarryRedTo(16, 48);
        ASSERT_TRUE(game->AnySlotHolding());
        DrawFrame();
        EXPECT_EQ(Pixel(16, 48), c.overCover) << std::hex << Pixel(16, 48);
        EXPECT_EQ(Pixel(48, 16), kBlue) << "the other piece stays";
        Frame(16, 48, -1);
        Frame(16, 48);
        // The item save data keeps where the piece was left; the next room starts it home.
        hom::HOMItem* red = room->FindItem("a", false, nullptr);
        red->SetPos(red->homePos, false);
    }
}

} // namespace
