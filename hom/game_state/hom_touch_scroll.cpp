/*
 * Adds the game's item-drag rules to the engine's touch scroller. Update notes whether a drag
 * session holds a pointer, and OnDrag acts on that note until the next Update, so the controller
 * has to be ticked regularly.
 */
#include "hom/game_state/hom_touch_scroll.h"

#include <memory>

#include "engine/app/game_application.h"
#include "engine/app/window_handler.h"
#include "engine/input/mouse.h"
#include "engine/math/screen_metrics.h"
#include "hom/drag/hom_drag_item.h"
#include "hom/drag/hom_drag_session.h"
#include "hom/sys_opt/factory_policy.h"
#include "hom/sys_opt/input_policy.h"

namespace hom {

HOMTouchScroll* HOMTouchScroll::Get()
{
    static std::unique_ptr<HOMTouchScroll> instance;
    // A failed attempt is not remembered: while the pointer is null, each call asks the factory
    // again.
    if (!instance)
        if (HOMFactoryPolicy* policy = HOMFactoryPolicy::Get())
            instance.reset(policy->CreateTouchScroll());
    return instance.get();
}

HOMTouchScroll* HOMTouchScroll::Active()
{
    HOMInputPolicy* policy = HOMInputPolicy::Get();
    return policy && policy->UsesTouchScroll() ? Get() : nullptr;
}

HOMTouchScroll::HOMTouchScroll()
{
    SetBounds(math::Vec2(0.0f, 0.0f), math::Vec2(1.0f, 1.0f));
    SetZoomLimits(1.0f, 2.0f);
    position = math::Vec2(0.0f, 0.0f);
}

void HOMTouchScroll::Update(float dt)
{
    // Leaves before the flag below is refreshed, so dragSessionActive keeps its old value while an
    // item is carried.
    if (HOMDragItem::Exists() && HOMDragItem::Get().IsCarrying())
        return;
    dragSessionActive = HOMDragSessionSet::Get().IsAnyPointerBusy();
    if (dragSessionActive)
        return;
    if (IsFrozen())
        Reset();
    if (GameApp::Get() && WindowHandler::Get())
        TouchScroll::Update(dt);
}

void HOMTouchScroll::OnDrag(const math::Vec2& from, const math::Vec2& to)
{
    if (!dragSessionActive) {
        TouchScroll::OnDrag(from, to);
        return;
    }
    if (state != kDrag || !ready)
        return;
    // The mean speed is taken before the state changes from drag to fling.
    velocity = MeanVelocity();
    SetState(kFling, false);
}

bool HOMTouchScroll::IsPastClickTolerance() const
{
    if (state != kDrag)
        return false;
    // At a width of 1000 the limit is 0.025: a travel of 0.1 gives 0.01 and stays a click, 0.2
    // gives 0.04 and is a pan.
    const float tolerance = kClickTolerance * math::GetScreenMetrics().invWidth;
    const math::Vec2 d = pressPosition - input::Mouse::Instance().pointers[0].position;
    return d.x * d.x + d.y * d.y > tolerance;
}

void HOMTouchScroll::FitRoom(const math::Vec2& min, const math::Vec2& max, bool scrolls)
{
    if (scrolls) {
        SetBounds(min, max);
        // CanScroll tests zoom > panThreshold, so at zoom 1 a threshold of 0 lets the room pan,
        // while kPanThreshold does not.
        panThreshold = 0.0f;
    } else {
        SetBounds(math::Vec2(0.0f, 0.0f), math::Vec2(1.0f, 1.0f));
        panThreshold = kPanThreshold;
    }
}

} // namespace hom
