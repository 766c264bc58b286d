// The text box side of the text element: the caret and selection, the
// editing keys, typed characters, the clipboard and key repeat.
#include <algorithm>

#include "engine/audio/bass_audio.h"
#include "engine/console/console.h"
#include "engine/input/clipboard.h"
#include "engine/input/modifier_keys.h"
#include "engine/lang/char_class.h"
#include "engine/math/screen_metrics.h"
#include "engine/render/fonts/font.h"
#include "engine/render/graphics.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/ui_widget.h"
#include "engine/ui/widget_event.h"
#include "engine/util/frame_timer.h"
#include "engine/util/utf.h"
#include "platform/win32/virtual_keys.h"

namespace ui {

namespace {

float PixelWidth()
{
    return 1.0f / static_cast<float>(math::GetScreenMetrics().width);
}

} // namespace

void UIText::LayoutCaret()
{
    if (!font)
        return;
    const bool caretMoved = caret != laidCaret_;
    const bool endMoved = selectionEnd != laidEnd_;
    if (!((editable && caretMoved) || endMoved))
        return;
    const int32_t length = static_cast<int32_t>(displayText.size());
    caret = std::clamp(caret, 0, length);
    selectionEnd = std::clamp(selectionEnd, caret, length);

    const std::u16string shown = Shown();
    const math::Vec2 box(rectSize.x - 2.0f * margin.x, rectSize.y);
    const bool selection = HasSelection();
    std::u16string through;
    if (selection)
        through = shown.substr(0, static_cast<size_t>(selectionEnd));
    else if (caret < length)
        through = shown.substr(0, static_cast<size_t>(caret) + 1);
    else
        through = shown + u" ";
    const Measured before = Measure(shown.substr(0, static_cast<size_t>(caret)), box, kMeasureBase);
    const Measured upTo = Measure(through, box, kMeasureBase);
    const Measured whole = Measure(shown.empty() ? std::u16string(u" ") : shown, box, AlignFlags(false));

    // Halfway between the ink of the characters on either side.
    float correction = 0.0f;
    if (caret >= 1 && caret < length) {
        int32_t leftOffset = 0, rightPreOffset = 0;
        font->GlyphOffsets(shown[static_cast<size_t>(caret) - 1], &leftOffset, nullptr);
        font->GlyphOffsets(shown[static_cast<size_t>(caret)], nullptr, &rightPreOffset);
        correction = 0.5f * static_cast<float>(rightPreOffset - leftOffset) * PixelWidth();
    }
    const float lineHeight = upTo.size.y / static_cast<float>(std::max(upTo.lines, 1));
    const float left = whole.position.x + correction + margin.x - PixelWidth();
    caretPos = math::Vec2(left + before.size.x, whole.position.y);
    caretSize = selection ? math::Vec2(upTo.size.x - before.size.x, lineHeight)
                          : math::Vec2(2.0f * PixelWidth(), lineHeight);
    if (scale > 0.0f && scale != 1.0f) {
        const math::Vec2 centre = whole.position + whole.size * 0.5f;
        caretScaledPos = centre + (caretPos - centre) * scale;
    } else {
        caretScaledPos = caretPos;
    }
    laidCaret_ = caret;
    laidEnd_ = selectionEnd;
}

int32_t UIText::IndexAtPoint(const math::Vec2& point)
{
    const int32_t length = static_cast<int32_t>(displayText.size());
    math::Vec2 p = point;
    if (rotation != 0.0f) {
        const math::Vec2 centre = rectPos + rectSize * 0.5f;
        math::Vec2 offset = p - centre;
        Graphics::RotateVector(offset, rotation * math::kDegToRad);
        p = centre + offset;
    }
    const std::u16string shown = Shown();
    const math::Vec2 box(rectSize.x - 2.0f * margin.x, rectSize.y);
    const Measured whole = Measure(shown, box, AlignFlags(false));
    // Measured at scale 1, then scaled about the text's centre.
    const float centre = whole.position.x + whole.size.x * 0.5f;
    const float textX = centre + (whole.position.x - centre) * scale;
    const float origin = rectPos.x + margin.x + textX;
    if (p.x < origin)
        return 1;
    if (p.x > origin + whole.size.x * scale + margin.x)
        return length + 1;
    for (int32_t i = 0; i <= length; ++i) {
        const float width = Measure(shown.substr(0, static_cast<size_t>(i)), box, kMeasureBase).size.x * scale;
        if (origin + width > p.x)
            return i;
    }
    return length + 1;
}

void UIText::ClickCaret(const math::Vec2& point)
{
    caret = selectionEnd = IndexAtPoint(point) - 1;
    LayoutCaret();
}

void UIText::SelectAll()
{
    caret = 0;
    selectionEnd = static_cast<int32_t>(displayText.size());
    LayoutCaret();
}

void UIText::SelectRange(const math::Vec2& from, const math::Vec2& to)
{
    caret = IndexAtPoint(from) - 1;
    selectionEnd = IndexAtPoint(to);
    if (caret > selectionEnd) {
        const int32_t oldCaret = caret;
        caret = selectionEnd - 1;
        selectionEnd = oldCaret + 1;
    }
    if (caret < 0)
        selectionEnd = 0;
    selectionEnd = std::min(selectionEnd, static_cast<int32_t>(displayText.size()));
    LayoutCaret();
}

void UIText::OnKeyDown(int32_t key)
{
    if (console::Console::Instance().open)
        return;
    repeatTimer.Restart();
    fastRepeat = false;
    // The field's own limit; a text set by code may run past it.
    const int32_t limit = std::max(maxLength, static_cast<int32_t>(displayText.size()));
    caret = std::clamp(caret, 0, limit);
    selectionEnd = std::clamp(selectionEnd, 0, limit);
    if (key != platform::VK_SHIFT && key != platform::VK_CONTROL)
        audio::BassAudio::Get().PlaySound("textbox_new_text", 1.0f);
    if (key == platform::VK_RETURN) {
        if (owner && !owner->HasMovers())
            owner->FireEvent(kEventTextEnter);
        return;
    }
    if (!EditKey(key))
        return;
    LayoutCaret();
    if (owner)
        owner->FireEvent(kEventTextInput);
}

bool UIText::EditKey(int32_t key)
{
    const int32_t length = static_cast<int32_t>(displayText.size());
    const bool selection = HasSelection();
    switch (key) {
    case platform::VK_BACK: {
        if (displayText.empty() || caret < 0)
            return true;
        const int32_t oldCaret = caret;
        std::u16string text = displayText;
        if (selection)
            text.erase(static_cast<size_t>(caret), static_cast<size_t>(std::min(selectionEnd, length) - caret));
        else if (caret > 0 && caret <= length)
            text.erase(static_cast<size_t>(caret) - 1, 1);
        SetText(text);
        caret = selectionEnd = selection ? oldCaret : oldCaret - 1;
        return true;
    }
    case platform::VK_DELETE: {
        if (displayText.empty())
            return true;
        const int32_t oldCaret = caret;
        std::u16string text = displayText;
        if (selection)
            text.erase(static_cast<size_t>(caret), static_cast<size_t>(std::min(selectionEnd, length) - caret));
        else if (caret < length)
            text.erase(static_cast<size_t>(caret), 1);
        SetText(text);
        caret = selectionEnd = oldCaret;
        return true;
    }
    case platform::VK_END:
        caret = selectionEnd = length;
        return true;
    case platform::VK_HOME:
        caret = selectionEnd = 0;
        return true;
    case platform::VK_LEFT:
        if (!selection)
            caret = std::max(caret - 1, 0);
        selectionEnd = caret;
        return true;
    case platform::VK_RIGHT:
        caret = selection ? selectionEnd : std::min(caret + 1, length);
        selectionEnd = caret;
        return true;
    case platform::VK_INSERT:
        if (input::IsShiftDown())
            Paste();
        else if (input::IsCtrlDown())
            Copy();
        return true;
    default:
        return false;
    }
}

void UIText::Paste()
{
    std::string clipboard;
    std::u16string text = displayText;
    if (input::GetClipboardText(clipboard)) {
        // Pasted text goes at the end; it may not take the text past its
        // length limit.
        const std::u16string pasted = util::Utf8ToWide(clipboard);
        const size_t room = static_cast<size_t>(std::max(maxLength, 0)) - std::min(text.size(), size_t(maxLength));
        text += pasted.substr(0, room);
    }
    SetText(text);
    FitText();
}

void UIText::Copy() const
{
    // A password stays in the box: it is never handed to the clipboard.
    if (password)
        return;
    const bool selection = caret >= 0 && selectionEnd > caret;
    input::SetClipboardText(selection ? displayText.substr(static_cast<size_t>(caret),
                                                           static_cast<size_t>(selectionEnd - caret))
                                      : displayText);
}

void UIText::OnChar(char16_t character)
{
    if (charFilter && !charFilter(character))
        return;
    if (checkGlyphs && (!font || !font->HasVisibleGlyph(character)))
        return;
    std::u16string text = displayText;
    const int32_t length = static_cast<int32_t>(text.size());
    caret = std::clamp(caret, 0, length);
    if (HasSelection()) {
        text.erase(static_cast<size_t>(caret), static_cast<size_t>(std::min(selectionEnd, length) - caret));
        selectionEnd = caret;
    }
    const int32_t at = caret;
    const size_t before = text.size();
    if (static_cast<int32_t>(before) < maxLength) {
        text.insert(static_cast<size_t>(at), 1, character);
        SetText(text);
        // The swear-word filter may change the length as well.
        const size_t after = displayText.size();
        caret = after == before + 1 ? at + 1 : static_cast<int32_t>(after);
        if (FitText())
            caret = static_cast<int32_t>(displayText.size());
    } else if (before != displayText.size()) {
        SetText(text);
        caret = at;
    }
    selectionEnd = caret;
    LayoutCaret();
}

void UIText::OnKeyRepeat(int32_t key)
{
    if (!repeatTimer.IsExpired())
        return;
    OnKeyDown(key);
    fastRepeat = true;
}

void UIText::TickRepeat()
{
    if (!editable || repeatTimer.IsExpired() || !HasFocus())
        return;
    const float step = util::FrameTimer::Instance().SmoothedDelta();
    repeatTimer.Advance(fastRepeat ? step * 5.0f : step);
}

bool UIText::NameCharFilter(char16_t character)
{
    if (lang::IsDecimalDigit(character))
        return !input::IsShiftDown();
    return lang::IsLetter(character);
}

} // namespace ui
