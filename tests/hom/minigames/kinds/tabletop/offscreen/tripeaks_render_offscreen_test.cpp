// Tripeaks cards drawn for real on the offscreen device (64 x 64 pixels,
// cells of 16 x 16) through the room that shows the table, and read back:
// faces with their shadows beside them, the selection frame centred on a
// selected card at its own size, the deck's back while its bag lasts, and a
// dealt card that is not drawn while it waits for its turn.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/graphics.h"
#include "engine/ui/sprites/sprite_set.h"
#include "hom/minigames/hom_minigame_factory.h"
#include "hom/minigames/kinds/tabletop/hom_item_tabletop.h"
#include "hom/minigames/kinds/tabletop/hom_minigame_tripeaks.h"
#include "hom/minigames/kinds/tabletop/hom_tripeaks_table.h"
#include "hom/minigames/kinds/tabletop/hom_tripeaks_tile.h"
#include "hom/minigames/kinds/tabletop/tripeaks_data.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/items/item_data.h"
#include "hom/tables/minigames/minigame_data.h"
#include "hom/tabletop/table_layer.h"
#include "tests/engine/render/image_env.h"
#include "tests/hom/items/item_kit.h"
#include "tests/hom/support/design_rows.h"
#include "tests/support/image_fixtures.h"
#include "tests/support/log_capture.h"
#include "tests/support/memory_script_source.h"
#include "tests/support/picture_images.h"

namespace {

// Builds a small tripeaks game from rows and a board held in memory, draws it through its room and
// compares single pixels. Each picture is one flat colour, so a pixel's colour tells which picture
// was drawn last at that point. SetUp opens the game, lets the deal land and then gives the cards
// fixed values; the tests change the table, draw a frame and read it back. Black is the clear
// colour and stands for nothing drawn.
constexpr uint32_t kBlack = 0xFF000000u;
constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr uint32_t kYellow = 0xFFFFFF00u;
constexpr uint32_t kGreen = 0xFF00FF00u;
constexpr uint32_t kBlue = 0xFF0000FFu;
constexpr uint32_t kRed = 0xFFFF0000u;

// Two cards on the top row at pixels 0..15 and 32..47; the pile card at the
// bottom left, the deck at the bottom right.
constexpr const char* kBoard =
    "TableTop = { Width = 7, Height = 7, Layers = { { Tiles = { { X = 0, Y = 0, Name = 'card' }, { X = 4, Y = 0, "
    "Name = 'card' } } } } }";

// Holds the game and everything it is built on. The game is declared after the room and the sprite
// set, so it would also be destroyed before them. The pointers table, a and b are borrowed from
// the game and must not be used once TearDown has reset it.
class TripeaksRenderOffscreenTest : public image_test::ImageEnv {
protected:
    void SetUp() override
    {
        ImageEnv::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so it has to be asked
        // for here before going on.
        if (HasFatalFailure())
            return;
        // Installed before the game opens, so the sprite names in its row can be found. TearDown
        // takes it out again before the set is destroyed.
        ui::SpriteRegistry::Install(&set);
        const struct {
            const char* name;
            uint32_t side;
            uint32_t argb;
        } pictures[] = {{"back", 16, kGreen},      {"c001_001", 16, kWhite}, {"c001_002", 16, kYellow},
                        {"shadow", 16, kBlue},     {"frame", 8, kRed}};
        for (const auto& p : pictures) {
            const std::string file = std::string("cards/") + p.name + ".png";
            Write(file, testkit::MakePng(testkit::SolidPicture(p.side, p.side, p.argb), testkit::PngOptions()));
            ASSERT_NE(set.AddInstance(std::string("cards/") + p.name, file, 1, 0, false, false, 0, 0, true, 0, false),
                      nullptr)
                << p.name;
        }
        files.Put("boards/two.lua", kBoard);
        homkit::ReadRows<hom::ItemData>("Items = {}");
        // With no duration and no delay the flights land within a few ticks, and Settle stays
        // short.
        homkit::ReadRows<hom::TripeaksAnimData>("Anim = { { Name = 'deal', Duration = 0 }, { Name = 'deal_stack', "
                                                "Duration = 0 }, { Name = 'slide', Duration = 0 }, { Name = "
                                                "'undeal', Duration = 0 } }");
        // The face name is a prefix to which suit and rank are added, so value 1 shows
        // cards/c001_001 and value 2 cards/c001_002. Both match the sprites added above.
        homkit::ReadRows<hom::TripeaksData>(
            "Tripeaks = { { Name = 'two', File = 'boards/two.lua', CardBack = 'cards/back', CardFace = 'cards/c', "
            "CardShadow = 'cards/shadow', CardSelection = 'cards/frame', ShadowX = 4, ShadowY = 4 } }");
        homkit::ReadRows<hom::MinigameData>("Minigames = { { Name = 'cards', Type = 'tripeaks', CustomData = 'two' } }");
        const hom::MinigameInfo* row = hom::MinigameData::Get().Find("cards");
        ASSERT_NE(row, nullptr);
        // The cast gives null for a game of another kind, and the assertion below stops the test
        // there.
        game.reset(dynamic_cast<hom::HOMMinigameTripeaks*>(
            hom::HOMMinigameFactory::Instance().Create(row->Type, row, &room, nullptr)));
        ASSERT_NE(game, nullptr);
        game->Open();
        table = game->GetTripeaksTable();
        ASSERT_NE(table, nullptr);
        // The pile and the layer are read only after the deal has landed.
        Settle();
        ASSERT_EQ(table->pile.size(), 1u);
        a = hom::AsCard(table->GetLayer(0)->TileAt(0, 0));
        // A column is half a card wide, 8 pixels here, so column 4 starts at pixel 32.
        b = hom::AsCard(table->GetLayer(0)->TileAt(4, 0));
        ASSERT_TRUE(a && b);
        // Values are set by hand after the deal, so the colours do not depend on which cards were
        // dealt: a and the pile card are white, b is yellow.
        a->SetValue(1);
        b->SetValue(2);
        table->pile[0]->SetValue(1);
    }
    void TearDown() override
    {
        // Undone in the reverse order of SetUp: the game goes while the sprite registry and the
        // device are still in place.
        game.reset();
        ui::SpriteRegistry::Install(nullptr);
        ImageEnv::TearDown();
    }

