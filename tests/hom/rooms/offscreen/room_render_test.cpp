// A room loaded from its scene file and drawn for real on an offscreen
// device (64 x 64 pixels), its pixels read back: the items from the back to
// the front, shifted by the room's scroll position, hidden items left out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "editor/editor_main.h"
#include "engine/math/screen_metrics.h"
#include "engine/render/fonts/font_manager.h"
#include "hom/game_state/hom_state_rooms.h"
#include "hom/rooms/hom_layout.h"
#include "tests/engine/render/image_env.h"
#include "tests/hom/rooms/room_kit.h"
#include "tests/support/fixed_font.h"
#include "tests/support/image_fixtures.h"

namespace {

// Plain red and blue pictures are written as files, the room that uses them is loaded, and single
// rows or columns of the drawn screen are read back and compared with expected runs of colour.
// Fractions turn into pixels by multiplying by 64, so 0.25 is 16 pixels. Layouts built over the
// same room are drawn in the same way to check volumes, links and the editor's highlights. The
// debug texts are caught by a recording font instead of being read from pixels.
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
    // The pictures must be on disk before the room is acquired, because loading the room reads
    // them. If the room is missing, the fatal assertion here keeps the test body from running with
    // a null pointer.
    void SetUp() override
    {
        ImageEnv::SetUp();
        math::SetScreenSize(image_test::kScreen, image_test::kScreen);
        Write("rooms/red.png", Plain(kRed));
        Write("rooms/blue.png", Plain(kBlue));
        room = hom::HOMStateRooms::Get().Acquire("Shown", nullptr);
        ASSERT_NE(room, nullptr);
    }

    // Draws a whole frame and returns one row of it. The black background shows wherever no item
    // covers the screen.
    std::vector<uint32_t> DrawRow(uint32_t y)
    {
        EXPECT_TRUE(Begin(kBlack));
        hom::HOMStateRooms::Get().RenderUnderLayer(room, {0.0f, 0.0f}, 1.0f);
        End();
        return image_test::Opaque(Screen(0, y, image_test::kScreen, 1));
    }

    // Builds an expected row from pairs of length and colour; the lengths should add up to the 64
    // pixels of a screen row.
    static std::vector<uint32_t> Run(std::vector<std::pair<uint32_t, uint32_t>> spans)
    {
        std::vector<uint32_t> row;
        for (const auto& [count, colour] : spans)
            row.insert(row.end(), count, colour);
        return row;
    }

    // Borrowed from the room cache, so the tests must not delete it.
    hom::HOMRoom* room = nullptr;
};

TEST_F(RoomRenderTest, TheItemsAreDrawnFromTheBackToTheFront)
{
    EXPECT_EQ(roomkit::RoomTest::ItemNames(*room), (std::vector<std::string>{"wall", "box"}));
    // Row 20 passes through the blue box at columns 16 to 31 with the red wall behind it; row 40
    // lies below the box.
    EXPECT_EQ(DrawRow(20), Run({{16, kRed}, {16, kBlue}, {32, kRed}}));
    EXPECT_EQ(DrawRow(40), Run({{64, kRed}}));
}

TEST_F(RoomRenderTest, TheScrollPositionMovesTheRoomAndHiddenItemsAreLeftOut)
{
    // Scrolled a quarter to the right: the room moves left under the view.
    room->position = {0.25f, 0.0f};
    // A quarter of 64 is 16 pixels: the box moves to columns 0 to 15, the wall ends at column 48
    // and the last 16 columns stay black.
    EXPECT_EQ(DrawRow(20), Run({{16, kBlue}, {32, kRed}, {16, kBlack}}));
    EXPECT_FLOAT_EQ(room->lastDrawPos.x, 0.25f);
    room->position = {0.0f, 0.0f};
    // Index 1 is the box, as items are listed from back to front.
    room->items[1]->SetVisible(false);
    EXPECT_EQ(DrawRow(20), Run({{64, kRed}}));
}

TEST_F(RoomRenderTest, ALayoutDrawsItsOwnRoomAndItsVolumesInTheirTypesColours)
{
    hom::HOMLayout layout(room, true);
    // The corners are given with x reversed. The volume still covers columns 16 to 48, with its
    // top edge at row 32.
    layout.AddVolume({0.75f, 0.5f}, {0.25f, 0.9f}, 2);
    // Taken before the layout draws, as the reference for the room drawn through it.
    const std::vector<uint32_t> roomRow = DrawRow(20);
    // Counts blue pixels in columns 20 to 43, which keeps clear of the volume's upright sides at
    // 16 and 48.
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
    // The edge lies on the border between two pixel rows, so the three rows around it are added up
    // instead of relying on one.
    EXPECT_GE(blueIn(31) + blueIn(32) + blueIn(33), 20) << "the volume's top edge in the colour of type 2";
    EXPECT_EQ(blueIn(40), 0) << "an outline, not filled";
    EXPECT_EQ(hom::GetWaypointTypeColour(2), kBlue);
    // A type without a colour of its own gets white.
    EXPECT_EQ(hom::GetWaypointTypeColour(9), 0xFFFFFFFFu);
    layout.ownsRoom = false; // the state's room cache holds the room
}

