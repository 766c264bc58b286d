// The game's own design tables read from their files: the collectibles,
// the inkblot room transitions and the journal's characters; rows that
// cannot be used are named in the log and skipped, the rest of the table
// loads. The demo's tables name the demo's rooms and items.
#include <string>

#include <gtest/gtest.h>

#include "game/data/wyr_data.h"
#include "hom/tables/items/item_data.h"
#include "tests/support/demo_files.h"
#include "tests/support/log_capture.h"
#include "tests/support/memory_script_source.h"

namespace {

// Names compare without regard to case, so "Feather" in row 2 repeats "feather" and
// Find("FEATHER") reaches row 1. Six rows go in and three stay: feather, coin and shell.
TEST(WyrDataTest, CollectiblesKeepTheFirstOfANameAndNeedAnAchievementOrACounter)
{
    // The table is handed no source, so this one has to be alive and filled before the table is
    // built.
    testkit::MemoryScriptSource files;
    files.Put(WyrCollectiblesData::kFile, R"(Collectibles = {
        { Name = "feather", Hint = "HINT_FEATHER", HintFound = "FOUND_FEATHER", Achievement = "got_feather" },
        { Name = "Feather", Achievement = "other" },
        { Name = "coin", AchievementCounter = "coins", CounterValue = 3 },
        { Name = "pebble", CounterValue = 4 },
        { Hint = "HINT_NOTHING", Achievement = "nameless" },
        { Name = "shell", Achievement = "got_shell", CounterValue = "many" },
    })");
    // Reading happens while the table is constructed, so the capture has to start before it or the
    // row messages asserted below would be missed.
    testkit::LogCapture log;
    WyrCollectiblesData table;
    EXPECT_EQ(table.Records().Count(), 3u) << log.All();
    const WyrCollectiblesInfo* feather = table.Find("FEATHER");
    ASSERT_NE(feather, nullptr);
    EXPECT_EQ(feather->Achievement, "got_feather") << "the first row of the name stays";
    EXPECT_EQ(feather->Hint, "HINT_FEATHER");
    EXPECT_EQ(feather->HintFound, "FOUND_FEATHER");
    const WyrCollectiblesInfo* coin = table.Find("coin");
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->AchievementCounter, "coins");
    EXPECT_EQ(coin->CounterValue, 3);
    EXPECT_EQ(table.Find("pebble"), nullptr) << "only a counter value: nothing marks it found";
    ASSERT_NE(table.Find("shell"), nullptr);
    // Only the counter value falls back. The row itself stays, because its Achievement is enough
    // to mark it found.
    EXPECT_EQ(table.Find("shell")->CounterValue, 0) << "a value of the wrong type takes the default";
    // Row numbers count from 1 in file order and include rejected rows: the repeated name is 2,
    // pebble is 4 and the nameless row is 5.
    EXPECT_EQ(log.Count("infos/collectibles.lua row 2", util::MSG_BADDATA), 1) << log.All();
    EXPECT_EQ(log.Count("infos/collectibles.lua row 4", util::MSG_BADDATA), 1) << log.All();
    EXPECT_EQ(log.Count("infos/collectibles.lua row 5", util::MSG_BADDATA), 1) << log.All();

    // The reload reads the file afresh: rows gone from it are gone.
    files.Put(WyrCollectiblesData::kFile, R"(Collectibles = { { Name = "coin", Achievement = "got_coin" } })");
    // Pointers found before this call are not used after it; coin is looked up again.
    table.Reload();
    EXPECT_EQ(table.Records().Count(), 1u);
    ASSERT_NE(table.Find("coin"), nullptr);
    EXPECT_EQ(table.Find("coin")->Achievement, "got_coin");
}

TEST(WyrDataTest, AMissingFileLeavesEveryTableEmpty)
{
    // An empty source stands in for missing files; each temporary table must still construct and
    // answer a count of zero.
    testkit::MemoryScriptSource files;
    EXPECT_EQ(WyrCollectiblesData().Records().Count(), 0u);
    EXPECT_EQ(WyrInkblotTransitionData().Records().Count(), 0u);
    EXPECT_EQ(JournalCharactersData().Records().Count(), 0u);
}

