#include "engine/render/fonts/freetype_font_host.h"

#include <filesystem>
#include <system_error>

namespace {

FreetypeFontHost*& InstalledHost()
{
    static FreetypeFontHost* host = nullptr;
    return host;
}

} // namespace

std::string FreetypeFontHost::SystemFontsFolder() const
{
    // The system's shared fonts folder; without one, the fonts folder of the
    // platform the content was made for.
    static const char* const kSystemFolder = "/usr/share/fonts";
    std::error_code error;
    if (std::filesystem::is_directory(kSystemFolder, error))
        return kSystemFolder;
    return "C:/Windows/Fonts";
}

FreetypeFontHost& FreetypeFontHost::Current()
{
    static FreetypeFontHost fallback;
    FreetypeFontHost* host = InstalledHost();
    return host ? *host : fallback;
}

void FreetypeFontHost::Install(FreetypeFontHost* host)
{
    InstalledHost() = host;
}
