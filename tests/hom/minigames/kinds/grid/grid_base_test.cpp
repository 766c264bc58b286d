// The grid base: the grid file's name by round, the state image that sizes
// the cells, the cell items in the room, the editing operations, and both
// grid files written, read back and read when damaged, and the checks every
// grid kind's click passes first.
#include <gtest/gtest.h>

#include "engine/util/log.h"
#include "tests/support/temp_dir.h"
#include "tests/hom/minigames/kinds/click_checks.h"
#include "tests/hom/minigames/kinds/grid/grid_kit.h"

namespace {

using gridkit::GridTest;
using hom::HOMMinigameFillGrid;
using hom::HOMMinigamePicross;

// Checks what the fill grid and picross have in common, from the grid file to the cell items in
// the room. Grid files are put into an in-memory source, a game made by the factory loads them,
// and the results are read from the marks, the records, the room, the log or the saved text. Where
// a test loads new text it clears the script state cache first, and a game has to be gone before
// new rows replace the table its row lives in. Saving writes to the working folder on disk, so the
// tests that save move into a temporary one.
class GridBaseTest : public GridTest {};

TEST_F(GridBaseTest, TheGridFileIsNamedByCustomDataOrTheMinigameAndTheRound)
{
    struct Case {
        const char* customData;
        int32_t round;
        const char* path;
    };
    // The round counts from 0 and the file name from 1, so round 1 reads "_2". A CustomData of
    // "bridge" takes the place of the minigame's name, and an empty one falls back to "floor".
    for (const Case& c : {Case{"bridge", 1, "layouts/bridge_2.lua"}, Case{"", 1, "layouts/floor_2.lua"},
                          Case{"bridge", 0, "layouts/bridge_1.lua"}}) {
        auto game = MakeKind<HOMMinigameFillGrid>(
            "Minigames = { { Name = 'floor', Type = 'fillgrid', CustomData = '" + std::string(c.customData) + "' } }",
            "floor");
        ASSERT_TRUE(game);
        // The holder stands for itself only through the links' round.
        auto* holder = reinterpret_cast<hom::HOMMinigameHolder*>(this);
        // The round is looked up by the holder's address, so any distinct pointer will do as a
        // key.
        pieceLinks.rounds[holder] = c.round;
        game->holder = holder;
        EXPECT_EQ(game->GetGridFilePath(), c.path);
        game->holder = nullptr;
    }
    // Made directly over the room and not by the factory, this game has no row to take a name or a
    // path from.
    HOMMinigameFillGrid rowless(&room);
    EXPECT_EQ(rowless.GetGridFilePath(), "");
    const HOMMinigameGrid::CellRecord* record = rowless.CreateGridItem(0, 0, 0, 0);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->item->name, "grid_item") << "without a row the cells have the family's name";
}

TEST_F(GridBaseTest, TheFirstStateImageSizesTheCellsOrStopsTheLoad)
{
    auto game = OpenFill({".."});
    ASSERT_TRUE(game);
    EXPECT_NEAR(game->grid->pitch.x, gridkit::CellSize().x, 1e-6f);
    EXPECT_NEAR(game->grid->pitch.y, gridkit::CellSize().y, 1e-6f);
    // An empty name, a picture without width and a missing picture are all refused, since none of
    // them gives a cell a usable size.
    EXPECT_FALSE(game->ApplySpriteSize(""));
    EXPECT_FALSE(game->ApplySpriteSize("flat"));
    EXPECT_TRUE(log.Contains("Invalid sprite flat", util::MSG_BADDATA)) << log.All();
    EXPECT_FALSE(game->ApplySpriteSize("missing"));
    EXPECT_TRUE(log.Contains("Cannot load sprite missing", util::MSG_ERROR)) << log.All();
    EXPECT_NEAR(game->grid->cellSize.x, gridkit::CellSize().x, 1e-6f) << "a refused image changes nothing";
    // The rows below replace the table this game's row lives in.
    game.reset();

    for (const char* image : {"flat", "missing"}) {
        script::StateCache::Instance().Clear(true);
        std::string text = gridkit::PicrossText({"oo"});
        // Picross takes its cell size from the fill image, so that is the name to replace. The 11
        // characters are the nine of cell_fill and its two quotes.
        text.replace(text.find("'cell_fill'"), 11, std::string("'") + image + "'");
        auto refused = Open<HOMMinigamePicross>("picross", "mosaic", text);
        ASSERT_TRUE(refused);
        EXPECT_TRUE(refused->cells.empty()) << image;
        EXPECT_FALSE(refused->IsRoundComplete()) << "no cells, no win";
    }
}

