#pragma once
// The bytes of one vertex or index buffer: a system copy that Lock hands
// out. Draws copy what they use out of it when they are made, so the GPU
// never needs a copy of its own.
#include <cstdint>
#include <mutex>
#include <vector>

#include "platform/d3d9/types.h"

namespace d3d9::detail {

class BufferStore final {
public:
    explicit BufferStore(uint32_t size);

    uint32_t Size() const { return static_cast<uint32_t>(bytes_.size()); }

    // size 0 with offset 0 locks everything.
    Result Lock(uint32_t offset, uint32_t size, void** out, uint32_t flags);
    Result Unlock();

    // Hands `use` the bytes while no lock is open on them; false, without
    // calling it, while one is.
    template <class Use>
    bool Read(Use&& use)
    {
        std::lock_guard<std::mutex> hold(lock_);
        if (locked_)
            return false;
        use(static_cast<const uint8_t*>(bytes_.data()));
        return true;
    }

private:
    std::mutex lock_;
    std::vector<uint8_t> bytes_;
    bool locked_ = false;
};

} // namespace d3d9::detail
