/*
 * Runs the two achievement tables on scripts held in memory and checks what ends up in their
 * records. Each table reads its script while it is being constructed and again on Reload, so a
 * test puts the text into the source first and declares the table afterwards. The cases cover
 * defaults, skipped and duplicate entries, the name[number] notation, reloading, and the demo
 * files. The captured log shows which entries were reported.
 */
#include <gtest/gtest.h>

#include "engine/app/achievement_tables.h"
#include "tests/support/demo_files.h"
#include "tests/support/log_capture.h"
#include "tests/support/memory_script_source.h"
#include "engine/util/log.h"

namespace {

class AchievementTablesTest : public ::testing::Test {
protected:
    testkit::MemoryScriptSource files;
    testkit::LogCapture log;
};

TEST_F(AchievementTablesTest, AchievementsTakeTheirKeysDefaultsAndFileOrder)
{
    // The bare string is skipped and takes no number, while the second explorer does take one. The
    // ids therefore run Explorer 0, plain 1, dropped duplicate 2, zero 3.
    files.Put(AchievementData::kFile, R"(
        Achievements = {
            { Name = "Explorer", Levels = 3, Header = "H", Body = "B", Icon = "i.png", Sound = "s",
              Priority = 3, Hidden = 1, Reward = "gems" },
            "not a table",
            { Name = "plain" },
            { Name = "explorer", Priority = 9 },
            { Name = "zero", Priority = 0 },
        })");
    AchievementData table;

    ASSERT_EQ(table.Count(), 3);
    // Names match without regard to case, which is also why "explorer" further down the script
    // counts as a duplicate of "Explorer".
    const AchievementInfo* explorer = table.Find("EXPLORER");
    ASSERT_NE(explorer, nullptr);
    EXPECT_EQ(explorer->key.name, "Explorer");
    EXPECT_EQ(explorer->levels, 3);
    EXPECT_EQ(explorer->header, "H");
    EXPECT_EQ(explorer->body, "B");
    EXPECT_EQ(explorer->icon, "i.png");
    EXPECT_EQ(explorer->sound, "s");
    EXPECT_EQ(explorer->priority, 3) << "the duplicate dropped must not replace the first";
    EXPECT_TRUE(explorer->hidden);
    EXPECT_EQ(explorer->reward, "gems");
    EXPECT_EQ(explorer->id, 0);

    // An entry with nothing but a name shows the defaults: one level, priority -1, not hidden,
    // empty texts.
    const AchievementInfo* plain = table.Find("plain");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->levels, 1);
    EXPECT_EQ(plain->priority, -1);
    EXPECT_FALSE(plain->hidden);
    EXPECT_EQ(plain->header, "");
    EXPECT_EQ(plain->id, 1);
    // The duplicate took its number: ids are places in the file.
    EXPECT_EQ(table.Find("zero")->id, 3);
    EXPECT_TRUE(log.Contains("Duplicate named set entry: explorer"));

    EXPECT_EQ(table.GetAt(0), explorer);
    // GetAt goes by position among the kept entries, not by id: "zero" sits at position 2 although
    // its id is 3. Positions outside the table give null.
    EXPECT_EQ(table.GetAt(2), table.Find("zero"));
    EXPECT_EQ(table.GetAt(3), nullptr);
    EXPECT_EQ(table.GetAt(-1), nullptr);

    // The order is ascending, so the file order 3, -1, 0 comes back as -1, 0, 3.
    const std::vector<AchievementInfo*> sorted = table.SortedByPriority();
    ASSERT_EQ(sorted.size(), 3u);
    EXPECT_EQ(sorted[0]->priority, -1);
    EXPECT_EQ(sorted[1]->priority, 0);
    EXPECT_EQ(sorted[2]->priority, 3);
}

