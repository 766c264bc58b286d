/*
 * Mounts small archives beside loose files and checks where a read finds its bytes, under which
 * name, and what is logged on the way. A lookup asks the content folder if one is mounted, then
 * the archives in mount order, then the program folder on the disk. The tests put different text
 * into each place, so the text that comes back tells which one answered. The program folder lies
 * one level inside the temporary folder, which leaves room for files that a read must not reach.
 */
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/util/log.h"
#include "engine/vfs/archive.h"
#include "engine/vfs/file_data.h"
#include "engine/vfs/vfs.h"
#include "tests/support/archive_builder.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace {

// The test appends the two spellings of the name to this text, so the blank after the last colon
// has to stay.
constexpr const char* kCaseError =
    "Case sensitivity error! The filename you're using is case sensitive. Use lowercase only! : ";

std::string Text(const vfs::FileData& file)
{
    return std::string(reinterpret_cast<const char*>(file.Data()), file.Size());
}

// The program folder is a fresh working folder; each test mounts into a
// file system of its own.
class VfsTest : public ::testing::Test {
protected:
    // The folder must exist before cwd_ enters it, so it is made while program_ is initialised.
    // MakeProgramFolder is static because it runs before the later members are built, and it needs
    // only dir_.
    VfsTest() : program_(MakeProgramFolder(dir_)), cwd_(program_) {}

    static std::string MakeProgramFolder(const testkit::TempDir& dir)
    {
        // The empty file is there only to bring the folder into being.
        dir.WriteFile("program/.keep", "");
        return dir.Join("program");
    }

    // Paths are taken from the program folder. Files meant to lie outside it are written through
    // dir_ directly.
    bool Disk(const std::string& path, const std::string& bytes) { return dir_.WriteFile("program/" + path, bytes); }
    bool Pack(const std::string& path, const testkit::Entries& entries)
    {
        return testkit::WriteArchive(program_ + "/" + path, entries);
    }

    // The order matters: program_ is made from dir_, and cwd_ from program_.
    testkit::TempDir dir_;
    std::string program_;
    testkit::WorkingFolder cwd_;
    testkit::LogCapture log_;
    vfs::VFS vfs_;
};

TEST_F(VfsTest, ArchivesAreSearchedInMountOrderBeforeTheDisk)
{
    ASSERT_TRUE(Pack("first.arc", {{"infos/items.lua", "first"}, {"readme.txt", "bare"}}));
    ASSERT_TRUE(Pack("second.arc", {{"infos/items.lua", "second"}, {"ui/only_second.ui", "second only"}}));
    ASSERT_TRUE(Disk("infos/items.lua", "disk"));
    ASSERT_TRUE(Disk("loose/only_disk.txt", "disk only"));

    // The priority is recorded but never changes the order.
    vfs::Archive* first = vfs_.Mount("first.arc", 0);
    vfs::Archive* second = vfs_.Mount("second.arc", 9);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // If the higher number won, the first row below would read "second".
    EXPECT_EQ(second->Priority(), 9);
    ASSERT_EQ(vfs_.Archives().size(), 2u);

    struct Case {
        std::string name;
        std::string content;
        std::string foundAs;
    };
    // The first name exists in both archives and on the disk, so its text proves the whole order;
    // the next two exist in one place each.
    const Case cases[] = {
        {"infos/items.lua", "first", "infos/items.lua"},
        {"ui/only_second.ui", "second only", "ui/only_second.ui"},
        {"loose/only_disk.txt", "disk only", "loose/only_disk.txt"},
        // Any path that shortens to an entry's key finds it.
        {"c:/game/content/infos/items.lua", "first", "infos/items.lua"},
        {"deep/data/readme.txt", "bare", "readme.txt"},
    };
    for (const Case& c : cases) {
        vfs::FileData file;
        ASSERT_TRUE(vfs_.ReadFile(c.name, file)) << c.name;
        EXPECT_EQ(Text(file), c.content) << c.name;
        // The name reported is the one the file was found under, not the one asked for:
        // "deep/data/readme.txt" shortens to "readme.txt". The row with a drive letter would be
        // refused as a disk path and succeeds because an archive answers first.
        EXPECT_EQ(file.Name(), c.foundAs) << c.name;
        EXPECT_EQ(file.Position(), 0u);
    }

    vfs::FileData missing;
    EXPECT_FALSE(vfs_.ReadFile("ui/missing.ui", missing));
    EXPECT_FALSE(vfs_.ReadFile("", missing));
    EXPECT_TRUE(log_.Lines().empty()) << log_.All(); // callers log their own failures
}

