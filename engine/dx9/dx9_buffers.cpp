/*
 * Creates dynamic Direct3D 9 vertex and index buffers and hands them out for uploads.
 * PickGraphicsBuffer chooses a tier by element count and takes that tier's next buffer; Upload
 * then turns elements into bytes and leaves the locking and copying to Fill. The constructors do
 * not report a failed creation: the buffer reference stays empty and Upload returns false.
 */
#include "engine/dx9/dx9_buffers.h"

#include <cstring>

#include "engine/render/screen_vertex.h"
#include "platform/d3d9/buffers.h"
#include "platform/d3d9/device.h"

namespace {

// Direct3D 9 accepts a discard lock only on a dynamic buffer. Write-only means that the memory
// Lock returns must not be read back.
uint32_t BufferUsage(bool softwareProcessing)
{
    const uint32_t software = softwareProcessing ? uint32_t(d3d9::kUsageSoftwareProcessing) : 0u;
    return d3d9::kUsageWriteOnly | d3d9::kUsageDynamic | software;
}

// Locks the first bytes of a buffer with discard, copies into it, unlocks.
template <class Buffer>
bool Fill(Buffer* buffer, uint32_t byteSize, const void* data, uint32_t bytes)
{
    // Tested before the lock, so a refused upload leaves the old contents in place.
    if (!buffer || !data || bytes > byteSize)
        return false;
    void* target = nullptr;
    if (d3d9::Failed(buffer->Lock(0, bytes, &target, d3d9::kLockDiscard)))
        return false;
    std::memcpy(target, data, bytes);
    return d3d9::Succeeded(buffer->Unlock());
}

} // namespace

DX9VertexBuffer::DX9VertexBuffer(d3d9::Device& device, uint32_t count, uint32_t stride, uint32_t fvf,
                                 bool softwareProcessing)
    : byteSize(count * stride), count(count), stride(stride), fvf(fvf)
{
    device.CreateVertexBuffer(byteSize, BufferUsage(softwareProcessing), fvf, d3d9::Pool::Default, buffer.Out());
}

bool DX9VertexBuffer::Upload(const void* data, uint32_t elements)
{
    return Fill(buffer.Get(), byteSize, data, elements * stride);
}

DX9IndexBuffer::DX9IndexBuffer(d3d9::Device& device, uint32_t count, bool softwareProcessing)
    : byteSize(count * kStride), count(count)
{
    device.CreateIndexBuffer(byteSize, BufferUsage(softwareProcessing), d3d9::IndexFormat::Index16,
                             d3d9::Pool::Default, buffer.Out());
}

bool DX9IndexBuffer::Upload(const void* data, uint32_t elements)
{
    return Fill(buffer.Get(), byteSize, data, elements * kStride);
}

GraphicsBuffer* GraphicsBufferSet::Next()
{
    if (buffers.empty())
        return nullptr;
    // The counter only grows and the remainder picks the slot: with 30 buffers, counter 31 gives
    // slot 1.
    GraphicsBuffer* buffer = buffers[counter % buffers.size()].get();
    ++counter;
    return buffer;
}

DX9VBSet::DX9VBSet(d3d9::Device& device, uint32_t bufferCount, uint32_t capacity, bool softwareProcessing)
    : GraphicsBufferSet(capacity)
{
    for (uint32_t i = 0; i < bufferCount; ++i)
        buffers.push_back(std::make_unique<DX9VertexBuffer>(device, capacity, sizeof(ScreenVertex),
                                                            d3d9::kFvfScreenVertex, softwareProcessing));
}

DX9IBSet::DX9IBSet(d3d9::Device& device, uint32_t bufferCount, uint32_t capacity, bool softwareProcessing)
    : GraphicsBufferSet(capacity)
{
    for (uint32_t i = 0; i < bufferCount; ++i)
        buffers.push_back(std::make_unique<DX9IndexBuffer>(device, capacity, softwareProcessing));
}

GraphicsBuffer* PickGraphicsBuffer(GraphicsBufferTiers& tiers, uint32_t count)
{
    for (const std::unique_ptr<GraphicsBufferSet>& tier : tiers) {
        if (tier->buffers.empty())
            return nullptr;
        // The comparison is strict: with the vertex tiers, 32 elements skip the tier of 32 and
        // take a buffer of 128, and 65536 elements find none. The first match wins, so the tiers
        // must be ordered smallest first.
        if (tier->capacity > count)
            return tier->Next();
    }
    return nullptr;
}
