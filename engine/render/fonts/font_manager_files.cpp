// The game's own font files ("fonts/*.ttf", "fonts/*.otf") were once added
// to the system's private font table so that system text drawing could use
// them. Nothing draws text through the system here, and the face fonts
// open those files from the folder "fonts" themselves, so installing
// amounts to checking that each file is a face FreeType opens; nothing is added to any
// table, and nothing has to be removed at shut-down.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdio>

#include "engine/render/fonts/font_manager.h"
#include "engine/render/fonts/freetype_font_library.h"
#include "engine/util/file_list.h"
#include "engine/util/log.h"
#include "platform/win32/sys_files.h"

namespace {

// A folder never opens, so a folder named like a font file is refused too;
// a file that is no face FreeType can open is refused as well.
bool IsFontFile(const std::string& path)
{
    std::FILE* file = platform::OpenStream(path, "rb");
    if (!file)
        return false;
    std::fclose(file);
    FreetypeLibrary::AddUser();
    FT_Face face = nullptr;
    const bool opened = FreetypeLibrary::Start() && FT_New_Face(FreetypeLibrary::Handle(), platform::ResolvePath(path).c_str(), 0, &face) == 0;
    if (opened)
        FT_Done_Face(face);
    FreetypeLibrary::RemoveUser();
    return opened;
}

} // namespace

void FontManager::InstallFontFiles()
{
    util::FileList files;
    files.Scan("fonts/*.ttf");
    files.Scan("fonts/*.otf");
    for (int32_t i = 0; i < files.Count(); ++i) {
        const std::string path = files.GetPath(i);
        if (IsFontFile(path))
            LOG_MSG(util::MSG_COMMENT, "font_manager") << "Successfully addded font resource: " << path << " !!";
        else
            LOG_MSG(util::MSG_ERROR, "font_manager") << "Failed to add font resource: " << path << " !!";
    }
}