// Developer mode's content folder: its files outrank the archives' and the
// program folder's, lists show its new files once, and writes of content
// files go there (but for the files of the run).
TEST_F(VfsTest, TheContentFolderOutranksTheArchivesAndTakesTheContentWrites)
{
    ASSERT_TRUE(Pack("main.arc", {{"layouts/hall.lua", "archived"}, {"layouts/study.lua", "archived study"}}));
    ASSERT_NE(vfs_.Mount("main.arc", 0), nullptr);
    ASSERT_TRUE(dir_.WriteFile("content/layouts/hall.lua", "edited"));
    ASSERT_TRUE(dir_.WriteFile("content/layouts/attic.lua", "new"));
    // The same name in the program folder, with other text, shows that the content folder is asked
    // before the disk too.
    ASSERT_TRUE(Disk("layouts/attic.lua", "program folder"));
    EXPECT_FALSE(vfs_.MountContentFolder(dir_.Join("no_such_folder")));
    EXPECT_TRUE(log_.Contains("No content folder at", util::MSG_ERROR));
    ASSERT_TRUE(vfs_.MountContentFolder(dir_.Join("content")));
    // The folder is stored with a slash at its end, so a name can be appended as it is.
    EXPECT_EQ(vfs_.ContentFolder(), dir_.Join("content") + "/");

    // One name for each case: in the content folder and an archive, in the content folder and the
    // program folder, and in the archive alone, where the read falls through.
    for (const auto& [name, content] : std::vector<std::pair<std::string, std::string>>{
             {"layouts/hall.lua", "edited"}, {"layouts/attic.lua", "new"}, {"layouts/study.lua", "archived study"}}) {
        vfs::FileData file;
        ASSERT_TRUE(vfs_.ReadFile(name, file)) << name;
        EXPECT_EQ(Text(file), content) << name;
        EXPECT_EQ(file.Name(), name);
    }
    EXPECT_TRUE(vfs_.Exists("layouts/attic.lua"));
    std::vector<std::string> listed;
    vfs_.FindFiles("layouts", "lua", listed);
    // Sorted first, so the check does not depend on the order in which the two sources are listed.
    // hall.lua is in both and must appear once.
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, (std::vector<std::string>{"layouts/attic.lua", "layouts/hall.lua", "layouts/study.lua"}));

    EXPECT_EQ(vfs_.ContentWritePath("layouts/hall.lua"), dir_.Join("content") + "/layouts/hall.lua");
    EXPECT_EQ(vfs_.ContentWritePath("/tmp/elsewhere.lua"), "/tmp/elsewhere.lua") << "an absolute path is kept";
    EXPECT_EQ(vfs_.ContentWritePath("../up.lua"), "../up.lua") << "a climb is no content name";
    {
        // While this object lives, a write path comes back unchanged even for a name that would
        // otherwise go to the content folder. The inner block ends that before the checks after
        // it.
        vfs::VFS::WorkingFolderWrites run(vfs_);
        EXPECT_EQ(vfs_.ContentWritePath("autosave/layoutedit_000"), "autosave/layoutedit_000");
    }
    vfs_.UnmountContentFolder();
    vfs::FileData file;
    ASSERT_TRUE(vfs_.ReadFile("layouts/hall.lua", file));
    // Unmounting brings the archived text back into view, and the edited file no longer hides it.
    EXPECT_EQ(Text(file), "archived");
    EXPECT_EQ(vfs_.ContentWritePath("layouts/hall.lua"), "layouts/hall.lua");
}

TEST_F(VfsTest, AFailedMountLeavesTheSearchListAlone)
{
    ASSERT_TRUE(Pack("main.arc", {{"a/one.txt", "1"}}));
    ASSERT_NE(vfs_.Mount("main.arc", 0), nullptr);
    EXPECT_EQ(vfs_.Mount("missing.arc", 0), nullptr);
    ASSERT_TRUE(Disk("broken.arc", "not an archive at all, just some text that is long enough"));
    EXPECT_EQ(vfs_.Mount("broken.arc", 0), nullptr);
    // Both failed mounts, one of a missing file and one of a file that is no archive, leave only
    // main.arc in the list.
    EXPECT_EQ(vfs_.Archives().size(), 1u);
    EXPECT_TRUE(log_.Contains("Unable to load archive missing.arc", util::MSG_ERROR)) << log_.All();
}

