/*
 * Wraps the POSIX descriptor calls so that a caller sees a whole transfer or a failure, with
 * interruptions of open, read, write and fsync absorbed by retrying. A descriptor from
 * OpenDescriptor belongs to the caller, who passes it to the other functions and ends with
 * CloseDescriptor.
 */
#include "platform/win32/sys_descriptor.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// First letters other than 'w' and 'a' open for reading, and '+' counts wherever it stands, so
// "rb+" and "r+b" both give O_RDWR.
int OpenFlags(const char* mode)
{
    const bool both = std::strchr(mode, '+') != nullptr;
    switch (mode[0]) {
    case 'w':
        return (both ? O_RDWR : O_WRONLY) | O_CREAT | O_TRUNC;
    case 'a':
        return (both ? O_RDWR : O_WRONLY) | O_CREAT | O_APPEND;
    default:
        return both ? O_RDWR : O_RDONLY;
    }
}

} // namespace

int OpenDescriptor(const std::string& path, const char* mode, PathCase match)
{
    const std::string found = match == PathCase::Exact ? path : ResolvePath(path);
    const int flags = OpenFlags(mode);
    int fd = -1;
    while ((fd = open(found.c_str(), flags | O_CLOEXEC, 0666)) < 0 && errno == EINTR) {
    }
    if (fd < 0)
        return -1;
    // Only reading opens a folder: for writing the system refuses it itself.
    struct stat st {};
    if ((flags & O_ACCMODE) == O_RDONLY && fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        close(fd);
        errno = EISDIR;
        return -1;
    }
    return fd;
}

bool CloseDescriptor(int fd)
{
    // Never retried: after an interruption the descriptor is already gone
    // and its number may belong to another file; what it held is unknown.
    return close(fd) == 0;
}

bool WriteDescriptor(int fd, const void* data, size_t n)
{
    const char* at = static_cast<const char*>(data);
    while (n > 0) {
        const ssize_t done = write(fd, at, n);
        if (done < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        // A write may take only part of the bytes: with 4 of 10 done, the next round writes 6 from
        // offset 4.
        at += done;
        n -= static_cast<size_t>(done);
    }
    return true;
}

bool ReadDescriptor(int fd, void* data, size_t n)
{
    char* at = static_cast<char*>(data);
    while (n > 0) {
        const ssize_t got = read(fd, at, n);
        if (got < 0 && errno == EINTR)
            continue;
        // Zero is the end of the file: the buffer may already hold some of the bytes, and errno
        // says nothing about this case.
        if (got <= 0)
            return false;
        at += got;
        n -= static_cast<size_t>(got);
    }
    return true;
}

int64_t DescriptorSize(int fd)
{
    struct stat st {};
    return fstat(fd, &st) == 0 ? static_cast<int64_t>(st.st_size) : -1;
}

int64_t DescriptorPosition(int fd) { return lseek(fd, 0, SEEK_CUR); }

bool SetDescriptorPosition(int fd, int64_t position) { return lseek(fd, position, SEEK_SET) >= 0; }

bool SyncDescriptor(int fd)
{
    while (fsync(fd) != 0)
        if (errno != EINTR)
            return false;
    return true;
}

WrittenFile IdentifyDescriptor(int fd)
{
    struct stat st {};
    // A negative descriptor, or anything but a regular file, gives an empty identity, which
    // RemoveWrittenFile refuses to delete.
    if (fd < 0 || fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
        return {};
    return {true, static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino)};
}

} // namespace platform
