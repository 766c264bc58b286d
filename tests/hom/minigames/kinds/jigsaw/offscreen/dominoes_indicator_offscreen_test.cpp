// The dominoes' placement indicator drawn for real on the offscreen device
// (64 x 64 pixels) in the holder's order and read back: while a tile is
// carried, the HintImage shows over the free attach point whose end it
// matches, turned to lie where a lying tile goes, and nowhere else.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <utility>

#include "engine/input/mouse.h"
#include "engine/render/graphics.h"
#include "engine/ui/sprites/sprite_set.h"
#include "engine/util/frame_timer.h"
#include "hom/items/hom_item_factory.h"
#include "hom/items/kinds/hom_item_sprite.h"
#include "hom/minigames/hom_minigame_factory.h"
#include "hom/minigames/kinds/jigsaw/hom_minigame_dominoes.h"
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
using testkit::kGreen;

// One tray place at the bottom left.
constexpr const char* kTray = R"(
Settings = { OrigWidth = 64, OrigHeight = 64 }
Waypoints = { { UID = 1, Pos = { 0.125, 0.85 } } }
)";

class DominoesIndicatorOffscreenTest : public image_test::ImageEnv {
protected:
    void SetUp() override
    {
        ImageEnv::SetUp();
        if (HasFatalFailure())
            return;
        // Tiles are 16 x 8 pixels; the indicator is drawn as an upright tile.
        for (const auto& [name, w, h, colour] : {std::tuple{"black", 4, 4, kBlack}, std::tuple{"start", 16, 8, kBlue},
                                                 std::tuple{"tile", 16, 8, kGreen}, std::tuple{"hint", 8, 16, kRed}}) {
            testkit::Picture picture;
            picture.width = w;
            picture.height = h;
            picture.argb.assign(static_cast<size_t>(w * h), colour);
            Write(std::string("room/") + name + ".png", testkit::MakePng(picture, testkit::PngOptions()));
        }
        // Dealt tiles are drawn from the sprite set, as the game's are.
        set.AddInstance("tile", "room/tile.png", 1, 0, false, false, 0, 0, true, 0, false);
        ui::SpriteRegistry::Install(&set);
        Write("layouts/tray.lua", std::vector<uint8_t>(kTray, kTray + std::char_traits<char>::length(kTray)));
        hom::RegisterSpriteKinds(hom::HOMItemFactory::Get());
        homkit::ReadRows<hom::ItemListData>("ItemList = { { Name = 'dom', Item = 'start', CustomData = '3|5' }, "
                                            "{ Name = 'dom', Item = 'tile', CustomData = '5|2' } }");
        homkit::ReadRows<hom::MinigameData>("Minigames = { { Name = 'dom', Type = 'dominoes', ItemList = 'dom', "
                                            "Layout = 'tray', Parameters = \"HintImage['room/hint.png']\" } }");
        for (input::PointerState& p : input::Mouse::Instance().pointers)
            p = input::PointerState();
        util::FrameTimer::Instance();
        Advance(1.0f);

        room = std::make_unique<hom::HOMRoom>();
        room->folder = "room";
        // A backdrop over the whole screen, and the start tile lying in the middle.
        for (const auto& [name, x, y, w, h, layer] :
             {std::tuple{"backdrop", 0, 0, 64, 64, 100}, std::tuple{"start", 24, 28, 16, 8, 10}}) {
            auto* item = new hom::HOMItemSprite(room.get());
            item->Init(name, std::string(name == std::string("backdrop") ? "black" : name) + ".png", x, y, w, h,
                       layer, "");
            room->AddItem(item);
        }
        room->FindItem("start", false, nullptr)->SetActive(true);
        const hom::MinigameInfo* row = hom::MinigameData::Get().Find("dom");
        ASSERT_NE(row, nullptr);
        game.reset(dynamic_cast<hom::HOMMinigameDominoes*>(
            hom::HOMMinigameFactory::Instance().Create(row->Type, row, room.get(), nullptr)));
        ASSERT_NE(game, nullptr);
        game->Open();
        ASSERT_EQ(game->hand.size(), 1u);
    }
    void TearDown() override
    {
        if (game)
            game->Close();
        game.reset();
        room.reset();
        ui::SpriteRegistry::Install(nullptr);
        for (input::PointerState& p : input::Mouse::Instance().pointers)
            p = input::PointerState();
        ImageEnv::TearDown();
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
        room->SortItems(true);
        room->HoverPass(true);
        game->Tick(0.02f);
    }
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

    itemkit::ScreenSize screen{image_test::kScreen, image_test::kScreen};
    testkit::TestClock clock;
    testkit::ScopedProcessClock clockScope{clock};
    ui::SpriteSet set;
    std::unique_ptr<hom::HOMRoom> room;
    std::unique_ptr<hom::HOMMinigameDominoes> game;
};

TEST_F(DominoesIndicatorOffscreenTest, TheIndicatorLiesOverTheFreeEndThatTheCarriedTileMatches)
{
    const hom::HOMItem* tile = game->hand[0]->piece->item;
    const math::Vec2 centre = (tile->pos + tile->size * 0.5f) * static_cast<float>(image_test::kScreen);
    DrawFrame();
    ASSERT_EQ(Pixel(30, 31), kBlue) << std::hex << Pixel(30, 31);
    ASSERT_EQ(Pixel(static_cast<uint32_t>(centre.x), static_cast<uint32_t>(centre.y)), kGreen);
    EXPECT_EQ(Pixel(54, 31), kBlack) << "nothing is carried: no indicator";

    // Carried up out of the way, still held: 5|2 lying fits the start tile's 5 on the right.
    Frame(centre.x, centre.y, -1);
    Frame(centre.x, centre.y, 1);
    for (float t = 0.2f; t <= 1.0f; t += 0.2f)
        Frame(centre.x + (12.0f - centre.x) * t, centre.y + (10.0f - centre.y) * t);
    for (int i = 0; i < 5; ++i)
        Frame(12.0f, 10.0f);
    ASSERT_TRUE(game->AnySlotHolding());
    DrawFrame();
    // The right end's lying box is x 40..56, y 28..36; an unturned upright box there is x 44..52, y 24..40.
    EXPECT_EQ(Pixel(54, 31), kRed) << std::hex << Pixel(54, 31) << ": drawn turned, as a lying tile";
    EXPECT_EQ(Pixel(42, 33), kRed) << std::hex << Pixel(42, 33);
    EXPECT_EQ(Pixel(48, 25), kBlack) << std::hex << Pixel(48, 25) << ": not upright";
    EXPECT_EQ(Pixel(12, 31), kBlack) << std::hex << Pixel(12, 31) << ": the left end shows 3";
    EXPECT_EQ(Pixel(32, 22), kBlack) << std::hex << Pixel(32, 22) << ": a lying tile has no place above";
    Frame(12.0f, 10.0f, -1);
    Frame(12.0f, 10.0f);
}

} // namespace