TEST_F(GridBaseTest, CellItemsStandInTheRoomOnTheirCellsAndGoWithTheGame)
{
    // Counted before the inner scope opens, so that the game's end can be seen to take its four
    // items out of the room again.
    const size_t before = room.items.size();
    {
        auto game = OpenPicross({"o.", ".o"});
        ASSERT_TRUE(game);
        ASSERT_EQ(game->cells.size(), 4u);
        const hom::HOMItem* item = Pic(*game, 1, 1)->item;
        EXPECT_EQ(item->name, "mosaic_item");
        EXPECT_EQ(item->layer, 20);
        EXPECT_FALSE(item->RecordChanges);
        // The cell lies one cell right of and below the grid's corner: 0.1 + 40 / 1366 is about
        // 0.129 across, and 0.2 + 40 / 768 is about 0.252 down.
        EXPECT_NEAR(item->GetPos(true).x, gridkit::kLeft + gridkit::CellSize().x, 1e-6f);
        EXPECT_NEAR(item->GetPos(true).y, gridkit::kTop + gridkit::CellSize().y, 1e-6f);
        EXPECT_EQ(room.items.size(), before + 4);
        EXPECT_EQ(game->RecordAtPoint(item->GetCenter(true)), Pic(*game, 1, 1));
        // The point lies left of and above the corner at (0.1, 0.2), so it belongs to no cell.
        EXPECT_EQ(game->RecordAtPoint({0.01f, 0.01f}), nullptr);
    }
    EXPECT_EQ(room.items.size(), before) << "the game's end deletes its cells";
}

TEST_F(GridBaseTest, EditingAddsRemovesMovesAndLayersCells)
{
    // The space makes the grid two columns wide but gives the second column no cell, which leaves
    // room to add one.
    auto game = OpenFill({". "});
    ASSERT_TRUE(game);
    const math::Vec2 size = gridkit::CellSize();
    // One and a half cells across and half a cell down is the middle of column 1 in row 0.
    const math::Vec2 second{gridkit::kLeft + size.x * 1.5f, gridkit::kTop + size.y * 0.5f};
    EXPECT_TRUE(game->AddCellAt(second));
    EXPECT_FALSE(game->AddCellAt(second)) << "the cell is taken";
    // A click adds cells inside the grid only: past its bottom or right
    // edge, as left of and above it, is no cell.
    const math::Vec2 below{gridkit::kLeft + size.x * 0.5f, gridkit::kTop + size.y * 2.5f};
    // Two and a half cells across would be column 2, while the last column is 1.
    const math::Vec2 right{gridkit::kLeft + size.x * 2.5f, gridkit::kTop + size.y * 0.5f};
    EXPECT_FALSE(game->AddCellAt(below));
    EXPECT_FALSE(game->AddCellAt(right));
    // A refused click must not make the grid grow either.
    EXPECT_EQ(game->grid->Height, 1);
    EXPECT_EQ(game->grid->Width, 2);
    EXPECT_EQ(Marks(*game, false), "..");
    EXPECT_FALSE(game->AddCellAt({0.0f, 0.0f})) << "left of and above the grid is no cell";

    game->ShiftCellLayer(second, 5);
    EXPECT_EQ(Fill(*game, 1, 0)->item->layer, 5);
    EXPECT_TRUE(game->RemoveCellAt(second));
    EXPECT_FALSE(game->RemoveCellAt(second));
    EXPECT_EQ(game->cells.size(), 1u);
    // The cell is put back because the position checks below read its item.
    EXPECT_TRUE(game->AddCellAt(second));

    game->SetGridSpacing({0.01f, 0.02f});
    EXPECT_EQ(game->GetGridSpacing().y, 0.02f);
    game->SetGridOffset({0.3f, 0.4f});
    // The second column starts one cell width and one gap after the offset: 0.3 + 0.0293 + 0.01 is
    // about 0.339. Row 0 has no gap above it, so its y is the offset alone.
    EXPECT_NEAR(Fill(*game, 1, 0)->item->GetPos(true).x, 0.3f + size.x + 0.01f, 1e-6f);
    EXPECT_NEAR(Fill(*game, 1, 0)->item->GetPos(true).y, 0.4f, 1e-6f);
    EXPECT_EQ(log.Count("", util::MSG_FATAL), 0) << log.All();
}

