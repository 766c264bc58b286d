// How a dragged item follows its pointer: moved within its bounds and
// volume, turned about its centre within its limits and steps, or slid
// along a path of its layout; and how a shake of it is recognised.
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/app/window_handler.h"
#include "engine/math/angles.h"
#include "engine/util/log.h"
#include "hom/drag/hom_item_state_drag.h"
#include "hom/items/hom_item.h"
#include "hom/items/hom_item_state.h"
#include "hom/items/kinds/item_effect_links.h"
#include "hom/rooms/hom_layout.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/items/item_data.h"

namespace hom {

namespace {

constexpr float kEpsilon = 0.00001f;
// Stands for no bound at all: with noScreen and noRoom set, the limits in MoveBy stay this wide.
constexpr float kFar = 9999.0f;
constexpr float kMaxPathStep = 0.05f;

float Length(const math::Vec2& v) { return std::sqrt(v.x * v.x + v.y * v.y); }

// Intersects two rectangles: (0, 0)-(1, 1) narrowed by (0.2, -0.5)-(1.5, 0.8) gives (0.2, 0)-(1,
// 0.8). Rectangles that do not meet leave min above max.
void Narrow(math::Vec2& min, math::Vec2& max, const math::Vec2& low, const math::Vec2& high)
{
    min = {std::max(min.x, low.x), std::max(min.y, low.y)};
    max = {std::min(max.x, high.x), std::min(max.y, high.y)};
}

float Wrapped(float angle) { return math::NormalizeAngle(angle); }

} // namespace

// A path wins over turning and turning over free movement when a row sets several. The shake check
// comes last because it reads the position reached in this tick.
void HOMItemStateDrag::OnDrag(HOMItemState& state, const math::Vec2& target)
{
    const StateDragSettings& s = state.dragSettings;
    HOMItem* item = state.item;
    if (s.pathDrag) {
        FollowPath(state, target);
    } else if (s.turnDrag) {
        Turn(state, target);
    } else {
        math::Vec2 delta = target - item->pos;
        if (!s.canDragX)
            delta.x = 0.0f;
        if (!s.canDragY)
            delta.y = 0.0f;
        MoveBy(state, delta);
    }
    if (s.shake)
        CheckShake(state);
}

void HOMItemStateDrag::MoveBy(HOMItemState& state, math::Vec2 delta)
{
    HOMItem* item = state.item;
    const StateDragSettings& s = state.dragSettings;
    if (!item->room) {
        util::ProgrammerAssert("hom_item_state", __LINE__, "moving an item without a room");
        return;
    }
    // Without movement the bounds are not applied either, so an item lying outside them is not
    // pulled in until it is moved.
    if (delta.x == 0.0f && delta.y == 0.0f)
        return;
    math::Vec2 min(-kFar, -kFar);
    math::Vec2 max(kFar, kFar);
    if (!s.noScreen) {
        float left = 0.0f, top = 0.0f, right = 1.0f, bottom = 1.0f;
        if (const WindowHandler* window = WindowHandler::Get())
            window->GetVisibleArea(left, top, right, bottom);
        Narrow(min, max, {left, top}, {right, bottom});
    }
    if (!s.noRoom) {
        math::Vec2 low, high;
        item->room->GetBounds(low, high);
        Narrow(min, max, low, high);
    }
    if (s.inParent && item->parent)
        Narrow(min, max, item->parent->pos, item->parent->pos + item->parent->size);
    item->SetPos(item->pos + delta, true);
    math::Vec2 correction(0.0f, 0.0f);
    if (item->CheckInsideRect(min, max, correction))
        item->SetPos(item->pos + correction, true);
    // A negative volume means no constraint. It is applied after the rectangle, so the volume has
    // the last word on the position.
    if (s.volume >= 0)
        if (const HOMLayout* layout = state.GetLayout())
            layout->KeepItemInVolume(item, s.volume, false, nullptr);
    if (state.drag.effect)
        state.drag.effect->position = item->pos;
}

// --- Turning ------------------------------------------------------------------------------------------

void HOMItemStateDrag::Turn(HOMItemState& state, const math::Vec2& target)
{
    HOMItem* item = state.item;
    StateDragRun& run = state.drag;
    const StateDragSettings& s = state.dragSettings;
    // Takes out again what TickDrag added to the pointer. This works because dragTime does not
    // change between the two calls, so GetDragOffset is asked for the same moment.
    const math::Vec2 pointer = target - GetDragOffset(state) - run.grabOffset;
    const math::Vec2 centre = item->GetCenter(true);
    const float rotation = item->rotation;
    float angle = Wrapped(math::ScreenAngleBetweenPoints(centre, pointer) + run.rotationOffset);
    // At speed 2 a pointer turn of 5 degrees gives an extra 5, and the item turns 10. The extra
    // also goes into rotationOffset, so the next tick starts from the turned angle and not from
    // the pointer's own.
    if (std::fabs(s.speed - 1.0f) > kEpsilon && std::fabs(angle - rotation) > kEpsilon) {
        const float extra = (s.speed - 1.0f) * math::AngleDifference(rotation, angle);
        run.rotationOffset += extra;
        angle = Wrapped(angle + extra);
    }
    // With direction 1, an item at 40 and a pointer going back from 100 to 90, the offset becomes
    // -50, and a pointer at 95 then gives 45. Without the new offset the pointer would first have
    // to regain the 10 degrees it went back.
    if (s.direction != 0) {
        const float change = math::AngleDifference(rotation, angle);
        if ((s.direction > 0 && change < 0.0f) || (s.direction < 0 && change > 0.0f)) {
            // Refused: the item stays under the pointer where it is.
            run.rotationOffset = rotation - math::ScreenAngleBetweenPoints(centre, pointer);
            return;
        }
    }
    angle = s.Limit(angle);
    if (s.steps > 1 && !s.turnSnap) {
        angle = s.Step(angle);
        if (std::fabs(math::AngleDifference(rotation, angle)) > kEpsilon && !s.stepSound.empty())
            PlaySound(s.stepSound);
    }
    SetTurn(state, angle);
}

void HOMItemStateDrag::SetTurn(HOMItemState& state, float angle)
{
    HOMItem* item = state.item;
    StateDragRun& run = state.drag;
    angle = Wrapped(angle);
    const float rotation = item->rotation;
    // A signed total in which turns back and forth cancel out, kept within one circle: 350 plus 20
    // becomes 10. turnedTotal below adds up both ways and is not wrapped.
    run.directionTotal += math::AngleDifference(rotation, angle);
    if (run.directionTotal >= 360.0f)
        run.directionTotal -= 360.0f;
    else if (run.directionTotal <= -360.0f)
        run.directionTotal += 360.0f;
    if (std::fabs(angle - rotation) <= kEpsilon)
        return;
    const float change = angle - rotation;
    item->SetRotation(angle, false);
    // A later state turns on from here.
    state.turner.Snap(angle);
    const ItemStateInfo* row = state.current;
    state.MoveChildren(change, false, row && row->linkRotation, row && row->linkRotatePos);
    // A change across the wrap is taken the short way: from 350 to 10 the raw change is -340,
    // which counts as 20 degrees turned.
    const float turned = std::fabs(change) >= 180.0f ? 360.0f - std::fabs(change) : std::fabs(change);
    run.turnedTotal += turned;
    if (!row || row->onDragRotate.empty())
        return;
    const std::string action = row->onDragRotate;
    // Runs the action once for each full circle newly reached: with a total of 730 and fullTurns
    // at 1, 730 passes 720, one action runs, and 1080 is not reached. BeginDrag sets both counts
    // to zero.
    while (run.turnedTotal >= 360.0f * static_cast<float>(run.fullTurns + 1)) {
        ++run.fullTurns;
        item->RunAction(action);
    }
}

// --- Paths -----------------------------------------------------------------------------------------

void HOMItemStateDrag::FollowPath(HOMItemState& state, const math::Vec2& target)
{
    HOMItem* item = state.item;
    StateDragRun& run = state.drag;
    const HOMLayout* layout = state.GetLayout();
    if (!layout)
        return;
    const math::Vec2 half = item->size * 0.5f;
    const float radius = (half.x + half.y) * 0.5f;
    const math::Vec2 centre = item->pos + half;
    math::Vec2 goal = target + half;
    // The search runs only when no path is known from an earlier drag; lastPath survives until
    // Release.
    if (!run.currentPath) {
        run.currentPath = run.lastPath ? run.lastPath : layout->FindPathAt(centre, radius);
        run.lastPath = run.currentPath;
    }
    if (!run.currentPath)
        return;
    if (state.dragSettings.jump) {
        // At a crossing, the path the pointer heads along takes over.
        WaypointInfo* at = layout->FindWaypointAt(centre, -1);
        std::vector<PathInfo*> through;
        // A change of path needs a waypoint that lies on the current path and on at least one
        // more. The first listed path that accepts the goal wins, which can be the current one.
        if (at && run.currentPath->Contains(at) && layout->GetPathsWithWaypoint(at, through) > 1) {
            for (PathInfo* path : through) {
                math::Vec2 onCurve;
                if (path->spline && path->spline->ProjectPoint(goal, &onCurve, radius)) {
                    run.currentPath = run.lastPath = path;
                    break;
                }
            }
        }
    }
    math::SplineCache2D* spline = run.currentPath->spline.get();
    if (!spline || spline->GetPointCount() == 0)
        return;
    // Limits the slide of one tick: an item of 0.08 by 0.04 has a radius of 0.03, so a goal 0.12
    // away is brought in to 0.03.
    const float step = std::min(radius, kMaxPathStep);
    const math::Vec2 away = goal - centre;
    if (const float distance = Length(away); distance > step)
        goal = centre + away * (step / distance);
    // The nearest point of the curve within one step either side of the
    // item's own place on it: the item slides, it never jumps along.
    const int32_t count = spline->GetPointCount();
    const math::Vec2 even(1.0f, 1.0f);
    const int32_t here = std::clamp(static_cast<int32_t>(spline->FindNearestCachePosition(centre, even) * count), 0,
                                    count - 1);
    const float spacing =
        count > 1 ? (spline->GetCacheDistance(count - 1) - spline->GetCacheDistance(0)) / (count - 1) : step;
    // Turns the step into a count of cached points: a step of 0.03 at a spacing of 0.02 gives 2,
    // so an item at point 10 of 50 searches from 8 to 13. At least one point either way keeps the
    // item able to move.
    const int32_t reach = std::max(1, static_cast<int32_t>(std::ceil(step / std::max(spacing, kEpsilon))));
    const float along =
        spline->FindNearestCachePosition(goal, even, std::max(0, here - reach), std::min(count, here + reach + 1));
    const math::Vec2 onPath = spline->GetCachePointAt(along * static_cast<float>(count));
    item->SetPos(onPath - half, true);
    if (run.effect)
        run.effect->position = item->pos;
}

// Needs a current path, which EndDrag checks before calling. The waypoint's alignment decides
// which part of the item comes to lie on it.
void HOMItemStateDrag::SnapToPath(HOMItemState& state)
{
    HOMItem* item = state.item;
    if (const WaypointInfo* waypoint = state.drag.currentPath->FindNearestPoint(item->GetCenter(true)))
        item->SetPos(GetAlignedTopLeft(waypoint->Alignment, waypoint->GetPos(), item->size), true);
}

// --- Shaking ---------------------------------------------------------------------------------------

void HOMItemStateDrag::CheckShake(HOMItemState& state)
{
    HOMItem* item = state.item;
    const StateDragSettings& s = state.dragSettings;
    bool reversed = false;
    const int32_t level = state.drag.detector.Update(item->pos, &reversed);
    if (reversed && !s.shakeSound.empty())
        PlaySound(s.shakeSound);
    if (level <= 0)
        return;
    item->RunAction(s.shakeAction);
    // Read after the action, which may have moved the item. Counting starts anew here, so one
    // shake does not run the action again on the next tick.
    const math::Vec2 from = item->pos;
    state.drag.detector.Reset(&from);
}

} // namespace hom
