// The drawing forms of the UI sprite: every one builds its quads into the
// renderer's shared vertex array and draws them with one call.
#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/math/angles.h"
#include "engine/math/screen_metrics.h"
#include "engine/render/graphics.h"
#include "engine/ui/sprites/ui_sprite.h"
#include "engine/util/scoped_restore.h"

namespace ui {

namespace {

using util::ScopedRestore;

} // namespace

// Shared last step of the drawing forms. Blend or filter is switched just around the draw and put
// back, so later draws see the earlier state. additive wins over pointSampling: a sprite with both
// set is drawn with the filter left as it is.
void UISprite::Draw(ScreenVertex* vertices, uint32_t count)
{
    Graphics* graphics = Graphics::Get();
    if (!graphics || count == 0)
        return;
    // Read before the change, because point sampling must go back to the filter that was in force
    // and not to a fixed one.
    const bool linear = graphics->linearFilter;
    if (additive)
        graphics->SetAdditive(true);
    else if (pointSampling)
        graphics->SetLinearFilter(false);
    BindTexture();
    graphics->DrawArray(vertices, count, kPrimTriangleList);
    if (additive)
        graphics->SetDefaultBlend();
    else if (pointSampling)
        graphics->SetLinearFilter(linear);
}

void UISprite::Render()
{
    if (!EnsureTexture())
        return;
    math::Vec2 uv0, uv1;
    GetUV(uv0, uv1);
    ScreenVertex* vertices = Graphics::GetQuadVertices();
    Draw(vertices, Graphics::BuildQuadByMode(quadMode, pos, size, uv0, uv1, colour, vertices));
}

void UISprite::RenderRotated()
{
    if (!EnsureTexture())
        return;
    math::Vec2 uv0, uv1;
    GetUV(uv0, uv1);
    ScreenVertex* vertices = Graphics::GetQuadVertices();
    Draw(vertices, Graphics::BuildRotatedQuad(pos, size, rotation, uv0, uv1, colour, vertices));
}

void UISprite::RenderRotatedCentered()
{
    // RenderRotated takes pos as the centre of the quad, here it is the top left corner. The guard
    // puts pos back when the function returns.
    ScopedRestore<math::Vec2> keep(pos);
    pos = pos + size * 0.5f;
    RenderRotated();
}

// Takes pos as the top left corner and swings the sprite's centre round the pivot by rotation. The
// picture is then drawn upright at the new place, or turned as well. pos and rotation are changed
// only for the duration of the call.
void UISprite::RenderRotatedAbout(const math::Vec2& pivot, bool drawRotated, bool addAngle, float angle)
{
    ScopedRestore<math::Vec2> keepPos(pos);
    ScopedRestore<float> keepRotation(rotation);
    math::Vec2 offset = pos + size * 0.5f - pivot;
    // A centre lying on the pivot has no direction from it, so the sprite's own rotation stands in
    // for that direction below.
    const bool onPivot = offset.x == 0.0f && offset.y == 0.0f;
    Graphics::RotateVector(offset, (360.0f - rotation) * math::kDegToRad);
    const math::Vec2 centre = pivot + offset;
    if (!drawRotated) {
        pos = centre - size * 0.5f;
        Render();
        return;
    }
    pos = centre;
    if (addAngle)
        rotation = angle + (onPivot ? rotation : math::ScreenAngleBetweenPoints(pivot, centre));
    RenderRotated();
}

// Angles within 0.25 degrees of a quarter turn use the plain quad with another quadMode, the rest
// go through the rotated quad: 90.2 becomes mode 3, while 90.3 is drawn rotated. topLeftGiven says
// whether pos is the top left corner or the centre. The angle is normalised in a copy, so rotation
// keeps its value.
void UISprite::RenderQuarterTurn(bool topLeftGiven)
{
    float degrees = rotation;
    math::NormalizeAngle(degrees);
    int32_t mode = -1;
    if (degrees > 359.75f || degrees < 0.25f)
        mode = 0;
    else if (degrees >= 89.75f && degrees <= 90.25f)
        mode = 3;
    else if (degrees >= 179.75f && degrees <= 180.25f)
        mode = 2;
    else if (degrees >= 269.75f && degrees <= 270.25f)
        mode = 1;
    if (mode < 0) {
        if (topLeftGiven)
            RenderRotatedCentered();
        else
            RenderRotated();
        return;
    }
    ScopedRestore<math::Vec2> keepPos(pos);
    ScopedRestore<int32_t> keepMode(quadMode);
    // Render places the quad by its top left corner.
    if (!topLeftGiven)
        pos = pos - size * 0.5f;
    if (mode == 1 || mode == 3) {
        // The turned picture is as wide as the sprite is high and the other
        // way round; moved so that its centre stays where it was.
        const math::ScreenMetrics& screen = math::GetScreenMetrics();
        // Sizes are fractions of the screen, so swapping the sides must go through the aspect
        // ratio. On a 1600 by 900 screen a size of 0.1 by 0.2 is 160 by 180 pixels; turned it is
        // 180 by 160, which is 0.1125 by about 0.178.
        const math::Vec2 turned(size.y * screen.heightOverWidth, size.x * screen.widthOverHeight);
        pos = pos + (size - turned) * 0.5f;
    }
    quadMode = mode;
    Render();
}

void UISprite::RenderClipped(const math::Vec2& min, const math::Vec2& max)
{
    ScreenVertex* vertices = Graphics::GetQuadVertices();
    Draw(vertices, BuildClipped(min, max, vertices));
}

// Returns the number of vertices written to out, 0 when nothing of the sprite is left to draw.
// With a quadMode other than 0 the quad is built whole and the limits are not applied.
uint32_t UISprite::BuildClipped(const math::Vec2& min, const math::Vec2& max, ScreenVertex* out)
{
    if (quadMode != 0) {
        if (!EnsureTexture())
            return 0;
        math::Vec2 uv0, uv1;
        GetUV(uv0, uv1);
        return Graphics::BuildQuadByMode(quadMode, pos, size, uv0, uv1, colour, out);
    }
    // A cheap first rejection. Using the longer side for both axes can only let too much through,
    // and the exact overlap test further down drops the rest.
    const float longest = std::max(size.x, size.y);
    if (pos.x + longest < min.x || pos.y + longest < min.y || pos.x > max.x || pos.y > max.y)
        return 0;
    // The cut fractions are divided by the size, so sides of nearly zero must leave here.
    if (size.x <= math::kEpsilon || size.y <= math::kEpsilon || !EnsureTexture())
        return 0;

    const math::Vec2 from(std::max(pos.x, min.x), std::max(pos.y, min.y));
    const math::Vec2 to(std::min(pos.x + size.x, max.x), std::min(pos.y + size.y, max.y));
    if (to.x <= from.x || to.y <= from.y)
        return 0;
    // Each cut edge takes its texture coordinate along by the cut fraction.
    const math::Vec2 span = uvMax - uvMin;
    // With pos.x 0.2, size.x 0.4, limits 0.3 to 0.5 and a texture window of 0 to 1, the cut starts
    // at 0.1 / 0.4 = 0.25 and ends at 0.3 / 0.4 = 0.75.
    math::Vec2 uv0(uvMin.x + span.x * (from.x - pos.x) / size.x, uvMin.y + span.y * (from.y - pos.y) / size.y);
    math::Vec2 uv1(uvMin.x + span.x * (to.x - pos.x) / size.x, uvMin.y + span.y * (to.y - pos.y) / size.y);
    if (UsesTexelInset()) {
        auto clampUv = [](math::Vec2& uv, const math::Vec2& inset) {
            uv.x = std::clamp(uv.x, inset.x, 1.0f - inset.x);
            uv.y = std::clamp(uv.y, inset.y, 1.0f - inset.y);
        };
        clampUv(uv0, texelInset);
        clampUv(uv1, texelInset);
    }
    if (flipH)
        std::swap(uv0.x, uv1.x);

    // A quad cut at its left or top edge must not be moved onto whole
    // pixels, or the cut edge would wander away from the clip line.
    ScopedRestore<bool> snap(Graphics::PixelSnap);
    if (from.x > pos.x || from.y > pos.y)
        Graphics::PixelSnap = false;
    return Graphics::BuildQuad(from, to - from, uv0, uv1, colour, out);
}

// Fills the area with copies of the sprite at its own size, starting in the top left corner. An
// area of the sprite's size takes a plain draw, and one smaller than the sprite in both directions
// takes a single clipped draw; otherwise tiles are gathered for one call.
void UISprite::RenderTiled(const math::Vec2& from, const math::Vec2& to)
{
    const math::Vec2 area = to - from;
    if (size.x < math::kEpsilon || size.y < math::kEpsilon || area.x < math::kEpsilon || area.y < math::kEpsilon)
        return;
    ScopedRestore<math::Vec2> keepPos(pos);
    pos = from;
    if (math::NearlyEqual(area.x, size.x) && math::NearlyEqual(area.y, size.y)) {
        Render();
        return;
    }
    if (size.x > area.x && size.y > area.y) {
        RenderClipped(from, to);
        return;
    }
    if (!EnsureTexture())
        return;
    math::Vec2 uv0, uv1;
    GetUV(uv0, uv1);
    ScreenVertex* vertices = Graphics::GetQuadVertices();
    uint32_t count = 0;
    for (int32_t row = 0;; ++row) {
        // Worked out from the index and not summed up, so that rounding errors do not grow along
        // the area.
        const float y = from.y + static_cast<float>(row) * size.y;
        // The epsilon keeps rounding from starting one more tile of almost no height at the far
        // edge.
        if (y >= to.y - math::kEpsilon)
            break;
        const float h = std::min(size.y, to.y - y);
        for (int32_t column = 0;; ++column) {
            const float x = from.x + static_cast<float>(column) * size.x;
            if (x >= to.x - math::kEpsilon)
                break;
            // A full vertex array ends the fill: the tiles gathered so far are drawn and no more
            // are added.
            if (count + Graphics::kQuadVertexCount > Graphics::kQuadVertexCapacity) {
                Draw(vertices, count);
                return;
            }
            // The last tile of a row or column shows as much of the picture
            // as is left of its extent.
            const float w = std::min(size.x, to.x - x);
            // For an area 0.25 wide and tiles 0.1 wide, the third tile is 0.05 wide and its
            // texture ends halfway between uv0.x and uv1.x.
            const math::Vec2 uvEnd(uv0.x + (uv1.x - uv0.x) * w / size.x, uv0.y + (uv1.y - uv0.y) * h / size.y);
            count += Graphics::BuildQuad(math::Vec2(x, y), math::Vec2(w, h), uv0, uvEnd, colour, vertices + count);
        }
    }
    Draw(vertices, count);
}

} // namespace ui
