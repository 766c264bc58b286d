#pragma once
// What a batch of draws draws, apart from the GL buffers it is sent
// through: its primitives, the copied vertices, the indices and each
// vertex's texture slot. Taken out of a batch, it can be drawn later.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/d3d9/types.h"

namespace d3d9::detail {

struct BatchContents {
    PrimitiveType type = PrimitiveType::TriangleList;
    uint32_t stride = 0;
    bool indexed = false;
    uint32_t elements = 0;  // vertices drawn, or indices when indexed
    std::vector<uint8_t> vertices;
    std::vector<uint32_t> indices;
    std::vector<uint8_t> slots;  // one a vertex, kept once a vertex is in another slot than 0

    bool Empty() const { return elements == 0; }
    bool Slotted() const { return !slots.empty(); }
    void Clear()
    {
        elements = 0;
        vertices.clear();
        indices.clear();
        slots.clear();
    }
};

// Where a batch stands: a draw added after it is what lies beyond.
struct BatchPosition {
    size_t vertexBytes = 0, indices = 0;
    uint32_t elements = 0;
};

// One draw of a batch: its elements (vertices, or indices once the batch
// is indexed: a batch that becomes indexed names its earlier vertices by
// indices in order, so the positions hold), its own vertices, which its
// indices name and nothing else does, and the pixels it may reach.
struct DrawSpan {
    uint32_t firstElement = 0, elements = 0;
    uint32_t firstVertex = 0, vertices = 0;
    Rect box;
};

// The draws of `all` whose boxes meet `area`, as contents of their own in
// `out`; false, leaving `out` alone, when they are most of the batch and
// drawing it whole costs less.
bool SelectDraws(const BatchContents& all, const std::vector<DrawSpan>& spans, const Rect& area, BatchContents& out);
// The draws of `spans` (of `all`) whose boxes meet `area`, as contents of their own in `out`.
void CopyDraws(const BatchContents& all, const std::vector<DrawSpan>& spans, const Rect& area, BatchContents& out);

} // namespace d3d9::detail
