// The rendering and measuring pass of Font: laid-out lines become quads in
// the shared vertex batch, drawn through Graphics one batch at a time.
#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/math/screen_metrics.h"
#include "engine/render/fonts/font.h"
#include "engine/render/fonts/glyph_animation.h"
#include "engine/render/graphics.h"

namespace {

// Lies far outside any screen, so the first glyph replaces all four bounds.
constexpr float kBoundsStart = 1000000.0f;

ScreenVertex* VertexBatch()
{
    // Allocated on first use and shared by all fonts. Each pass fills it from the start, so a pass
    // has to draw its vertices before another one begins.
    static const std::unique_ptr<ScreenVertex[]> batch = std::make_unique<ScreenVertex[]>(Font::kBatchCapacity);
    return batch.get();
}

// The integer part of channel x factor, low 8 bits kept; factors above 1
// therefore wrap, as content tuned against that expects.
uint32_t ScaleChannel(uint32_t channel, float factor)
{
    const double scaled = static_cast<double>(channel) * static_cast<double>(factor);
    // Converting a double outside the int32 range is undefined, so such products, infinities and
    // NaN give 0. Within the range, 200 times 1.5 is 300, which wraps to 44.
    if (!std::isfinite(scaled) || std::fabs(scaled) >= 2147483648.0)
        return 0;
    return static_cast<uint32_t>(static_cast<int32_t>(scaled)) & 0xFFu;
}

// The draw colour with its red, green and blue multiplied by the highlight
// colour's; the draw colour's alpha is kept.
uint32_t HighlightOf(uint32_t colour, uint32_t highlight)
{
    uint32_t out = colour & 0xFF000000u;
    // Shifts 0, 8 and 16 visit blue, green and red. White under a highlight of 0xFFFFFF00 becomes
    // yellow, since its blue is multiplied by 0.
    for (int shift = 0; shift <= 16; shift += 8) {
        const uint32_t a = (colour >> shift) & 0xFFu;
        const uint32_t b = (highlight >> shift) & 0xFFu;
        out |= (a * b / 255u) << shift;
    }
    return out;
}

// The border is added only here, at the last moment; the pen, the boxes and the bounds are all
// kept without it.
void SetGlyphVertex(ScreenVertex& vertex, float x, float y, uint32_t colour, float u, float v)
{
    vertex.x = x + static_cast<float>(Graphics::BorderX);
    vertex.y = y + static_cast<float>(Graphics::BorderY);
    vertex.z = 0.0f;
    vertex.rhw = 1.0f;
    vertex.colour = colour;
    vertex.u = u;
    vertex.v = v;
}

} // namespace

uint32_t Font::Tint(uint32_t colour) const
{
    const uint32_t r = ScaleChannel((colour >> 16) & 0xFFu, colourMultiplier[0]);
    const uint32_t g = ScaleChannel((colour >> 8) & 0xFFu, colourMultiplier[1]);
    const uint32_t b = ScaleChannel(colour & 0xFFu, colourMultiplier[2]);
    const uint32_t a = ScaleChannel(colour >> 24, colourMultiplier[3]);
    return (a << 24) | (r << 16) | (g << 8) | b;
}