    // Ticks as the room ticks the table until it is idle.
    void Settle()
    {
        // At most 100 ticks, 5 seconds of table time, so a table that never comes to rest ends in
        // a failed check and not in an endless loop. A pending recount counts as unrest too.
        for (int i = 0; i < 100 && !(table->IsIdle() && !table->needsRecount); ++i)
            game->tableItem->Tick(0.05f);
    }
    void DrawFrame()
    {
        // A failed assertion leaves only DrawFrame, so the tests ask HasFatalFailure after calling
        // it.
        ASSERT_TRUE(Begin(kBlack));
        Graphics::Get()->SetDefaultStates();
        room.Render({0.0f, 0.0f}, 1.0f);
        End();
    }
    // The alpha bits are forced on, so only red, green and blue are compared with the opaque
    // constants.
    uint32_t Pixel(uint32_t x, uint32_t y) const { return Screen(x, y, 1, 1)[0] | kBlack; }

    itemkit::ScreenSize screen{image_test::kScreen, image_test::kScreen};
    testkit::MemoryScriptSource files;
    testkit::LogCapture log;
    ui::SpriteSet set;
    hom::HOMRoom room;
    std::unique_ptr<hom::HOMMinigameTripeaks> game;
    hom::HOMTripeaksTable* table = nullptr;
    hom::HOMTripeaksTile* a = nullptr;
    hom::HOMTripeaksTile* b = nullptr;
};

TEST_F(TripeaksRenderOffscreenTest, FacesShadowsTheFrameAndTheDeck)
{
    // One card of 16 pixels on a screen of 64 is 16 / 64 = 0.25.
    EXPECT_NEAR(table->cellSize.x, 0.25f, 1e-6f) << "the card back gives the cell";
    b->Select();
    DrawFrame();
    ASSERT_FALSE(HasFatalFailure());
    struct Case {
        uint32_t x, y, colour;
        const char* why;
    };
    // The first card covers 0..15 and its shadow, moved by 4, covers 4..19: (18, 18) lies in the
    // shadow only, while (18, 2) and (2, 18) miss both. The frame is centred on the card at 32..47
    // and covers 36..43, so x = 40 is red and x = 35 still shows the face.
    for (const Case& c : {Case{8, 8, kWhite, "the ace of the first suit"},
                          Case{18, 18, kBlue, "its shadow four pixels down and right"},
                          Case{18, 2, kBlack, "no shadow above the shadow's offset"},
                          Case{2, 18, kBlack, "nor left of it"},
                          Case{33, 1, kYellow, "the two, selected"},
                          Case{40, 8, kRed, "its frame, 8 pixels, centred on it"},
                          Case{35, 8, kYellow, "the face beside the frame"},
                          Case{8, 56, kWhite, "the pile card"},
                          Case{56, 56, kGreen, "the deck shows the card back"},
                          Case{28, 40, kBlack, "nothing between"}}) {
        EXPECT_EQ(Pixel(c.x, c.y), c.colour) << c.x << ", " << c.y << ": " << c.why << std::hex << " " << Pixel(c.x, c.y);
    }
    EXPECT_EQ(log.Count("", util::MSG_ERROR), 0) << log.All();

    // All 52 values, four suits of 13, are taken by number, so the bag ends empty whatever the
    // deal left in it.
    for (int32_t v = 1; v <= 52; ++v)
        table->bag->Take(v);
    DrawFrame();
    EXPECT_EQ(Pixel(56, 56), kBlack) << "an empty deck is not drawn";
}

TEST_F(TripeaksRenderOffscreenTest, ADealtCardWaitsUnseenForItsTurn)
{
    homkit::ReadRows<hom::TripeaksAnimData>("Anim = { { Name = 'deal', Duration = 0.5, Delay = 0.1 } }");
    // Delay index 3 times 0.1 gives a wait of 0.3 s; the tick of 0.25 below leaves 0.05 s of it.
    b->MoveFrom("deal", table->deck, 3);
    game->tableItem->Tick(0.25f);
    DrawFrame();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(Pixel(40, 8), kBlack) << "not on its place";
    // This pixel lies on the deck at 48..63, where the flight starts. A waiting card drawn at its
    // start would turn it yellow.
    EXPECT_EQ(Pixel(50, 50), kGreen) << "nor drawn over the deck while it waits";
    // Three steps: the first ends the wait, the second covers the flight's 0.5 s, and the third
    // leaves a margin so that the landing is over before the frame is drawn.
    game->tableItem->Tick(0.1f);
    game->tableItem->Tick(0.5f);
    game->tableItem->Tick(0.05f);
    EXPECT_FALSE(b->IsAnimating());
    DrawFrame();
    EXPECT_EQ(Pixel(40, 8), kYellow) << "landed on its place";
}

} // namespace
