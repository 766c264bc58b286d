#include "engine/render/fonts/font_files.h"

#include <cstdint>

#include "engine/util/file_list.h"

namespace {

// Deep enough for the system's "truetype/<family>/<file>" and a little
// more; the limit also ends loops through linked folders.
constexpr int kFolderDepth = 4;

// Names come from the content: they name a file and never reach elsewhere.
bool IsPlainFileName(const std::string& name)
{
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\*?") == std::string::npos;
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

std::string FindFontFile(const std::string& folder, const std::string& fileName)
{
    std::string root = folder;
    while (root.size() > 1 && (root.back() == '/' || root.back() == '\\'))
        root.pop_back();
    if (root.empty() || !IsPlainFileName(fileName))
        return "";
    return FindBelow(root, fileName, kFolderDepth);
}
