/*
 * Builds one quad as a triangle list and draws it at once, with the image or untextured; the black
 * overlay is the same draw with no image and a colour of alpha alone.
 */
#include "engine/gameflow/transitions/screen_quad.h"

#include <algorithm>

#include "engine/render/graphics.h"
#include "engine/render/screen_vertex.h"

namespace gameflow {

void DrawScreenQuad(Image* image, const math::Vec2& pos, const math::Vec2& size, uint32_t argb)
{
    Graphics* graphics = Graphics::Get();
    if (!graphics)
        return;
    ScreenVertex vertices[Graphics::kQuadVertexCount];
    const uint32_t count = Graphics::BuildQuad(pos, size, math::Vec2(0.0f, 0.0f), math::Vec2(1.0f, 1.0f), argb,
                                               vertices);
    graphics->SetTexture(0, image);
    graphics->DrawArray(vertices, count, kPrimTriangleList);
}

void DrawBlackOver(float opacity)
{
    // Rounds to the nearest step: 0.5 gives 127.5 + 0.5 = 128.
    const auto alpha = static_cast<uint32_t>(std::clamp(opacity, 0.0f, 1.0f) * 255.0f + 0.5f);
    DrawScreenQuad(nullptr, math::Vec2(0.0f, 0.0f), math::Vec2(1.0f, 1.0f), alpha << 24);
}

} // namespace gameflow
