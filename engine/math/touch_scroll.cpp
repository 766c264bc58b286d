/*
 * Turns presses, drags and zoom requests into a view position and a zoom through one small state
 * machine. The event methods pick a state and leave a speed, an anchor or a target behind; Update
 * then runs the step of that state. Steps hand over to one another: a released drag flings, a
 * fling or a zoom ends in a settle, and a settle or a glide ends idle. OnDrag moves the content
 * only after an update has run in the drag state, which sets dragActive. Render draws the bars
 * from the resulting position, zoom and fade counter.
 */
#include "engine/math/touch_scroll.h"

#include <cmath>

#include "engine/input/mouse.h"
#include "engine/math/screen_metrics.h"
#include "engine/math/touch_scroll_steps.h"
#include "engine/render/graphics.h"
#include "engine/render/graphics_types.h"
#include "engine/util/frame_timer.h"
#include "engine/util/log.h"

namespace {

using math::touch::kDragDecay;
using math::touch::kFlingDecay;
using math::touch::kSpring;
using math::touch::kStopSpeed;

// Per-update decay of the zoom rate.
constexpr float kZoomRateDecay = 0.4f;
// Rates of the glide towards its target and of the zoom towards its target.
constexpr float kGlideRate = 4.0f;
constexpr float kZoomToRate = 3.0f;
// Scroll-bar geometry in pixels.
constexpr float kBarThickness = 6.0f;
constexpr float kBarEdgeGap = 2.0f;
constexpr float kBarEndGap = 6.0f;

// Current and Install share this one slot. As a function-local static it is initialised on first
// use, so installing a cover during static initialisation works too.
TouchScroll::UiCover*& InstalledCover()
{
    static TouchScroll::UiCover* installed = nullptr;
    return installed;
}

// An upper bound, then a lower one: the lower wins where they cross.
float ClampAxis(float value, float lo, float hi)
{
    if (value > hi)
        value = hi;
    if (value < lo)
        value = lo;
    return value;
}

void ClampInto(math::Vec2& p, const math::Vec2& lo, const math::Vec2& hi)
{
    p.x = ClampAxis(p.x, lo.x, hi.x);
    p.y = ClampAxis(p.y, lo.y, hi.y);
}

bool InRange(const math::Vec2& p, const math::Vec2& lo, const math::Vec2& hi)
{
    return math::AxisInRange(p.x, lo.x, hi.x) && math::AxisInRange(p.y, lo.y, hi.y);
}

} // namespace

TouchScroll::UiCover& TouchScroll::UiCover::Current()
{
    static UiCover fallback;
    // The installed cover is followed at each press, so its owner must install null or another
    // cover before destroying it.
    UiCover* installed = InstalledCover();
    return installed ? *installed : fallback;
}

void TouchScroll::UiCover::Install(UiCover* cover)
{
    InstalledCover() = cover;
}

TouchScroll::TouchScroll()
{
    fadeCounter.Start(math::touch::kBarFadeSeconds);
}

// Bounds, zoom limits, the frozen flag and the glide target survive a reset, and zoom 1 is set
// without consulting the limits.
void TouchScroll::Reset()
{
    zoom = 1.0f;
    position.SetZero();
    ready = true;
    dragActive = false;
    state = kIdle;
    ClearHistory();
}

void TouchScroll::SetBounds(const math::Vec2& min, const math::Vec2& max)
{
    boundsMin = min;
    boundsMax = max;
}

// Both limits start at 0, so set them before any zoom: until then LimitZoom turns every finite
// request into 0, a zoom at which ZoomTo and ZoomAt refuse to start.
void TouchScroll::SetZoomLimits(float min, float max)
{
    zoomMin = min;
    zoomMax = max;
}

void TouchScroll::SetState(int32_t newState, bool force)
{
    if (newState < kGlide || newState > kZoomTo) {
        LOG_MSG(util::MSG_ERROR, "touch_scroll") << "Refused unknown scroll state " << newState;
        return;
    }
    if (!force) {
        // Relies on the enum's order: everything up to kFling scrolls. Idle and zoom-to are
        // accepted even without force.
        if (newState <= kFling && !CanScroll())
            return;
        if (newState == kZoomByRate && !CanZoom())
            return;
    }
    state = newState;
}