TEST_F(AchievementTablesTest, TriggersReadLevelsListsAndKeepSharedNames)
{
    // A number in brackets after a name becomes its index. Lists split at commas or at bars, and
    // the blank after a comma does not become part of the name: "gems[10], coins[5]" gives gems
    // with 10 and coins with 5.
    files.Put(AchievementTriggerData::kFile, R"(
        AchievementTriggers = {
            { Name = "finish_all[3]", Achievement = "finish_all[2]", CounterAbove = "gems[10], coins[5]",
              CounterBelow = "misses[2]", TimerAbove = "t[4]", TimerBelow = "u[9]",
              KeywordsInc = "a|b", KeywordsEx = "c", TriggerIncCounter = "x, y", TriggerDecCounter = "z",
              TriggerSetKeyword = "done", Reward = "gold" },
            { Name = "finish_all" },
            { Name = "finish_all[0]" },
            { Name = "finish_all[-4]" },
        })");
    AchievementTriggerData table;

    ASSERT_EQ(table.Count(), 4);
    // The argument is the rule's position in the file, counted from 0. A lookup by name could not
    // tell these four rules apart.
    const AchievementTriggerInfo* first = table.FindByCounter(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->key.name, "finish_all");
    EXPECT_EQ(first->key.index, 3);
    ASSERT_EQ(first->countersAbove.size(), 2u);
    EXPECT_EQ(first->countersAbove[0].name, "gems");
    EXPECT_EQ(first->countersAbove[0].index, 10);
    EXPECT_EQ(first->countersAbove[1].name, "coins");
    EXPECT_EQ(first->countersAbove[1].index, 5);
    ASSERT_EQ(first->achievements.size(), 1u);
    EXPECT_EQ(first->achievements[0].index, 2);
    EXPECT_EQ(first->countersBelow[0].index, 2);
    EXPECT_EQ(first->timersAbove[0].name, "t");
    EXPECT_EQ(first->timersBelow[0].index, 9);
    ASSERT_EQ(first->keywordsSet.size(), 2u);
    EXPECT_EQ(first->keywordsSet[1].name, "b");
    EXPECT_EQ(first->keywordsClear[0].name, "c");
    EXPECT_EQ(first->countersToIncrease.size(), 2u);
    EXPECT_EQ(first->countersToDecrease[0].name, "z");
    EXPECT_EQ(first->keywordsToSet[0].name, "done");
    EXPECT_EQ(first->reward, "gold");

    // Missing, zero and negative levels all award level 1; every rule of
    // the same name stays.
    for (uint32_t counter = 1; counter <= 3; ++counter) {
        const AchievementTriggerInfo* rule = table.FindByCounter(counter);
        ASSERT_NE(rule, nullptr) << counter;
        EXPECT_EQ(rule->key.name, "finish_all") << counter;
        EXPECT_EQ(rule->key.index, 1) << counter;
        EXPECT_TRUE(rule->countersAbove.empty());
    }
    // Repeated names are normal here, because several rules may award one achievement; the
    // achievement table reports them instead.
    EXPECT_FALSE(log.Contains("Duplicate named set entry"));
}

TEST_F(AchievementTablesTest, AMissingFileLeavesTheTablesEmptyAndReloadStartsCountingAgain)
{
    AchievementData achievements;
    EXPECT_EQ(achievements.Count(), 0);
    EXPECT_EQ(achievements.GetAt(0), nullptr);

    files.Put(AchievementData::kFile, R"(Achievements = { { Name = "a" }, { Name = "b" } })");
    // Two reloads in a row show that both the entries and the id counter start afresh. With a
    // counter that ran on, "b" would have id 3 after the second pass instead of 1.
    achievements.Reload();
    achievements.Reload();
    ASSERT_EQ(achievements.Count(), 2);
    EXPECT_EQ(achievements.Find("b")->id, 1);
}

TEST_F(AchievementTablesTest, TheDemoTablesRead)
{
    // Both files must be in the source before the tables below are constructed, since that is when
    // they are read.
    for (const char* file : {AchievementData::kFile, AchievementTriggerData::kFile})
        files.Put(file, testkit::ReadDemoFile(file));
    AchievementData achievements;
    AchievementTriggerData triggers;
    EXPECT_EQ(achievements.Count(), 5);
    EXPECT_EQ(achievements.Find("finish_all")->levels, 3);
    // A fatal check, because the next lines dereference positions 3 and 4.
    ASSERT_EQ(triggers.Count(), 7);
    EXPECT_EQ(triggers.GetAt(3)->key.index, 3);
    EXPECT_EQ(triggers.GetAt(4)->keywordsSet.size(), 2u);
    EXPECT_EQ(log.Count("", util::MSG_ERROR), 0) << log.All();
}

} // namespace
