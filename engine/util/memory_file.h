#pragma once
// A growable block of memory behind the file interface. Saves, Lua text and
// archives are built in one; whole files are cached into one for parsing.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/util/abstract_file.h"

namespace util {

class MemoryFile : public AbstractFile {
public:
    static constexpr uint32_t kInitialCapacity = 65536;

    MemoryFile() = default;
    ~MemoryFile() override;
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;

    // Name and flags are ignored: the file becomes "memory" with a 64 KB block.
    // A few such blocks that closed files gave back are kept for the next
    // files, so that files opened often (a save and the texts of its chunks)
    // do not zero a whole fresh block each time; what an earlier file left
    // in one is zeroed only where this file looks past its own bytes, and a
    // file written from its start (a save) zeroes none of it.
    bool Open(const std::string& name, uint32_t flags) override;
    // Empties the file for writing from its start, keeping the block it has
    // (or taking one as Open does): a file built again and again grows its
    // block once, and zeroes none of it while each build is as long.
    bool Rewrite();
    // Lets go of the block.
    bool Close() override;
    uint32_t GetSize() override { return size_; }
    uint32_t Tell() override { return pos_; }
    // Grows the block by half again once a write reaches its end.
    bool Write(const void* data, uint32_t n) override;
    // The bytes, without a terminator.
    bool WriteString(const std::string& text) override;
    bool WriteText(const char* text) override;
    // Bounded by the capacity, not the size: zeros past the written bytes
    // can be read.
    bool Read(void* dest, uint32_t n) override;
    // Past the block, the position stops at its last byte.
    void SetPos(uint32_t pos) override;
    virtual bool WriteZeros(uint32_t n);

    // Replaces the content by the whole of an open file, from its current
    // position; the result can be read but not written unless opened.
    bool CacheFrom(AbstractFile& source);
    // zlib at best compression of the first GetSize() bytes; the checksum is
    // num::HashBytes of the compressed bytes. False on any zlib error.
    bool Compress(std::vector<uint8_t>& out, uint32_t& checksum) const;

    // The whole block, zero past GetSize().
    const uint8_t* GetData() const
    {
        if (stale_ != 0)
            ClearStale();
        return block_.get();
    }
    // Writes through it stay below GetSize(): the bytes beyond stay zero.
    uint8_t* GetData()
    {
        if (stale_ != 0)
            ClearStale();
        return block_.get();
    }
    uint32_t GetCapacity() const { return capacity_; }

private:
    // Lets go of the block, handing one of the opening size back for reuse.
    void ReleaseBlock();
    // Zeroes what an earlier file left past the size.
    void ClearStale() const;
    void Resize(uint32_t n);
    void KeepSizeInvariant();
    // Grows the block so that n bytes fit at the position; false when closed.
    bool MakeRoom(uint32_t n);

    bool open_ = false;
    uint32_t pos_ = 0;
    uint32_t size_ = 0;
    uint32_t capacity_ = 0;
    // Bytes from size_ up to here may be an earlier file's, not zeros; every
    // look past size_ clears them first.
    mutable uint32_t stale_ = 0;
    std::unique_ptr<uint8_t[]> block_;
};

} // namespace util
