// The layout recipes: rows of a kind of points complete when more than
// their ratio of points is correct, run their result then and their undo
// when it falls back, and every undo once at start.
#include <gtest/gtest.h>

#include <string>

#include "hom/minigames/itemanim/recipes/hom_minigame_layoutrecipeanim.h"
#include "hom/tables/itemanim/layout_recipe_data.h"
#include "tests/hom/minigames/itemanim/recipes/recipes_kit.h"
#include "tests/hom/support/design_rows.h"

namespace {

using recipekit::Lines;
using Point = hom::HOMMinigameItemAnim::Point;

// Feeds points to the rows by text commands and checks when each row's result and undo run. A
// point counts for the row of its kind, the Type column, and a row is complete while its share of
// correct points is above CorrectRatio. Results and undos run at the command that crosses the
// ratio, without a tick. Both run on the target items, or on the room when the row names no
// target.
constexpr const char* kLayoutRecipes = R"(
LayoutRecipes = {
  { Name = "trace", Type = 1, CorrectRatio = 0.5, ResultAction = "NOTE[half]", ResultTarget = "lamp",
    UndoAction = "NOTE[dark]" },
  { Name = "trace", Type = 2, CorrectRatio = 0, ResultAction = "NOTE[any]", UndoAction = "NOTE[none]",
    UndoTarget = "lamp,missing" },
  { Name = "trace", Type = 2, ResultAction = "NOTE[never]" },
}
)";

class LayoutRecipeAnimTest : public recipekit::AnimTest {
protected:
    LayoutRecipeAnimTest()
    {
        homkit::ReadRows<hom::LayoutRecipeData>(kLayoutRecipes);
        // The one target that exists; "missing" in the second row's list is logged, and the lamp
        // still gets its undo.
        Piece("lamp");
    }
};

TEST_F(LayoutRecipeAnimTest, RowsCompleteAboveTheirRatio)
{
    auto anim = Make("recipe_layout[trace]");
    // The first row has no UndoTarget, and its undo runs on the room, not on the ResultTarget. The
    // third row has no undo and adds no note.
    EXPECT_EQ(Notes(), (Lines{"dark@hall", "none@hall:lamp"})) << "every undo at start, in row order";
    EXPECT_TRUE(log.Contains("Layout recipe could not find ResultTarget item 'missing' to apply Recipe result!!"));
    const Point kind1[] = {{0.1f, 0.1f, 1}, {0.2f, 0.1f, 1}, {0.3f, 0.1f, 1}, {0.4f, 0.1f, 1}};
    // Commands are matched without regard to case: "ADD" here, "add" in the steps below.
    for (const Point& p : kind1)
        EXPECT_TRUE(anim->OnItemCommand("ADD", 0, &p));
    struct Step {
        const char* command;
        Point point;
        Lines notes;
    };
    // The steps build on each other and on the four points above. "remove" takes back a point's
    // correct mark but keeps the point in the total: after three of four are correct, removing the
    // third leaves 2 of 4, which is 0.5 and not above it, so the undo runs. Were the point dropped
    // as well, 2 of 3 would still be complete.
    const Step steps[] = {
        {"add", {0.100001f, 0.1f, 1}, {}},         // the same point again
        {"correct", {0.1f, 0.1f, 1}, {}},          // 1 of 4
        {"correct", {0.1f, 0.1f, 1}, {}},          // already correct
        {"correct", {0.2f, 0.1f, 1}, {}},          // 2 of 4: 0.5 is not above 0.5
        {"correct", {0.3f, 0.1f, 1}, {"half@hall:lamp"}},
        {"correct", {0.9f, 0.9f, 1}, {}},          // never added
        {"remove", {0.4f, 0.1f, 1}, {}},           // not correct
        {"remove", {0.3f, 0.1f, 1}, {"dark@hall"}},
        {"add", {0.5f, 0.5f, 2}, {}},
        {"correct", {0.5f, 0.5f, 2}, {"any@hall"}}, // ratio 0: the first correct point
        {"correct", {0.5f, 0.5f, 7}, {}},           // no row of that kind
    };
    for (const Step& step : steps) {
        EXPECT_TRUE(anim->OnItemCommand(step.command, 0, &step.point)) << step.command;
        EXPECT_EQ(Notes(), step.notes) << step.command << " " << step.point.x;
    }
    EXPECT_TRUE(anim->OnItemCommand("reset_all", 0, nullptr));
    // Only the kind 2 row was still complete, so only its undo runs; the kind 1 row had been
    // undone before.
    EXPECT_EQ(Notes(), Lines{"none@hall:lamp"});
    // A point command needs its point, while reset_all above does without one.
    EXPECT_FALSE(anim->OnItemCommand("correct", 0, nullptr));
    EXPECT_FALSE(anim->OnItemCommand("shine", 0, &kind1[0]));
    auto& layout = static_cast<hom::HOMMinigameLayoutRecipeAnim&>(*anim);
    // Rows are kept in table order, so index 2 is the second row of kind 2; the points of that
    // kind went to the first.
    EXPECT_TRUE(layout.instances[2].points.empty()) << "the second row of a kind never gets points";
}

TEST_F(LayoutRecipeAnimTest, AddedCorrectPointsCountFromTheNextRecompute)
{
    auto anim = Make("recipe_layout[trace]");
    // Throws away the notes of the undos run at start.
    Notes();
    const Point a{0.1f, 0.1f, 1};
    const Point b{0.2f, 0.1f, 1};
    // Adds the point already marked correct, but does not check the ratio: after both calls 2 of 2
    // are correct and no result has run.
    anim->OnItemCommand("add_correct", 0, &a);
    anim->OnItemCommand("add_correct", 0, &b);
    EXPECT_EQ(Notes(), Lines{});
    // The row was never completed, so falling to 1 of 2 has nothing to undo.
    anim->OnItemCommand("remove", 0, &a);
    EXPECT_EQ(Notes(), Lines{}) << "1 of 2 is not above 0.5";
    anim->OnItemCommand("correct", 0, &a);
    EXPECT_EQ(Notes(), Lines{"half@hall:lamp"});
}

TEST_F(LayoutRecipeAnimTest, MissingDataLeavesNothingToDo)
{
    auto bare = Make("recipe_layout");
    EXPECT_TRUE(log.Contains("Layout recipeanim doesn't have valid data!"));
    auto unknown = Make("recipe_layout[nope]");
    EXPECT_TRUE(log.Contains("Layout recipeanim cannot find data: nope"));
    const Point p{0.1f, 0.1f, 1};
    // The command is accepted even though no row was found to take the point.
    EXPECT_TRUE(unknown->OnItemCommand("add", 0, &p));
    EXPECT_EQ(Notes(), Lines{});
}

} // namespace
