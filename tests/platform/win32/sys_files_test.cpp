/*
 * Checks file access that accepts Windows-style names on a case-sensitive file system: wildcard
 * matching, path lookup, opening, syncing and listing folders, and the choice of the user data
 * folder. Most tests build a small tree in a temporary folder, then ask for it in other letter
 * cases or with backslashes and compare the spelling that comes back. Tests of relative paths also
 * switch the working folder to that tree. The last group depends on environment variables instead,
 * so its fixture saves and restores them around each test.
 */
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/win32/sys_files.h"
#include "platform/win32/sys_folders.h"
#include "tests/support/temp_dir.h"

namespace {

TEST(Wildcard, MatchesStarAndQuestionMarkIgnoringCase)
{
    struct Case {
        const char* name;
        const char* pattern;
        bool match;
    };
    // A star may stand for nothing, as in "room_links.luac", while a question mark needs exactly
    // one character, so "ac" fails "a?c". "abcabd" against "*abd" needs a retry: the star first
    // tries the "ab" at the start, fails on "c", and must move on to the second "ab". An empty
    // pattern does not match a name that has characters.
    const Case cases[] = {
        {"English.bin", "*.bin", true},
        {"english.BIN", "*.bin", true},
        {"english.bin.old", "*.bin", false},
        {"room_links_1.luac", "room_links*.luac", true},
        {"room_links.luac", "room_links*.luac", true},
        {"room.luac", "room_links*.luac", false},
        {"beta.txt", "?eta.*", true},
        {"eta.txt", "?eta.*", false},
        {"abc", "a?c", true},
        {"ac", "a?c", false},
        {"anything", "*", true},
        {"", "*", true},
        {"aXbXc", "*b*c", true},
        {"abcabd", "*abd", true},
        {"readme", "readme", true},
        {"README", "readme", true},
        {"readme", "", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::MatchWildcard(c.name, c.pattern), c.match) << c.name << " vs " << c.pattern;
}

TEST(ResolvePath, FindsEachComponentWhateverItsCase)
{
    testkit::TempDir dir;
    ASSERT_TRUE(dir.WriteFile("Data/Fonts/Main.TTF", "x"));
    const std::string root = dir.Path();

    EXPECT_EQ(platform::ResolvePath(root + "/Data/Fonts/Main.TTF"), root + "/Data/Fonts/Main.TTF");
    EXPECT_EQ(platform::ResolvePath(root + "/data/fonts/main.ttf"), root + "/Data/Fonts/Main.TTF");
    EXPECT_EQ(platform::ResolvePath(root + "\\DATA\\fonts\\MAIN.ttf"), root + "/Data/Fonts/Main.TTF");
    // What is missing is kept as given, behind the part that was found.
    EXPECT_EQ(platform::ResolvePath(root + "/data/fonts/new.ttf"), root + "/Data/Fonts/new.ttf");
    // "data" is found and takes its real spelling, but "Missing" is not, so from there on the rest
    // stays as given. This lets a caller create a new file inside an existing folder.
    EXPECT_EQ(platform::ResolvePath(root + "/data/Missing/x.ttf"), root + "/Data/Missing/x.ttf");

    // With the tree as working folder, relative input must give relative output. A leading "./" is
    // kept, while the doubled slash comes back as one.
    testkit::WorkingFolder here(root);
    EXPECT_EQ(platform::ResolvePath("data\\fonts\\main.ttf"), "Data/Fonts/Main.TTF");
    EXPECT_EQ(platform::ResolvePath("./data//fonts/main.ttf"), "./Data/Fonts/Main.TTF");
}

TEST(ResolvePath, PrefersTheExactNameAmongCaseTwins)
{
    testkit::TempDir dir;
    ASSERT_TRUE(dir.WriteFile("readme.txt", "lower"));
    // This second name must become a separate file, so the test needs a file system that tells
    // letter cases apart.
    ASSERT_TRUE(dir.WriteFile("README.TXT", "upper"));
    EXPECT_EQ(platform::ResolvePath(dir.Join("readme.txt")), dir.Join("readme.txt"));
    EXPECT_EQ(platform::ResolvePath(dir.Join("README.TXT")), dir.Join("README.TXT"));
    // Neither spelled this way: the choice is the same on every machine.
    EXPECT_EQ(platform::ResolvePath(dir.Join("ReadMe.txt")), dir.Join("README.TXT"));
}

// On Linux, fopen in mode "rb" can succeed on a folder and fail only at the first read, so a null
// result for read modes needs an explicit folder check. The name "SUB" shows that the check
// applies to the path after its case has been resolved.
TEST(OpenStream, NeverOpensAFolder)
{
    testkit::TempDir dir;
    ASSERT_TRUE(dir.WriteFile("sub/file", "x"));
    EXPECT_EQ(platform::OpenStream(dir.Join("sub"), "rb"), nullptr);
    EXPECT_EQ(platform::OpenStream(dir.Join("SUB"), "r"), nullptr);
    for (const char* mode : {"wb", "ab", "r+b", "w+"})
        EXPECT_EQ(platform::OpenStream(dir.Join("sub"), mode), nullptr) << mode;
    std::FILE* f = platform::OpenStream(dir.Join("Sub/FILE"), "rb");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
}

TEST(SyncFolder, AnExactNameIsNotLookedForInOtherLetters)
{
    testkit::TempDir dir;
    ASSERT_TRUE(dir.WriteFile("Saves/file.bin", "x"));
    EXPECT_TRUE(platform::SyncFolder(dir.Join("Saves"), platform::PathCase::Exact));
    EXPECT_FALSE(platform::SyncFolder(dir.Join("saves"), platform::PathCase::Exact));
    // Without the second argument the name is looked up in any letter case, so "saves" reaches
    // "Saves"; the Exact call above refuses the same name.
    EXPECT_TRUE(platform::SyncFolder(dir.Join("saves")));
}

TEST(ScanFolder, ReportsNamesFlagsAndSizesInNameOrder)
{
    testkit::TempDir dir;
    ASSERT_TRUE(dir.WriteFile("b.txt", "12345"));
    ASSERT_TRUE(dir.WriteFile("A.txt", ""));
    ASSERT_TRUE(dir.WriteFile(".hidden", "1"));
    ASSERT_TRUE(dir.WriteFile("Folder/inner", "1"));
    ASSERT_TRUE(dir.WriteFile("locked", "12"));
    // Removing all write bits is what should make this entry report readOnly, in contrast to
    // "b.txt".
    ASSERT_EQ(chmod(dir.Join("locked").c_str(), 0444), 0);

    const auto entries = platform::ScanFolder(dir.Path() + "/*");
    std::vector<std::string> names;
    for (const auto& e : entries)
        names.push_back(e.name);
    // No "." or ".."; the order ignores case.
    EXPECT_EQ(names, (std::vector<std::string>{".hidden", "A.txt", "b.txt", "Folder", "locked"}));

    auto find = [&](const std::string& name) {
        return *std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e.name == name; });
    };
    EXPECT_TRUE(find(".hidden").hidden);
    EXPECT_FALSE(find("b.txt").hidden);
    EXPECT_EQ(find("b.txt").size, 5u);
    EXPECT_TRUE(find("Folder").folder);
    EXPECT_FALSE(find("b.txt").folder);
    EXPECT_TRUE(find("locked").readOnly);
    EXPECT_FALSE(find("b.txt").readOnly);
    EXPECT_GT(find("b.txt").writeSeconds, 1600000000);
}

