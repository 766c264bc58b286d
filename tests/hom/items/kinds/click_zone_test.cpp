// Click zones in a fixture garden loaded the way the game state loads its
// rooms, laid against the edges of the visible part of the screen by their
// place names, stretched by FillW and FillH, laid out again when the
// application reports a new screen size (later, while the room loads),
// clicked through the room, and put where an action kept it when the room
// is built again from the save file; and click masks over a picture whose right
// half is transparent.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/window_handler.h"
#include "hom/actions/core/hom_action_factory.h"
#include "hom/game_state/hom_state_rooms.h"
#include "hom/items/engine_kinds/behaviour_kinds.h"
#include "hom/items/hom_item_factory.h"
#include "hom/items/kinds/hom_item_click_zone.h"
#include "hom/tables/items/item_data.h"
#include "hom/tables/room_data.h"
#include "tests/hom/actions/core/action_kit.h"
#include "tests/hom/items/item_kit.h"
#include "tests/hom/items/saved_kit.h"
#include "tests/hom/rooms/room_kit.h"
#include "tests/support/bare_app.h"
#include "tests/support/log_capture.h"
#include "tests/support/picture_images.h"
#include "tests/support/recording_graphics.h"
#include "tests/support/temp_dir.h"

namespace {

constexpr const char* kRooms = R"(
Room = { { Name = "Garden", File = "rooms/garden.lua" } }
)";

// Rows are matched to the garden's layers by the name before the bracket. Only way_back has an
// OnUse, so it is the one zone whose clicks leave a note. The exit row serves the click mask tests
// and has no layer in the garden.
constexpr const char* kItems = R"(
Items = {
  { Name = "way_back", IsVisible = 1, IsActive = 1, Properties = "FillW", OnUse = "go_back" },
  { Name = "band", IsVisible = 1, IsActive = 1, Properties = "FillH" },
  { Name = "corner", IsVisible = 1, IsActive = 1 },
  { Name = "odd", IsVisible = 1, IsActive = 1 },
  { Name = "exit", IsVisible = 1, IsActive = 1 },
}
)";

// 800 x 600 pixels of lawn, and the zones, each laid out somewhere else.
constexpr const char* kGarden = R"(
Info = { Width = 800, Height = 600 }
Layers = {
  { Name = "lawn[pic]", X = 0, Y = 0, Width = 800, Height = 600, ImageWidth = 800, ImageHeight = 600, LayerID = 10 },
  { Name = "way_back[clickzone:bottom]", X = 300, Y = 200, Width = 100, Height = 60, LayerID = 1 },
  { Name = "corner[clickzone:TopRight]", X = 0, Y = 300, Width = 80, Height = 60, LayerID = 1 },
  { Name = "band[clickzone:left]", X = 400, Y = 0, Width = 40, Height = 100, LayerID = 1 },
  { Name = "odd[clickzone:sideways]", X = 200, Y = 120, Width = 80, Height = 60, LayerID = 1 },
}
)";

// A rectangle in fractions of the 800 x 600 design screen, with x and y its top left corner.
struct Rect {
    float x, y, w, h;
};

// Loads the garden through the room state and lets a test change the window's width. The room and
// item tables, the layout file and the actions have to be in place before a test acquires the
// garden.
class ClickZoneTest : public ::testing::Test, public roomkit::RoomFixture {
protected:
    ClickZoneTest()
    {
        homkit::ReadRows<hom::RoomData>(kRooms);
        homkit::ReadRows<hom::ItemData>(kItems);
        files.Put("rooms/garden.lua", kGarden);
        hom::RegisterBehaviourKinds(hom::HOMItemFactory::Get());
        // The note actions write through this shared pointer into the fixture's own vector, so the
        // destructor sets it back to null before the vector is gone.
        actionkit::notes = &notes;
        hom::HOMActionFactory::Get().RegisterAction("NOTE", &actionkit::Make<actionkit::NoteAction>, true);
        // Using way_back runs the go_back row, whose NOTE action writes "back" followed by the
        // room and the item, as in back@<room>:way_back.
        kit.rows.Add({"go_back", "NOTE", "", -1.0f, "back", "", ""});
        WindowHandlerWin32& window = app.Window();
        // Window and design area start out equal, so nothing is cut off and the visible edges are
        // those of the screen.
        window.designWidth = window.windowWidth = 800;
        window.designHeight = window.windowHeight = 600;
        app.UpdateScreenOffsets(false);
    }
    ~ClickZoneTest() override
    {
        if (garden)
            hom::HOMStateRooms::Get().Release(garden, nullptr);
        hom::HOMActionFactory::Get().RegisterAction("NOTE", nullptr, true);
        actionkit::notes = nullptr;
        // The offsets are static, so a narrowed window would otherwise still shift the screen in
        // later tests.
        WindowHandler::offsetX = WindowHandler::offsetY = 0;
    }

