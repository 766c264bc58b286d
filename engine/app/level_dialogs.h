#pragma once
// The open and save dialogs of the in-game editors: each leaves full screen
// as a dialog would, asks the window's file dialog (platform/win32/
// file_dialog.h), puts full screen back and answers the chosen path, or ""
// for a cancel; a dialog that cannot be shown is logged.
#include <string>

namespace util {

// Empty arguments take the defaults (title "Load Level" / "Save Level",
// extension "Title", folder "."). The chosen path, or "".
std::string ShowLoadLevelDialog(const std::string& extension, const std::string& title, const std::string& folder);
std::string ShowSaveLevelDialog(const std::string& extension, const std::string& title, const std::string& folder);
// The same dialog, answering whether one could be shown at all: false (with
// `chosen` empty) where the desktop has no chooser, so that the asker can
// ask in the game instead.
bool AskDesktopForFile(bool save, const std::string& extension, const std::string& title, const std::string& folder,
                       std::string& chosen);

} // namespace util
