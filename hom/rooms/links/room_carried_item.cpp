/*
 * Answers both hit tests with the queued trigger item when there is one, and otherwise from the
 * room, the area test feeding each point's hit to a tester that gives the result.
 */
#include "hom/rooms/links/room_carried_item.h"

#include "hom/rooms/hom_room_hit_test.h"
#include "hom/rooms/trigger_item_queue.h"

namespace hom {

HOMItem* RoomCarriedItem::HitTestAt(const math::Vec2& point, HOMRoom* room, bool click, bool /*applyOffset*/)
{
    if (HOMItem* queued = TriggerItemQueue::Get().TakeCurrent(click))
        return queued;
    HOMItem* found = FindTopRoomItem(point, room);
    return found && click ? RefineRoomHit(point, found) : found;
}

HOMItem* RoomCarriedItem::FindItemInArea(const std::vector<math::Vec2>& points, HOMRoom* room, HOMItem* reference,
                                         bool click)
{
    // Asked before the loop, so a click uses up the queued item once and no point is tested.
    if (HOMItem* queued = TriggerItemQueue::Get().TakeCurrent(click))
        return queued;
    HOMAreaHitTesterDefault tester(nullptr);
    tester.Begin(reference, static_cast<int32_t>(points.size()));
    for (const math::Vec2& point : points) {
        tester.Add(HitTestAt(point, room, click, false));
        if (tester.IsDone())
            break;
    }
    return tester.Result();
}

} // namespace hom