    // The window as wide as that; the design area keeps its 800 pixels.
    void WindowWidth(int32_t width)
    {
        // The cut is shared by both sides: 800 - 640 leaves 80 pixels on each, so the visible part
        // runs from 0.1 to 0.9 in x.
        app.Window().windowWidth = width;
        app.UpdateScreenOffsets(false);
    }
    static void ExpectAt(const hom::HOMItem* item, const Rect& r)
    {
        EXPECT_NEAR(item->pos.x, r.x, 1e-5f);
        EXPECT_NEAR(item->pos.y, r.y, 1e-5f);
        EXPECT_NEAR(item->size.x, r.w, 1e-5f);
        EXPECT_NEAR(item->size.y, r.h, 1e-5f);
    }
    // Press and release at the same point, then one tick before the caller reads the notes.
    void Click(const math::Vec2& at)
    {
        garden->OnPointerButton(1, at);
        garden->OnPointerButton(0, at);
        garden->Tick(0.05f);
    }

    // Declared before the app, whose log file lies in this directory, so the directory outlives
    // the app.
    testkit::TempDir dir;
    testkit::BareApp app{dir.Join("game.log")};
    testkit::LogCapture log;
    actionkit::Kit kit;
    std::vector<std::string> notes;
    // Null until a test acquires the garden. The destructor releases whatever is still held here.
    hom::HOMRoom* garden = nullptr;
};

TEST_F(ClickZoneTest, ZonesLieAgainstTheVisibleEdgesAndFollowAScreenSizeChange)
{
    garden = hom::HOMStateRooms::Get().Acquire("Garden", nullptr);
    ASSERT_NE(garden, nullptr) << log.All();
    garden->Tick(0.05f);
    struct Case {
        const char* zone;
        Rect full;   // the whole design width shown
        Rect narrow; // a window of 640 pixels shows 80 to 720
    };
    // Sizes come from the layout's pixels: the corner is 80 x 60, so 0.1 x 0.1. Against the right
    // edge it starts at 1.0 - 0.1 = 0.9, and in the narrow window at 0.9 - 0.1 = 0.8. FillW makes
    // way_back as wide as the visible part, 1.0 and then 0.8, while FillH gives the band the full
    // height and keeps its width of 40 / 800 = 0.05.
    const Case cases[] = {
        {"way_back", {0.0f, 0.9f, 1.0f, 0.1f}, {0.1f, 0.9f, 0.8f, 0.1f}},
        {"corner", {0.9f, 0.0f, 0.1f, 0.1f}, {0.8f, 0.0f, 0.1f, 0.1f}},
        {"band", {0.0f, 0.0f, 0.05f, 1.0f}, {0.1f, 0.0f, 0.05f, 1.0f}},
        // An unknown place leaves the zone where the layout put it.
        {"odd", {0.25f, 0.2f, 0.1f, 0.1f}, {0.25f, 0.2f, 0.1f, 0.1f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zone);
        hom::HOMItem* zone = garden->FindItem(c.zone, false, nullptr);
        ASSERT_NE(zone, nullptr);
        EXPECT_EQ(zone->GetKindName(), "clickzone");
        ExpectAt(zone, c.full);
    }
    // No tick follows before the places are checked again: in a loaded room the zones move as soon
    // as the new size is reported.
    WindowWidth(640);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.zone) + " in the narrower window");
        ExpectAt(garden->FindItem(c.zone, false, nullptr), c.narrow);
    }
    math::Vec2 min, max;
    garden->GetBounds(min, max);
    EXPECT_FLOAT_EQ(max.y, 1.0f) << "zones do not count for the room's extent";
}

TEST_F(ClickZoneTest, TheBottomZoneTakesClicksAlongTheWholeVisibleWidth)
{
    garden = hom::HOMStateRooms::Get().Acquire("Garden", nullptr);
    ASSERT_NE(garden, nullptr) << log.All();
    WindowWidth(640);
    garden->Tick(0.05f);
    const std::string name = garden->GetName();
    struct Case {
        math::Vec2 at;
        std::vector<std::string> notes;
    };
    // The layout has way_back only from 300 to 400 pixels, 0.375 to 0.5 in x. Clicks at 0.2 and
    // 0.85 reach it just because it was stretched over 0.1 to 0.9. The last point lies above its
    // top edge at 0.9.
    const Case cases[] = {
        {{0.2f, 0.95f}, {"back@" + name + ":way_back"}},
        {{0.85f, 0.95f}, {"back@" + name + ":way_back"}},
        {{0.5f, 0.85f}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.at.x) + ", " + std::to_string(c.at.y));
        // Emptied for each case, so that a note from the click before cannot pass for this one.
        notes.clear();
        Click(c.at);
        EXPECT_EQ(notes, c.notes);
    }
}

TEST_F(ClickZoneTest, AZoneInARoomStillLoadingWaitsForALaterTick)
{
    garden = hom::HOMStateRooms::Get().Acquire("Garden", nullptr);
    ASSERT_NE(garden, nullptr) << log.All();
    garden->Tick(0.05f);
    hom::HOMItem* zone = garden->FindItem("way_back", false, nullptr);
    // The flag is set by hand to stand for a room still being loaded when the new size arrives.
    garden->loading = true;
    WindowWidth(640);
    garden->Tick(0.05f);
    // Even a tick leaves the old place as long as the room is loading. The change is kept, not
    // dropped, and takes effect on the first tick after loading ends.
    ExpectAt(zone, {0.0f, 0.9f, 1.0f, 0.1f});
    garden->loading = false;
    garden->Tick(0.05f);
    ExpectAt(zone, {0.1f, 0.9f, 0.8f, 0.1f});
}

