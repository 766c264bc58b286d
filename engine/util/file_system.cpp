/*
 * Passes the paths unchanged to the platform layer and hands its answers straight back, so the
 * rules on overwriting, replacing and letter case have to be kept there.
 */
#include "engine/util/file_system.h"

#include "platform/win32/sys_files.h"
#include "platform/win32/sys_folders.h"

namespace util {

bool CreateFolder(const std::string& path) { return platform::MakeFolder(path); }

bool CopyFile(const std::string& from, const std::string& to) { return platform::CopyFileExclusive(from, to); }

bool DeleteFile(const std::string& path) { return platform::RemoveFile(path); }

bool RenameFile(const std::string& from, const std::string& to) { return platform::RenamePath(from, to); }

bool FileExists(const std::string& path) { return platform::IsFile(path); }

} // namespace util
