/*
 * Turns pointer drags into a scroll position that can fling on, spring back and wrap, and draws
 * fading scroll bars for it. A press starts a drag, pointer moves shift scrollPos and record
 * velocities, and letting go turns their mean into a fling, which Update slows until it settles or
 * the list snaps to a cell. The range comes from the attached list through GetMax, which also
 * refreshes the extent and the scrolling axes. That list reads scrollPos through ToFraction and
 * writes it through SetFraction, which ends any motion.
 */
#include "engine/ui/lists/ui_touch_scroll.h"

#include <algorithm>
#include <cmath>

#include "engine/input/mouse.h"
#include "engine/math/screen_metrics.h"
#include "engine/math/touch_scroll_steps.h"
#include "engine/render/graphics.h"
#include "engine/script/lua_readers.h"
#include "engine/script/write_lua.h"
#include "engine/ui/lists/ui_scroll_list.h"
#include "engine/util/frame_timer.h"

namespace ui {

namespace {

// Must equal the kind the scroll list checks for, or the list will not attach this widget.
constexpr int32_t kTouchScrollKind = 23;
// A list overflowing by no more than this on both axes does not scroll.
constexpr float kNoOverflow = 0.0001f;
// Scroll-bar geometry in pixels.
constexpr float kBarThickness = 6.0f;
// The edge gap lies between a bar and the edge it runs along, the end gap beyond the bar's two
// ends.
constexpr float kBarEdgeGap = 2.0f;
constexpr float kBarEndGap = 6.0f;

// Into lo..hi, the upper bound winning where they cross (a tiny widget).
float Limit(float value, float lo, float hi)
{
    // std::clamp would not do here, as it is undefined when lo is above hi.
    return std::min(std::max(value, lo), hi);
}

bool LeftButtonDown()
{
    return input::Mouse::Instance().pointers[0].buttons[0].down;
}

// Into [0, max] round the ends; an empty range leaves the value alone.
float WrapAxis(float value, float max)
{
    // Written as a negation so that a NaN range leaves the value alone too. The end itself is
    // kept: with a max of 300, 300 stays, 350 becomes 50 and -50 becomes 250.
    if (!(max > 0.0f) || (value >= 0.0f && value <= max))
        return value;
    value = std::fmod(value, max);
    return value < 0.0f ? value + max : value;
}

} // namespace

UITouchScroll::UITouchScroll(UIWidget* parent, const std::string& name) : UIWidget(parent, name)
{
    kind = kTouchScrollKind;
    barFade.Start(math::touch::kBarFadeSeconds);
}

bool UITouchScroll::Init(const std::string& name, const math::Vec2& localPos, const math::Vec2& extent)
{
    UIWidget::Init(name, localPos, extent);
    return true;
}

bool UITouchScroll::Load(const luaplus::Value& table)
{
    if (!UIWidget::Load(table))
        return false;
    stopAtNearestItem = script::GetBool(table, "StopAtNearestItem", false);
    renderScrollbar = script::GetBool(table, "RenderScrollbar", true);
    return true;
}

bool UITouchScroll::WriteProperties(script::WriteLua& writer)
{
    UIWidget::WriteProperties(writer);
    writer.WriteInt("StopAtNearestItem", stopAtNearestItem ? 1 : 0);
    writer.WriteInt("RenderScrollbar", renderScrollbar ? 1 : 0);
    return true;
}

UIWidget* UITouchScroll::Clone()
{
    // The clone has no parent, and its content is not copied: a list sets that when it takes the
    // clone as its touch scroll.
    auto* clone = new UITouchScroll(nullptr, NextCloneName());
    CopyTouchState(*clone);
    return clone;
}

void UITouchScroll::CopyTouchState(UITouchScroll& clone) const
{
    CopyState(clone);
    clone.scrollMin = scrollMin;
    clone.scrollExtent = scrollExtent;
    clone.scrollPos = scrollPos;
    clone.held = held;
    clone.velocity = velocity;
    clone.state = state;
    for (int32_t i = 0; i < kSampleCount; ++i)
        clone.samples[i] = samples[i];
    clone.sampleIndex = sampleIndex;
}

// --- Range ---------------------------------------------------------------------------------

math::Vec2 UITouchScroll::GetMax()
{
    if (!content)
        return scrollExtent;
    const math::Vec2 overflow = content->Overflow();
    // Returning the minimum makes the range empty, and Update then leaves the position alone.
    if (overflow.x <= kNoOverflow && overflow.y <= kNoOverflow)
        return scrollMin;
    // Refreshes scrollExtent, scrollsX and scrollsY as a side effect; Wrap and the drag code rely
    // on these.
    scrollExtent = content->ContentSize();
    const math::Vec2& view = content->GetSize();
    scrollsX = scrollExtent.x != view.x;
    scrollsY = scrollExtent.y != view.y;
    // Content 500 high in a view of 200 can scroll by 300.
    return math::Vec2(std::max(0.0f, scrollExtent.x - view.x), std::max(0.0f, scrollExtent.y - view.y));
}

math::Vec2 UITouchScroll::ToFraction(const math::Vec2& position)
{
    if (position.x == 0.0f && position.y == 0.0f)
        return math::Vec2();
    const math::Vec2 range = GetMax() - scrollMin;
    // In a range of 300, 150 gives 0.5. During a rubber band the result leaves 0..1: -30 gives
    // -0.1.
    return math::Vec2(range.x != 0.0f ? position.x / range.x : 0.0f, range.y != 0.0f ? position.y / range.y : 0.0f);
}

void UITouchScroll::SetFraction(const math::Vec2& fraction)
{
    const math::Vec2 range = GetMax() - scrollMin;
    scrollPos = math::Vec2(fraction.x * range.x, fraction.y * range.y);
    // The caller now decides the position, so a running drag or fling must not go on changing it.
    state = kIdle;
}

void UITouchScroll::Stop()
{
    state = kIdle;
    ClearSamples();
}

void UITouchScroll::ClearSamples()
{
    for (math::Vec2& sample : samples)
        sample.SetZero();
    sampleIndex = 0;
    velocity.SetZero();
}

math::Vec2 UITouchScroll::MeanVelocity() const
{
    math::Vec2 sum;
    for (const math::Vec2& sample : samples)
        sum += sample;
    // Divides by the full sample count even when few were taken. Empty samples count as zero, so a
    // very short flick gives a slower fling.
    return sum * (1.0f / kSampleCount);
}

bool UITouchScroll::Wraps() const
{
    return content && content->HasFlag(UIScrollList::kCyclic);
}

void UITouchScroll::Wrap(const math::Vec2& max)
{
    if (scrollsX)
        scrollPos.x = WrapAxis(scrollPos.x, max.x);
    if (scrollsY)
        scrollPos.y = WrapAxis(scrollPos.y, max.y);
}

// --- Input -------------------------------------------------------------------------------------

bool UITouchScroll::OnPress(const math::Vec2& pos, int32_t button)
{
    UIWidget::OnPress(pos, button);
    if (ContainsPoint(pos)) {
        state = kDragging;
        // Samples from an earlier drag would otherwise count toward this one's fling.
        ClearSamples();
        pressPos = scrollPos;
    }
    // False in every case, so the press is never reported as taken here.
    return false;
}

bool UITouchScroll::OnMouseMove(const math::Vec2& oldPos, const math::Vec2& newPos)
{
    const bool inside = ContainsPoint(newPos);
    // `held` is set by Update, so the content starts to follow only after a tick has seen the drag
    // with the button down.
    if (inside && state == kDragging && held) {
        // The content follows the pointer.
        math::Vec2 moved = oldPos - newPos;
        const float dt = util::FrameTimer::Instance().SmoothedDelta();
        // No time passed means no velocity, which avoids a division by zero.
        velocity = dt > 0.0f ? moved / dt : math::Vec2();
        sampleIndex = (sampleIndex + 1) % kSampleCount;
        samples[sampleIndex] = velocity;
        const math::Vec2 max = GetMax();
        // Judged before the move, so the step that crosses an end is still taken in full and only
        // later ones are halved. An axis that does not scroll counts as in range.
        const bool inRange = (!scrollsX || math::AxisInRange(scrollPos.x, scrollMin.x, max.x)) &&
                             (!scrollsY || math::AxisInRange(scrollPos.y, scrollMin.y, max.y));
        if (!inRange)
            moved *= 0.5f; // the rubber band
        scrollPos += moved;
        if (Wraps())
            Wrap(max);
    } else if (!inside && state == kDragging) {
        // Leaving the widget ends the drag like a release does.
        velocity = MeanVelocity();
        state = kFlinging;
    }
    return false;
}

bool UITouchScroll::OnRelease(const math::Vec2& pos, int32_t button)
{
    UIWidget::OnRelease(pos, button);
    // No test for the position: a release outside ends the drag too. Once the state has changed, a
    // repeated release does nothing.
    if (state == kDragging) {
        velocity = MeanVelocity();
        state = kFlinging;
    }
    return false;
}

// --- Motion ------------------------------------------------------------------------------------

bool UITouchScroll::Tick(float dt)
{
    // One hidden or inactive widget on the way up stops all motion and skips the rest of the tick.
    for (const UIWidget* widget = this; widget; widget = widget->GetParent()) {
        if (!widget->IsVisible() || !widget->IsActive()) {
            Stop();
            return false;
        }
    }
    if (!LeftButtonDown())
        OnLeftButtonUp();
    const bool ticked = UIWidget::Tick(dt);
    barFade.Tick(dt);
    Update(dt);
    return ticked;
}

void UITouchScroll::Update(float dt)
{
    const math::Vec2 min = scrollMin;
    const math::Vec2 max = GetMax();
    if (min.x == max.x && min.y == max.y)
        return;
    held = false;
    const float k = math::touch::kSpring * dt;
    switch (state) {
    case kDragging:
        // Asks the mouse directly, so a drag also ends when the release never reached this widget.
        if (LeftButtonDown()) {
            velocity *= math::touch::kDragDecay;
            held = true;
        } else {
            velocity = MeanVelocity();
            state = kFlinging;
        }
        break;
    case kSettling:
        math::SettleAxis(scrollPos.x, min.x, max.x, k);
        math::SettleAxis(scrollPos.y, min.y, max.y, k);
        // Both axes must be back in range before the motion ends.
        if (math::AxisInRange(scrollPos.x, min.x, max.x) && math::AxisInRange(scrollPos.y, min.y, max.y))
            state = kIdle;
        break;
    case kFlinging: {
        // Taken before the position moves. An axis that was already outside is not wrapped below.
        const bool inX = math::AxisInRange(scrollPos.x, min.x, max.x);
        const bool inY = math::AxisInRange(scrollPos.y, min.y, max.y);
        velocity *= math::touch::kFlingDecay;
        math::FlingAxis(scrollPos.x, velocity.x, inX, min.x, max.x, dt, k);
        math::FlingAxis(scrollPos.y, velocity.y, inY, min.y, max.y, dt, k);
        if (Wraps()) {
            if (inX && scrollsX)
                scrollPos.x = WrapAxis(scrollPos.x, max.x);
            if (inY && scrollsY)
                scrollPos.y = WrapAxis(scrollPos.y, max.y);
        }
        const float slow = content ? content->SnapSpeed() : 0.0f;
        if (stopAtNearestItem && content && std::fabs(velocity.x) < slow && std::fabs(velocity.y) < slow) {
            // Idle before the list takes over, since SnapToNearest queues a move that now drives
            // the position. The early return skips the bar fade and the clamp below.
            state = kIdle;
            content->SnapToNearest(velocity);
            return;
        }
        // Settles instead of stopping, because the fling may have ended outside the range.
        if (std::fabs(velocity.x) < math::touch::kStopSpeed && std::fabs(velocity.y) < math::touch::kStopSpeed)
            state = kSettling;
        break;
    }
    default:
        break;
    }
    if (state != kIdle)
        barFade.Restart(); // the bars stay while anything moves
    // Without the rubber band the position is held hard at the ends. The inner max keeps the
    // bounds in order if max lies below min.
    if (!elastic)
        scrollPos = math::Vec2(std::clamp(scrollPos.x, min.x, std::max(min.x, max.x)),
                               std::clamp(scrollPos.y, min.y, std::max(min.y, max.y)));
}

// --- Bars ---------------------------------------------------------------------------------------

bool UITouchScroll::Render(bool /*force*/)
{
    Graphics* graphics = Graphics::Get();
    if (!IsVisible() || !renderScrollbar || barFade.remaining < 0.0f || !graphics)
        return false;
    uint32_t outer = 0;
    uint32_t inner = 0;
    math::ScrollBarColours(barFade, outer, inner);
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    const float px = screen.invWidth;
    const float py = screen.invHeight;
    const math::Vec2 low = GetPos();
    const math::Vec2 high = GetPos() + GetSize();
    const math::Vec2& extent = GetSize();
    const math::Vec2 range = scrollExtent - scrollMin;
    const math::Vec2 max = GetMax();
    ScreenVertex* vertices = Graphics::GetQuadVertices();
    uint32_t count = 0;
    if (scrollMin.x < max.x && range.x > 0.0f) {
        const float lo = low.x + kBarEndGap * px;
        const float hi = high.x - kBarEndGap * px;
        // The bar shows the visible part in proportion: a widget 200 wide over content of 1000,
        // scrolled to 400, gets a bar from 80 to 120. Limit below keeps it inside the end gaps,
        // also while the position is past an end.
        const float left = low.x + (scrollPos.x / range.x) * extent.x;
        const float right = left + (extent.x / range.x) * extent.x;
        const float bottom = high.y - kBarEdgeGap * py;
        count += math::BuildScrollBar(Limit(left, lo, hi), bottom - kBarThickness * py, Limit(right, lo, hi),
                                      bottom, px, py, outer, inner, vertices + count);
    }
    if (scrollMin.y < max.y && range.y > 0.0f) {
        const float lo = low.y + kBarEndGap * py;
        const float hi = high.y - kBarEndGap * py;
        const float top = low.y + (scrollPos.y / range.y) * extent.y;
        const float bottom = top + (extent.y / range.y) * extent.y;
        const float right = high.x - kBarEdgeGap * px;
        // Appended after the horizontal bar's vertices, so both bars go out in one draw call.
        count += math::BuildScrollBar(right - kBarThickness * px, Limit(top, lo, hi), right, Limit(bottom, lo, hi),
                                      px, py, outer, inner, vertices + count);
    }
    if (count == 0)
        return true;
    graphics->SetTexture(0, nullptr);
    graphics->DrawArray(vertices, count, kPrimTriangleList);
    return true;
}

} // namespace ui
