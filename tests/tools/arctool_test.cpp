// Runs the arctool program as its users do and checks the files it makes.
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/archive_builder.h"
#include "tests/support/temp_dir.h"
#include "tests/tools/tool_runner.h"

namespace {

using Result = toolstest::ToolResult;

Result RunTool(const testkit::TempDir& dir, std::vector<std::string> args)
{
    return toolstest::RunTool(dir, "arctool", std::move(args));
}

// An archive with the given names, each holding its own name, made with the
// engine's writer, since the tool itself never writes unsafe names.
void BuildWithNames(const std::string& path, const std::vector<std::string>& names)
{
    testkit::Entries entries;
    for (const std::string& name : names)
        entries.emplace_back(name, name);
    // A failed ASSERT leaves only this helper, which must return void for it to compile; the
    // calling test carries on.
    ASSERT_TRUE(testkit::WriteArchive(path, entries));
}

TEST(Arctool, PackListExtractRoundTrip)
{
    testkit::TempDir dir;
    // Source path -> the name it gets in the archive (its lower-case key).
    const std::vector<std::pair<std::string, std::string>> files = {
        {"Infos/Items.lua", "infos/items.lua"},
        {"ui/loading.ui", "ui/loading.ui"},
        {"sounds/bank/Door.ogg", "bank/door.ogg"},
        {"config.ini", "config.ini"},
        {"empty.txt", "empty.txt"},
    };
    // Runs parallel to files, index by index. The first text is 20000 repeated characters plus the
    // 9 of "return {}", 20009 in all, and gets compressed; the 40000 bytes of noise are expected
    // to be stored at full length.
    const std::vector<std::string> contents = {std::string(20000, 'x') + "return {}", "<ui/>", toolstest::Noise(40000),
                                               "[game]\r\n", ""};
    for (size_t i = 0; i < files.size(); ++i)
        ASSERT_TRUE(dir.WriteFile("src/" + files[i].first, contents[i]));

    // The archive may sit in the folder it packs; it never packs itself.
    for (int pass = 0; pass < 2; ++pass) {
        // The second pass finds out.arc already in src; the exact listing below would show an
        // extra line if it had been packed.
        const Result pack = RunTool(dir, {"pack", dir.Join("src"), dir.Join("src/out.arc")});
        ASSERT_EQ(pack.status, 0) << pack.err;
    }
    const Result list = RunTool(dir, {"list", dir.Join("src/out.arc")});
    ASSERT_EQ(list.status, 0) << list.err;
    // Sorted by name; the compressed length depends on the zlib build.
    const size_t compressed = list.out.find(" c infos/items.lua\n");
    ASSERT_NE(compressed, std::string::npos) << list.out;
    // Searches backwards from the flag for the length column of the same line, so only the
    // compressed length between the two positions goes unchecked.
    const size_t line = list.out.rfind("     20009 ", compressed);
    ASSERT_NE(line, std::string::npos) << list.out;
    EXPECT_EQ(list.out.substr(0, line), "     40000      40000 s bank/door.ogg\n"
                                        "         8          8 s config.ini\n"
                                        "         0          0 s empty.txt\n");
    EXPECT_EQ(list.out.substr(compressed), " c infos/items.lua\n"
                                           "         5          5 s ui/loading.ui\n");

    const Result all = RunTool(dir, {"extract", dir.Join("src/out.arc"), dir.Join("all")});
    ASSERT_EQ(all.status, 0) << all.err;
    for (size_t i = 0; i < files.size(); ++i) {
        // ReadFile gives "" for a missing file too, so empty.txt needs this check to prove that it
        // was written.
        EXPECT_TRUE(dir.Exists("all/" + files[i].second)) << files[i].second;
        EXPECT_EQ(dir.ReadFile("all/" + files[i].second), contents[i]) << files[i].second;
    }

    // The name is asked for in mixed case, yet the file comes out under its lower-case key.
    const Result one = RunTool(dir, {"extract", dir.Join("src/out.arc"), dir.Join("one"), "Bank/Door.OGG"});
    ASSERT_EQ(one.status, 0) << one.err;
    EXPECT_EQ(dir.ReadFile("one/bank/door.ogg"), contents[2]);
    EXPECT_FALSE(dir.Exists("one/ui"));

    EXPECT_EQ(RunTool(dir, {"extract", dir.Join("src/out.arc"), dir.Join("one"), "missing.txt"}).status, 1);
}

// Both paths lose their first folder and become room/bg.png, just as sounds/bank/Door.ogg became
// bank/door.ogg above. The tool must fail rather than pick one, name the key and leave no archive
// behind.
TEST(Arctool, PackRefusesFilesThatShareAKey)
{
    testkit::TempDir dir;
    ASSERT_TRUE(dir.WriteFile("src/a/room/bg.png", "1"));
    ASSERT_TRUE(dir.WriteFile("src/b/room/bg.png", "2"));
    const Result pack = RunTool(dir, {"pack", dir.Join("src"), dir.Join("out.arc")});
    EXPECT_EQ(pack.status, 1);
    EXPECT_NE(pack.err.find("room/bg.png"), std::string::npos) << pack.err;
    EXPECT_FALSE(dir.Exists("out.arc"));
}

TEST(Arctool, ExtractNeverWritesOutsideTheTargetFolder)
{
    testkit::TempDir dir;
    // Seen from out, the names with .. lead to escape.txt in the temporary folder:
    // a/../../escape.txt enters a and climbs two levels. The absolute name points into the same
    // folder, so the checks below would notice a stray write there.
    const std::vector<std::string> bad = {"../escape.txt", "a/../../escape.txt", dir.Join("abs.txt"), "\\abs.txt",
                                          "c:/escape.txt", "link/escape.txt", "..\\escape.txt"};
    std::vector<std::string> names = bad;
    names.push_back("ui/fine.ui");
    BuildWithNames(dir.Join("evil.arc"), names);
    std::filesystem::create_directories(dir.Join("out"));
    std::filesystem::create_directories(dir.Join("elsewhere"));
    // link/escape.txt has nothing odd in its spelling; only this link, already in the target
    // folder, would carry the write into elsewhere.
    std::filesystem::create_directory_symlink(dir.Join("elsewhere"), dir.Join("out/link"));

    const Result all = RunTool(dir, {"extract", dir.Join("evil.arc"), dir.Join("out")});
    EXPECT_EQ(all.status, 1);
    for (const std::string& name : bad)
        EXPECT_NE(all.err.find("refusing entry name " + name), std::string::npos) << name << "\n" << all.err;
    EXPECT_EQ(dir.ReadFile("out/ui/fine.ui"), "ui/fine.ui"); // the good entry is still written
    EXPECT_FALSE(dir.Exists("escape.txt"));
    EXPECT_FALSE(dir.Exists("elsewhere/escape.txt"));
    EXPECT_FALSE(dir.Exists("abs.txt"));

    // Asking for one entry by name must meet the same refusal as extracting everything.
    const Result one = RunTool(dir, {"extract", dir.Join("evil.arc"), dir.Join("out"), "../escape.txt"});
    EXPECT_EQ(one.status, 1);
    EXPECT_FALSE(dir.Exists("escape.txt"));
}

TEST(Arctool, RefusesADamagedArchive)
{
    testkit::TempDir dir;
    ASSERT_TRUE(dir.WriteFile("bad.arc", "CRAJ\x01\0\0\0"));
    const Result list = RunTool(dir, {"list", dir.Join("bad.arc")});
    EXPECT_EQ(list.status, 1);
    EXPECT_NE(list.err.find("Unable to load archive " + dir.Join("bad.arc") + ": truncated header"),
              std::string::npos)
        << list.err;
    // An unknown command returns 2, apart from the 1 that a failure on an archive returns.
    EXPECT_EQ(RunTool(dir, {"frobnicate"}).status, 2);
}

TEST(Arctool, DamagedEntriesFailTheCommandAndTheOthersAreStillServed)
{
    testkit::TempDir dir;
    BuildWithNames(dir.Join("a.arc"), {"ui/fine.ui", "ui/gone.ui"});
    std::string image = dir.ReadFile("a.arc");
    // The second record is left without a name.
    ASSERT_TRUE(testkit::EditDirectory(image, [](std::string& records) { records[vfs::arc::kRecordSize] = '\0'; }));
    ASSERT_TRUE(dir.WriteFile("a.arc", image));

    const Result list = RunTool(dir, {"list", dir.Join("a.arc")});
    EXPECT_EQ(list.status, 1);
    EXPECT_EQ(list.out, "        10         10 s ui/fine.ui\n");
    // Entries are numbered from 0, so the second record is entry 1. The good entry is still listed
    // on out, while the damage goes to err and turns the status to 1.
    EXPECT_NE(list.err.find("Bad entry 1 in archive " + dir.Join("a.arc") + ": has no name"), std::string::npos)
        << list.err;
    EXPECT_NE(list.err.find("1 damaged entries left out"), std::string::npos) << list.err;

    const Result all = RunTool(dir, {"extract", dir.Join("a.arc"), dir.Join("out")});
    EXPECT_EQ(all.status, 1);
    EXPECT_EQ(dir.ReadFile("out/ui/fine.ui"), "ui/fine.ui");
}

// Little-endian fields of a language file, for the expected bytes.
std::string U32(uint32_t v)
{
    // Each cast keeps the low byte, so 9 becomes 09 00 00 00.
    return {static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16), static_cast<char>(v >> 24)};
}

