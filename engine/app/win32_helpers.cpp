/*
 * Wraps the platform layer's folder, cursor, message-box and wallpaper calls and adds logging and
 * path checks. The functions are independent of each other and report failure by return value:
 * null, false or an empty string. CreateSaveFolder builds its path one folder at a time through
 * the local helpers, while SetDesktopWallpaper runs a chain of steps that stops at the first
 * failure.
 */
#include "engine/app/win32_helpers.h"

#include <sys/stat.h>

#include <filesystem>
#include <system_error>

#include "engine/util/log.h"
#include "engine/util/tokenizer.h"
#include "engine/util/utf.h"
#include "engine/vfs/file_data.h"
#include "engine/vfs/vfs.h"
#include "engine/vfs/vfs_path.h"
#include "platform/win32/cursor_file.h"
#include "platform/win32/desktop_wallpaper.h"
#include "platform/win32/message_box.h"
#include "platform/win32/sys_files.h"
#include "platform/win32/sys_folders.h"
#include "platform/win32/window.h"

namespace {

#define HELPER_LOG(level) LOG_MSG((level), "win32_helpers")

bool IsFolder(const std::string& path)
{
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// `path` ends in '/'; its parent is what lies before its last component.
std::string ParentOf(const std::string& path)
{
    // The search starts at size - 2 to skip the closing '/'. "/home/a/" gives "/home", "/a/" gives
    // "/" because a cut at 0 keeps one character, and "a/" gives ".". The path needs at least one
    // character before its closing '/'.
    const size_t cut = path.find_last_of('/', path.size() - 2);
    return cut == std::string::npos ? std::string(".") : path.substr(0, cut == 0 ? 1 : cut);
}

bool MakeSaveFolder(const std::string& path)
{
    if (platform::MakeFolder(path))
        return true;
    // The parent is checked only after a failure, to choose between the two log texts.
    if (!IsFolder(ParentOf(path)))
        HELPER_LOG(util::MSG_FATAL) << "Unable to create path for savegame using CreateDirectory : " << path;
    else
        HELPER_LOG(util::MSG_FATAL) << "Unable to create path for savegame: " << path;
    return false;
}

// Every folder of an absolute path, from the root down.
void MakeFolders(const std::string& path)
{
    // Starting at 1 skips the leading '/'. For "/a/b/c" the loop makes "/a" and "/a/b", and the
    // call after it makes "/a/b/c". Results are ignored here; a failure shows up when the caller
    // makes the next folder below.
    for (size_t cut = path.find('/', 1); cut != std::string::npos; cut = path.find('/', cut + 1))
        platform::MakeFolder(path.substr(0, cut));
    platform::MakeFolder(path);
}

} // namespace

bool IsWindowMinimised(const platform::Window* window) { return window && window->Minimised(); }

bool UseLargeCursorVariants(const platform::SystemVersion& version)
{
    // 5.0 fails, 5.1 passes, and 6.0 passes on the major number alone.
    return version.major > 5 || (version.major == 5 && version.minor >= 1);
}

std::unique_ptr<platform::Cursor> LoadCursorFile(const std::string& path)
{
    std::string reason;
    std::unique_ptr<platform::Cursor> cursor = platform::Cursor::FromFile(path, &reason);
    if (!cursor)
        HELPER_LOG(util::MSG_ERROR) << "Unable to load the cursor " << path << ": " << reason;
    return cursor;
}

bool ShowMessageBox(const std::u16string& caption, const std::u16string& text)
{
    const std::string captionText = util::WideToUtf8(caption);
    const std::string bodyText = util::WideToUtf8(text);
    HELPER_LOG(util::MSG_ERROR) << captionText << ": " << bodyText;
    return platform::ShowMessageBox(captionText, bodyText, platform::MessageBoxKind::Information);
}

std::string CreateSaveFolder(const std::string& relative)
{
    // A data folder that cannot be made shows as the company folder's
    // missing parent.
    const std::string base = platform::UserDataFolder();
    MakeFolders(base);
    std::string path = base + "/" + kCompanyFolder + "/";
    if (!MakeSaveFolder(path))
        return "";
    // With `relative` as "Games\Slot1" the loop adds "Games/" and then "Slot1/", making each
    // folder before going deeper. Pieces are checked as they come, so "a/../b" has already made
    // "a" when it returns "". Folders made before a failure stay on disk.
    for (const std::string& piece : util::Tokenize(relative, "\\/")) {
        // The folder name comes from the configuration: it stays below the
        // company folder.
        if (piece == "." || piece == "..") {
            HELPER_LOG(util::MSG_FATAL) << "Unable to create path for savegame: " << relative
                                        << " (a folder may not be named \"" << piece << "\")";
            return "";
        }
        path += piece + "/";
        if (!MakeSaveFolder(path))
            return "";
    }
    return path;
}

// `displayPath` is written only on success; after a failure the caller's string is unchanged.
bool SetDesktopWallpaper(const std::string& image, const std::string& userFolder, std::string& displayPath)
{
    // Returns false in every case, so each step can log and leave in one statement.
    auto fail = [&](const char* step, const std::string& why) {
        HELPER_LOG(util::MSG_WARNING) << "set wallpaper error: " << step << " (" << image << ": " << why << ")";
        return false;
    };
    // The copy takes the picture's own file name, never a path of it.
    const std::string name = vfs::GetFileName(image);
    // These names would make the target the folder itself or its parent instead of a file inside
    // it.
    if (name.empty() || name == "." || name == "..")
        return fail("Fail to set wallpaper", "no picture");
    if (userFolder.empty())
        return fail("Fail to set wallpaper", "no user folder");
    vfs::FileData picture;
    if (!vfs::VFS::Instance().ReadFile(image, picture))
        return fail("Fail to set wallpaper", "the picture cannot be read");
    std::error_code error;
    namespace fs = std::filesystem;
    // An absolute path keeps the copy's location independent of the working directory. The
    // error_code form reports a failure through `error` instead of throwing, and the next line
    // tests it.
    const fs::path folder = fs::absolute(fs::path(userFolder) / "wallpapers", error);
    if (error || !platform::MakeFolder(folder.string()))
        return fail("Fail to set wallpaper", "no folder for the copy");
    const std::string copy = (folder / name).string();
    if (!platform::WriteWholeFile(copy, picture.Data(), picture.Size()))
        return fail("Fail to set wallpaper", "the copy cannot be written");
    std::string reason;
    switch (platform::SetDesktopWallpaperFile(copy, &reason)) {
    case platform::WallpaperResult::kSet:
        displayPath = copy;
        return true;
    case platform::WallpaperResult::kNoDesktop: return fail("Fail to get active desktop", reason);
    case platform::WallpaperResult::kNotSet: return fail("Fail to set wallpaper", reason);
    case platform::WallpaperResult::kNotApplied: return fail("Fail to apply wallpaper changes", reason);
    }
    // Reached only if the platform call returns a value outside the cases above.
    return false;
}