// Walks the chosen lines with a pen, letting markup glyphs change state and turning the others
// into quads. Measuring runs the same walk with `draw` false, so the bounds match what drawing
// would give, but no vertices are written and the animation is not called.
void Font::RenderLines(const math::Vec2& position, const math::Vec2& box, uint32_t colour, TextLine* lines,
                       FontGlyph* const* glyphs, int32_t lineCount, int32_t /*charCount*/, uint32_t flags, bool draw)
{
    if (lineCount < 1) {
        minX = minY = maxX = maxY = 0.0f;
        return;
    }
    const FontGlyph* space = Glyph(u' ');
    const uint32_t drawColour = Tint(colour);
    const uint32_t highlight = Tint(HighlightOf(colour, highlightColour));
    uint32_t current = drawColour;
    // The markup state lives outside the line loop, so a highlight or colour opened on one line
    // carries on to the next. Marks on lines before the drawn range are not seen.
    bool highlighted = false;
    bool alternate = false;
    bool colourPending = false;
    ScreenVertex* batch = VertexBatch();
    uint32_t vertexCount = 0;
    int32_t glyphCount = 0;

    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    const float screenW = static_cast<float>(screen.width);
    const float screenH = static_cast<float>(screen.height);
    const float x0 = position.x * screenW;
    float y0 = position.y * screenH;
    const float boxW = box.x * screenW;
    const float boxH = box.y * screenH;
    const float lineStep = static_cast<float>(lineSpacing + static_cast<int32_t>(height));
    minX = minY = kBoundsStart;
    maxX = maxY = -kBoundsStart;

    // Counts all lines, even when only a range is drawn, so the range keeps its place in the
    // block. Three lines with a step of 20 at scale 0.5 make 30 pixels; centred in a box of 100
    // they start 35 down.
    const float blockHeight = lineStep * static_cast<float>(lineCount) * scale;
    if (flags & kAlignMiddle)
        y0 += (boxH - blockHeight) * 0.5f;
    else if (flags & kAlignBottom)
        y0 += boxH - blockHeight;
    y0 += static_cast<float>(yOffset);

    // Indices count from 0, so 1 starts at the second line. Clamping keeps both ends inside the
    // array: with five lines, a last line of 9 becomes 4. If the first ends up after the last,
    // nothing is drawn.
    const int32_t from = std::clamp(firstLine > 0 ? firstLine : 0, 0, lineCount - 1);
    const int32_t to = std::clamp(lastLine > 0 ? lastLine : lineCount - 1, 0, lineCount - 1);

    for (int32_t k = from; k <= to; ++k) {
        TextLine& line = lines[k];
        float pen = x0;
        if (flags & kAlignCentre)
            pen += (boxW - scale * line.width) * 0.5f;
        else if (flags & kAlignRight)
            pen += boxW - scale * line.width;
        line.x = pen;
        // The unscaled step is right here because FlushQuads scales the finished quads. The place
        // is stored in the line for the underline pass below.
        line.y = y0 + static_cast<float>(k) * lineStep;
        // Rounds down unless the fraction is at least 0.75: 10.7 gives 10 and 10.75 gives 11.
        const float y = snap ? std::floor(line.y + 0.25f) : line.y;

        for (int32_t i = line.first; i < line.end; ++i) {
            const FontGlyph* glyph = glyphs[i];
            if (!glyph)
                continue;
            switch (glyph->code) {
            case kMarkupTab:
                pen = NextTabStop(pen); // tab stops count from the screen's left edge
                continue;
            case kMarkupLineFeed:
                continue;
            case kMarkupAltTexture:
                if (draw) {
                    // A batch is drawn with one texture, so the quads gathered so far must go out
                    // before the switch.
                    if (vertexCount > 0)
                        FlushQuads(batch, vertexCount, alternate);
                    vertexCount = 0;
                    alternate = !alternate;
                }
                continue;
            case kMarkupHighlight:
                highlighted = !highlighted;
                // Closing a highlight returns to the draw colour, even if a palette colour was in
                // force before it opened.
                current = highlighted ? highlight : drawColour;
                continue;
            case kMarkupPaletteColour:
                // The mark works in pairs: the first reads a number and sets the colour, the
                // second ends it.
                if (colourPending) {
                    colourPending = false;
                    current = drawColour;
                } else {
                    // The digits read are skipped whether or not they name a
                    // palette entry, as the layout measured the line without
                    // them; only a valid number changes the colour.
                    colourPending = true;
                    const ColourIndexParse parse = ParseColourIndex(glyphs, i, line.end);
                    // Skips the digits only; the loop's own increment passes the mark.
                    i += parse.consumed;
                    // The entry gives only red, green and blue. Alpha comes from the draw colour,
                    // so faded text fades in its palette colours as well.
                    if (parse.parsed && parse.index >= 0 && parse.index < static_cast<int32_t>(palette.size()))
                        current = Tint((palette[parse.index] & 0x00FFFFFFu) | (colour & 0xFF000000u));
                }
                continue;
            case kMarkupFixedSpace:
                if (space)
                    pen += static_cast<float>(space->width);
                continue;
            default:
                break;
            }

            float gx = pen + static_cast<float>(glyph->preOffset);
            if (snap)
                gx = std::floor(gx + 0.25f);
            if (draw) {
                // The half-pixel shift lines texels up with pixels where pixel centres lie on
                // whole coordinates. The bounds below are taken without it.
                const float left = gx - 0.5f;
                const float top = y - 0.5f;
                const float right = left + static_cast<float>(glyph->width);
                const float bottom = top + static_cast<float>(glyph->height);
                const float u0 = glyph->u;
                const float v0 = glyph->v;
                const float u1 = u0 + static_cast<float>(glyph->width) / static_cast<float>(textureWidth);
                const float v1 = v0 + static_cast<float>(glyph->height) / static_cast<float>(textureHeight);
                ScreenVertex* quad = batch + vertexCount;
                // Two separate triangles: bottom-left, top-left, bottom-right, then top-right,
                // bottom-right, top-left. The shared corners are written twice because the batch
                // is drawn as a triangle list.
                SetGlyphVertex(quad[0], left, bottom, current, u0, v1);
                SetGlyphVertex(quad[1], left, top, current, u0, v0);
                SetGlyphVertex(quad[2], right, bottom, current, u1, v1);
                SetGlyphVertex(quad[3], right, top, current, u1, v0);
                SetGlyphVertex(quad[4], right, bottom, current, u1, v1);
                SetGlyphVertex(quad[5], left, top, current, u0, v0);
                vertexCount += Graphics::kQuadVertexCount;
                if (animation)
                    animation->OnGlyph(*this, *glyph, lines, k, i, batch, vertexCount);
                // The animation was handed the batch and its count, so the count is capped before
                // it is relied on.
                vertexCount = std::min(vertexCount, kBatchCapacity);
                // Flushes as soon as another quad would not fit. At six vertices a quad, 3333
                // quads fill 19998 of the 20000 places.
                if (vertexCount + Graphics::kQuadVertexCount > kBatchCapacity) {
                    FlushQuads(batch, vertexCount, alternate);
                    vertexCount = 0;
                }
            }
            // A negative offset of a line's last glyph does not shrink the box.
            int32_t advance = glyph->width + glyph->offset;
            // With width 10 and offset -2 the pen moves 8 within a line, but the last glyph still
            // counts its full 10.
            if (glyph->offset < 0 && i == line.end - 1)
                advance = glyph->width;
            minX = std::min(minX, gx);
            minY = std::min(minY, y);
            maxX = std::max(maxX, gx + static_cast<float>(advance));
            maxY = std::max(maxY, y + static_cast<float>(glyph->height));
            ++glyphCount;
            // The pen advances from its own unsnapped place, not from gx, so rounding does not
            // build up along the line.
            pen += static_cast<float>(advance);
        }
    }

    if (vertexCount > 0)
        FlushQuads(batch, vertexCount, alternate);
    // Without a visible glyph the bounds still hold their huge starting values, which a measuring
    // caller would take for a size.
    if (glyphCount == 0)
        minX = minY = maxX = maxY = 0.0f;

    if (!draw || !underline)
        return;
    // Only the lines drawn in this pass have their places written.
    uint32_t count = 0;
    for (int32_t k = from; k <= to; ++k) {
        const TextLine& line = lines[k];
        // The line sits three quarters down the line height, 15 pixels for a height of 20, and is
        // one pixel thick. The glyph quads are already drawn, so the batch is filled again from
        // its start.
        const math::Vec2 at(line.x / screenW, (line.y + static_cast<float>(height) * 0.75f) / screenH);
        count += Graphics::BuildQuad(at, math::Vec2(line.width / screenW, 1.0f / screenH), math::Vec2(0.0f, 0.0f),
                                     math::Vec2(1.0f, 1.0f), 0xFF000000u, batch + count);
    }
    if (Graphics* graphics = Graphics::Get()) {
        // With no texture bound, the quads show their plain vertex colour, opaque black.
        graphics->SetTexture(0, nullptr);
        graphics->DrawArray(batch, count, kPrimTriangleList);
    }
}