std::string Units(const std::u16string& text)
{
    // The length counts UTF-16 units, not bytes or characters: u"a=b" gives 3 and then 6 bytes,
    // and a character beyond the basic plane counts as 2.
    std::string bytes = U32(static_cast<uint32_t>(text.size()));
    for (char16_t u : text)
        bytes += {static_cast<char>(u), static_cast<char>(u >> 8)};
    return bytes;
}

TEST(Arctool, LangWritesUtf16Records)
{
    testkit::TempDir dir;
    // A byte-order mark, CRLF endings, a blank line, '=' inside the text,
    // and characters beyond ASCII and beyond the basic plane.
    ASSERT_TRUE(dir.WriteFile("en.txt", "\xEF\xBB\xBFTITLE=Quillfen\r\n\r\n BTN_OK =a=b\n"
                                        "CAFE=caf\xC3\xA9 \xF0\x9F\x98\x80\nEMPTY=\n"));
    const Result lang = RunTool(dir, {"lang", dir.Join("en.txt"), dir.Join("en.bin")});
    ASSERT_EQ(lang.status, 0) << lang.err;
    // Records follow the order of the lines, key before text. The blanks around BTN_OK are gone,
    // only the first '=' splits a line, and EMPTY keeps a record whose text has length 0. The CAFE
    // text counts 7 units, two of them the surrogate pair.
    const std::string expected = "bcol" + Units(u"TITLE") + Units(u"Quillfen") + Units(u"BTN_OK") + Units(u"a=b") +
                                 Units(u"CAFE") + Units(u"caf\u00e9 \U0001F600") + Units(u"EMPTY") + Units(u"");
    EXPECT_EQ(dir.ReadFile("en.bin"), expected);
}

TEST(Arctool, LangRefusesBadLines)
{
    testkit::TempDir dir;
    const std::pair<const char*, const char*> cases[] = {
        {"TITLE=ok\nno equals sign\n", "en.txt:2: expected KEY=text"},
        {"=text without key\n", "en.txt:1: expected KEY=text"},
        {nullptr, "en.txt:1: longer than 4094 UTF-16 units"},
        {"\n\n", "needs at least one text"},
    };
    for (const auto& [text, message] : cases) {
        // The null entry is replaced by a line of 5000 characters after its key, past the 4094
        // allowed. The last case holds blank lines alone, which are skipped and leave no text to
        // write.
        ASSERT_TRUE(dir.WriteFile("en.txt", text ? text : "LONG=" + std::string(5000, 'x') + "\n"));
        const Result lang = RunTool(dir, {"lang", dir.Join("en.txt"), dir.Join("en.bin")});
        EXPECT_EQ(lang.status, 1) << message;
        EXPECT_NE(lang.err.find(message), std::string::npos) << lang.err;
    }
}

} // namespace
