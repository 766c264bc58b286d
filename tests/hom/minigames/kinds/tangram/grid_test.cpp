// The tangram grid: turns that look the same, the symmetries a base may
// take, the lattice the editors click on, the name a saved grid keeps, the
// file written and read back, and a base or grid read without its count.
#include <algorithm>
#include <cmath>

#include "engine/util/log.h"
#include "tests/hom/minigames/kinds/tangram/tangram_kit.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace tngkit;

// A grid is built in memory through MakeBase or loaded from a script held in memory; the disk is
// used by the tests that save.
class TangramGridTest : public TangramTest {
protected:
    // A grid of the count with one base of the picture "square".
    hom::TngElementBase* MakeBase(hom::TngGrid& grid, int32_t count)
    {
        // Set before the element is added, because a new base starts with the grid's count as its
        // symmetry: a grid of 8 gives a base of 8, which means that no two different turns look
        // alike.
        EXPECT_EQ(grid.SetRotationCount(count), count);
        ui::UISprite sprite;
        sprite.Create("square", {0.0f, 0.0f}, {1.0f, 1.0f}, false);
        return grid.AddElement(sprite, 0)->base;
    }
};

TEST_F(TangramGridTest, ASymmetryOfFourInEightStepsMakesTurnsFourApartAlike)
{
    hom::TngGrid grid;
    hom::TngElementBase* base = MakeBase(grid, 8);
    // The symmetry is the number of steps after which the picture repeats, not how many alike
    // turns there are. With 4, turns 1 and 5 match, while 1 and 3 do not, though they would if
    // four of the eight turns looked the same.
    ASSERT_TRUE(base->SetSymmetry(4));
    EXPECT_TRUE(base->SameRotation(1, 5));
    // The difference is -8, a multiple of four, so the sign of a turn makes no difference.
    EXPECT_TRUE(base->SameRotation(-3, 5)) << "a turn back is the same turn";
    EXPECT_FALSE(base->SameRotation(1, 2));
    EXPECT_FALSE(base->SameRotation(1, 3));
}

TEST_F(TangramGridTest, ASymmetryIsTakenOnlyWhenItDividesTheTurn)
{
    hom::TngGrid grid;
    hom::TngElementBase* base = MakeBase(grid, 8);
    // Against a count of 8, three and five leave a remainder, zero and minus two are no step
    // counts, and sixteen is more than a whole turn. A refusal leaves the symmetry as it was,
    // which the check after the loop shows.
    for (const int32_t refused : {3, 0, -2, 16, 5})
        EXPECT_FALSE(base->SetSymmetry(refused)) << refused;
    EXPECT_EQ(base->symmetry, 8);
    EXPECT_TRUE(base->SetSymmetry(2));
    EXPECT_EQ(base->symmetry, 2);
    // The count must lie from 1 to 12. A refused one is answered with one less than was asked, as
    // 12 for 13 or -1 for 0, so a caller sees the refusal by comparing the answer with its
    // request.
    for (const int32_t count : {0, -1, 13})
        EXPECT_EQ(grid.SetRotationCount(count), count - 1) << count;
    EXPECT_EQ(grid.RotationCount(), 8);
}

