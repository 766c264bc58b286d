// A room frame drawn for real on an offscreen device (64 x 64 pixels) around
// a room that fills the screen, its pixels read back: red corners, green
// tiles along the top and bottom, blue ones down the sides, the left side
// starting one tile below the top, and the room's middle left alone.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/graphics.h"
#include "engine/ui/sprites/sprite_set.h"
#include "hom/items/furniture/hom_room_frame.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/room_data.h"
#include "tests/engine/render/image_env.h"
#include "tests/hom/support/design_rows.h"
#include "tests/support/image_fixtures.h"
#include "tests/support/picture_images.h"
#include "tests/support/colours.h"

namespace {

using testkit::kBlack;
using testkit::kRed;
using testkit::kGreen;
using testkit::kBlue;

// Every kind of piece has a colour of its own, so one pixel tells which piece was drawn there, and
// black means that none was. SetUp reads this row, registers a picture under each name the row
// uses and loads the frame by the row's name; the test then renders once and compares pixels with
// a table.
constexpr const char* kFrames = R"(
RoomFrame = {
  { Name = "painted", TopLeft = "p_corner", TopRight = "p_corner", BottomLeft = "p_corner", BottomRight = "p_corner",
    Top = "p_across", Bottom = "p_across", Left = "p_down", Right = "p_down" },
}
)";

class RoomFrameOffscreenTest : public image_test::ImageEnv {
protected:
    void SetUp() override
    {
        ImageEnv::SetUp();
        homkit::ReadRows<hom::RoomFrameData>(kFrames);
        // The edge pieces are four pixels thick and 16 long, the corners 8 x 8, so a probe one
        // pixel in from the screen's edge falls inside whichever piece lies there.
        const struct {
            const char* name;
            uint32_t w, h, argb;
        } pieces[] = {{"p_corner", 8, 8, kRed}, {"p_across", 16, 4, kGreen}, {"p_down", 4, 16, kBlue}};
        for (const auto& p : pieces) {
            const std::string file = std::string("frame/") + p.name + ".png";
            Write(file, testkit::MakePng(testkit::SolidPicture(p.w, p.h, p.argb), testkit::PngOptions()));
            set.AddInstance(p.name, file, 1, 0, false, false, 0, 0, true, 0, false);
        }
        // The row gives its pieces by sprite name and not by file, so the set that knows those
        // names is installed before Load.
        ui::SpriteRegistry::Install(&set);
        // In screen units 0 .. 1 is the whole screen, so the room's edges are the edges of the 64
        // x 64 pixels.
        room.backgroundMin = {0.0f, 0.0f};
        room.backgroundMax = {1.0f, 1.0f};
        frame = std::make_unique<hom::HOMRoomFrame>(&room);
        ASSERT_TRUE(frame->Load("painted"));
    }
    void TearDown() override
    {
        // The frame goes while the room and the set it was loaded with still exist. The registry
        // is then emptied, because the set is a member of this fixture and would leave a dangling
        // pointer behind.
        frame.reset();
        ui::SpriteRegistry::Install(nullptr);
        ImageEnv::TearDown();
    }

    uint32_t Pixel(uint32_t x, uint32_t y) const { return Screen(x, y, 1, 1)[0] | 0xFF000000u; }

    ui::SpriteSet set;
    hom::HOMRoom room;
    std::unique_ptr<hom::HOMRoomFrame> frame;
};

TEST_F(RoomFrameOffscreenTest, TheFrameDrawsItsCornersAndTiledEdgesAroundTheRoom)
{
    ASSERT_TRUE(Begin(kBlack));
    Graphics::Get()->SetDefaultStates();
    frame->Render({0.0f, 0.0f}, 1.0f);
    End();
    struct Case {
        const char* what;
        uint32_t x, y, colour;
    };
    // The sides differ: the right one begins under its corner, at 8, so y = 10 is blue there. The
    // left one begins a tile of 16 later, at 24, so y = 10 is still black and y = 30 is blue.
    const Case cases[] = {
        {"top-left corner", 1, 1, kRed},
        {"bottom-right corner", 62, 62, kRed},
        {"along the top", 30, 1, kGreen},
        {"along the bottom", 30, 62, kGreen},
        {"down the right, from the top", 62, 10, kBlue},
        {"down the left, a tile below the top", 1, 30, kBlue},
        {"the left's first tile starts one tile down", 1, 10, kBlack},
        {"the room's middle", 32, 32, kBlack},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Pixel(c.x, c.y), c.colour) << c.what << std::hex << " " << Pixel(c.x, c.y);
}

} // namespace