TEST_F(VfsTest, AnEntryThatFailsToInflateFallsThroughToTheNextArchive)
{
    const std::string big = testkit::Compressible(4000, 'a');
    ASSERT_TRUE(Pack("bad.arc", {{"gfx/sky.raw", big}}));
    ASSERT_TRUE(testkit::CorruptEntry(program_ + "/bad.arc", "gfx/sky.raw"));
    ASSERT_TRUE(Pack("good.arc", {{"gfx/sky.raw", "sky from the second archive"}}));
    // The damaged archive still mounts, since the damage shows only when the entry is inflated. It
    // is put first so that the read has to meet it before the good one.
    ASSERT_NE(vfs_.Mount("bad.arc", 0), nullptr);
    ASSERT_NE(vfs_.Mount("good.arc", 0), nullptr);

    vfs::FileData file;
    ASSERT_TRUE(vfs_.ReadFile("gfx/sky.raw", file));
    EXPECT_EQ(Text(file), "sky from the second archive");
    // The read as a whole succeeds, yet the failure in the first archive is still logged.
    EXPECT_TRUE(log_.Contains("Unable to CacheEntry from archive bad.arc")) << log_.All();
}

TEST_F(VfsTest, NamesWithCapitalsAreCorrectedAndReported)
{
    ASSERT_TRUE(Disk("fonts/main.ttf", "font bytes"));
    vfs::FileData file;
    ASSERT_TRUE(vfs_.ReadFile("Fonts/Main.ttf", file));
    EXPECT_EQ(Text(file), "font bytes");
    EXPECT_EQ(file.Name(), "fonts/main.ttf");
    // One line and no more: the read works, but the wrong spelling is logged as an error.
    ASSERT_EQ(log_.Lines().size(), 1u) << log_.All();
    EXPECT_EQ(log_.Count(std::string(kCaseError) + "Fonts/Main.ttf corrected to fonts/main.ttf", util::MSG_ERROR), 1)
        << log_.All();

    // A lower-case name is not reported.
    log_.Clear();
    ASSERT_TRUE(vfs_.ReadFile("fonts/main.ttf", file));
    EXPECT_TRUE(log_.Lines().empty()) << log_.All();
}

TEST_F(VfsTest, ANameStartingWithASlashIsNeitherLoweredNorReported)
{
    ASSERT_TRUE(Pack("main.arc", {{"ui/loading.ui", "layout"}}));
    ASSERT_NE(vfs_.Mount("main.arc", 0), nullptr);
    vfs::FileData file;
    ASSERT_TRUE(vfs_.ReadFile("/Game/UI/Loading.UI", file)); // the archive key ignores case
    EXPECT_EQ(Text(file), "layout");
    // The name is shortened to its last folder and file but keeps the capitals of the request; it
    // is not replaced by the archive's own spelling.
    EXPECT_EQ(file.Name(), "UI/Loading.UI");
    EXPECT_EQ(log_.Count("Case sensitivity error!"), 0) << log_.All();
}

TEST_F(VfsTest, DiskFilesAreFoundWhateverTheCaseOfTheirNamesOnDisk)
{
    ASSERT_TRUE(Disk("Rooms/Hall/Layout.TXT", "hall layout"));
    vfs::FileData file;
    ASSERT_TRUE(vfs_.ReadFile("rooms/hall/layout.txt", file));
    EXPECT_EQ(Text(file), "hall layout");
    EXPECT_TRUE(vfs_.Exists("rooms/hall/layout.txt"));
    // Unlike ReadFile, Exists accepts capitals without a report, which the empty log at the end
    // confirms.
    EXPECT_TRUE(vfs_.Exists("ROOMS/HALL/LAYOUT.TXT"));
    EXPECT_FALSE(vfs_.Exists("rooms/hall/missing.txt"));
    EXPECT_TRUE(log_.Lines().empty()) << log_.All();
}

