// A fixture board with decorations, loaded from its file and drawn for real
// on the offscreen device (64 x 64 pixels) and read back: the background
// over the screen, a deco of layer 4 under the tiles, one of the default
// layer over them, a tile of the upper layer over the one below, and a
// parallel shuffle drawn in place of the layers.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "hom/tabletop/table_shuffle.h"
#include "tests/engine/render/image_env.h"
#include "tests/hom/tabletop/table_kit.h"
#include "tests/support/image_fixtures.h"

namespace {

constexpr uint32_t kBlack = 0xFF000000u;
constexpr uint32_t kGreen = 0xFF00FF00u;
constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr uint32_t kYellow = 0xFFFFFF00u;
constexpr uint32_t kRed = 0xFFFF0000u;
constexpr uint32_t kBlue = 0xFF0000FFu;

// Tiles of value 1 are white, others yellow.
class PaintedTable : public tablekit::KitTable {
public:
    tabletop::TableTile* CreateTile(const std::string& name, int32_t value) override
    {
        tabletop::TableTile* tile = KitTable::CreateTile(name, value);
        tile->face.Create(value == 1 ? "cards/white.png" : "cards/yellow.png", {0.0f, 0.0f}, {1.0f, 1.0f}, false);
        return tile;
    }
};

// Cells of 16 x 16 pixels: a white tile on pixels 0..15 and one on 32..47
// of the top row, a yellow tile of layer 1 on 8..23 x 8..23; a red deco
// under the tiles on 8..23 x 40..55 beside nothing and a blue one over them
// on 40..55 x 8..23.
constexpr const char* kBoard = R"(TableTop = {
   Width = 7, Height = 7, Background = "cards/green.png",
   Layers = {
      { Tiles = { { X = 0, Y = 0, Name = "card", Value = 1 }, { X = 4, Y = 0, Name = "card", Value = 1 } } },
      { Tiles = { { X = 1, Y = 1, Name = "card", Value = 2 } } },
   },
   Decos = {
      { Pos = { 0.625, 0.125 }, Image = "cards/blue.png" },
      { Pos = { 0.125, 0.625 }, Image = "cards/red.png", Layer = 4 },
      { Pos = { 0.0, 0.125 }, Image = "cards/red.png", Layer = 4 },
   },
})";

class TableRenderOffscreenTest : public image_test::ImageEnv {
protected:
    void SetUp() override
    {
        ImageEnv::SetUp();
        if (HasFatalFailure())
            return;
        for (const auto& [name, colour] : {std::pair{"green", kGreen}, std::pair{"white", kWhite},
                                           std::pair{"yellow", kYellow}, std::pair{"red", kRed},
                                           std::pair{"blue", kBlue}}) {
            testkit::Picture picture;
            picture.width = picture.height = 16;
            picture.argb.assign(16 * 16, colour);
            Write(std::string("cards/") + name + ".png", testkit::MakePng(picture, testkit::PngOptions()));
        }
        ASSERT_TRUE(dir_.WriteFile("boards/fixture.lua", kBoard));
    }
    void TearDown() override
    {
        table.reset();
        ImageEnv::TearDown();
    }

    void Draw()
    {
        ASSERT_TRUE(Begin(kBlack));
        table->Render(false);
        End();
    }
    uint32_t Pixel(uint32_t x, uint32_t y) const { return Screen(x, y, 1, 1)[0] | kBlack; }

    std::unique_ptr<PaintedTable> table = std::make_unique<PaintedTable>();
};

TEST_F(TableRenderOffscreenTest, DecosLieUnderOrOverTheTilesByLayer)
{
    table->SetCellSize({0.25f, 0.25f});
    ASSERT_TRUE(table->Load("boards/fixture.lua"));
    ASSERT_EQ(table->Decos().size(), 3u);
    Draw();
    ASSERT_FALSE(HasFatalFailure());
    struct Case {
        uint32_t x, y, colour;
        const char* why;
    };
    for (const Case& c : {Case{60, 60, kGreen, "the background covers the screen"},
                          Case{4, 4, kWhite, "a tile of layer 0"},
                          Case{20, 20, kYellow, "the tile of layer 1 over the one below"},
                          Case{12, 12, kYellow, "the tile of layer 1 over the one below"},
                          Case{12, 44, kRed, "a deco of layer 4 where no tile is"},
                          Case{2, 12, kWhite, "a deco of layer 4 under a tile"},
                          Case{36, 4, kWhite, "a tile beside the deco above it"},
                          Case{44, 12, kBlue, "a deco of the default layer over a tile"},
                          Case{50, 20, kBlue, "a deco of the default layer"}}) {
        EXPECT_EQ(Pixel(c.x, c.y), c.colour) << c.x << ", " << c.y << ": " << c.why << std::hex << " " << Pixel(c.x, c.y);
    }
}

TEST_F(TableRenderOffscreenTest, AShuffleIsDrawnInPlaceOfTheLayers)
{
    table->SetCellSize({0.25f, 0.25f});
    ASSERT_TRUE(table->Load("boards/fixture.lua"));
    auto shuffle = std::make_unique<tabletop::TableShuffleParallel>();
    shuffle->AddTile(table->TileAt(0, 0), true);
    shuffle->Start({0.75f, 0.75f}, 100.0f);
    table->StartShuffle(std::move(shuffle));
    table->Tick(0.05f); // there at once; it rests on the point
    ASSERT_NE(table->GetShuffle(), nullptr);
    Draw();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(Pixel(52, 52), kWhite) << "the gathered tile at the point";
    EXPECT_EQ(Pixel(4, 4), kGreen) << "its place is empty";
    EXPECT_EQ(Pixel(20, 20), kGreen) << "tiles outside the shuffle are not drawn";
    EXPECT_EQ(Pixel(44, 12), kBlue) << "decos still are";
    for (int frame = 0; frame < 100 && table->GetShuffle(); ++frame)
        table->Tick(0.05f);
    ASSERT_EQ(table->GetShuffle(), nullptr);
    Draw();
    EXPECT_EQ(Pixel(4, 4), kWhite) << "back on its place";
}

} // namespace
