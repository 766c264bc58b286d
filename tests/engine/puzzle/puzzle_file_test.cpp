// The puzzle file: a fixture with volumes, a path and a piece of each kind
// (written by tests/data/puzzle/make_golden.py from the format) reads and
// writes back as the same text; a second file adds to the first; the
// reader's rules for boxes, short paths, unknown kinds and links; and a
// file that does not load leaves the puzzle as it was.
#include <fstream>
#include <sstream>
#include <string>

#include "engine/puzzle/puzobj_kinds.h"
#include "engine/puzzle/puzzle_path.h"
#include "engine/puzzle/puzzle_vis.h"
#include "engine/puzzle/puzzle_volume.h"
#include "engine/util/log.h"
#include "tests/engine/puzzle/puzzle_kit.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace {

using puzzlekit::Piece;
using puzzlekit::PuzzleText;
using puzzlekit::Volume;
using puzzlekit::Written;

std::string Fixture()
{
    std::ifstream in(std::string(QUILLFEN_TEST_DATA) + "/puzzle/fixture.lua", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class PuzzleFileTest : public puzzlekit::PuzzleTest {};

TEST_F(PuzzleFileTest, TheFixtureReadsAndWritesBackAsTheSameText)
{
    const std::string golden = Fixture();
    ASSERT_FALSE(golden.empty());
    puzzle::Puzzle puzzle;
    ASSERT_TRUE(Load(puzzle, golden));
    EXPECT_EQ(Written(puzzle), golden);

    // What was read is what the pieces use.
    ASSERT_EQ(puzzle.objects.Count(), 5u);
    auto* pivot = dynamic_cast<puzzle::PuzObjPivot*>(puzzle.objects[0]);
    ASSERT_NE(pivot, nullptr);
    EXPECT_FLOAT_EQ(pivot->rotation.current, 90.0f);
    EXPECT_FLOAT_EQ(pivot->snapAngle, 45.0f);
    auto* slider = dynamic_cast<puzzle::PuzObjSlider*>(puzzle.objects[3]);
    ASSERT_NE(slider, nullptr);
    ASSERT_NE(slider->path, nullptr);
    EXPECT_EQ(slider->path->id, 1);
    EXPECT_TRUE(slider->snapBackToStart);
    const puzzle::PuzObjBase* pickup = puzzle.objects[1];
    ASSERT_EQ(pickup->volumes.size(), 2u);
    EXPECT_EQ(pickup->volumes[0].volume->id, 0);
    EXPECT_TRUE(pickup->volumes[0].correct);
    EXPECT_FALSE(pickup->volumes[1].correct);
    EXPECT_EQ(puzzle.volumes[1]->boxes.size(), 2u);
    EXPECT_FLOAT_EQ(puzzle.volumes[1]->boundsMax.y, 0.875f);
    EXPECT_EQ(puzzle.GetTypeName(), "puzzle");
}

TEST_F(PuzzleFileTest, LoadingASecondTimeAddsTheContentsAgainAndClearEmptiesIt)
{
    puzzle::Puzzle puzzle;
    ASSERT_TRUE(Load(puzzle, Fixture()));
    ASSERT_TRUE(Load(puzzle, Fixture()));
    EXPECT_EQ(puzzle.objects.Count(), 10u);
    EXPECT_EQ(puzzle.volumes.Count(), 4u);
    EXPECT_EQ(puzzle.paths.Count(), 2u);
    // The second copies link to the volumes found last with their ids.
    EXPECT_EQ(puzzle.objects[6]->volumes[0].volume, puzzle.volumes[2]);

    EXPECT_TRUE(puzzle.Clear());
    EXPECT_EQ(puzzle.objects.Count() + puzzle.volumes.Count() + puzzle.paths.Count(), 0u);
}

TEST_F(PuzzleFileTest, TheReaderDropsFlatBoxesKeepsShortPathsAndSkipsWhatItCannotMake)
{
    const std::string volumes = Volume(0, 0.1f, 0.1f, 0.2f, 0.2f) +
                                // Max's y not below Min's: dropped, and with it the volume.
                                Volume(1, 0.1f, 0.3f, 0.2f, 0.3f) +
                                // A box lacking a corner is dropped; the x values are not compared.
                                "{ ID = 2, Volumes = { { Min = { 0.5, 0.5 } },"
                                "                      { Min = { 0.9, 0.1 }, Max = { 0.1, 0.2 } } } },";
    const std::string paths = "{ ID = 4, Spline = { { Pos = { 0.1, 0.9 } } } },";
    const std::string objects = Piece("pickup", 0.15f, 0.15f, "tile.png",
                                      "Volumes = { { ID = 0, Correct = 1 }, { ID = 1, Correct = 1 }, { ID = 9 } },") +
                                Piece("lever", 0.5f, 0.5f, "tile.png") +
                                Piece("pivot", 0.5f, 0.5f, "tile.png", "Rotation = 30, InitialRotation = 60,") +
                                Piece("spin", 0.5f, 0.5f, "tile.png", "ID = 7,");
    testkit::LogCapture log;
    puzzle::Puzzle puzzle;
    ASSERT_TRUE(Load(puzzle, PuzzleText(volumes, paths, objects)));

    ASSERT_EQ(puzzle.volumes.Count(), 3u);
    EXPECT_FALSE(puzzle.volumes[0]->IsDead());
    EXPECT_TRUE(puzzle.volumes[1]->IsDead()) << "a volume left without boxes dies at once";
    ASSERT_EQ(puzzle.volumes[2]->boxes.size(), 1u);
    EXPECT_FLOAT_EQ(puzzle.volumes[2]->boxes[0].Min.x, 0.9f);

    ASSERT_EQ(puzzle.paths.Count(), 1u) << "a path of one point stays";
    EXPECT_EQ(puzzle.paths[0]->spline.GetNodeCount(), 0);

    EXPECT_TRUE(log.Contains("unable to create physics object lever", util::MSG_ERROR));
    ASSERT_EQ(puzzle.objects.Count(), 3u);
    ASSERT_EQ(puzzle.objects[0]->volumes.size(), 1u) << "only the live volume of a known id is linked";
    EXPECT_EQ(puzzle.objects[0]->volumes[0].volume, puzzle.volumes[0]);
    EXPECT_FLOAT_EQ(puzzle.objects[1]->rotation.current, 60.0f) << "a pivot starts at InitialRotation";
    EXPECT_EQ(puzzle.objects[0]->id, 0) << "pieces without an id take the smallest free one";
    EXPECT_EQ(puzzle.objects[1]->id, 1);
    EXPECT_EQ(puzzle.objects[2]->id, 7);

    // The dead volume goes at the next update; the short path is not written.
    puzzle.Update(0.0f);
    EXPECT_EQ(puzzle.volumes.Count(), 2u);
    const std::string text = Written(puzzle);
    EXPECT_EQ(text.find("ID = 4"), std::string::npos) << text;
    EXPECT_NE(text.find("Paths =\n{\n}"), std::string::npos) << text;
}

TEST_F(PuzzleFileTest, AFileThatDoesNotLoadIsLoggedAndChangesNothing)
{
    puzzle::Puzzle puzzle;
    ASSERT_TRUE(Load(puzzle, Fixture()));
    const std::string before = Written(puzzle);
    testkit::LogCapture log;
    EXPECT_FALSE(puzzle.Load(puzzlekit::PuzzleFile("missing")));
    EXPECT_FALSE(Load(puzzle, "Volumes = {", "broken"));
    EXPECT_TRUE(log.Contains("Error loading Puzzle system object puzzle/missing.lua", util::MSG_ERROR));
    EXPECT_TRUE(log.Contains("Error loading Puzzle system object puzzle/broken.lua", util::MSG_ERROR));
    EXPECT_EQ(Written(puzzle), before);
}

TEST_F(PuzzleFileTest, SavingWritesTheFileThatLoadsAgain)
{
    testkit::TempDir dir;
    puzzle::Puzzle puzzle;
    ASSERT_TRUE(Load(puzzle, Fixture()));
    ASSERT_TRUE(puzzle.Save(dir.Join("saved.lua")));
    EXPECT_EQ(dir.ReadFile("saved.lua"), Fixture());
    EXPECT_FALSE(puzzle.Save(dir.Join("no/such/folder/saved.lua")));
}

} // namespace
