// The slave activators: rows of one master name gather into one set in file
// order, whatever their case; a row without a name is skipped, and a value
// of the wrong type takes its default with a line naming the row and key.
#include <string>

#include <gtest/gtest.h>

#include "engine/util/log.h"
#include "hom/tables/minigames/slave_activator_data.h"
#include "tests/support/log_capture.h"
#include "tests/support/memory_script_source.h"

namespace {

const char* const kActivators = R"(
SlaveActivators = {
  { Name = "study_ho", Item = "drawer", Minigame = "drawer_ho", HintID = "HINT_DRAWER" },
  { Name = "garden_ho", Item = "shed", Minigame = "shed_ho", IgnoreItems = true },
  { Name = "STUDY_HO", Item = "box", Minigame = "box_ho", DisableVerify = true },
  { Item = "nameless", Minigame = "lost_ho" },
  { Name = "broken_ho", Item = 7, Minigame = "broken_slave", IgnoreItems = "yes" },
  "not a row",
}
)";

TEST(SlaveActivatorTablesTest, RowsOfOneMasterFormOneSetInFileOrder)
{
    testkit::MemoryScriptSource files;
    files.Put(hom::HOSlaveActivatorData::kFile, kActivators);
    testkit::LogCapture log;
    const hom::HOSlaveActivatorData table;
    EXPECT_EQ(table.Records().Count(), 3u);

    const hom::ActivatorSet* study = table.Find("study_ho");
    ASSERT_NE(study, nullptr);
    EXPECT_EQ(study->Name, "study_ho");
    ASSERT_EQ(study->activators.size(), 2u);
    EXPECT_EQ(study->activators[0].Item, "drawer");
    EXPECT_EQ(study->activators[0].Minigame, "drawer_ho");
    EXPECT_EQ(study->activators[0].HintID, "HINT_DRAWER");
    EXPECT_FALSE(study->activators[0].IgnoreItems);
    EXPECT_FALSE(study->activators[0].DisableVerify);
    EXPECT_EQ(study->activators[1].Item, "box");
    EXPECT_TRUE(study->activators[1].DisableVerify);

    const hom::ActivatorSet* garden = table.Find("Garden_HO");
    ASSERT_NE(garden, nullptr);
    ASSERT_EQ(garden->activators.size(), 1u);
    EXPECT_TRUE(garden->activators[0].IgnoreItems);
    EXPECT_EQ(garden->activators[0].HintID, "");

    const hom::ActivatorSet* broken = table.Find("broken_ho");
    ASSERT_NE(broken, nullptr);
    EXPECT_EQ(broken->activators[0].Item, "") << "a number is no item name";
    EXPECT_FALSE(broken->activators[0].IgnoreItems);
    EXPECT_TRUE(log.Contains(": Item is not a string", util::MSG_BADDATA));
    EXPECT_TRUE(log.Contains(": IgnoreItems is not a boolean", util::MSG_BADDATA));
    EXPECT_EQ(table.Find("lost_ho"), nullptr);
}

} // namespace
