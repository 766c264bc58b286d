#pragma once
// What the FreeType fonts ask of the system and of the interface around
// them: where the system keeps its fonts, and the interface manager's
// language (which decides the fallback faces). The application installs
// its own; until then the default answers with the system's fonts folder
// and as if there were no interface manager.
#include <string>

class FreetypeFontHost {
public:
    virtual ~FreetypeFontHost() = default;

    // The system's fonts folder, without a trailing separator.
    virtual std::string SystemFontsFolder() const;
    // The interface manager's language name; false while there is no
    // interface manager.
    virtual bool InterfaceLanguage(std::string& /*language*/) const { return false; }

    // The installed host, else the default.
    static FreetypeFontHost& Current();
    // Not owned; null goes back to the default.
    static void Install(FreetypeFontHost* host);
};