math::Vec2 TouchScroll::GetMaxScroll() const
{
    if (zoom == 0.0f)
        return math::Vec2();
    // At zoom 2 the view spans 0.5 content units, so a boundsMax of 3 allows positions up to 2.5;
    // a boundsMax of 0.4 gives 0 because the content fits the view.
    const float view = 1.0f / zoom;
    return math::Vec2(std::fmax(0.0f, boundsMax.x - view), std::fmax(0.0f, boundsMax.y - view));
}

bool TouchScroll::IsInRange() const
{
    return InRange(position, boundsMin, GetMaxScroll());
}

void TouchScroll::ZoomTo(float targetZoom, bool instant, bool clampAfter)
{
    // A zoom of 0 has no content point under the centre; a target that is
    // not a number would spread into the position.
    if (zoom == 0.0f || !std::isfinite(targetZoom))
        return;
    zoomTarget = LimitZoom(targetZoom);
    clampAfterZoom = clampAfter;
    // The instant path leaves position and state alone, and clampAfterZoom has no effect on it:
    // only StepZoomTo reads that flag.
    if (instant) {
        zoom = zoomTarget;
        return;
    }
    // The content point half a view in from the position. Position 1 at zoom 2 gives 1.25; once
    // the zoom is 4, PlaceAtZoomAnchor returns 1.25 - 0.125 = 1.125, which keeps the centre still.
    zoomAnchorContent = position + math::Vec2(0.5f / zoom, 0.5f / zoom);
    zoomAnchorScreen = math::Vec2(0.5f, 0.5f);
    state = kZoomTo;
    ready = false;
}

void TouchScroll::ZoomAt(const math::Vec2& anchor, float rate, int32_t)
{
    if (!CanZoom() || !std::isfinite(rate) || zoom == 0.0f)
        return;
    zoomAnchorScreen = anchor;
    zoomAnchorContent = position + anchor / zoom;
    zoomRate = rate;
    state = kZoomByRate;
    // Keeps presses from turning the zoom into a drag; StepZoomByRate sets it back when the rate
    // has died down.
    ready = false;
}

void TouchScroll::OnPress(int32_t, const input::PointerState& pointer)
{
    if (UiCover::Current().IsOverUI(pointer.position) || !ready)
        return;
    // Two pointers down at once are not a drag.
    const input::Mouse& mouse = input::Mouse::Instance();
    if (mouse.pointers[0].buttons[0].down && mouse.pointers[1].buttons[0].down)
        return;
    if (CanScroll())
        state = kDrag;
    // Speeds left from an earlier fling must not count in the mean that the next release takes.
    ClearHistory();
    pressPosition = pointer.position;
}

void TouchScroll::OnRelease(int32_t, const input::PointerState&)
{
    Release();
}

void TouchScroll::OnReleaseAll(int32_t)
{
    Release();
}

void TouchScroll::Release()
{
    if (state != kDrag || !ready)
        return;
    velocity = MeanVelocity();
    if (CanScroll())
        state = kFling;
}

math::Vec2 TouchScroll::MeanVelocity() const
{
    math::Vec2 sum;
    for (const math::Vec2& v : history)
        sum += v;
    // Divides by the full history size even when few entries were written since the press, so a
    // short drag flings more weakly: speeds 2, 2, 0, 0 give 1.
    return sum * (1.0f / kHistorySize);
}

void TouchScroll::OnDrag(const math::Vec2& from, const math::Vec2& to)
{
    if (state != kDrag || !dragActive || zoom == 0.0f)
        return;
    // From minus to, since the position must fall when the pointer moves right for the content to
    // follow it. Dividing by zoom turns screen fractions into content units: 0.1 at zoom 2 is
    // 0.05.
    const math::Vec2 d = (from - to) / zoom;
    const float dt = util::FrameTimer::Instance().SmoothedDelta();
    velocity = dt == 0.0f ? math::Vec2() : d / dt;
    // Beyond the ends the content follows the pointer at half speed.
    position += IsInRange() ? d : d * 0.5f;
}

