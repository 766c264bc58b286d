#include "engine/util/memory_file.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <mutex>
#include <zlib.h>

#include "engine/num/hash_string.h"
#include "engine/util/log.h"

namespace util {

namespace {

// Blocks of the opening size given back by files, for the next files to
// open, each with the end of the bytes its last file may have left in it
// (the rest is zero). Never destroyed, so that a file that goes at the
// program's exit still finds it.
class SpareBlocks {
public:
    static SpareBlocks& Get()
    {
        static SpareBlocks* const spares = new SpareBlocks;
        return *spares;
    }

    // A block, and in `used` the end of the bytes that are not zero yet.
    std::unique_ptr<uint8_t[]> Take(uint32_t& used)
    {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            if (count_ > 0) {
                Spare& spare = spares_[--count_];
                used = spare.used;
                return std::move(spare.block);
            }
        }
        used = 0;
        return std::unique_ptr<uint8_t[]>(new uint8_t[MemoryFile::kInitialCapacity]());
    }
    // The block must be zero beyond its first `used` bytes.
    void GiveBack(std::unique_ptr<uint8_t[]> block, uint32_t used)
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        if (count_ < spares_.size())
            spares_[count_++] = {std::move(block), used};
    }

private:
    struct Spare {
        std::unique_ptr<uint8_t[]> block;
        uint32_t used = 0;
    };
    std::mutex mutex_;
    std::array<Spare, 4> spares_;
    size_t count_ = 0;
};

} // namespace

MemoryFile::~MemoryFile() { ReleaseBlock(); }

bool MemoryFile::Open(const std::string&, uint32_t)
{
    AbstractFile::Open("memory", FILE_MEMORY);
    if (block_) {
        Resize(kInitialCapacity); // what the file holds stays
    } else {
        block_ = SpareBlocks::Get().Take(stale_);
        capacity_ = kInitialCapacity;
        KeepSizeInvariant();
    }
    open_ = true;
    return true;
}

bool MemoryFile::Rewrite()
{
    if (!block_)
        return Open("", FILE_WRITE);
    AbstractFile::Open("memory", FILE_MEMORY);
    // What the last build left past the new one's end is zeroed only if
    // something looks there, as with a block given back.
    stale_ = std::max(size_, stale_);
    pos_ = size_ = 0;
    open_ = true;
    return true;
}

bool MemoryFile::Close()
{
    ReleaseBlock();
    pos_ = size_ = capacity_ = stale_ = 0;
    open_ = false;
    return true;
}

void MemoryFile::ReleaseBlock()
{
    // Every byte written lies below the size or among the leftovers; the
    // next file that takes the block zeroes only what it comes to look at.
    if (block_ && capacity_ == kInitialCapacity)
        SpareBlocks::Get().GiveBack(std::move(block_), std::max(size_, stale_));
    block_.reset();
}

void MemoryFile::ClearStale() const
{
    if (stale_ > size_)
        std::memset(block_.get() + size_, 0, stale_ - size_);
    stale_ = 0;
}

void MemoryFile::Resize(uint32_t n)
{
    // Always zero-filled, so bytes past the written size read as zeros;
    // the old block's leftovers past its size stay behind.
    std::unique_ptr<uint8_t[]> fresh(new uint8_t[n]());
    if (block_)
        std::memcpy(fresh.get(), block_.get(), std::min(n, size_));
    ReleaseBlock();
    block_ = std::move(fresh);
    capacity_ = n;
    stale_ = 0;
    if (pos_ >= n)
        pos_ = n ? n - 1 : 0;
    KeepSizeInvariant();
}

void MemoryFile::KeepSizeInvariant() { size_ = std::min(std::max(pos_, size_), capacity_); }

bool MemoryFile::MakeRoom(uint32_t n)
{
    if (!open_ || !block_)
        return false;
    constexpr uint64_t kMax = std::numeric_limits<uint32_t>::max();
    const uint64_t end = uint64_t(pos_) + n;
    if (end < capacity_)
        return true;
    // The position must stay below the capacity, which is a 32-bit count.
    if (end >= kMax)
        return false;
    // Growth happens at the end itself, not past it: a write ending exactly
    // at the capacity grows the block too.
    Resize(static_cast<uint32_t>(std::min((uint64_t(capacity_) + n) * 3 / 2, kMax)));
    return true;
}

bool MemoryFile::Write(const void* data, uint32_t n)
{
    if (!MakeRoom(n))
        return false;
    if (n)
        std::memcpy(block_.get() + pos_, data, n);
    pos_ += n;
    KeepSizeInvariant();
    return true;
}

bool MemoryFile::WriteZeros(uint32_t n)
{
    if (!MakeRoom(n))
        return false;
    std::memset(block_.get() + pos_, 0, n);
    pos_ += n;
    KeepSizeInvariant();
    return true;
}

bool MemoryFile::WriteString(const std::string& text)
{
    return Write(text.data(), static_cast<uint32_t>(text.size()));
}

bool MemoryFile::WriteText(const char* text)
{
    return Write(text, text ? static_cast<uint32_t>(std::strlen(text)) : 0);
}

bool MemoryFile::Read(void* dest, uint32_t n)
{
    if (uint64_t(pos_) + n > capacity_)
        return false;
    if (pos_ + n > size_)
        ClearStale();
    if (n)
        std::memcpy(dest, block_.get() + pos_, n);
    pos_ += n;
    KeepSizeInvariant();
    return true;
}

void MemoryFile::SetPos(uint32_t pos)
{
    if (pos > size_)
        ClearStale(); // the bytes passed over become the file's zeros
    pos_ = pos < capacity_ ? pos : (capacity_ ? capacity_ - 1 : 0);
    KeepSizeInvariant();
}

bool MemoryFile::CacheFrom(AbstractFile& source)
{
    const uint32_t n = source.GetSize();
    ReleaseBlock();
    block_.reset(new uint8_t[n]());
    size_ = capacity_ = n;
    stale_ = 0;
    pos_ = 0;
    if (!source.Read(block_.get(), n)) {
        LOG_MSG(MSG_ERROR, "memory_file") << "Unable to cache data!";
        block_.reset();
        size_ = capacity_ = 0;
        return false;
    }
    return true;
}

bool MemoryFile::Compress(std::vector<uint8_t>& out, uint32_t& checksum) const
{
    out.clear();
    checksum = 0;
    uLongf length = compressBound(size_);
    std::vector<uint8_t> packed(length);
    const int rc = compress2(packed.data(), &length, block_.get(), size_, Z_BEST_COMPRESSION);
    if (rc != Z_OK) {
        LOG_MSG(MSG_ERROR, "memory_file") << "Compression failed, zlib error " << int32_t(rc);
        return false;
    }
    packed.resize(length);
    checksum = num::HashBytes(packed.data(), packed.size());
    out = std::move(packed);
    return true;
}

} // namespace util
