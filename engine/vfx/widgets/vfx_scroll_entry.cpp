/*
 * Lays out and draws one entry of the strip as a four-cornered shape with a mirror image below it.
 * Layout computes the corners the entry should have from its index, the strip's position and the
 * sizes held by the strip; Update moves the drawn corners towards them, so a change of side is
 * seen as a glide. The base class draws outlines only, while the image entry fills both shapes
 * with its picture through a small grid of triangles. Each entry keeps a reference to its strip,
 * which has to outlive it.
 */
#include "engine/vfx/widgets/vfx_scroll_entry.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/dd/dd_man.h"
#include "engine/math/screen_metrics.h"
#include "engine/render/graphics.h"
#include "engine/vfx/widgets/vfx_scroll_data.h"

namespace vfx {

namespace {

// The picture's grid: rows down the quad, columns across it.
constexpr int32_t kGridRows = 10;
constexpr int32_t kGridColumns = 4;
constexpr int32_t kGridVertices = kGridRows * kGridColumns;
// 9 by 3 cells of two triangles each make 162 indices over 40 vertices.
constexpr int32_t kGridIndices = (kGridRows - 1) * (kGridColumns - 1) * 6;
constexpr float kReflectionDropPixels = 10.0f;

// Outline colours by side, of the quad and of its mirror image.
constexpr uint32_t kOutline[3] = {0xFFFF0000u, 0xFF00FF00u, 0xFFFFFFFFu};
constexpr uint32_t kMirrorOutline[3] = {0x32FF0000u, 0x3200FF00u, 0x32FFFFFFu};

const uint16_t* GridIndices()
{
    // Built on the first call and kept, since the grid's topology is the same for every quad.
    static const auto indices = [] {
        std::array<uint16_t, kGridIndices> out{};
        int32_t n = 0;
        for (int32_t k = 0; k < kGridColumns - 1; ++k) {
            for (int32_t r = 0; r < kGridRows - 1; ++r) {
                const auto v = static_cast<uint16_t>(k + kGridColumns * r);
                // Two triangles per cell that share a diagonal. The cell at column 1, row 2 starts
                // at vertex 9 and gives 9, 14, 13 and 9, 10, 14.
                for (int32_t step : {0, kGridColumns + 1, kGridColumns, 0, 1, kGridColumns + 1})
                    out[n++] = static_cast<uint16_t>(v + step);
            }
        }
        return out;
    }();
    return indices.data();
}

math::Vec2 Lerp(const math::Vec2& a, const math::Vec2& b, float t) { return a + (b - a) * t; }

// Fills the grid over the quad from its `near` edge (t = 0) to its `far`
// edge (t = 1), each row in the colour the row's number picks; the texture
// runs from vMin at t = 0 to vMax at t = 1.
template <typename RowColour>
void BuildGrid(ScreenVertex* out, const math::Vec2& nearLeft, const math::Vec2& nearRight, const math::Vec2& farLeft,
               const math::Vec2& farRight, const math::Vec2& uvMin, const math::Vec2& uvMax,
               const math::Vec2& offset, float scale, RowColour rowColour)
{
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    const float w = static_cast<float>(screen.width);
    const float h = static_cast<float>(screen.height);
    for (int32_t r = 0; r < kGridRows; ++r) {
        // Dividing by one less than the number of rows puts the first row exactly on the near edge
        // and the last on the far edge.
        const float t = static_cast<float>(r) / (kGridRows - 1);
        const math::Vec2 left = Lerp(nearLeft, farLeft, t);
        const math::Vec2 right = Lerp(nearRight, farRight, t);
        for (int32_t k = 0; k < kGridColumns; ++k) {
            const float s = static_cast<float>(k) / (kGridColumns - 1);
            const math::Vec2 p = Lerp(left, right, s);
            ScreenVertex& v = out[r * kGridColumns + k];
            // From screen fractions to pixels: the view offset and scale are applied first, then
            // the screen size, and the border is added unscaled.
            v.x = (p.x - offset.x) * scale * w + static_cast<float>(Graphics::BorderX);
            v.y = (p.y - offset.y) * scale * h + static_cast<float>(Graphics::BorderY);
            v.z = 0.0f;
            // With the same rhw everywhere the texture is stretched linearly within each triangle.
            // The many small cells keep that from showing as a bend along one long diagonal of a
            // trapezoid.
            v.rhw = 1.0f;
            v.colour = rowColour(r);
            v.u = uvMin.x + s * (uvMax.x - uvMin.x);
            v.v = uvMin.y + t * (uvMax.y - uvMin.y);
        }
    }
}

void Outline(const math::Vec2 quad[4], const math::Vec2& offset, float scale, uint32_t colour)
{
    dd::DdMan& dd = dd::DdMan::Instance();
    // The remainder closes the shape, joining corner 3 back to corner 0.
    for (int32_t i = 0; i < 4; ++i)
        dd.AddLine2D((quad[i] - offset) * scale, (quad[(i + 1) % 4] - offset) * scale, colour);
}

} // namespace

VFXScrollEntry::VFXScrollEntry(VFXScrollData& strip)
    : owner(strip)
    , reflectionOffset(0.0f, kReflectionDropPixels * math::GetScreenMetrics().invHeight)
{
}

void VFXScrollEntry::SetIndex(int32_t i)
{
    index = i;
    Layout();
}

void VFXScrollEntry::SetPosition(float p)
{
    // Runs even for an unchanged position, so that new sizes, spacing or area in the strip reach
    // the target corners on its next update.
    position = p;
    Layout();
}

void VFXScrollEntry::Layout()
{
    // Just past a third of the way to the next entry, that one takes the middle.
    constexpr float kMiddleBias = 0.33f;
    const math::Vec2& size = owner.entrySize;
    // With partial movement, position 0.6 gives 0.93 and keeps entry 0 in the middle with fraction
    // 0.6, while 0.7 gives 1.03 and puts entry 1 there with fraction -0.3.
    const float middle = std::trunc(owner.partialMovement ? position + kMiddleBias : position);
    const float fraction = owner.partialMovement ? position - middle : 0.0f;
    const auto at = static_cast<float>(index);
    const math::Vec2 centre = (owner.areaMin + owner.areaMax) * 0.5f;
    // The whole row shifts by the fraction. Entry 1 sits one spacing left of entry 0, so the
    // change from 0.6 to -0.3 as the middle passes on continues the same slide to the right.
    const float cx = centre.x + owner.spacing * fraction;
    const float cy = centre.y;
    math::Vec2* t = targetCorners;
    if (middle == at) {
        side = kMiddle;
        const float half = size.x * 0.5f;
        const float halfH = size.y * 0.5f;
        t[kTopLeft] = math::Vec2(cx - half, cy - halfH);
        t[kBottomLeft] = math::Vec2(cx - half, cy + halfH);
        t[kBottomRight] = math::Vec2(cx + half, cy + halfH);
        t[kTopRight] = math::Vec2(cx + half, cy - halfH);
        return;
    }
    const float w = owner.sideScale.x * size.x;
    const float h = owner.sideScale.y * size.y;
    // Centres the shorter edge on the full height: a height of 0.8 at side scale 0.5 gives h = 0.4
    // and 0.2 above and below it.
    const float inset = (size.y - h) * 0.5f;
    const float top = cy - size.y * 0.5f;
    // Signed distance from the middle in slots: positive for smaller indices, which go right, and
    // negative for larger ones.
    const float slots = (middle - at) * owner.spacing;
    // The edge nearer the middle is the shorter one.
    if (middle > at) {
        side = kRight;
        const float x0 = cx + slots;
        t[kTopLeft] = math::Vec2(x0, top + inset);
        t[kBottomLeft] = math::Vec2(x0, top + inset + h);
        t[kBottomRight] = math::Vec2(x0 + w, top + size.y);
        t[kTopRight] = math::Vec2(x0 + w, top);
    } else {
        side = kLeft;
        // Starts half a full width further left than a right-hand entry would. At a side scale of
        // 0.5 the shape then ends at cx + slots, mirroring the other side.
        const float x0 = cx - size.x * 0.5f + slots;
        t[kTopLeft] = math::Vec2(x0, top);
        t[kBottomLeft] = math::Vec2(x0, top + size.y);
        t[kBottomRight] = math::Vec2(x0 + w, top + inset + h);
        t[kTopRight] = math::Vec2(x0 + w, top + inset);
    }
}

void VFXScrollEntry::Update(float dt)
{
    const float step = owner.cornerSpeed * dt;
    for (int32_t i = 0; i < 4; ++i) {
        const math::Vec2 d = targetCorners[i] - corners[i];
        const float distance = std::sqrt(math::Dot(d, d));
        // Each corner travels in a straight line by at most one step and takes the target itself
        // once it is nearer than that, so it does not overshoot.
        corners[i] = distance < step ? targetCorners[i] : corners[i] + d * (step / distance);
    }
}

bool VFXScrollEntry::HitTest(const math::Vec2& point) const
{
    // The lower of the two top corners and the higher of the two bottom ones bound the hit area,
    // so the slanted strips of a trapezoid above and below it do not count.
    const float top = std::max(corners[kTopLeft].y, corners[kTopRight].y);
    const float bottom = std::min(corners[kBottomLeft].y, corners[kBottomRight].y);
    return point.x >= targetCorners[kTopLeft].x && point.x <= targetCorners[kBottomRight].x && point.y >= top &&
           point.y <= bottom;
}

bool VFXScrollEntry::IsOnScreen(const math::Vec2& offset, float scale) const
{
    auto onScreen = [](float v) { return v >= 0.0f && v <= 1.0f; };
    for (const math::Vec2& corner : corners) {
        const math::Vec2 p = (corner - offset) * scale;
        if (onScreen(p.x) && onScreen(p.y))
            return true;
    }
    // A quad wider than the view can have all corners outside it and still cover it, so one that
    // reaches past both sides also counts.
    return (corners[kTopLeft].x - offset.x) * scale < 0.0f && (corners[kBottomRight].x - offset.x) * scale > 1.0f;
}

void VFXScrollEntry::GetReflection(math::Vec2 out[4]) const
{
    // The picture's bottom edge, moved by the offset, becomes the mirror's top edge.
    out[kTopLeft] = corners[kBottomLeft] + reflectionOffset;
    out[kTopRight] = corners[kBottomRight] + reflectionOffset;
    // Each side is continued by its own length: an edge from 0.2 to 0.6 with an offset of 0.01 is
    // mirrored from 0.61 to 1.01. A trapezoid's mirror thus keeps its uneven sides.
    out[kBottomLeft] = out[kTopLeft] + (corners[kBottomLeft] - corners[kTopLeft]);
    out[kBottomRight] = out[kTopRight] + (corners[kBottomRight] - corners[kTopRight]);
}

void VFXScrollEntry::Render(const math::Vec2& offset, float scale)
{
    math::Vec2 mirror[4];
    GetReflection(mirror);
    Outline(corners, offset, scale, kOutline[side]);
    Outline(mirror, offset, scale, kMirrorOutline[side]);
}

void VFXScrollImageEntry::Update(float dt)
{
    // The corners travel first, then the sprite's own tick runs.
    VFXScrollEntry::Update(dt);
    sprite.Tick(dt);
}

void VFXScrollImageEntry::Render(const math::Vec2& offset, float scale)
{
    Graphics* graphics = Graphics::Get();
    if (!graphics || !IsOnScreen(offset, scale) || !sprite.Texture())
        return;
    // One strip's grid at a time, reused for every entry.
    static ScreenVertex vertices[kGridVertices];
    math::Vec2 uvMin;
    math::Vec2 uvMax;
    sprite.GetUV(uvMin, uvMax);
    const auto white = [](int32_t) { return 0xFFFFFFFFu; };
    BuildGrid(vertices, corners[kTopLeft], corners[kTopRight], corners[kBottomLeft], corners[kBottomRight], uvMin,
              uvMax, offset, scale, white);
    // Bound once for both draws; the mirror shows the same texture.
    BindTexture();
    // The vertex array is refilled for the mirror right after this, so the draw has to be done
    // with it on return.
    graphics->DrawIndexed(vertices, kGridVertices, GridIndices(), kGridIndices, kPrimTriangleList);

    // Upside down from its far (bottom) edge, brighter away from the picture.
    math::Vec2 mirror[4];
    GetReflection(mirror);
    const auto grey = [](int32_t row) {
        // Row 0, the mirror's bottom edge, gets 10 / 20 * 255 = 127 and row 9, next to the
        // picture, gets 12. The same level goes into red, green and blue under full alpha.
        const auto level = static_cast<uint32_t>(static_cast<float>(kGridRows - row) / 20.0f * 255.0f);
        return 0xFF000000u | level << 16 | level << 8 | level;
    };
    // Near and far are swapped against the first call: the texture's top row lands on the mirror's
    // bottom edge, which turns the picture over without touching its coordinates.
    BuildGrid(vertices, mirror[kBottomLeft], mirror[kBottomRight], mirror[kTopLeft], mirror[kTopRight], uvMin, uvMax,
              offset, scale, grey);
    graphics->DrawIndexed(vertices, kGridVertices, GridIndices(), kGridIndices, kPrimTriangleList);
}

} // namespace vfx
