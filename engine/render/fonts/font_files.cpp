#include "engine/render/fonts/font_files.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <system_error>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/util/file_list.h"
#include "engine/util/string_utils.h"

namespace {

// Deep enough for the system's "truetype/<family>/<file>" and a little
// more; the limit also ends loops through linked folders.
constexpr int kFolderDepth = 4;

// Names come from the content: they name a file and never reach elsewhere.
bool IsPlainFileName(const std::string& name)
{
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\*?") == std::string::npos;
}

// Every face file of a fonts folder and the folders below it, by its name
// in lower case: the first one met when the folder's own files are looked at
// before those of its folders, in the order the folder lists them. With the
// write time of each folder read, so that a file added or taken away since
// is seen: the index is made again.
struct FolderIndex {
    std::vector<std::pair<std::string, std::filesystem::file_time_type>> folders;
    std::unordered_map<std::string, std::string> files;
    std::filesystem::file_time_type made;
};

// A folder's write time moves in steps of the system's coarse clock: a
// folder written this close to the making of the index may have changed
// again within the same step, so such an index is not trusted.
constexpr std::chrono::seconds kWriteTimeStep{2};

std::filesystem::file_time_type WriteTime(const std::string& folder)
{
    std::error_code error;
    const auto time = std::filesystem::last_write_time(folder, error);
    return error ? std::filesystem::file_time_type::min() : time;
}

void AddBelow(FolderIndex& index, const std::string& folder, int depth)
{
    index.folders.emplace_back(folder, WriteTime(folder));
    util::FileList entries;
    entries.Scan(folder + "/*");
    for (int32_t i = 0; i < entries.Count(); ++i)
        if (!entries.IsFolder(i)) {
            const std::string path = entries.GetPath(i);
            index.files.emplace(util::ToLower(path.substr(folder.size() + 1)), path);
        }
    if (depth == 0)
        return;
    for (int32_t i = 0; i < entries.Count(); ++i)
        if (entries.IsFolder(i) && !(entries.GetEntry(i)->attributes & util::FILE_ATTR_HIDDEN))
            AddBelow(index, entries.GetPath(i), depth - 1);
}

bool Current(const FolderIndex& index)
{
    return std::all_of(index.folders.begin(), index.folders.end(), [&index](const auto& folder) {
        return folder.second < index.made - kWriteTimeStep && WriteTime(folder.first) == folder.second;
    });
}

} // namespace

std::string FindFontFile(const std::string& folder, const std::string& fileName)
{
    std::string root = folder;
    while (root.size() > 1 && (root.back() == '/' || root.back() == '\\'))
        root.pop_back();
    if (root.empty() || !IsPlainFileName(fileName))
        return "";
    // A font looks for several fallback faces the system seldom has, and
    // each font of a language does so again: one walk through the folders
    // serves them all, instead of one for every name asked for.
    static std::mutex guard;
    static std::unordered_map<std::string, FolderIndex> indexes;
    const std::lock_guard<std::mutex> hold(guard);
    FolderIndex& index = indexes[root];
    if (index.folders.empty() || !Current(index)) {
        index = FolderIndex();
        index.made = std::filesystem::file_time_type::clock::now();
        AddBelow(index, root, kFolderDepth);
    }
    const auto found = index.files.find(util::ToLower(fileName));
    return found == index.files.end() ? std::string() : found->second;
}
