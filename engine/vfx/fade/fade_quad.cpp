/*
 * Shapes a transition piece and draws it, cut to the target rectangle. All geometry stays in the
 * rectangle's unit coordinates until the draw, which clamps the piece, picks the matching part of
 * the texture and only then maps both to the caller's position, size and texture range. The
 * texture must already be bound, as nothing here binds one.
 */
#include "engine/vfx/fade/fade_quad.h"

#include <algorithm>

#include "engine/math/colour.h"
#include "engine/render/graphics.h"

namespace vfx {

namespace {

float Unit(float value) { return std::clamp(value, 0.0f, 1.0f); }

uint32_t White(float alpha) { return math::MakeARGB(1.0f, 1.0f, 1.0f, alpha); }

bool Invisible(const FadeQuad& q)
{
    if (q.uniform)
        return q.alpha[0] <= 0.0f;
    return std::all_of(q.alpha, q.alpha + 4, [](float a) { return a <= 0.0f; });
}

} // namespace

void FadeQuad::SetEdgeAlpha(Edge edge, float body, float leading)
{
    uniform = false;
    std::fill(alpha, alpha + 4, body);
    // Indexed by Edge, so the rows must stay in the order of that enum.
    static const Corner kEdgeCorners[4][2] = {
        {kTopLeft, kBottomLeft}, {kTopLeft, kTopRight}, {kTopRight, kBottomRight}, {kBottomRight, kBottomLeft}};
    for (Corner corner : kEdgeCorners[edge])
        alpha[corner] = leading;
}

void FadeQuad::Scale(float s)
{
    const float scaledW = w * s;
    const float scaledH = h * s;
    // Half the change in size goes to each side: a full piece scaled by 2 runs from -0.5 to 1.5.
    // The texture range is left alone.
    x += 0.5f * (w - scaledW);
    y += 0.5f * (h - scaledH);
    w = scaledW;
    h = scaledH;
}

void DrawFadeQuad(const FadeQuad& quad, const math::Vec2& position, const math::Vec2& size, const math::Vec2& uvMin,
                  const math::Vec2& uvMax)
{
    Graphics* graphics = Graphics::Get();
    if (!graphics || quad.w <= 0.0f || quad.h <= 0.0f || quad.x > 1.0f || quad.y > 1.0f || quad.x + quad.w < 0.0f ||
        quad.y + quad.h < 0.0f || Invisible(quad))
        return;
    // What lies beyond the rectangle is cut off a carried texture as it is,
    // in the rectangle's units.
    const float cutL = std::max(0.0f, -quad.x);
    const float cutT = std::max(0.0f, -quad.y);
    const float cutR = std::max(0.0f, quad.x + quad.w - 1.0f);
    const float cutB = std::max(0.0f, quad.y + quad.h - 1.0f);
    const float x0 = Unit(quad.x);
    const float y0 = Unit(quad.y);
    const float x1 = Unit(quad.x + quad.w);
    const float y1 = Unit(quad.y + quad.h);
    const float du = uvMax.x - uvMin.x;
    const float dv = uvMax.y - uvMin.y;
    // A piece at x = -0.25 with width 1 covers 0 to 0.75 of the rectangle. Carried, it shows u
    // from 0.25 to 1; clipped, it shows u from 0 to 0.75, the part that belongs at that spot.
    math::Vec2 uv0(uvMin.x + du * (quad.uMin + cutL), uvMin.y + dv * (quad.vMin + cutT));
    math::Vec2 uv1(uvMin.x + du * (quad.uMax - cutR), uvMin.y + dv * (quad.vMax - cutB));
    if (quad.clip) {
        uv0 = math::Vec2(uvMin.x + du * x0, uvMin.y + dv * y0);
        uv1 = math::Vec2(uvMin.x + du * x1, uvMin.y + dv * y1);
    }
    const math::Vec2 at(position.x + size.x * x0, position.y + size.y * y0);
    const math::Vec2 extent(size.x * (x1 - x0), size.y * (y1 - y0));
    ScreenVertex* vertices = Graphics::GetQuadVertices();
    // A uniform piece reads alpha[0] only; the other three may hold anything.
    const uint32_t count =
        quad.uniform ? Graphics::BuildQuad(at, extent, uv0, uv1, White(quad.alpha[0]), vertices)
                     : Graphics::BuildQuadColours(at, extent, uv0, uv1, White(quad.alpha[FadeQuad::kTopLeft]),
                                                  White(quad.alpha[FadeQuad::kTopRight]),
                                                  White(quad.alpha[FadeQuad::kBottomRight]),
                                                  White(quad.alpha[FadeQuad::kBottomLeft]), vertices);
    graphics->DrawArray(vertices, count, kPrimTriangleList);
}

} // namespace vfx
