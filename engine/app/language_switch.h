#pragma once
// Switching the interface language as a whole (texts, interface language,
// stored setting, fonts), the per-language fonts of the font script, and
// leaving full screen while a desktop dialog would be open. Main thread
// only.
#include <string>

namespace app {

// A language that does not load falls back to the application's default
// language, both logged.
void SwitchLanguage(const std::string& language);
// (Re)builds the fonts of a language from the font script's table FONTS:
// the language's set, else its base language's, following MapTo; an empty
// language means "default". Problems are logged and leave the fonts as
// they were.
void LoadFontData(const std::string& script, const std::string& language);
// Windowed at the stored size when the window fits the desktop there
// (true); otherwise the player is told the screen is too small (false).
bool LeaveFullScreenForDialog();

} // namespace app
