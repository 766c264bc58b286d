#include "engine/ui/widgets/ui_multiline.h"

#include <algorithm>

#include "engine/lang/str_man.h"
#include "engine/math/screen_metrics.h"
#include "engine/render/fonts/font.h"
#include "engine/util/utf.h"

namespace ui {

UIMultiLine::UIMultiLine(UIWidget* parent, const std::string& name) : UIWidget(parent, name) { kind = kKind; }

bool UIMultiLine::Init(const std::string& name, const math::Vec2& localPos, const math::Vec2& extent)
{
    UIWidget::Init(name, localPos, extent);
    return true;
}

math::Vec2 UIMultiLine::TextBox() const { return GetSize() - text.margin * 2.0f; }

void UIMultiLine::SetText(const std::string& utf8) { SetTextW(util::Utf8ToWide(utf8)); }

void UIMultiLine::SetTextW(const std::u16string& value)
{
    sourceText = value;
    std::u16string shown = lang::StrMan::Instance().GetStringW(value, u"");
    if (shown.empty())
        shown = value;
    glyphCount = 0;
    lineCount = 0;
    Font* font = text.GetFont();
    if (!font)
        return;
    // The glyph store holds kMaxGlyphs: the layout sees no more characters
    // than that, so it never writes past the store.
    if (shown.size() > static_cast<size_t>(kMaxGlyphs))
        shown.resize(kMaxGlyphs);
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    const math::Vec2 box = TextBox();
    LayoutLines(lines, *font, shown, box.x * static_cast<float>(screen.width),
                box.y * static_cast<float>(screen.height), glyphs, lineCount, glyphCount);
}

void UIMultiLine::Relocalise()
{
    SetTextW(sourceText);
    VisitChildren(false, [](UIWidget* child) {
        child->Relocalise();
        return false;
    });
}

bool UIMultiLine::Render(bool force)
{
    if (!UIWidget::Render(force))
        return false;
    Font* font = text.GetFont();
    if (!font || lineCount == 0)
        return true;
    // No justification: the lines start at the box's left edge, the block
    // at its top.
    const math::Vec2 at = (GetPos() + text.margin - renderOffset) * renderScale;
    font->RenderLines(at, TextBox() * renderScale, color, lines, glyphs, lineCount, glyphCount, 0, true);
    return true;
}

UIWidget* UIMultiLine::Clone()
{
    auto* clone = new UIMultiLine(nullptr, NextCloneName());
    CopyState(*clone);
    // The text as set: the base text element never holds it.
    clone->SetTextW(sourceText);
    return clone;
}

// The kind has no keys of its own.
bool UIMultiLine::WriteProperties(script::WriteLua& writer) { return UIWidget::WriteProperties(writer); }

} // namespace ui
