// Chapters and the current-chapter walk, goals in groups, journal entries
// and story summaries.
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "hom/tables/story/story_data.h"
#include "tests/support/log_capture.h"
#include "tests/support/memory_script_source.h"

namespace {

// A save store's view: a stored chapter name and keyword levels.
struct Progress : hom::ChapterProgress {
    std::string StoredChapter() const override { return stored; }
    int32_t KeywordLevel(const std::string& keyword) const override
    {
        // find is used because operator[] would insert and cannot be called in a const method. A
        // keyword that was not set has level 0.
        const auto it = levels.find(keyword);
        return it == levels.end() ? 0 : it->second;
    }
    std::string stored;
    std::map<std::string, int32_t> levels;
};

// Five rows, four chapters: "b" repeats "B" and is dropped, which makes "D" the direct successor
// of "C".
const char* const kChapters = R"(
Chapters = {
  { Name = "A", Group = "act1", GainItems = "key[2] | coin, [3]", UsedItems = "rope,|map", Desc = 5 },
  { Name = "B", Keywords = "k[2]", Group = "ACT1", Room = "hall" },
  { Name = "C", Keywords = "j" },
  { Name = "b" },
  { Name = "D", Keywords = "m[0], n[x]" },
})";

TEST(StoryTablesTest, ChaptersReadTheirLists)
{
    testkit::MemoryScriptSource files;
    files.Put(hom::ChapterData::kFile, kChapters);
    testkit::LogCapture log;
    hom::ChapterData chapters;
    EXPECT_EQ(log.Count("Duplicate named set entry: b"), 1);
    ASSERT_EQ(chapters.Chapters().size(), 4u);
    EXPECT_EQ(chapters.Chapters()[3]->Name, "D");
    // "D" is the fifth row but has index 3: the index counts the kept chapters, not the rows of
    // the file.
    EXPECT_EQ(chapters.Chapters()[3]->index, 3);
    const hom::ChapterInfo* a = chapters.Find("a");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->Desc, "") << "a number is no string";
    // "key[2] | coin, [3]" makes three entries: key with 2, coin without brackets and so with 0,
    // and a last one that has a count but no name and is still kept. In UsedItems the empty piece
    // between comma and bar is dropped instead.
    ASSERT_EQ(a->gainItems.size(), 3u);
    EXPECT_EQ(a->gainItems[0].name, "key");
    EXPECT_EQ(a->gainItems[0].count, 2);
    EXPECT_EQ(a->gainItems[1].name, "coin");
    EXPECT_EQ(a->gainItems[1].count, 0);
    EXPECT_EQ(a->usedItems, (std::vector<std::string>{"rope", "map"}));
    EXPECT_EQ(chapters.Find("B")->Room, "hall");
    EXPECT_NE(a->groupHash, 0u);
    EXPECT_EQ(a->groupHash, chapters.Find("B")->groupHash) << "groups ignore case";
    // A group hash of 0 marks a chapter without a group.
    EXPECT_EQ(chapters.Find("C")->groupHash, 0u);
    EXPECT_EQ(chapters.Find("D")->keywords[1].count, 0) << "a level that is no number reads 0";
}

