// The quad builders and geometry helpers of Graphics. The float roundings
// are deliberate: sums with a double constant are rounded back to single
// precision where content placement was tuned against them, so that quads
// land on the same pixels.
#include <cmath>
#include <utility>

#include "engine/math/angles.h"
#include "engine/math/screen_metrics.h"
#include "engine/render/graphics.h"
#include "engine/util/log.h"

namespace {

// The screen size is turned into float here once, so the builders do not mix integer sizes into
// their products.
struct Screen {
    float w;
    float h;
    float wOverH;
    float hOverW;
    float invW;
    float invH;
};

Screen CurrentScreen()
{
    const math::ScreenMetrics& m = math::GetScreenMetrics();
    return Screen{static_cast<float>(m.width), static_cast<float>(m.height), m.widthOverHeight, m.heightOverWidth,
                  m.invWidth, m.invHeight};
}

// Positions are final pixels: with z at 0 and rhw at 1 the vertex is already transformed and gets
// no perspective.
void SetVertex(ScreenVertex& vertex, float x, float y, uint32_t colour, float u, float v)
{
    vertex.x = x;
    vertex.y = y;
    vertex.z = 0.0f;
    vertex.rhw = 1.0f;
    vertex.colour = colour;
    vertex.u = u;
    vertex.v = v;
}

// floor(float(value + 0.5)), the pixel snap of the builders.
float SnapPixel(float value)
{
    // Halves go up, so 2.5 gives 3 and -2.5 gives -2. The sum is rounded to float before the
    // floor, so even the largest float below 0.5 gives 1.
    return std::floor(static_cast<float>(value + 0.5));
}

} // namespace

uint32_t Graphics::BuildQuad(const math::Vec2& position, const math::Vec2& size, const math::Vec2& uvTopLeft,
                             const math::Vec2& uvBottomRight, uint32_t colour, ScreenVertex* out)
{
    return BuildQuadColours(position, size, uvTopLeft, uvBottomRight, colour, colour, colour, colour, out);
}

// Position and size are fractions of the screen. The caller provides room for six vertices in out,
// two triangles that share the diagonal from top-left to bottom-right.
uint32_t Graphics::BuildQuadColours(const math::Vec2& position, const math::Vec2& size, const math::Vec2& uvTopLeft,
                                    const math::Vec2& uvBottomRight, uint32_t colourTopLeft, uint32_t colourTopRight,
                                    uint32_t colourBottomRight, uint32_t colourBottomLeft, ScreenVertex* out)
{
    const Screen s = CurrentScreen();
    float left0, top0, quadWidth, quadHeight;
    if (PixelSnap) {
        left0 = SnapPixel(s.w * position.x);
        top0 = SnapPixel(s.h * position.y);
        // The far edge is snapped and the size derived from it, so that quads which touch still
        // touch after snapping. With a left edge at 10.4 pixels and a width of 10.2, the edges
        // snap to 10 and 21 and the width becomes 11; snapping the width alone would give 10 and
        // leave a gap before a neighbour starting at 20.6.
        quadWidth = SnapPixel(s.w * (position.x + size.x)) - left0;
        quadHeight = SnapPixel(s.h * (position.y + size.y)) - top0;
    } else {
        left0 = s.w * position.x;
        top0 = s.h * position.y;
        quadWidth = s.w * size.x;
        quadHeight = s.h * size.y;
    }
    // Half a pixel back so that texel centres fall on pixel centres.
    const float left = static_cast<float>(left0 - 0.5) + BorderX;
    const float top = static_cast<float>(top0 - 0.5) + BorderY;
    // The half pixel comes off in double and the result is rounded to float before the border is
    // added; regrouping the terms can change the last bit.
    const float right = static_cast<float>(left0 + quadWidth - 0.5) + BorderX;
    const float bottom = static_cast<float>(top0 + quadHeight - 0.5) + BorderY;
    const float u0 = uvTopLeft.x, v0 = uvTopLeft.y;
    const float u1 = uvBottomRight.x, v1 = uvBottomRight.y;
    // Both triangles run clockwise on screen. Keep that when reordering, or culling may drop one
    // of them.
    SetVertex(out[0], left, bottom, colourBottomLeft, u0, v1);
    SetVertex(out[1], left, top, colourTopLeft, u0, v0);
    SetVertex(out[2], right, bottom, colourBottomRight, u1, v1);
    SetVertex(out[3], right, top, colourTopRight, u1, v0);
    SetVertex(out[4], right, bottom, colourBottomRight, u1, v1);
    SetVertex(out[5], left, top, colourTopLeft, u0, v0);
    return kQuadVertexCount;
}

