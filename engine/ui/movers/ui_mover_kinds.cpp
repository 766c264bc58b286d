/*
 * Puts the concrete changes behind the base mover's two hooks, and the widget's Start functions
 * that build and queue them. Gradual kinds work in Apply and settle in Finish; the image swap and
 * the hiding are instant, so their Apply is empty and Finish does the work. A Start function given
 * a null widget queues nothing and returns null.
 */
#include "engine/ui/movers/ui_mover_kinds.h"

#include "engine/math/colour.h"
#include "engine/ui/ui_widget.h"

namespace ui {

// --- UISetImage ------------------------------------------------------------------

UISetImage::UISetImage(UIWidget* target, float delaySeconds, const std::string& image)
    : UIMover(target, delaySeconds, -1.0f), imageName(image)
{
}

void UISetImage::Finish()
{
    // The image goes in before the base part, so the finish script and the listener already find
    // it in place.
    widget->SetImage(UIWidget::kMouseNone, imageName);
    UIMover::Finish();
}

UIMover* UIWidget::StartSetImage(UIWidget* widget, float delay, const std::string& imageName)
{
    return widget ? UIMover::Queue(new UISetImage(widget, delay, imageName)) : nullptr;
}

// --- UIXFade ------------------------------------------------------------------------

UIXFade::UIXFade(UIWidget* target, float delaySeconds, float durationSeconds, const math::Vec4& fromColour,
                 const math::Vec4& toColour)
    : UIMover(target, delaySeconds, durationSeconds), from(fromColour), to(toColour)
{
}

void UIXFade::Apply(float /*dt*/)
{
    const float t = duration.GetProgress();
    // Linear blend: from 0.2 to 1.0 at progress 0.25 gives 0.2 + 0.8 * 0.25 = 0.4.
    auto mix = [t](float a, float b) { return a + (b - a) * t; };
    widget->SetColorRGBA(mix(from.x, to.x), mix(from.y, to.y), mix(from.z, to.z), mix(from.w, to.w));
}

void UIXFade::Finish()
{
    // Apply runs before the duration advances, so its last call falls short of the end; this sets
    // the exact final colour.
    widget->SetColorRGBA(to.x, to.y, to.z, to.w);
    UIMover::Finish();
}

UIMover* UIWidget::StartFade(UIWidget* widget, float delay, float duration, float fromAlpha, float toAlpha)
{
    if (!widget)
        return nullptr;
    // Red, green and blue are read when the fade is queued, not when it starts. A colour set by a
    // mover ahead of it in the queue is therefore replaced by this earlier one.
    const math::Vec4 colour = math::ToRGBA(widget->color);
    const math::Vec4 from(colour.x, colour.y, colour.z, fromAlpha);
    const math::Vec4 to(colour.x, colour.y, colour.z, toAlpha);
    return UIMover::Queue(new UIXFade(widget, delay, duration, from, to));
}

// --- UIHide ----------------------------------------------------------------------------

UIHide::UIHide(UIWidget* target) : UIMover(target, 0.0f, 0.0f) {}

void UIHide::Finish()
{
    if (done)
        return;
    done = true;
    stopped = true; // so the base part runs no script and calls no listener
    widget->SetVisible(false);
    UIMover::Finish();
}

UIMover* UIWidget::StartHide(UIWidget* widget)
{
    return widget ? UIMover::Queue(new UIHide(widget)) : nullptr;
}

// --- UIMove ------------------------------------------------------------------------------

UIMove::UIMove(UIWidget* target, float delaySeconds, float durationSeconds, const math::Vec2& fromPos,
               const math::Vec2& toPos)
    : UIMover(target, delaySeconds, durationSeconds), from(fromPos), to(toPos)
{
}

void UIMove::Apply(float /*dt*/)
{
    widget->SetLocalPos(from + (to - from) * duration.GetProgress());
}

void UIMove::Finish()
{
    widget->SetLocalPos(to);
    UIMover::Finish();
}

UIMover* UIWidget::StartMove(UIWidget* widget, float delay, float duration, const math::Vec2& from,
                             const math::Vec2& to)
{
    return widget ? UIMover::Queue(new UIMove(widget, delay, duration, from, to)) : nullptr;
}

} // namespace ui