TEST(StoryTablesTest, CurrentChapterWalk)
{
    testkit::MemoryScriptSource files;
    files.Put(hom::ChapterData::kFile, kChapters);
    hom::ChapterData chapters;
    EXPECT_EQ(chapters.GetCurrentChapter(nullptr), nullptr) << "no save store, no chapter";
    Progress progress;
    // The walk begins at the first chapter and moves on when the keywords of the next one hold. A
    // chapter may list several, and all must hold: "D" asks for m and n, so with m at 1 and n
    // missing the walk stays at "C". A stored name that is known is used without looking at the
    // levels.
    const struct {
        std::map<std::string, int32_t> levels;
        const char* stored;
        const char* current;
    } cases[] = {
        {{{"k", 1}}, "", "A"},                          // B's k needs 2
        {{{"k", 2}}, "", "B"},                          // C's j (no level) needs 1
        {{{"k", 2}, {"j", 1}}, "", "C"},                // D's m[0] needs 1
        {{{"k", 2}, {"j", 1}, {"m", 1}, {"n", 1}}, "", "D"},
        {{{"k", 2}, {"j", 1}, {"m", 1}}, "", "C"},
        {{}, "c", "C"},                                 // the stored name, any case
        {{{"k", 2}}, "gone", "B"},                      // an unknown stored name walks
    };
    for (const auto& c : cases) {
        // One Progress serves all cases, so both fields are set on each pass.
        progress.levels = c.levels;
        progress.stored = c.stored;
        const hom::ChapterInfo* current = chapters.GetCurrentChapter(&progress);
        // A missing chapter is shown as "(none)", so that the check fails with a message instead
        // of reading through null.
        EXPECT_EQ(current ? current->Name : "(none)", c.current) << c.stored;
    }

    // This replaces the file under the same name, and only a table constructed afterwards reads
    // the new text.
    files.Put(hom::ChapterData::kFile, R"(Chapters = { { Name = "first", Keywords = "never" }, { Name = "next" } })");
    hom::ChapterData locked;
    // The last case left a stored name and a level behind, which must not reach this check.
    progress.levels.clear();
    progress.stored.clear();
    ASSERT_NE(locked.GetCurrentChapter(&progress), nullptr);
    // The first chapter is current even though its own keyword does not hold, and the walk does
    // not pass on to "next", which asks for none.
    EXPECT_EQ(locked.GetCurrentChapter(&progress)->Name, "first");
}

TEST(StoryTablesTest, ChapterGroups)
{
    testkit::MemoryScriptSource files;
    files.Put(hom::ChapterData::kFile, kChapters);
    hom::ChapterData chapters;
    Progress progress;
    progress.stored = "B";
    EXPECT_TRUE(chapters.IsCurrentChapter("b", false, &progress));
    EXPECT_FALSE(chapters.IsCurrentChapter("A", false, &progress));
    // With the flag set, a chapter of the current one's group counts as well: "A" is in "act1" and
    // the current "B" in "ACT1".
    EXPECT_TRUE(chapters.IsCurrentChapter("A", true, &progress));
    EXPECT_FALSE(chapters.IsCurrentChapter("nothing", true, &progress));
    EXPECT_FALSE(chapters.IsCurrentChapter("B", false, nullptr));
    EXPECT_TRUE(chapters.InSameGroup("A", "B"));
    // Here two missing groups compare as equal, while IsCurrentChapter below refuses the same
    // pair. The two methods cannot stand in for each other.
    EXPECT_TRUE(chapters.InSameGroup("C", "D")) << "two chapters without a group";
    EXPECT_FALSE(chapters.InSameGroup("A", "C"));
    // A name without a chapter gives false, even against a chapter that exists.
    EXPECT_FALSE(chapters.InSameGroup("A", "nothing"));
    progress.stored = "C";
    EXPECT_FALSE(chapters.IsCurrentChapter("D", true, &progress)) << "no group is no shared group";
}

