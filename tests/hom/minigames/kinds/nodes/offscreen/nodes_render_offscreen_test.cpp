// The paths of a node path drawn for real on the offscreen device (64 x 64
// pixels) and read back: a link between two nodes as a quad of the path
// picture, and as a textured line for a kind that asks for lines; the
// nodes stand over their paths and nothing is drawn where no link runs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/render/graphics.h"
#include "engine/ui/sprites/sprite_set.h"
#include "hom/items/hom_item_factory.h"
#include "hom/items/kinds/hom_item_sprite.h"
#include "hom/minigames/hom_minigame_factory.h"
#include "hom/minigames/kinds/nodes/hom_minigame_nodepath.h"
#include "hom/minigames/hom_game_item.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/items/item_list_data.h"
#include "hom/tables/minigames/minigame_data.h"
#include "tests/engine/render/image_env.h"
#include "tests/hom/items/item_kit.h"
#include "tests/hom/support/design_rows.h"
#include "tests/support/image_fixtures.h"
#include "tests/support/memory_script_source.h"
#include "tests/support/log_capture.h"
#include "tests/support/picture_images.h"

namespace {

constexpr uint32_t kBlack = 0xFF000000u;
constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr uint32_t kRed = 0xFFFF0000u;
constexpr uint32_t kBlue = 0xFF0000FFu;

// Three places: a row across the middle and one above its left end.
constexpr const char* kRow = R"(
Waypoints = {
  { UID = 1, Pos = { 0.25, 0.5 } }, { UID = 2, Pos = { 0.75, 0.5 } }, { UID = 3, Pos = { 0.25, 0.2 } },
}
Links = { { LinkFrom = 1, LinkTo = 2 }, { LinkFrom = 2, LinkTo = 3 } }
)";

// The node path drawing its paths as textured lines.
class LinedPath : public hom::HOMMinigameNodePath {
public:
    using HOMMinigameNodePath::HOMMinigameNodePath;
    // The only difference from the plain node path, so the two cases of the test compare the two
    // ways of drawing and nothing else.
    bool UsesTexturedLines() override { return true; }
};

hom::HOMMinigameBase* MakeLined(hom::HOMRoom* room) { return new LinedPath(room); }

// Make builds a fresh room and game, DrawFrame renders that room once, and Pixel samples the
// result. SetUp must have installed the sprites, the layout and the item list before Make reads a
// row that names them.
class NodesRenderOffscreenTest : public image_test::ImageEnv {
protected:
    void SetUp() override
    {
        ImageEnv::SetUp();
        // A fatal failure inside the base SetUp leaves only that function, so it has to be checked
        // here before the device is used.
        if (HasFatalFailure())
            return;
        // The registry is pointed at a member of this fixture, so TearDown takes it out again
        // before the set is destroyed.
        ui::SpriteRegistry::Install(&set);
        const struct {
            const char* name;
            uint32_t side;
            uint32_t argb;
        } pictures[] = {{"rope", 8, kWhite}, {"cord", 8, kRed}, {"peg", 4, kBlue}};
        // Each picture is one solid colour, so a pixel read back tells which picture was drawn
        // there.
        for (const auto& p : pictures) {
            const std::string file = std::string("lines/") + p.name + ".png";
            Write(file, testkit::MakePng(testkit::SolidPicture(p.side, p.side, p.argb), testkit::PngOptions()));
            ASSERT_NE(set.AddInstance(p.name, file, 1, 0, false, false, 0, 0, true, 0, false), nullptr) << p.name;
        }
        files.Put("layouts/row.lua", kRow);
        hom::RegisterSpriteKinds(hom::HOMItemFactory::Get());
        hom::HOMMinigameFactory::Instance().Register("test_lined_path", &MakeLined, true);
        homkit::ReadRows<hom::ItemListData>("ItemList = { { Name = 'pegs', Item = 'peg' } }");
    }
    void TearDown() override
    {
        // The game was made over the room's pointer and goes first; the sprite set is uninstalled
        // once neither needs it.
        game.reset();
        room.reset();
        ui::SpriteRegistry::Install(nullptr);
        ImageEnv::TearDown();
    }

