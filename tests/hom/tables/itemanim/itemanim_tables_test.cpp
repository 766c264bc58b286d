// The tables of the data-driven item animations: rows grouped by name in
// file order, their defaults, keys of the wrong type, and the rows each
// table skips or refuses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/num/hash_string.h"
#include "engine/util/log.h"
#include "hom/tables/itemanim/effect_anim_data.h"
#include "hom/tables/itemanim/indicator_anim_data.h"
#include "hom/tables/itemanim/layout_recipe_data.h"
#include "hom/tables/itemanim/minigame_action_anim_data.h"
#include "hom/tables/itemanim/minigame_widget_item_data.h"
#include "tests/support/log_capture.h"
#include "tests/support/memory_script_source.h"

namespace {

using Names = std::vector<std::string>;

// A name stands for one record here, and a later row of the same name is dropped whole instead of
// being merged. Texts are kept in an array indexed by the constants of EffectAnimInfo, so a key
// left out reads as an empty text.
TEST(ItemAnimTablesTest, EffectEntriesByName)
{
    testkit::MemoryScriptSource files;
    files.Put(hom::EffectAnimData::kFile, R"(
ItemAnimEffects = {
  { Name = "Clock", OnCorrect = "gear_spark[big]", OnToggle = "", OnRotate = "tick" },
  { Name = "clock", OnCorrect = "other" },
  { OnStart = "nameless" },
  { Name = "odd", OnMove = 5, OnSwap = {} },
}
)");
    testkit::LogCapture log;
    const hom::EffectAnimData table;
    const hom::EffectAnimInfo* clock = table.Find("CLOCK");
    ASSERT_NE(clock, nullptr);
    // "Clock" and "clock" are one name, so the second row's "other" must not replace this text.
    EXPECT_EQ(clock->texts[hom::EffectAnimInfo::kOnCorrect], "gear_spark[big]") << "the first of a name stays";
    EXPECT_EQ(clock->texts[hom::EffectAnimInfo::kOnRotate], "tick");
    EXPECT_EQ(clock->texts[hom::EffectAnimInfo::kOnStart], "");
    // Clock and odd are counted; the repeated row and the row without a Name add nothing.
    EXPECT_EQ(table.Records().Count(), 2);
    const hom::EffectAnimInfo* odd = table.Find("odd");
    ASSERT_NE(odd, nullptr);
    // A value of the wrong type costs the row only that text: the record stays and the log names
    // the key.
    EXPECT_EQ(odd->texts[hom::EffectAnimInfo::kOnSwap], "") << "a table is no text";
    EXPECT_TRUE(log.Contains("OnSwap"));
}

// A recipe is a list of rows, and rows with the same name add to it in the order of the script.
// The row without a Name stands between the two rows of "trace" and must neither join them nor
// break them apart.
TEST(ItemAnimTablesTest, LayoutRecipesKeepTheirRowsInOrder)
{
    testkit::MemoryScriptSource files;
    files.Put(hom::LayoutRecipeData::kFile, R"(
LayoutRecipes = {
  { Name = "trace", Type = 1, CorrectRatio = 0.5, ResultAction = "lit", ResultTarget = "lamp", UndoAction = "dim" },
  { Type = 3, ResultAction = "skipped" },
  { Name = "TRACE", Type = 2.7, UndoTarget = "a,b" },
  { Name = "bad", CorrectRatio = "half", Type = "one" },
}
)");
    testkit::LogCapture log;
    const hom::LayoutRecipeData table;
    const hom::LayoutRecipe* trace = table.Find("Trace");
    ASSERT_NE(trace, nullptr);
    // "trace" and "TRACE" give one recipe of two rows, with Type 1 first and then 2.
    ASSERT_EQ(trace->rows.size(), 2u);
    EXPECT_EQ(trace->rows[0].Type, 1);
    EXPECT_FLOAT_EQ(trace->rows[0].CorrectRatio, 0.5f);
    EXPECT_EQ(trace->rows[0].ResultTarget, "lamp");
    EXPECT_EQ(trace->rows[0].UndoAction, "dim");
    // 2.7 becomes 2, not 3, so a fraction is cut off and never rounded up.
    EXPECT_EQ(trace->rows[1].Type, 2) << "truncated";
    EXPECT_EQ(trace->rows[1].UndoTarget, "a,b");
    const hom::LayoutRecipe* bad = table.Find("bad");
    ASSERT_NE(bad, nullptr);
    // The row is kept with a ratio of 0, as if the key had been left out, and the log names the
    // key.
    EXPECT_FLOAT_EQ(bad->rows[0].CorrectRatio, 0.0f);
    EXPECT_TRUE(log.Contains("CorrectRatio"));
}

// Rows of one name serve two purposes: the first supplies the settings, and each row with an Item
// adds an indicator. Order matters, since moving a row to the front changes the settings of the
// whole set.
TEST(ItemAnimTablesTest, IndicatorSettingsComeFromTheFirstRow)
{
    testkit::MemoryScriptSource files;
    files.Put(hom::IndicatorAnimData::kFile, R"(
IndicatorAnim = {
  { Name = "dial", ShowDuration = 0.5, BlockAll = 1, Item = "lamp", ItemSet = "Red| blue,", WaypointSet = "a,7" },
  { Name = "DIAL", ShowDuration = 3, ProximityOnly = true, Item = "bulb" },
  { Name = "dial", Item = "" },
  { Name = "plain" },
}
)");
    const hom::IndicatorAnimData table;
    const hom::IndicatorAnimInfo* dial = table.Find("dial");
    ASSERT_NE(dial, nullptr);
    // The second row's 3 is ignored. HideDuration is set by no row, so the 1 below is its default.
    EXPECT_FLOAT_EQ(dial->ShowDuration, 0.5f);
    EXPECT_FLOAT_EQ(dial->HideDuration, 1.0f);
    // Written as the number 1 in the script, which counts as true.
    EXPECT_TRUE(dial->BlockAll);
    EXPECT_FALSE(dial->ProximityOnly) << "later rows' settings are ignored";
    // Three rows carry the name, but the third has an empty Item, which counts as none.
    ASSERT_EQ(dial->indicators.size(), 2u) << "a row without an Item adds no indicator";
    // Both '|' and ',' separate names. Spaces around a name are trimmed, and the comma at the end
    // adds no empty name: "Red| blue," gives two items.
    EXPECT_EQ(dial->indicators[0].items, (Names{"Red", "blue"}));
    // The hash of "red" matches the item written "Red", so hashes are compared without regard to
    // case while the name keeps its spelling.
    EXPECT_EQ(dial->indicators[0].itemHashes[0], num::HashString("red", true));
    // Waypoints stay texts even when they look like numbers, so "7" is a name here.
    EXPECT_EQ(dial->indicators[0].waypoints, (Names{"a", "7"}));
    EXPECT_EQ(dial->indicators[1].Item, "bulb");
    ASSERT_NE(table.Find("plain"), nullptr);
    // A name with no Item on its row still makes a record, so its settings can be found.
    EXPECT_TRUE(table.Find("plain")->indicators.empty());
}

// Rows with an Item become entries, at most one per item, and the first row without one becomes
// the default, held apart from the entries. Resolve picks the entry of an item and otherwise falls
// back to that default.
TEST(ItemAnimTablesTest, ActionSetsHaveOneEntryPerItemAndOneDefault)
{
    testkit::MemoryScriptSource files;
    files.Put(hom::MinigameActionAnimData::kFile, R"(
MinigameActionAnim = {
  { Name = "dial", Item = "knob", OnCorrect = "turn", BlockItem = true, Condition = "exist[knob]" },
  { Name = "dial", Item = "KNOB", OnCorrect = "refused" },
  { Name = "dial", OnSwap = "first default", RunOnce = 1 },
  { Name = "dial", OnSwap = "second default" },
  { Item = "nameless" },
}
)");
    testkit::LogCapture log;
    const hom::MinigameActionAnimData table;
    const hom::MinigameActionAnimSet* dial = table.Find("Dial");
    ASSERT_NE(dial, nullptr);
    // Only "knob" is listed. "KNOB" is the same item and is refused, and the default does not
    // count among the entries.
    ASSERT_EQ(dial->entries.size(), 1u);
    // Finding "turn" and not "refused" through a third spelling shows that the first row was kept
    // and that case is ignored.
    const hom::MinigameActionAnimInfo* knob = dial->Resolve("Knob");
    EXPECT_EQ(knob->texts[hom::MinigameActionAnimInfo::kOnCorrect], "turn");
    EXPECT_EQ(knob->Condition, "exist[knob]");
    EXPECT_TRUE(knob->BlockItem);
    // The same object is expected, not an equal copy.
    EXPECT_EQ(dial->Resolve("cog"), dial->defaultEntry.get());
    // An empty item name takes the default as well, and the second default did not replace the
    // first.
    EXPECT_EQ(dial->Resolve("")->texts[hom::MinigameActionAnimInfo::kOnSwap], "first default");
    EXPECT_TRUE(dial->defaultEntry->RunOnce);
    EXPECT_TRUE(log.Contains("Minigame action anim 'dial' has more than one default entry!!"));
    EXPECT_EQ(table.Records().Count(), 1);
}

// Contributions are grouped twice, by the name of the set and then by item, both without regard to
// case. An item takes its place in the list from its first usable row, and its contributions
// follow the order of the script.
TEST(ItemAnimTablesTest, WidgetSetsGroupContributionsByPiece)
{
    testkit::MemoryScriptSource files;
    files.Put(hom::MinigameWidgetItemData::kFile, R"(
MinigameWidgetItems = {
  { Name = "dial", Item = "red", Widget = "score", Value = 1, OnCorrect = true },
  { Name = "dial", Item = "blue", Widget = "moves", Value = 2, OnSelection = 1 },
  { Name = "DIAL", Item = "RED", Widget = "moves", Value = -0.5, OnWrong = true },
  { Name = "dial", Item = "green", Widget = "", Value = 9 },
  { Name = "dial", Item = "green", Widget = "score", Value = "lots" },
}
)");
    testkit::LogCapture log;
    const hom::MinigameWidgetItemData table;
    const hom::MinigameWidgetItemSet* dial = table.Find("dial");
    ASSERT_NE(dial, nullptr);
    // red, blue and green, in order of first appearance. "RED" joins "red" rather than making a
    // fourth item.
    ASSERT_EQ(dial->items.size(), 3u);
    EXPECT_EQ(dial->items[0].Item, "red");
    // Rows 1 and 3 both belong to red: score first, then moves with its negative value of -0.5.
    ASSERT_EQ(dial->items[0].contributions.size(), 2u);
    EXPECT_EQ(dial->items[0].contributions[1].Widget, "moves");
    EXPECT_FLOAT_EQ(dial->items[0].contributions[1].Value, -0.5f);
    EXPECT_TRUE(dial->items[0].contributions[1].OnWrong);
    EXPECT_TRUE(dial->items[1].contributions[0].OnSelection);
    EXPECT_EQ(dial->Find("GREEN")->contributions.size(), 1u) << "a row without a Widget is skipped";
    // The contribution that remains comes from the last row. Its text value reads as 0, but the
    // row is kept and the log names the key.
    EXPECT_FLOAT_EQ(dial->Find("green")->contributions[0].Value, 0.0f);
    EXPECT_TRUE(log.Contains("Value"));
}

// No shipped data needs these tables: a game without their files reads
// them empty, with one clear line for each.
template <typename Table> void ReadsEmptyWithOneLine()
{
    // A source with nothing in it makes the load of the table's file fail.
    testkit::MemoryScriptSource none;
    testkit::LogCapture log;
    const Table table;
    EXPECT_EQ(table.Records().Count(), 0u) << Table::kFile;
    // The expected text is built from the table's own kFile, so one check serves each type.
    // Exactly one error is wanted: none would hide the missing file, and two would mean it was
    // reported twice.
    EXPECT_EQ(log.Count(std::string("Unable to load Script from ") + Table::kFile + "!", util::MSG_ERROR), 1)
        << log.All();
}

TEST(ItemAnimTablesTest, AMissingFileGivesAnEmptyTableAndOneLine)
{
    // Each call has a log capture of its own, so the count of one is per table and not a sum over
    // the five.
    ReadsEmptyWithOneLine<hom::EffectAnimData>();
    ReadsEmptyWithOneLine<hom::LayoutRecipeData>();
    ReadsEmptyWithOneLine<hom::IndicatorAnimData>();
    ReadsEmptyWithOneLine<hom::MinigameActionAnimData>();
    ReadsEmptyWithOneLine<hom::MinigameWidgetItemData>();
}

} // namespace
