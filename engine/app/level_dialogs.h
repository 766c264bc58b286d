#pragma once
// The open and save dialogs of the in-game editors. There is no desktop
// dialog here: each leaves full screen as a dialog would, logs that no
// dialog can be shown, puts full screen back and answers "" (a cancel).
#include <string>

namespace util {

// Empty arguments take the defaults (title "Load Level" / "Save Level",
// extension "Title", folder "."). The chosen path, or "".
std::string ShowLoadLevelDialog(const std::string& extension, const std::string& title, const std::string& folder);
std::string ShowSaveLevelDialog(const std::string& extension, const std::string& title, const std::string& folder);

} // namespace util