TEST(ScanFolder, FindsTheFolderPartWhateverItsCase)
{
    testkit::TempDir dir;
    ASSERT_TRUE(dir.WriteFile("Localization/English.bin", "x"));
    ASSERT_TRUE(dir.WriteFile("Localization/notes.txt", "x"));
    testkit::WorkingFolder here(dir.Path());

    // Each pattern differs from the disk in the case of both the folder and the extension, and the
    // second also uses a backslash. "notes.txt" must be filtered out, which leaves one entry with
    // its real spelling.
    for (const char* pattern : {"localization/*.BIN", "LOCALIZATION\\*.bin"}) {
        const auto entries = platform::ScanFolder(pattern);
        ASSERT_EQ(entries.size(), 1u) << pattern;
        EXPECT_EQ(entries[0].name, "English.bin");
    }
    EXPECT_TRUE(platform::ScanFolder("nowhere/*.bin").empty());
    // A pattern without a folder part lists the working folder, whose only entry is
    // "Localization".
    EXPECT_EQ(platform::ScanFolder("*").size(), 1u); // the working folder itself
}

// Sets HOME to a fixed value so that the expected fallback path does not depend on the machine.
// XDG_DATA_HOME is left to each test, and both variables go back to their earlier state
// afterwards.
class UserDataFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The values are copied into strings before any setenv, because the pointer getenv returns
        // may stop being valid once the environment changes.
        for (const char* name : {"XDG_DATA_HOME", "HOME"})
            if (const char* v = std::getenv(name))
                saved_.emplace_back(name, v);
            else
                saved_.emplace_back(name, std::nullopt);
        setenv("HOME", "/home/player", 1);
    }
    void TearDown() override
    {
        for (const auto& [name, value] : saved_)
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
    }
    // An empty optional means the variable was unset, which must be kept apart from set but empty:
    // TearDown calls unsetenv for the first and setenv for the second.
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST_F(UserDataFolderTest, TakesXdgDataHomeElseTheHomeShareFolder)
{
    setenv("XDG_DATA_HOME", "/data/user/", 1);
    // The trailing slash of the variable is dropped, so callers can append "/name" without
    // doubling it.
    EXPECT_EQ(platform::UserDataFolder(), "/data/user");
    setenv("XDG_DATA_HOME", "relative/data", 1); // not absolute: ignored
    EXPECT_EQ(platform::UserDataFolder(), "/home/player/.local/share");
    setenv("XDG_DATA_HOME", "", 1);
    EXPECT_EQ(platform::UserDataFolder(), "/home/player/.local/share");
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(platform::UserDataFolder(), "/home/player/.local/share");
}

} // namespace
