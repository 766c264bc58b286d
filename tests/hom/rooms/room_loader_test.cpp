// Reading scene files: the room size and its defaults, and the authoring
// faults in layer names that the developer checks report without dropping
// the layer; and where room layouts are looked for.
#include <gtest/gtest.h>

#include <string>

#include "engine/util/log.h"
#include "hom/rooms/hom_room_loader.h"
#include "tests/hom/rooms/room_kit.h"

namespace {

// Most tests put a short Lua text under a script path, load it through the room loader, and
// compare the resulting scene and the captured log lines with what is expected. The files and the
// log belong to the base fixture, and Read is the shared way in. The thumbnail test asks for rooms
// by name instead and watches how often the scene file is read. The path test is plain string work
// and needs no fixture.
class RoomLoaderTest : public roomkit::RoomTest {
protected:
    // The load is checked with EXPECT because an ASSERT cannot be used in a function that returns
    // a value; after a failed load the caller still gets a scene to examine.
    hom::RoomScene Read(const std::string& text, bool checks)
    {
        files.Put("rooms/probe.lua", text);
        hom::RoomScene scene;
        EXPECT_TRUE(hom::LoadRoomScene("rooms/probe.lua", scene, checks));
        return scene;
    }
};

TEST_F(RoomLoaderTest, TheRoomSizeDefaultsToTheScreen)
{
    hom::RoomScene scene = Read("Layers = {}", false);
    EXPECT_EQ(scene.width, 800);
    EXPECT_EQ(scene.height, 600);
    // A width of 0 counts as not given and falls back to 800, while 900 is kept although it
    // exceeds the default height.
    scene = Read("Info = { Width = 0, Height = 900 }", false);
    EXPECT_EQ(scene.width, 800);
    EXPECT_EQ(scene.height, 900);
    hom::RoomScene missing;
    EXPECT_FALSE(hom::LoadRoomScene("rooms/none.lua", missing, false));
}

TEST_F(RoomLoaderTest, ALayerWiderThanItsImageIsReportedAndKept)
{
    // The text gives no ImageWidth, so it counts as 0 and 1366 is greater. The report comes even
    // with the name checks switched off.
    const hom::RoomScene scene = Read("Layers = { { Name = \"wide\", Width = 1366, LayerID = 3, Localized = 1 } }", false);
    ASSERT_EQ(scene.layers.size(), 1u);
    EXPECT_EQ(scene.layers[0].layer, 3);
    EXPECT_TRUE(scene.layers[0].localized);
    EXPECT_TRUE(scene.layers[0].fromLayout);
    EXPECT_EQ(log.Count("wide: Width = 1366 is greater than ImageWidth = 0. Is this correct?", util::MSG_BADDATA), 1);
}

TEST_F(RoomLoaderTest, NameChecksReportAuthoringFaults)
{
    struct Case {
        const char* name;
        const char* fault;
    };
    const Case cases[] = {
        {"_lamp", "_lamp: Leading underscore detected in name!!"},
        {"lamp_", "lamp_: Trailing underscore detected in name!!"},
        {"old__lamp", "old__lamp: Double underscore detected in name!!"},
        {"lamp copy", "lamp copy: Space detected in name!!"},
        {"lamp Copy", "lamp Copy: Item copy name detected!!"},
        {"lamp[sprite", "lamp[sprite: Missing close bracket detected!!"},
        {"lamp[sprite]x", "lamp[sprite]x: Closing bracket is not the last character of item name!!"},
        {"lampsprite]", "lampsprite]: Missing opening bracket detected!!"},
    };
    for (const Case& c : cases) {
        log.Clear();
        const hom::RoomScene scene = Read(std::string("Layers = { { Name = \"") + c.name + "\" } }", true);
        EXPECT_EQ(scene.layers.size(), 1u) << c.name;
        EXPECT_EQ(log.Count(c.fault, util::MSG_BADDATA), 1) << log.All();
    }
    log.Clear();
    Read("Layers = { { Name = \"_lamp\" } }", false);
    EXPECT_EQ(log.Count("Leading underscore"), 0);
}

TEST_F(RoomLoaderTest, AThumbnailIsTheBackmostPictureAndIsRemembered)
{
    std::string image;
    // The 9s make sure that a 0 afterwards was written by the call.
    math::Vec2 offset{9.0f, 9.0f};
    math::Vec2 scale;
    ASSERT_TRUE(hom::GetRoomImage("Study", image, hom::kRoomThumbnail, &offset, &scale));
    EXPECT_EQ(image, "rooms/back.png");
    EXPECT_FLOAT_EQ(offset.x, 0.0f);
    EXPECT_FLOAT_EQ(scale.x, 1.0f);
    // The count is taken after the first request, so a second request that opened the scene again
    // would raise it.
    const int reads = files.Reads("rooms/study.lua");
    ASSERT_TRUE(hom::GetRoomImage("Study", image, hom::kRoomThumbnail, nullptr, nullptr));
    EXPECT_EQ(files.Reads("rooms/study.lua"), reads);
    // Icons and previews are sprites of their own only.
    EXPECT_FALSE(hom::GetRoomImage("Study", image, hom::kRoomIcon, nullptr, nullptr));
    EXPECT_FALSE(hom::GetRoomImage("Nowhere", image, hom::kRoomThumbnail, nullptr, nullptr));
}

TEST(RoomLayoutPath, BareNamesLiveInTheLayoutFolder)
{
    EXPECT_EQ(hom::RoomLayoutPath("room1"), "layouts/room1.lua");
    EXPECT_EQ(hom::RoomLayoutPath("cellar/room1"), "cellar/room1.lua");
    // An extension already present is kept, but the missing folder is still added.
    EXPECT_EQ(hom::RoomLayoutPath("room1.lua"), "layouts/room1.lua");
    EXPECT_EQ(hom::RoomLayoutPath("cellar/room1.luac"), "cellar/room1.luac");
}

} // namespace
