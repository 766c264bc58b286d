// The widget's pointer input: presses, releases, double clicks, held
// buttons, repeats, long presses and drags turned into numbered events, the
// hover events after a pointer move, and the sounds that go with them.
#include <algorithm>
#include <optional>

#include "engine/audio/bass_audio.h"
#include "engine/ui/ui_widget.h"
#include "engine/ui/widget_host.h"

namespace ui {

namespace {

const char* const kDefaultClickSound = "button_press";
const char* const kDefaultOverSound = "button_over";

// What presses, releases, double clicks and held buttons share before the
// widget's own part: nothing for an inactive or hidden widget; while a
// mover blocks input only blockAll and the point count; then the children
// from the top. No value: the widget's own part decides.
template <typename ChildCall>
std::optional<bool> Gate(UIWidget& widget, const math::Vec2& pos, const ChildCall& childCall)
{
    if (!widget.IsActive() || !widget.IsVisible())
        return false;
    if (widget.HasActiveMover())
        return widget.blockAll && widget.ContainsPoint(pos);
    if (widget.VisitChildren(true, childCall))
        return true;
    return std::nullopt;
}

// A release first shows the over state inside the widget and the normal
// one outside; then the gate, and nothing outside or while clicks complete
// at the press.
template <typename ChildCall>
std::optional<bool> ReleaseGate(UIWidget& widget, const math::Vec2& pos, const ChildCall& childCall)
{
    const bool inside = widget.ContainsPoint(pos);
    if (widget.IsActive() && widget.IsVisible() && !widget.HasActiveMover())
        widget.SetMouseState(inside ? UIWidget::kMouseOver : UIWidget::kMouseNone);
    if (auto gated = Gate(widget, pos, childCall))
        return gated;
    if (!inside || !WidgetHost::Current().ClickOnRelease())
        return false;
    return std::nullopt;
}

// Repeats and long presses: the children first, then the event when the
// point lies on the widget.
template <typename ChildCall>
bool FireInside(UIWidget& widget, const math::Vec2& pos, int32_t event, const ChildCall& childCall)
{
    if (!widget.IsActive() || !widget.IsVisible())
        return false;
    if (widget.VisitChildren(true, childCall))
        return true;
    return widget.ContainsPoint(pos) && widget.FireEvent(event);
}

} // namespace

bool UIWidget::OnPress(const math::Vec2& pos, int32_t button)
{
    if (auto gated = Gate(*this, pos, [&](UIWidget* child) { return child->OnPress(pos, button); }))
        return *gated;
    if (!ContainsPoint(pos))
        return false;
    if (button != kLeftButton)
        return FireEvent(kEventRmbClick) || blockAll;
    return PressWith(pos, 0);
}

bool UIWidget::OnPointerPress(const math::Vec2& pos, int32_t pointer)
{
    if (auto gated = Gate(*this, pos, [&](UIWidget* child) { return child->OnPointerPress(pos, pointer); }))
        return *gated;
    return ContainsPoint(pos) && PressWith(pos, pointer);
}

bool UIWidget::PressWith(const math::Vec2& pos, int32_t pointer)
{
    WidgetHost& host = WidgetHost::Current();
    host.AddPressed(pointer, this);
    if (text.editable)
        text.ClickCaret(pos);
    if (host.ClickOnRelease())
        return FireEvent(kEventLmbClick) || blockAll;
    const bool clicked = FireEvent(kEventLmbClick);
    const bool released = FireEvent(kEventLmbRelease);
    if (!clicked && !released)
        return blockAll;
    PlayClickSound();
    return true;
}

bool UIWidget::OnRelease(const math::Vec2& pos, int32_t button)
{
    if (auto gated = ReleaseGate(*this, pos, [&](UIWidget* child) { return child->OnRelease(pos, button); }))
        return *gated;
    if (button != kLeftButton)
        return blockAll || FireEvent(kEventRmbRelease);
    return ReleaseWith(0);
}

bool UIWidget::OnPointerRelease(const math::Vec2& pos, int32_t pointer)
{
    if (auto gated = ReleaseGate(*this, pos, [&](UIWidget* child) { return child->OnPointerRelease(pos, pointer); }))
        return *gated;
    return ReleaseWith(pointer);
}

bool UIWidget::ReleaseWith(int32_t pointer)
{
    WidgetHost& host = WidgetHost::Current();
    if (!host.IsPressedBy(pointer, this))
        return false;
    if (text.editable && !host.HasTextFocus(text))
        host.SetTextFocus(this);
    host.SetFocus(this);
    // Only a release that does something sounds.
    if (codeCallbacks[kEventLmbRelease].IsSet() || !scriptEvents[kEventLmbRelease].empty())
        PlayClickSound();
    const bool handled = FireEvent(kEventLmbRelease);
    return blockAll || handled || text.editable || canDrag;
}

bool UIWidget::OnDoubleClick(const math::Vec2& pos, int32_t button)
{
    if (auto gated = Gate(*this, pos, [&](UIWidget* child) { return child->OnDoubleClick(pos, button); }))
        return *gated;
    if (!ContainsPoint(pos))
        return false;
    if (FireEvent(button == kLeftButton ? kEventLmbDblClick : kEventRmbDblClick))
        return true;
    SetMouseState(std::max(mouseState_, static_cast<int32_t>(kMouseOver)));
    return blockAll;
}

bool UIWidget::OnButtonHeld(const math::Vec2& pos, int32_t button)
{
    if (auto gated = Gate(*this, pos, [&](UIWidget* child) { return child->OnButtonHeld(pos, button); }))
        return *gated;
    const bool inside = ContainsPoint(pos);
    if (inside && HasStateImage(kSpriteClick) && WidgetHost::Current().IsPressedBy(0, this)) {
        SetMouseState(kMousePressed);
        return true;
    }
    return blockAll && inside;
}

bool UIWidget::OnRepeat(const math::Vec2& pos, int32_t button)
{
    return FireInside(*this, pos, button == kLeftButton ? kEventLmbRepeat : kEventRmbRepeat,
                      [&](UIWidget* child) { return child->OnRepeat(pos, button); });
}

bool UIWidget::OnHold(const math::Vec2& pos, int32_t button)
{
    return FireInside(*this, pos, button == kLeftButton ? kEventLmbHold : kEventRmbHold,
                      [&](UIWidget* child) { return child->OnHold(pos, button); });
}

bool UIWidget::OnDragMove(const math::Vec2& startPos, const math::Vec2& pos)
{
    if (!active_ || !visible_)
        return false;
    WidgetHost& host = WidgetHost::Current();
    if (canDrag && (host.DraggedWidget() == this || ContainsPoint(startPos))) {
        // Registered before it moves, so that the drag remembers where the
        // widget stood and an unhandled drop can put it back there.
        host.SetDragged(this);
        host.SetFocus(this);
        // The pointer holds the widget a tenth of its size from its corner.
        const math::Vec2 origin = parent_ ? parent_->pos_ : math::Vec2();
        SetLocalPos(pos - origin - size_ * 0.1f);
        return true;
    }
    if (!host.DraggedWidget())
        host.SetFocus(this);
    if (VisitChildren(true, [&](UIWidget* child) { return child->OnDragMove(startPos, pos); }))
        return true;
    return blockAll && ContainsPoint(pos);
}

// --- Hover events --------------------------------------------------------------------

bool UIWidget::FireLeaving()
{
    bool handled = left && FireEvent(kEventMouseOff);
    if (VisitChildren(true, [](UIWidget* child) { return child->FireLeaving(); }))
        handled = true;
    return handled;
}

bool UIWidget::FireEntering(std::string& tipText)
{
    if (hoverTip && visible_ && !tip.empty())
        tipText = tip;
    bool reported = false;
    if (entered && (FireEvent(kEventMouseOver) || HasStateImage(kSpriteOver))) {
        PlayOverSound();
        reported = true;
    }
    if (VisitChildren(true, [&](UIWidget* child) { return child->FireEntering(tipText); }))
        reported = true;
    return reported;
}

bool UIWidget::FocusAlong(const std::string& targetName)
{
    if (targetName.empty())
        return false;
    UIWidget* target = GetRoot()->FindChild(targetName);
    if (!target)
        return true; // the key is spent even when the name leads nowhere
    WidgetHost& host = WidgetHost::Current();
    host.SetNavFocus(target);
    if (target->text.editable)
        host.SetTextFocus(target);
    FireLeaving();
    std::string tipText;
    target->FireEntering(tipText);
    target->SelectAllText();
    return true;
}

void UIWidget::PlayClickSound() const
{
    if (playSoundEvent && !disableClickSound)
        audio::BassAudio::Get().PlaySound(clickSound.empty() ? kDefaultClickSound : clickSound, 1.0f);
}

void UIWidget::PlayOverSound() const
{
    if (playSoundEvent && !disableOverSound)
        audio::BassAudio::Get().PlaySound(overSound.empty() ? kDefaultOverSound : overSound, 1.0f);
}

} // namespace ui
