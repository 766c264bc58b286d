#pragma once
// Small system services the application shell needs outside the window
// procedure: the save folder below the user's data folder, the desktop
// wallpaper, a plain message box, cursor files, the minimised test and the
// version test that picks the large cursor variants. They keep no state.
#include <memory>
#include <string>

#include "platform/win32/system_version.h"

namespace platform {
class Cursor;
class Window;
} // namespace platform

// The company folder every game of the maker keeps its user files in.
inline constexpr const char* kCompanyFolder = "Quillfen";

bool IsWindowMinimised(const platform::Window* window);

// The system version is 5.1 or later: the cursor files' large variants.
bool UseLargeCursorVariants(const platform::SystemVersion& version = platform::GetSystemVersion());

// Null, with a logged reason, when the file gives no cursor.
std::unique_ptr<platform::Cursor> LoadCursorFile(const std::string& path);

// A modal box with an OK button and no owner where a display can show one;
// the text is logged either way. True when the box was shown.
bool ShowMessageBox(const std::u16string& caption, const std::u16string& text);

// Makes the user's data folder, the company folder in it, and one folder
// per part of `relative` (split at '/' and '\'; "." and ".." are refused);
// the full path ending in '/', or "" (logged) when any of it cannot be made.
std::string CreateSaveFolder(const std::string& relative);

// Copies the game's picture `image` (read through the virtual file system)
// into the folder "wallpapers" of `userFolder` (the user's data folder,
// ending in '/') and makes the copy the desktop's wallpaper; `displayPath`
// is then the copy's path. False, with the line "set wallpaper error: " and
// the step that failed in the log, when any step fails.
bool SetDesktopWallpaper(const std::string& image, const std::string& userFolder, std::string& displayPath);
