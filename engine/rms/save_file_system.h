#pragma once
// The disk operations of the save store, one virtual each, so that a test
// can make any step of a save fail, or stop the sequence between two steps
// as a killed process would. The store uses Disk() unless given another.
// Paths name files exactly as written, whatever the case of other files'
// letters: the store names them itself.
#include <cstdint>
#include <string>

namespace util {
class FileIO;
}

namespace vfs {
class FileData;
}

class SaveFileSystem {
public:
    // The real disk.
    static SaveFileSystem& Disk();

    virtual ~SaveFileSystem() = default;

    // The whole file at the path, straight from the disk (never from the
    // archives). False when it does not open, cannot be read or is larger
    // than `limit` bytes (logged).
    virtual bool ReadFile(const std::string& path, uint32_t limit, vfs::FileData& out);
    // True when the path opens for binary reading.
    virtual bool Exists(const std::string& path);
    // Creates or empties the file for binary writing.
    virtual bool OpenForWriting(util::FileIO& file, const std::string& path);
    virtual bool Write(util::FileIO& file, const void* data, uint32_t size);
    // Flush and wait until the bytes are on the disk.
    virtual bool Sync(util::FileIO& file);
    virtual bool Close(util::FileIO& file);
    // Closes and removes a file this writer made.
    virtual bool Discard(util::FileIO& file);
    // Replaces an existing target in one step; true when renamed.
    virtual bool Rename(const std::string& from, const std::string& to);
    virtual bool Delete(const std::string& path);
    // Makes the renames in the folder durable.
    virtual bool SyncFolder(const std::string& folder);
};
