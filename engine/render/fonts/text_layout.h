#pragma once
// Breaking a text into lines for a box: the shared scratch the layout fills
// (one glyph pointer per character and up to 100 lines), the markup
// characters the fonts interpret, and the layout passes themselves.
#include <cstdint>
#include <memory>
#include <string_view>

class Font;
struct FontGlyph;

// UTF-16 units that act as commands instead of being drawn.
enum TextMarkup : char16_t {
    kMarkupTab = 9,             // pen to the next multiple of kTabStop pixels
    kMarkupLineFeed = 10,       // forced line break
    kMarkupAltTexture = 124,    // '|': flush and toggle the alternate texture
    kMarkupHighlight = 163,     // pound sign: toggle the highlight colour
    kMarkupPaletteColour = 165, // yen sign + three digits: palette colour n (1-based); again: back
    kMarkupFixedSpace = 183,    // middle dot: a space of the space glyph's width, not a break
};

inline constexpr float kTabStop = 30.0f;

// Whether the unit is one of the markup characters above.
bool IsTextMarkup(char16_t unit);
// The pen after a tab at `pen`.
float NextTabStop(float pen);

struct TextLine {
    int32_t first = 0; // index of the first character
    int32_t end = 0;   // exclusive
    float width = 0.0f; // pixels
    float x = 0.0f;     // pen start of the line in pixels, written by rendering
    float y = 0.0f;
};

// Shared by every font; only grows, so laying out allocates nothing.
class TextLayoutScratch {
public:
    static constexpr int32_t kMaxLines = 100;
    static constexpr uint32_t kInitialCapacity = 1024;
    static constexpr uint32_t kGrowthStep = 256;

    static TextLayoutScratch& Get();
    // Grows the glyph buffer for texts of that length; the string tables call
    // it with their longest text when they load.
    static void Reserve(uint32_t length);

    // The glyph buffer, with room for `length` entries. Growing replaces it
    // without keeping its contents.
    FontGlyph** Glyphs(uint32_t length);
    uint32_t Capacity() const { return capacity_; }
    TextLine* Lines() { return lines_; }

    TextLayoutScratch(const TextLayoutScratch&) = delete;
    TextLayoutScratch& operator=(const TextLayoutScratch&) = delete;

private:
    TextLayoutScratch() = default;

    std::unique_ptr<FontGlyph*[]> glyphs_;
    uint32_t capacity_ = 0;
    TextLine lines_[kMaxLines];
};

// The palette colour number after a yen sign at index `at`, read from the
// glyphs up to `end`.
struct ColourIndexParse {
    int32_t consumed = 0; // characters after the sign to skip
    int32_t index = 0;    // the number minus 1; 0 when the parse failed
    bool parsed = false;  // three digits were read
};
ColourIndexParse ParseColourIndex(FontGlyph* const* glyphs, int32_t at, int32_t end);

// Lays the text out for a box `boxWidth` pixels wide (the height is not
// used; the lines are limited instead). Fills glyphs[i] for every character
// and the lines; the counts are written only for a non-empty text. A glyph
// wider than the box (other than the first character) fails the layout:
// both counts become 0.
void LayoutLines(TextLine* lines, Font& font, std::u16string_view text, float boxWidth, float boxHeight,
                 FontGlyph** glyphs, int32_t& lineCount, int32_t& charCount);

// The width of a laid-out line in pixels, written into it.
void MeasureLineWidth(TextLine& line, std::u16string_view text, FontGlyph* const* glyphs, const FontGlyph* space);
