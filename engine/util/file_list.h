#pragma once
// The result of a folder scan with the wildcards '*' and '?'.
#include <cstdint>
#include <string>
#include <vector>

namespace util {

enum FileAttribute : uint32_t {
    FILE_ATTR_FOLDER = 0x01,
    FILE_ATTR_HIDDEN = 0x02,
    FILE_ATTR_SYSTEM = 0x04,
    FILE_ATTR_READONLY = 0x08,
    FILE_ATTR_ARCHIVE = 0x10,
};

struct FileInfo {
    std::string path; // the pattern's folder part + the name found
    std::string date; // last write in UTC: "dd:mm:yyyy-hhmm", blank-padded
    uint64_t size = 0;
    uint64_t writeTime = 0; // 100-ns ticks since 1601-01-01 UTC
    uint32_t attributes = 0;
};

class FileList {
public:
    // Appends one record per file or folder matching the pattern (its last
    // component may hold wildcards; letters match without regard to case).
    void Scan(const std::string& pattern);
    int32_t Count() const { return static_cast<int32_t>(entries_.size()); }
    // Each of these answers "", 0, false or null for an index out of range.
    std::string GetPath(int32_t i) const;
    std::string GetBaseName(int32_t i) const;
    std::string GetExtension(int32_t i) const;
    uint64_t GetFileSize(int32_t i) const;
    const FileInfo* GetEntry(int32_t i) const;
    bool IsFolder(int32_t i) const;
    void Clear() { entries_.clear(); }

private:
    std::vector<FileInfo> entries_;
};

} // namespace util