void TouchScroll::Update(float dt)
{
    if (IsFrozen())
        return;
    const math::Vec2 lo = boundsMin;
    const math::Vec2 hi = GetMaxScroll();

    // Steps round the ring; an index outside the array also restarts at 0.
    historyIndex = (historyIndex >= 0 && historyIndex < kHistorySize - 1) ? historyIndex + 1 : 0;
    history[historyIndex] = velocity;
    dragActive = false;
    fadeCounter.Tick(dt);

    switch (state) {
    case kGlide:
        // A glide keeps itself in range and shows no bars: nothing follows.
        StepGlide(dt, lo, hi);
        return;
    case kDrag:
        // OnDrag sets the speed afresh on each move, so this decay only shows while the pointer
        // rests. Held still for four updates, the history holds 1, 0.4, 0.16 and 0.064 of the last
        // speed, and a release flings at about 0.41 of it.
        velocity *= kDragDecay;
        dragActive = true;
        break;
    case kSettle:
        StepSettle(dt, lo, hi);
        break;
    case kFling:
        StepFling(dt, lo, hi);
        break;
    case kZoomByRate:
        StepZoomByRate(dt);
        break;
    case kZoomTo:
        StepZoomTo(dt);
        break;
    default:
        break;
    }

    // Tests the state after the step, so the fade begins in the update that reaches idle. A drag
    // held still keeps the bars up.
    if (state != kIdle)
        fadeCounter.Restart();
    if (!AllowsOverscroll())
        ClampInto(position, lo, hi);
}

void TouchScroll::StepGlide(float dt, const math::Vec2& lo, const math::Vec2& hi)
{
    // Each update covers 4 x dt of the remaining way, a tenth at dt 0.025. The target has to lie
    // in range: the clamp below would otherwise hold the position short of it and the glide would
    // not end.
    const math::Vec2 d = target - position;
    if (std::fabs(d.x) < kStopSpeed && std::fabs(d.y) < kStopSpeed) {
        position = target;
        state = kIdle;
    } else {
        position += d * (kGlideRate * dt);
    }
    ClampInto(position, lo, hi);
    // SetState may have replaced a zoom with this glide while ready was still false.
    ready = true;
}

void TouchScroll::StepSettle(float dt, const math::Vec2& lo, const math::Vec2& hi)
{
    const float k = kSpring * dt;
    math::SettleAxis(position.x, lo.x, hi.x, k);
    math::SettleAxis(position.y, lo.y, hi.y, k);
    if (InRange(position, lo, hi))
        state = kIdle;
}

void TouchScroll::StepFling(float dt, const math::Vec2& lo, const math::Vec2& hi)
{
    const float k = kSpring * dt;
    // Both tests come before the move, so an axis that runs past its end in this update keeps its
    // speed until the next one, where FlingAxis drops it.
    const bool inX = math::AxisInRange(position.x, lo.x, hi.x);
    const bool inY = math::AxisInRange(position.y, lo.y, hi.y);
    // Decays per update, not per second: a speed of 1 takes about 180 updates to fall below
    // kStopSpeed.
    velocity *= kFlingDecay;
    math::FlingAxis(position.x, velocity.x, inX, lo.x, hi.x, dt, k);
    math::FlingAxis(position.y, velocity.y, inY, lo.y, hi.y, dt, k);
    if (std::fabs(velocity.x) < kStopSpeed && std::fabs(velocity.y) < kStopSpeed && CanScroll())
        state = kSettle;
}

void TouchScroll::StepZoomByRate(float dt)
{
    zoom = LimitZoom(zoom + zoomRate * dt);
    PlaceAtZoomAnchor();
    // The rate shrinks geometrically, so at a steady dt the whole zoom change is about rate x dt /
    // 0.6: rate 10 at dt 0.02 adds about 0.33 unless a limit cuts it.
    zoomRate *= kZoomRateDecay;
    if (std::fabs(zoomRate) < kStopSpeed) {
        // Zooming out lowers GetMaxScroll and may leave the position beyond it, hence a settle
        // rather than idle.
        state = kSettle;
        ready = true;
    }
}