    void Make(const std::string& type, const std::string& line)
    {
        // A second call in the same test must drop the old game before the assignment below
        // destroys its room.
        game.reset();
        room = std::make_unique<hom::HOMRoom>();
        // The line argument goes into CustomData, which names the picture the path is drawn with.
        homkit::ReadRows<hom::MinigameData>("Minigames = { { Name = 'chart', Type = '" + type +
                                            "', ItemList = 'pegs', Layout = 'row', CustomData = '" + line +
                                            "', Parameters = 'StartID[1],EndID[3],PathSize[6]' } }");
        const hom::MinigameInfo* row = hom::MinigameData::Get().Find("chart");
        ASSERT_NE(row, nullptr);
        game.reset(dynamic_cast<hom::HOMMinigameNodePath*>(
            hom::HOMMinigameFactory::Instance().Create(row->Type, row, room.get(), nullptr)));
        ASSERT_NE(game, nullptr);
        game->Open();
        ASSERT_EQ(game->nodes.size(), 3u);
        // Sorted after Open, so the nodes and paths the game has added take their places in the
        // drawing order.
        room->SortItems(true);
    }
    void DrawFrame()
    {
        ASSERT_TRUE(Begin(kBlack));
        Graphics::Get()->SetDefaultStates();
        // Only the room is rendered; the game's nodes and paths reach the screen through it.
        room->Render({0.0f, 0.0f}, 1.0f);
        End();
    }
    // kBlack has only its alpha bits set, so the OR forces the alpha to opaque and lets the result
    // be compared with the colour constants.
    uint32_t Pixel(uint32_t x, uint32_t y) const { return Screen(x, y, 1, 1)[0] | kBlack; }
    // Compares blue, green and red with a tolerance of 3 each: 0xFF against 0xFC passes, 0xFF
    // against 0xFB does not. Alpha is left out.
    static bool Close(uint32_t a, uint32_t b)
    {
        for (int shift : {0, 8, 16})
            if (std::abs(static_cast<int>((a >> shift) & 0xFFu) - static_cast<int>((b >> shift) & 0xFFu)) > 3)
                return false;
        return true;
    }

    itemkit::ScreenSize screen{image_test::kScreen, image_test::kScreen};
    testkit::MemoryScriptSource files;
    testkit::LogCapture log;
    ui::SpriteSet set;
    std::unique_ptr<hom::HOMRoom> room;
    std::unique_ptr<hom::HOMMinigameNodePath> game;
};

TEST_F(NodesRenderOffscreenTest, PathsAreDrawnAsQuadsOrTexturedLinesBehindTheNodes)
{
    // On the 64-pixel screen place 1 lies at (16, 32), place 2 at (48, 32) and place 3 near (16,
    // 13). The link from 1 to 2 thus runs along y = 32, with (32, 32) at its middle and (24, 32) a
    // quarter of the way along.
    struct Case {
        const char* type;
        const char* line;
        uint32_t colour;
    };
    const Case cases[] = {
        {"nodepath", "rope", kWhite},
        {"test_lined_path", "cord", kRed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        Make(c.type, c.line);
        // An ASSERT that fails inside Make returns only from Make, and the game may then be null.
        ASSERT_FALSE(HasFatalFailure());
        DrawFrame();
        // Sampled before the click, so the colour found at the same pixel later must come from the
        // new link.
        EXPECT_EQ(Pixel(32, 32), kBlack) << "no link yet";
        hom::HOMGameItem click(game->nodes[1]->item);
        ASSERT_EQ(game->OnItemClick(&click), 1);
        ASSERT_EQ(game->GetCurrentPath()->links.size(), 1u);
        DrawFrame();
        EXPECT_TRUE(Close(Pixel(32, 32), c.colour)) << std::hex << Pixel(32, 32);
        EXPECT_TRUE(Close(Pixel(24, 32), c.colour)) << std::hex << Pixel(24, 32);
        // This pixel is also about the middle of the line from place 2 to place 3, (48, 32) to
        // (16, 12.8), so it shows as well that the second link is not drawn before it is laid.
        EXPECT_EQ(Pixel(32, 22), kBlack) << "thin: nothing far above the link";
        EXPECT_EQ(Pixel(16, 20), kBlack) << "no link to the third place";
        EXPECT_TRUE(Close(Pixel(16, 32), kBlue)) << "the node over its path: " << std::hex << Pixel(16, 32);
    }
}

} // namespace
