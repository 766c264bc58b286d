// The guide's tables: rows of one name merged into one entry, body texts cut
// into lines and links, distinct layout names, walking a chapter, chapters
// and pictures that repeat a name, and files that are missing or broken.
#include "engine/guide/guide_data.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/util/log.h"
#include "tests/engine/guide/guide_kit.h"
#include "tests/support/log_capture.h"
#include "tests/support/memory_script_source.h"

namespace {

using guide::GuideBodyText;
using guide::GuideEntryData;
using guide::GuideEntryInfo;

// The tables take no source argument: a declared GuideEntryData, GuideChapterData or
// GuideImageData reads whatever script source is in force. The constructor therefore fills the
// files first, and a test that wants other rows must call Put again before it declares its table.
class GuideDataTest : public ::testing::Test {
protected:
    GuideDataTest()
    {
        files.Put(GuideEntryData::kFile, guidetest::Fixture("guide_entries.lua"));
        files.Put(guide::GuideChapterData::kFile, guidetest::Fixture("guide_chapters.lua"));
        files.Put(guide::GuideImageData::kFile, guidetest::Fixture("guide_images.lua"));
    }

    static std::vector<std::string> Names(const std::vector<GuideEntryInfo*>& entries)
    {
        std::vector<std::string> names;
        // A null entry becomes the word "null", so a bad list shows up as a readable mismatch
        // instead of a crash in the helper.
        for (const GuideEntryInfo* entry : entries)
            names.push_back(entry ? entry->name : "null");
        return names;
    }

    testkit::MemoryScriptSource files;
    testkit::LogCapture log;
};

// Lookup ignores case: "Arrival" finds the entry that GetAll lists as "arrival". The merged text
// holds one comma and one bar, both separators, so it is cut into three body lines. The third
// splits at its first colon, and the inner brackets stay with the argument: target "set", argument
// "garden[shed.png]".
TEST_F(GuideDataTest, RowsOfOneNameMergeTheirTextsAndKeepTheFirstRowsKeys)
{
    const GuideEntryData entries;
    const GuideEntryInfo* arrival = entries.Find("Arrival");
    ASSERT_NE(arrival, nullptr);
    EXPECT_EQ(arrival->text,
              "Take the lantern, Read the letter [ page : letter ]|Open the garden[set:garden[shed.png]]");
    EXPECT_EQ(arrival->title, "Arrival");
    EXPECT_EQ(arrival->chapter, "Prologue");
    EXPECT_EQ(arrival->layout, "guide_plain");
    ASSERT_EQ(arrival->body.size(), 3u);
    EXPECT_EQ(arrival->body[0].text, "Take the lantern");
    EXPECT_FALSE(arrival->body[0].IsLink());
    EXPECT_EQ(arrival->body[2].target, "set");
    EXPECT_EQ(arrival->body[2].argument, "garden[shed.png]");
    // The dropped row is logged; the row that is not a table is skipped.
    EXPECT_EQ(Names(entries.GetAll()), (std::vector<std::string>{"arrival", "letter", "cellar", "well", "shed"}));
    EXPECT_TRUE(log.Contains("Invalid guide entry data broken: contains empty name, chapter or layout!!",
                             util::MSG_WARNING))
        << log.All();
    EXPECT_EQ(entries.Find("broken"), nullptr);
}

// Parse needs some text, then "[" and a later "]"; a piece without that shape stays whole as plain
// text. Blanks around target and argument are trimmed, but the text keeps its own.
TEST_F(GuideDataTest, APieceSplitsIntoTextTargetAndArgument)
{
    const struct {
        const char* piece;
        const char* text;
        const char* target;
        const char* argument;
    } cases[] = {
        {"Read the letter [ page : letter ]", "Read the letter ", "page", "letter"}, // the blank before "[" stays
        {"[page:letter] first", "[page:letter] first", "", ""},                      // "[" first: plain
        {"Go on[page]", "Go on", "page", ""},                                         // one part: a link
        {"Look[set:garden[shed.png]]", "Look", "set", "garden[shed.png]"},
        {"Three[a:b:c]after", "Three", "a", "b"}, // further parts and the tail dropped
        {"Empty[ : ]", "Empty", "", ""},
        {"Unclosed [page:letter", "Unclosed [page:letter", "", ""},
        {"Backwards ]page[", "Backwards ]page[", "", ""},
    };
    for (const auto& c : cases) {
        const GuideBodyText line = GuideBodyText::Parse(c.piece);
        EXPECT_EQ(line.text, c.text) << c.piece;
        EXPECT_EQ(line.target, c.target) << c.piece;
        EXPECT_EQ(line.argument, c.argument) << c.piece;
        // The expected value tests the first character of each string, so a line counts as a link
        // when target or argument is non-empty. "Empty[ : ]" has its brackets cut off, yet both
        // parts trim to nothing and it is no link.
        EXPECT_EQ(line.IsLink(), *c.target || *c.argument) << c.piece;
    }
}

// The cut at separators comes before brackets are looked at, so an argument cannot contain a
// comma, semicolon or bar. Here "See[page:a,b]" falls into "See[page:a" and "b]", neither of which
// has a full pair of brackets. The empty pieces between ";;" and after the last comma are dropped,
// which leaves four lines.
TEST_F(GuideDataTest, ABodyTextIsCutAtEverySeparatorEvenInsideBrackets)
{
    const std::vector<GuideBodyText> lines = guide::ParseBodyText(" one ;; two\t| See[page:a,b] ,");
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].text, "one");
    EXPECT_EQ(lines[1].text, "two");
    EXPECT_EQ(lines[2].text, "See[page:a");
    EXPECT_FALSE(lines[2].IsLink());
    EXPECT_EQ(lines[3].text, "b]");
    // Separators and blanks alone give no lines at all, not one empty line.
    EXPECT_TRUE(guide::ParseBodyText(" , |; ").empty());
}

