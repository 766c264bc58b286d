#pragma once
// Draws held back while the device's state stays the same, so that they
// reach OpenGL as one draw call. Each draw's vertices are copied when it is
// made (later writes to the caller's memory or buffers do not matter), its
// indices rebased onto the copy; sending the batch streams the copies into
// a buffer pair that is orphaned whenever it fills up, so the driver never
// waits for earlier draws that still read it.
//
// Lists of points, lines and triangles join a batch of the same kind and
// stride; a batch that an indexed draw joins names its earlier vertices by
// indices in order. Strips and fans stand alone.
//
// Each vertex may carry a texture slot (SetSlot before adding): which of
// the textures bound for the batch its primitive reads. Slots are sent as
// a byte stream of their own, only when some vertex is not in slot 0.
#include <epoxy/gl.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/d3d9/batch_contents.h"
#include "platform/d3d9/types.h"

namespace d3d9::detail {

class Signature;

class DrawBatch {
public:
    using Contents = BatchContents;
    using Position = BatchPosition;

    DrawBatch() = default;
    ~DrawBatch();  // main thread
    DrawBatch(const DrawBatch&) = delete;
    DrawBatch& operator=(const DrawBatch&) = delete;

    bool Empty() const { return c_.Empty(); }

    // Whether a draw of this shape may join what is pending; an index count
    // of 0 is a draw without indices.
    bool Joins(PrimitiveType type, uint32_t stride, uint32_t vertexCount, uint32_t indexCount) const;

    // The slot of the vertices added from now on (0 when a batch begins).
    void SetSlot(uint8_t slot) { slot_ = slot; }
    // Whether some vertex is in a slot other than 0.
    bool Slotted() const { return c_.Slotted(); }

    // Appends `count` vertices of `stride` bytes, drawn in order.
    void Add(PrimitiveType type, uint32_t stride, const uint8_t* vertices, uint32_t count);

    // Appends `count` vertices from `firstVertex`, which the indices name
    // `first` .. `first + count - 1`, and the indices. False, adding
    // nothing, when an index lies outside that range.
    bool AddIndexed(PrimitiveType type, uint32_t stride, const uint8_t* firstVertex, uint32_t first, uint32_t count,
                    const void* indices, IndexFormat format, uint32_t indexCount);

    // Main thread: uploads what is pending and draws it with one call;
    // `streams` points the vertex attributes at the uploaded vertices
    // (buffer, byte offset, stride) and, when the batch is slotted, the
    // slot bytes at `slotOffset` of the same buffer. Empties the batch.
    using StreamSetup = std::function<void(GLuint buffer, uintptr_t offset, uint32_t stride, uintptr_t slotOffset)>;
    void Draw(const StreamSetup& streams);
    // The same for contents taken out of a batch, through this batch's buffers.
    void Draw(const Contents& contents, const StreamSetup& streams);

    // Drops what is pending.
    void Clear();
    // Hands what is pending over to `out`, whose storage the batch takes
    // in exchange (emptied), so that storage goes round without new
    // allocations; GiveBack returns contents drawn to an empty batch.
    void Take(Contents& out);
    void GiveBack(Contents& drawn);
    const Contents& Pending() const { return c_; }

    // Folds what is pending, as it would be drawn, into a signature.
    void Sign(Signature& signature) const;
    Position Here() const { return {c_.vertices.size(), c_.indices.size(), c_.elements}; }
    // Folds what was added since `from` into a signature: the vertices,
    // and the indices counted from the first vertex added.
    void SignSince(const Position& from, Signature& signature) const;

private:
    // A GL buffer written front to back, and orphaned when it is full.
    struct Stream {
        GLuint name = 0;
        size_t capacity = 0, used = 0;
        // Copies bytes in, and `extra` bytes after them on a 64-byte
        // boundary (leaving the buffer bound to `target`); the offsets.
        uintptr_t Write(GLenum target, const void* data, size_t bytes, const void* extra = nullptr,
                        size_t extraBytes = 0, uintptr_t* extraOffset = nullptr);
    };

    void Begin(PrimitiveType type, uint32_t stride, bool indexed);
    // Names every vertex drawn so far by an index, in order.
    void BecomeIndexed();
    void Append(const uint8_t* from, size_t bytes);
    // Slots for `count` vertices just appended.
    void AppendSlots(uint32_t count);

    Contents c_;
    uint8_t slot_ = 0;
    Stream vertexStream_, indexStream_;
};

} // namespace d3d9::detail