// --- The files ---------------------------------------------------------------------------------

constexpr const char* kFillGolden = R"(FillgridInfo =
{
   Width = 3,
   Height = 2,
   Offset = { 0.100000, 0.200000 },
   Spacing = { 0.000000, 0.000000 },
   free = "cell_free",
   fill = "cell_fill",
   block = "cell_block",
   ArrowSprite = "arrow",
   Items =
   {
      {
         State = "free",
         X = 0,
         Y = 0,
         Layer = 20,
      },
      {
         State = "block",
         X = 2,
         Y = 0,
         Layer = 20,
      },
      {
         State = "fill",
         X = 1,
         Y = 1,
         Layer = 20,
      },
   },
}
)";

// Compared character for character, as the text above is. Picross uses another global, lists the
// fill image first, has no arrow image and writes State after Layer. The cells come row by row,
// and the empty one at X = 0, Y = 1 is left out.
constexpr const char* kPicrossGolden = R"(Grid =
{
   Width = 2,
   Height = 2,
   Offset = { 0.100000, 0.200000 },
   Spacing = { 0.000000, 0.000000 },
   fill = "cell_fill",
   free = "cell_free",
   block = "cell_block",
   Items =
   {
      {
         X = 0,
         Y = 0,
         Layer = 20,
         State = "fill",
      },
      {
         X = 1,
         Y = 0,
         Layer = 20,
         State = "free",
      },
      {
         X = 1,
         Y = 1,
         Layer = 20,
         State = "block",
      },
   },
}
)";

TEST_F(GridBaseTest, BothGridFilesSaveAndLoadBackToTheSameText)
{
    testkit::TempDir dir;
    // Save is given bare file names, so they land in the temporary folder. Declared after it, this
    // object is destroyed first.
    testkit::WorkingFolder here(dir.Path());
    struct Case {
        std::string type;
        std::string text;
        const char* golden;
    };
    for (const Case& c : {Case{"fillgrid", gridkit::FillText({". #", " o"}), kFillGolden},
                          Case{"picross", gridkit::PicrossText({"o.", " #"}), kPicrossGolden}}) {
        SCOPED_TRACE(c.type);
        script::StateCache::Instance().Clear(true);
        files.Put("layouts/board_1.lua", c.text);
        // Asking for the shared base type lets one loop body serve both kinds.
        auto game = MakeKind<HOMMinigameGrid>("Minigames = { { Name = 'board', Type = '" + c.type + "' } }", "board");
        ASSERT_TRUE(game);
        ASSERT_TRUE(game->Load("layouts/board_1.lua"));
        ASSERT_TRUE(game->Save("first.lua"));
        EXPECT_EQ(dir.ReadFile("first.lua"), c.golden);
        // Load reads from the in-memory source while Save writes to disk, so the saved text has to
        // be carried over under the same name.
        files.Put("first.lua", dir.ReadFile("first.lua"));
        ASSERT_TRUE(game->Load("first.lua"));
        // Loading into a game that already has cells replaces them: the count stays at 3 and does
        // not become 6.
        EXPECT_EQ(game->cells.size(), 3u);
        // A second name keeps this text apart from the first save, so a save that writes nothing
        // cannot pass on the old file.
        ASSERT_TRUE(game->Save("again.lua"));
        EXPECT_EQ(dir.ReadFile("again.lua"), c.golden);
    }
}