// Five entries yield three names. The names come from the entry rows alone, with no check that a
// panel exists: this fixture supplies no panel files, and "guide_missing" is listed all the same.
TEST_F(GuideDataTest, LayoutNamesAreListedOnceAsFirstSpelled)
{
    const GuideEntryData entries;
    EXPECT_EQ(entries.GetLayoutNames(), (std::vector<std::string>{"guide_plain", "guide_wide", "guide_missing"}));
}

// The walk follows the table order arrival, letter, cellar, well, shed. The first three share the
// prologue, and "GARDEN" begins at well, so cellar to well is the step that needs the flag. Even
// with the flag set there is no wrapping: arrival has no previous entry and shed has no next.
TEST_F(GuideDataTest, NeighboursStayInTheirChapterUnlessAnyChapterIsAllowed)
{
    const GuideEntryData entries;
    GuideEntryInfo* arrival = entries.Find("arrival");
    GuideEntryInfo* cellar = entries.Find("cellar");
    GuideEntryInfo* well = entries.Find("well");
    GuideEntryInfo* shed = entries.Find("shed");
    // This entry belongs to no table, so asking for its neighbour must give null, just as a null
    // entry does.
    const GuideEntryInfo stranger;

    EXPECT_EQ(entries.GetNextInChapter(arrival, false), entries.Find("letter"));
    // "prologue" and "Prologue" are one chapter.
    EXPECT_EQ(entries.GetPrevInChapter(cellar, false), entries.Find("letter"));
    EXPECT_EQ(entries.GetNextInChapter(cellar, false), nullptr);
    EXPECT_EQ(entries.GetNextInChapter(cellar, true), well);
    EXPECT_EQ(entries.GetPrevInChapter(well, false), nullptr);
    EXPECT_EQ(entries.GetPrevInChapter(well, true), cellar);
    EXPECT_EQ(entries.GetPrevInChapter(arrival, true), nullptr);
    EXPECT_EQ(entries.GetNextInChapter(shed, true), nullptr);
    EXPECT_EQ(entries.GetNextInChapter(&stranger, true), nullptr);
    EXPECT_EQ(entries.GetNextInChapter(nullptr, true), nullptr);

    // An empty chapter name means the first entry of the whole table, while an unknown name gives
    // null.
    EXPECT_EQ(entries.GetFirstOfChapter(""), arrival);
    EXPECT_EQ(entries.GetFirstOfChapter("GARDEN"), well);
    EXPECT_EQ(entries.GetFirstOfChapter("Attic"), nullptr);
}

