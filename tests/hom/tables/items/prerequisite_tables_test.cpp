// Prerequisite records with their lists, and the room item to list entry
// pairs of hidden-object hints.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "hom/tables/items/prerequisite_data.h"
#include "tests/support/log_capture.h"
#include "tests/support/memory_script_source.h"

namespace {

using Names = std::vector<std::string>;

// Rules are read from a script held in memory and looked up by the item they belong to, and the
// hint pairs in the second test go through the same steps. The tables read their script while they
// are constructed: the log is checked straight afterwards, before any lookup. So the script and
// the log capture both have to exist first.
TEST(PrerequisiteTablesTest, RecordsReadTheirRulesAndTheFirstOfAnItemWins)
{
    testkit::MemoryScriptSource files;
    files.Put(hom::PrerequisiteData::kFile, R"(
Prerequisites = {
  { Item = "chest", Inventory = "crowbar", MouseItem = "key", Keyword = "cellar_lit", FailTooltip = "TIP_LOCKED",
    FailAction = "rattle", ReturnFail = true, BlockDrag = 1,
    ItemVisible = " lamp | candle,, ", ItemHidden = "rat;mouse", ItemState = "lever", ItemVolume = "a|b" },
  { Item = "door" },
  { Item = "CHEST", Inventory = "other" },
  { Inventory = "nameless" },
})");
    testkit::LogCapture log;
    hom::PrerequisiteData rules;
    EXPECT_EQ(log.Count("Duplicate named set entry: CHEST"), 1);
    // Four rows give two records: CHEST repeats chest in another case, and the last row has no
    // Item to be found by.
    EXPECT_EQ(rules.Records().Count(), 2u);
    const hom::PrerequisiteInfo* chest = rules.Find("Chest");
    ASSERT_NE(chest, nullptr);
    EXPECT_EQ(chest->Inventory, "crowbar");
    EXPECT_EQ(chest->MouseItem, "key");
    EXPECT_EQ(chest->Keyword, "cellar_lit");
    EXPECT_EQ(chest->FailTooltip, "TIP_LOCKED");
    EXPECT_EQ(chest->FailAction, "rattle");
    EXPECT_TRUE(chest->ReturnFail);
    // The script gives the number 1 here, not a boolean, and it counts as true.
    EXPECT_TRUE(chest->BlockDrag);
    // Splitting at ',' and '|' gives lamp, candle and two blank pieces. The blanks around a name
    // are trimmed and the blank pieces dropped, so two names stay in their written order.
    EXPECT_EQ(chest->ItemVisible, (Names{"lamp", "candle"}));
    EXPECT_EQ(chest->ItemHidden, (Names{"rat;mouse"})) << "only ',' and '|' split";
    EXPECT_EQ(chest->ItemState, (Names{"lever"}));
    EXPECT_EQ(chest->ItemVolume, (Names{"a", "b"}));
    const hom::PrerequisiteInfo* door = rules.Find("door");
    ASSERT_NE(door, nullptr);
    EXPECT_FALSE(door->ReturnFail);
    EXPECT_FALSE(door->BlockDrag);
    EXPECT_TRUE(door->ItemVisible.empty());
    // The crowbar stands in the Inventory column of chest. Only the Item column is a key, so it
    // finds nothing.
    EXPECT_EQ(rules.Find("crowbar"), nullptr);
}

// A pair is kept only with both columns filled, and it is found by its RoomItem in any case.
TEST(PrerequisiteTablesTest, HintPairsNeedBothItems)
{
    testkit::MemoryScriptSource files;
    files.Put(hom::HOHintPrerequisiteData::kFile, R"(
HintPrerequisites = {
  { RoomItem = "vase", HOUIItem = "ho_vase" },
  { RoomItem = "clock" },
  { HOUIItem = "ho_lonely" },
  { RoomItem = "VASE", HOUIItem = "ho_other" },
})");
    testkit::LogCapture log;
    hom::HOHintPrerequisiteData pairs;
    EXPECT_EQ(log.Count("Duplicate named set entry: VASE"), 1);
    // The wider search also gives one, so the two incomplete rows are not reported as duplicates
    // of anything.
    EXPECT_EQ(log.Count("Duplicate"), 1);
    // Of the four rows two lack one item and one repeats vase, which leaves a single pair.
    EXPECT_EQ(pairs.Records().Count(), 1u);
    ASSERT_NE(pairs.Find("Vase"), nullptr);
    EXPECT_EQ(pairs.Find("Vase")->HOUIItem, "ho_vase");
    EXPECT_EQ(pairs.Find("clock"), nullptr);
}

} // namespace
