/*
 * Turns the entries the platform layer finds for a wildcard pattern into records holding path,
 * date text, size, write time and attribute bits. Scan adds to what earlier scans left, so a
 * caller that wants only fresh results clears the list first. The other accessors look their
 * record up through GetEntry, whose bounds check gives them their empty answers.
 */
#include "engine/util/file_list.h"

#include <cstdio>
#include <ctime>

#include "platform/win32/sys_folders.h"

namespace util {

namespace {

// Seconds from 1601-01-01 to 1970-01-01.
constexpr int64_t kEpochGapSeconds = 11644473600LL;

uint64_t ToFileTime(int64_t seconds, uint32_t nanoseconds)
{
    const int64_t since1601 = seconds + kEpochGapSeconds;
    // Times before 1601 would wrap to huge values in the unsigned result, so they become 0. Second
    // 0 of 1970 gives 116444736000000000.
    if (since1601 < 0)
        return 0;
    return uint64_t(since1601) * 10000000u + nanoseconds / 100u;
}

std::string DateText(int64_t seconds)
{
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm tm{};
    if (!gmtime_r(&t, &tm))
        return "";
    char buf[64];
    // Blanks, not zeros, pad the fields: 5 March 2024, 09:07 gives " 5: 3:2024- 9 7".
    std::snprintf(buf, sizeof buf, "%2i:%2i:%4i-%2i%2i", tm.tm_mday, tm.tm_mon + 1, tm.tm_year + 1900, tm.tm_hour,
                  tm.tm_min);
    return buf;
}

} // namespace

void FileList::Scan(const std::string& pattern)
{
    const size_t cut = pattern.find_last_of("/\\");
    const std::string folder = (cut != std::string::npos && cut != 0) ? pattern.substr(0, cut + 1) : "";
    for (const platform::FolderEntry& e : platform::ScanFolder(pattern)) {
        FileInfo info;
        info.path = folder + e.name;
        info.date = DateText(e.writeSeconds);
        info.size = e.size;
        info.writeTime = ToFileTime(e.writeSeconds, e.writeNanoseconds);
        if (e.folder)
            info.attributes |= FILE_ATTR_FOLDER;
        if (e.hidden)
            info.attributes |= FILE_ATTR_HIDDEN;
        if (e.readOnly)
            info.attributes |= FILE_ATTR_READONLY;
        entries_.push_back(std::move(info));
    }
}

const FileInfo* FileList::GetEntry(int32_t i) const
{
    // The pointer refers into the vector: a later Scan may reallocate it and Clear ends it, so
    // don't keep it across either.
    return (i >= 0 && i < Count()) ? &entries_[static_cast<size_t>(i)] : nullptr;
}

std::string FileList::GetPath(int32_t i) const
{
    const FileInfo* e = GetEntry(i);
    return e ? e->path : "";
}

std::string FileList::GetBaseName(int32_t i) const
{
    const FileInfo* e = GetEntry(i);
    if (!e)
        return "";
    const size_t slash = e->path.find_last_of("/\\");
    const size_t start = slash == std::string::npos ? 0 : slash + 1;
    const size_t dot = e->path.rfind('.');
    // A dot before the name belongs to a folder and cuts nothing: "a.b/c" gives "c", while
    // "x/a.tar.gz" gives "a.tar".
    const size_t end = (dot == std::string::npos || dot < start) ? e->path.size() : dot;
    return e->path.substr(start, end - start);
}

std::string FileList::GetExtension(int32_t i) const
{
    const FileInfo* e = GetEntry(i);
    if (!e)
        return "";
    const size_t dot = e->path.rfind('.');
    return dot == std::string::npos ? e->path : e->path.substr(dot + 1);
}

uint64_t FileList::GetFileSize(int32_t i) const
{
    const FileInfo* e = GetEntry(i);
    return e ? e->size : 0;
}

bool FileList::IsFolder(int32_t i) const
{
    const FileInfo* e = GetEntry(i);
    return e && (e->attributes & FILE_ATTR_FOLDER);
}

} // namespace util
