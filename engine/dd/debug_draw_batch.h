#pragma once
// The vertex batch that debug drawing fills: outlines collect as a line
// list and go to the renderer in draw calls of at most capacity - 2
// vertices; filled shapes flush the pending lines, add their triangles and
// flush those as a triangle list of their own.
#include <cstdint>
#include <memory>

#include "engine/math/vector.h"
#include "engine/render/graphics_types.h"
#include "engine/render/screen_vertex.h"

class Graphics;

namespace dd {

class DrawBatch2D {
public:
    static constexpr int32_t kCapacity = 3000;

    // Starts a drawing pass on the renderer with the logical screen size in
    // pixels; the vertex array is allocated on the first pass and kept.
    void Begin(Graphics& renderer, float screenWidth, float screenHeight);

    // A line from `from` to `to` (screen fractions), colour 0xAARRGGBB.
    void AddLine(const math::Vec2& from, const math::Vec2& to, uint32_t colour);
    // One vertex of a triangle of a filled shape.
    void AddVertex(const math::Vec2& point, uint32_t colour);

    void FlushLines() { Flush(kPrimLineList); }
    void FlushTriangles() { Flush(kPrimTriangleList); }

private:
    // Two more vertices would reach the capacity: what is pending goes out
    // as lines first.
    void MakeRoom();
    void Append(const math::Vec2& point, uint32_t colour);
    void Flush(PrimitiveKind primitive);

    Graphics* graphics_ = nullptr; // not owned
    std::unique_ptr<ScreenVertex[]> vertices_;
    int32_t capacity_ = kCapacity;
    int32_t count_ = 0;
    float width_ = 0.0f;
    float height_ = 0.0f;
};

} // namespace dd
