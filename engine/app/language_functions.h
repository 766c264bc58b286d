#pragma once
// The single steps of a language switch, the font setters and the
// full-screen pair of the script layer. They keep no state: each works on
// the application, the text table, the language registry, the font
// manager, the interface manager, the game flow and the audio. The console
// binds them as script functions (script_functions.h). Main thread only.
#include <cstdint>
#include <string>

namespace app {

// Loads the texts of a language (a plain name means the application's
// language file of that name; a name with "/", "\" or "." is the file's
// path) and, when that worked, re-localises the interface and the states.
bool LoadLanguage(const std::string& language);
// Loads the application's default language and re-localises whatever the
// outcome; answers its name.
std::string LoadDefaultLanguage();
// The language of fonts, interface and language-dependent sounds.
void SetInterfaceLanguage(const std::string& language);

// Each does nothing when no font has the name. Colours are 0..1.
void SetFontBorder(const std::string& font, bool border);
void SetFontColor(const std::string& font, float red, float green, float blue, float alpha);
void SetFontLinePreOffset(const std::string& font, int32_t offset);
void SetFontHighlight(const std::string& font, float red, float green, float blue, float alpha);
// Answers the highlight list's new length; 0 for an unknown font.
int32_t AddFontHighlight(const std::string& font, float red, float green, float blue, float alpha);
// Rebuilds the named font from the file or creates it, with the current
// font language's character set and line spacing.
void CreateTrueTypeFont(const std::string& font, const std::string& file, int32_t width, int32_t height,
                        int32_t weight, bool dropShadow);

// The window handler's full-screen flag; false without application or handler.
bool IsWindowFullScreen();
// Back to full screen after a dialog, and stores it; false, doing nothing,
// without application or handler.
bool RestoreFullScreen();

} // namespace app
