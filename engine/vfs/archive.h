#pragma once
// One opened .arc archive: many content files in one, each stored whole or
// as a zlib stream, indexed by a compressed directory. The directory is read
// at load time; entries are read when asked for, and small ones stay cached.
// Archives come from outside, so every size and offset in them is checked
// against the file before it is used.
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/num/named_set.h"
#include "engine/util/file_io.h"

namespace vfs {

class ArchiveWriter;
class FileData;

class Archive {
public:
    // Entries of at most this many bytes stay in memory after their first read.
    static constexpr uint32_t kCacheLimit = 16384;
    // Bad entries of one kind logged one by one when an archive loads;
    // those past it are summed up in one line.
    static constexpr uint32_t kReportedFaults = 20;

    class FileEntry {
    public:
        enum Flags : uint32_t {
            FLAG_COMPRESSED = 1, // the stored bytes are a zlib stream
            FLAG_STORED = 2,     // the stored bytes are the content
            FLAG_ON_DISK = 4,    // builder only: the content is the file named by the entry
        };

        FileEntry() = default;
        FileEntry(const FileEntry&) = delete;
        FileEntry& operator=(const FileEntry&) = delete;

        // Takes the fields of one 276-byte directory record; false (and the
        // entry unchanged) when the name has no terminator in its field.
        bool Parse(const uint8_t* record);
        // The entry as a directory record; the cache slot is written as 0.
        void Serialize(uint8_t* record) const;

        // Reads the entry's bytes into its cache; false when already cached
        // or on a read or inflate failure (logged).
        bool CacheEntry(Archive& archive);

        // Builder side: writes the content through the writer and completes
        // the offset, stored size and flags. False (logged) on failure.
        bool Write(ArchiveWriter& writer);
        // Builder side: false when the name is empty or does not fit the
        // record with its terminator.
        bool SetName(const std::string& name);
        // Builder side: the content to write, kept as the cache.
        void SetContent(const void* bytes, uint32_t size);
        // Builder side: the content is read from the file named by the entry
        // when it is written; `size` is what the file must hold.
        void SetDiskSource(uint32_t size);

        const std::string& Name() const { return name_; }
        uint32_t Offset() const { return offset_; }
        uint32_t StoredSize() const { return storedSize_; }
        uint32_t Size() const { return size_; }
        uint32_t GetFlags() const { return flags_; }
        bool IsCompressed() const { return (flags_ & FLAG_COMPRESSED) != 0; }
        bool IsCached() const { return cache_ != nullptr; }

    private:
        friend class Archive;

        // The bytes one read takes from the archive file.
        uint32_t ReadLength() const { return IsCompressed() ? storedSize_ : size_; }
        // Reads the content into `destination`, which has room for size
        // bytes, and gives the length it came to (a stream may end short of
        // the recorded size). False on a read or inflate failure (logged).
        bool ReadContent(Archive& archive, uint8_t* destination, uint32_t& length);
        bool ReadFailed(Archive& archive);

        std::string name_;
        uint32_t offset_ = 0;
        uint32_t storedSize_ = 0;
        std::unique_ptr<uint8_t[]> cache_;
        uint32_t size_ = 0;
        uint32_t flags_ = 0;
    };

    using EntrySet = num::NamedSet<FileEntry*>;

    Archive();
    ~Archive();
    Archive(const Archive&) = delete;
    Archive& operator=(const Archive&) = delete;

    // Opens and indexes the archive; false (logged) when it cannot be used.
    bool Load(const std::string& path);

    // Names ignore case.
    bool Has(const std::string& name) const { return entries_.Has(name); }
    // `key` is num::HashString of the archive key, upper-cased.
    const FileEntry* FindEntry(uint32_t key) const { return entries_.FindByKey(key); }
    // Copies the entry's bytes into `out`, releasing what it held first.
    // False when there is no such entry or its read fails (logged). Any
    // thread may read: the loading worker reads while the main thread does.
    bool ReadEntry(uint32_t key, FileData& out);

    // Adds the names of the entries in `folder` (the part before the name's
    // last separator, ignoring case) with `extension` (ignoring case; any
    // when empty); returns the number added.
    uint32_t FindFiles(const std::string& folder, const std::string& extension, std::vector<std::string>& out) const;
    // Adds the names containing `text` (case-sensitive) whose extension
    // (three characters at most, lower-cased) is one of `extensions`
    // (separated by ',', ';' or '|'; any when empty); returns the number added.
    uint32_t FindFilesContaining(const std::string& text, const std::string& extensions,
                                 std::vector<std::string>& out) const;
    // Adds the number of cached entries and their bytes.
    void GetCacheStats(uint32_t& entries, uint32_t& bytes) const;

    const EntrySet& Entries() const { return entries_; }
    // Directory records the last Load left out as damaged (duplicates of a
    // name are not counted: the first one is kept, as intended).
    uint32_t RefusedEntries() const { return refusedEntries_; }
    const std::string& FileName() const { return fileName_; }
    // Recorded by the file system at mount time; nothing here reads them.
    const std::string& LanguageName() const { return language_; }
    void SetLanguageName(const std::string& language) { language_ = language; }
    uint16_t Priority() const { return priority_; }
    void SetPriority(uint16_t priority) { priority_ = priority; }

private:
    bool ReadUncached(FileEntry& entry, FileData& out);
    bool Fail(const char* reason);
    bool ReadDirectory(uint32_t count, std::vector<uint8_t>& directory);
    void AddEntries(const std::vector<uint8_t>& directory, uint32_t count);
    // What is wrong with the entry, or null.
    const char* FaultOf(const FileEntry& entry) const;

    EntrySet entries_;
    std::string fileName_;
    util::FileIO file_;
    // One read at a time: a read is a seek and a read of the one file, and
    // it fills or drops the entry's cache.
    mutable std::mutex readMutex_;
    uint32_t fileSize_ = 0;
    std::string language_;
    uint16_t priority_ = 0;
    uint32_t cachedEntries_ = 0;
    uint32_t cachedBytes_ = 0;
    uint32_t refusedEntries_ = 0;
};

} // namespace vfs
