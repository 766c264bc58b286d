/*
 * Fades one picture out over another with a moving soft edge, and bends the texture coordinates of
 * a vertex grid like a lens. The sweep draws with whatever texture is bound, so the two-picture
 * form binds and draws the first, then binds the second and sweeps it. The lens measures the box
 * of the coordinates first and uses it as centre, radius and limits.
 */
#include "engine/gameflow/transitions/sweep_lens.h"

#include <algorithm>
#include <cmath>

#include "engine/render/graphics.h"
#include "engine/render/image_cache.h"

namespace gameflow {

namespace {

// Two rows of three vertices: the left edge, the soft edge, the right edge.
constexpr uint16_t kSweepIndices[12] = {0, 1, 4, 0, 4, 3, 1, 2, 5, 1, 5, 4};

// Expects alpha in 0..1 and truncates: 0.75 gives 191.
uint32_t WhiteWithAlpha(float alpha) { return static_cast<uint32_t>(alpha * 255.0f) << 24 | 0x00FFFFFFu; }

} // namespace

bool DrawSweep(int32_t direction, float progress, const math::Vec2& topLeft, const math::Vec2& bottomRight,
               const math::Vec2& uvTopLeft, const math::Vec2& uvBottomRight)
{
    Graphics* graphics = Graphics::Get();
    if ((direction != 0 && direction != 1) || !graphics)
        return false;
    const float c = std::clamp(progress, 0.0f, 1.0f);
    const float d = 1.0f - c;
    // At progress 0.25, direction 0 puts the edge at 0.75 of the width with alphas 1, 0.75, 0;
    // direction 1 puts it at 0.25 with 0, 0.75, 1. At progress 0 the transparent side has no
    // width, so the picture is whole; at 1 the opaque side has none, so nothing shows.
    const float edge = direction == 0 ? d : c;
    const float alphas[3] = {direction == 0 ? 1.0f : 0.0f, d, direction == 0 ? 0.0f : 1.0f};

    // Rectangles are fractions of the logical screen, placed as the quad
    // builders place them.
    const float width = graphics->width;
    const float height = graphics->height;
    const float xs[3] = {topLeft.x, topLeft.x + edge * (bottomRight.x - topLeft.x), bottomRight.x};
    const float us[3] = {uvTopLeft.x, uvTopLeft.x + edge * (uvBottomRight.x - uvTopLeft.x), uvBottomRight.x};
    ScreenVertex vertices[6];
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 3; ++column) {
            ScreenVertex& v = vertices[row * 3 + column];
            v.x = Graphics::BorderX + xs[column] * width;
            v.y = Graphics::BorderY + (row == 0 ? topLeft.y : bottomRight.y) * height;
            v.u = us[column];
            v.v = row == 0 ? uvTopLeft.y : uvBottomRight.y;
            v.colour = WhiteWithAlpha(alphas[column]);
        }
    graphics->DrawIndexed(vertices, 6, kSweepIndices, 12, kPrimTriangleList);
    return true;
}

// With alpha blending on, progress 0 shows the second picture and progress 1 the first.
void DrawImageSweep(const math::Vec2& position, ImageCache* first, ImageCache* second, int32_t direction,
                    float progress, const math::Vec2& size, const math::Vec2& a, const math::Vec2& b)
{
    Graphics* graphics = Graphics::Get();
    if (!first || !second || !graphics)
        return;
    math::Vec2 uvA, uvB;
    first->GetUVScale(uvA, a);
    first->GetUVScale(uvB, b);
    first->Bind(0);
    ScreenVertex* quad = Graphics::GetQuadVertices();
    Graphics::BuildQuad(position, size, uvA, uvB, 0xFFFFFFFFu, quad);
    graphics->DrawArray(quad, Graphics::kQuadVertexCount, kPrimTriangleList);

    second->GetUVScale(uvA, a);
    second->GetUVScale(uvB, b);
    second->Bind(0);
    DrawSweep(direction, progress, position, position + size, uvA, uvB);
}

void GetUvBounds(int32_t count, const ScreenVertex* vertices, math::Vec2* centre, math::Vec2* minimum,
                 math::Vec2* maximum)
{
    // The outputs keep their old values when there are no vertices.
    if ((!centre && !minimum && !maximum) || !vertices || count < 1)
        return;
    math::Vec2 low(vertices[0].u, vertices[0].v);
    math::Vec2 high = low;
    for (int32_t i = 1; i < count; ++i) {
        low.x = std::min(low.x, vertices[i].u);
        low.y = std::min(low.y, vertices[i].v);
        high.x = std::max(high.x, vertices[i].u);
        high.y = std::max(high.y, vertices[i].v);
    }
    if (centre)
        *centre = math::Vec2((low.x + high.x) * 0.5f, (low.y + high.y) * 0.5f);
    if (minimum)
        *minimum = low;
    if (maximum)
        *maximum = high;
}

void ApplyLensDistortion(ScreenVertex* vertices, int32_t count, void* /*unused*/, const void* parameter)
{
    if (!vertices || !parameter || count < 1)
        return;
    const float k = *static_cast<const float*>(parameter);
    math::Vec2 centre, low, high;
    // Measured before the loop, which overwrites the coordinates in place.
    GetUvBounds(count, vertices, &centre, &low, &high);
    const float radius = std::hypot(high.x - low.x, high.y - low.y) * 0.5f;
    // The negated test also stops a NaN radius.
    if (!(radius > 0.0f))
        return;
    for (int32_t i = 0; i < count; ++i) {
        ScreenVertex& v = vertices[i];
        const float dx = v.u - centre.x;
        const float dy = v.v - centre.y;
        const float length = std::hypot(dx, dy);
        const float r = length / radius;
        // A vertex at the centre has no direction, and dx / length would divide by zero.
        if (!(r > 0.0f))
            continue;
        // At r = 1 the terms in k cancel, so the corners stay. With k = 0.2, r = 0.5 becomes 0.025
        // + 0.5 - 0.2 = 0.325. A negative k pushes outwards and can leave the box, hence the
        // clamps.
        const float distorted = (k * r * r * r + r - k) * radius;
        v.u = std::clamp(centre.x + dx / length * distorted, low.x, high.x);
        v.v = std::clamp(centre.y + dy / length * distorted, low.y, high.y);
    }
}

} // namespace gameflow
