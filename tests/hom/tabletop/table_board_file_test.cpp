// The board file: what a table writes, that it reads back the same, and
// how it takes missing, empty, unwritable and damaged files.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/util/log.h"
#include "hom/tabletop/table_deco.h"
#include "tests/hom/tabletop/table_kit.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace {

using tablekit::KitTable;

// The text is compared as a whole, so indentation, trailing commas and the six decimals of Pos are
// part of the format. Tiles are listed row by row, which puts (2, 0) before (0, 2), and decos by
// layer.
constexpr const char* kGolden = R"(TableTop =
{
   Width = 15,
   Height = 7,
   Background = "tabletop/felt.png",
   Layers =
   {
      {
         LayerID = 0,
         Tiles =
         {
            {
               X = 2,
               Y = 0,
               Name = "card",
               Value = 7,
            },
            {
               X = 0,
               Y = 2,
               Name = "deck",
               Value = 0,
            },
         },
      },
      {
         LayerID = 1,
         Tiles =
         {
            {
               X = 1,
               Y = 1,
               Name = "card",
               Value = 12,
            },
         },
      },
   },
   Decos =
   {
      {
         Pos = { 0.250000, 0.500000 },
         Image = "tabletop/flower.png",
         Layer = 4,
         Rotation = 1,
      },
      {
         Pos = { 0.000000, 0.000000 },
         Image = "",
         Layer = 5,
         Rotation = 0,
      },
   },
}
)";

// Each test works in a fresh temporary folder that is also the working folder, so plain names such
// as "board.lua" reach the same file through the table and through dir_.
class TableBoardFileTest : public ::testing::Test {
protected:
    // The board of the golden text, built through the table's operations.
    void Fill(KitTable& table)
    {
        // This cell size is what makes the golden text's Width 15 and Height 7.
        table.SetCellSize({0.125f, 0.25f});
        table.SetBackground("tabletop/felt.png");
        ASSERT_NE(table.Put(0, 2, 0, 7), nullptr);
        ASSERT_NE(table.Put(0, 0, 2), nullptr);
        // Put names its tiles "card", so the one with another name is renamed in place. It shows
        // that the name is stored per tile.
        table.GetLayer(0)->TileAt(0, 2)->name = "deck";
        ASSERT_NE(table.Put(1, 1, 1, 12), nullptr);
        tablekit::KitTile* unsaved = table.Put(1, 5, 5, 3);
        ASSERT_NE(unsaved, nullptr);
        // A tile with saved off stands on the board but must not reach the file; the golden text
        // has no tile at (5, 5).
        unsaved->saved = false;
        auto* flower = new tabletop::TableDeco();
        flower->SetImage("tabletop/flower.png");
        flower->position = {0.25f, 0.5f};
        flower->layer = 4;
        flower->SetRotation(1);
        // The default deco is added first but is on layer 5, so the flower on layer 4 comes before
        // it in the file. The table takes over both decos.
        table.AddDeco(new tabletop::TableDeco());
        table.AddDeco(flower);
    }

    // The order of these two members matters: here_ is built from dir_'s path, and being declared
    // later it is destroyed first, before the folder itself goes.
    testkit::TempDir dir_;
    // Board files are read from the program folder.
    testkit::WorkingFolder here_{dir_.Path()};
};