// Of four rows only to_study stays. The other three fail in different ways: an empty list, no list
// at all, and a list holding nothing but text.
TEST(WyrDataTest, InkblotTransitionsWithoutInkblotsAreLeftOutWithOneLine)
{
    testkit::MemoryScriptSource files;
    files.Put(WyrInkblotTransitionData::kFile, R"(InkblotTransition = {
        { Name = "to_study", Video = "ink.ogv", VideoDelay = 0.5, Duration = 2,
          Inkblots = { { Item = "hall_door", Inkblot = "ink_a", Scale = { 2, 0.5 }, Time = 0.8, Delay = 0.1 },
                       "not an inkblot",
                       { Item = "hall_chest", Type = "splash", Scale = { "wide", 1 } } } },
        { Name = "empty", Inkblots = {} },
        { Name = "none" },
        { Name = "only_text", Inkblots = { "ink" } },
    })");
    testkit::LogCapture log;
    WyrInkblotTransitionData table;
    EXPECT_EQ(table.Records().Count(), 1u);
    const WyrInkblotTransitionInfo* study = table.Find("to_study");
    ASSERT_NE(study, nullptr);
    EXPECT_EQ(study->Video, "ink.ogv");
    EXPECT_FLOAT_EQ(study->VideoDelay, 0.5f);
    // FadeDelay is absent from the row, so this checks its default of zero.
    EXPECT_FLOAT_EQ(study->FadeDelay, 0.0f);
    EXPECT_FLOAT_EQ(study->Duration, 2.0f);
    ASSERT_EQ(study->Inkblots.size(), 2u) << "in file order, the text entry skipped";
    EXPECT_EQ(study->Inkblots[0].Item, "hall_door");
    // The first inkblot gives no Type and gets "inkblot"; the second names its own.
    EXPECT_EQ(study->Inkblots[0].Type, "inkblot");
    EXPECT_FLOAT_EQ(study->Inkblots[0].Scale.x, 2.0f);
    EXPECT_FLOAT_EQ(study->Inkblots[0].Scale.y, 0.5f);
    EXPECT_FLOAT_EQ(study->Inkblots[0].Time, 0.8f);
    EXPECT_FLOAT_EQ(study->Inkblots[0].Delay, 0.1f);
    EXPECT_EQ(study->Inkblots[1].Type, "splash");
    EXPECT_FLOAT_EQ(study->Inkblots[1].Time, 1.0f);
    // Scale is read part by part: "wide" is no number, so x takes the default 1 instead of the
    // whole entry being dropped.
    EXPECT_FLOAT_EQ(study->Inkblots[1].Scale.x, 1.0f);
    // Each rejected row is reported once under its own name, however many bad entries its list
    // held.
    for (const char* name : {"empty", "none", "only_text"})
        EXPECT_EQ(log.Count(std::string("Warning!! Inkblot data ") + name + " does not contain any valid inkblots!!",
                            util::MSG_BADDATA),
                  1)
            << name << "\n" << log.All();
}

// Rows "A" and "a" are one character, so four rows give two records and the second "a" row adds a
// page to the first.
TEST(WyrDataTest, JournalRowsArePagesGroupedByTheirCharacter)
{
    testkit::MemoryScriptSource files;
    files.Put(JournalCharactersData::kFile, R"(JournalCharacters = {
        { CharName = "A", Image = "a_first.png", Description = "A_PAGE_1", Keyword = "met_a" },
        { CharName = "B", Image = "b.png", Description = "B_PAGE_1" },
        { Description = "NOBODY" },
        { CharName = "a", Image = "a_second.png", Description = "A_PAGE_2", Keyword = "knew_a" },
    })");
    testkit::LogCapture log;
    JournalCharactersData table;
    ASSERT_EQ(table.Records().Count(), 2u);
    const JournalCharactersInfo* a = table.Find("A");
    const JournalCharactersInfo* b = table.Find("B");
    ASSERT_TRUE(a && b);
    // The index follows the order in which characters first appear: A is 0, B is 1.
    EXPECT_EQ(a->index, 0);
    EXPECT_EQ(b->index, 1);
    EXPECT_EQ(a->Image, "a_first.png") << "the image of the character's first row";
    ASSERT_EQ(a->pages.size(), 2u);
    EXPECT_EQ(a->pages[0].number, 0);
    EXPECT_EQ(a->pages[0].Keyword, "met_a");
    // Page numbers run across all characters and skip the rejected row: A has 0, B has 1, the
    // nameless row takes none, and the second page of A has 2.
    EXPECT_EQ(a->pages[1].number, 2);
    EXPECT_EQ(a->pages[1].Description, "A_PAGE_2");
    ASSERT_EQ(b->pages.size(), 1u);
    EXPECT_EQ(b->pages[0].number, 1);
    // The message counts rows of the file from 1, unlike page numbers, which start at 0 and leave
    // this row out.
    EXPECT_EQ(log.Count("infos/journal_characters.lua row 3 has no CharName", util::MSG_BADDATA), 1) << log.All();
}

// The demo's rows name rooms and items the demo has.
TEST(WyrDataTest, TheDemosTablesReadCleanAndNameItsItems)
{
    // The item table is loaded into the source too, because the closing loop looks each inkblot's
    // item up there.
    testkit::MemoryScriptSource files;
    for (const char* file : {WyrCollectiblesData::kFile, WyrInkblotTransitionData::kFile,
                             JournalCharactersData::kFile, hom::ItemData::kFile})
        files.Put(file, testkit::ReadDemoFile(file));
    testkit::LogCapture log;
    WyrCollectiblesData collectibles;
    WyrInkblotTransitionData inkblots;
    JournalCharactersData characters;
    // An empty search text matches any message, so the sum covers all bad-data and warning lines
    // logged while the three tables were built.
    EXPECT_EQ(log.Count("", util::MSG_BADDATA) + log.Count("", util::MSG_WARNING), 0) << log.All();
    EXPECT_GE(collectibles.Records().Count(), 3u);
    EXPECT_GE(inkblots.Records().Count(), 2u);
    EXPECT_GE(characters.Records().Count(), 2u);
    // A misspelt item would still read without complaint above, so each name is looked up in the
    // item table itself.
    for (const auto& transition : inkblots.Records())
        for (const WyrInkblot& blot : transition.value->Inkblots)
            EXPECT_NE(hom::ItemData::Get().Find(blot.Item), nullptr) << blot.Item;
}

} // namespace
