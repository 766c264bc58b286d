/*
 * Slides a widget between its shown and hidden places. SlideIn and SlideOut choose the state and
 * set the timer; Tick then moves the widget along the straight line between outPos and inPos and
 * hands over to Finish when the time is up. Setup takes the widget's current position as the shown
 * place and derives the hidden one from it.
 */
#include "engine/ui/movers/ui_sliding_panel.h"

#include "engine/math/easing.h"
#include "engine/ui/ui_widget.h"
#include "engine/ui/widget_host.h"

namespace ui {

UIGenSlidingPanel::UIGenSlidingPanel()
{
    timer.duration = 0.5f;
    timer.remaining = -1.0f;
}

void UIGenSlidingPanel::SetEasing(int32_t kind, float param1, float param2)
{
    easeKind = kind;
    easeParam1 = param1;
    easeParam2 = param2;
}

math::Vec2 UIGenSlidingPanel::WidgetPos() const
{
    return UsesScreenPos() ? widget->GetPos() : widget->GetLocalPos();
}

void UIGenSlidingPanel::PlaceAt(const math::Vec2& at)
{
    if (!widget)
        return;
    if (UsesScreenPos())
        widget->SetScreenPos(at);
    else
        widget->SetLocalPos(at);
}

void UIGenSlidingPanel::BringWidgetToFront()
{
    if (widget && BringsToFront())
        WidgetHost::Current().BringToFront(widget->GetRoot());
}

void UIGenSlidingPanel::MirrorRemaining()
{
    // Turning round midway takes as long as the way already covered: with a duration of 0.5 and
    // 0.4 remaining, 0.1 is left for the way back. Without easing the widget does not jump. An
    // expired timer gets the full duration.
    timer.remaining = timer.remaining >= 0.0f ? timer.duration - timer.remaining : timer.duration;
}

void UIGenSlidingPanel::SlideIn()
{
    if (!IsReady())
        return;
    if (state == kHidden) {
        timer.remaining = timer.duration;
        state = kSlidingIn;
        PlaceAt(outPos);
    } else if (state == kSlidingOut) {
        MirrorRemaining();
        state = kSlidingIn;
    } else {
        // Already shown or on its way in: the slide is not restarted and the widget is not raised
        // again.
        return;
    }
    BringWidgetToFront();
}

void UIGenSlidingPanel::SlideOut()
{
    if (!IsReady())
        return;
    if (state == kShown) {
        timer.remaining = timer.duration;
        state = kSlidingOut;
        PlaceAt(inPos);
    } else if (state == kSlidingIn) {
        MirrorRemaining();
        state = kSlidingOut;
    }
}

void UIGenSlidingPanel::Finish(bool shown)
{
    timer.remaining = -1.0f;
    if (shown) {
        state = kShown;
        PlaceAt(inPos);
        BringWidgetToFront();
    } else {
        state = kHidden;
        PlaceAt(outPos);
    }
}

void UIGenSlidingPanel::Tick(float dt)
{
    if (!IsReady() || (state != kSlidingIn && state != kSlidingOut))
        return;
    timer.Tick(dt);
    const bool in = state == kSlidingIn;
    if (timer.IsExpired()) {
        Finish(in);
        return;
    }
    const float t = Progress();
    const math::Vec2& from = in ? outPos : inPos;
    const math::Vec2& to = in ? inPos : outPos;
    PlaceAt(from + (to - from) * t);
}

float UIGenSlidingPanel::Progress() const
{
    const float p = timer.GetProgress();
    if (easeKind == 0)
        return p;
    // The state picks the curve, so a panel that mirrors its exit leaves along the reversed easing
    // kind. Kind 0 has returned above as plain linear progress.
    const bool leaving = state == kHidden || state == kSlidingOut;
    const int32_t kind = leaving && MirrorsOnExit() ? math::EaseReverse(easeKind) : easeKind;
    return math::Ease(kind, p, easeParam1, easeParam2);
}

bool UIStdSlidingPanel::Setup(UIWidget* target, int32_t direction, float distance, float duration)
{
    if (!target)
        return false;
    // The same widget again just snaps to its shown place; the direction, distance and duration
    // passed in are ignored.
    if (target == widget) {
        Finish(true);
        return true;
    }
    if (ready) {
        // The previous widget is left where it shows.
        Finish(true);
        ready = false;
    }
    widget = target;
    // Read through widget, so the new target must be assigned first. Both places start equal, and
    // the switch shifts one axis of outPos.
    inPos = outPos = WidgetPos();
    // Without a positive distance the widget moves by its own height or width: at y 0.9 with
    // height 0.1, direction 1 puts outPos.y at 1.0.
    if (distance <= 0.0f)
        distance = direction == 0 || direction == 1 ? target->GetSize().y : target->GetSize().x;
    switch (direction) {
    case 0: outPos.y = inPos.y - distance; break;
    case 1: outPos.y = inPos.y + distance; break;
    case 2: outPos.x = inPos.x - distance; break;
    case 3: outPos.x = inPos.x + distance; break;
    default: return false;
    }
    if (duration > 0.0f)
        timer.Start(duration);
    ready = true;
    return true;
}

} // namespace ui