TEST_F(GuideDataTest, AMissingOrBrokenFileLeavesTheTablesEmpty)
{
    // The cases are no file, a value of the wrong type, a script that breaks off in the middle of
    // a row, and a valid script that lacks the expected table.
    for (const char* text : {"", "GuideEntries = 3", "GuideEntries = { { Name = ", "Other = {}"}) {
        // An empty text stands for no file at all.
        testkit::MemoryScriptSource only;
        if (*text)
            only.Put(GuideEntryData::kFile, text);
        const GuideEntryData entries;
        EXPECT_TRUE(entries.GetAll().empty()) << text;
        EXPECT_TRUE(entries.GetLayoutNames().empty()) << text;
        EXPECT_EQ(entries.GetFirstOfChapter(""), nullptr) << text;
    }
}

TEST_F(GuideDataTest, ARepeatedChapterKeepsItsPlaceButNotTheName)
{
    // Put replaces the fixture's chapters and has to come before the table is declared. Of the
    // three rows the nameless one gets no place, so index 1 is the second prologue with "two.png".
    // Find ignores case and answers with the first, "one.png".
    files.Put(guide::GuideChapterData::kFile,
              "GuideChapters = { { Name = 'Prologue', Image = 'one.png' }, { Image = 'nameless.png' },"
              " { Name = 'prologue', Image = 'two.png' } }");
    const guide::GuideChapterData chapters;
    ASSERT_EQ(chapters.GetAll().size(), 2u);
    EXPECT_EQ(chapters.GetAll()[1]->image, "two.png");
    EXPECT_EQ(chapters.Find("PROLOGUE")->image, "one.png");
    EXPECT_TRUE(log.Contains("repeats the chapter name prologue", util::MSG_BADDATA)) << log.All();
}

// A set holds pointers to the same records that Find returns, so the comparisons here are of
// addresses. Bucket.png belongs to both sets, at index 1 in well and index 3 in garden.
TEST_F(GuideDataTest, PicturesJoinEverySetTheyNameInFileOrder)
{
    const guide::GuideImageData images;
    const guide::GuideImageSet* garden = images.FindSet("GARDEN");
    const guide::GuideImageSet* well = images.FindSet("well");
    ASSERT_NE(garden, nullptr);
    ASSERT_NE(well, nullptr);
    EXPECT_EQ(garden->Count(), 4);
    ASSERT_EQ(well->Count(), 2);
    EXPECT_EQ(well->images[0], images.Find("well.png"));
    EXPECT_EQ(well->images[1], images.Find("Bucket.png"));
    // The second argument of IndexOf and IndexOfImage is what comes back when the picture is not
    // in the set, hence -1 for shed.png in well and 7 for none.png.
    EXPECT_EQ(garden->IndexOf(images.Find("shed.png"), -1), 2);
    EXPECT_EQ(well->IndexOf(images.Find("shed.png"), -1), -1);
    EXPECT_EQ(garden->IndexOfImage("BUCKET.PNG", -1), 3);
    EXPECT_EQ(garden->IndexOfImage("none.png", 7), 7);
    EXPECT_EQ(images.FindSet(""), nullptr);
    EXPECT_EQ(images.FindSet("attic"), nullptr);
}

TEST_F(GuideDataTest, APictureRepeatedInAnotherSetStaysInThatSet)
{
    // Rows without sets or without a picture are dropped.
    files.Put(guide::GuideImageData::kFile,
              "GuideImages = { { Sets = 'day', Image = 'gate.png', Caption = 'Morning' },"
              " { Sets = 'night', Image = 'GATE.png', Caption = 'Midnight' }, { Image = 'lost.png' },"
              " { Sets = 'night' } }");
    // Two of the four rows survive, and each keeps its own record although both name the same
    // picture. Find gives the first, "Morning", while the night set points at the second,
    // "Midnight". A caption therefore depends on whether a picture is reached through its set or
    // by name.
    const guide::GuideImageData images;
    const guide::GuideImageSet* night = images.FindSet("night");
    ASSERT_NE(night, nullptr);
    ASSERT_EQ(night->Count(), 1);
    EXPECT_EQ(night->images[0]->caption, "Midnight");
    EXPECT_EQ(images.Find("gate.png")->caption, "Morning");
    EXPECT_EQ(images.Find("lost.png"), nullptr);
    EXPECT_TRUE(log.Contains("repeats the image GATE.png", util::MSG_BADDATA)) << log.All();
}

} // namespace
