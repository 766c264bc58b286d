/*
 * Looks up, opens, copies, renames, syncs and removes files, going through ResolvePath first
 * wherever letter case may differ from the disk. Calls with PathCase::Exact, RemoveWrittenFile and
 * WriteWholeFile skip that lookup, so backslashes are not converted there either. A writer takes
 * its file's identity with IdentifyStream while the stream is open and hands it to
 * RemoveWrittenFile after a failure, as WriteWholeFile does.
 */
#include "platform/win32/sys_files.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/win32/sys_descriptor.h"
#include "platform/win32/sys_folders.h"

namespace platform {

namespace {

// Folds only A to Z, whatever the locale; accented letters must match byte for byte.
bool SameIgnoringCase(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
               return lower(x) == lower(y);
           });
}

std::string Join(const std::string& folder, const std::string& name)
{
    if (folder.empty())
        return name;
    if (folder.back() == '/')
        return folder + name;
    return folder + "/" + name;
}

// lstat does not follow links, so a link whose target is gone still counts as existing.
bool Exists(const std::string& path)
{
    struct stat st {};
    return lstat(path.c_str(), &st) == 0;
}

bool CopyContent(int from, int to)
{
    char buf[65536];
    for (;;) {
        const ssize_t got = read(from, buf, sizeof buf);
        if (got == 0)
            return true;
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (!WriteDescriptor(to, buf, static_cast<size_t>(got)))
            return false;
    }
}

} // namespace

// Walks the path one component at a time, listing a folder only where the exact name is absent.
// With only /srv/data on disk, "/srv/Data/New/a.txt" keeps srv, matches Data to data, finds no New
// and ends as "/srv/data/New/a.txt".
std::string ResolvePath(const std::string& path)
{
    std::string given = path;
    std::replace(given.begin(), given.end(), '\\', '/');
    if (given.empty() || Exists(given))
        return given;

    std::string result = given[0] == '/' ? "/" : "";
    bool found = true;
    size_t start = 0;
    while (start <= given.size()) {
        size_t end = given.find('/', start);
        if (end == std::string::npos)
            end = given.size();
        const std::string part = given.substr(start, end - start);
        start = end + 1;
        // Leading, doubled and trailing slashes give empty parts, which are dropped; the root was
        // already put into the result.
        if (part.empty())
            continue;
        const std::string exact = Join(result, part);
        if (!found || Exists(exact)) {
            result = exact;
            continue;
        }
        // ListFolder's order makes the choice among names that differ only
        // in case the same on every machine.
        const std::vector<std::string> names = ListFolder(result);
        auto match = std::find_if(names.begin(), names.end(),
                                  [&](const std::string& name) { return SameIgnoringCase(name, part); });
        if (match == names.end()) {
            // Below a missing component nothing can exist, so the rest is appended without further
            // lookups.
            found = false;
            result = exact;
        } else {
            result = Join(result, *match);
        }
    }
    return result;
}

std::FILE* OpenStream(const std::string& path, const char* mode, PathCase match)
{
    // 'e' keeps the descriptor out of processes we start.
    const std::string withCloexec = std::string(mode) + "e";
    const std::string found = match == PathCase::Exact ? path : ResolvePath(path);
    std::FILE* f = std::fopen(found.c_str(), withCloexec.c_str());
    if (!f)
        return nullptr;
    // Only reading opens a folder: for writing the system refuses it itself.
    const bool reads = mode[0] == 'r' && !std::strchr(mode, '+');
    struct stat st {};
    if (reads && fstat(fileno(f), &st) == 0 && S_ISDIR(st.st_mode)) {
        std::fclose(f);
        errno = EISDIR;
        return nullptr;
    }
    return f;
}

bool IsFile(const std::string& path)
{
    struct stat st {};
    return stat(ResolvePath(path).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool CopyFileExclusive(const std::string& from, const std::string& to)
{
    const int src = open(ResolvePath(from).c_str(), O_RDONLY | O_CLOEXEC);
    if (src < 0)
        return false;
    struct stat st {};
    if (fstat(src, &st) != 0 || S_ISDIR(st.st_mode)) {
        close(src);
        return false;
    }
    // Resolved once, so that the open and the unlink on failure use the same path.
    const std::string target = ResolvePath(to);
    // O_EXCL makes "destination exists" and creating it one atomic step.
    const int dst = open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, st.st_mode & 0777);
    if (dst < 0) {
        close(src);
        return false;
    }
    bool ok = CopyContent(src, dst);
    close(src);
    // The close stands first so that it runs even after a failed copy; it can also be the first to
    // report a failed write.
    ok = (close(dst) == 0) && ok;
    if (!ok)
        unlink(target.c_str()); // no half-copied file is left behind
    return ok;
}

bool RemoveFile(const std::string& path) { return unlink(ResolvePath(path).c_str()) == 0; }

bool RenamePath(const std::string& from, const std::string& to, PathCase match)
{
    if (match == PathCase::Exact)
        return std::rename(from.c_str(), to.c_str()) == 0;
    return std::rename(ResolvePath(from).c_str(), ResolvePath(to).c_str()) == 0;
}

bool SyncStream(std::FILE* stream)
{
    // fflush hands stdio's buffer to the system before fsync is asked to store it; the other way
    // round the last bytes would be missed.
    return stream && std::fflush(stream) == 0 && SyncDescriptor(fileno(stream));
}

bool SyncFolder(const std::string& path, PathCase match)
{
    // An exact name is opened as given, with no copy: a save syncs its folder each time.
    const char* folder = path.empty() ? "." : path.c_str();
    constexpr int kFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
    const int fd = match == PathCase::Exact ? open(folder, kFlags) : open(ResolvePath(folder).c_str(), kFlags);
    if (fd < 0)
        return false;
    // EINVAL: this file system keeps no folder data to sync.
    const bool synced = SyncDescriptor(fd) || errno == EINVAL;
    // errno was read above, before this close could change it.
    close(fd);
    return synced;
}

WrittenFile IdentifyStream(std::FILE* stream)
{
    return stream ? IdentifyDescriptor(fileno(stream)) : WrittenFile{};
}

bool RemoveWrittenFile(const std::string& path, const WrittenFile& file)
{
    struct stat st {};
    // lstat: a link now standing at the path is not the file that was written.
    if (!file.regular || lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) ||
        static_cast<uint64_t>(st.st_dev) != file.device || static_cast<uint64_t>(st.st_ino) != file.inode)
        return false;
    return unlink(path.c_str()) == 0;
}

bool WriteWholeFile(const std::string& path, const void* data, size_t size)
{
    std::FILE* stream = std::fopen(path.c_str(), "wbe");
    if (!stream)
        return false;
    // Must be taken before fclose, which ends the descriptor the identity is read from.
    const WrittenFile written = IdentifyStream(stream);
    // fwrite returns 0 for a size of 0, so an empty file is accepted without calling it; otherwise
    // the data is one item, and 1 means all of it was taken.
    const bool wrote = size == 0 || std::fwrite(data, size, 1, stream) == 1;
    const bool closed = std::fclose(stream) == 0;
    if (wrote && closed)
        return true;
    // Reached only after fopen created or emptied the file, so any earlier content is gone by now;
    // a device or pipe at the path is left alone.
    RemoveWrittenFile(path, written);
    return false;
}

} // namespace platform
