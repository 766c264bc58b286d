/*
 * Supplies the behaviour that concrete fonts share: UTF-8 entry points that convert and forward to
 * the wide ones, measuring, centring, and a palette. Measuring and drawing take the same path,
 * LayoutLines into the scratch buffers and then RenderLines over them, and differ in the last
 * argument of RenderLines. Positions and boxes are screen fractions outside and pixels during
 * layout. Derived fonts plug in through virtual calls such as DrawTextW, Create and Unload.
 */
#include "engine/render/fonts/font.h"

#include <algorithm>

#include "engine/math/screen_metrics.h"
#include "engine/util/string_utils.h"
#include "engine/util/utf.h"

namespace {

// The markup characters that must never reach a glyph renderer get
// zero-size glyphs of their own.
constexpr uint16_t kPlaceholderCodes[] = {kMarkupHighlight, kMarkupPaletteColour, kMarkupAltTexture};

} // namespace

Font::Font(const std::string& fontName) : name(fontName)
{
    // Runs before any derived constructor or loader, so these codes are already taken when a font
    // inserts its own glyphs.
    for (uint16_t code : kPlaceholderCodes) {
        auto* glyph = new FontGlyph;
        glyph->code = code;
        glyph->placeholder = 1;
        glyphTable.Insert(glyph);
    }
}

Font::~Font() = default;

bool Font::Create(const std::string& face, uint32_t sizeValue, uint32_t heightValue, uint8_t styleBValue,
                  uint8_t styleAValue, uint32_t weightValue)
{
    faceName = face;
    size = sizeValue;
    height = heightValue;
    styleB = styleBValue;
    styleA = styleAValue;
    weight = weightValue;
    return IsValid();
}

void Font::SetAltImage(const std::string& /*imageName*/) {}

void Font::Setup(const std::string& face, uint32_t sizeValue, uint32_t heightValue, uint32_t weightValue,
                 int32_t /*charSet*/, uint8_t styleBValue)
{
    // Creating again is skipped when nothing compared here differs; face names match regardless of
    // case. styleA is not a parameter, so its current value is passed on.
    if (util::ToLower(face) != util::ToLower(faceName) || sizeValue != size || heightValue != height ||
        weightValue != weight)
        Create(face, sizeValue, heightValue, styleBValue, styleA, weightValue);
}

void Font::DrawText(const std::string& text, const math::Vec2& position, const math::Vec2& box, uint32_t flags,
                    uint32_t colour, uint32_t extra)
{
    DrawTextW(util::Utf8ToWide(text), position, box, flags, colour, extra);
}

void Font::DrawTextCenteredW(const std::u16string& text, const math::Vec2& position, const math::Vec2& box,
                             uint32_t flags, uint32_t colour, uint32_t extra)
{
    // The zeros matter: MeasureTextW writes nothing for empty text, and the position then stays
    // unshifted.
    math::Vec2 measured(0.0f, 0.0f);
    math::Vec2 measuredSize(0.0f, 0.0f);
    MeasureTextW(text, math::Vec2(1.0f, 1.0f), measured, measuredSize, kMeasureFlags);
    // The given position is the middle of the text: at x 0.5 with a measured width of 0.2, drawing
    // starts at 0.4.
    const math::Vec2 centred(position.x - measuredSize.x * 0.5f, position.y - measuredSize.y * 0.5f);
    DrawTextW(text, centred, box, flags, colour, extra);
}

void Font::DrawTextCentered(const std::string& text, const math::Vec2& position, const math::Vec2& box,
                            uint32_t flags, uint32_t colour, uint32_t extra)
{
    DrawTextCenteredW(util::Utf8ToWide(text), position, box, flags, colour, extra);
}

void Font::MeasureText(const std::string& text, const math::Vec2& box, math::Vec2& position, math::Vec2& sizeOut,
                       uint32_t flags, int32_t* lineCount)
{
    MeasureTextW(util::Utf8ToWide(text), box, position, sizeOut, flags, lineCount);
}

