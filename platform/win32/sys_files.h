#pragma once
// File services on POSIX. Every path is looked up whatever the case of its
// letters on disk; '\' and '/' both separate components.
#include <cstdint>
#include <cstdio>
#include <string>

namespace platform {

// The path as it exists on disk: the exact path when it exists, else each
// component matched without regard to case. Components that are not found
// are kept as given, so the result also names a file still to be created.
// Separators in the result are '/'.
std::string ResolvePath(const std::string& path);

// How a path names its file: whatever the case of its letters on disk (the
// names data files give), or exactly as written (a file the program names
// itself in a folder it made, where looking costs a folder listing for
// every file still to be created).
enum class PathCase { Any, Exact };

// fopen on the resolved path. A folder never opens, as on the original
// system, so reading a folder's name as a file fails.
std::FILE* OpenStream(const std::string& path, const char* mode, PathCase match = PathCase::Any);

// True when the path names a regular file.
bool IsFile(const std::string& path);

// Copies a file; fails, and leaves the destination alone, when it exists.
bool CopyFileExclusive(const std::string& from, const std::string& to);

// Removes a file (not a folder); true when it was removed.
bool RemoveFile(const std::string& path);

// Renames a file, replacing an existing destination; true on success.
bool RenamePath(const std::string& from, const std::string& to, PathCase match = PathCase::Any);

// Flushes a stream written through stdio and waits until the system has its
// bytes on the disk, so that they outlive a power cut; false when either step
// fails.
bool SyncStream(std::FILE* stream);

// Waits until the folder's entries (a file renamed or created in it) are on
// the disk. A file system that cannot sync folders counts as synced; false
// when the folder does not open or the system reports a failure.
bool SyncFolder(const std::string& path, PathCase match = PathCase::Any);

// Which file a writer made, so that a failed write removes that file and
// nothing else: a device, a pipe or a file swapped in under the same name
// since is never deleted.
struct WrittenFile {
    bool regular = false; // only a regular file is ever removed
    uint64_t device = 0;
    uint64_t inode = 0;
};

// The file behind a stream opened for writing.
WrittenFile IdentifyStream(std::FILE* stream);

// Removes `path` (taken exactly as given) while it still names that regular
// file itself, not a link to it; true when it was removed.
bool RemoveWrittenFile(const std::string& path, const WrittenFile& file);

// Creates or empties the file at exactly `path` (no case matching: the
// caller has checked that path) and writes the bytes. Every failure counts,
// a full disk found only when the file is closed included, and leaves no
// partial file behind.
bool WriteWholeFile(const std::string& path, const void* data, size_t size);

} // namespace platform