TEST_F(TangramGridTest, TheLatticeFillsTheRegionOnceAtEveryPoint)
{
    hom::TngGrid grid;
    hom::TngElementBase* base = MakeBase(grid, 4);
    hom::TngGridElement* seed = grid.elements.front();
    grid.MoveElement(seed, {0.2f, 0.15f});
    // An index of -1 appends a step and the answer is its index, so the two calls give 0 and 1.
    // Index 5 names no step and is refused with -1.
    EXPECT_EQ(grid.SetDisplacement(seed, {0.25f, 0.0f}, -1), 0);
    EXPECT_EQ(grid.SetDisplacement(seed, {0.0f, 0.2f}, -1), 1);
    EXPECT_EQ(grid.SetDisplacement(seed, {1.0f, 1.0f}, 5), -1);
    grid.BuildInstances();
    EXPECT_FALSE(grid.dirty);
    // Across, 0.2, 0.45 and 0.7 lie in the region and the next step, 0.95, does not; down, 0.15 to
    // 0.75 gives four. Three times four is twelve.
    ASSERT_EQ(grid.instances.size(), 12u);
    ASSERT_EQ(grid.nodes.size(), 12u);
    for (const float x : {0.2f, 0.45f, 0.7f})
        for (const float y : {0.15f, 0.35f, 0.55f, 0.75f})
            EXPECT_EQ(std::count_if(grid.instances.begin(), grid.instances.end(),
                                    [&](const hom::TngElement* e) {
                                        return std::fabs(e->world.x - x) < 0.001f && std::fabs(e->world.y - y) < 0.001f;
                                    }),
                      1)
                << x << ", " << y;
    for (const hom::TngGridNode* node : grid.nodes)
        EXPECT_EQ(node->source, seed);
    EXPECT_EQ(grid.instances.front()->base, base);

    // A click selects the instance under it; the reset unselects it.
    grid.ToggleInstanceAt({0.45f, 0.35f}, false);
    EXPECT_FALSE(grid.dirty) << "a selection is no change of the lattice";
    std::vector<hom::TngElement*> selected;
    grid.GetSelectedInstances(selected);
    ASSERT_EQ(selected.size(), 1u);
    EXPECT_NEAR(selected[0]->world.x, 0.45f, 0.001f);
    // The point lies on no instance, so nothing new is selected and the reset alone acts.
    grid.ToggleInstanceAt({-1.0f, -1.0f}, true);
    // Emptied first, so that the check sees only what the next call puts in.
    selected.clear();
    grid.GetSelectedInstances(selected);
    EXPECT_TRUE(selected.empty());
}

// Two seeds on one row: a turn alike under the base's symmetry meets the
// other seed's points, another base or an unlike turn does not; a step of
// NaN or infinity lands nowhere, whether the file or the editor gave it.
TEST_F(TangramGridTest, TheLatticeMeetsAlikeTurnsOnceAndNoStepLandsOnNaN)
{
    // RotationCount in a base is its symmetry: the square repeats after four of the eight steps,
    // the wedge not before a full turn. The third seed starts at the same point as the first, and
    // the wedge does too, so place alone cannot decide what is a double. In Lua, 0/0 is NaN and
    // 1/0 infinity.
    files.Put("tangram/two.lua", R"(TangramGrid = { RotationCount = 8,
  ElementBases = { { Image = 'square', RotationCount = 4 }, { Image = 'wedge', RotationCount = 8 } },
  Elements = {
    { ElementBase = 0, Rotation = 1, Pos = { 0.25, 0.5 }, Displacements = { { x = 0.1 }, { x = 0/0 } } },
    { ElementBase = 0, Rotation = 5, Pos = { 0.35, 0.5 }, Displacements = { { x = 0.1 }, { x = 1/0, y = 0.1 } } },
    { ElementBase = 0, Rotation = 2, Pos = { 0.25, 0.5 }, Displacements = { { x = 0.1 } } },
    { ElementBase = 1, Rotation = 1, Pos = { 0.25, 0.5 }, Displacements = { { x = 0.1 } } },
  } })");
    hom::TngGrid grid;
    ASSERT_TRUE(grid.Load("tangram/two.lua"));
    // The message counts rows from one, as Lua does, and a y that is not given is read as zero.
    EXPECT_EQ(log.Count("tangram/two.lua row Elements[1].Displacements[2]: x, y = nan, 0 is not finite, the "
                        "displacement is left out",
                        util::MSG_BADDATA),
              1)
        << log.All();
    EXPECT_EQ(log.Count("tangram/two.lua row Elements[2].Displacements[2]: x, y = inf, 0.1 is not finite",
                        util::MSG_BADDATA),
              1)
        << log.All();
    ASSERT_EQ(grid.elements.size(), 4u);
    // The bad step is dropped by itself; the element and its good step stay.
    EXPECT_EQ(grid.elements[0]->displacements.size(), 1u);
    // The editor's own step of NaN lands nowhere either.
    grid.SetDisplacement(grid.elements[2], {std::nanf(""), 0.0f}, -1);
    grid.BuildInstances();
    // Counts the instances of one base near one point of the row, taking turns that look alike as
    // equal, so a double left by turns 1 and 5 would show as 2.
    const auto at = [&grid](int32_t base, int32_t turn, float x) {
        return std::count_if(grid.instances.begin(), grid.instances.end(), [&](const hom::TngElement* e) {
            return e->base->id == base && e->base->SameRotation(e->rotation, turn) && std::fabs(e->world.x - x) < 0.001f &&
                   std::fabs(e->world.y - 0.5f) < 0.001f;
        });
    };
    // Steps of 0.1 both ways from 0.25 and 0.35 reach the same six points; 0.15 and 0.85 are
    // already outside the region.
    for (const float x : {0.25f, 0.35f, 0.45f, 0.55f, 0.65f, 0.75f}) {
        const std::string where = "x " + std::to_string(x);
        // Turns 1 and 5 of the square are alike: the two seeds share one row;
        // turn 2 of the square and the wedge each have a row of their own.
        EXPECT_EQ(at(0, 1, x), 1) << where;
        EXPECT_EQ(at(0, 2, x), 1) << where;
        EXPECT_EQ(at(1, 1, x), 1) << where;
    }
    // Three rows of six make 18. Had the two square seeds with alike turns not met, there would be
    // 24.
    EXPECT_EQ(grid.instances.size(), 6u * 3u) << "each point once, nothing at NaN";
    // Checked separately because every comparison with NaN is false, so such an instance would go
    // unseen in the counts above.
    for (const hom::TngElement* e : grid.instances)
        EXPECT_TRUE(std::isfinite(e->world.x) && std::isfinite(e->world.y));
}

