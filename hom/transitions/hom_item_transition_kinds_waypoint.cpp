// The kind that walks a room item to a layout waypoint.
#include "engine/util/log.h"
#include "hom/items/hom_item.h"
#include "hom/rooms/hom_layout.h"
#include "hom/rooms/hom_room.h"
#include "hom/transitions/hom_item_transition_kinds.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_transition";
constexpr float kWalkSeconds = 0.7f;

} // namespace

HOMItemTransitionWaypoint::HOMItemTransitionWaypoint(HOMItem* item, HOMRoom* room) : HOMItemTransition(item, room)
{
    timer.Start(kWalkSeconds);
}

void HOMItemTransitionWaypoint::OnStart()
{
    const auto* waypoint = static_cast<const WaypointInfo*>(targetObject);
    if (!waypoint) {
        LOG_MSG(util::MSG_WARNING, kLog) << "HOMItemTransitionWaypoint needs a valid waypoint!!!";
        // Dropped at the next tick without a completion: the item stays put.
        done = true;
        return;
    }
    // Everything is taken from the waypoint now: the layout may change or
    // go while the item walks.
    start = item->GetPos(true);
    target = GetAlignedTopLeft(waypoint->Alignment, waypoint->GetPos(), item->size);
    startLayer = item->layer;
    targetLayer = waypoint->Layer;
    startRotation = item->rotation;
    targetRotation = waypoint->Rot;
}

void HOMItemTransitionWaypoint::Tick(float dt)
{
    timer.Advance(dt);
    if (timer.IsExpired()) {
        Finish();
        return;
    }
    const float t = timer.GetProgress();
    item->SetPos(start + (target - start) * t, true);
    item->SetRotation(startRotation + t * (targetRotation - startRotation), false);
    const int32_t layer = startLayer + static_cast<int32_t>(t * static_cast<float>(targetLayer - startLayer));
    if (layer != item->layer) {
        item->SetLayer(layer, false);
        // Drawn in its new place among the room's items this frame already.
        if (room)
            room->SortItems(true);
    }
}

void HOMItemTransitionWaypoint::OnComplete()
{
    // A transition that never got its waypoint (skipped, say) leaves the item alone.
    if (!targetObject)
        return;
    item->SetPos(target, true);
    // The ticks stop short of the end, so the turn is finished here like
    // the move.
    item->SetRotation(targetRotation, false);
    if (item->layer != targetLayer) {
        item->SetLayer(targetLayer, false);
        if (room)
            room->SortItems(true);
    }
}

} // namespace hom
