/*
 * Manages one heap block and a cursor into it. Allocate and move assignment go through Release
 * first, so a record drops its old block before it takes another. A move hands the block over and
 * leaves the source empty, so it is freed once.
 */
#include "engine/vfs/file_data.h"

#include <cstring>
#include <utility>

namespace vfs {

FileData::FileData(FileData&& other) noexcept
    : name_(std::move(other.name_)), size_(other.size_), data_(other.data_), position_(other.position_),
      ownsData_(other.ownsData_)
{
    other.size_ = 0;
    other.data_ = nullptr;
    other.position_ = 0;
    other.ownsData_ = false;
}

FileData& FileData::operator=(FileData&& other) noexcept
{
    // Without this test a self-assignment would release the very bytes it is about to take.
    if (this != &other) {
        Release();
        name_ = std::move(other.name_);
        size_ = std::exchange(other.size_, 0);
        data_ = std::exchange(other.data_, nullptr);
        position_ = std::exchange(other.position_, 0);
        ownsData_ = std::exchange(other.ownsData_, false);
    }
    return *this;
}

uint8_t* FileData::Allocate(uint32_t size)
{
    Release();
    // Widened before adding 1, so the largest 32-bit size cannot wrap to 0.
    data_ = new uint8_t[static_cast<size_t>(size) + 1];
    data_[size] = 0;
    size_ = size;
    position_ = 0;
    ownsData_ = true;
    return data_;
}

void FileData::Truncate(uint32_t size)
{
    // Also covers an empty record: its size is 0, so the null block is never written.
    if (size >= size_)
        return;
    size_ = size;
    data_[size] = 0;
    if (position_ > size)
        position_ = size;
}

bool FileData::Read(void* destination, uint32_t n)
{
    // Added in 64 bits so a huge n cannot wrap past the check.
    if (static_cast<uint64_t>(position_) + n > size_) {
        position_ = size_;
        return false;
    }
    if (n > 0)
        std::memcpy(destination, data_ + position_, n);
    position_ += n;
    return true;
}

void FileData::Skip(uint32_t n)
{
    position_ = (static_cast<uint64_t>(position_) + n > size_) ? size_ : position_ + n;
}

void FileData::Release()
{
    if (ownsData_)
        delete[] data_;
    data_ = nullptr;
    size_ = 0;
    position_ = 0;
    ownsData_ = false;
}

} // namespace vfs
