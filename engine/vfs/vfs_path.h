#pragma once
// Path strings as the file layer splits them. '/' and '\' both separate
// components; none of these touch the disk except PathExists.
#include <string>

namespace vfs {

// The part after the last separator; the whole path when there is none.
std::string GetFileName(const std::string& path);
// The part before the last separator, without it; "./" when there is none.
std::string GetDirectory(const std::string& path);
// The file name up to its last '.' (all of it when it has none).
std::string GetBaseName(const std::string& path);
// The path up to the file name's last '.', lower-cased; "" when the file
// name has no '.'.
std::string StripExtension(const std::string& path);
// At most three characters after the file name's last '.', lower-cased;
// "" when the file name has no '.'.
std::string GetExtension(const std::string& path);
// The key of a file inside archives: its last folder and its name
// ("a/b/c/file.png" -> "c/file.png"), or the bare name when that folder is
// "data" ("a/data/file.png" -> "file.png"). A path with a single folder or
// none is its own key.
std::string ShortenPath(const std::string& path);
// The last component of GetDirectory (all of it when it has no separator
// after its first character), '/', and the file name.
std::string GetFolderAndName(const std::string& path);
// The file name after any drive ("c:") and folders, with or without its
// extension.
std::string GetFileTitle(const std::string& path, bool withExtension);
// True when the path opens for reading as text.
bool PathExists(const std::string& path);

// Content names come from data, so a name read from disk must stay inside
// the program folder (the working folder): no absolute path, no drive, no
// ".." that climbs above the start, no zero byte. Logs and returns false
// for any other path; an empty path is false without a log entry.
bool CheckDiskPath(const std::string& path);

} // namespace vfs
