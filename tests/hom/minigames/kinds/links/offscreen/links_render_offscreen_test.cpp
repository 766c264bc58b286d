// The lines of a links minigame drawn for real on the offscreen device
// (64 x 64 pixels) and read back: two links that cross are drawn darkened
// with DarkenIntersect, with the "_alt" line picture with AltIntersectImage
// (the main picture when there is no "_alt" one), and plain without
// either; a link that crosses nothing stays plain. In a link trace the
// traced links take the "_alt" picture, and a step back gives it back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/render/graphics.h"
#include "engine/ui/sprites/sprite_set.h"
#include "hom/items/hom_item_factory.h"
#include "hom/items/kinds/hom_item_sprite.h"
#include "hom/minigames/hom_game_item.h"
#include "hom/minigames/hom_minigame_factory.h"
#include "hom/minigames/kinds/links/hom_item_links.h"
#include "hom/minigames/kinds/links/hom_minigame_links.h"
#include "hom/minigames/kinds/links/hom_minigame_linktrace.h"
#include "hom/rooms/hom_layout.h"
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

// Colours hold alpha in the top byte, then red, green and blue, and all four are opaque.
constexpr uint32_t kBlack = 0xFF000000u;
constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr uint32_t kRed = 0xFFFF0000u;
constexpr uint32_t kBlue = 0xFF0000FFu;

// Two diagonals that cross in the middle, and the left side, which crosses nothing.
constexpr const char* kCross = R"(
Waypoints = {
  { UID = 1, Pos = { 0.25, 0.25 } }, { UID = 2, Pos = { 0.75, 0.75 } },
  { UID = 3, Pos = { 0.25, 0.75 } }, { UID = 4, Pos = { 0.75, 0.25 } },
}
Links = { { LinkFrom = 1, LinkTo = 2 }, { LinkFrom = 3, LinkTo = 4 }, { LinkFrom = 1, LinkTo = 3 } }
)";

// A line across the middle and up the right side from its end.
constexpr const char* kCorner = R"(
Waypoints = {
  { UID = 1, Pos = { 0.25, 0.5 } }, { UID = 2, Pos = { 0.75, 0.5 } }, { UID = 3, Pos = { 0.75, 0.125 } },
}
Links = { { LinkFrom = 1, LinkTo = 2 }, { LinkFrom = 2, LinkTo = 3 } }
)";

// The shared links code with nothing to win: IsSolved stays false, so no win can start a fade and
// change the lines while pixels are being read.
class PlainLinks : public hom::HOMMinigameLinksBase {
public:
    using HOMMinigameLinksBase::HOMMinigameLinksBase;
    bool IsSolved() override { return false; }
};

// The factory is given a plain function to call, so the constructor is wrapped in one.
hom::HOMMinigameBase* MakePlain(hom::HOMRoom* room) { return new PlainLinks(room); }

class LinksRenderOffscreenTest : public image_test::ImageEnv {
protected:
    void SetUp() override
    {
        ImageEnv::SetUp();
        // A fatal assertion leaves just the function it stands in. Without this check the set up
        // would go on after the base class had failed.
        if (HasFatalFailure())
            return;
        // The registry holds a pointer to the fixture's set, so TearDown takes it out again before
        // the set is destroyed.
        ui::SpriteRegistry::Install(&set);
        // "rope" has an "_alt" picture and "cord" has none, which is what the fallback case needs.
        // Both lines are white, so darkening and the red alternate are easy to tell apart, and the
        // blue peg differs from them all.
        const struct {
            const char* name;
            uint32_t side;
            uint32_t argb;
        } pictures[] = {{"rope", 8, kWhite}, {"rope_alt", 8, kRed}, {"cord", 8, kWhite}, {"peg", 4, kBlue}};
        for (const auto& p : pictures) {
            const std::string file = std::string("lines/") + p.name + ".png";
            Write(file, testkit::MakePng(testkit::SolidPicture(p.side, p.side, p.argb), testkit::PngOptions()));
            ASSERT_NE(set.AddInstance(p.name, file, 1, 0, false, false, 0, 0, true, 0, false), nullptr) << p.name;
        }
        files.Put("layouts/cross.lua", kCross);
        files.Put("layouts/corner.lua", kCorner);
        hom::RegisterSpriteKinds(hom::HOMItemFactory::Get());
        // The type name must match the one in the rows written by Make, since the factory finds
        // the kind by it.
        hom::HOMMinigameFactory::Instance().Register("test_plain_links", &MakePlain, true);
        homkit::ReadRows<hom::ItemListData>("ItemList = { { Name = 'pegs', Item = 'peg' } }");
    }
    void TearDown() override
    {
        // The game was created with a pointer to the room, so it goes first. The sprites are taken
        // away once nothing that draws them is left.
        game.reset();
        room.reset();
        ui::SpriteRegistry::Install(nullptr);
        ImageEnv::TearDown();
    }

