#include "platform/d3d9/buffer_store.h"

#include <algorithm>

namespace d3d9::detail {

BufferStore::BufferStore(const std::shared_ptr<GlContext>& context, uint32_t size)
    : context_(context), bytes_(size, 0)
{
    dirtyEnd_ = size;
}

BufferStore::~BufferStore()
{
    context_->Forget(this);
    context_->DeleteBuffer(buffer_);
}

Result BufferStore::Lock(uint32_t offset, uint32_t size, void** out, uint32_t flags)
{
    if (!out)
        return Result::InvalidCall;
    std::lock_guard<std::mutex> hold(lock_);
    if (size == 0 && offset == 0)
        size = Size();
    if (locked_ || offset > Size() || size > Size() - offset)
        return Result::InvalidCall;
    locked_ = true;
    lockFlags_ = flags;
    lockBegin_ = offset;
    lockEnd_ = offset + size;
    *out = bytes_.data() + offset;
    return Result::Ok;
}

Result BufferStore::Unlock()
{
    {
        std::lock_guard<std::mutex> hold(lock_);
        if (!locked_)
            return Result::InvalidCall;
        locked_ = false;
        if (lockFlags_ & kLockReadOnly)
            return Result::Ok;
        if (lockFlags_ & kLockDiscard)
            orphan_ = true;
        if (dirtyBegin_ == dirtyEnd_) {
            dirtyBegin_ = lockBegin_;
            dirtyEnd_ = lockEnd_;
        } else {
            dirtyBegin_ = std::min(dirtyBegin_, lockBegin_);
            dirtyEnd_ = std::max(dirtyEnd_, lockEnd_);
        }
    }
    if (context_->OnMainThread())
        SyncToGpu();
    else
        context_->QueueSync(this);
    return Result::Ok;
}

GLuint BufferStore::Buffer()
{
    SyncToGpu();
    return buffer_;
}

void BufferStore::SyncToGpu()
{
    if (!context_->OnMainThread())
        return;
    std::lock_guard<std::mutex> hold(lock_);
    if (locked_)
        return;
    if (!buffer_) {
        glGenBuffers(1, &buffer_);
        glBindBuffer(GL_ARRAY_BUFFER, buffer_);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes_.size()), bytes_.data(), GL_DYNAMIC_DRAW);
    } else if (dirtyBegin_ != dirtyEnd_) {
        glBindBuffer(GL_ARRAY_BUFFER, buffer_);
        // A discarding lock lets the driver hand out fresh storage instead
        // of waiting for draws that still read the old contents.
        if (orphan_)
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes_.size()), nullptr, GL_DYNAMIC_DRAW);
        glBufferSubData(GL_ARRAY_BUFFER, dirtyBegin_, dirtyEnd_ - dirtyBegin_, bytes_.data() + dirtyBegin_);
    }
    dirtyBegin_ = dirtyEnd_ = 0;
    orphan_ = false;
}

} // namespace d3d9::detail
