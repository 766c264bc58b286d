#pragma once
// A block of text word-wrapped into the widget's rectangle once, when the
// text is set, and drawn every frame from the stored line layout. A text
// that is a key of the text table shows its translation, and the key is
// kept so that a language change translates it again. The widget's own
// text element stays empty; only its font, border and colour are used.
#include <cstdint>
#include <string>

#include "engine/render/fonts/text_layout.h"
#include "engine/ui/ui_widget.h"

namespace ui {

class UIMultiLine : public UIWidget {
public:
    static constexpr int32_t kKind = 6;
    // The layout keeps this many characters and lines; the rest of a
    // longer text is cut off.
    static constexpr int32_t kMaxGlyphs = 1024;
    static constexpr int32_t kMaxLines = TextLayoutScratch::kMaxLines;

    explicit UIMultiLine(UIWidget* parent = nullptr, const std::string& name = "");

    bool Init(const std::string& name, const math::Vec2& localPos, const math::Vec2& extent) override;
    // The base, then the stored lines from the box's top-left corner.
    bool Render(bool force) override;
    void SetText(const std::string& utf8) override;
    // Translates a key and lays the text out for the current size.
    void SetTextW(const std::u16string& value) override;
    void Relocalise() override;
    UIWidget* Clone() override;
    bool WriteProperties(script::WriteLua& writer) override;

    int32_t GetGlyphCount() const { return glyphCount; }
    int32_t GetLineCount() const { return lineCount; }
    const TextLine& GetLine(int32_t index) const { return lines[index]; }
    const std::u16string& GetSourceText() const { return sourceText; }

private:
    // The box the text wraps in: the size less the border on each side.
    math::Vec2 TextBox() const;

    std::u16string sourceText;
    FontGlyph* glyphs[kMaxGlyphs] = {};
    TextLine lines[kMaxLines] = {};
    int32_t glyphCount = 0;
    int32_t lineCount = 0;
};

} // namespace ui
