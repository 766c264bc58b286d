// The four glyph animations and their factory.
#include <cmath>

#include "engine/render/fonts/glyph_animation.h"
#include "engine/render/screen_vertex.h"

namespace {

// Slightly below pi, so at full progress the sine is about 0.000003 and a hop ends practically on
// its starting place.
constexpr float kPi = 3.14159f;

// The glyph's six vertices, the last of the batch.
ScreenVertex* GlyphQuad(ScreenVertex* batch, uint32_t vertexCount)
{
    // Needs at least six vertices in the batch; OnGlyph checks this before it calls AnimateGlyph.
    return batch + (vertexCount - 6);
}

FontAnimation* CreateBounce(const std::string& parameters)
{
    return new FontAnimBounce(parameters);
}

FontAnimation* CreateDrop(const std::string& parameters)
{
    return new FontAnimDrop(parameters);
}

FontAnimation* CreateScale(const std::string& parameters)
{
    return new FontAnimScale(parameters);
}

// Both flip keys build the same class and differ only in the direction flag.
FontAnimation* CreateFlipH(const std::string& parameters)
{
    return new FontAnimFlip(parameters, true);
}

FontAnimation* CreateFlipV(const std::string& parameters)
{
    return new FontAnimFlip(parameters, false);
}

} // namespace

// --- Bounce ------------------------------------------------------------------

void FontAnimBounce::AnimateGlyph(GlyphAnim& record, Font&, const FontGlyph&, TextLine*, int32_t, int32_t,
                                  ScreenVertex* batch, uint32_t& vertexCount)
{
    // Half a sine wave: no lift at progress 0 and 1, the full height at 0.5. With height 8,
    // progress 0.25 lifts by about 5.7 pixels. Screen y grows downwards, hence the subtraction
    // below.
    const float lift = std::sin(Progress(record) * kPi) * height;
    ScreenVertex* quad = GlyphQuad(batch, vertexCount);
    for (int i = 0; i < 6; ++i)
        quad[i].y -= lift;
}

void FontAnimBounce::ConfigureKind(const num::ParamSet& parameters)
{
    height = parameters.GetFloat("height", 8.0f);
}

bool FontAnimBounce::IsReversed() const
{
    // The half sine is symmetrical, so turning the progress round would give the same hop.
    return false;
}

// --- Drop --------------------------------------------------------------------

void FontAnimDrop::AnimateGlyph(GlyphAnim& record, Font&, const FontGlyph&, TextLine*, int32_t, int32_t,
                                ScreenVertex* batch, uint32_t& vertexCount)
{
    // Scaling y towards 0, the top edge, moves and squashes the glyph together: at 0.5 a quad from
    // y 300 to 320 is drawn from 150 to 160.
    const float p = Progress(record);
    ScreenVertex* quad = GlyphQuad(batch, vertexCount);
    for (int i = 0; i < 6; ++i)
        quad[i].y *= p;
}

void FontAnimDrop::ConfigureKind(const num::ParamSet&) {}

void FontAnimDrop::WaitGlyph(GlyphAnim& record, Font&, const FontGlyph&, TextLine*, int32_t, int32_t,
                             ScreenVertex* batch, uint32_t& vertexCount)
{
    // Unhidden, the glyph would stand at its final place before it drops in.
    HideWhileWaiting(record, batch, vertexCount);
}

bool FontAnimDrop::RepeatsByDefault() const
{
    return false;
}

// --- Scale -------------------------------------------------------------------

void FontAnimScale::AnimateGlyph(GlyphAnim& record, Font&, const FontGlyph&, TextLine*, int32_t, int32_t,
                                 ScreenVertex* batch, uint32_t& vertexCount)
{
    // The factor runs from 0 to `scale`, not to 1: with 1.2 the glyph passes its own size at
    // progress 0.83 and ends a fifth larger.
    const float f = Progress(record) * scale;
    const float cx = (record.minX + record.maxX) * 0.5f;
    const float cy = (record.minY + record.maxY) * 0.5f;
    ScreenVertex* quad = GlyphQuad(batch, vertexCount);
    for (int i = 0; i < 6; ++i) {
        quad[i].x = cx + f * (quad[i].x - cx);
        quad[i].y = cy + f * (quad[i].y - cy);
    }
}

void FontAnimScale::ConfigureKind(const num::ParamSet& parameters)
{
    scale = parameters.GetFloat("scale", 1.2f);
}

// --- Flip --------------------------------------------------------------------

FontAnimFlip::FontAnimFlip(const std::string& parameters, bool horizontalFlip)
    : FontAnimGlyphBase(parameters), horizontal(horizontalFlip)
{
}

void FontAnimFlip::AnimateGlyph(GlyphAnim& record, Font&, const FontGlyph&, TextLine*, int32_t, int32_t,
                                ScreenVertex* batch, uint32_t& vertexCount)
{
    const float p = Progress(record);
    ScreenVertex* quad = GlyphQuad(batch, vertexCount);
    // Vertices 0 and 2 are the bottom-left and bottom-right corners.
    if (horizontal) {
        // Corners at x 100 and 120 give a centre of 110; at progress 0.25 the glyph spans 107.5 to
        // 112.5.
        const float cx = (quad[0].x + quad[2].x) * 0.5f;
        for (int i = 0; i < 6; ++i)
            quad[i].x = cx + p * (quad[i].x - cx);
    } else {
        // Both corners lie on the bottom edge, so that edge stays put and the top rises: with
        // bottom 40 and top 20, the top is at 30 halfway.
        const float cy = (quad[0].y + quad[2].y) * 0.5f;
        for (int i = 0; i < 6; ++i)
            quad[i].y = cy + p * (quad[i].y - cy);
    }
}

void FontAnimFlip::ConfigureKind(const num::ParamSet&) {}

void FontAnimFlip::WaitGlyph(GlyphAnim& record, Font&, const FontGlyph&, TextLine*, int32_t, int32_t,
                             ScreenVertex* batch, uint32_t& vertexCount)
{
    HideWhileWaiting(record, batch, vertexCount);
}

bool FontAnimFlip::RepeatsByDefault() const
{
    return false;
}

// --- Factory -----------------------------------------------------------------

FontAnimationFactory& GetFontAnimationFactory()
{
    static FontAnimationFactory factory;
    // The initialiser of a local static runs once, so later calls skip the registration. `factory`
    // is declared first because the lambda fills it.
    static const bool filled = [] {
        factory.Register("bounce", &CreateBounce);
        factory.Register("drop", &CreateDrop);
        factory.Register("scale", &CreateScale);
        factory.Register("flip_h", &CreateFlipH);
        factory.Register("flip_v", &CreateFlipV);
        return true;
    }();
    (void)filled;
    return factory;
}