void TouchScroll::StepZoomTo(float dt)
{
    const float d = zoomTarget - zoom;
    if (std::fabs(d) < kStopSpeed) {
        zoom = zoomTarget;
        state = kSettle;
        ready = true;
    } else {
        zoom += kZoomToRate * d * dt;
    }
    // The target was limited when ZoomTo took it, but the limits may have changed since.
    zoom = LimitZoom(zoom);
    PlaceAtZoomAnchor();
    if (clampAfterZoom)
        ClampInto(position, boundsMin, GetMaxScroll());
}

void TouchScroll::PlaceAtZoomAnchor()
{
    // Keeps position + zoomAnchorScreen / zoom equal to zoomAnchorContent, so it must run after
    // each change of zoom.
    position = zoom == 0.0f ? zoomAnchorContent : zoomAnchorContent - zoomAnchorScreen / zoom;
}

float TouchScroll::LimitZoom(float value) const
{
    // The lower limit first: the upper one wins where they cross.
    if (value < zoomMin)
        value = zoomMin;
    if (value > zoomMax)
        value = zoomMax;
    return value;
}

void TouchScroll::ClearHistory()
{
    historyIndex = 0;
    for (math::Vec2& v : history)
        v.SetZero();
    velocity.SetZero();
}

void TouchScroll::Render()
{
    if (!CanScroll() || !ShowsScrollbars() || fadeCounter.remaining < 0.0f)
        return;
    Graphics* graphics = Graphics::Get();
    if (!graphics)
        return;

    uint32_t barColour = 0;
    uint32_t innerColour = 0;
    math::ScrollBarColours(fadeCounter, barColour, innerColour);

    const math::ScreenMetrics& metrics = math::GetScreenMetrics();
    const float px = metrics.invWidth;
    const float py = metrics.invHeight;
    const Area& a = barArea;
    const float areaW = a.x1 - a.x0;
    const float areaH = a.y1 - a.y0;
    const float contentW = boundsMax.x - boundsMin.x;
    const float contentH = boundsMax.y - boundsMin.y;
    const math::Vec2 hi = GetMaxScroll();

    ScreenVertex* vertices = Graphics::GetQuadVertices();
    uint32_t count = 0;
    if (boundsMin.x < hi.x) {
        // The bar starts at the position's share of the content and is as long as the view's
        // share. With content 4 wide, zoom 2, position 1 and the full area, it runs from 0.25 to
        // 0.375.
        float left = a.x0 + (position.x / contentW) * areaW;
        float right = left + areaW / (contentW * zoom);
        const float lo = a.x0 + kBarEndGap * px;
        const float up = a.x1 - kBarEndGap * px - kBarEdgeGap * px;
        // Each end is clamped separately, so a view pulled past its range shows a shortened bar
        // pressed against the end.
        left = std::fmin(std::fmax(left, lo), up);
        right = std::fmin(std::fmax(right, lo), up);
        const float bottom = a.y1 - kBarEdgeGap * py;
        const float top = bottom - kBarThickness * py;
        count += math::BuildScrollBar(left, top, right, bottom, px, py, barColour, innerColour, vertices + count);
    }
    if (boundsMin.y < hi.y) {
        float top = a.y0 + (position.y / contentH) * areaH;
        float bottom = top + areaH / (contentH * zoom);
        const float lo = a.y0 + kBarEndGap * py;
        const float up = a.y1 - kBarEndGap * py - kBarEdgeGap * py;
        top = std::fmin(std::fmax(top, lo), up);
        bottom = std::fmin(std::fmax(bottom, lo), up);
        const float right = a.x1 - kBarEdgeGap * px;
        const float left = right - kBarThickness * px;
        // Appends after the horizontal bar's vertices, so a single draw call covers both.
        count += math::BuildScrollBar(left, top, right, bottom, px, py, barColour, innerColour, vertices + count);
    }
    // No bar applies: nothing to draw.
    if (count == 0)
        return;
    graphics->SetTexture(0, nullptr);
    graphics->DrawArray(vertices, count, kPrimTriangleList);
}
