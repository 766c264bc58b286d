#pragma once
// A block of bytes taken zeroed with calloc and given back with free: the
// system copy of a texture level. Memory fresh from the system comes zeroed
// already, so a picture's copy is not cleared on top of the pixels about to
// be written into it. Such a block may be filled on another thread and
// handed to the level whole.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <utility>

namespace d3d9::detail {

class ZeroedBytes {
public:
    ZeroedBytes() = default;
    // A block moved away leaves an empty one, size and all.
    ZeroedBytes(ZeroedBytes&& other) noexcept
        : bytes_(std::move(other.bytes_)), size_(std::exchange(other.size_, 0))
    {
    }
    ZeroedBytes& operator=(ZeroedBytes&& other) noexcept
    {
        bytes_ = std::move(other.bytes_);
        size_ = std::exchange(other.size_, 0);
        return *this;
    }

    bool Allocate(size_t size)
    {
        bytes_.reset(static_cast<uint8_t*>(std::calloc(size, 1)));
        size_ = bytes_ ? size : 0;
        return bytes_ != nullptr;
    }
    uint8_t* data() const { return bytes_.get(); }
    size_t size() const { return size_; }

private:
    struct Free {
        void operator()(uint8_t* p) const { std::free(p); }
    };
    std::unique_ptr<uint8_t, Free> bytes_;
    size_t size_ = 0;
};

} // namespace d3d9::detail