// A picture's compressed twin: found in an archive or on the disk; one
// that is in neither is answered from one listing of the program folder
// while the folder stays as it was, and one put there later is found.
TEST_F(VfsTest, AMissingTwinIsAnsweredFromOneListingOfTheProgramFolder)
{
    ASSERT_TRUE(Pack("main.arc", {{"ui/bg.png", "picture"}, {"ui/logo.png", "picture"},
                                  {"ui/logo.dds", "twin"}}));
    ASSERT_NE(vfs_.Mount("main.arc", 0), nullptr);
    ASSERT_TRUE(Disk("loose/hall.png", "picture"));
    ASSERT_TRUE(Disk("loose/hall.dds", "twin"));
    // The folder as an installed game's: last changed long ago.
    std::filesystem::last_write_time(program_, std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));

    // This twin comes from the archive, the next one from the disk.
    EXPECT_EQ(vfs_.CompressedTwin("ui/logo.png"), "ui/logo.dds");
    EXPECT_EQ(vfs_.CompressedTwin("loose/hall.png"), "loose/hall.dds");
    // These have no twin in either place and are answered with an empty string. It makes no
    // difference whether the picture itself exists: ui/bg.png is in the archive, ui/bg.jpg is
    // nowhere.
    for (const char* picture : {"ui/bg.png", "ui/bg.jpg", "images/hall.tga", "loose/other.png"})
        EXPECT_EQ(vfs_.CompressedTwin(picture), "") << picture;
    // Six questions, four of them without a twin, have cost one listing in all.
    EXPECT_EQ(vfs_.WorkingFolderListings(), 1u);

    // A twin put into a folder the program folder did not have.
    ASSERT_TRUE(Disk("UI/BG.dds", "new twin"));
    // Creating the folder UI changes the program folder itself, whose time had been set back an
    // hour, so the old listing no longer holds and a second is made. The file is spelled UI/BG.dds
    // on disk, but the answer is in lower case.
    EXPECT_EQ(vfs_.CompressedTwin("ui/bg.png"), "ui/bg.dds");
    EXPECT_EQ(vfs_.WorkingFolderListings(), 2u);
    EXPECT_TRUE(log_.Lines().empty()) << log_.All();
}

TEST_F(VfsTest, ExistsLooksUpArchiveKeysWithoutRegardToCase)
{
    ASSERT_TRUE(Pack("main.arc", {{"ui/loading.ui", "layout"}}));
    ASSERT_NE(vfs_.Mount("main.arc", 0), nullptr);
    EXPECT_TRUE(vfs_.Exists("UI/Loading.UI"));
    // The longer path shortens to the key "ui/loading.ui", so Exists follows the same rule as a
    // read.
    EXPECT_TRUE(vfs_.Exists("content/ui/loading.ui"));
    EXPECT_FALSE(vfs_.Exists("ui/other.ui"));
    EXPECT_FALSE(vfs_.Exists(""));
}

TEST_F(VfsTest, BytesAreAlwaysFollowedByOneZeroByte)
{
    const std::string big = testkit::Compressible(20000, 'a'); // compressed, never kept cached
    ASSERT_TRUE(Pack("main.arc", {{"gfx/big.raw", big}, {"gfx/tiny.raw", "xyz"}, {"gfx/empty.raw", ""}}));
    ASSERT_NE(vfs_.Mount("main.arc", 0), nullptr);
    ASSERT_TRUE(Disk("loose/text.txt", "abc"));
    ASSERT_TRUE(Disk("loose/empty.txt", ""));

    // Covers an entry too large to stay cached, a small one, a loose file, and an empty file from
    // either source, as these may get their bytes in different ways.
    const std::pair<std::string, std::string> cases[] = {
        {"gfx/big.raw", big},       {"gfx/tiny.raw", "xyz"},   {"gfx/empty.raw", ""},
        {"loose/text.txt", "abc"}, {"loose/empty.txt", ""},
    };
    for (const auto& [name, content] : cases) {
        vfs::FileData file;
        ASSERT_TRUE(file.Allocate(3)); // a block held before the read is released, not leaked
        ASSERT_TRUE(vfs_.ReadFile(name, file)) << name;
        ASSERT_EQ(Text(file), content) << name;
        // Even an empty file needs a block, because the zero byte has to be stored somewhere. This
        // stops the test before a null pointer is read below.
        ASSERT_NE(file.Data(), nullptr) << name;
        EXPECT_EQ(file.Data()[file.Size()], 0) << name;
        EXPECT_TRUE(file.OwnsData()) << name;
    }
}

TEST_F(VfsTest, PathsThatLeaveTheProgramFolderAreRefused)
{
    // The file really exists, so a failed read means a refusal and not a missing file.
    ASSERT_TRUE(dir_.WriteFile("outside/secret.txt", "secret"));
    ASSERT_TRUE(Disk("inside.txt", "inside"));
    // With the folder in place, "sub/../.." is a path the disk could follow, and only the check of
    // the path stands in its way.
    ASSERT_TRUE(Disk("sub/other.txt", "makes the folder sub"));
    const std::string refused[] = {
        "../outside/secret.txt",
        "sub/../../outside/secret.txt",
        "sub\\..\\..\\outside\\secret.txt",
        dir_.Join("outside/secret.txt"), // absolute
    };
    for (const std::string& path : refused) {
        log_.Clear();
        vfs::FileData file;
        EXPECT_FALSE(vfs_.ReadFile(path, file)) << path;
        // A refused read must leave the FileData without bytes.
        EXPECT_EQ(file.Data(), nullptr) << path;
        EXPECT_FALSE(vfs_.Exists(path)) << path;
        // One error from ReadFile and one from Exists make 2, counted anew for each path.
        EXPECT_EQ(log_.Count("Refusing a path outside the program folder: ", util::MSG_ERROR), 2)
            << path << "\n" << log_.All();
    }

    vfs::FileData file;
    // The depth goes to 1 and back to 0 but never below, so this path is allowed even though it
    // contains "..".
    ASSERT_TRUE(vfs_.ReadFile("sub/../inside.txt", file)); // stays inside
    EXPECT_EQ(Text(file), "inside");
}

