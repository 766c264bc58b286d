/*
 * Makes a uniquely named folder, joins relative names onto its path, and on destruction adds owner
 * rights throughout before deleting the tree. WorkingFolder changes the process-wide current
 * directory and puts it back, so overlapping scopes must end in reverse order.
 */
#include "tests/support/temp_dir.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace testkit {

TempDir::TempDir()
{
    std::string pattern = (fs::temp_directory_path() / "quillfen-test-XXXXXX").string();
    // mkdtemp fills in the X's inside pattern itself, so pattern is the real path from here on.
    if (!mkdtemp(pattern.data())) {
        // Going on would aim every relative write at the root folder.
        std::perror("TempDir: mkdtemp");
        std::abort();
    }
    path_ = pattern;
}

TempDir::~TempDir()
{
    if (path_.empty())
        return;
    std::error_code ec;
    // Read-only entries made by a test must not stop the clean-up.
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
    // A folder is yielded before it is entered, so adding rights here lets the next increment open
    // it. Links are skipped because permissions would follow them to a target elsewhere.
    for (auto it = fs::recursive_directory_iterator(path_, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec))
        if (it->is_directory(ec) && !it->is_symlink(ec))
            fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(path_, ec);
}

std::string TempDir::Join(const std::string& relative) const { return path_ + "/" + relative; }

bool TempDir::WriteFile(const std::string& relative, const std::string& bytes) const
{
    const fs::path full = Join(relative);
    std::error_code ec;
    fs::create_directories(full.parent_path(), ec);
    std::ofstream out(full, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close(); // a full disk may show only here
    // A folder that could not be made also shows here as false, since the file then fails to open.
    return static_cast<bool>(out);
}

std::string TempDir::ReadFile(const std::string& relative) const
{
    std::ifstream in(Join(relative), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool TempDir::Exists(const std::string& relative) const
{
    std::error_code ec;
    // Looks at the link itself, so a dangling link still counts.
    return fs::exists(fs::symlink_status(Join(relative), ec));
}

WorkingFolder::WorkingFolder(const std::string& folder)
{
    std::error_code ec;
    previous_ = fs::current_path(ec).string();
    fs::current_path(folder, ec);
}

WorkingFolder::~WorkingFolder()
{
    std::error_code ec;
    fs::current_path(previous_, ec);
}

} // namespace testkit
