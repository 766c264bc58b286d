#pragma once
// Folder services: scans with wildcards, folder creation and the user's
// data folder. Names are matched without regard to case, as content names
// are lower-case whatever the letters on disk.
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

struct FolderEntry {
    std::string name;
    bool folder = false;
    bool hidden = false;   // a dot file
    bool readOnly = false; // no write permission for the owner
    uint64_t size = 0;
    int64_t writeSeconds = 0; // last write, seconds since 1970 (UTC)
    uint32_t writeNanoseconds = 0;
};

// True when `name` matches `pattern`, where '*' stands for any run of
// characters and '?' for exactly one; letters compare without case.
bool MatchWildcard(const std::string& name, const std::string& pattern);

// The names in a folder ("" is the working folder), without "." and "..",
// in name order ignoring case. Empty when the folder cannot be read.
std::vector<std::string> ListFolder(const std::string& folder);

// The entries matching a pattern whose last component may hold '*' and '?'.
// The folder part is found whatever its case; '\' and '/' both separate.
std::vector<FolderEntry> ScanFolder(const std::string& pattern);

// Creates one folder; true when it was created or a folder of that name
// already exists.
bool MakeFolder(const std::string& path);

// $XDG_DATA_HOME when set to an absolute path, else ~/.local/share; no
// trailing separator.
std::string UserDataFolder();

} // namespace platform
