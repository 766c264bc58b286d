#pragma once
// The desktop's wallpaper, set through the desktop's own settings: the
// background settings of the GNOME family of desktops, written and read
// back with the "gsettings" program. The program is started without a
// shell and the picture's address is one argument of its own, made only of
// percent-encoded path bytes inside the settings' quotes, so no file name
// can turn into a command or another setting. Each run of the program may
// take a few seconds at most; one that takes longer is stopped and counts
// as failed. Success is reported only when the setting holds the picture
// afterwards, read back by a separate run (a desktop without a settings
// store would otherwise keep the value only in the writing process).
#include <string>

namespace platform {

enum class WallpaperResult {
    kSet,
    kNoDesktop,  // no desktop session, or no background setting to write
    kNotSet,     // the setting refused the picture
    kNotApplied, // the setting does not hold the picture afterwards
};

// "file://" and the path with every byte but letters, digits and "/._~-"
// percent-encoded.
std::string FileAddress(const std::string& path);

// Makes the picture at `absolutePath` the desktop's wallpaper; the reason
// of a failure goes to `reason`.
WallpaperResult SetDesktopWallpaperFile(const std::string& absolutePath, std::string* reason);

} // namespace platform
