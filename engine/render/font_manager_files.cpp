// The game's own font files ("fonts/*.ttf", "fonts/*.otf") were once added
// to the system's private font table so that system text drawing could use
// them. Nothing draws text through the system here, and the face fonts
// open those files from the folder "fonts" themselves, so installing
// amounts to checking that each file can be read; nothing is added to any
// table, and nothing has to be removed at shut-down.
#include <cstdio>

#include "engine/render/font_manager.h"
#include "engine/util/file_list.h"
#include "engine/util/log.h"
#include "platform/win32/sys_files.h"

namespace {

// A folder never opens, so a folder named like a font file is refused too.
bool IsReadableFile(const std::string& path)
{
    std::FILE* file = platform::OpenStream(path, "rb");
    if (!file)
        return false;
    std::fclose(file);
    return true;
}

} // namespace

void FontManager::InstallFontFiles()
{
    util::FileList files;
    files.Scan("fonts/*.ttf");
    files.Scan("fonts/*.otf");
    for (int32_t i = 0; i < files.Count(); ++i) {
        const std::string path = files.GetPath(i);
        if (IsReadableFile(path))
            LOG_MSG(util::MSG_COMMENT, "font_manager") << "Successfully addded font resource: " << path << " !!";
        else
            LOG_MSG(util::MSG_WARNING, "font_manager") << "Failed to add font resource: " << path << " !!";
    }
}