TEST_F(TangramGridTest, ASavedGridKeepsTheLastFolderOfADialogsPath)
{
    // A path with backslashes is cut down to its last folder and the file name, while one with
    // forward slashes is kept whole.
    EXPECT_EQ(hom::TngGrid::StoredName("C:\\game\\tangram\\shapes.lua"), "tangram/shapes.lua");
    EXPECT_EQ(hom::TngGrid::StoredName("data/tangram/shapes.lua"), "data/tangram/shapes.lua");

    // The disk takes no drive: a dialog's path below the working folder.
    testkit::TempDir dir;
    // Writing a file there creates the folders that Save needs to find.
    ASSERT_TRUE(dir.WriteFile("game/tangram/keep", ""));
    // Declared after the temporary folder, so it is destroyed first and the folder is no longer
    // the working one when it goes.
    testkit::WorkingFolder here(dir.Path());
    hom::TngGrid grid;
    MakeBase(grid, 4);
    ASSERT_TRUE(grid.Save("game\\tangram\\shapes.lua"));
    // The name kept and the path written differ on purpose: the grid remembers the short name,
    // while the file lands under the whole path that was asked for.
    EXPECT_EQ(grid.fileName, "tangram/shapes.lua");
    EXPECT_FALSE(dir.ReadFile("game/tangram/shapes.lua").empty());
}

TEST_F(TangramGridTest, TheFileIsWrittenAsReadAndReadBackTheSame)
{
    // Compared byte for byte, so the order of the keys, the indent of three spaces, the six
    // decimals and the last line break all count. The y that the input leaves out is written as
    // zero, and the square stays though no element uses it.
    const std::string golden = R"(TangramGrid =
{
   RotationCount = 8,
   ElementBases =
   {
      {
         Image = "square",
         RotationCount = 4,
      },
      {
         Image = "wedge",
         RotationCount = 1,
      },
   },
   Elements =
   {
      {
         ElementBase = 1,
         Rotation = 3,
         Pos = { 0.250000, 0.500000 },
         Displacements =
         {
            {
               x = 0.100000,
               y = 0.000000,
            },
         },
      },
   },
}
)";
    // Elements of no base and without displacements are dropped.
    files.Put("tangram/in.lua", R"(TangramGrid = { RotationCount = 8,
  ElementBases = { { Image = "square", RotationCount = 4 }, { Image = "wedge", RotationCount = 1 } },
  Elements = { { ElementBase = 1, Rotation = 3, Pos = { 0.25, 0.5 }, Displacements = { { x = 0.1 } } },
               { ElementBase = 2, Displacements = {} }, { ElementBase = 0 } } })");
    hom::TngGrid grid;
    ASSERT_TRUE(grid.Load("tangram/in.lua"));
    EXPECT_EQ(grid.fileName, "tangram/in.lua");
    // Element two names base 2 where only 0 and 1 exist, and element three has no steps, so the
    // first alone is kept.
    EXPECT_EQ(grid.elements.size(), 1u);
    // Every picture is 40 by 40 pixels. The width gives about 0.0293 and the height, scaled by
    // 1366 / 768, about 0.0926; their mean is about 0.0610.
    EXPECT_NEAR(grid.averageBaseSize, (40.0f / 1366.0f + 40.0f / 768.0f * 1366.0f / 768.0f) / 2.0f, 0.0001f);

    testkit::TempDir dir;
    ASSERT_TRUE(grid.Save(dir.Join("out.lua")));
    EXPECT_EQ(dir.ReadFile("out.lua"), golden);

    // Loading the expected text and saving it once more shows that the written form can be read
    // and that nothing drifts from one save to the next.
    files.Put("tangram/again.lua", golden);
    hom::TngGrid again;
    ASSERT_TRUE(again.Load("tangram/again.lua"));
    ASSERT_TRUE(again.Save(dir.Join("again.lua")));
    EXPECT_EQ(dir.ReadFile("again.lua"), golden);
}

