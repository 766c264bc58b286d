/*
 * Splits path strings and decides which of them may be read from disk. The splitting functions
 * share NameStart and ExtensionDot, so they agree on where the file name begins and which dot
 * starts its extension. They work on the text alone and neither resolve "." nor "..".
 * CheckDiskPath is the gate before a disk read and walks the components itself.
 */
#include "engine/vfs/vfs_path.h"

#include <cstdio>

#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "platform/win32/sys_files.h"

namespace vfs {

namespace {

constexpr const char* kSeparators = "/\\";

bool IsSeparator(char c) { return c == '/' || c == '\\'; }

// Index of the file name's first character.
size_t NameStart(const std::string& path)
{
    const size_t cut = path.find_last_of(kSeparators);
    return cut == std::string::npos ? 0 : cut + 1;
}

// The last '.' of the file name, or npos: a dot in a folder name ("./x",
// "v1.2/x") is no extension.
size_t ExtensionDot(const std::string& path)
{
    const size_t dot = path.rfind('.');
    // For "v1.2/x" the last dot is at 2 and the name starts at 5, so there is no extension.
    return (dot == std::string::npos || dot < NameStart(path)) ? std::string::npos : dot;
}

bool HasDrive(const std::string& path)
{
    const char c = path.empty() ? '\0' : path[0];
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    return letter && path.size() >= 2 && path[1] == ':';
}

} // namespace

std::string GetFileName(const std::string& path) { return path.substr(NameStart(path)); }

std::string GetDirectory(const std::string& path)
{
    const size_t cut = path.find_last_of(kSeparators);
    return cut == std::string::npos ? "./" : path.substr(0, cut);
}

std::string GetBaseName(const std::string& path)
{
    const size_t start = NameStart(path);
    const size_t dot = ExtensionDot(path);
    return dot == std::string::npos ? path.substr(start) : path.substr(start, dot - start);
}

std::string StripExtension(const std::string& path)
{
    const size_t dot = ExtensionDot(path);
    return dot == std::string::npos ? "" : util::ToLower(path.substr(0, dot));
}

std::string GetExtension(const std::string& path)
{
    const size_t dot = ExtensionDot(path);
    // Cut to three characters, so "photo.JPEG" gives "jpe".
    return dot == std::string::npos ? "" : util::ToLower(path.substr(dot + 1, 3));
}

std::string ShortenPath(const std::string& path)
{
    const size_t cut = path.find_last_of(kSeparators);
    // A bare name is its own key. With a folder the parts are joined again with '/', so "a\f.png"
    // becomes "a/f.png".
    if (cut == std::string::npos)
        return path;
    const std::string folder = path.substr(0, cut);
    const std::string name = path.substr(cut + 1);
    const size_t inner = folder.find_last_of(kSeparators);
    // Returns before the "data" test, so "data/file.png" keeps its folder while "a/data/file.png"
    // loses it.
    if (inner == std::string::npos)
        return folder + "/" + name;
    const std::string last = folder.substr(inner + 1);
    if (util::ToLower(last) == "data")
        return name;
    return last + "/" + name;
}

std::string GetFolderAndName(const std::string& path)
{
    const std::string folder = GetDirectory(path);
    const size_t cut = folder.find_last_of(kSeparators);
    // "a/b/c.png" has the folder "a/b" and gives "b/c.png". A cut at 0 keeps the leading
    // separator: "/a/x" stays "/a/x".
    const std::string last = (cut == std::string::npos || cut == 0) ? folder : folder.substr(cut + 1);
    return last + "/" + GetFileName(path);
}

std::string GetFileTitle(const std::string& path, bool withExtension)
{
    // The drive goes first because "c:file.txt" has no separator, and its name would otherwise
    // begin with "c:".
    const std::string rest = HasDrive(path) ? path.substr(2) : path;
    return withExtension ? GetFileName(rest) : GetBaseName(rest);
}

bool PathExists(const std::string& path)
{
    std::FILE* f = platform::OpenStream(path, "r");
    if (!f)
        return false;
    std::fclose(f);
    return true;
}

bool CheckDiskPath(const std::string& path)
{
    if (path.empty())
        return false; // names nothing, so there is nothing to refuse
    bool inside = !IsSeparator(path[0]) && !HasDrive(path) && path.find('\0') == std::string::npos;
    int depth = 0;
    size_t start = 0;
    // The bound includes the size, so a trailing separator yields one last empty part, which is
    // ignored. After the final part, start lies beyond the size and the loop ends.
    while (inside && start <= path.size()) {
        size_t end = path.find_first_of(kSeparators, start);
        if (end == std::string::npos)
            end = path.size();
        const std::string part = path.substr(start, end - start);
        start = end + 1;
        // The depth may return to 0 but never drop below it, even for a moment: "a/../b" goes 1,
        // 0, 1 and passes, while "a/../../b" reaches -1 and is refused, whatever follows.
        if (part == "..")
            inside = --depth >= 0;
        else if (!part.empty() && part != ".")
            ++depth;
    }
    if (!inside)
        LOG_MSG(util::MSG_ERROR, "vfs_path") << "Refusing a path outside the program folder: " << path;
    return inside;
}

} // namespace vfs
