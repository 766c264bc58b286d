/*
 * Computes glyphs by arithmetic instead of reading a bitmap. Glyph tries the base class first and
 * otherwise has Make build the glyph and insert it into the glyph table, where SetGlyph finds it
 * again to change it. Text drawing is handed on to LayoutAndDraw, and texture binds are only
 * logged.
 */
#include "tests/support/fixed_font.h"

namespace testkit {

FixedFont::FixedFont(const std::string& name, int32_t advance, int32_t glyphHeight) : Font(name), advance_(advance)
{
    Create(name, static_cast<uint32_t>(advance), static_cast<uint32_t>(glyphHeight), 0, 0, 500);
    textureWidth = 16 * advance;
    textureHeight = 16 * glyphHeight;
}

FontGlyph* FixedFont::Make(uint16_t code)
{
    auto* glyph = new FontGlyph;
    glyph->code = code;
    glyph->width = advance_;
    glyph->height = static_cast<int32_t>(height);
    // With the default 10 x 20 glyphs, code 0x41 falls in column 1, row 4, so its cell is at 10,
    // 80 of a 160 x 320 texture and u, v are 0.0625, 0.25. Code 0x141 shares that cell.
    glyph->cellX = (code % 16) * advance_;
    glyph->cellY = (code / 16 % 16) * glyph->height;
    glyph->cellWidth = glyph->width;
    glyph->cellHeight = glyph->height;
    glyph->u = static_cast<float>(glyph->cellX) / static_cast<float>(textureWidth);
    glyph->v = static_cast<float>(glyph->cellY) / static_cast<float>(textureHeight);
    glyph->uSpan = static_cast<float>(glyph->width) / static_cast<float>(textureWidth);
    glyph->vSpan = static_cast<float>(glyph->height) / static_cast<float>(textureHeight);
    glyphTable.Insert(glyph);
    return glyph;
}

void FixedFont::SetGlyph(uint16_t code, int32_t width, int32_t offset, int32_t preOffset)
{
    // Undoes an earlier SetMissing for the code.
    missing_.erase(code);
    FontGlyph* glyph = glyphTable.Find(code);
    if (!glyph)
        glyph = Make(code);
    // Only the layout values change; the cell and the texture spans stay as Make set them.
    glyph->width = width;
    glyph->offset = offset;
    glyph->preOffset = preOffset;
}

void FixedFont::DrawTextW(const std::u16string& text, const math::Vec2& position, const math::Vec2& box,
                          uint32_t flags, uint32_t colour, uint32_t)
{
    LayoutAndDraw(text, position, box, flags, colour);
}

FontGlyph* FixedFont::Glyph(uint16_t code)
{
    if (FontGlyph* glyph = Font::Glyph(code))
        return glyph;
    // The missing list counts only when the base lookup has found nothing.
    return missing_.count(code) ? nullptr : Make(code);
}

void FixedFont::BindTexture(bool alternate)
{
    binds.push_back(alternate);
}

} // namespace testkit
