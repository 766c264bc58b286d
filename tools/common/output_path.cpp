/*
 * Keeps a generator's writes inside one folder by two checks: the first looks at the path's text
 * alone, the second at where the path leads on disk once links are followed. The folder's root is
 * resolved once on construction, and Write compares each resolved target with it, so both sides
 * must be in canonical form. Callers ask Ok() before the first Write.
 */
#include "tools/common/output_path.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "tools/common/failed_output.h"

namespace fs = std::filesystem;

namespace toolkit {

namespace {

bool NameChar(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.'; }

} // namespace

bool CheckOutputPath(const std::string& path, std::string* error)
{
    bool ok = !path.empty();
    size_t start = 0;
    // Running while start equals the size catches a trailing slash: "a/" yields "a" and then an
    // empty name, which is refused. A leading slash gives an empty first name, so absolute paths
    // fail too.
    while (ok && start <= path.size()) {
        const size_t slash = std::min(path.find('/', start), path.size());
        const std::string name = path.substr(start, slash - start);
        ok = !name.empty() && name != "." && name != "..";
        for (char c : name)
            ok = ok && NameChar(c);
        start = slash + 1;
    }
    if (!ok)
        *error = "'" + path + "' is not a lower-case relative path inside the output folder";
    return ok;
}

std::string ExtensionOf(const std::string& path)
{
    const size_t dot = path.rfind('.');
    const size_t slash = path.rfind('/');
    // A dot before the last slash belongs to a folder: "v1.2/readme" has no extension.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return "";
    return path.substr(dot + 1);
}

OutputFolder::OutputFolder(const std::string& root)
{
    std::error_code ec;
    fs::create_directories(root, ec);
    // Resolving fails unless the folder exists, so this call also reports a creation that went
    // wrong.
    const fs::path canonical = fs::canonical(root, ec);
    if (!ec && fs::is_directory(canonical, ec))
        root_ = canonical.string();
}

bool OutputFolder::Write(const std::string& path, const void* data, size_t size, std::string* error) const
{
    if (!CheckOutputPath(path, error))
        return false;
    // Links already inside the folder are followed before anything is
    // made: the file and its new folders must still land in it.
    const fs::path root(root_);
    std::error_code ec;
    const fs::path resolved = fs::weakly_canonical(root / path, ec);
    // A target outside the root has a relative form that starts with "..": from /out to /tmp/a it
    // is ../tmp/a.
    const fs::path inside = ec ? fs::path() : resolved.lexically_relative(root);
    if (inside.empty() || *inside.begin() == "..") {
        *error = "'" + path + "' leads outside the output folder";
        return false;
    }
    fs::create_directories(resolved.parent_path(), ec);
    std::ofstream out(resolved, std::ios::binary | std::ios::trunc);
    out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
    out.close();
    // A failed open, write or close leaves the stream in a failed state, so one test after closing
    // covers all three.
    if (!out) {
        RemoveFailedOutput(resolved.string());
        *error = "cannot write " + resolved.string();
        return false;
    }
    return true;
}

} // namespace toolkit