void Font::MeasureTextW(const std::u16string& text, const math::Vec2& box, math::Vec2& position, math::Vec2& sizeOut,
                        uint32_t flags, int32_t* lineCount)
{
    // Leaves position, sizeOut and lineCount as the caller set them, so callers must initialise
    // all three.
    if (text.empty())
        return;
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    const float screenW = static_cast<float>(screen.width);
    const float screenH = static_cast<float>(screen.height);
    float boxW = box.x * screenW;
    float boxH = box.y * screenH;
    // A box side of one pixel or less stands for the whole screen, so a zero box measures text
    // against the full screen size.
    if (boxW <= 1.0f)
        boxW = screenW;
    if (boxH <= 1.0f)
        boxH = screenH;

    TextLayoutScratch& scratch = TextLayoutScratch::Get();
    FontGlyph** glyphs = scratch.Glyphs(static_cast<uint32_t>(text.size()));
    int32_t lines = 0;
    int32_t chars = 0;
    LayoutLines(scratch.Lines(), *this, text, boxW, boxH, glyphs, lines, chars);
    // position is still the caller's origin here and is overwritten with the result just below, so
    // this call has to come first.
    RenderLines(position, box, 0xFFFFFFFFu, scratch.Lines(), glyphs, lines, chars, flags, false);

    position = math::Vec2(minX / screenW, minY / screenH);
    // The bounds include both end pixels, hence the added one: minX 10 and maxX 109 at scale 1 on
    // a 1000 pixel wide screen give 100 pixels, or 0.1.
    sizeOut = math::Vec2((maxX - minX + 1.0f) * scale / screenW, (maxY - minY + 1.0f) * scale / screenH);
    if (lineCount)
        *lineCount = lines;
}

void Font::LayoutAndDraw(const std::u16string& text, const math::Vec2& position, const math::Vec2& box,
                         uint32_t flags, uint32_t colour)
{
    // Unlike in MeasureTextW, a box without width does not mean the whole screen here: nothing is
    // drawn.
    if (box.x <= math::kEpsilon || text.empty())
        return;
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    // The layout takes the box in whole pixels.
    const float boxW = static_cast<float>(static_cast<int32_t>(box.x * static_cast<float>(screen.width)));
    const float boxH = static_cast<float>(static_cast<int32_t>(box.y * static_cast<float>(screen.height)));

    TextLayoutScratch& scratch = TextLayoutScratch::Get();
    FontGlyph** glyphs = scratch.Glyphs(static_cast<uint32_t>(text.size()));
    int32_t lines = 0;
    int32_t chars = 0;
    LayoutLines(scratch.Lines(), *this, text, boxW, boxH, glyphs, lines, chars);
    RenderLines(position, box, colour, scratch.Lines(), glyphs, lines, chars, flags, true);
}

bool Font::GlyphOffsets(uint16_t code, int32_t* offset, int32_t* preOffset)
{
    // Placeholder glyphs are found too and answer true. For a missing glyph both outputs stay
    // untouched.
    const FontGlyph* glyph = Glyph(code);
    if (!glyph)
        return false;
    if (offset)
        *offset = glyph->offset;
    if (preOffset)
        *preOffset = glyph->preOffset;
    return true;
}

float Font::LineHeight()
{
    return static_cast<float>(height) / static_cast<float>(math::GetScreenMetrics().height);
}

void Font::Unload() {}

void Font::Flush() {}

void Font::Reload()
{
    // faceName is passed by reference to a virtual call that may assign it, so an override must
    // not clear the member before it has read the argument.
    Create(faceName, size, height, styleB, styleA, weight);
}

void Font::Release()
{
    // Reaches the derived font's Unload; the font object itself is not deleted.
    Unload();
}

bool Font::IsValid()
{
    return true;
}

void Font::BuildPendingGlyphs() {}

FontGlyph* Font::Glyph(uint16_t code)
{
    return glyphTable.Find(code);
}

int32_t Font::AddPaletteColour(uint32_t colour)
{
    palette.push_back(colour);
    // The size after the push is the new colour's index counted from 1, so the first colour gets
    // 1. Duplicates are not merged.
    return static_cast<int32_t>(palette.size());
}

int32_t Font::FindPaletteColour(uint32_t colour) const
{
    const auto it = std::find(palette.begin(), palette.end(), colour);
    // Uses the same numbering from 1, with -1 for a missing colour; among duplicates the first one
    // is returned.
    return it == palette.end() ? -1 : static_cast<int32_t>(it - palette.begin()) + 1;
}

bool Font::HasVisibleGlyph(uint16_t code)
{
    // Markup is decided before the table is consulted, so of the markup codes only the fixed space
    // counts as visible, whether or not it has a glyph.
    if (IsTextMarkup(static_cast<char16_t>(code)))
        return code == kMarkupFixedSpace;
    const FontGlyph* glyph = Glyph(code);
    return glyph && !glyph->placeholder;
}
