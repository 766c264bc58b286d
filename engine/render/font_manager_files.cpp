// The font files of the game and of the system.
//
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

// Deep enough for the system's "truetype/<family>/<file>" and a little
// more; the limit also ends loops through linked folders.
constexpr int kFolderDepth = 4;

bool IsPlainFileName(const std::string& name)
{
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\*?") == std::string::npos;
}

// A folder never opens, so a folder named like a font file is refused too.
bool IsReadableFile(const std::string& path)
{
    std::FILE* file = platform::OpenStream(path, "rb");
    if (!file)
        return false;
    std::fclose(file);
    return true;
}

std::string FindBelow(const std::string& folder, const std::string& fileName, int depth)
{
    util::FileList matches;
    matches.Scan(folder + "/" + fileName);
    for (int32_t i = 0; i < matches.Count(); ++i)
        if (!matches.IsFolder(i))
            return matches.GetPath(i);
    if (depth == 0)
        return "";
    util::FileList entries;
    entries.Scan(folder + "/*");
    for (int32_t i = 0; i < entries.Count(); ++i) {
        if (!entries.IsFolder(i) || (entries.GetEntry(i)->attributes & util::FILE_ATTR_HIDDEN))
            continue;
        const std::string found = FindBelow(entries.GetPath(i), fileName, depth - 1);
        if (!found.empty())
            return found;
    }
    return "";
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

std::string FontManager::FindFontFile(const std::string& folder, const std::string& fileName)
{
    std::string root = folder;
    while (root.size() > 1 && (root.back() == '/' || root.back() == '\\'))
        root.pop_back();
    if (root.empty() || !IsPlainFileName(fileName))
        return "";
    return FindBelow(root, fileName, kFolderDepth);
}

std::string FontManager::FindSystemFontFile(const std::string& fileName)
{
    return FindFontFile(kSystemFontsFolder, fileName);
}
