// The unified environment's table: rows grouped by name in file order,
// defaults, values of the wrong type, names that clash, and a missing file.
#include <gtest/gtest.h>

#include <string>

#include "engine/util/log.h"
#include "hom/tables/effects/unified_environment_data.h"
#include "tests/support/log_capture.h"
#include "tests/support/memory_script_source.h"

namespace {

// Rows are gathered by name, ignoring case, and each row becomes one entry of its environment. The
// script also mixes in rows without a usable name and two names with one hash, so the test can
// tell grouping by name from grouping by hash.
TEST(UnifiedEnvironmentTablesTest, RowsOfOneNameFormOneEnvironment)
{
    testkit::MemoryScriptSource files;
    // gust_athyi and gust_iuwia have the same name hash.
    files.Put(vfx::VFXUniEnvData::kFile, R"(
UnifiedEnvironment = {
  { Name = "Storm", ForceX = 0.3, ForceY = -0.1, AttackTimeMin = 1, AttackTimeMax = 2, SustainTimeMin = 3,
    SustainTimeMax = 4, DecayTimeMin = 5, DecayTimeMax = 6, PauseTimeMin = 7, PauseTimeMax = 8, Gravity = 0.5 },
  { Name = "calm" },
  { Name = "STORM", ForceX = "strong", SustainTimeMax = { 2 }, Gravity = true },
  { ForceX = 9 },
  { Name = 12, ForceX = 9 },
  "not a row",
  { Name = "gust_athyi", ForceX = 1 },
  { Name = "gust_iuwia", ForceX = 2 },
  { Name = "Gust_Athyi", ForceX = 3 },
  { Name = "wild", ForceY = 0/0, DecayTimeMax = 1e39 },
})");
    // Must be in place before the table is built, since the checks below count the lines of the
    // load.
    testkit::LogCapture log;
    const vfx::VFXUniEnvData table;

    const vfx::VFXUniEnvSet* storm = table.Find("storm");
    ASSERT_NE(storm, nullptr);
    EXPECT_EQ(storm->Name, "Storm") << "the first row names it";
    // Rows 1 and 3 belong together although "calm" stands between them and the case differs, so
    // rows of a name need not be neighbours.
    ASSERT_EQ(storm->Entries.size(), 2u);
    const vfx::VFXUniEnvEntry& first = storm->Entries[0];
    EXPECT_FLOAT_EQ(first.ForceX, 0.3f);
    EXPECT_FLOAT_EQ(first.ForceY, -0.1f);
    EXPECT_FLOAT_EQ(first.AttackTimeMin, 1.0f);
    EXPECT_FLOAT_EQ(first.AttackTimeMax, 2.0f);
    EXPECT_FLOAT_EQ(first.SustainTimeMin, 3.0f);
    EXPECT_FLOAT_EQ(first.SustainTimeMax, 4.0f);
    EXPECT_FLOAT_EQ(first.DecayTimeMin, 5.0f);
    EXPECT_FLOAT_EQ(first.DecayTimeMax, 6.0f);
    EXPECT_FLOAT_EQ(first.PauseTimeMin, 7.0f);
    EXPECT_FLOAT_EQ(first.PauseTimeMax, 8.0f);
    EXPECT_FLOAT_EQ(first.Gravity, 0.5f);

    // Wrong types take the defaults, each with a line naming file, row
    // and key.
    const vfx::VFXUniEnvEntry& second = storm->Entries[1];
    // The second entry falls back to the defaults, not to the first row of its name: ForceX is 0
    // and not 0.3, Gravity is 1 and not 0.5.
    EXPECT_FLOAT_EQ(second.ForceX, 0.0f);
    EXPECT_FLOAT_EQ(second.SustainTimeMax, 0.0f);
    EXPECT_FLOAT_EQ(second.Gravity, 1.0f);
    // The row number is the position in the script's list counted from 1, not the index within the
    // environment. This is row 3, yet it is Entries[1] of Storm.
    EXPECT_TRUE(log.Contains("infos/unified_environment.lua row 3: ForceX is not a number")) << log.All();
    EXPECT_TRUE(log.Contains("infos/unified_environment.lua row 3: SustainTimeMax is not a number"));
    EXPECT_TRUE(log.Contains("infos/unified_environment.lua row 3: Gravity is not a number"));
    EXPECT_TRUE(log.Contains("infos/unified_environment.lua row 5: Name is not a string")) << "and the row is skipped";

    const vfx::VFXUniEnvSet* calm = table.Find("CALM");
    ASSERT_NE(calm, nullptr);
    // Row 2 sets only its Name, so its entry shows the defaults of keys left out, the same ones a
    // wrong type gives.
    ASSERT_EQ(calm->Entries.size(), 1u);
    EXPECT_FLOAT_EQ(calm->Entries[0].ForceX, 0.0f);
    EXPECT_FLOAT_EQ(calm->Entries[0].PauseTimeMax, 0.0f);
    EXPECT_FLOAT_EQ(calm->Entries[0].Gravity, 1.0f);

    // A different name of the same key is a duplicate: the first keeps it.
    const vfx::VFXUniEnvSet* gust = table.Find("gust_athyi");
    ASSERT_NE(gust, nullptr);
    EXPECT_EQ(gust->Name, "gust_athyi");
    // Rows 7 and 9 make the two entries. Row 8, gust_iuwia, shares their hash but not their name,
    // so its ForceX of 2 must not appear among them.
    ASSERT_EQ(gust->Entries.size(), 2u);
    EXPECT_FLOAT_EQ(gust->Entries[1].ForceX, 3.0f);
    EXPECT_EQ(log.Count("Duplicate named set key: gust_iuwia"), 1) << log.All();
    // Numbers a float cannot hold count as wrong too.
    const vfx::VFXUniEnvSet* wild = table.Find("wild");
    ASSERT_NE(wild, nullptr);
    // 0/0 is not a number, and 1e39 fits Lua's double but exceeds the largest float, about 3.4e38.
    // Both take the default of 0 instead of reaching the record.
    EXPECT_FLOAT_EQ(wild->Entries[0].ForceY, 0.0f);
    EXPECT_FLOAT_EQ(wild->Entries[0].DecayTimeMax, 0.0f);
    EXPECT_TRUE(log.Contains("row 10: ForceY is not a finite number")) << log.All();
    EXPECT_TRUE(log.Contains("row 10: DecayTimeMax is not a finite number"));
    // Storm, calm, gust_athyi and wild make four.
    EXPECT_EQ(table.Records().Count(), 4u) << "nameless rows make nothing";
    // Three lines for row 3, one for row 5, one for the duplicate and two for row 10 make seven.
    // Row 4, which has no Name, and the text in row 6 are passed over without a bad data line.
    EXPECT_EQ(log.Messages(util::MSG_BADDATA).size(), 7u) << log.All();
}

TEST(UnifiedEnvironmentTablesTest, AMissingFileGivesAnEmptyTable)
{
    testkit::MemoryScriptSource files;
    testkit::LogCapture log;
    const vfx::VFXUniEnvData table;
    // A failed load leaves a table that can still be asked: it counts no records, finds nothing
    // and has named the file in the log.
    EXPECT_EQ(table.Records().Count(), 0u);
    EXPECT_EQ(table.Find("storm"), nullptr);
    EXPECT_TRUE(log.Contains("infos/unified_environment.lua")) << log.All();
}

} // namespace