uint32_t Graphics::BuildQuadByMode(int32_t mode, const math::Vec2& position, const math::Vec2& size,
                                   const math::Vec2& uvTopLeft, const math::Vec2& uvBottomRight, uint32_t colour,
                                   ScreenVertex* out)
{
    // Swapping the two texture corners mirrors u and v together, which is a half turn; the
    // rectangle on screen stays the same.
    if (mode == 2)
        return BuildQuad(position, size, uvBottomRight, uvTopLeft, colour, out);
    // Any mode other than 1, 2 or 3 is drawn upright.
    if (mode != 1 && mode != 3)
        return BuildQuad(position, size, uvTopLeft, uvBottomRight, colour, out);

    // A quarter turn: the picture's width runs down the screen and its height
    // across it, each corrected for the screen's aspect.
    const Screen s = CurrentScreen();
    math::Vec2 a = uvTopLeft;
    math::Vec2 b = uvBottomRight;
    // Without the swap (mode 3) the picture's top-left lands on the screen's bottom-left, a
    // counter-clockwise turn. With it (mode 1) the picture's top-left lands on the screen's
    // top-right, a clockwise turn.
    if (mode == 1)
        std::swap(a, b);
    const math::Vec2 topLeft(position.x, position.y);
    // On a 1000 by 500 screen a size.x of 0.1 is 100 pixels; times 2 it becomes 0.2 of the height,
    // again 100 pixels.
    const math::Vec2 bottomLeft(position.x, position.y + size.x * s.wOverH);
    const math::Vec2 topRight(position.x + size.y * s.hOverW, position.y);
    const math::Vec2 corners[4] = {topLeft, bottomLeft, topRight, math::Vec2(topRight.x, bottomLeft.y)};
    const math::Vec2 uvs[4] = {math::Vec2(b.x, a.y), math::Vec2(a.x, a.y), math::Vec2(b.x, b.y), math::Vec2(a.x, b.y)};
    const uint32_t colours[4] = {colour, colour, colour, colour};
    // This path does not look at PixelSnap, so quarter turns are not snapped to whole pixels.
    return BuildQuadFromCorners(corners, uvs, colours, out);
}

// Corners are screen fractions and need not form a rectangle. Null uvs show the whole texture and
// null colours give opaque white; otherwise each array holds four entries in corner order.
uint32_t Graphics::BuildQuadFromCorners(const math::Vec2 corners[4], const math::Vec2* uvs, const uint32_t* colours,
                                        ScreenVertex* out)
{
    static const math::Vec2 kUnitUvs[4] = {math::Vec2(0, 0), math::Vec2(0, 1), math::Vec2(1, 0), math::Vec2(1, 1)};
    static const uint32_t kWhite[4] = {0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu};
    if (!uvs)
        uvs = kUnitUvs;
    if (!colours)
        colours = kWhite;
    const Screen s = CurrentScreen();
    // Corner order: top-left, bottom-left, top-right, bottom-right.
    static const int kOrder[6] = {1, 0, 3, 2, 3, 0};
    for (int i = 0; i < 6; ++i) {
        // Gives the same vertex order as BuildQuadColours, with corners 0 and 3 used twice for the
        // shared diagonal.
        const int c = kOrder[i];
        const float x = static_cast<float>(corners[c].x * s.w - 0.5) + BorderX;
        const float y = static_cast<float>(corners[c].y * s.h - 0.5) + BorderY;
        SetVertex(out[i], x, y, colours[c], uvs[c].x, uvs[c].y);
    }
    return kQuadVertexCount;
}

