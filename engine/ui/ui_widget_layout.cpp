// The widget's placement (positions, size, rotation, snapping into a
// rectangle) and its text.
#include <algorithm>
#include <cmath>

#include "engine/math/angles.h"
#include "engine/math/colour.h"
#include "engine/ui/ui_widget.h"
#include "engine/ui/widget_host.h"
#include "engine/util/string_format.h"
#include "engine/util/utf.h"

namespace ui {

// --- Placement ----------------------------------------------------------------------

void UIWidget::SetLocalPos(const math::Vec2& localPos)
{
    // Kept because the children's offsets can only be worked out from the place this widget is
    // leaving.
    const math::Vec2 old = pos_;
    // pos_ is always in screen terms; the parent's position is added here and taken off again in
    // GetLocalPos.
    pos_ = parent_ ? parent_->pos_ + localPos : localPos;
    // Moves into a cache picture leave the hover alone.
    const bool caching = IsRenderingToCache();
    if (!caching) {
        // Tested after pos_ has changed, so a widget that moves under a resting pointer gains or
        // loses its hover at once. Taking the larger state keeps a pressed widget pressed while
        // the pointer is still on it.
        const bool inside = ContainsPoint(WidgetHost::Current().PointerPos());
        SetHoverState(inside ? std::max(mouseState_, static_cast<int32_t>(kMouseOver)) : kMouseNone);
    }
    UpdateTextRect();
    // Children keep their offsets; floating ones stay where they are on
    // screen, except in a cache picture.
    VisitChildren(false, [&](UIWidget* child) {
        // With this widget moved from 0.2 to 0.5, a child at 0.3 has offset 0.1 and lands at 0.6.
        // The call recurses, so the whole branch follows.
        if (!child->floating || caching)
            child->SetLocalPos(child->pos_ - old);
        return false;
    });
}

void UIWidget::SetScreenPos(const math::Vec2& screenPos)
{
    // Goes through SetLocalPos so that hover, text box and children are updated in the same way.
    SetLocalPos(parent_ ? screenPos - parent_->pos_ : screenPos);
}

math::Vec2 UIWidget::GetLocalPos() const
{
    return parent_ ? pos_ - parent_->pos_ : pos_;
}

math::Vec2 UIWidget::GetOffsetPos(bool relative, bool recursive) const
{
    // Starts from the position in the layout file, so later moves of this widget do not show in
    // the result.
    if (!relative || !parent_)
        return filePos;
    // Here the parent's present position is used, and a parent loaded as a panel ends the climb.
    if (!recursive || parent_->loadedAsPanel)
        return filePos + parent_->pos_;
    // File positions 0.1, 0.2 and 0.3 up to a widget without a parent add up to 0.6.
    return filePos + parent_->GetOffsetPos(true, true);
}

void UIWidget::SetSize(const math::Vec2& extent)
{
    // A negative length turns mirroring on, but a positive one does not turn it off, so Load can
    // pass plain lengths after SetFileRect without losing the flip.
    if (extent.x < 0.0f)
        mirrorH = true;
    if (extent.y < 0.0f)
        mirrorV = true;
    const math::Vec2 newSize(std::fabs(extent.x), std::fabs(extent.y));
    // The cached picture is given up only when the size really changes.
    if (newSize.x != size_.x || newSize.y != size_.y)
        ReleaseCacheImage();
    size_ = newSize;
    UpdateTextRect();
}

void UIWidget::SetFileRect(const math::Vec2& localPos, const math::Vec2& extent)
{
    // A negative size means the position names the far edge: Pos 0.5 with Size -0.2 becomes 0.3
    // with length 0.2. The flags are set here because SetSize below gets lengths without sign.
    math::Vec2 at = localPos;
    if (extent.x < 0.0f) {
        mirrorH = true;
        at.x += extent.x;
    }
    if (extent.y < 0.0f) {
        mirrorV = true;
        at.y += extent.y;
    }
    filePos = at;
    fileSize = math::Vec2(std::fabs(extent.x), std::fabs(extent.y));
    // Size before position, because SetLocalPos tests the pointer against the widget's area.
    SetSize(fileSize);
    SetLocalPos(at);
}

void UIWidget::SetRotation(float degrees)
{
    math::NormalizeAngle(degrees);
    rotation = degrees;
    // The text keeps its own copy of the angle, so both must change together.
    text.rotation = degrees;
}

void UIWidget::FitToRect(const math::Vec2& min, const math::Vec2& max)
{
    math::Vec2 low = min;
    math::Vec2 high = max;
    // A floating widget snaps to the screen and not to the rectangle its parent passed in.
    if (floating)
        WidgetHost::Current().GetScreenRect(low, high);
    // An axis without a snap keeps its present position.
    math::Vec2 at = pos_;
    switch (snapH) {
    case kSnapStart: at.x = low.x; break;
    // Between 0 and 1, a width of 0.4 gives (0 + 1 - 0.4) * 0.5 = 0.3.
    case kSnapCentre: at.x = (low.x + high.x - size_.x) * 0.5f; break;
    case kSnapEnd: at.x = high.x - size_.x; break;
    default: break;
    }
    switch (snapV) {
    case kSnapStart: at.y = low.y; break;
    case kSnapCentre: at.y = (low.y + high.y - size_.y) * 0.5f; break;
    case kSnapEnd: at.y = high.y - size_.y; break;
    default: break;
    }
    if (snapH != kSnapNone || snapV != kSnapNone)
        SetScreenPos(at);

    // Read only after the snap has moved the widget, so the children are fitted to its new place.
    math::Vec2 childMin = pos_;
    math::Vec2 childMax = pos_ + size_;
    if (!moversAdded) {
        // Children get only the part inside the given rectangle: a widget from 0.8 to 1.2 in one
        // ending at 1.0 passes on 0.8 to 1.0. With movers added the full area is passed on.
        childMin = math::Vec2(std::max(childMin.x, low.x), std::max(childMin.y, low.y));
        childMax = math::Vec2(std::min(childMax.x, high.x), std::min(childMax.y, high.y));
    }
    VisitChildren(false, [&](UIWidget* child) {
        // Set before the child is fitted, so that it skips the clipping for its own children too.
        if (moversAdded)
            child->moversAdded = true;
        child->FitToRect(childMin, childMax);
        return false;
    });
}

void UIWidget::SetColor(uint32_t argb)
{
    color = argb;
}

void UIWidget::SetColorRGBA(float r, float g, float b, float a)
{
    SetColor(math::MakeARGB(r, g, b, a));
}

// --- Text ----------------------------------------------------------------------------

void UIWidget::UpdateTextRect()
{
    text.SetRect(pos_, size_);
}

void UIWidget::SetText(const std::string& utf8)
{
    SetTextW(util::Utf8ToWide(utf8));
}

void UIWidget::SetTextW(const std::u16string& value)
{
    // The text box must match the widget before the text is laid out in it.
    UpdateTextRect();
    text.SetText(value);
    if (fitText)
        ShrinkTextToFit(0.25f);
}

void UIWidget::AppendText(const std::string& utf8)
{
    AppendTextW(util::Utf8ToWide(utf8));
}

void UIWidget::AppendTextW(const std::u16string& value)
{
    text.AppendText(value);
}

void UIWidget::SetTextFormat(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const std::string formatted = util::FormatV(format, args);
    va_end(args);
    SetText(formatted);
}

std::string UIWidget::GetText() const
{
    return util::WideToUtf8(text.sourceText);
}

std::string UIWidget::GetDisplayText() const
{
    return util::WideToUtf8(text.displayText);
}

void UIWidget::Relocalise()
{
    // Each widget lays out its own text again and then passes the call down the whole branch.
    text.Relayout();
    VisitChildren(false, [](UIWidget* child) {
        child->Relocalise();
        return false;
    });
}

void UIWidget::ApplyFont()
{
    text.Relayout(); // looks the font up by name again, then measures with it
    VisitChildren(false, [](UIWidget* child) {
        child->ApplyFont();
        return false;
    });
}

void UIWidget::SetFont(const std::string& fontName)
{
    text.SetFont(fontName);
    // The measured text size belongs to the old font until the text is laid out again.
    text.Relayout();
}

void UIWidget::SetFontScale(float value)
{
    text.SetScale(value);
    text.Relayout();
}

void UIWidget::SetTextColor(float r, float g, float b, float a)
{
    text.colour = math::MakeARGB(r, g, b, a);
}

void UIWidget::SetTextColorARGB(uint32_t argb)
{
    text.colour = argb;
}

void UIWidget::SetHJust(const std::string& alignName)
{
    text.SetHAlign(alignName);
}

void UIWidget::SetVJust(const std::string& alignName)
{
    text.SetVAlign(alignName);
}

void UIWidget::SetTextEditable(bool on)
{
    text.SetEditable(on);
}

void UIWidget::SetMultiline(bool on)
{
    text.multiLine = on;
}

void UIWidget::SelectAllText()
{
    text.SelectAll();
}

void UIWidget::FitToText(bool vertical)
{
    // The margin lies on both sides, so a text height of 0.04 with a margin of 0.005 gives 0.05.
    // Only the chosen axis changes.
    const math::Vec2 border = text.margin * 2.0f;
    if (vertical)
        SetSize(math::Vec2(size_.x, text.textSize.y + border.y));
    else
        SetSize(math::Vec2(text.textSize.x + border.x, size_.y));
}

float UIWidget::ShrinkTextToFit(float minScale)
{
    // With nothing to measure, the present scale is left alone.
    if (text.displayText.empty())
        return 1.0f;
    // Measured at full scale so that an earlier shrink does not count twice. This replaces any
    // scale set before, and text that fits stays at 1.
    text.SetScale(1.0f);
    UpdateTextRect();
    text.Relayout();
    const math::Vec2 needed = text.textSize + text.margin * 2.0f;
    const bool wide = needed.x > size_.x;
    const bool high = needed.y > size_.y;
    if (!wide && !high)
        return 1.0f;
    float fitted = 1.0f;
    // The tighter axis wins: 0.4 of 0.5 gives 0.8, 0.1 of 0.2 gives 0.5, and the result is 0.5.
    if (wide)
        fitted = std::min(fitted, size_.x / needed.x);
    if (high)
        fitted = std::min(fitted, size_.y / needed.y);
    // The minimum goes before the fit: with 0.25, text that would need 0.1 still sticks out.
    if (minScale > 0.0f)
        fitted = std::max(fitted, minScale);
    // Keeps the scale above zero even for a widget without size when no minimum is given.
    fitted = std::clamp(fitted, 0.01f, 1.0f);
    text.SetScale(fitted);
    text.Relayout();
    return fitted;
}

} // namespace ui