void Font::FlushQuads(ScreenVertex* batch, uint32_t& vertexCount, bool alternate)
{
    Graphics* graphics = Graphics::Get();
    if (!graphics)
        return;
    if (TextToCache)
        graphics->SetRenderState(kRsColourWrite, 7); // red, green and blue only
    BindTexture(alternate);
    const math::Vec2 boundsMin(minX, minY);
    const math::Vec2 boundsMax(maxX, maxY);
    // The animation sees the quads before scaling and rotation, in the same unscaled pixels as the
    // bounds but with the border included.
    if (animation) {
        animation->OnBatch(*this, boundsMin, boundsMax, batch, vertexCount);
        vertexCount = std::min(vertexCount, kBatchCapacity);
    }

    const bool scaled = scale < 0.99999f || scale > 1.00001f;
    const bool rotated = rotation < -math::kEpsilon || rotation > math::kEpsilon;
    if (scaled || rotated) {
        const math::Vec2 border(static_cast<float>(Graphics::BorderX), static_cast<float>(Graphics::BorderY));
        // The middle of the box after scaling about its top-left: bounds from 100 to 300 at scale
        // 0.5 shrink to 100 to 200, with the centre at 150. Scaling therefore has to come before
        // rotation in the loop.
        const math::Vec2 centre = boundsMin + (boundsMax - boundsMin) * (scale * 0.5f);
        // Turns the angle round: a rotation of 90 gives 270, which carries a point right of the
        // centre to above it, so positive values turn counter-clockwise on screen.
        const float angle = (360.0f - rotation) * math::kDegToRad;
        const float cosA = std::cos(angle);
        const float sinA = std::sin(angle);
        for (uint32_t i = 0; i < vertexCount; ++i) {
            // The bounds hold no border, so it is taken off before the transform and added back
            // afterwards; otherwise the text would drift by an amount depending on the border.
            math::Vec2 p(batch[i].x - border.x, batch[i].y - border.y);
            if (scaled)
                p = (p - boundsMin) * scale + boundsMin;
            if (rotated) {
                const math::Vec2 d = p - centre;
                p = centre + math::Vec2(d.x * cosA - d.y * sinA, d.x * sinA + d.y * cosA);
            }
            batch[i].x = p.x + border.x;
            batch[i].y = p.y + border.y;
        }
    }
    graphics->DrawArray(batch, vertexCount, kPrimTriangleList);
    // Restores writing of all channels, so that later draws can change the target's alpha again.
    if (TextToCache)
        graphics->SetRenderState(kRsColourWrite, 255);
}
