#pragma once
// The abstract text renderer. Both kinds of font (rasterised faces and
// bitmap fonts) share the glyph table, the markup characters, the line
// layout and the pass that turns laid-out lines into textured quads in one
// shared vertex batch drawn through Graphics.
//
// Positions and boxes handed to a font are screen fractions; inside, all is
// measured in screen pixels (the screen metrics' width and height).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/vector.h"
#include "engine/render/fonts/font_glyph.h"
#include "engine/render/fonts/text_layout.h"

class FontAnimation;
struct ScreenVertex;

class Font {
public:
    // Bits of the flags argument.
    enum AlignFlag : uint32_t {
        kAlignCentre = 0x04,        // each line centred in the box (wins over right)
        kAlignRight = 0x08,         // each line against the box's right edge
        kAlignMiddle = 0x10,        // the block of lines centred vertically (wins over bottom)
        kAlignBottom = 0x20,        // the block against the box's bottom edge
        kMeasureFlags = 0x40,       // what the centring and measuring callers pass
    };

    // Capacity of the shared vertex batch.
    static constexpr uint32_t kBatchCapacity = 20000;

    // Set by callers while they draw into a cache image: text drawn then
    // leaves the target's alpha alone.
    static inline bool TextToCache = false;

    explicit Font(const std::string& name);

    // --- Virtual operations ----------------------------------------------

    virtual ~Font();
    // Stores the values and returns IsValid; loads nothing here.
    virtual bool Create(const std::string& faceName, uint32_t size, uint32_t height, uint8_t styleB, uint8_t styleA,
                        uint32_t weight);
    virtual void SetAltImage(const std::string& name);
    // Creates again when the face name (case ignored), size, height or
    // weight differ from the stored ones.
    virtual void Setup(const std::string& faceName, uint32_t size, uint32_t height, uint32_t weight, int32_t charSet,
                       uint8_t styleB);
    // Lays the text out in the box whose top-left is `position` and draws
    // it; nothing for an empty text or a box not wider than 0.00001.
    // `extra` is not used.
    virtual void DrawTextW(const std::u16string& text, const math::Vec2& position, const math::Vec2& box,
                           uint32_t flags, uint32_t colour, uint32_t extra = 0) = 0;
    virtual void DrawText(const std::string& text, const math::Vec2& position, const math::Vec2& box, uint32_t flags,
                          uint32_t colour, uint32_t extra = 0);
    // Measures first, then draws with the position moved back by half the
    // measured size.
    virtual void DrawTextCenteredW(const std::u16string& text, const math::Vec2& position, const math::Vec2& box,
                                   uint32_t flags, uint32_t colour, uint32_t extra = 0);
    virtual void DrawTextCentered(const std::string& text, const math::Vec2& position, const math::Vec2& box,
                                  uint32_t flags, uint32_t colour, uint32_t extra = 0);
    virtual void MeasureText(const std::string& text, const math::Vec2& box, math::Vec2& position, math::Vec2& size,
                             uint32_t flags, int32_t* lineCount = nullptr);
    // Lays out and runs the rendering pass without drawing. `position` goes
    // in as the draw position and comes out as the top-left of the glyphs,
    // `size` their extent (screen fractions). An empty text changes nothing.
    virtual void MeasureTextW(const std::u16string& text, const math::Vec2& box, math::Vec2& position,
                              math::Vec2& size, uint32_t flags, int32_t* lineCount = nullptr);
    // False when the font has no glyph for the code; outputs may be null.
    virtual bool GlyphOffsets(uint16_t code, int32_t* offset, int32_t* preOffset);
    // Height as a fraction of the screen height.
    virtual float LineHeight();
    virtual void Unload();
    virtual void Flush();
    virtual void Reload();
    virtual void Release();
    // The rendering pass: positions every glyph of the lines, keeps the
    // bounds and, when `draw` is set, builds and draws the quads.
    // `charCount` is not used.
    virtual void RenderLines(const math::Vec2& position, const math::Vec2& box, uint32_t colour, TextLine* lines,
                             FontGlyph* const* glyphs, int32_t lineCount, int32_t charCount, uint32_t flags,
                             bool draw);
    virtual bool IsValid();
    virtual void BuildPendingGlyphs();
    // The code's glyph from the table, or null.
    virtual FontGlyph* Glyph(uint16_t code);
    // Binds the font's texture (or its alternate one) to stage 0.
    virtual void BindTexture(bool alternate) = 0;

    // --- Palette and glyph queries -----------------------------------------

    // Appends an RGB colour; returns its 1-based number.
    int32_t AddPaletteColour(uint32_t colour);
    // The 1-based number of the first equal entry, or -1.
    int32_t FindPaletteColour(uint32_t colour) const;
    // Markup characters: true only for the fixed space. Others: the font
    // has a glyph for the code that is no placeholder.
    bool HasVisibleGlyph(uint16_t code);

    // --- Settings (the application and the kinds set them directly) --------

    float minX = 0.0f; // bounds of the last rendering or measuring pass, pixels, before scaling
    float minY = 0.0f;
    float maxX = 0.0f;
    float maxY = 0.0f;
    int32_t textureWidth = 1;
    int32_t textureHeight = 1;
    uint32_t highlightColour = 0xFFFFFF00u; // multiplies the draw colour's RGB for the highlight markup
    float colourMultiplier[4] = {1.0f, 1.0f, 1.0f, 1.0f}; // red, green, blue, alpha factors
    std::string name;
    std::string faceName;
    uint32_t size = 0;   // pixel width asked of the face
    uint32_t height = 0; // pixel height asked of the face; also the line height
    uint32_t weight = 0;
    int32_t lineSpacing = 0; // added to the height between lines
    int32_t yOffset = 0;     // added to the top of every line
    int32_t firstLine = 0;   // range drawn; 0 or less: from the first / to the last
    int32_t lastLine = 0;
    float scale = 1.0f;    // around the top-left of the bounds
    float rotation = 0.0f; // degrees
    uint8_t styleA = 0;
    bool outline = false;
    bool underline = false;
    uint8_t styleB = 0;
    bool snap = true; // line tops and glyph left edges on whole pixels
    FontAnimation* animation = nullptr; // not owned
    std::vector<uint32_t> palette;      // RGB colours of the palette markup

    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

protected:
    // What DrawTextW does in both kinds: lays out in the box in whole pixels
    // and draws.
    void LayoutAndDraw(const std::u16string& text, const math::Vec2& position, const math::Vec2& box, uint32_t flags,
                       uint32_t colour);

    FontGlyphTable glyphTable;

private:
    // Binds, lets the animation see the batch, scales and rotates it
    // around the bounds and draws it.
    void FlushQuads(ScreenVertex* batch, uint32_t& vertexCount, bool alternate);
    // A colour times the colour multiplier, channel by channel.
    uint32_t Tint(uint32_t colour) const;
};