TEST_F(TableBoardFileTest, ABoardSavesAndLoadsBackToTheSameText)
{
    KitTable table;
    Fill(table);
    // A failed ASSERT inside Fill only returns from Fill, so the test has to stop itself here.
    ASSERT_FALSE(HasFatalFailure());
    const std::string path = "board.lua";
    ASSERT_TRUE(table.Save(path));
    EXPECT_EQ(dir_.ReadFile("board.lua"), kGolden);

    KitTable read;
    // A tile that is not in the file, put there to show that loading replaces the old board and
    // does not add to it.
    read.Put(0, 4, 4);
    testkit::LogCapture log;
    ASSERT_TRUE(read.Load(path));
    EXPECT_EQ(log.Count("", util::MSG_BADDATA), 0) << log.All();
    // This table was never given a cell size, so 15 x 7 can only come from the file.
    EXPECT_EQ(read.width, 15);
    EXPECT_EQ(read.height, 7);
    EXPECT_EQ(read.background.name, "tabletop/felt.png");
    ASSERT_EQ(read.LayerCount(), 2);
    EXPECT_EQ(read.GetLayer(0)->CountTiles(), 2) << "the earlier tile was cleared";
    ASSERT_NE(read.GetLayer(1)->TileAt(1, 1), nullptr);
    EXPECT_EQ(read.GetLayer(1)->TileAt(1, 1)->value, 12);
    EXPECT_EQ(read.GetLayer(0)->TileAt(0, 2)->name, "deck");
    ASSERT_EQ(read.Decos().size(), 2u);
    EXPECT_EQ(read.Decos()[0]->image, "tabletop/flower.png");
    EXPECT_EQ(read.Decos()[0]->GetRotation(), 1);
    // Saving what was read and getting the golden text again shows that nothing was lost or
    // reordered on the way, including the fields that are not checked one by one above.
    ASSERT_TRUE(read.Save("again.lua"));
    EXPECT_EQ(dir_.ReadFile("again.lua"), kGolden);
}

TEST_F(TableBoardFileTest, FlagsChooseWhatIsWrittenAndRead)
{
    KitTable table;
    Fill(table);
    ASSERT_FALSE(HasFatalFailure());
    // With the deco flag alone, the file carries neither the grid's size nor the layers.
    ASSERT_TRUE(table.SaveBoard("decos.lua", tabletop::kBoardDecos));
    const std::string text = dir_.ReadFile("decos.lua");
    EXPECT_EQ(text.find("Width"), std::string::npos);
    EXPECT_EQ(text.find("Layers"), std::string::npos);
    EXPECT_NE(text.find("flower"), std::string::npos);

    ASSERT_TRUE(table.LoadBoard("decos.lua", tabletop::kBoardDecos));
    EXPECT_EQ(table.LayerCount(), 2) << "layers were not asked for";
    // Still two and not four: the decos that were asked for replace the ones the table had, while
    // the layers stay untouched.
    EXPECT_EQ(table.Decos().size(), 2u);

    KitTable empty;
    ASSERT_TRUE(empty.SaveBoard("empty.lua", tabletop::kBoardAll));
    EXPECT_EQ(dir_.ReadFile("empty.lua").find("Decos"), std::string::npos) << "no decos, no Decos table";
}

TEST_F(TableBoardFileTest, MissingEmptyAndUnwritableFiles)
{
    KitTable table;
    Fill(table);
    ASSERT_FALSE(HasFatalFailure());
    {
        // A valid file without a TableTop is an empty board and no error: Load succeeds and logs
        // nothing, but the table is cleared all the same.
        ASSERT_TRUE(dir_.WriteFile("other.lua", "Something = { Width = 3 }\n"));
        testkit::LogCapture log;
        EXPECT_TRUE(table.Load("other.lua"));
        EXPECT_EQ(log.Count("", util::MSG_BADDATA) + log.Count("", util::MSG_ERROR), 0) << log.All();
        EXPECT_EQ(table.LayerCount(), 0);
        EXPECT_TRUE(table.Decos().empty());
    }
    // The load above emptied the table, so it is filled again; otherwise the check for a cleared
    // table below would prove nothing.
    Fill(table);
    {
        const std::string missing = "missing.lua";
        testkit::LogCapture log;
        EXPECT_FALSE(table.Load(missing));
        EXPECT_TRUE(log.Contains("Unable to load board from " + missing + "!", util::MSG_BADDATA)) << log.All();
        // Clearing comes before the file is known to be readable, so a failed load does not bring
        // the old board back. A caller that wants to keep it must save it first.
        EXPECT_EQ(table.LayerCount(), 0) << "the table stays cleared";
    }
    Fill(table);
    {
        // The folders of this path do not exist, and Save does not create them: it returns false
        // and logs the path.
        const std::string unwritable = "no/such/folder/board.lua";
        testkit::LogCapture log;
        EXPECT_FALSE(table.Save(unwritable));
        EXPECT_FALSE(dir_.Exists("no/such/folder/board.lua"));
        EXPECT_TRUE(log.Contains("Unable to save board to " + unwritable)) << log.All();
    }
}

