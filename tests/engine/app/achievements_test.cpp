// The achievement logic over tables in memory and a store with a current
// profile: the trigger cascade, counters and timers, hidden unlocks, the
// notification order, the progress text and the save section.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/achievement_tables.h"
#include "engine/app/achievements.h"
#include "engine/rms/game_rms.h"
#include "engine/util/memory_file.h"
#include "engine/vfs/file_data.h"
#include "tests/support/log_capture.h"
#include "tests/support/memory_script_source.h"
#include "tests/support/temp_dir.h"

namespace {

// Without a popup manager: no notification popup is made.
class ShowingAchievements : public Achievements {
public:
    using Achievements::Achievements;
    void CreatePopup() override {}
};

// Gives each test a fresh tracker over two small tables and a store whose only profile is
// selected. The rules are built to depend on one another: explorer raises badges, badges unlock
// secret_path, and secret_path together with collector unlocks finale.
class AchievementsTest : public ::testing::Test {
protected:
    AchievementsTest()
    {
        files.Put(AchievementData::kFile, R"(
            Achievements = {
                { Name = "collector", Levels = 2, Header = "COLLECTOR", Priority = 1 },
                { Name = "explorer", Header = "EXPLORER", Priority = 5 },
                { Name = "night", Header = "NIGHT", Hidden = true },
                { Name = "finale", Header = "FINALE" },
            })");
        // The order matters: collector[2] stands before collector[1], so with enough coins the
        // higher level is the first to match.
        files.Put(AchievementTriggerData::kFile, R"(
            AchievementTriggers = {
                { Name = "collector[2]", CounterAbove = "coins[10]" },
                { Name = "collector[1]", CounterAbove = "coins[5]" },
                { Name = "explorer", KeywordsInc = "map_open", KeywordsEx = "cheated",
                  TriggerIncCounter = "badges" },
                { Name = "secret_path", CounterAbove = "badges[1]" },
                { Name = "finale", Achievement = "secret_path|collector", TriggerSetKeyword = "the_end" },
                { Name = "night", TimerAbove = "dark[2]" },
            })");
        // The tables were constructed as members before this body put any text into the source, so
        // they are still empty and have to be read again.
        table.Reload();
        triggers.Reload();
        store = std::make_unique<GameRMS>(dir.Path() + "/", "ach.sav");
        store->Load();
        // The profile must exist and be selected before the tracker is made.
        EXPECT_TRUE(store->AddProfile("Ann", "english", ""));
        store->SelectProfile(0);
        achievements = Make();
    }
    // Every tracker made here shares the store and both tables but is a separate object, which
    // lets the save test load into one that has not seen the original's calls.
    std::unique_ptr<ShowingAchievements> Make()
    {
        return std::make_unique<ShowingAchievements>(*store, &table, &triggers);
    }