TEST_F(TangramGridTest, AMissingOrEmptyGridIsNoGrid)
{
    files.Put("tangram/empty.lua", "TangramGrid = { RotationCount = 4, ElementBases = {} }");
    hom::TngGrid grid;
    EXPECT_FALSE(grid.Load("tangram/none.lua"));
    // The file exists and has a valid count, but a grid needs at least one base to be accepted.
    EXPECT_FALSE(grid.Load("tangram/empty.lua"));
    EXPECT_EQ(grid.BaseCount(), 0);
    // An index beyond the bases gives null, so callers can ask without looking at the count first.
    EXPECT_EQ(grid.GetBase(0), nullptr);
}

TEST_F(TangramGridTest, ABaseOrAGridWithoutItsCountIsReadAsOneStep)
{
    files.Put("tangram/bare.lua", "TangramGrid = { ElementBases = { { Image = 'square' } } }");
    hom::TngGrid grid;
    ASSERT_TRUE(grid.Load("tangram/bare.lua"));
    EXPECT_EQ(grid.RotationCount(), 1);
    hom::TngElementBase* base = grid.GetBase(0);
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(base->symmetry, 1);
    // With a symmetry of one, any two turns differ by a multiple of it, so they all look alike.
    EXPECT_TRUE(base->SameRotation(1, 2));
    // A count that is not given arrives as zero. The base and the grid both lack theirs, and one
    // message is expected of each kind.
    EXPECT_EQ(log.Count("RotationCount 0 is read as 1", util::MSG_BADDATA), 1) << log.All();
    EXPECT_EQ(log.Count("RotationCount 0 is outside 1 to 12, 1 is used", util::MSG_BADDATA), 1) << log.All();
}

TEST_F(TangramGridTest, AMissingPictureIsLoggedAndTheBaseStays)
{
    // No line hands the registry to the grid: it takes effect by being constructed, so it has to
    // stand before Load. It knows every picture but the wedge.
    class NoWedge : public minikit::AnySpriteRegistry {
        bool Knows(const std::string& name) const override { return name != "wedge"; }
    } registry;
    files.Put("tangram/lost.lua", "TangramGrid = { RotationCount = 4, ElementBases = { { Image = 'wedge', "
                                  "RotationCount = 4 } } }");
    hom::TngGrid grid;
    // A lost picture does not fail the load, in contrast to a lost base list. The base keeps its
    // index, so the elements that name bases by number still point at the right ones.
    EXPECT_TRUE(grid.Load("tangram/lost.lua"));
    EXPECT_EQ(grid.BaseCount(), 1);
    EXPECT_TRUE(log.Contains("Tangram cannot load imagewedge", util::MSG_ERROR)) << log.All();
    // Without a picture there is nothing to hit, even at the base's own origin.
    EXPECT_FALSE(grid.GetBase(0)->HitTest({0.0f, 0.0f}, 0, 0.0f));
}

} // namespace
