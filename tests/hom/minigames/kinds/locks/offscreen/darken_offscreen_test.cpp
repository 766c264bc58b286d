// A rotating lock with DarkenIncorrect drawn for real on the offscreen
// device (64 x 64 pixels), its pixels read back: a wrong switch shows its
// picture at half brightness, and at full brightness once a click has
// turned it home.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/graphics.h"
#include "hom/items/kinds/hom_item_sprite.h"
#include "hom/minigames/hom_game_item.h"
#include "hom/minigames/hom_minigame_factory.h"
#include "hom/minigames/kinds/locks/hom_minigame_combi_rotate.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/items/item_list_data.h"
#include "hom/tables/minigames/minigame_data.h"
#include "tests/engine/render/image_env.h"
#include "tests/hom/items/item_kit.h"
#include "tests/hom/support/design_rows.h"
#include "tests/support/image_fixtures.h"
#include "tests/support/offscreen_device.h"

namespace {

// Colours are ARGB. This one is passed to Begin as the background and also serves in Pixel as the
// mask that sets the alpha byte.
constexpr uint32_t kBlack = 0xFF000000u;
constexpr uint32_t kWhite = 0xFFFFFFFFu;
// Half of 255 is 127.5, which has no exact byte, so this value is compared through NearColour and
// not for equality.
constexpr uint32_t kHalf = 0xFF808080u;

class DarkenOffscreenTest : public image_test::ImageEnv {
protected:
    void SetUp() override
    {
        ImageEnv::SetUp();
        // A fatal failure in the base SetUp returns from that function alone, so it has to be
        // asked for here before the files and tables are built on top.
        if (HasFatalFailure())
            return;
        // With a white picture the pixel read back is the brightness itself: full gives FF in each
        // channel, half gives about 80.
        testkit::Picture white;
        white.width = white.height = 16;
        white.argb.assign(16 * 16, kWhite);
        Write("room/k_001.png", testkit::MakePng(white, testkit::PngOptions()));
        Write("room/m_001.png", testkit::MakePng(white, testkit::PngOptions()));
        homkit::ReadRows<hom::ItemListData>(
            "ItemList = { { Name = 'knobs', Item = 'k', VariationC = 4 }, { Name = 'knobs', Item = 'm', VariationC = 4 } }");
        // InitialVariation[4] starts both switches away from home, and one click is enough to
        // bring either back.
        homkit::ReadRows<hom::MinigameData>("Minigames = { { Name = 'dark', Type = 'combi_rot', ItemList = 'knobs', "
                                            "Parameters = 'DarkenIncorrect,InitialVariation[4]' } }");
        room.folder = "room";
        // Each picture is 16 pixels wide, so they cover x 8 to 23 and 40 to 55. The test reads
        // their middles at 16 and 48, and the gap at 30.
        for (const auto& [name, x] : {std::pair{"k_001", 8}, std::pair{"m_001", 40}}) {
            auto* item = new hom::HOMItemSprite(&room);
            item->Init(name, std::string(name) + ".png", x, 8, 16, 16, 0, "");
            room.AddItem(item);
        }
        const hom::MinigameInfo* row = hom::MinigameData::Get().Find("dark");
        ASSERT_NE(row, nullptr);
        // If the factory yields another kind, the cast gives null and the assertion stops SetUp
        // before Open.
        lock.reset(dynamic_cast<hom::HOMMinigameCombiRotate*>(
            hom::HOMMinigameFactory::Instance().Create(row->Type, row, &room, nullptr)));
        ASSERT_NE(lock, nullptr);
        lock->Open();
    }
    void TearDown() override
    {
        // The lock was given a pointer to the room and goes first, while the room and the image
        // environment still stand.
        lock.reset();
        ImageEnv::TearDown();
    }

    void DrawFrame()
    {
        ASSERT_TRUE(Begin(kBlack));
        Graphics::Get()->SetDefaultStates();
        room.Render({0.0f, 0.0f}, 1.0f);
        End();
    }
    // Forcing alpha to FF leaves just the colour to compare: 00FFFFFF would read as FFFFFFFF.
    uint32_t Pixel(uint32_t x, uint32_t y) const { return Screen(x, y, 1, 1)[0] | kBlack; }

    itemkit::ScreenSize screen{image_test::kScreen, image_test::kScreen};
    hom::HOMRoom room;
    std::unique_ptr<hom::HOMMinigameCombiRotate> lock;
};

TEST_F(DarkenOffscreenTest, AWrongSwitchIsDrawnAtHalfBrightness)
{
    ASSERT_EQ(lock->switches.size(), 2u);
    DrawFrame();
    EXPECT_TRUE(testkit::NearColour(Pixel(16, 16), kHalf)) << std::hex << Pixel(16, 16);
    EXPECT_TRUE(testkit::NearColour(Pixel(48, 16), kHalf)) << std::hex << Pixel(48, 16);

    hom::HOMGameItem click(lock->switches[0]->item);
    ASSERT_EQ(lock->OnItemClick(&click), 1);
    // The cap of 400 frames, 20 seconds of game time, turns a lock that stays busy into a failed
    // assertion instead of an endless loop.
    for (int frame = 0; frame < 400 && lock->IsBusy(); ++frame)
        lock->Tick(0.05f);
    ASSERT_FALSE(lock->IsBusy());
    DrawFrame();
    // White at full brightness needs no rounding, so here the comparison can be exact.
    EXPECT_EQ(Pixel(16, 16), kWhite) << "turned home: full brightness";
    EXPECT_TRUE(testkit::NearColour(Pixel(48, 16), kHalf)) << "the other is still wrong";
    EXPECT_EQ(Pixel(30, 16), kBlack) << "nothing between the switches";
}

} // namespace