TEST(StoryTablesTest, GoalsInGroups)
{
    testkit::MemoryScriptSource files;
    files.Put(hom::GoalData::kFile, R"(
Goals = {
  { GroupName = "b", Name = "g1", Difficulty = "Hard", CheckpointStart = "c1; c2" },
  { GroupName = "a", Name = "g2", Difficulty = "silly", IncludeKeywords = "x|y" },
  { GroupName = "B", Name = "g3", Difficulty = 2 },
  { GroupName = "a", Name = "G1" },
  { Name = "groupless" },
  { GroupName = "a" },
})");
    testkit::LogCapture log;
    hom::GoalData goals;
    EXPECT_EQ(log.Count("Duplicate"), 0);
    ASSERT_NE(goals.Find("b"), nullptr);
    ASSERT_NE(goals.Find("a"), nullptr);
    EXPECT_EQ(goals.Find("b")->index, 0);
    // Groups are numbered in the order in which they first appear, so "b" comes before "a". "B" in
    // the third row opens no group of its own.
    EXPECT_EQ(goals.Find("a")->index, 1);
    EXPECT_EQ(goals.Find("b")->goals.size(), 2u);
    // g2 and G1 are counted; the row with a group but no name is not.
    EXPECT_EQ(goals.Find("a")->goals.size(), 2u) << "a goal of a taken name stays in its group";
    // G1 in group "a" has the same name without case, and the lookup gives the goal that came
    // first.
    EXPECT_EQ(goals.FindGoal("g1")->GroupName, "b");
    // Three outcomes for Difficulty: the word "Hard" gives 2, the unknown word "silly" gives 0,
    // and the number 2 is not taken as a level but gives 4.
    EXPECT_EQ(goals.FindGoal("g1")->difficulty, 2);
    EXPECT_EQ(goals.FindGoal("g2")->difficulty, 0);
    EXPECT_EQ(goals.FindGoal("g3")->difficulty, 4) << "a number is no word";
    EXPECT_EQ(goals.FindGoal("g1")->CheckpointStart, (std::vector<std::string>{"c1", "c2"}));
    EXPECT_TRUE(goals.FindGoal("g1")->hasCheckpoints);
    EXPECT_FALSE(goals.FindGoal("g2")->hasCheckpoints);
    // The row does not mention this field, so a goal starts out enabled.
    EXPECT_TRUE(goals.FindGoal("g2")->enabled);
    // One goal with checkpoints is enough for the whole table.
    EXPECT_TRUE(goals.HasCheckpoints());
    // A goal without a group is not stored under its name either.
    EXPECT_EQ(goals.FindGoal("groupless"), nullptr);
}

TEST(StoryTablesTest, JournalAndSummaries)
{
    testkit::MemoryScriptSource files;
    files.Put(hom::JournalData::kFile, R"(
Journal = {
  { ID = "j1", Type = "note", Group = "g", Title = "t1", Layout = "left" },
  { ID = "J1", Type = "other", Title = "t2", Layout = "right", Body = "b" },
  { ID = "j2", Layout = "LEFT" },
  { ID = "j3", Layout = "left" },
  { Title = "lost" },
})");
    files.Put(hom::StorySummaryData::kFile, R"(
StorySummary = {
  { Name = "s", Image = "i1", Title = "t1", Text = "first" },
  { Name = "S", Image = "i2" },
  { Name = "s", Text = "third" },
  { Text = "lost" },
})");
    hom::JournalData journal;
    const hom::JournalInfo* j1 = journal.Find("j1");
    ASSERT_NE(j1, nullptr);
    EXPECT_EQ(j1->Type, "note");
    EXPECT_EQ(j1->Group, "g");
    // Rows of one ID become pages of one entry, and the first row is among them: two rows, two
    // pages. Type and Group stay those of the first row.
    ASSERT_EQ(j1->pages.size(), 2u);
    EXPECT_EQ(j1->pages[1].Title, "t2");
    EXPECT_EQ(j1->pages[1].Body, "b");
    // Layouts are compared with case, so "LEFT" is listed beside "left", while the second "left"
    // of j3 adds nothing. IDs, in contrast, ignore case.
    EXPECT_EQ(journal.Layouts(), (std::vector<std::string>{"left", "right", "LEFT"}));
    EXPECT_EQ(journal.Records().Count(), 3u);

    hom::StorySummaryData summaries;
    const hom::StorySummaryInfo* s = summaries.Find("s");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->Image, "i1");
    // The second row has no Text and still adds an empty string, so texts keeps one place for each
    // row of the name. The image stays that of the first row.
    EXPECT_EQ(s->texts, (std::vector<std::string>{"first", "", "third"}));
}

} // namespace
