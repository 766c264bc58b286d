/*
 * Slides a panel between two stored positions, driven by a state and one counter. Bind records
 * both ends and sets kHidden without moving the widget, so Place is what puts it at an end. Show
 * and Hide only change the state; Tick does the moving.
 */
#include "game/hud/hud_panel.h"

#include "engine/ui/ui_widget.h"

namespace {

// The extent of the widget and its children, or its own size when that
// box is empty.
math::Vec2 SlideExtent(const ui::UIWidget& widget)
{
    // Starts as an inverted box, so that bounds left unset fail the test below.
    math::Vec2 min{1.0f, 1.0f};
    math::Vec2 max{-1.0f, -1.0f};
    widget.GetBounds(min, max);
    if (min.x < max.x && min.y < max.y)
        return {max.x - min.x, max.y - min.y};
    return widget.GetSize();
}

} // namespace

void HudPanel::Bind(ui::UIWidget* panel, Edge edge)
{
    state = kHidden;
    taken = false;
    counter.Start(kSlideTime);
    // The same widget again keeps the positions taken the first time: it
    // may stand anywhere on its way by now.
    if (panel == widget)
        return;
    widget = panel;
    if (!widget)
        return;
    shownPos = widget->GetPos();
    const math::Vec2 extent = SlideExtent(*widget);
    hiddenPos = shownPos;
    // Above and left use only the extent and right uses the screen edge at 1, while below is
    // measured from the shown position.
    switch (edge) {
    case kAbove: hiddenPos.y = -extent.y; break;
    case kBelow: hiddenPos.y = shownPos.y + extent.y; break;
    case kLeft: hiddenPos.x = -extent.x; break;
    case kRight: hiddenPos.x = 1.0f; break;
    }
}

void HudPanel::Place(bool shown)
{
    if (!widget)
        return;
    state = shown ? kShown : kHidden;
    counter.Restart();
    widget->SetScreenPos(shown ? shownPos : hiddenPos);
}

void HudPanel::Reverse(int32_t newState)
{
    const float remaining = counter.remaining;
    state = newState;
    // Keeps the panel where it is: 0.2 of 0.5 seconds left means 60 % of the way in, and 0.3 left
    // after turning back means 40 % of the way out, the same spot.
    counter.remaining = remaining < 0.0f ? counter.duration : counter.duration - remaining;
}

void HudPanel::Show()
{
    if (!widget)
        return;
    if (state == kHidden) {
        state = kSlidingIn;
        counter.Restart();
    } else if (state == kSlidingOut) {
        Reverse(kSlidingIn);
    }
}

void HudPanel::Hide()
{
    if (!widget)
        return;
    if (state == kShown) {
        state = kSlidingOut;
        counter.Restart();
    } else if (state == kSlidingIn) {
        Reverse(kSlidingOut);
    }
}

bool HudPanel::Tick(float dt)
{
    if (!widget || !IsSliding())
        return false;
    counter.Advance(dt);
    const bool in = state == kSlidingIn;
    const math::Vec2& from = in ? hiddenPos : shownPos;
    const math::Vec2& to = in ? shownPos : hiddenPos;
    if (counter.IsExpired()) {
        // Sets the exact end, since a long frame may step past it.
        widget->SetScreenPos(to);
        state = in ? kShown : kHidden;
        return true;
    }
    const float p = counter.GetProgress();
    widget->SetScreenPos({from.x + (to.x - from.x) * p, from.y + (to.y - from.y) * p});
    return false;
}

math::Vec2 HudPanel::GetOffset() const
{
    if (!widget)
        return {0.0f, 0.0f};
    const math::Vec2 now = widget->GetPos();
    return {now.x - shownPos.x, now.y - shownPos.y};
}
