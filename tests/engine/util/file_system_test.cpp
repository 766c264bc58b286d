/*
 * Checks the helpers that create folders and copy, delete, rename and find files, each in a
 * temporary folder of its own. They report success as a bool, and existing names are found
 * whatever their case. Failed calls are followed by a look at the disk, to see that nothing was
 * lost or left behind.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/util/file_system.h"
#include "tests/support/temp_dir.h"

namespace {

TEST(CreateFolder, CreatesOneFolderAndAcceptsAnExistingOne)
{
    testkit::TempDir dir;
    EXPECT_TRUE(util::CreateFolder(dir.Join("saves")));
    EXPECT_TRUE(dir.Exists("saves"));
    EXPECT_TRUE(util::CreateFolder(dir.Join("saves")));
    EXPECT_TRUE(util::CreateFolder(dir.Join("SAVES/"))); // the same folder, found whatever its case
    EXPECT_FALSE(dir.Exists("SAVES"));

    // Only the last folder of a path is created; its parent has to exist already.
    EXPECT_FALSE(util::CreateFolder(dir.Join("no/such/parent")));
    ASSERT_TRUE(dir.WriteFile("taken", "x"));
    EXPECT_FALSE(util::CreateFolder(dir.Join("taken"))); // a file is in the way
    EXPECT_FALSE(util::CreateFolder(""));
}

TEST(CopyFile, CopiesButNeverOverwrites)
{
    testkit::TempDir dir;
    // The explicit length of 10 keeps the zero in the middle, so a copy that treats the contents
    // as text would be cut short and noticed.
    ASSERT_TRUE(dir.WriteFile("save.dat", std::string("bytes\0here", 10)));
    EXPECT_TRUE(util::CopyFile(dir.Join("save.dat"), dir.Join("save.old")));
    EXPECT_EQ(dir.ReadFile("save.old"), std::string("bytes\0here", 10));

    ASSERT_TRUE(dir.WriteFile("keep.dat", "keep"));
    EXPECT_FALSE(util::CopyFile(dir.Join("save.dat"), dir.Join("keep.dat")));
    EXPECT_FALSE(util::CopyFile(dir.Join("save.dat"), dir.Join("KEEP.DAT"))); // the same file in other letters
    EXPECT_EQ(dir.ReadFile("keep.dat"), "keep");

    // A missing source must not leave an empty target behind.
    EXPECT_FALSE(util::CopyFile(dir.Join("missing.dat"), dir.Join("copy.dat")));
    EXPECT_FALSE(dir.Exists("copy.dat"));
}

TEST(DeleteFile, ReportsWhetherTheFileWasDeleted)
{
    testkit::TempDir dir;
    ASSERT_TRUE(dir.WriteFile("Save.tmp", "x"));
    ASSERT_TRUE(dir.WriteFile("folder/inside", "x"));
    EXPECT_TRUE(util::DeleteFile(dir.Join("save.tmp")));
    EXPECT_FALSE(dir.Exists("Save.tmp"));
    // The first call deleted the file, so the same call now has nothing to delete.
    EXPECT_FALSE(util::DeleteFile(dir.Join("save.tmp")));
    // A folder is refused, and what it holds stays.
    EXPECT_FALSE(util::DeleteFile(dir.Join("folder")));
    EXPECT_TRUE(dir.Exists("folder/inside"));
}

TEST(RenameFile, ReportsWhetherTheFileWasRenamed)
{
    testkit::TempDir dir;
    ASSERT_TRUE(dir.WriteFile("save.tmp", "new"));
    EXPECT_TRUE(util::RenameFile(dir.Join("save.tmp"), dir.Join("save.dat")));
    EXPECT_EQ(dir.ReadFile("save.dat"), "new");
    EXPECT_FALSE(dir.Exists("save.tmp"));

    // The source is gone after the first rename. The failure must not cost the existing target.
    EXPECT_FALSE(util::RenameFile(dir.Join("save.tmp"), dir.Join("save.dat")));
    EXPECT_EQ(dir.ReadFile("save.dat"), "new");
    // The target's folder is not created on the way, and the source keeps its name.
    EXPECT_FALSE(util::RenameFile(dir.Join("save.dat"), dir.Join("no/folder/save.dat")));
    EXPECT_TRUE(dir.Exists("save.dat"));

    // An existing target is replaced by the rename itself.
    ASSERT_TRUE(dir.WriteFile("Save.tmp", "newer"));
    EXPECT_TRUE(util::RenameFile(dir.Join("save.tmp"), dir.Join("save.dat")));
    EXPECT_EQ(dir.ReadFile("save.dat"), "newer");
    EXPECT_FALSE(dir.Exists("Save.tmp"));
}

TEST(FileExists, TrueOnlyForFiles)
{
    testkit::TempDir dir;
    // The file is empty on purpose: existing does not depend on having contents.
    ASSERT_TRUE(dir.WriteFile("Infos/Items.lua", ""));
    EXPECT_TRUE(util::FileExists(dir.Join("Infos/Items.lua")));
    EXPECT_TRUE(util::FileExists(dir.Join("infos/items.lua")));
    // The name does match the folder Infos in other letters, but a folder is not a file.
    EXPECT_FALSE(util::FileExists(dir.Join("infos")));
    EXPECT_FALSE(util::FileExists(dir.Join("infos/other.lua")));
}

} // namespace
