// The recipe item-set matcher: which rows a list of names satisfies, in
// file order, by case-free hashes, with the count rules, the completion
// keyword and the scratch array that only grows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hom/minigames/itemanim/recipes/hom_recipe_item_registry.h"
#include "hom/save/hom_game_rms.h"
#include "hom/tables/minigames/recipe_data.h"
#include "tests/hom/items/item_kit.h"
#include "tests/hom/support/design_rows.h"
#include "tests/support/temp_dir.h"

namespace {

using Names = std::vector<std::string>;

// The "Lock" rows differ by one property each: r0 takes extra names, r1 wants the exact count, r2
// names the same ingredient twice, and r3 and r4 have no ingredients, without and with ExactMatch.
// The "Done" rows are the same but for the keyword on d0, so a difference between them comes from
// the keyword.
constexpr const char* kMatcherRecipes = R"(
Recipe = {
  { Name = "Lock", Item1 = "a", Item2 = "b", ResultAction = "r0" },
  { Name = "Lock", Item1 = "a", Item2 = "b", ExactMatch = true, ResultAction = "r1" },
  { Name = "Lock", Item1 = "a", Item2 = "a", ExactMatch = true, ResultAction = "r2" },
  { Name = "Lock", ResultAction = "r3" },
  { Name = "Lock", ExactMatch = true, ResultAction = "r4" },
  { Name = "Done", Item1 = "a", CompleteKeyword = "opened", ResultAction = "d0" },
  { Name = "Done", Item1 = "a", ResultAction = "d1" },
}
)";

class RecipeMatcherTest : public ::testing::Test {
protected:
    RecipeMatcherTest() { homkit::ReadRows<hom::RecipeData>(kMatcherRecipes); }

    // Puts the returned count and the rows' actions into one string, so a single comparison checks
    // the count, the rows chosen and their order. No match gives "0:" with nothing after the
    // colon.
    static std::string Found(const std::string& recipe, const Names& names)
    {
        std::vector<const hom::Recipe*> out;
        const int32_t count = hom::GetRecipeItemRegistry().FindMatches(recipe, names, out);
        std::string text = std::to_string(count) + ":";
        for (const hom::Recipe* row : out)
            text += " " + row->ResultAction;
        return text;
    }
    // The index counts from 0 within one recipe, so Row("Lock", 2) is r2. The result of Find is
    // used unchecked, so the recipe must be in the table.
    static const hom::Recipe* Row(const std::string& recipe, size_t at)
    {
        return &hom::RecipeData::Get().Find(recipe)->recipes[at];
    }
};

TEST_F(RecipeMatcherTest, FindMatchesByCountsAndHashesInFileOrder)
{
    struct Case {
        const char* recipe;
        Names names;
        const char* found;
    };
    // With a and b, r2 matches too: both of its ingredients are found in the one "a", and its
    // exact count of 2 equals the two names. A third name drops the exact rows r1 and r2. With "a"
    // alone the rows of two ingredients fail on the count and r3 is left. r4 would need zero
    // names, but an empty list matches nothing, so it appears in no result.
    for (const Case& c : {Case{"lock", {"a", "b"}, "4: r0 r1 r2 r3"},
                          Case{"LOCK", {"B", "A"}, "4: r0 r1 r2 r3"},
                          Case{"Lock", {"a", "b", "c"}, "2: r0 r3"},
                          Case{"Lock", {"a"}, "1: r3"},
                          Case{"Lock", {}, "0:"},
                          Case{"", {"a", "b"}, "0:"},
                          Case{"missing", {"a", "b"}, "0:"}}) {
        EXPECT_EQ(Found(c.recipe, c.names), c.found) << c.recipe << " " << c.names.size();
    }
    // The null placeholder shows that the list is not cleared: the call returns 1 for the one new
    // row while the size becomes 2.
    std::vector<const hom::Recipe*> out{nullptr};
    EXPECT_EQ(hom::GetRecipeItemRegistry().FindMatches("Lock", {"a"}, out), 1);
    EXPECT_EQ(out.size(), 2u) << "appended after what the list held";
}

