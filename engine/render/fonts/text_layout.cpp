#include "engine/render/fonts/text_layout.h"

#include <cmath>

#include "engine/lang/line_break_rules.h"
#include "engine/render/fonts/font.h"

namespace {

float Advance(const FontGlyph& glyph)
{
    return static_cast<float>(glyph.width + glyph.offset);
}

// The palette markup toggles: a sign with no number pending reads one, the
// next sign returns to the draw colour. Returns how many characters after
// the sign to skip.
int32_t StepColourMarkup(FontGlyph* const* glyphs, int32_t at, int32_t end, bool& pending)
{
    if (pending) {
        pending = false;
        return 0;
    }
    pending = true;
    return ParseColourIndex(glyphs, at, end).consumed;
}

} // namespace

bool IsTextMarkup(char16_t unit)
{
    switch (unit) {
    case kMarkupTab:
    case kMarkupLineFeed:
    case kMarkupAltTexture:
    case kMarkupHighlight:
    case kMarkupPaletteColour:
    case kMarkupFixedSpace:
        return true;
    default:
        return false;
    }
}

float NextTabStop(float pen)
{
    return (std::floor(pen / kTabStop) + 1.0f) * kTabStop;
}

TextLayoutScratch& TextLayoutScratch::Get()
{
    static TextLayoutScratch scratch;
    return scratch;
}

void TextLayoutScratch::Reserve(uint32_t length)
{
    Get().Glyphs(length);
}

FontGlyph** TextLayoutScratch::Glyphs(uint32_t length)
{
    if (!glyphs_) {
        capacity_ = kInitialCapacity;
        glyphs_ = std::make_unique<FontGlyph*[]>(capacity_);
    }
    if (length > capacity_) {
        capacity_ = (length + 1 + kGrowthStep - 1) / kGrowthStep * kGrowthStep;
        glyphs_ = std::make_unique<FontGlyph*[]>(capacity_);
    }
    return glyphs_.get();
}

ColourIndexParse ParseColourIndex(FontGlyph* const* glyphs, int32_t at, int32_t end)
{
    ColourIndexParse result;
    int32_t number = 0;
    for (int32_t k = 1; k <= 3; ++k) {
        if (at + k >= end) {
            result.consumed = end - at;
            return result;
        }
        const FontGlyph* digit = glyphs[at + k];
        if (!digit || digit->code < u'0' || digit->code > u'9')
            return result;
        number = number * 10 + (digit->code - u'0');
    }
    result.consumed = 3;
    result.index = number - 1;
    result.parsed = true;
    return result;
}

void MeasureLineWidth(TextLine& line, std::u16string_view text, FontGlyph* const* glyphs, const FontGlyph* space)
{
    float width = 0.0f;
    bool colourPending = false;
    for (int32_t i = line.first; i < line.end; ++i) {
        switch (text[i]) {
        case kMarkupTab:
            width = NextTabStop(width);
            break;
        case kMarkupPaletteColour:
            i += StepColourMarkup(glyphs, i, line.end, colourPending);
            break;
        case kMarkupFixedSpace:
            if (space)
                width += static_cast<float>(space->width);
            break;
        case kMarkupLineFeed:
        case kMarkupHighlight:
        case kMarkupAltTexture:
            break;
        default:
            if (const FontGlyph* glyph = glyphs[i]) {
                // A negative pre-offset of the text's first glyph pulls it
                // left; the last glyph of a line has no trailing offset.
                if (i == 0 && glyph->preOffset < 0)
                    width += static_cast<float>(glyph->offset + glyph->width + glyph->preOffset);
                else if (i == line.end - 1)
                    width += static_cast<float>(glyph->preOffset + glyph->width);
                else
                    width += Advance(*glyph);
            }
            break;
        }
    }
    line.width = width;
}

void LayoutLines(TextLine* lines, Font& font, std::u16string_view text, float boxWidth, float /*boxHeight*/,
                 FontGlyph** glyphs, int32_t& lineCount, int32_t& charCount)
{
    const int32_t n = static_cast<int32_t>(text.size());
    if (n == 0)
        return;
    // The space is looked up with the text so that a font building glyphs
    // on demand builds it in the same pass.
    const FontGlyph* space = font.Glyph(u' ');
    for (int32_t i = 0; i < n; ++i)
        glyphs[i] = font.Glyph(text[i]);
    font.BuildPendingGlyphs();

    const float limit = std::ceil(boxWidth / font.scale);
    const lang::RuleData* rule = lang::Rules::Instance().Current();

    int32_t count = 1;
    TextLine* line = &lines[0];
    *line = TextLine{};
    float pen = 0.0f;
    int32_t lineStart = 0;
    int32_t breakIndex = 0;
    bool colourPending = false;

    for (int32_t i = 0; i < n; ++i) {
        const char16_t c = text[i];
        switch (c) {
        case kMarkupTab:
            pen = NextTabStop(pen);
            continue;
        case kMarkupLineFeed:
            line->end = i;
            line->width = pen;
            if (count == TextLayoutScratch::kMaxLines) {
                lineCount = count;
                charCount = n;
                return;
            }
            line = &lines[count++];
            *line = TextLine{i + 1, 0, 0.0f, 0.0f, 0.0f};
            pen = 0.0f;
            lineStart = breakIndex = i + 1;
            continue;
        case kMarkupPaletteColour:
            i += StepColourMarkup(glyphs, i, n, colourPending);
            continue;
        case kMarkupFixedSpace:
            if (space)
                pen += static_cast<float>(space->width);
            continue;
        case kMarkupHighlight:
        case kMarkupAltTexture:
            continue;
        default:
            break;
        }

        const FontGlyph* glyph = glyphs[i];
        if (!glyph)
            continue;
        const float w = static_cast<float>(glyph->width);
        if (c == u' ')
            breakIndex = i;
        if (w > limit && i > 0) {
            line->width = pen;
            line->end = 0;
            lineCount = 0;
            charCount = 0;
            return;
        }
        if (i == 0 || pen + Advance(*glyph) <= limit) {
            pen += Advance(*glyph);
            continue;
        }

        // Break the line. Without a space on it the word is cut before the
        // previous character; otherwise the line ends before the space.
        bool cut = false;
        if (lineStart == breakIndex) {
            breakIndex = i - 1;
            cut = true;
        }
        line->end = breakIndex;
        bool moved = false;
        if (rule) {
            const int32_t allowed = rule->FindBreak(text, line->first, breakIndex);
            moved = allowed != breakIndex;
            line->end = breakIndex = allowed;
        }
        MeasureLineWidth(*line, text, glyphs, space);
        if (++count == TextLayoutScratch::kMaxLines) {
            lineCount = count - 1;
            charCount = n;
            return;
        }
        // A break at a space drops the space. A break the rule moved begins
        // the next line with the character at the rule's index, as the rule
        // asks, so nothing is lost.
        const int32_t next = (cut || moved) ? breakIndex : breakIndex + 1;
        line = &lines[count - 1];
        *line = TextLine{next, 0, 0.0f, 0.0f, 0.0f};
        lineStart = breakIndex;
        // A break at a trailing space starts an empty line after the text.
        pen = (next < n && glyphs[next]) ? Advance(*glyphs[next]) : 0.0f;
        i = next; // the loop goes on after the line's first character
    }

    line->end = n;
    MeasureLineWidth(*line, text, glyphs, space);
    lineCount = count;
    charCount = n;
}