    void Make(const std::string& parameters, const std::string& line)
    {
        // Make runs several times in one test. The old game goes before the room it was built in
        // is replaced.
        game.reset();
        room = std::make_unique<hom::HOMRoom>();
        homkit::ReadRows<hom::MinigameData>("Minigames = { { Name = 'strings', Type = 'test_plain_links', "
                                            "ItemList = 'pegs', Layout = 'cross', CustomData = '" + line +
                                            "', Parameters = '" + parameters + "' } }");
        const hom::MinigameInfo* row = hom::MinigameData::Get().Find("strings");
        ASSERT_NE(row, nullptr);
        // The cast gives null if the factory returned nothing or another kind, and the assertion
        // below then stops the test.
        game.reset(dynamic_cast<PlainLinks*>(
            hom::HOMMinigameFactory::Instance().Create(row->Type, row, room.get(), nullptr)));
        ASSERT_NE(game, nullptr);
        game->Open();
        ASSERT_EQ(game->links.size(), 3u);
        // The items are put in drawing order before the first frame; the test reads a node's
        // colour where its lines begin, so the node must come out on top.
        room->SortItems(true);
    }
    void DrawFrame()
    {
        ASSERT_TRUE(Begin(kBlack));
        Graphics::Get()->SetDefaultStates();
        room->Render({0.0f, 0.0f}, 1.0f);
        End();
    }
    // Alpha is forced to opaque, so comparisons depend on the three colour channels and not on
    // what the target holds in its top byte.
    uint32_t Pixel(uint32_t x, uint32_t y) const { return Screen(x, y, 1, 1)[0] | kBlack; }
    static bool Close(uint32_t a, uint32_t b)
    {
        // Red, green and blue may each be off by up to 3 of 255, which allows for rounding in
        // blending. An expected 0x80, or 128, accepts 125 to 131.
        for (int shift : {0, 8, 16})
            if (std::abs(static_cast<int>((a >> shift) & 0xFFu) - static_cast<int>((b >> shift) & 0xFFu)) > 3)
                return false;
        return true;
    }

    // A link trace over the corner, its pegs named by waypoint.
    std::unique_ptr<hom::HOMMinigameLinkTrace> MakeTrace()
    {
        // The same item is listed three times. The CustomData numbers are the UIDs of the corner
        // layout, so each waypoint gets its own peg.
        homkit::ReadRows<hom::ItemListData>("ItemList = { { Name = 'dots', Item = 'peg', CustomData = '1' }, "
                                            "{ Name = 'dots', Item = 'peg', CustomData = '2' }, "
                                            "{ Name = 'dots', Item = 'peg', CustomData = '3' } }");
        homkit::ReadRows<hom::MinigameData>("Minigames = { { Name = 'trace', Type = 'linktrace', ItemList = 'dots', "
                                            "Layout = 'corner', CustomData = 'rope' } }");
        const hom::MinigameInfo* row = hom::MinigameData::Get().Find("trace");
        // The trace is built in the fixture's room, which the calling test has to create first.
        // The caller owns the result, and it is null if the kind was wrong.
        std::unique_ptr<hom::HOMMinigameLinkTrace> made(dynamic_cast<hom::HOMMinigameLinkTrace*>(
            hom::HOMMinigameFactory::Instance().Create(row->Type, row, room.get(), nullptr)));
        if (made)
            made->Open();
        return made;
    }
    int32_t ClickSlot(hom::HOMMinigameLinkTrace& trace, int32_t uid)
    {
        for (auto* node : trace.nodes)
            if (node->slot->UID == uid) {
                hom::HOMGameItem click(node->item);
                return trace.OnItemClick(&click);
            }
        // A waypoint without a node answers -1, which cannot be mistaken for the 1 of an accepted
        // click.
        return -1;
    }

