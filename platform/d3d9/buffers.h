#pragma once
// Vertex and index buffers. Lock hands out a pointer into the buffer's
// system copy; a draw copies the vertices and indices it uses when it is
// made, so a buffer may be locked and refilled (with discard or not) as
// soon as the draw call returns.
#include <memory>

#include "platform/d3d9/resource.h"
#include "platform/d3d9/types.h"

namespace d3d9 {

namespace detail { class BufferStore; }

class VertexBuffer final : public RefCounted {
public:
    VertexBuffer(std::shared_ptr<detail::BufferStore> store, const VertexBufferDesc& desc);

    // size 0 with offset 0 locks the whole buffer. Flags: kLock*.
    Result Lock(uint32_t offset, uint32_t size, void** out, uint32_t flags);
    Result Unlock();
    Result GetDesc(VertexBufferDesc* out) const;

    const std::shared_ptr<detail::BufferStore>& Store() const { return store_; }

private:
    ~VertexBuffer() override;

    std::shared_ptr<detail::BufferStore> store_;
    VertexBufferDesc desc_;
};

class IndexBuffer final : public RefCounted {
public:
    IndexBuffer(std::shared_ptr<detail::BufferStore> store, const IndexBufferDesc& desc);

    Result Lock(uint32_t offset, uint32_t size, void** out, uint32_t flags);
    Result Unlock();
    Result GetDesc(IndexBufferDesc* out) const;

    const std::shared_ptr<detail::BufferStore>& Store() const { return store_; }
    IndexFormat Format() const { return desc_.format; }

private:
    ~IndexBuffer() override;

    std::shared_ptr<detail::BufferStore> store_;
    IndexBufferDesc desc_;
};

} // namespace d3d9
