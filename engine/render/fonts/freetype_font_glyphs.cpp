// Rendering pending glyphs: each character is loaded from the face that has
// it, rasterised (with a one-pixel stroked border when the font is
// outlined) and handed to the back end as 16-bit coverage and grey pixels.
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "engine/render/fonts/freetype_font.h"
#include "engine/render/fonts/freetype_font_library.h"

namespace {

// One pixel in 26.6 fixed point.
constexpr FT_Fixed kOutlineRadius = 64;

// A rendered bitmap as 8-bit coverage, rows packed one after the other.
struct Coverage {
    int32_t left = 0;
    int32_t top = 0;
    int32_t rows = 0;
    int32_t width = 0;
    std::vector<uint8_t> bits;

    uint8_t At(int32_t x, int32_t y) const { return bits[static_cast<size_t>(y) * width + x]; }
};

// Copies a bitmap glyph's coverage; false for other glyphs and for pixel
// modes that carry no plain coverage.
bool ReadCoverage(FT_Glyph glyph, Coverage& out)
{
    if (glyph->format != FT_GLYPH_FORMAT_BITMAP)
        return false;
    const auto* bitmapGlyph = reinterpret_cast<const FT_BitmapGlyphRec*>(glyph);
    const FT_Bitmap& bitmap = bitmapGlyph->bitmap;
    if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY && bitmap.pixel_mode != FT_PIXEL_MODE_MONO)
        return false;
    out.left = bitmapGlyph->left;
    out.top = bitmapGlyph->top;
    out.rows = static_cast<int32_t>(bitmap.rows);
    out.width = static_cast<int32_t>(bitmap.width);
    out.bits.assign(static_cast<size_t>(out.rows) * out.width, 0);
    const int32_t pitch = std::abs(bitmap.pitch);
    for (int32_t y = 0; y < out.rows; ++y) {
        // A negative pitch stores the rows from the bottom up.
        const int32_t memoryRow = bitmap.pitch < 0 ? out.rows - 1 - y : y;
        const uint8_t* row = bitmap.buffer + static_cast<size_t>(memoryRow) * pitch;
        for (int32_t x = 0; x < out.width; ++x) {
            out.bits[static_cast<size_t>(y) * out.width + x] =
                bitmap.pixel_mode == FT_PIXEL_MODE_GRAY ? row[x] : ((row[x >> 3] >> (7 - (x & 7))) & 1) * 255;
        }
    }
    return true;
}

// The slot's glyph widened by the stroker into its border ring, as coverage
// with the glyph's advance in whole pixels. False for glyphs that are not
// outlines.
bool RenderOutline(FT_GlyphSlot slot, Coverage& out, int32_t& advance)
{
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(FreetypeLibrary::Handle(), &stroker) != 0)
        return false;
    FT_Stroker_Set(stroker, kOutlineRadius, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    bool done = false;
    FT_Glyph glyph = nullptr;
    if (FT_Get_Glyph(slot, &glyph) == 0) {
        if (glyph->format == FT_GLYPH_FORMAT_OUTLINE && FT_Glyph_Stroke(&glyph, stroker, 1) == 0 &&
            FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, 1) == 0 && ReadCoverage(glyph, out)) {
            advance = static_cast<int32_t>(glyph->advance.x >> 16);
            done = true;
        }
        FT_Done_Glyph(glyph);
    }
    FT_Stroker_Done(stroker);
    return done;
}

bool RenderFill(FT_GlyphSlot slot, Coverage& out)
{
    FT_Glyph glyph = nullptr;
    if (FT_Get_Glyph(slot, &glyph) != 0)
        return false;
    const bool done = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, 1) == 0 && ReadCoverage(glyph, out);
    FT_Done_Glyph(glyph);
    return done;
}

} // namespace

void FreetypeFont::BuildPendingGlyphs()
{
    if (pendingCount_ < 1 || !mainFace_)
        return;
    LockTexture();
    int32_t maxBaseline = baseline_;
    for (const ExtraFace& extra : extraFaces_)
        maxBaseline = std::max(maxBaseline, extra.baseline);
    for (FontGlyph* glyph = glyphTable.First(); glyph; glyph = glyphTable.Next(glyph))
        if (glyph->pending)
            RenderGlyph(*glyph, maxBaseline);
    UnlockTexture();
    pendingCount_ = 0;
}

void FreetypeFont::RenderGlyph(FontGlyph& glyph, int32_t maxBaseline)
{
    // A character that no face can load stays pending.
    FT_Face face = LoadCharacter(glyph.code);
    if (!face)
        return;

    Coverage border;
    int32_t borderAdvance = 0;
    const bool outlined = outline && RenderOutline(face->glyph, border, borderAdvance);
    Coverage fill;
    if (!RenderFill(face->glyph, fill))
        return;
    int32_t advance = static_cast<int32_t>(face->glyph->advance.x / 64);

    // A border reaching left of the pen moves the whole glyph right.
    if (outlined && border.left < 0) {
        borderAdvance -= border.left;
        advance -= border.left;
        fill.left -= border.left;
        border.left = 0;
    }

    // The fill sits inside the border's rectangle.
    const int32_t width = std::max(border.width, fill.width);
    const int32_t rows = std::max(border.rows, fill.rows);
    const int32_t fillX = fill.width < border.width ? fill.left - border.left : 0;
    const int32_t fillY = fill.rows < border.rows ? border.top - fill.top : 0;
    const int32_t left = outlined ? border.left : fill.left;
    const int32_t top = outlined ? border.top : fill.top;

    // Coverage in the high byte, grey in the low byte: white glyphs, with
    // a black border when outlined.
    std::vector<uint16_t> pixels(static_cast<size_t>(width) * rows);
    for (int32_t y = 0; y < rows; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            const bool inBorder = outlined && x < border.width && y < border.rows;
            const uint32_t o = inBorder ? border.At(x, y) : 0;
            const int32_t fx = x - fillX;
            const int32_t fy = y - fillY;
            const bool inFill = fx >= 0 && fy >= 0 && fx < fill.width && fy < fill.rows;
            uint32_t alpha = 0;
            uint32_t grey = 0;
            if (!outlined) {
                alpha = inFill ? fill.At(fx, fy) : 0;
                grey = 255;
            } else if (inFill) {
                alpha = std::max<uint32_t>(fill.At(fx, fy), o);
                grey = fill.At(fx, fy);
            } else {
                alpha = o;
            }
            pixels[static_cast<size_t>(y) * width + x] = static_cast<uint16_t>(alpha << 8 | grey);
        }
    }

    // The face's advance for every glyph, the inkless space included.
    glyph.width = std::max(outlined ? borderAdvance : 0, advance);
    glyph.height = rows - top + maxBaseline;
    glyph.uSpan = static_cast<float>(glyph.width) / static_cast<float>(textureWidth);
    glyph.vSpan = static_cast<float>(glyph.height) / static_cast<float>(textureHeight);
    glyph.pending = 0;
    CopyGlyphBitmap(glyph, pixels.data(), width, rows, left, top);
}