TEST_F(TableBoardFileTest, SavingPutsTheEditorsBrushAwayFirst)
{
    KitTable table;
    tablekit::RecordingEditor editor;
    table.AttachEditor(&editor);
    ASSERT_TRUE(table.Save("board.lua"));
    // The whole list is compared, so saving tells the editor to drop its brush exactly once and
    // forwards nothing else to it.
    EXPECT_EQ(editor.calls, std::vector<std::string>{"drop brush"});
}

// Damage inside a readable file does not fail the load. Sizes are forced into range, entries of
// the wrong type are skipped or replaced by a default, and the log names what was changed. Only a
// file that does not parse, the last case, makes Load return false.
TEST_F(TableBoardFileTest, ADamagedBoardLoadsWhatFitsAndSaysWhatItLeftOut)
{
    ASSERT_TRUE(dir_.WriteFile("bad.lua", R"(TableTop = {
        Width = 1000000000, Height = -4,
        Layers = { { Tiles = { { X = 1, Y = 1 }, { X = 2, Y = 2 }, "junk", { X = "a" } } }, 7,
                   { LayerID = 9, Tiles = 3 } },
        Decos = { { Rotation = 7, Layer = "high" }, { Pos = { 1 } }, { Pos = { 0/0, 0.5 } },
                  { Pos = { 1e999, -1e999 } } },
    })"));
    KitTable table;
    testkit::LogCapture log;
    ASSERT_TRUE(table.Load("bad.lua"));
    EXPECT_EQ(table.width, tabletop::TableBase::kMaxGridSide);
    EXPECT_EQ(table.height, 0);
    EXPECT_TRUE(log.Contains("TableTop.Width = 1000000000", util::MSG_BADDATA)) << log.All();
    EXPECT_TRUE(log.Contains("TableTop.Height = -4", util::MSG_BADDATA)) << log.All();
    EXPECT_TRUE(log.Contains("deco 1 has Rotation 7", util::MSG_BADDATA)) << log.All();
    // Two of the three entries become layers: the number 7 is skipped, while the one whose Tiles
    // is not a table still counts, just without tiles.
    ASSERT_EQ(table.LayerCount(), 2);
    EXPECT_EQ(table.GetLayer(0)->CountTiles(), 0) << "a grid without rows takes no tile";
    // The second layer keeps the file's ID 9, so a layer's index and its LayerID can differ after
    // a load.
    EXPECT_EQ(table.GetLayer(1)->LayerID, 9);
    ASSERT_EQ(table.Decos().size(), 4u);
    // Rotation counts quarter turns and wraps at four: 7 becomes 3. The Layer that is a text gives
    // way to the default 5.
    EXPECT_EQ(table.Decos()[0]->GetRotation(), 3);
    EXPECT_EQ(table.Decos()[0]->layer, 5);
    // A position that is no number is no place: it is named and the deco
    // stands at the corner, and the board writes back only numbers.
    EXPECT_EQ(log.Count("which is not a point of the screen; (0, 0) is used!", util::MSG_BADDATA), 2) << log.All();
    // Decos are numbered from 1 in the messages. The check stops at the bracket because the
    // printed form of a NaN differs between platforms, unlike the inf below.
    EXPECT_TRUE(log.Contains("Board bad.lua: deco 3 has Pos (", util::MSG_BADDATA)) << log.All();
    EXPECT_TRUE(log.Contains("Board bad.lua: deco 4 has Pos (inf, -inf)", util::MSG_BADDATA)) << log.All();
    for (const tabletop::TableDeco* deco : table.Decos()) {
        EXPECT_TRUE(std::isfinite(deco->position.x) && std::isfinite(deco->position.y));
    }
    ASSERT_TRUE(table.Save("bad_again.lua"));
    const std::string written = dir_.ReadFile("bad_again.lua");
    // A NaN or an infinity that reached the file would spoil the next load, so the saved text is
    // searched for each of these spellings.
    for (const char* word : {"nan", "inf", "0/0", "1e999"})
        EXPECT_EQ(written.find(word), std::string::npos) << word << " in\n" << written;

    // Tiles that overlap, or lie outside a grid the header sizes, are left
    // out with a line each; without a size the grid reaches every tile.
    const std::string crowded = "Layers = { { Tiles = { { X = 1, Y = 1, Value = 4 }, { X = 2, Y = 2 }, "
                                "{ X = 12, Y = 0 }, { X = 3, Y = 1 }, { X = 0, Y = 30 } } } }";
    // One header for the crowded tiles with the grid, the number of placed tiles and the number of
    // "outside" messages it must lead to.
    struct Sized {
        const char* header;
        int32_t width;
        int32_t height;
        int32_t tiles;
        int32_t outside;
    };
    // Without a size the grid grows to the farthest anchors plus one: column 12 gives 13, row 30
    // gives 31, and four of the five tiles fit. With 10 x 10, (12, 0) and (0, 30) fall outside and
    // two remain. A Width that is no number is treated like a missing one.
    const Sized sizes[] = {
        {"", 13, 31, 4, 0},
        {"Width = 10, Height = 10, ", 10, 10, 2, 2},
        {"Width = 'wide', ", 13, 31, 4, 0},
    };
    for (const Sized& c : sizes) {
        SCOPED_TRACE(c.header);
        ASSERT_TRUE(dir_.WriteFile("crowded.lua", "TableTop = { " + std::string(c.header) + crowded + " }"));
        // The counts below are per load, so the messages of the load before have to go.
        log.Clear();
        ASSERT_TRUE(table.Load("crowded.lua"));
        EXPECT_EQ(table.width, c.width);
        EXPECT_EQ(table.height, c.height);
        ASSERT_EQ(table.LayerCount(), 1);
        EXPECT_EQ(table.GetLayer(0)->CountTiles(), c.tiles);
        // Of two overlapping tiles the one listed first stays. The refused (2, 2) takes no room
        // either, or (3, 1), one step from it on both axes, would be refused as well.
        EXPECT_EQ(table.GetLayer(0)->TileAt(1, 1)->value, 4);
        EXPECT_NE(table.GetLayer(0)->TileAt(3, 1), nullptr);
        // The message counts layers from 0 but tiles from 1.
        EXPECT_EQ(log.Count("Board crowded.lua: layer 0 tile 2 at (2, 2) overlaps a tile of its layer, it is left out!",
                            util::MSG_BADDATA),
                  1)
            << log.All();
        EXPECT_EQ(log.Count("lies outside the grid of 10 x 10, it is left out!", util::MSG_BADDATA), c.outside)
            << log.All();
        EXPECT_EQ(log.Count("TableTop.Width is not a number, the tiles' 13 is used!", util::MSG_BADDATA),
                  std::string(c.header).find("wide") != std::string::npos ? 1 : 0)
            << log.All();
    }

    std::string many = "TableTop = { Layers = {";
    // Five layers more than a table may have. The surplus is cut off with a single message, not
    // one for each layer.
    for (int i = 0; i < tabletop::TableBase::kMaxLayers + 5; ++i)
        many += "{},";
    ASSERT_TRUE(dir_.WriteFile("many.lua", many + "} }"));
    log.Clear();
    ASSERT_TRUE(table.Load("many.lua"));
    EXPECT_EQ(table.LayerCount(), tabletop::TableBase::kMaxLayers);
    EXPECT_EQ(log.Count("the rest are left out", util::MSG_BADDATA), 1) << log.All();

    // This text ends in the middle of an assignment, so it is no valid Lua and there is nothing to
    // read.
    ASSERT_TRUE(dir_.WriteFile("broken.lua", "TableTop = { Width = "));
    EXPECT_FALSE(table.Load("broken.lua"));
}

} // namespace
