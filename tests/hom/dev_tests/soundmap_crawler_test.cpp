// The sound-map crawler over small sound tables: which names it writes
// with which comment, in which order, the CSV's golden form and quoting,
// and a failed write that leaves the previous file.
#include <sys/stat.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "hom/dev_tests/hom_soundmap_crawler.h"
#include "hom/tables/presentation/sound_data.h"
#include "tests/hom/support/design_rows.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace {

// The fields of one CSV line, quoted fields unquoted.
std::vector<std::string> CsvFields(const std::string& line)
{
    // Starting with one field, a line with n commas outside quotes gives n + 1 fields, and an
    // empty line gives one empty field.
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        // Has to come before the plain quote test, or a doubled quote would switch quoting off and
        // on again and be lost. In "say ""hi""" the last three quotes are read as a pair, which
        // adds one quote, and then the closing one.
        if (quoted && c == '"' && i + 1 < line.size() && line[i + 1] == '"')
            fields.back() += line[++i];
        else if (c == '"')
            quoted = !quoted;
        else if (c == ',' && !quoted)
            fields.emplace_back();
        else
            fields.back() += c;
    }
    return fields;
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

class SoundMapCrawlerTest : public ::testing::Test {
protected:
    SoundMapCrawlerTest()
    {
        // The items name six sounds between them: hover and HOVER count as one, as do Creak and
        // the map's creak, and found:apple[sting] counts as apple.
        homkit::ReadRows<hom::ItemSoundData>(R"(Sounds = {
            { Name = "door", OnUse = "Creak", OnHover = "hover" },
            { Name = "coin", OnPickup = "coin_drop, found:apple[sting]", OnActivate = [[say "hi"]] },
            { Name = "bell", OnPickup = "Bell", OnHover = "HOVER" } })");
        // No item uses old_bang, creak has no target, and the last row needs quoting in the CSV
        // for both its quotes and its comma.
        homkit::ReadRows<hom::SimpleSoundMapData>(R"(SimpleSoundmap = {
            { Name = "hover", MapTo = "ui_hover" },
            { Name = "old_bang", MapTo = "bang" },
            { Name = "creak" },
            { Name = [[say "hi"]], MapTo = "chime, soft" } })");
    }

    testkit::TempDir dir_;
};

TEST_F(SoundMapCrawlerTest, TheMenusFlagsWriteTheGoldenFile)
{
    const std::string path = dir_.Join(hom::HOMSoundMapCrawler::kFileName);
    hom::HOMSoundMapCrawler crawler;
    testkit::LogCapture log;
    // -1 has every bit set, so all flags are on; the next test passes 0 for none.
    EXPECT_TRUE(crawler.WriteCSV(path, -1));
    std::ifstream golden(std::string(QUILLFEN_TEST_DATA) + "/dev_tests/simplesoundmap.csv", std::ios::binary);
    std::ostringstream expected;
    expected << golden.rdbuf();
    EXPECT_EQ(dir_.ReadFile(hom::HOMSoundMapCrawler::kFileName), expected.str());
    EXPECT_EQ(log.Count("old_bang :: deleted"), 1) << log.All();
    EXPECT_TRUE(log.Contains("hover :: mapped to --> ui_hover"));
    EXPECT_TRUE(log.Contains("Successfully written CSV file: " + path));
    EXPECT_FALSE(dir_.Exists(std::string(hom::HOMSoundMapCrawler::kFileName) + ".tmp"));
}

TEST_F(SoundMapCrawlerTest, WithoutFlagsUnusedEntriesAreMarkedAndUnmappedOnesLeftOut)
{
    hom::HOMSoundMapCrawler crawler;
    testkit::LogCapture log;
    ASSERT_TRUE(crawler.WriteCSV(dir_.Join("plain.csv"), 0));
    // Three rows follow the header: apple, Bell and coin_drop have no row in the map and creak has
    // no target, while old_bang is kept and marked in the last column.
    EXPECT_EQ(Lines(dir_.ReadFile("plain.csv")), (std::vector<std::string>{"Name,MapTo,,Comments", "hover,ui_hover,,",
                                                                          "old_bang,bang,,removed",
                                                                          "\"say \"\"hi\"\"\",\"chime, soft\",,"}));
    EXPECT_TRUE(log.Contains("apple :: ignored"));
    EXPECT_TRUE(log.Contains("creak :: ignored"));
}