TEST_F(VfsTest, ListsAndCacheStatsCoverEveryArchiveInMountOrder)
{
    ASSERT_TRUE(Pack("a.arc", {{"ui/a.ui", "a"}, {"ui/a.png", "png"}, {"infos/a_items.lua", "x"}}));
    ASSERT_TRUE(Pack("b.arc", {{"ui/b.ui", "b"}, {"infos/b_items.lua", "y"}}));
    ASSERT_NE(vfs_.Mount("a.arc", 0), nullptr);
    ASSERT_NE(vfs_.Mount("b.arc", 0), nullptr);
    // A loose file in the program folder can be read but does not appear in the lists below.
    ASSERT_TRUE(Disk("ui/loose.ui", "not listed"));

    std::vector<std::string> names;
    // The folder matches whatever its case, and ui/a.png is left out by its extension.
    EXPECT_EQ(vfs_.FindFiles("UI", "ui", names), 2u);
    EXPECT_EQ(names, (std::vector<std::string>{"ui/a.ui", "ui/b.ui"}));

    names.clear();
    EXPECT_EQ(vfs_.FindFilesContaining(names, "items", "lua"), 2u);
    EXPECT_EQ(names, (std::vector<std::string>{"infos/a_items.lua", "infos/b_items.lua"}));
    // Empty text finds nothing; it does not act as a pattern that matches every entry.
    EXPECT_EQ(vfs_.FindFilesContaining(names, "", ""), 0u);

    // Starting at 99 shows that GetCacheStats sets the values itself and does not add to what they
    // held.
    uint32_t entries = 99;
    uint32_t bytes = 99;
    vfs_.GetCacheStats(entries, bytes);
    EXPECT_EQ(entries, 0u);
    EXPECT_EQ(bytes, 0u);
    vfs::FileData file;
    ASSERT_TRUE(vfs_.ReadFile("ui/a.png", file));
    ASSERT_TRUE(vfs_.ReadFile("ui/b.ui", file));
    vfs_.GetCacheStats(entries, bytes);
    EXPECT_EQ(entries, 2u);
    // The sums run over both archives: three bytes of "png" from the first and one byte of "b"
    // from the second give 4. The zero byte after the content is not counted.
    EXPECT_EQ(bytes, 4u);
}

TEST_F(VfsTest, LanguageArchivesAreMountedByTheLanguageFilesNames)
{
    // Only the names of these files matter here: English.bin leads to english.arc in lower case.
    ASSERT_TRUE(Disk("localization/English.bin", "strings"));
    ASSERT_TRUE(Disk("localization/French.bin", "chaines"));
    EXPECT_EQ(vfs_.MountLanguageArchives(".arc", 3), 0u);
    EXPECT_FALSE(log_.Contains("Unable to load archive")) << "a language without an archive is no fault\n"
                                                           << log_.All();
    EXPECT_TRUE(vfs_.Archives().empty());
    // An archive that is present but unreadable is logged, unlike one that is simply absent.
    ASSERT_TRUE(Disk("french.arc", "not an archive"));
    EXPECT_EQ(vfs_.MountLanguageArchives(".arc", 3), 0u);
    EXPECT_TRUE(log_.Contains("Unable to load archive french.arc")) << log_.All();

    ASSERT_TRUE(Pack("english.arc", {{"ui/title.png", "english title"}}));
    // The call goes through both languages again: French still fails and English mounts, so the
    // result is 1. The failed attempts before left nothing in the list, which therefore holds a
    // single archive.
    EXPECT_EQ(vfs_.MountLanguageArchives(".arc", 3), 1u);
    ASSERT_EQ(vfs_.Archives().size(), 1u);
    EXPECT_EQ(vfs_.Archives()[0]->LanguageName(), "english");
    // The number given to the call is passed on to the archive it mounts.
    EXPECT_EQ(vfs_.Archives()[0]->Priority(), 3);
    EXPECT_EQ(vfs_.Archives()[0]->FileName(), "english.arc");
}

} // namespace
