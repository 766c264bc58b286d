/*
 * Checks how FileList expands a wildcard pattern into entries and what it answers about them. A
 * scan matches names without regard to case, sorts its own finds and appends them to the list,
 * which grows until Clear. Entries are then asked for by index: path, base name, extension, size,
 * date and attributes. The fixture builds a small tree whose names differ in case and by single
 * letters, so that a match too wide or too narrow changes the result.
 */
#include <string>
#include <vector>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "engine/util/file_list.h"
#include "tests/support/temp_dir.h"

namespace {

using util::FileList;

std::vector<std::string> Paths(const FileList& list)
{
    std::vector<std::string> paths;
    for (int32_t i = 0; i < list.Count(); ++i)
        paths.push_back(list.GetPath(i));
    return paths;
}

class FileListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Writing Notes.txt/inside makes Notes.txt a folder, so a folder matches *.txt. The five
        // bytes of content are the size checked later.
        for (const char* name : {"actions/Alpha.TXT", "actions/beta.txt", "actions/gamma.bin", "actions/delta.tx",
                                 "actions/Notes.txt/inside", "Localization/English.bin"})
            ASSERT_TRUE(dir.WriteFile(name, "12345"));
    }
    testkit::TempDir dir;
};

TEST_F(FileListTest, MatchesPatternsWithoutRegardToCase)
{
    FileList list;
    // An order that minds case would put Notes.txt before beta.txt, as capitals come first in
    // ASCII.
    list.Scan(dir.Join("actions/*.txt"));
    // Folders match as files do; the order is by name, ignoring case.
    EXPECT_EQ(Paths(list), (std::vector<std::string>{dir.Join("actions/Alpha.TXT"), dir.Join("actions/beta.txt"),
                                                     dir.Join("actions/Notes.txt")}));
    EXPECT_FALSE(list.IsFolder(0));
    EXPECT_TRUE(list.IsFolder(2));
    EXPECT_EQ(list.GetFileSize(0), 5u);

    list.Clear();
    // One character before "eta" matches beta but not delta, which has two. The folder part comes
    // back as typed, the file name as it is on disk.
    list.Scan(dir.Join("ACTIONS/?ETA.*"));
    EXPECT_EQ(Paths(list), (std::vector<std::string>{dir.Join("ACTIONS/beta.txt")}));

    list.Clear();
    list.Scan(dir.Join("actions/*.TX?")); // '?' wants one character: not delta.tx
    EXPECT_EQ(list.Count(), 3);
}

TEST_F(FileListTest, ScansAppendAndEmptyScansAddNothing)
{
    FileList list;
    list.Scan(dir.Join("actions/*.bin"));
    // Its find goes after gamma.bin: sorting covers one scan, not the whole list.
    list.Scan(dir.Join("actions/*.tx"));
    list.Scan(dir.Join("actions/*.none"));
    list.Scan(dir.Join("missing/*.txt"));
    EXPECT_EQ(Paths(list), (std::vector<std::string>{dir.Join("actions/gamma.bin"), dir.Join("actions/delta.tx")}));
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
}

TEST_F(FileListTest, RelativePatternKeepsItsFolderPartAsWritten)
{
    testkit::WorkingFolder here(dir.Path());
    FileList list;
    list.Scan("localization/*.bin");
    list.Scan("LOCALIZATION\\*.BIN");
    // The working folder holds just the two subfolders, so this adds nothing.
    list.Scan("*.bin"); // no folder part: the working folder
    EXPECT_EQ(Paths(list), (std::vector<std::string>{"localization/English.bin", "LOCALIZATION\\English.bin"}));
    EXPECT_EQ(list.GetBaseName(0), "English");
    EXPECT_EQ(list.GetBaseName(1), "English");
}

TEST_F(FileListTest, RecordsDateTimeSizeAndAttributes)
{
    ASSERT_TRUE(dir.WriteFile("stamp/.hidden", ""));
    ASSERT_TRUE(dir.WriteFile("stamp/locked.dat", "123"));
    ASSERT_EQ(chmod(dir.Join("stamp/locked.dat").c_str(), 0444), 0);
    // 2021-03-04 05:06:07.001234567 UTC
    const timespec times[2] = {{1614834367, 1234567}, {1614834367, 1234567}};
    // An owner may set a file's times even though it is read-only, so this works after the chmod.
    ASSERT_EQ(utimensat(AT_FDCWD, dir.Join("stamp/locked.dat").c_str(), times, 0), 0);

    FileList list;
    list.Scan(dir.Join("stamp/*"));
    // A count of 2 also shows that the entries "." and ".." are left out. The leading dot sorts
    // .hidden first.
    ASSERT_EQ(list.Count(), 2);
    const util::FileInfo* hidden = list.GetEntry(0);
    const util::FileInfo* locked = list.GetEntry(1);
    ASSERT_TRUE(hidden && locked);
    EXPECT_EQ(hidden->attributes, uint32_t(util::FILE_ATTR_HIDDEN));
    EXPECT_EQ(locked->attributes, uint32_t(util::FILE_ATTR_READONLY));
    EXPECT_EQ(locked->size, 3u);
    // Day, month, year, then hour and minute in UTC, padded with blanks instead of zeros.
    EXPECT_EQ(locked->date, " 4: 3:2021- 5 6");
    // Ticks of 100 ns since 1601, as the original file times count.
    EXPECT_EQ(locked->writeTime, 132593079670012345ull);
}

TEST_F(FileListTest, BaseNameAndExtensionOfEachPath)
{
    struct Case {
        const char* path;
        const char* baseName;
        const char* extension;
    };
    // The extension is whatever follows the last dot of the whole path, so a dot in a folder name
    // counts, and a path without a dot comes back entire. The base name drops the folder and the
    // last extension only, leaving archive.tar.
    const Case cases[] = {
        {"a/b/readme", "readme", "a/b/readme"},
        {"a/b.c/readme.txt", "readme", "txt"},
        {"a/b.c/readme", "readme", "c/readme"},
        {"fonts/main.ttf", "main", "ttf"},
        {"fonts\\archive.tar.gz", "archive.tar", "gz"},
        {"plain.lua", "plain", "lua"},
    };
    testkit::WorkingFolder here(dir.Path());
    for (const Case& c : cases) {
        // On POSIX a backslash is an ordinary character in a file name, so the file is created
        // with slashes and scanned for with the original spelling.
        std::string onDisk = c.path;
        for (char& ch : onDisk)
            if (ch == '\\')
                ch = '/';
        ASSERT_TRUE(dir.WriteFile(onDisk, ""));
        FileList list;
        list.Scan(c.path); // a pattern without wildcards finds that one file
        ASSERT_EQ(list.Count(), 1) << c.path;
        EXPECT_EQ(list.GetPath(0), c.path);
        EXPECT_EQ(list.GetBaseName(0), c.baseName) << c.path;
        EXPECT_EQ(list.GetExtension(0), c.extension) << c.path;
    }
}

TEST(FileList, OutOfRangeIndexesAnswerEmpty)
{
    FileList list;
    // The list is empty, so index 0 is out of range as well.
    for (int32_t i : {-1, 0, 1}) {
        EXPECT_EQ(list.GetPath(i), "");
        EXPECT_EQ(list.GetBaseName(i), "");
        EXPECT_EQ(list.GetExtension(i), "");
        EXPECT_EQ(list.GetFileSize(i), 0u);
        EXPECT_EQ(list.GetEntry(i), nullptr);
        EXPECT_FALSE(list.IsFolder(i));
    }
}

} // namespace
