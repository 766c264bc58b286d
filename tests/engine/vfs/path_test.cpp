/*
 * Runs the path helpers over tables of inputs and expected results, then tests the two functions
 * that judge or open disk paths. Lambdas give the string helpers one signature, so that a single
 * loop can serve them. CheckDiskPath is held to both its answer and the errors it logs, while
 * PathExists gets a real file in a temporary folder.
 */
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/util/log.h"
#include "engine/vfs/vfs_path.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace {

// One row of the table: apply makes the call, while function is only a label for the failure
// message.
struct PathCase {
    const char* function;
    std::function<std::string(const std::string&)> apply;
    std::string path;
    std::string expected;
};

TEST(VfsPath, SplitsPathsAsTheFileLayerDoes)
{
    const auto fileName = [](const std::string& p) { return vfs::GetFileName(p); };
    const auto directory = [](const std::string& p) { return vfs::GetDirectory(p); };
    const auto baseName = [](const std::string& p) { return vfs::GetBaseName(p); };
    const auto strip = [](const std::string& p) { return vfs::StripExtension(p); };
    const auto extension = [](const std::string& p) { return vfs::GetExtension(p); };
    const auto shorten = [](const std::string& p) { return vfs::ShortenPath(p); };
    const auto folderAndName = [](const std::string& p) { return vfs::GetFolderAndName(p); };
    // The flag decides whether the extension stays: "c:file.txt" gives "file.txt" with true and
    // "file" with false.
    const auto title = [](const std::string& p) { return vfs::GetFileTitle(p, true); };
    const auto bareTitle = [](const std::string& p) { return vfs::GetFileTitle(p, false); };

    // A dot counts only after the last separator, so "v1.2/readme" has no extension. For such a
    // name StripExtension returns an empty string, not the name, and it lowers the case of what it
    // does return; GetBaseName does neither. ShortenPath keeps the last folder and the name,
    // joined by a forward slash, but drops a folder called data in either case: "a/data/file.png"
    // gives "file.png". The bare "data/file.png", with nothing before the folder, stays whole.
    const PathCase cases[] = {
        {"GetFileName", fileName, "file.png", "file.png"},
        {"GetFileName", fileName, "a/b/c.png", "c.png"},
        {"GetFileName", fileName, "a\\b.png", "b.png"},
        {"GetFileName", fileName, "folder/", ""},
        {"GetDirectory", directory, "file.png", "./"},
        {"GetDirectory", directory, "a/b/c.png", "a/b"},
        {"GetDirectory", directory, "a\\b/c.png", "a\\b"},
        {"GetDirectory", directory, "/file.png", ""},
        {"GetBaseName", baseName, "a/b/c.tar.gz", "c.tar"},
        {"GetBaseName", baseName, "UI/Button.PNG", "Button"},
        {"GetBaseName", baseName, "readme", "readme"},
        {"GetBaseName", baseName, "v1.2/readme", "readme"},
        {"StripExtension", strip, "UI/Button.PNG", "ui/button"},
        {"StripExtension", strip, "a.b/c.d.e", "a.b/c.d"},
        {"StripExtension", strip, "readme", ""},
        {"StripExtension", strip, "v1.2/readme", ""},
        {"GetExtension", extension, "image.jpeg", "jpe"},
        {"GetExtension", extension, "A/B.PNG", "png"},
        {"GetExtension", extension, "file.", ""},
        {"GetExtension", extension, "readme", ""},
        {"GetExtension", extension, "./textures/button", ""},
        {"ShortenPath", shorten, "a/b/c/file.png", "c/file.png"},
        {"ShortenPath", shorten, "a/data/file.png", "file.png"},
        {"ShortenPath", shorten, "x/DATA/file.png", "file.png"},
        {"ShortenPath", shorten, "data/file.png", "data/file.png"},
        {"ShortenPath", shorten, "a\\b\\file.png", "b/file.png"},
        {"ShortenPath", shorten, "file.png", "file.png"},
        {"ShortenPath", shorten, "c:/game/content/infos/items.lua", "infos/items.lua"},
        {"ShortenPath", shorten, "/abs/ui/Loading.UI", "ui/Loading.UI"},
        {"GetFolderAndName", folderAndName, "a/b/c.png", "b/c.png"},
        {"GetFolderAndName", folderAndName, "b/c.png", "b/c.png"},
        {"GetFolderAndName", folderAndName, "/a/c.png", "/a/c.png"},
        {"GetFolderAndName", folderAndName, "c:\\x\\y\\z.png", "y/z.png"},
        {"GetFileTitle", title, "a/b/c.tar.gz", "c.tar.gz"},
        {"GetFileTitle", title, "c:file.txt", "file.txt"},
        {"GetFileTitle without extension", bareTitle, "c:file.txt", "file"},
        {"GetFileTitle without extension", bareTitle, "a\\b\\c.tar.gz", "c.tar"},
    };
    // The rows share one check, so the label and the input are printed to tell which of them
    // failed.
    for (const PathCase& c : cases)
        EXPECT_EQ(c.apply(c.path), c.expected) << c.function << "(\"" << c.path << "\")";
}

TEST(VfsPath, DiskPathsMustStayInsideTheProgramFolder)
{
    struct Case {
        std::string path;
        bool allowed;
    };
    // What counts is the depth at each step, not the mere presence of "..". "a/b/../../c.lua" goes
    // 1, 2, 1, 0 and stays inside; "a/../../secret.txt" goes 1, 0, -1 and is refused. Backslashes
    // separate like slashes. "C:file.txt" has no root slash, but Windows takes it from the current
    // folder of that drive, which may be elsewhere.
    const Case cases[] = {
        {"infos/items.lua", true},
        {"./ui/./loading.ui", true},
        {"a/../b.lua", true},
        {"a\\..\\b.lua", true},
        {"a/b/../../c.lua", true},
        {"../secret.txt", false},
        {"a/../../secret.txt", false},
        {"a\\..\\..\\secret.txt", false},
        {"/etc/passwd", false},
        {"\\server\\share", false},
        {"c:/game/infos/items.lua", false},
        {"C:file.txt", false},
        {std::string("..\0/x", 4), false}, // cut at the zero byte it would be ".."
    };
    for (const Case& c : cases) {
        // A new capture for each row, so that the count of one error belongs to this path alone.
        testkit::LogCapture log;
        EXPECT_EQ(vfs::CheckDiskPath(c.path), c.allowed) << c.path;
        EXPECT_EQ(log.Count("Refusing a path outside the program folder: ", util::MSG_ERROR), c.allowed ? 0 : 1)
            << c.path << "\n" << log.All();
    }

    testkit::LogCapture log;
    // An empty path is refused like the others but without an error in the log.
    EXPECT_FALSE(vfs::CheckDiskPath(""));
    EXPECT_TRUE(log.Lines().empty()) << log.All();
}

TEST(VfsPath, PathExistsOpensFilesWhateverTheirCase)
{
    testkit::TempDir dir;
    ASSERT_TRUE(dir.WriteFile("Scripts/Console.LUA", "x = 1"));
    // The file was written with capitals and is asked for in lower case, so the match cannot rest
    // on equal spelling.
    EXPECT_TRUE(vfs::PathExists(dir.Join("scripts/console.lua")));
    EXPECT_FALSE(vfs::PathExists(dir.Join("scripts/missing.lua")));
    EXPECT_FALSE(vfs::PathExists(dir.Join("scripts"))); // a folder is no file
}

} // namespace
