/*
 * Guards the system copy with a mutex held only inside each call, while locked_ marks it as handed
 * out between Lock and Unlock.
 */
#include "platform/d3d9/buffer_store.h"

namespace d3d9::detail {

BufferStore::BufferStore(uint32_t size) : bytes_(size, 0) {}

Result BufferStore::Lock(uint32_t offset, uint32_t size, void** out, uint32_t flags)
{
    (void)flags;  // discarding or not, the system copy is written in place
    if (!out)
        return Result::InvalidCall;
    std::lock_guard<std::mutex> hold(lock_);
    if (size == 0 && offset == 0)
        size = Size();
    // Testing the offset first keeps the subtraction from wrapping: of 100 bytes, offset 60 leaves
    // 40, so size 50 is refused.
    if (locked_ || offset > Size() || size > Size() - offset)
        return Result::InvalidCall;
    locked_ = true;
    *out = bytes_.data() + offset;
    return Result::Ok;
}

Result BufferStore::Unlock()
{
    std::lock_guard<std::mutex> hold(lock_);
    if (!locked_)
        return Result::InvalidCall;
    locked_ = false;
    return Result::Ok;
}

} // namespace d3d9::detail
