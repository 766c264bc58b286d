#pragma once
// File-system operations on disk paths, found whatever the case of their
// letters on disk.
#include <string>

namespace util {

// Creates one folder; true when it was created or already exists.
bool CreateFolder(const std::string& path);
// Never overwrites: fails when the destination exists.
bool CopyFile(const std::string& from, const std::string& to);
// True when the file was deleted.
bool DeleteFile(const std::string& path);
// True when the file was renamed. An existing `to` is replaced in one step,
// never deleted first, so a reader finds either the old file or the new.
bool RenameFile(const std::string& from, const std::string& to);
// True when the path names a file (not a folder) on disk.
bool FileExists(const std::string& path);

} // namespace util
