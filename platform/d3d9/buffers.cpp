/*
 * Joins each vertex or index buffer's description, fixed at construction, to a shared byte store,
 * to which every Lock and Unlock is passed on.
 */
#include "platform/d3d9/buffers.h"

#include "platform/d3d9/buffer_store.h"

namespace d3d9 {

VertexBuffer::VertexBuffer(std::shared_ptr<detail::BufferStore> store, const VertexBufferDesc& desc)
    : store_(std::move(store)), desc_(desc)
{
}

VertexBuffer::~VertexBuffer() = default;

Result VertexBuffer::Lock(uint32_t offset, uint32_t size, void** out, uint32_t flags)
{
    // The store checks the range and refuses a second Lock before Unlock, so the result must be
    // tested before the pointer is used.
    return store_->Lock(offset, size, out, flags);
}

Result VertexBuffer::Unlock() { return store_->Unlock(); }

Result VertexBuffer::GetDesc(VertexBufferDesc* out) const
{
    if (!out)
        return Result::InvalidCall;
    *out = desc_;
    return Result::Ok;
}

IndexBuffer::IndexBuffer(std::shared_ptr<detail::BufferStore> store, const IndexBufferDesc& desc)
    : store_(std::move(store)), desc_(desc)
{
}

IndexBuffer::~IndexBuffer() = default;

Result IndexBuffer::Lock(uint32_t offset, uint32_t size, void** out, uint32_t flags)
{
    // Offset and size are in bytes whatever the index format is, since the store knows nothing of
    // desc_.
    return store_->Lock(offset, size, out, flags);
}

Result IndexBuffer::Unlock() { return store_->Unlock(); }

Result IndexBuffer::GetDesc(IndexBufferDesc* out) const
{
    if (!out)
        return Result::InvalidCall;
    *out = desc_;
    return Result::Ok;
}

} // namespace d3d9