// An offset far past any screen holds the cells' items at the pixel limit;
// the file written back still names each cell where the file had it.
TEST_F(GridBaseTest, AGridFarPastAnyScreenIsWrittenBackWithItsCells)
{
    testkit::TempDir dir;
    testkit::WorkingFolder here(dir.Path());
    for (const char* type : {"fillgrid", "picross"}) {
        SCOPED_TRACE(type);
        script::StateCache::Instance().Clear(true);
        const std::string global = std::string(type) == "picross" ? "Grid" : "FillgridInfo";
        // On a screen 1366 pixels wide this offset is about 9.1 billion pixels, more than a 32-bit
        // integer holds. Floats of this size are also 0.5 apart, so adding a cell's width of 0.03
        // is lost and both columns stand at the same x. The cell numbers written back therefore
        // cannot be worked out from the items' positions.
        files.Put("layouts/far_1.lua", global + " = { Width = 2, Height = 2, Offset = { 6666666.5, 0.3 }, "
                                                "free = 'cell_free', fill = 'cell_fill', Items = { "
                                                "{ State = 'free', X = 0, Y = 0 }, { State = 'free', X = 1, Y = 1 } } }");
        auto game = MakeKind<HOMMinigameGrid>(std::string("Minigames = { { Name = 'far', Type = '") + type + "' } }",
                                              "far");
        ASSERT_TRUE(game);
        testkit::LogCapture capture;
        ASSERT_TRUE(game->Load("layouts/far_1.lua"));
        EXPECT_TRUE(capture.Contains("lies past any screen", util::MSG_BADDATA)) << capture.All();
        ASSERT_TRUE(game->Save("far.lua"));
        const std::string written = dir.ReadFile("far.lua");
        EXPECT_NE(written.find("X = 1,\n         Y = 1,"), std::string::npos) << written;
        // A minus sign after any equals sign would mean that a value had wrapped round or been
        // held at a negative limit.
        EXPECT_EQ(written.find("= -"), std::string::npos) << written;
    }
}