TEST_F(ClickZoneTest, APlaceAnActionKeptComesBackFromTheSaveFileWithTheRoom)
{
    savedkit::PlayerStore store{dir.Path()};
    garden = hom::HOMStateRooms::Get().Acquire("Garden", nullptr);
    ASSERT_NE(garden, nullptr) << log.All();
    garden->Tick(0.05f);
    // For a zone the kept image is its place name. BottomLeft takes the 0.1 x 0.1 corner from
    // (0.9, 0.0) to (0.0, 0.9).
    garden->FindItem("corner", false, nullptr)->SetKeptImage("BottomLeft");
    garden->Tick(0.05f);
    ExpectAt(garden->FindItem("corner", false, nullptr), {0.0f, 0.9f, 0.1f, 0.1f});
    ASSERT_TRUE(store.Save());
    // The room is let go before the save is read, so the next Acquire has to build it again and
    // take the place from the loaded data.
    hom::HOMStateRooms::Get().Release(garden, nullptr);
    ASSERT_TRUE(store.Load()) << "read back from the file";

    garden = hom::HOMStateRooms::Get().Acquire("Garden", nullptr);
    ASSERT_NE(garden, nullptr) << log.All();
    garden->Tick(0.05f);
    hom::HOMItem* corner = garden->FindItem("corner", false, nullptr);
    ASSERT_NE(corner, nullptr);
    // Without the kept place the zone would be back at the layout's TopRight, (0.9, 0.0).
    ExpectAt(corner, {0.0f, 0.9f, 0.1f, 0.1f});
    EXPECT_EQ(corner->keptImage, "BottomLeft");
}

// Masks are built by hand in an empty room, without a layout. The one picture known to the
// graphics is exit.png, so any other name stands for a picture that cannot be loaded.
class ClickMaskTest : public ::testing::Test {
protected:
    ClickMaskTest()
    {
        homkit::ReadRows<hom::ItemData>(kItems);
        testkit::Picture half = testkit::SolidPicture(40, 20, 0xFFFFFFFFu);
        // Pixels lie row by row, so a pixel's index is y * width + x. Columns 20 to 39 get alpha
        // zero, and columns 0 to 19 stay opaque.
        for (uint32_t y = 0; y < half.height; ++y)
            for (uint32_t x = half.width / 2; x < half.width; ++x)
                half.argb[y * half.width + x] = 0x00000000u;
        gfx.pictures["exit.png"] = half;
    }
    hom::HOMItemClickMask* Mask(const std::string& picture)
    {
        auto* mask = new hom::HOMItemClickMask(&room);
        room.AddItem(mask);
        // The result is kept in a field because the mask itself is returned, and it is wanted even
        // when it failed to initialise.
        initialised = mask->InitFromMask("exit", picture, {0.5f, 0.5f}, 3, "none");
        return mask;
    }

    itemkit::ScreenSize screen{800, 600};
    testkit::RecordingGraphics gfx{800, 600};
    hom::HOMRoom room;
    bool initialised = false;
};

TEST_F(ClickMaskTest, OnlyTheOpaquePixelsOfItsPictureCount)
{
    hom::HOMItemClickMask* mask = Mask("exit.png");
    ASSERT_TRUE(initialised);
    EXPECT_EQ(mask->GetKindName(), "clickmask");
    EXPECT_EQ(mask->GetKindData(), &mask->picture);
    // The picture's own size, in whole pixels rounded up.
    EXPECT_NEAR(mask->size.x * 800.0f, 40.0f, 1.0f);
    // The tolerance of one pixel allows for the rounding up.
    EXPECT_NEAR(mask->size.y * 600.0f, 20.0f, 1.0f);
    struct Case {
        const char* where;
        math::Vec2 at;
        bool hit;
    };
    // The mask's top left corner is at (0.5, 0.5), so the offsets are pixels within the picture:
    // column 5 is in the opaque half, column 35 in the transparent one.
    const Case cases[] = {
        {"the opaque left half", {0.5f + 5.0f / 800.0f, 0.5f + 10.0f / 600.0f}, true},
        {"the transparent right half", {0.5f + 35.0f / 800.0f, 0.5f + 10.0f / 600.0f}, false},
        {"outside the picture", {0.45f, 0.5f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        EXPECT_EQ(mask->HitTest(c.at), c.hit);
    }
}

TEST_F(ClickMaskTest, AMaskWithoutItsPictureIsNeverHit)
{
    hom::HOMItemClickMask* mask = Mask("missing.png");
    EXPECT_FALSE(initialised);
    // The mask gets a real rectangle from (0.5, 0.5) to about (0.55, 0.533), and the point tested
    // lies inside it. The miss is therefore due to the picture and not to an empty size.
    mask->SetRectFromPixels(400, 300, 40, 20);
    EXPECT_FALSE(mask->HitTest({0.51f, 0.51f}));
}

} // namespace
