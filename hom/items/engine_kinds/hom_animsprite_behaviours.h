#pragma once
// What can steer a member of an animated flock, plugged in by key: fleeing
// the pointer ("flee_mouse", and "flee_mouse_idle", which ignores it while
// the member travels), or gliding along a spline through linked waypoints
// ("spline_move"). The policy object registers the three once its data has
// loaded. Main thread only.
#include "engine/math/dynamic_spline.h"
#include "engine/math/vector.h"
#include "engine/num/meta_factory.h"

namespace hom {

class HOMAnimSpriteObj;
class HOMLayout;

class HOMAnimSpriteBehaviour {
public:
    explicit HOMAnimSpriteBehaviour(HOMAnimSpriteObj* owner) : object(owner) {}
    virtual ~HOMAnimSpriteBehaviour() = default;
    HOMAnimSpriteBehaviour(const HOMAnimSpriteBehaviour&) = delete;
    HOMAnimSpriteBehaviour& operator=(const HOMAnimSpriteBehaviour&) = delete;

    // True skips the member's own idle countdown this frame.
    virtual bool TickIdle(float dt, float& idleTimer) = 0;
    // True when the behaviour moved the member this frame.
    virtual bool Move(HOMAnimSpriteObj* /*owner*/, float /*dt*/) { return false; }
    // True when the behaviour chose the target.
    virtual bool PickTarget(HOMAnimSpriteObj* /*owner*/, HOMLayout* /*layout*/, math::Vec2& /*target*/)
    {
        return false;
    }
    virtual void RenderDebug(const math::Vec2& /*offset*/, float /*scale*/) {}

    HOMAnimSpriteObj* object;
};

using AnimSpriteBehaviourFactory = num::MetaFactory1<HOMAnimSpriteBehaviour, HOMAnimSpriteObj*>;
AnimSpriteBehaviourFactory& GetAnimSpriteBehaviourFactory();
// Adds the three keys; a key registered before keeps its creation function.
void RegisterAnimSpriteBehaviours();

class HOMASB_FleeMouse : public HOMAnimSpriteBehaviour {
public:
    HOMASB_FleeMouse(HOMAnimSpriteObj* owner, bool onlyWhileIdle) : HOMAnimSpriteBehaviour(owner), idleOnly(onlyWhileIdle)
    {
    }

    // Cuts the idle time (or, without idleOnly, the leg) short on the frame
    // the pointer comes near.
    bool TickIdle(float dt, float& idleTimer) override;
    // A waypoint away from the pointer.
    bool PickTarget(HOMAnimSpriteObj* owner, HOMLayout* layout, math::Vec2& target) override;

    bool mouseInside = false;
    bool idleOnly;
};

class HOMASB_DynamicSplineMove : public HOMAnimSpriteBehaviour {
public:
    explicit HOMASB_DynamicSplineMove(HOMAnimSpriteObj* owner);

    bool TickIdle(float, float&) override { return false; }
    bool Move(HOMAnimSpriteObj* owner, float dt) override;
    void RenderDebug(const math::Vec2& offset, float scale) override;

    // The spline's next node: a waypoint linked to the last one, preferably
    // one that does not turn back.
    static math::DynamicSpline2D::NodeInfo* PickNextPoint(void* behaviour, math::DynamicSpline2D* spline);

    math::DynamicSpline2D spline;
};

} // namespace hom
