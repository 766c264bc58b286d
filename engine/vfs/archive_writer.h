#pragma once
// Builds an archive into a file: a reserved header, the entries' bytes in
// the order they are written, then the compressed directory; the header is
// filled in last.
#include <cstdint>
#include <vector>

#include "engine/vfs/archive.h"

namespace util { class AbstractFile; }

namespace vfs {

// The room compress2 gets for n bytes: floor(n x 1.01 + 12).
uint32_t CompressBound(uint32_t n);

class ArchiveWriter {
public:
    // An entry is compressed when that saves more than (1 - ratio) of its
    // size; otherwise it is stored as it is.
    static constexpr float kDefaultRatio = 0.95f;

    // The file is written from its current position, which must be 0.
    explicit ArchiveWriter(util::AbstractFile& file, float ratio = kDefaultRatio);

    // Reserves the header. False on a write error.
    bool Begin();
    // Copies the entry's completed directory record.
    void AppendEntry(const Archive::FileEntry& entry);
    // Writes the directory and the header. False (logged) on failure.
    bool Finish();

    uint32_t Offset() const { return offset_; }
    float Ratio() const { return ratio_; }
    uint64_t TotalSize() const { return totalSize_; }
    uint32_t EntryCount() const;

private:
    friend class Archive::FileEntry;

    // Writes one entry's stored bytes and counts its inflated size.
    bool WriteEntryData(const void* bytes, uint32_t storedSize, uint32_t size);
    bool WriteBytes(const void* bytes, uint32_t n);

    util::AbstractFile& file_;
    uint32_t offset_ = 0;
    uint64_t totalSize_ = 0;
    float ratio_;
    std::vector<uint8_t> directory_;
};

} // namespace vfs