TEST_F(RecipeMatcherTest, MatchesEntryAndContains)
{
    hom::HOMRecipeItemRegistry& registry = hom::GetRecipeItemRegistry();
    EXPECT_TRUE(registry.MatchesEntry(Row("Lock", 0), {"a", "b", "c"}, false));
    // The last argument asks for the exact count even of a row without ExactMatch: r0 has two
    // ingredients and gets three names.
    EXPECT_FALSE(registry.MatchesEntry(Row("Lock", 0), {"a", "b", "c"}, true)) << "exact count asked";
    EXPECT_FALSE(registry.MatchesEntry(Row("Lock", 1), {"a", "b", "c"}, false));
    EXPECT_FALSE(registry.MatchesEntry(Row("Lock", 2), {"a"}, false)) << "fewer names than ingredients";
    EXPECT_TRUE(registry.MatchesEntry(Row("Lock", 2), {"a", "b"}, false));
    EXPECT_FALSE(registry.MatchesEntry(Row("Lock", 4), {"a"}, false));
    EXPECT_FALSE(registry.MatchesEntry(nullptr, {"a"}, false));
    // r3 asks for no ingredient, yet an empty list is still refused.
    EXPECT_FALSE(registry.MatchesEntry(Row("Lock", 3), {}, false));

    itemkit::ScreenSize screen{1000, 1000};
    hom::HOMRoom room;
    // The item is "B" and the ingredient "b", so Contains must ignore case just as the name lists
    // do.
    auto* b = itemkit::AddTestItem(room, "B", 0, 0, 10, 10);
    auto* c = itemkit::AddTestItem(room, "c", 0, 0, 10, 10);
    EXPECT_TRUE(registry.Contains(Row("Lock", 0), b));
    EXPECT_FALSE(registry.Contains(Row("Lock", 0), c));
    EXPECT_FALSE(registry.Contains(nullptr, b));
    EXPECT_FALSE(registry.Contains(Row("Lock", 0), nullptr));
}

TEST_F(RecipeMatcherTest, CompleteKeywordLeavesRowsOutOnlyWhileItHolds)
{
    EXPECT_EQ(Found("Done", {"a"}), "2: d0 d1") << "no save store yet";
    testkit::TempDir dir;
    HOMGameRMS store(dir.Path(), "save.dat");
    store.Load();
    ASSERT_TRUE(store.AddProfile("Ann", "english", ""));
    store.SelectProfile(0);
    EXPECT_EQ(Found("Done", {"a"}), "2: d0 d1");
    store.SetKeywords("opened", false, nullptr, true);
    EXPECT_EQ(Found("Done", {"a"}), "1: d1");
    // The keyword is applied by FindMatches. MatchesEntry on its own still accepts d0 while
    // "opened" is set.
    EXPECT_TRUE(hom::GetRecipeItemRegistry().MatchesEntry(Row("Done", 0), {"a"}, false));
    store.Reset();
}

TEST_F(RecipeMatcherTest, ScratchArrayGrowsWithTenSpareSlots)
{
    // The first query of this program sizes the array.
    hom::HOMRecipeItemRegistry& registry = hom::GetRecipeItemRegistry();
    // The registry is shared by the whole program, so earlier queries may already have grown the
    // array. The checks are therefore relative to the capacity found here.
    const int32_t before = registry.Capacity();
    const Names big(static_cast<size_t>(before + 3), "x");
    Found("Lock", big);
    // A list that does not fit sets the capacity to its length plus ten: (before + 3) + 10 =
    // before + 13.
    EXPECT_EQ(registry.Capacity(), before + 13);
    // A list of exactly the capacity still fits and must not grow the array.
    Found("Lock", Names(static_cast<size_t>(before + 13), "x"));
    EXPECT_EQ(registry.Capacity(), before + 13);
    // One name more than fits grows it again, to (before + 14) + 10 = before + 24.
    Found("Lock", Names(static_cast<size_t>(before + 14), "x"));
    EXPECT_EQ(registry.Capacity(), before + 24);
}

} // namespace