// Turns the quad about its centre, counter-clockwise on screen for positive degrees. Unlike the
// upright builders it neither snaps nor takes off half a pixel.
uint32_t Graphics::BuildRotatedQuad(const math::Vec2& centre, const math::Vec2& size, float degrees,
                                    const math::Vec2& uvTopLeft, const math::Vec2& uvBottomRight, uint32_t colour,
                                    ScreenVertex* out)
{
    const Screen s = CurrentScreen();
    // The engine's own truncated constants, not exact pi / 180 and pi / 2.
    const float angle = static_cast<float>(degrees * 0.01745);
    const float sine = std::sin(angle);
    // The cosine is the sine a quarter turn further on. At 90 degrees the angle is 1.5705 and the
    // cosine comes out near 0.0003 instead of 0, so the quad stops a hair short of a true quarter
    // turn.
    const float cosine = static_cast<float>(std::sin(angle + 1.57079));
    const float hx = 0.5f * size.x;
    const float hy = 0.5f * size.y;

    // sx and sy are the signs of the corner's offset from the centre.
    auto place = [&](ScreenVertex& vertex, float sx, float sy, float u, float v) {
        const float dx = sx * hx;
        const float dy = sy * hy;
        // An offset that crosses from one axis to the other is rescaled by the aspect, since x is
        // a fraction of the width and y of the height. Without this the quad would skew as it
        // turns on a screen that is not square.
        const float x = centre.x + dx * cosine + dy * sine * s.hOverW;
        const float y = centre.y - dx * sine * s.wOverH + dy * cosine;
        SetVertex(vertex, x * s.w + BorderX, y * s.h + BorderY, colour, u, v);
    };
    const float u0 = uvTopLeft.x, v0 = uvTopLeft.y;
    const float u1 = uvBottomRight.x, v1 = uvBottomRight.y;
    place(out[0], -1, -1, u0, v0);
    place(out[1], +1, -1, u1, v0);
    place(out[2], +1, +1, u1, v1);
    place(out[3], -1, -1, u0, v0);
    place(out[4], +1, +1, u1, v1);
    place(out[5], -1, +1, u0, v1);
    return kQuadVertexCount;
}

uint32_t Graphics::BuildLineQuad(const math::Vec2& from, const math::Vec2& to, float thickness, uint32_t colourA,
                                 uint32_t colourB, const math::Vec2& uvA, const math::Vec2& uvB, ScreenVertex* out)
{
    const Screen s = CurrentScreen();
    // The normal is the line's direction turned by a quarter, taken in screen fractions.
    math::Vec2 normal(from.y - to.y, to.x - from.x);
    normal.Normalize();
    // Thickness is measured in screen widths on both axes.
    const float ox = s.w * thickness * normal.x;
    // The offset goes to both sides of the line, so thickness is half the drawn width: 0.002 on a
    // screen 1000 pixels wide moves each edge by 2 pixels.
    const float oy = s.w * thickness * normal.y;
    const float fx = s.w * from.x, fy = s.h * from.y;
    const float tx = s.w * to.x, ty = s.h * to.y;
    const float bx = static_cast<float>(BorderX);
    const float by = static_cast<float>(BorderY);
    SetVertex(out[0], (fx - ox) + bx, (fy - oy) + by, colourB, uvA.x, uvB.y);
    SetVertex(out[1], (tx + ox) + bx, (ty + oy) + by, colourB, uvB.x, uvA.y);
    SetVertex(out[2], (fx + ox) + bx, (fy + oy) + by, colourA, uvB.x, uvB.y);
    SetVertex(out[3], (fx - ox) + bx, (fy - oy) + by, colourB, uvA.x, uvB.y);
    SetVertex(out[4], (tx - ox) + bx, (ty - oy) + by, colourA, uvA.x, uvA.y);
    SetVertex(out[5], (tx + ox) + bx, (ty + oy) + by, colourA, uvB.x, uvA.y);
    return kQuadVertexCount;
}

