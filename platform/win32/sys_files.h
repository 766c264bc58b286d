#pragma once
// File services on POSIX. Every path is looked up whatever the case of its
// letters on disk; '\' and '/' both separate components.
#include <cstdio>
#include <string>

namespace platform {

// The path as it exists on disk: the exact path when it exists, else each
// component matched without regard to case. Components that are not found
// are kept as given, so the result also names a file still to be created.
// Separators in the result are '/'.
std::string ResolvePath(const std::string& path);

// fopen on the resolved path. A folder never opens, as on the original
// system, so reading a folder's name as a file fails.
std::FILE* OpenStream(const std::string& path, const char* mode);

// True when the path names a regular file.
bool IsFile(const std::string& path);

// Copies a file; fails, and leaves the destination alone, when it exists.
bool CopyFileExclusive(const std::string& from, const std::string& to);

// Removes a file (not a folder); true when it was removed.
bool RemoveFile(const std::string& path);

// Renames a file, replacing an existing destination; true on success.
bool RenamePath(const std::string& from, const std::string& to);

} // namespace platform
