/*
 * Supplies the steering that a flock member can be given by key. A member looks its key up in the
 * factory while it is being constructed, then calls TickIdle, Move and PickTarget from its own
 * tick. The fleeing kind leaves the movement to the member and works by shortening its idle timer
 * and choosing the next target. The spline kind replaces the movement and asks for further
 * waypoints through a callback. Registration has to come before the first member that names a
 * behaviour.
 */
#include "hom/items/engine_kinds/hom_animsprite_behaviours.h"

#include <cmath>
#include <vector>

#include "engine/math/angles.h"
#include "engine/math/crt_rand.h"
#include "engine/math/screen_metrics.h"
#include "engine/util/log.h"
#include "hom/items/engine_kinds/hom_animsprite_objects.h"
#include "hom/items/engine_kinds/hom_item_animsprite.h"
#include "hom/rooms/hom_layout.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_animsprite_behaviours";

// Both fleeing keys build the same class and differ only in the flag.
HOMAnimSpriteBehaviour* MakeFleeMouse(HOMAnimSpriteObj* owner) { return new HOMASB_FleeMouse(owner, false); }
HOMAnimSpriteBehaviour* MakeFleeMouseIdle(HOMAnimSpriteObj* owner) { return new HOMASB_FleeMouse(owner, true); }
HOMAnimSpriteBehaviour* MakeSplineMove(HOMAnimSpriteObj* owner) { return new HOMASB_DynamicSplineMove(owner); }

// The difference of two directions in degrees, not wrapped: (-360, 360).
float DirectionDifference(const math::Vec2& a, const math::Vec2& b)
{
    return math::VectorToAngle(a) - math::VectorToAngle(b);
}

template <typename T> T Pick(const std::vector<T>& list)
{
    // The list must not be empty, since the remainder by a size of zero is undefined. A random
    // value of 17 with five entries picks index 2.
    return list[static_cast<size_t>(math::CrtRand()) % list.size()];
}

} // namespace

AnimSpriteBehaviourFactory& GetAnimSpriteBehaviourFactory()
{
    // Built on the first call, so it is ready whichever of registration and lookup comes first.
    static AnimSpriteBehaviourFactory factory;
    return factory;
}

void RegisterAnimSpriteBehaviours()
{
    AnimSpriteBehaviourFactory& factory = GetAnimSpriteBehaviourFactory();
    factory.Register("flee_mouse", &MakeFleeMouse);
    factory.Register("flee_mouse_idle", &MakeFleeMouseIdle);
    factory.Register("spline_move", &MakeSplineMove);
}

// --- Fleeing the pointer -------------------------------------------------------------

bool HOMASB_FleeMouse::TickIdle(float dt, float& idleTimer)
{
    // A timer at or below zero means the member is travelling. Leaving here also keeps mouseInside
    // as it was, so entering is judged against the last idle frame.
    if (idleOnly && !(idleTimer > 0.0f))
        return false;
    const math::Vec2 mouse = object->item->PointerPosition();
    // Reaches three quarters of the size to each side, a box one and a half times the member: a
    // width of 0.1 reacts up to 0.075 from the centre.
    const math::Vec2 reach = object->size * 0.75f;
    const bool inside = std::fabs(mouse.x - object->position.x) <= reach.x &&
                        std::fabs(mouse.y - object->position.y) <= reach.y;
    // Only the change from outside to inside counts, so a pointer resting on the member does not
    // set it off again on each frame.
    const bool entered = inside && !mouseInside;
    mouseInside = inside;
    if (!entered)
        return false;
    // While travelling, only a pointer coming from ahead turns it round.
    if (!idleOnly &&
        std::fabs(DirectionDifference(mouse - object->position, object->target - object->position)) >= 180.0f) {
        // Forgets the entry, so a pointer that stays inside is judged afresh on the next frame.
        mouseInside = false;
        return false;
    }
    // The member's own countdown goes below 0 this very frame.
    idleTimer = dt * 0.5f;
    // False lets the member's countdown run on. With dt 0.02 the timer was set to 0.01, drops to
    // -0.01, and a new target is picked in the same frame.
    return false;
}