    // Members are destroyed from the last to the first: the game before its room, and the room
    // before the sprite set.
    itemkit::ScreenSize screen{image_test::kScreen, image_test::kScreen};
    testkit::MemoryScriptSource files;
    testkit::LogCapture log;
    ui::SpriteSet set;
    std::unique_ptr<hom::HOMRoom> room;
    std::unique_ptr<PlainLinks> game;
};

TEST_F(LinksRenderOffscreenTest, CrossingLinksAreDarkenedOrDrawnWithTheAlternatePicture)
{
    struct Case {
        const char* parameters;
        const char* line;
        uint32_t crossing;
    };
    // Half of white is about 0x80. With both settings the alternate replaces the darkening: the
    // red keeps its full strength, and "cord", which has no alternate, is drawn in full white
    // rather than grey. AltIntersectImage without DarkenIntersect changes nothing.
    const Case cases[] = {
        {"DarkenIntersect", "rope", 0xFF808080u},
        {"DarkenIntersect,AltIntersectImage", "rope", kRed},
        {"DarkenIntersect,AltIntersectImage", "cord", kWhite},
        {"", "rope", kWhite},
        {"AltIntersectImage", "rope", kWhite},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.parameters) + " " + c.line);
        Make(c.parameters, c.line);
        // A fatal assertion inside Make returns to this loop, so the test has to stop here before
        // it draws a game that was not made.
        ASSERT_FALSE(HasFatalFailure());
        DrawFrame();
        // On each diagonal, between its end and the crossing.
        EXPECT_TRUE(Close(Pixel(24, 24), c.crossing)) << std::hex << Pixel(24, 24);
        // On 64 pixels, 0.25 is 16 and 0.75 is 48. This diagonal runs from (16, 48) to (48, 16),
        // so x and y add up to 64 along it, as 24 and 40 do. The first diagonal has x equal to y.
        EXPECT_TRUE(Close(Pixel(24, 40), c.crossing)) << std::hex << Pixel(24, 40);
        EXPECT_TRUE(Close(Pixel(16, 32), kWhite)) << "the side crosses nothing: " << std::hex << Pixel(16, 32);
        // The right side, opposite the linked left one, has no link. The background is compared
        // exactly, with no tolerance.
        EXPECT_EQ(Pixel(48, 32), kBlack) << "no line there";
        EXPECT_TRUE(Close(Pixel(16, 16), kBlue)) << "the node over its lines: " << std::hex << Pixel(16, 16);
    }
}

TEST_F(LinksRenderOffscreenTest, TracedLinksAreDrawnWithTheAlternatePictureUntilSteppedBack)
{
    // Make is not used in this test, so the room is created here, ahead of MakeTrace, which hands
    // it to the factory.
    room = std::make_unique<hom::HOMRoom>();
    auto trace = MakeTrace();
    ASSERT_NE(trace, nullptr);
    ASSERT_EQ(trace->links.size(), 2u);
    room->SortItems(true);
    // On the middle line, and on the right side half way up.
    const auto middle = [this] { return Pixel(32, 32); };
    // The right side runs from (48, 32) up to (48, 8), so its middle is y = 20. Both helpers read
    // the screen anew on each call and so show the latest frame drawn.
    const auto side = [this] { return Pixel(48, 20); };

    DrawFrame();
    EXPECT_TRUE(Close(middle(), kWhite)) << std::hex << middle();
    EXPECT_TRUE(Close(side(), kWhite)) << std::hex << side();

    // The first click picks the starting node and traces nothing. The second, on its neighbour,
    // traces the link between the two.
    ASSERT_EQ(ClickSlot(*trace, 1), 1);
    ASSERT_EQ(ClickSlot(*trace, 2), 1);
    DrawFrame();
    EXPECT_TRUE(Close(middle(), kRed)) << "traced: " << std::hex << middle();
    EXPECT_TRUE(Close(side(), kWhite)) << "not yet traced: " << std::hex << side();

    // Clicking the node where the trace now ends takes the last link back. The click is accepted
    // like the others, with 1.
    ASSERT_EQ(ClickSlot(*trace, 2), 1);
    DrawFrame();
    EXPECT_TRUE(Close(middle(), kWhite)) << "stepped back: " << std::hex << middle();
    trace.reset();
}

} // namespace