    // Members are destroyed in reverse order, so the tracker goes before the store and the tables
    // it was given.
    testkit::MemoryScriptSource files;
    testkit::TempDir dir;
    testkit::LogCapture log;
    AchievementData table;
    AchievementTriggerData triggers;
    std::unique_ptr<GameRMS> store;
    std::unique_ptr<ShowingAchievements> achievements;
};

TEST_F(AchievementsTest, TheCascadeUnlocksThroughKeywordsCountersAndHiddenNames)
{
    Achievements& a = *achievements;
    a.SetKeyword("cheated");
    a.SetKeyword("map_open");
    EXPECT_FALSE(a.IsTriggered("explorer", 1)) << "an excluded keyword holds it back";
    // Dropping a keyword evaluates the rules again: nothing else happens between this call and the
    // unlock of explorer.
    a.DropKeyword("cheated");
    EXPECT_TRUE(a.IsTriggered("explorer", 1));
    EXPECT_EQ(a.GetCounter("badges"), 1) << "the trigger's own counter";
    // A counter equal to its bound is enough: badges is 1 and the rule says badges[1]. Timers
    // differ, as they must exceed theirs.
    EXPECT_TRUE(a.IsTriggered("secret_path", 1)) << "unlocked without a record: a hidden name";
    EXPECT_FALSE(a.IsTriggered("finale", 1)) << "collector is still missing";

    // 12 coins satisfy both collector rules, and the one for level 2 is met first. The finale asks
    // for collector without a number, which means level 1, and level 2 covers that.
    a.SetCounter("coins", 12);
    EXPECT_EQ(a.GetTriggeredLevel(table.Find("collector"), nullptr), 2) << "level 2 first, in table order";
    EXPECT_TRUE(a.IsTriggered("finale", 1)) << "the unlock cascades into the finale";
    EXPECT_TRUE(a.TestKeyword("the_end"));
    a.SetCounter("coins", 5);
    EXPECT_EQ(a.GetTriggeredLevel(table.Find("collector"), nullptr), 2) << "level 1 never fires after level 2";

    // secret_path has no entry in the achievement table, so it counts as unlocked but has nothing
    // to announce.
    EXPECT_EQ(a.pendingNotifications.size(), 3u) << "explorer, collector and finale; not the hidden name";
}

TEST_F(AchievementsTest, CountersNeverGoBelowZeroAndNothingCountsWhileDisabled)
{
    Achievements& a = *achievements;
    a.DecCounter("coins");
    EXPECT_EQ(a.GetCounter("coins"), 0);
    a.IncCounter("coins");
    a.IncCounter("coins");
    a.DecCounter("coins");
    EXPECT_EQ(a.GetCounter("coins"), 1);

    // Changes made while disabled are dropped, not postponed: after switching back on, the keyword
    // is still missing and coins is still 1, not 50.
    a.disabled = true;
    a.SetKeyword("map_open");
    a.SetCounter("coins", 50);
    a.disabled = false;
    EXPECT_FALSE(a.TestKeyword("map_open"));
    EXPECT_EQ(a.GetCounter("coins"), 1);
}

TEST_F(AchievementsTest, TimersCountWholeSecondsAndAStoppedTimerStillCounts)
{
    Achievements& a = *achievements;
    // A new timer starts at 1, not 0. The two ticks add up to 1.2 seconds, which holds one whole
    // second, so the value becomes 2.
    a.StartTimer("dark", false);
    a.Tick(0.6f);
    a.Tick(0.6f); // the first whole second
    EXPECT_FLOAT_EQ(a.GetTimerValue("dark"), 2.0f);
    EXPECT_FALSE(a.IsTriggered("night", 1)) << "2 is not above 2";

    a.StopTimer("dark", false);
    EXPECT_FLOAT_EQ(a.GetTimerValue("dark"), 2.0f) << "kept as a stopped timer";
    a.StartTimer("dark", false);
    EXPECT_FLOAT_EQ(a.GetTimerValue("dark"), 2.0f) << "started again: continues";
    // One more whole second at least has passed, which takes the value beyond the bound of 2 and
    // fires the rule.
    a.Tick(1.5f);
    EXPECT_TRUE(a.IsTriggered("night", 1));

    // The second argument decides what a stop leaves behind: false keeps the value for a later
    // start, true throws it away.
    a.StopTimer("dark", true);
    EXPECT_FLOAT_EQ(a.GetTimerValue("dark"), 0.0f) << "discarded";
    a.StartTimer("other", false);
    a.StopTimer("other", false);
    // With true a start ignores the kept value and begins at 1 again.
    a.StartTimer("other", true);
    EXPECT_FLOAT_EQ(a.GetTimerValue("other"), 1.0f) << "restart";
}

TEST_F(AchievementsTest, PendingNotificationsKeepTheHighestPriorityLast)
{
    Achievements& a = *achievements;
    // The numbers beside these calls are the priorities. "night" names none in the script and gets
    // the default of -1.
    a.Unlock(table.Find("night"), 1);     // -1
    a.Unlock(table.Find("explorer"), 1);  // 5
    a.Unlock(table.Find("collector"), 1); // 1
    std::vector<std::string> order;
    for (const AchievementInfo* pending : a.pendingNotifications)
        order.push_back(pending->key.name);
    // The queue is sorted as entries arrive: collector (1) was unlocked last but goes in front of
    // explorer (5).
    EXPECT_EQ(order, (std::vector<std::string>{"night", "collector", "explorer"}));

    a.notificationsOn = false;
    a.Unlock(table.Find("finale"), 1);
    EXPECT_EQ(a.pendingNotifications.size(), 3u) << "notifications off: unlocked, not queued";
    EXPECT_TRUE(a.IsTriggered("finale", 1));
}

TEST_F(AchievementsTest, ProgressTextPerCounterClampedWithItsFraction)
{
    Achievements& a = *achievements;
    const AchievementInfo* collector = table.Find("collector");
    std::string text;
    float fraction = 0.0f;
    // The text has one "value/target " piece for each rule with a counter, in table order and each
    // with a trailing blank, so the target 10 of level 2 comes before the 5 of level 1.
    a.GetProgressText(text, collector, &fraction);
    EXPECT_EQ(text, "0/10 0/5 ");
    EXPECT_FLOAT_EQ(fraction, 0.0f);

    a.SetCounter("coins", 12);
    a.GetProgressText(text, collector, &fraction);
    EXPECT_EQ(text, "10/10 5/5 ") << "clamped to the target";
    EXPECT_FLOAT_EQ(fraction, 1.0f);
    // The call replaces what the string held, as the earlier "10/10 5/5 " is gone. A target of 0
    // yields no text at all.
    a.FormatProgress(text, collector, nullptr, 12, 10, true);
    EXPECT_EQ(text, "10/10 ");
    a.FormatProgress(text, collector, nullptr, 3, 0, true);
    EXPECT_EQ(text, "");

    // explorer depends on keywords alone. The fraction -1 sets this apart from 0, which means
    // progress that has not begun.
    a.GetProgressText(text, table.Find("explorer"), &fraction);
    EXPECT_EQ(text, "");
    EXPECT_FLOAT_EQ(fraction, -1.0f) << "no counters: no progress to show";
}

TEST_F(AchievementsTest, TheSaveSectionRoundTripsWithItsTagAndVersion)
{
    Achievements& a = *achievements;
    a.SetKeyword("map_open");
    a.SetCounter("coins", 7);
    a.StartTimer("dark", false);
    // This timer is stopped before saving, so it has a kept value of 1 that must not reach the
    // file.
    a.StartTimer("gone", false);
    a.StopTimer("gone", false);

    util::MemoryFile file;
    file.Open("", util::FILE_WRITE);
    ASSERT_TRUE(a.SaveGlobal(file));
    std::vector<uint8_t> bytes(file.GetData(), file.GetData() + file.GetSize());
    // Makes sure that the four leading and four trailing bytes compared next exist and do not
    // overlap.
    ASSERT_GE(bytes.size(), 8u);
    // The first byte is the version, here 0, and the three letters after it are the tag.
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 4), (std::vector<uint8_t>{0x00, 'h', 'c', 'a'}));
    EXPECT_EQ(std::vector<uint8_t>(bytes.end() - 4, bytes.end()), (std::vector<uint8_t>{0x3C, 0x77, 0x56, 0x01}));

    // Wraps a byte image in a new FileData for each call, so no read position is carried from one
    // load to the next.
    const auto read = [&](Achievements& into, const std::vector<uint8_t>& image) {
        vfs::FileData data;
        std::memcpy(data.Allocate(static_cast<uint32_t>(image.size())), image.data(), image.size());
        return into.LoadGlobal(data);
    };
    std::unique_ptr<ShowingAchievements> loaded = Make();
    ASSERT_TRUE(read(*loaded, bytes));
    EXPECT_TRUE(loaded->TestKeyword("map_open"));
    EXPECT_EQ(loaded->GetCounter("coins"), 7);
    // 7 coins reach the target of 5 but not the one of 10, so level 1 is what the loaded tracker
    // has.
    EXPECT_TRUE(loaded->IsTriggered("collector", 1));
    // No tick ran before saving, so the timer is still at its starting value of 1.
    EXPECT_FLOAT_EQ(loaded->GetTimerValue("dark"), 1.0f);
    EXPECT_FLOAT_EQ(loaded->GetTimerValue("gone"), 0.0f) << "stopped timers are not saved";

    std::vector<uint8_t> newer = bytes;
    // Only the version byte changes, so the refusal can come from nothing else.
    newer[0] = 1;
    EXPECT_FALSE(read(*Make(), newer)) << "a later version";
    // Removes exactly the four marker bytes; all the content before them is intact, and the load
    // must still fail.
    std::vector<uint8_t> cut(bytes.begin(), bytes.end() - 4);
    EXPECT_FALSE(read(*Make(), cut)) << "no end marker";
}

} // namespace