bool HOMASB_FleeMouse::PickTarget(HOMAnimSpriteObj* owner, HOMLayout* layout, math::Vec2& target)
{
    // On false the member falls back to its item's random target.
    if (!owner || !layout)
        return false;
    const math::Vec2 away = owner->item->PointerPosition() - owner->position;
    std::vector<WaypointInfo*> waypoints;
    layout->GetWaypoints(waypoints, -1);
    std::vector<math::Vec2> candidates;
    for (const WaypointInfo* waypoint : waypoints) {
        // Waypoints are aligned for the member's size, so the candidate is where the member itself
        // would go and not the raw waypoint.
        const math::Vec2 candidate = GetAlignedTopLeft(waypoint->Alignment, waypoint->GetPos(), owner->size);
        const math::Vec2 leg = candidate - owner->position;
        if (math::Dot(leg, leg) >= owner->NearSquared() && std::fabs(DirectionDifference(leg, away)) >= 180.0f)
            candidates.push_back(candidate);
    }
    if (candidates.empty())
        return false;
    target = Pick(candidates);
    return true;
}

// --- Gliding along a spline ------------------------------------------------------------

HOMASB_DynamicSplineMove::HOMASB_DynamicSplineMove(HOMAnimSpriteObj* owner) : HOMAnimSpriteBehaviour(owner)
{
    // The spline calls back with a bare pointer to this behaviour. Copying is disabled in the base
    // class, so the pointer cannot end up shared with a copy.
    spline.callback = &PickNextPoint;
    spline.userData = this;
    // Uses the same scaling as the straight legs in HOMAnimSpriteObj::Tick. It is taken once, so a
    // later change of moveSpeed does not reach this spline.
    spline.speed = owner->info->moveSpeed * math::GetScreenMetrics().invWidth;
}

bool HOMASB_DynamicSplineMove::Move(HOMAnimSpriteObj* owner, float dt)
{
    spline.Tick(dt);
    owner->position = spline.GetPosition();
    // Sets a target angle without snapping, so the member turns at its own rotation speed.
    owner->SetAngle(math::VectorToAngle(spline.GetDirection()), false);
    // True keeps the member from also travelling towards its target in this frame.
    return true;
}

void HOMASB_DynamicSplineMove::RenderDebug(const math::Vec2&, float) { spline.DebugTrace(); }

math::DynamicSpline2D::NodeInfo* HOMASB_DynamicSplineMove::PickNextPoint(void* user, math::DynamicSpline2D* spline)
{
    auto* self = static_cast<HOMASB_DynamicSplineMove*>(user);
    if (!self || !spline) {
        util::ProgrammerAssert(kLog, __LINE__, "behaviour and spline");
        return nullptr;
    }
    const HOMAnimSpriteObj* owner = self->object;
    const HOMLayout* layout = owner->item->layout;
    if (!layout)
        return nullptr;
    std::vector<WaypointInfo*> waypoints;
    layout->GetWaypoints(waypoints, -1);
    const auto* last = static_cast<const WaypointInfo*>(spline->GetLastTarget());
    const math::Vec2 heading = spline->GetDirection();
    std::vector<WaypointInfo*> ahead;
    std::vector<WaypointInfo*> behind;
    for (WaypointInfo* waypoint : waypoints) {
        // Waypoints the spline still holds are passed over, which keeps it from doubling back onto
        // its own nodes.
        if (spline->HasTarget(waypoint))
            continue;
        // Before the first node there is no link or heading to follow, so each waypoint is open to
        // choice.
        if (!last) {
            ahead.push_back(waypoint);
            continue;
        }
        if (!layout->FindLink(waypoint, last))
            continue;
        const math::Vec2 from = GetAlignedTopLeft(last->Alignment, last->GetPos(), owner->size);
        const math::Vec2 to = GetAlignedTopLeft(waypoint->Alignment, waypoint->GetPos(), owner->size);
        float turn = std::fabs(DirectionDifference(heading, to - from));
        // Folds the raw difference into 0 to 180. A heading of 10 and a leg of 350 differ by 340,
        // which becomes 20, so the waypoint counts as ahead.
        if (turn > 180.0f)
            turn = 360.0f - turn;
        (turn > 90.0f ? behind : ahead).push_back(waypoint);
    }
    // Turning back is the last resort, used when no linked waypoint lies within 90 degrees of the
    // heading.
    const std::vector<WaypointInfo*>& choice = ahead.empty() ? behind : ahead;
    if (choice.empty())
        return nullptr;
    WaypointInfo* next = Pick(choice);
    // The waypoint pointer travels with the node and comes back through GetLastTarget and
    // HasTarget. Those compare identity, so it must be the layout's own object. The new node is
    // handed to the caller.
    return new math::DynamicSpline2D::NodeInfo(next->GetPos(), next);
}

} // namespace hom
