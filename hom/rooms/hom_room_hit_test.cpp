// The room hit tests the pointer goes through: the queued trigger item
// first, then the topmost item under the point (with the carried icon's
// drag offset when asked), connected items refining a click, and the vote
// among several points of a moved item.
#include <cmath>
#include <algorithm>
#include <limits>

#include "engine/util/scoped_restore.h"
#include "hom/drag/hom_drag_item.h"
#include "hom/inventory/hom_inventory.h"
#include "hom/items/hom_item.h"
#include "hom/items/hom_item_combination.h"
#include "hom/items/hom_item_registry.h"
#include "hom/rooms/hom_room.h"
#include "hom/rooms/trigger_item_queue.h"
#include "hom/tables/items/item_data.h"

namespace hom {

namespace {

// The distance from the point to the nearest edge of the rectangle.
float EdgeDistance(const math::Vec2& point, const math::Vec2& pos, const math::Vec2& size)
{
    const math::Vec2 end = pos + size;
    const auto segment = [&](float ax, float ay, float bx, float by) {
        const float dx = bx - ax;
        const float dy = by - ay;
        const float len = dx * dx + dy * dy;
        float t = len > 0.0f ? ((point.x - ax) * dx + (point.y - ay) * dy) / len : 0.0f;
        t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
        return std::hypot(point.x - (ax + t * dx), point.y - (ay + t * dy));
    };
    return std::min({segment(pos.x, pos.y, end.x, pos.y), segment(end.x, pos.y, end.x, end.y),
                     segment(end.x, end.y, pos.x, end.y), segment(pos.x, end.y, pos.x, pos.y)});
}

} // namespace

HOMItem* FindTopItemAt(const std::vector<HOMItem*>& items, const math::Vec2& point, int32_t kind, int32_t direction)
{
    const auto matches = [&](HOMItem* item) {
        const int32_t itemKind = item->hitClass == 0 && !item->Active ? 1 : item->hitClass;
        return itemKind == kind && item->HitTest(point);
    };
    if (direction < 0) {
        for (auto it = items.rbegin(); it != items.rend(); ++it)
            if (matches(*it))
                return *it;
    } else {
        for (HOMItem* item : items)
            if (matches(item))
                return item;
    }
    return nullptr;
}

HOMItem* HOMDragItem::FindTop(const math::Vec2& point, HOMRoom* room) const
{
    return room ? FindTopItemAt(room->items, point, 0, -1) : nullptr;
}

HOMItem* HOMDragItem::FindItemAt(const math::Vec2& point, HOMRoom* room, bool click)
{
    if (HOMItem* queued = TriggerItemQueue::Get().TakeCurrent(click))
        return queued;
    const math::Vec2 at = applyDragOffset ? point + GetDragOffset() : point;
    HOMItem* found = FindTop(at, room);
    // The tolerant pass of touch input widens the sprites' minimum hit
    // size, which this engine's sprites do not have: nothing to retry.
    if (!found)
        return nullptr;
    return click ? RefineHit(at, found) : found;
}

HOMItem* HOMDragItem::RefineHit(const math::Vec2& point, HOMItem* found)
{
    if (!found || !found->info || found->info->connectionList.empty() || !found->room)
        return found;
    std::vector<HOMItem*> connected;
    for (const std::string& name : found->info->connectionList) {
        HOMItem* item = FindItemByName(found->room->items, name);
        if (item && item->Active && item->IsVisible())
            connected.push_back(item);
    }
    if (connected.empty())
        return found;
    for (HOMItem* item : connected)
        if (item->HitTest(point))
            return item;
    HOMItem* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (HOMItem* item : connected) {
        const float distance = EdgeDistance(point, item->pos, item->size);
        if (distance < best) {
            best = distance;
            nearest = item;
        }
    }
    return nearest;
}

HOMItem* HOMDragItem::HitTestAt(const math::Vec2& point, HOMRoom* room, bool click, bool applyOffset)
{
    const util::ScopedRestore<bool> keep(applyDragOffset, applyOffset);
    return FindItemAt(point, room, click);
}

HOMItem* HOMDragItem::FindItemInArea(const std::vector<math::Vec2>& points, HOMRoom* room, HOMItem* reference,
                                     bool click)
{
    if (HOMItem* queued = TriggerItemQueue::Get().TakeCurrent(click))
        return queued;
    if (!hitTester)
        return nullptr;
    hitTester->Begin(reference, static_cast<int32_t>(points.size()));
    const util::ScopedRestore<bool> keepTolerant(tolerantRetry, false);
    const util::ScopedRestore<bool> keepOffset(applyDragOffset, false);
    for (const math::Vec2& point : points) {
        hitTester->Add(FindItemAt(point, room, click));
        if (hitTester->IsDone())
            break;
    }
    return hitTester->Result();
}

const ItemInfo* HOMDragItem::PickableEntryAt(const math::Vec2& point, InventoryEntry** outEntry)
{
    InventoryEntry* entry = HOMInventory::Current().EntryAtPoint(point);
    if (!entry || !entry->item || entry->count <= 0 || (entry->onCursor && entry->count <= 1) ||
        entry->count - entry->reserved <= 0 || IsReturning(entry->item))
        return nullptr;
    if (outEntry)
        *outEntry = entry;
    return entry->item;
}

// --- The area vote -----------------------------------------------------------------------

void HOMAreaHitTesterDefault::Begin(HOMItem* reference, int32_t /*pointCount*/)
{
    candidates_.clear();
    preferred_ = nullptr;
    preferredIndex_ = -1;
    reference_ = reference;
}

void HOMAreaHitTesterDefault::Add(HOMItem* item)
{
    if (!item)
        return;
    if (!preferred_ || (item != preferred_ && item->layer < preferred_->layer))
        preferred_ = item;
    bool listed = false;
    for (Candidate& candidate : candidates_) {
        if (candidate.item == item) {
            candidate.votes += 1.0f;
            listed = true;
        }
    }
    if (!listed)
        candidates_.push_back({item, 1.0f});
    for (size_t i = 0; i < candidates_.size(); ++i)
        if (candidates_[i].item == preferred_)
            preferredIndex_ = static_cast<int32_t>(i);
}

HOMItem* HOMAreaHitTesterDefault::Result()
{
    if (candidates_.empty())
        return nullptr;
    if (candidates_.size() == 1)
        return candidates_.front().item;
    HOMItem* best = nullptr;
    float bestScore = -1.0f;
    for (size_t i = 0; i < candidates_.size(); ++i) {
        HOMItem* item = candidates_[i].item;
        float score = candidates_[i].votes;
        if (static_cast<int32_t>(i) == preferredIndex_)
            score *= 2.0f;
        if (reference_ && CombineItems(reference_, item, item->room, kCombineQuery))
            score *= 1.5f;
        if (score > bestScore) {
            bestScore = score;
            best = item;
        }
    }
    return best;
}

} // namespace hom
