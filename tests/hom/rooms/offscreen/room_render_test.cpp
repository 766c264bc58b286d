// A room loaded from its scene file and drawn for real on an offscreen
// device (64 x 64 pixels), its pixels read back: the items from the back to
// the front, shifted by the room's scroll position, hidden items left out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/math/screen_metrics.h"
#include "hom/game_state/hom_state_rooms.h"
#include "hom/rooms/hom_layout.h"
#include "tests/engine/render/image_env.h"
#include "tests/hom/rooms/room_kit.h"
#include "tests/support/image_fixtures.h"

namespace {

constexpr uint32_t kBlack = 0xFF000000u;
constexpr uint32_t kRed = 0xFFFF0000u;
constexpr uint32_t kBlue = 0xFF0000FFu;

std::vector<uint8_t> Plain(uint32_t colour)
{
    testkit::Picture picture;
    picture.width = picture.height = 16;
    picture.argb.assign(16 * 16, colour);
    return testkit::MakePng(picture, testkit::PngOptions());
}

class RoomRenderTest : public image_test::ImageEnv, public roomkit::RoomFixture {
protected:
    void SetUp() override
    {
        ImageEnv::SetUp();
        math::SetScreenSize(image_test::kScreen, image_test::kScreen);
        Write("rooms/red.png", Plain(kRed));
        Write("rooms/blue.png", Plain(kBlue));
        room = hom::HOMStateRooms::Get().Acquire("Shown", nullptr);
        ASSERT_NE(room, nullptr);
    }

    std::vector<uint32_t> DrawRow(uint32_t y)
    {
        EXPECT_TRUE(Begin(kBlack));
        hom::HOMStateRooms::Get().RenderUnderLayer(room, {0.0f, 0.0f}, 1.0f);
        End();
        return image_test::Opaque(Screen(0, y, image_test::kScreen, 1));
    }

    static std::vector<uint32_t> Run(std::vector<std::pair<uint32_t, uint32_t>> spans)
    {
        std::vector<uint32_t> row;
        for (const auto& [count, colour] : spans)
            row.insert(row.end(), count, colour);
        return row;
    }

    hom::HOMRoom* room = nullptr;
};

TEST_F(RoomRenderTest, TheItemsAreDrawnFromTheBackToTheFront)
{
    EXPECT_EQ(roomkit::RoomTest::ItemNames(*room), (std::vector<std::string>{"wall", "box"}));
    EXPECT_EQ(DrawRow(20), Run({{16, kRed}, {16, kBlue}, {32, kRed}}));
    EXPECT_EQ(DrawRow(40), Run({{64, kRed}}));
}

TEST_F(RoomRenderTest, TheScrollPositionMovesTheRoomAndHiddenItemsAreLeftOut)
{
    // Scrolled a quarter to the right: the room moves left under the view.
    room->position = {0.25f, 0.0f};
    EXPECT_EQ(DrawRow(20), Run({{16, kBlue}, {32, kRed}, {16, kBlack}}));
    EXPECT_FLOAT_EQ(room->lastDrawPos.x, 0.25f);
    room->position = {0.0f, 0.0f};
    room->items[1]->SetVisible(false);
    EXPECT_EQ(DrawRow(20), Run({{64, kRed}}));
}

TEST_F(RoomRenderTest, ALayoutDrawsItsOwnRoomAndItsVolumesInTheirTypesColours)
{
    hom::HOMLayout layout(room, true);
    layout.AddVolume({0.75f, 0.5f}, {0.25f, 0.9f}, 2);
    const std::vector<uint32_t> roomRow = DrawRow(20);
    const auto blueIn = [this](uint32_t y) {
        int blue = 0;
        for (uint32_t colour : image_test::Opaque(Screen(20, y, 24, 1)))
            blue += colour == kBlue;
        return blue;
    };
    ASSERT_TRUE(Begin(kBlack));
    layout.RenderOwnedRoom({0.0f, 0.0f}, 1.0f);
    layout.Render({0.0f, 0.0f}, 1.0f);
    End();
    EXPECT_EQ(image_test::Opaque(Screen(0, 20, image_test::kScreen, 1)), roomRow) << "the room as it draws itself";
    EXPECT_GE(blueIn(31) + blueIn(32) + blueIn(33), 20) << "the volume's top edge in the colour of type 2";
    EXPECT_EQ(blueIn(40), 0) << "an outline, not filled";
    EXPECT_EQ(hom::GetWaypointTypeColour(2), kBlue);
    EXPECT_EQ(hom::GetWaypointTypeColour(9), 0xFFFFFFFFu);
    layout.ownsRoom = false; // the state's room cache holds the room
}

} // namespace
