#pragma once
// Pools of dynamic device buffers for pre-transformed vertices and 16-bit
// indices. Each pool is a list of tiers; a tier holds a few buffers of one
// capacity handed out round robin, so that the many small draws of a frame
// reuse a fixed set of buffers that are locked with discard.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/d3d9/resource.h"
#include "platform/d3d9/types.h"

namespace d3d9 {
class Device;
class IndexBuffer;
class VertexBuffer;
} // namespace d3d9

class GraphicsBuffer {
public:
    virtual ~GraphicsBuffer() = default;
    // Copies count elements into the buffer, discarding what it held. False
    // without a device buffer, when they do not fit, or when the lock fails.
    virtual bool Upload(const void* data, uint32_t count) = 0;
    // False when the device refused to create the buffer.
    virtual bool HasDeviceBuffer() const = 0;
};

class DX9VertexBuffer final : public GraphicsBuffer {
public:
    DX9VertexBuffer(d3d9::Device& device, uint32_t count, uint32_t stride, uint32_t fvf, bool softwareProcessing);

    bool Upload(const void* data, uint32_t count) override;
    bool HasDeviceBuffer() const override { return static_cast<bool>(buffer); }

    uint32_t byteSize;
    uint32_t count;
    uint32_t stride;
    uint32_t fvf;
    d3d9::Ref<d3d9::VertexBuffer> buffer;
};

class DX9IndexBuffer final : public GraphicsBuffer {
public:
    static constexpr uint32_t kStride = 2;

    DX9IndexBuffer(d3d9::Device& device, uint32_t count, bool softwareProcessing);

    bool Upload(const void* data, uint32_t count) override;
    bool HasDeviceBuffer() const override { return static_cast<bool>(buffer); }

    uint32_t byteSize;
    uint32_t count;
    d3d9::Ref<d3d9::IndexBuffer> buffer;
};

// One tier: buffers of one capacity, handed out in turn.
class GraphicsBufferSet {
public:
    explicit GraphicsBufferSet(uint32_t capacity) : capacity(capacity) {}
    virtual ~GraphicsBufferSet() = default;

    // The next buffer in turn; null when the tier has none.
    GraphicsBuffer* Next();

    std::vector<std::unique_ptr<GraphicsBuffer>> buffers;
    uint32_t counter = 0;
    uint32_t capacity;
};

// A tier of vertex buffers for ScreenVertex.
class DX9VBSet final : public GraphicsBufferSet {
public:
    DX9VBSet(d3d9::Device& device, uint32_t bufferCount, uint32_t capacity, bool softwareProcessing);
};

// A tier of 16-bit index buffers.
class DX9IBSet final : public GraphicsBufferSet {
public:
    DX9IBSet(d3d9::Device& device, uint32_t bufferCount, uint32_t capacity, bool softwareProcessing);
};

using GraphicsBufferTiers = std::vector<std::unique_ptr<GraphicsBufferSet>>;

struct GraphicsBufferTier {
    uint32_t buffers;
    uint32_t capacity;
};
// The tiers, smallest first.
inline constexpr GraphicsBufferTier kVertexBufferTiers[] = {{30, 32}, {10, 128}, {5, 1024}, {2, 65536}};
inline constexpr GraphicsBufferTier kIndexBufferTiers[] = {{30, 32}, {5, 1024}, {5, 65536}};

// A buffer of the first tier whose capacity is greater than count; null
// when none is (a tier without buffers ends the search).
GraphicsBuffer* PickGraphicsBuffer(GraphicsBufferTiers& tiers, uint32_t count);
