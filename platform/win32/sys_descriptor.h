#pragma once
// Files written straight through the system's descriptors, with no stream
// buffer between: a file written whole in one call (a save) costs its system
// calls and nothing else.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/win32/sys_files.h"

namespace platform {

// open on the resolved path with fopen's mode letters ("r", "w", "a", a '+'
// to read and write, 'b' ignored), kept out of processes we start; -1 when it
// fails. As with OpenStream, a folder never opens for reading.
int OpenDescriptor(const std::string& path, const char* mode, PathCase match = PathCase::Any);

// Closes the descriptor; false when the system reports that what was written
// may not all have been kept.
bool CloseDescriptor(int fd);

// All of the `n` bytes, resuming after interruptions and short transfers;
// false on a failure (a full disk) or, when reading, an end before `n` bytes.
bool WriteDescriptor(int fd, const void* data, size_t n);
bool ReadDescriptor(int fd, void* data, size_t n);

// The file's size, and the position, or -1 when the system cannot tell.
int64_t DescriptorSize(int fd);
int64_t DescriptorPosition(int fd);
bool SetDescriptorPosition(int fd, int64_t position);

// Waits until the system has the file's bytes on the disk.
bool SyncDescriptor(int fd);

// The file behind a descriptor opened for writing.
WrittenFile IdentifyDescriptor(int fd);

} // namespace platform
