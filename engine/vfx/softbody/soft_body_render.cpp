// Drawing a soft body: its grid as a textured triangle mesh in the
// renderer's shared buffers, or a single row or column as a ribbon; and its
// points, springs and bounds for the developer.
#include <cmath>

#include "engine/dd/dd_man.h"
#include "engine/math/screen_metrics.h"
#include "engine/render/graphics.h"
#include "engine/vfx/softbody/soft_body.h"

namespace vfx {

namespace {

// Maps body coordinates to screen pixels for one draw.
struct PixelMap {
    float sx, sy; // per unit of a point
    float ox, oy; // the position, the view and the border

    // Scales first and shifts after, so the position and view in the offset are untouched by the
    // body's own scale and draw zoom.
    math::Vec2 operator()(const SoftbodyPoint& p) const { return math::Vec2(p.x * sx + ox, p.y * sy + oy); }
};

// Fills a vertex already in screen pixels: depth 0 and rhw 1 mean that no perspective is applied.
void SetVertex(ScreenVertex& v, const math::Vec2& at, uint32_t colour, float u, float tv)
{
    v.x = at.x;
    v.y = at.y;
    v.z = 0.0f;
    v.rhw = 1.0f;
    v.colour = colour;
    v.u = u;
    v.v = tv;
}

// Twice the signed area of the triangle. With y running down the screen, a positive value means
// clockwise: (0,0), (1,1), (0,1) gives 1.
float Cross(const ScreenVertex& p0, const ScreenVertex& p1, const ScreenVertex& p2)
{
    return (p1.x - p0.x) * (p2.y - p1.y) - (p1.y - p0.y) * (p2.x - p1.x);
}

} // namespace

void SFXSoftbody::Render(const math::Vec2& view, float zoom)
{
    Graphics* graphics = Graphics::Get();
    if (!built || !graphics || points.empty())
        return;
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    const auto w = static_cast<float>(screen.width);
    const auto h = static_cast<float>(screen.height);
    // On a screen 1000 pixels wide, with zooms and scale 1 and the view at 0, a point at x 0.25 in
    // a body at 0.1 lands at 250 + 100 = 350 pixels plus the border.
    const PixelMap map{w * zoom * drawZoom * scale.x, h * zoom * drawZoom * scale.y,
                       w * zoom * (position.x - view.x) + static_cast<float>(Graphics::BorderX),
                       h * zoom * (position.y - view.y) + static_cast<float>(Graphics::BorderY)};
    math::Vec2 uv0, uv1;
    sprite.GetUV(uv0, uv1);
    ScreenVertex* vertices = Graphics::GetQuadVertices();
    uint16_t* indices = Graphics::GetQuadIndices();
    uint32_t vertexCount = 0;
    uint32_t indexCount = 0;
    auto triangle = [&](uint32_t a, uint32_t b, uint32_t c) {
        // Indices are 16 bits wide, so a vertex number must stay below 65536.
        indices[indexCount++] = static_cast<uint16_t>(a);
        indices[indexCount++] = static_cast<uint16_t>(b);
        indices[indexCount++] = static_cast<uint16_t>(c);
    };

    if (columns > 1 && rows > 1) {
        // Mirrors the picture by its texture coordinates alone; the points and their motion are
        // unchanged.
        if (flipped)
            std::swap(uv0.x, uv1.x);
        // Vertices follow the order of the points, which the index formula below relies on.
        // Dividing by columns - 1 puts the last column exactly on the picture's edge: column 2 of
        // 5 lies at 2 / 4, the middle.
        for (const SoftbodyPoint& p : points)
            SetVertex(vertices[vertexCount++], map(p), colour,
                      uv0.x + (uv1.x - uv0.x) * static_cast<float>(p.column) / static_cast<float>(columns - 1),
                      uv0.y + (uv1.y - uv0.y) * static_cast<float>(p.row) / static_cast<float>(rows - 1));
        const auto at = [this](int32_t c, int32_t r) { return static_cast<uint32_t>(r * columns + c); };
        // Goes from the bottom row up, so where parts of the body overlap the upper rows are drawn
        // later, over the lower ones.
        for (int32_t r = rows - 2; r >= 0; --r)
            for (int32_t c = 0; c + 1 < columns; ++c) {
                // Both triangles share the diagonal from top left to bottom right and run
                // clockwise while the cell is unfolded. With 3 columns, cell (1, 0) gives 1, 5, 4
                // and 1, 2, 5.
                const uint32_t corner[2][3] = {{at(c, r), at(c + 1, r + 1), at(c, r + 1)},
                                               {at(c, r), at(c + 1, r), at(c + 1, r + 1)}};
                // A negative cross product means the triangle has turned over; swapping its last
                // two corners makes it clockwise again.
                for (const auto& t : corner) {
                    // Folded parts still face the viewer.
                    if (!noOverlap && Cross(vertices[t[0]], vertices[t[1]], vertices[t[2]]) < 0.0f)
                        triangle(t[0], t[2], t[1]);
                    else
                        triangle(t[0], t[1], t[2]);
                }
            }
    } else {
        // A ribbon of n points, each widened across its way to the next;
        // the next of the last is the first.
        const bool alongRow = rows == 1;
        const auto n = static_cast<uint32_t>(points.size());
        // Half the ribbon's thickness in pixels, taken from the picture's size across the row or
        // column. A size.y of 0.1 on a screen 800 high, with zooms of 1, gives 40 pixels to each
        // side.
        const float half = 0.5f * (alongRow ? size.y * h : size.x * w) * zoom * drawZoom;
        for (uint32_t i = 0; i < n; ++i) {
            const math::Vec2 p = map(points[i]);
            const math::Vec2 across = math::UnitPerpendicular(map(points[(i + 1) % n]) - p) * half;
            const float along = static_cast<float>(i) / static_cast<float>(n);
            if (alongRow) {
                const float u = uv0.x + (uv1.x - uv0.x) * along;
                // Across a row's way points up the screen.
                SetVertex(vertices[vertexCount++], p + across, colour, u, uv0.y);
                SetVertex(vertices[vertexCount++], p - across, colour, u, uv1.y);
            } else {
                const float v = uv0.y + (uv1.y - uv0.y) * along;
                // For a column running down the screen, across points right, so the minus side is
                // the left edge and takes the picture's left.
                SetVertex(vertices[vertexCount++], p - across, colour, uv0.x, v);
                SetVertex(vertices[vertexCount++], p + across, colour, uv1.x, v);
            }
        }
        // Point i owns vertices 2i and 2i + 1, and each pair of neighbours spans two triangles:
        // the first gap uses 0, 1, 3 and 0, 3, 2.
        for (uint32_t i = 0; i + 1 < n; ++i) {
            triangle(2 * i, 2 * i + 1, 2 * i + 3);
            triangle(2 * i, 2 * i + 3, 2 * i + 2);
        }
    }
    // A body of a single point has vertices but no triangle, so there is nothing to draw.
    if (indexCount == 0)
        return;
    if (additive)
        graphics->SetAdditive(true);
    sprite.BindTexture();
    graphics->DrawIndexed(vertices, vertexCount, indices, indexCount, kPrimTriangleList);
    // The blend mode is renderer state and would carry over into later draws if it were not put
    // back.
    if (additive)
        graphics->SetDefaultBlend();
}

// Works in screen fractions, not in the pixels that Render uses.
void SFXSoftbody::RenderDebug(const math::Vec2& view, float zoom)
{
    if (!built)
        return;
    dd::DdMan& debug = dd::DdMan::Instance();
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    // Five pixels as a screen fraction, so the marks keep their proportions on any screen shape;
    // each point gets one diagonal stroke.
    const math::Vec2 arm(5.0f * screen.invWidth * drawZoom, 5.0f * screen.invHeight * drawZoom);
    auto map = [&](const math::Vec2& p) {
        return (position - view + math::Vec2(scale.x * p.x, scale.y * p.y)) * zoom;
    };
    for (const SoftbodyPoint& point : points) {
        const math::Vec2 p(point.x, point.y);
        debug.AddLine2D(map(p + arm), map(p - arm), 0xFFFF0000u);
    }
    for (const SoftbodySpring& spring : springs) {
        const SoftbodyPoint& a = points[spring.a];
        const SoftbodyPoint& b = points[spring.b];
        debug.AddLine2D(map(math::Vec2(a.x, a.y)), map(math::Vec2(b.x, b.y)), 0xFF00FF00u);
    }
    math::Vec2 min, max;
    GetWorldBounds(min, max);
    // The bounds are already in world coordinates, so they bypass map, which would add the
    // position a second time.
    debug.AddBox2D((min - view) * zoom, (max - view) * zoom, 0x800000FFu);
}

} // namespace vfx
