/*
 * Runs the highlight as separate motions that share one clock: the fade of the dimming, the glide
 * of the hole and the zoom of the room view. Start and FadeOut set targets and timers; Update
 * moves the live values towards them and passes them to the grid and the game state, and Render
 * draws the grid while alpha is above zero. Init has to come first, as it sets the timers'
 * durations and creates the grid and its hole. A timer with negative remaining time is at rest.
 */
#include "hom/tutorial/hom_tutorial_fx.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/ui_widget.h"
#include "engine/vfx/grids/alpha_grid.h"
#include "hom/game_state/hom_game_state.h"
#include "hom/items/hom_item.h"
#include "hom/tutorial/hom_tutorial.h"

namespace hom {

namespace {

// One step of at most `step` from `from` towards `to`; `to` once closer.
float Approach(float from, float to, float step)
{
    // Never overshoots: with a step of 0.25, 0 moves to 0.25 on the way to 1, and 0.9 lands
    // exactly on 1.
    const float gap = to - from;
    return std::fabs(gap) <= step ? to : from + (gap > 0.0f ? step : -step);
}

math::Vec2 Approach(const math::Vec2& from, const math::Vec2& to, float step)
{
    const math::Vec2 gap = to - from;
    const float distance = std::sqrt(gap.x * gap.x + gap.y * gap.y);
    // Also covers a zero distance, which would otherwise divide by zero below.
    if (distance <= step)
        return to;
    return from + gap * (step / distance);
}

// The remaining time that turns a running fade around at the same darkness.
float Reversed(const math::Counter& timer)
{
    // With a duration of 2 and 0.5 left, a fade in is three quarters dark; 1.5 left on the way out
    // gives the same darkness. A timer at rest yields the full duration, a whole fade.
    return timer.remaining < 0.0f ? timer.duration : timer.duration - timer.remaining;
}

} // namespace

HOMTutorialFX::HOMTutorialFX(HOMTutorial* owner) : tutorial(owner) {}

// Reaches the state through the owning tutorial, which must still hold its state pointer.
// HOMTutorial declares fx_ after state_, so the effect is destroyed first.
HOMTutorialFX::~HOMTutorialFX() { ApplyView({0.0f, 0.0f}, 1.0f); }

void HOMTutorialFX::ApplyView(const math::Vec2& offset, float scale)
{
    HOMGameState* state = tutorial ? tutorial->GetState() : nullptr;
    if (!state)
        return;
    state->position = offset;
    // A scale of zero or less leaves the state's scale alone, though the offset is still written.
    if (scale > 0.0f)
        state->scale = scale;
}

void HOMTutorialFX::Init()
{
    fadeTimer.duration = FadeTime();
    fadeTimer.remaining = -1.0f;
    zoomTimer.duration = ZoomTime();
    zoomTimer.remaining = -1.0f;
    grid = std::make_unique<vfx::VFXAlphaGrid>();
    // The floor of 1 keeps a zero or negative tunable from turning into an empty or huge unsigned
    // size.
    grid->Resize(static_cast<uint32_t>(std::max(GridColumns(), 1)), static_cast<uint32_t>(std::max(GridRows(), 1)));
    hole = grid->AddShape({0.5f, 0.5f}, 0.25f, HoleSoftness());
    Stop();
}

void HOMTutorialFX::Stop()
{
    fadingOut = false;
    // Zero alpha is what makes IsActive false. The zoom is left alone, so a running one still
    // finishes in Update.
    alpha = 0.0f;
}

void HOMTutorialFX::Start(const math::Vec2& target, float targetSize, bool zoomIn)
{
    targetCentre = target;
    targetRadius = targetSize;
    // Starts from the live view, not the last target, so a new target in mid-zoom causes no jump.
    zoomFrom = zoom;
    offsetFrom = viewOffset;
    if (zoomIn && ZoomFactor() > 1.0f) {
        zoomTo = ZoomFactor();
        // For a target at 0.5 and a factor of 1.1 the offset is 0.05; the target is then seen at
        // (0.5 - 0.05) * 1.1 = 0.495, close to where it was.
        offsetTo = target * (ZoomFactor() - 1.0f);
    } else {
        zoomTo = 1.0f;
        offsetTo = {0.0f, 0.0f};
    }
    if (zoomTo != zoomFrom)
        zoomTimer.Restart();
    // From rest the hole appears right on the target; while active it glides there in Update.
    if (!IsActive()) {
        fadeTimer.Restart();
        radius = targetRadius;
        centre = targetCentre;
    } else if (fadingOut) {
        fadingOut = false;
        fadeTimer.remaining = Reversed(fadeTimer);
    }
}

void HOMTutorialFX::FadeOut()
{
    // A second call would reverse the timer again and disturb the fade under way.
    if (fadingOut)
        return;
    fadingOut = true;
    fadeTimer.remaining = Reversed(fadeTimer);
    offsetFrom = viewOffset;
    offsetTo = {0.0f, 0.0f};
    zoomFrom = zoom;
    zoomTo = 1.0f;
    if (zoom != 1.0f)
        zoomTimer.Restart();
}

void HOMTutorialFX::Update(float dt)
{
    // The faster clock drives the glide and the zoom too: at speed 2, a fade of 2 seconds ends
    // after 1.
    const float step = fadingOut ? dt * FadeOutSpeed() : dt;
    // Noted before the timer advances, so the frame in which the fade ends still gets past the
    // early return and hands over its final values.
    const bool fadeRan = fadeTimer.remaining >= 0.0f;
    if (fadeRan) {
        fadeTimer.Advance(step);
        if (fadeTimer.remaining < 0.0f) {
            if (fadingOut)
                Stop();
            else
                alpha = MaxAlpha();
        } else {
            const float p = fadeTimer.GetProgress();
            // With a maximum of 0.8, a progress of 0.25 gives 0.2 fading in and 0.6 fading out.
            alpha = MaxAlpha() * (fadingOut ? 1.0f - p : p);
        }
    }
    if (IsActive()) {
        centre = Approach(centre, targetCentre, MoveSpeed() * step);
        radius = Approach(radius, targetRadius, RadiusSpeed() * step);
    }
    const bool zoomRan = zoomTimer.remaining >= 0.0f;
    if (zoomRan) {
        zoomTimer.Advance(step);
        if (zoomTimer.remaining < 0.0f) {
            zoom = zoomTo;
            viewOffset = offsetTo;
        } else {
            const float p = zoomTimer.GetProgress();
            zoom = zoomFrom + (zoomTo - zoomFrom) * p;
            viewOffset = offsetFrom + (offsetTo - offsetFrom) * p;
        }
    }
    if (!zoomRan && !fadeRan && !IsActive())
        return;
    if (hole) {
        hole->centre = centre;
        hole->radius = radius;
    }
    if (grid) {
        grid->tint.w = alpha;
        grid->dirty = true;
        grid->Update(step);
    }
    // Written on every active frame, so a view offset or scale set elsewhere on the state is
    // overwritten.
    ApplyView(viewOffset, zoom);
}

void HOMTutorialFX::Render(const math::Vec2& /*offset*/, float /*alpha*/)
{
    if (!grid || !hole || !IsActive())
        return;
    grid->tint = {0.0f, 0.0f, 0.0f, alpha};
    grid->position = {0.0f, 0.0f};
    grid->scale = {1.0f, 1.0f};
    grid->SetTexture(static_cast<Image*>(nullptr), {0.0f, 0.0f}, {1.0f, 1.0f});
    grid->Render({0.0f, 0.0f}, 1.0f);
}

void HOMTutorialFX::HighlightItem(const HOMItem* item)
{
    if (!item)
        return;
    // With the default scale, a size of 0.1 by 0.2 gives a radius of 1.1 * 0.3 / 2 = 0.165.
    Start(item->GetPos(true) + item->size * 0.5f, GetRadius(item->size), true);
}

void HOMTutorialFX::HighlightWidget(const ui::UIWidget* widget)
{
    if (!widget)
        return;
    Start(widget->GetPos() + widget->GetSize() * 0.5f, GetRadius(widget->GetSize()), false);
}

} // namespace hom
