#pragma once
// One glyph of a font and the per-font table that finds it by its UTF-16
// code in two array steps (page, entry). The glyphs held form a list in
// insertion order: the order in which pending glyphs are rendered and in
// which a glyph is chosen for eviction.
#include <cstdint>
#include <memory>

struct FontGlyph {
    uint16_t code = 0;
    uint8_t pending = 0;     // still to be rendered into the font texture
    uint8_t placeholder = 0; // gives a markup character a zero-size glyph; never drawn
    float lastUseTime = -1.0f;
    int32_t lastUseSequence = 0;
    int32_t imageX = 0; // top-left in a bitmap font's image
    int32_t imageY = 0;
    int32_t width = 0; // quad size in pixels; width is also the advance
    int32_t height = 0;
    int32_t offset = 0;    // extra advance after the glyph
    int32_t preOffset = 0; // horizontal shift of the quad from the pen
    int32_t cellX = 0;     // the glyph's cell in the font texture
    int32_t cellY = 0;
    int32_t cellWidth = 0;
    int32_t cellHeight = 0;
    float u = 0.0f; // texture coordinates of the quad's top-left corner
    float v = 0.0f;
    float uSpan = 0.0f; // size as fractions of the texture
    float vSpan = 0.0f;
};

class FontGlyphTable {
public:
    FontGlyphTable();
    ~FontGlyphTable();
    FontGlyphTable(const FontGlyphTable&) = delete;
    FontGlyphTable& operator=(const FontGlyphTable&) = delete;

    // Takes ownership. A glyph for a code that already has one is deleted
    // and false returned, the table unchanged.
    bool Insert(FontGlyph* glyph);
    // Unlinks the code's glyph without deleting it.
    void Remove(uint16_t code);
    FontGlyph* Find(uint16_t code) const;
    // The list in insertion order; Next of the last glyph, or of a glyph
    // not in the table, is null.
    FontGlyph* First() const;
    FontGlyph* Next(const FontGlyph* glyph) const;
    // Deletes every glyph; the pages stay.
    void Clear();
    // Clear, then frees the pages.
    void Destroy();

private:
    struct Entry {
        FontGlyph* glyph;
        Entry* prev;
        Entry* next;
    };
    static constexpr int kPageCount = 256;
    static constexpr int kPageSize = 256;

    Entry* EntryOf(uint16_t code) const;

    std::unique_ptr<Entry[]> pages_[kPageCount];
    Entry* head_ = nullptr;
    Entry* tail_ = nullptr;
};
