#pragma once
// A font without bitmaps for tests: every glyph is `advance` pixels wide and
// `height` pixels high, laid out in a grid of 16 x 16 cells of a texture of
// 16 advances by 16 heights (the cell of a code is its low byte). Glyphs are
// made on first lookup, except for codes declared missing; single glyphs
// can be given their own width and offsets. Quads reach the recording
// renderer through the font's ordinary rendering pass; texture binds are
// recorded here.
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/render/fonts/font.h"

namespace testkit {

class FixedFont : public Font {
public:
    FixedFont(const std::string& name = "fixed", int32_t advance = 10, int32_t height = 20);

    // Gives a code its own width and offsets (made now, or changed).
    void SetGlyph(uint16_t code, int32_t width, int32_t offset = 0, int32_t preOffset = 0);
    // The font has no glyph for the code.
    void SetMissing(uint16_t code) { missing_.insert(code); }

    void DrawTextW(const std::u16string& text, const math::Vec2& position, const math::Vec2& box, uint32_t flags,
                   uint32_t colour, uint32_t extra = 0) override;
    FontGlyph* Glyph(uint16_t code) override;
    void BindTexture(bool alternate) override;
    void BuildPendingGlyphs() override { ++builds; }

    // The alternate flag of every BindTexture, in order.
    std::vector<bool> binds;
    int builds = 0;

private:
    FontGlyph* Make(uint16_t code);

    int32_t advance_;
    std::set<uint16_t> missing_;
};

} // namespace testkit