TEST_F(SoundMapCrawlerTest, RowsSortByNameIgnoringCaseAndQuotedFieldsReadBackWhole)
{
    hom::HOMSoundMapCrawler crawler;
    std::vector<std::string> names;
    for (const hom::HOMSoundMapCrawler::SoundMapBank* bank : crawler.Order())
        names.push_back(bank->record->name);
    // Bell is second only because case is ignored; by byte value its capital would put it first.
    EXPECT_EQ(names, (std::vector<std::string>{"apple", "Bell", "coin_drop", "creak", "hover", "old_bang", "say \"hi\""}));
    ASSERT_TRUE(crawler.WriteCSV(dir_.Join("map.csv"), -1));
    const std::vector<std::string> lines = Lines(dir_.ReadFile("map.csv"));
    // The header and six rows: of the seven names, old_bang is the one deleted under these flags.
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(CsvFields(lines[6]), (std::vector<std::string>{"say \"hi\"", "chime, soft", "", ""}));
    for (const std::string& line : lines)
        EXPECT_EQ(CsvFields(line).size(), 4u) << line;
}

TEST_F(SoundMapCrawlerTest, AFailedWriteLeavesThePreviousFile)
{
    const std::string previous = "Name,MapTo,,Comments\nkept,by_hand,,\n";
    // The file being written cannot be made beside its final name.
    ASSERT_TRUE(dir_.WriteFile("blocked/simplesoundmap.csv", previous));
    // Putting a file inside makes a non-empty folder under the temporary file's name, so that name
    // cannot be opened for writing.
    ASSERT_TRUE(dir_.WriteFile("blocked/simplesoundmap.csv.tmp/in_the_way", "folder"));
    hom::HOMSoundMapCrawler crawler;
    {
        testkit::LogCapture log;
        EXPECT_FALSE(crawler.WriteCSV(dir_.Join("blocked/simplesoundmap.csv"), -1));
        EXPECT_FALSE(log.Contains("Successfully written")) << log.All();
    }
    EXPECT_EQ(dir_.ReadFile("blocked/simplesoundmap.csv"), previous);
    EXPECT_FALSE(crawler.WriteCSV("", -1));
}

TEST_F(SoundMapCrawlerTest, AWriteIntoAReadOnlyFolderFailsAndLeavesThePreviousFile)
{
    const std::string previous = "Name,MapTo,,Comments\nkept,by_hand,,\n";
    ASSERT_TRUE(dir_.WriteFile("locked/simplesoundmap.csv", previous));
    // Without write permission the folder takes no new names, yet the CSV in it stays writable; a
    // writer that overwrote it in place would still succeed.
    ASSERT_EQ(chmod(dir_.Join("locked").c_str(), 0555), 0);
    // Permission bits do not hold back root, so a probe file tells whether they count for this
    // user.
    const bool enforced = !std::ofstream(dir_.Join("locked/probe")).is_open();
    hom::HOMSoundMapCrawler crawler;
    const bool written = enforced && crawler.WriteCSV(dir_.Join("locked/simplesoundmap.csv"), -1);
    // Restored before the skip and the checks, since GTEST_SKIP returns from the test and would
    // leave the folder read-only when dir_ is destroyed.
    chmod(dir_.Join("locked").c_str(), 0755);
    if (!enforced)
        GTEST_SKIP() << "this user writes into read-only folders";
    EXPECT_FALSE(written);
    EXPECT_EQ(dir_.ReadFile("locked/simplesoundmap.csv"), previous);
}

} // namespace