// A horizontal link crossing a vertical one in their middles. While the
// editor is open the link under its pointer is drawn opaque and a link that
// crosses another stands out in red; closed, both are half yellow.
TEST_F(RoomRenderTest, WithTheEditorOpenTheLinkUnderThePointerAndCrossingLinksStandOut)
{
    hom::HOMLayout layout(room, false);
    const auto waypoint = [&layout](float x, float y) { return layout.CreateWaypoint({x, y}, 0, 0.0f, -1, -1); };
    // In pixels this link runs along row 32 and the next along column 32, so they cross in the
    // middle of the screen.
    layout.AddLink(waypoint(0.1f, 0.5f), waypoint(0.9f, 0.5f), false);
    layout.AddLink(waypoint(0.5f, 0.1f), waypoint(0.5f, 0.9f), false);
    const auto draw = [&] {
        EXPECT_TRUE(Begin(kBlack));
        layout.Render({0.0f, 0.0f}, 1.0f);
        End();
        // Away from the crossing and from the waypoints' marks.
        return std::make_pair(image_test::Opaque(Screen(14, 32, 10, 1)), image_test::Opaque(Screen(32, 14, 1, 10)));
    };
    const auto all = [](const std::vector<uint32_t>& pixels, uint32_t colour) {
        return std::all_of(pixels.begin(), pixels.end(), [colour](uint32_t p) { return p == colour; });
    };
    const auto closed = draw();
    // Half transparent yellow over black gives 0x80 in red and green. The layout does not own the
    // room here, so no wall lies behind the links.
    EXPECT_TRUE(all(closed.first, 0xFF808000u) && all(closed.second, 0xFF808000u)) << std::hex << closed.first[0];

    layout.OpenEditor();
    ASSERT_NE(layout.editor, nullptr);
    // Sets the pointer by hand to pixel (16, 32), on the horizontal link and away from the
    // vertical one.
    layout.editor->worldMouse = {0.25f, 0.5f};
    const auto open = draw();
    // This link crosses another as well, but being under the pointer takes precedence over the
    // red.
    EXPECT_TRUE(all(open.first, 0xFFFFFF00u)) << "the hovered link, opaque: " << std::hex << open.first[0];
    EXPECT_TRUE(all(open.second, 0xFF800000u)) << "the crossing link: " << std::hex << open.second[0];
    layout.CloseEditor();
}

TEST_F(RoomRenderTest, ATaggedLinkIsDrawnThreeTimesTheSecondAndThirdShiftedByTwoPixels)
{
    for (const bool tagged : {false, true}) {
        SCOPED_TRACE(tagged ? "tagged" : "plain");
        // A new layout for each round, so the plain link of the first is not drawn in the second.
        hom::HOMLayout layout(room, false);
        const auto waypoint = [&layout](float x, float y) { return layout.CreateWaypoint({x, y}, 0, 0.0f, -1, -1); };
        layout.AddLink(waypoint(0.1f, 0.5f), waypoint(0.9f, 0.5f), false)->IsTagged = tagged;
        ASSERT_TRUE(Begin(kBlack));
        layout.Render({0.0f, 0.0f}, 1.0f);
        End();
        // The link itself is on row 32. Two pixels lower there is colour only if a shifted copy
        // was drawn.
        const std::vector<uint32_t> below = image_test::Opaque(Screen(14, 34, 10, 1));
        EXPECT_EQ(below, std::vector<uint32_t>(10, tagged ? 0xFF808000u : kBlack));
    }
}

// The texts the debug view writes, where it writes them.
class TextRecorder : public testkit::FixedFont {
public:
    void DrawText(const std::string& text, const math::Vec2& position, const math::Vec2&, uint32_t, uint32_t,
                  uint32_t) override
    {
        texts.push_back(Entry(text, position));
    }
    // The prefix lets the expected list tell which of the two calls wrote a text.
    void DrawTextCentered(const std::string& text, const math::Vec2& position, const math::Vec2&, uint32_t, uint32_t,
                          uint32_t) override
    {
        texts.push_back("centred " + Entry(text, position));
    }
    std::vector<std::string> texts;

private:
    static std::string Entry(const std::string& text, const math::Vec2& at)
    {
        char where[64];
        // Two decimals are enough to tell the places apart and hide rounding noise in the floats.
        std::snprintf(where, sizeof where, " at %.2f,%.2f", at.x, at.y);
        return text + where;
    }
};

TEST_F(RoomRenderTest, TheDebugViewNumbersVolumesAndWaypoints)
{
    // Declared before the guard below, so it is destroyed after it: the default font is put back
    // while the recorder still exists.
    TextRecorder font;
    struct DefaultFont {
        // The old font is saved in the initialiser, before the body replaces it. The destructor
        // restores it even when a fatal assertion leaves the test early.
        explicit DefaultFont(Font* font) : saved(FontManager::Get().GetDefaultFont())
        {
            FontManager::Get().SetDefaultFont(font);
        }
        ~DefaultFont() { FontManager::Get().SetDefaultFont(saved); }
        Font* saved;
    } defaultFont(&font);
    hom::HOMLayout layout(room, false);
    layout.AddVolume({0.25f, 0.5f}, {0.75f, 0.9f}, 2);
    // Type 3 is written as T:4, since the text counts waypoint types from one, while layer 4 and
    // the last value 5 appear unchanged.
    hom::WaypointInfo* door = layout.CreateWaypoint({0.5f, 0.3f}, 3, 0.0f, 4, 5);
    door->SetTag("door");
    door->Alignment = 1;
    layout.CreateWaypoint({0.2f, 0.2f}, 0, 0.0f, -1, -1);
    ASSERT_TRUE(Begin(kBlack));
    layout.Render({0.0f, 0.0f}, 1.0f);
    End();
    // The volume's number is its type, centred at the middle of its corners: (0.25 + 0.75) / 2 and
    // (0.5 + 0.9) / 2. Waypoint texts start 0.02 above their point, and a waypoint without a tag
    // is headed by UID.
    EXPECT_EQ(font.texts, (std::vector<std::string>{"centred 2 at 0.50,0.70",
                                                    "door: 1\n  A:bottomcenter\n  T:4 L:4 CT:5 at 0.50,0.28",
                                                    "UID: 2\n  A:middle\n  T:1 L:-1 CT:-1 at 0.20,0.18"}));
}

} // namespace
