#include "platform/d3d9/draw_batch.h"

#include <algorithm>
#include <cstring>

#include "platform/d3d9/signature.h"

namespace d3d9::detail {

namespace {

// A batch is sent before its vertices or indices grow past these; a single
// larger draw goes alone.
constexpr size_t kBatchBytes = 4u << 20;
constexpr size_t kBatchIndices = 1u << 20;
// Room of each stream buffer; it is orphaned when a batch does not fit.
constexpr size_t kStreamBytes = 8u << 20;

GLenum GlPrimitive(PrimitiveType type)
{
    switch (type) {
    case PrimitiveType::PointList: return GL_POINTS;
    case PrimitiveType::LineList: return GL_LINES;
    case PrimitiveType::LineStrip: return GL_LINE_STRIP;
    case PrimitiveType::TriangleList: return GL_TRIANGLES;
    case PrimitiveType::TriangleStrip: return GL_TRIANGLE_STRIP;
    case PrimitiveType::TriangleFan: return GL_TRIANGLE_FAN;
    }
    return GL_TRIANGLES;
}

bool IsList(PrimitiveType type)
{
    return type == PrimitiveType::PointList || type == PrimitiveType::LineList ||
           type == PrimitiveType::TriangleList;
}

// Copies `count` indices, rebased from `first` onto `base`; false when one
// lies outside first .. first + vertexCount - 1.
template <class Index>
bool Rebase(const Index* in, uint32_t count, uint32_t first, uint32_t vertexCount, uint32_t base, uint32_t* out)
{
    for (uint32_t i = 0; i < count; ++i) {
        const uint32_t at = static_cast<uint32_t>(in[i]) - first;  // wraps for indices below first
        if (at >= vertexCount)
            return false;
        out[i] = base + at;
    }
    return true;
}

} // namespace

DrawBatch::~DrawBatch()
{
    const GLuint names[] = {vertexStream_.name, indexStream_.name};
    glDeleteBuffers(2, names);
}

bool DrawBatch::Joins(PrimitiveType type, uint32_t stride, uint32_t vertexCount, uint32_t indexCount) const
{
    // Once indexed, the batch names every vertex: a draw without indices
    // adds one index a vertex.
    const size_t indices = c_.indexed || indexCount ? (c_.indexed ? c_.indices.size() : c_.elements) +
                                                        (indexCount ? indexCount : vertexCount)
                                                  : 0;
    return !Empty() && IsList(type) && type == c_.type && stride == c_.stride &&
           c_.vertices.size() + size_t(vertexCount) * stride <= kBatchBytes && indices <= kBatchIndices;
}

void DrawBatch::Begin(PrimitiveType type, uint32_t stride, bool indexed)
{
    if (!Empty())
        return;
    c_.type = type;
    c_.stride = stride;
    c_.indexed = indexed;
    c_.vertices.clear();
    c_.indices.clear();
    c_.slots.clear();
}

void DrawBatch::AppendSlots(uint32_t count)
{
    if (slot_ == 0 && c_.slots.empty())
        return;
    // The vertices before the first slotted one are in slot 0.
    const size_t vertexCount = c_.vertices.size() / c_.stride;
    c_.slots.resize(vertexCount - count, 0);
    c_.slots.resize(vertexCount, slot_);
}

void DrawBatch::Append(const uint8_t* from, size_t bytes)
{
    const size_t at = c_.vertices.size();
    c_.vertices.resize(at + bytes);
    std::memcpy(c_.vertices.data() + at, from, bytes);
}

void DrawBatch::Add(PrimitiveType type, uint32_t stride, const uint8_t* vertices, uint32_t count)
{
    Begin(type, stride, false);
    // In an indexed batch the vertices are named in order.
    if (c_.indexed) {
        const uint32_t base = static_cast<uint32_t>(c_.vertices.size() / stride);
        for (uint32_t i = 0; i < count; ++i)
            c_.indices.push_back(base + i);
    }
    Append(vertices, size_t(count) * stride);
    AppendSlots(count);
    c_.elements += count;
}

void DrawBatch::BecomeIndexed()
{
    if (c_.indexed)
        return;
    // The vertices so far are named in the order they were drawn.
    c_.indexed = true;
    c_.indices.resize(c_.elements);
    for (uint32_t i = 0; i < c_.elements; ++i)
        c_.indices[i] = i;
}

bool DrawBatch::AddIndexed(PrimitiveType type, uint32_t stride, const uint8_t* firstVertex, uint32_t first,
                           uint32_t count, const void* indices, IndexFormat format, uint32_t indexCount)
{
    Begin(type, stride, true);
    BecomeIndexed();
    const uint32_t base = static_cast<uint32_t>(c_.vertices.size() / stride);
    const size_t indexAt = c_.indices.size();
    c_.indices.resize(indexAt + indexCount);
    const bool inside =
        format == IndexFormat::Index32
            ? Rebase(static_cast<const uint32_t*>(indices), indexCount, first, count, base, &c_.indices[indexAt])
            : Rebase(static_cast<const uint16_t*>(indices), indexCount, first, count, base, &c_.indices[indexAt]);
    if (!inside) {
        c_.indices.resize(indexAt);
        return false;  // an empty batch Begin made indexed stays empty; a joined one stays whole
    }
    Append(firstVertex, size_t(count) * stride);
    AppendSlots(count);
    c_.elements += indexCount;
    return true;
}

void DrawBatch::Draw(const StreamSetup& streams)
{
    Draw(c_, streams);
    Clear();
}

void DrawBatch::Draw(const Contents& c, const StreamSetup& streams)
{
    if (c.Empty())
        return;
    uintptr_t slotOffset = 0;
    const uintptr_t vertexOffset = vertexStream_.Write(GL_ARRAY_BUFFER, c.vertices.data(), c.vertices.size(),
                                                       c.slots.data(), c.slots.size(), &slotOffset);
    streams(vertexStream_.name, vertexOffset, c.stride, c.slots.empty() ? 0 : slotOffset);
    const GLsizei count = static_cast<GLsizei>(c.elements);
    if (c.indexed) {
        const uintptr_t indexOffset =
            indexStream_.Write(GL_ELEMENT_ARRAY_BUFFER, c.indices.data(), c.indices.size() * sizeof(uint32_t));
        glDrawElements(GlPrimitive(c.type), count, GL_UNSIGNED_INT, reinterpret_cast<const void*>(indexOffset));
    } else {
        glDrawArrays(GlPrimitive(c.type), 0, count);
    }
}

void DrawBatch::Clear()
{
    c_.Clear();
    slot_ = 0;
}

void DrawBatch::Take(Contents& out)
{
    std::swap(c_, out);
    Clear();
}

void DrawBatch::GiveBack(Contents& drawn)
{
    drawn.Clear();
    if (Empty())
        std::swap(c_, drawn);
}

namespace {

// Every write starts on a 64-byte boundary, which any vertex layout accepts.
size_t Aligned(size_t bytes) { return (bytes + 63) & ~size_t(63); }

} // namespace

uintptr_t DrawBatch::Stream::Write(GLenum target, const void* data, size_t bytes, const void* extra,
                                   size_t extraBytes, uintptr_t* extraOffset)
{
    if (!name)
        glGenBuffers(1, &name);
    glBindBuffer(target, name);
    // Both parts go into one storage: orphaning between them would lose the first.
    const size_t total = extraBytes ? Aligned(bytes) + extraBytes : bytes;
    if (used + total > capacity) {
        // Fresh storage: draws already made keep reading the old one.
        capacity = std::max(kStreamBytes, total);
        glBufferData(target, static_cast<GLsizeiptr>(capacity), nullptr, GL_STREAM_DRAW);
        used = 0;
    }
    const uintptr_t offset = used;
    const uintptr_t second = offset + Aligned(bytes);
    // Nothing drawn so far reads this range, so there is nothing to wait for.
    auto* to = static_cast<uint8_t*>(glMapBufferRange(
        target, static_cast<GLintptr>(offset), static_cast<GLsizeiptr>(total),
        GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_RANGE_BIT | GL_MAP_UNSYNCHRONIZED_BIT));
    if (to) {
        std::memcpy(to, data, bytes);
        if (extraBytes)
            std::memcpy(to + (second - offset), extra, extraBytes);
        glUnmapBuffer(target);
    } else {
        glBufferSubData(target, static_cast<GLintptr>(offset), static_cast<GLsizeiptr>(bytes), data);
        if (extraBytes)
            glBufferSubData(target, static_cast<GLintptr>(second), static_cast<GLsizeiptr>(extraBytes), extra);
    }
    if (extraOffset)
        *extraOffset = second;
    used = Aligned(offset + total);
    return offset;
}

void DrawBatch::Sign(Signature& signature) const
{
    signature.AddValue(c_.type);
    signature.AddValue(c_.stride);
    signature.AddValue(c_.indexed);
    signature.AddValue(c_.elements);
    signature.Add(c_.vertices.data(), c_.vertices.size());
    signature.Add(c_.indices.data(), c_.indices.size() * sizeof(uint32_t));
    signature.Add(c_.slots.data(), c_.slots.size());
}

void DrawBatch::SignSince(const Position& from, Signature& signature) const
{
    signature.AddValue(c_.type);
    signature.AddValue(c_.stride);
    signature.Add(c_.vertices.data() + from.vertexBytes, c_.vertices.size() - from.vertexBytes);
    if (!c_.indexed || c_.stride == 0)
        return;
    // Indices name vertices of the whole batch: counted from the draw's own
    // first vertex, they are the same wherever in a batch the draw falls.
    const uint32_t base = static_cast<uint32_t>(from.vertexBytes / c_.stride);
    for (size_t i = from.indices; i < c_.indices.size(); ++i)
        signature.AddValue(c_.indices[i] - base);
}

} // namespace d3d9::detail
