/*
 * Collects vertices in one reused array, converting screen fractions to pixels, and hands them to
 * the renderer when the array is nearly full or a flush is asked for. Begin must come first, since
 * it supplies the renderer, the screen size and the array.
 */
#include "engine/dd/debug_draw_batch.h"

#include "engine/render/graphics.h"

namespace dd {

void DrawBatch2D::Begin(Graphics& renderer, float screenWidth, float screenHeight)
{
    count_ = 0;
    capacity_ = kCapacity;
    graphics_ = &renderer;
    width_ = screenWidth;
    height_ = screenHeight;
    if (!vertices_)
        vertices_.reset(new ScreenVertex[kCapacity]());
}

void DrawBatch2D::AddLine(const math::Vec2& from, const math::Vec2& to, uint32_t colour)
{
    MakeRoom();
    Append(from, colour);
    Append(to, colour);
}

void DrawBatch2D::AddVertex(const math::Vec2& point, uint32_t colour)
{
    MakeRoom();
    Append(point, colour);
}

void DrawBatch2D::MakeRoom()
{
    // At 2998 vertices the next line triggers a flush; that count is even, so no line is split
    // between draw calls.
    if (count_ + 2 >= capacity_ && count_ > 0)
        FlushLines();
}

void DrawBatch2D::Append(const math::Vec2& point, uint32_t colour)
{
    ScreenVertex& v = vertices_[count_++];
    v.x = point.x * width_ + static_cast<float>(Graphics::BorderX);
    v.y = point.y * height_ + static_cast<float>(Graphics::BorderY);
    v.z = 0.0f;
    v.rhw = 1.0f;
    v.colour = colour;
    v.u = 0.0f;
    v.v = 0.0f;
}

void DrawBatch2D::Flush(PrimitiveKind primitive)
{
    if (count_ <= 0)
        return;
    graphics_->DrawArray(vertices_.get(), static_cast<uint32_t>(count_), primitive);
    count_ = 0;
}

} // namespace dd