TEST_F(GridBaseTest, DamagedGridFilesLoadWhatTheyCanWithALogLine)
{
    // A row shorter than the grid: the missing cells stay empty.
    files.Put("layouts/short_1.lua", "FillgridInfo = { Width = 3, Height = 2, Offset = { 0.100000, 0.200000 }, "
                                     "free = 'cell_free', Items = { { State = 'free', X = 0, Y = 0 }, "
                                     "{ State = 'free', X = 0, Y = 1 }, { State = 'free', X = 1, Y = 1 }, "
                                     "{ State = 'free', X = 2, Y = 1 }, 'not a cell' } }");
    auto game = MakeKind<HOMMinigameFillGrid>("Minigames = { { Name = 'short', Type = 'fillgrid' } }", "short");
    ASSERT_TRUE(game);
    game->Open();
    // The two spaces are the missing cells of row 0. The list entry that is a string and not a
    // table is passed over, and the row below loads in full.
    EXPECT_EQ(Marks(*game, false), ".  |...");
    EXPECT_TRUE(log.Contains("layouts/short_1.lua: row 0 holds 1 of 3 cells", util::MSG_WARNING)) << log.All();
    EXPECT_EQ(game->arrows[0].item, nullptr) << "no arrow image, no arrows";
    // The rows below replace the table this game's row lives in.
    game.reset();

    // A null text means that no file is put, and a negative level that no log line is looked for.
    // The last field is the number of cells expected after opening.
    struct Case {
        const char* type;
        const char* text;
        const char* line;
        int32_t level;
        size_t cells;
    };
    // A missing file, or a global that is a number, gives no cells. A cell with an unknown state
    // is still kept, so those cases count 2, and "FILL" is read in spite of its capitals. Without
    // a size or a position in the file, one cell is still made.
    for (const Case& c : {
             Case{"fillgrid", nullptr, "\t Error loading fillgrid data layouts/broken_1.lua", util::MSG_ERROR, 0},
             Case{"picross", nullptr, "\t Error loading fillgrid data layouts/broken_1.lua", util::MSG_ERROR, 0},
             Case{"picross", "Grid = { Width = 2, Height = 1, fill = 'cell_fill', Items = { { State = 'maybe', X = 0, "
                             "Y = 0 }, { State = 'FILL', X = 1, Y = 0 } } }",
                  "a cell's State \"maybe\" names no state", util::MSG_BADDATA, 2},
             Case{"fillgrid", "FillgridInfo = { Width = 2, Height = 1, free = 'cell_free', Items = { { State = "
                             "'maybe', X = 0, Y = 0 }, { State = 'FILL', X = 1, Y = 0 } } }",
                  "layouts/broken_1.lua: a cell's State \"maybe\" names no state; the cell is empty",
                  util::MSG_BADDATA, 2},
             Case{"fillgrid", "FillgridInfo = { free = 'cell_free', Items = { { State = 'free' } } }", "", -1, 1},
             Case{"picross", "Grid = 7", "", -1, 0},
         }) {
        SCOPED_TRACE(c.text ? c.text : "no file");
        // Every case uses the same path, so the text loaded for the one before must be dropped.
        script::StateCache::Instance().Clear(true);
        testkit::LogCapture capture;
        // The cases without a file have to come first: the source lasts for the whole test, and a
        // text put by an earlier case would still be found under this name.
        if (c.text)
            files.Put("layouts/broken_1.lua", c.text);
        auto broken = MakeKind<HOMMinigameGrid>(
            std::string("Minigames = { { Name = 'broken', Type = '") + c.type + "' } }", "broken");
        ASSERT_TRUE(broken);
        broken->Open();
        EXPECT_EQ(broken->cells.size(), c.cells);
        // Every cell read holds one of its kind's states.
        for (const auto& cell : broken->cells) {
            // The shared record type is not asked for a state, so the cell is tried as each kind's
            // own record and must be one of them.
            const auto* fill = dynamic_cast<const HOMMinigameFillGrid::FillCell*>(cell.get());
            const auto* picross = dynamic_cast<const HOMMinigamePicross::PicrossCell*>(cell.get());
            ASSERT_TRUE(fill || picross);
            const int32_t state = fill ? fill->state : picross->state;
            // Both kinds use 0 to 2 but not in the same order: filled is 1 in the fill grid and 0
            // in picross.
            EXPECT_TRUE(state >= 0 && state <= 2) << state;
        }
        if (c.level >= 0) {
            EXPECT_TRUE(capture.Contains(c.line, c.level)) << capture.All();
        }
        EXPECT_EQ(capture.Count("", util::MSG_FATAL), 0) << capture.All();
    }
}


// Locked item input or a click on no item changes no cell before a grid
// kind looks at the click; the same click otherwise fills or toggles the cell.
TEST_F(GridBaseTest, EveryKindsClickFirstPassesTheLockAndTheItem)
{
    for (const bool picross : {false, true})
        for (const clickkit::Check& c : clickkit::kChecks) {
            // The grid kinds build no rule list.
            if (c.rule[0])
                continue;
            SCOPED_TRACE(std::string(picross ? "picross: " : "fill grid: ") + c.what);
            // Declared outside the branches so that the game outlives them. Moving the pointer
            // does not move the game, so the cell's item taken before the move stays valid. The
            // game ends with each pass, before the next one replaces the table.
            std::unique_ptr<HOMMinigameGrid> game;
            hom::HOMItem* cell = nullptr;
            if (picross) {
                auto opened = OpenPicross({"o."});
                ASSERT_TRUE(opened);
                cell = Pic(*opened, 0, 0)->item;
                game = std::move(opened);
            } else {
                auto opened = OpenFill({"..#."});
                ASSERT_TRUE(opened);
                cell = Fill(*opened, 0, 0)->item;
                game = std::move(opened);
            }
            // Taken before the click, because a cell may change in the click itself and not only
            // in a later frame.
            const std::string before = Marks(*game, picross);
            EXPECT_EQ(clickkit::Answer(c, [&] { return Click(*game, c.onItem ? cell : nullptr); }), c.answer);
            // A fill runs over frames; the frames run out where nothing was played.
            EXPECT_EQ(FramesUntil(*game, [&] { return Marks(*game, picross) != before; }, 120), c.Played());
        }
}

} // namespace