uint32_t Graphics::BuildLine(const math::Vec2& from, const math::Vec2& to, float thickness, uint32_t colourA,
                             uint32_t colourB, ScreenVertex* out)
{
    // With v fixed at 0.5 and u going from 0 to 1 across the thickness, the line shows the
    // texture's middle row from edge to edge.
    return BuildLineQuad(from, to, thickness, colourA, colourB, math::Vec2(0.0f, 0.5f), math::Vec2(1.0f, 0.5f), out);
}

void Graphics::RotateVector(math::Vec2& v, float radians)
{
    math::RotateVector(v, radians);
}

// Rotates as if x were first stretched by k to match y, then squeezed back. With k at 2, a quarter
// turn takes (0.1, 0) to (0, 0.2).
void Graphics::RotateVectorAspect(math::Vec2& v, float radians, float aspect, bool useScreenAspect)
{
    const float k = useScreenAspect ? aspect * CurrentScreen().wOverH : aspect;
    // k is a divisor below, so the vector is left unchanged.
    if (k == 0.0f) {
        LOG_MSG(util::MSG_ERROR, "graphics") << "RotateVectorAspect with a zero aspect";
        return;
    }
    const float c = std::cos(radians);
    const float sn = std::sin(radians);
    const float x = v.x * c - v.y * sn / k;
    // Needs the old v.x, which is why both results are computed before either is stored.
    const float y = k * v.x * sn + v.y * c;
    v.x = x;
    v.y = y;
}

void Graphics::SnapToPixel(math::Vec2& v)
{
    const Screen s = CurrentScreen();
    // On a width of 1000, 0.1234 becomes 123.4, then 123, then 0.123.
    v.x = SnapPixel(v.x * s.w) * s.invW;
    v.y = SnapPixel(v.y * s.h) * s.invH;
}

// Converts a horizontal place and width from fractions of the source to fractions of the target,
// with the source centred at its own pixel size. On false nothing has been written.
bool Graphics::FitToWidth(float sourceWidth, float sourceHeight, float targetWidth, float targetHeight, float* x,
                          float* width, float threshold)
{
    if (!x && !width)
        return false;
    if (sourceWidth == 0.0f || sourceHeight == 0.0f || targetWidth == 0.0f || targetHeight == 0.0f)
        return false;
    if (sourceWidth == targetWidth && sourceHeight == targetHeight)
        return false;
    const float sourceAspect = sourceWidth / sourceHeight;
    const float targetAspect = targetWidth / targetHeight;
    // Written as a negation so that a NaN difference also counts as no change.
    if (!(std::fabs(sourceAspect - targetAspect) > threshold))
        return false;
    const float r = sourceWidth / targetWidth;
    // From a source 800 wide to a target 1000 wide, 0 becomes 0.1 and 1 becomes 0.9. A wider
    // source gives a negative shift and overhangs both sides equally.
    if (x)
        *x = static_cast<float>(r * *x + (targetWidth - sourceWidth) * 0.5 / targetWidth);
    if (width)
        *width = *width * r;
    return true;
}

bool Graphics::FitRectToWidth(float sourceWidth, float sourceHeight, float targetWidth, float targetHeight,
                              math::Vec2& position, math::Vec2& size, float threshold)
{
    float x = position.x;
    float w = size.x;
    // Only the horizontal values are passed on; position.y and size.y are never changed.
    if (!FitToWidth(sourceWidth, sourceHeight, targetWidth, targetHeight, &x, &w, threshold))
        return false;
    position.x = x;
    size.x = w;
    return true;
}
