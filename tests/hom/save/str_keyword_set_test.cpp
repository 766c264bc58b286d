// String-keyword sets: the value whose condition holds now, a later entry
// winning, the one default, and finding the entry of a value.
#include <string>

#include <gtest/gtest.h>

#include "engine/util/log.h"
#include "hom/save/str_keyword_set.h"
#include "tests/hom/save/save_kit.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace hostest {
namespace {

// Checks hom::StrKeywordSet in two ways: a table of fields is selected from against keywords set
// in a store, and a set built without a store is searched by value and then loaded anew.
TEST(StrKeywordSetTest, SelectsTheLastEntryWhoseConditionHolds)
{
    testkit::TempDir dir;
    HOStore store(dir.Path());
    store.AddProfiles({"Ann"});
    testkit::LogCapture log;

    struct Case {
        const char* field;
        const char* keywords; // set before selecting
        const char* selected;
    };
    const Case cases[] = {
        {"forest_day, forest_night[night]", "", "forest_day"},
        {"forest_day, forest_night[night]", "night", "forest_night"},
        {"a[k1], b[k2]", "k1, k2", "b"},
        {"a[k1], b[k2]", "k1", "a"},
        {"a[k1], b[k2]", "", ""},
        {"a[k1&k2], b", "k1", "b"},
        {"a[k1&k2], b", "k1, k2", "a"},
        {"a[%lvl>2], b", "lvl[1]", "a"},
        {"a[], b[k1]", "", "a"},
        {" x , , y[k1] ", "k1", "y"},
        {"", "", ""},
    };
    for (const Case& test : cases) {
        // Rows share one store, so it is emptied first. If k2 stayed from the "k1, k2" row, the
        // next row, with only k1 set, would select b instead of a.
        store.ResetProfileDataKeepFlagged(0);
        store.SetKeywords(test.keywords, 0, nullptr);
        EXPECT_EQ(hom::StrKeywordSet(test.field).Select(), test.selected) << test.field << " / " << test.keywords;
    }

    // Neither entry has a condition: the first stays the default, and the second only causes the
    // warning.
    const hom::StrKeywordSet twoDefaults("a, b");
    EXPECT_EQ(twoDefaults.Select(), "a");
    EXPECT_TRUE(log.Contains("String-keyword set 'a, b' has more than one default values!!", util::MSG_WARNING))
        << log.All();
}

TEST(StrKeywordSetTest, FindsTheConditionOfAValue)
{
    hom::StrKeywordSet set("hall, attic[key], cellar[dark], ATTIC[other]");
    // A non-empty start value shows that finding "hall", which has no condition, really clears the
    // string.
    std::string condition = "x";
    EXPECT_TRUE(set.Find("Attic", condition));
    EXPECT_EQ(condition, "key");
    EXPECT_TRUE(set.Find("hall", condition));
    EXPECT_EQ(condition, "");
    EXPECT_FALSE(set.Find("vault", condition));

    // The load replaces the earlier entries, "hall" included, so no default is left.
    set.Load("vault[k]", true);
    EXPECT_EQ(set.Entries().size(), 1u);
    EXPECT_EQ(set.GetDefault(), "");
    EXPECT_EQ(set.Select(), "") << "no store: the default";
}

} // namespace
} // namespace hostest
