/*
 * Decides which room item a pointer means. FindTopItemAt walks a list for the first item of the
 * wanted kind under the point, and RefineRoomHit may pass that hit on to one of the items
 * connected to it. For a hit taken at several points, the tester collects votes: Begin resets it,
 * Add is called with the item found at a point, and Result weighs the votes. The tester keeps
 * plain item pointers between these calls, so the items must outlive the vote.
 */
#include "hom/rooms/hom_room_hit_test.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "hom/items/hom_item.h"
#include "hom/items/hom_item_combination.h"
#include "hom/items/hom_item_registry.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/items/item_data.h"

namespace hom {

namespace {

// The distance from the point to the nearest edge of the rectangle.
float EdgeDistance(const math::Vec2& point, const math::Vec2& pos, const math::Vec2& size)
{
    // A point inside the rectangle also gets its distance to the nearest edge, not zero.
    const math::Vec2 end = pos + size;
    const auto segment = [&](float ax, float ay, float bx, float by) {
        const float dx = bx - ax;
        const float dy = by - ay;
        const float len = dx * dx + dy * dy;
        // For the edge (0, 0) to (10, 0), the point (4, 3) gives t 0.4 and distance 3. The point
        // (13, 4) gives 1.3, clamped to 1, and distance 5 from the end. An edge of no length uses
        // t 0, which avoids dividing by zero.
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
        // An inactive item of class 0 moves to kind 1, so a search for kind 0 passes over it.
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

HOMItem* FindTopRoomItem(const math::Vec2& point, HOMRoom* room)
{
    return room ? FindTopItemAt(room->items, point, 0, -1) : nullptr;
}

HOMItem* RefineRoomHit(const math::Vec2& point, HOMItem* found)
{
    if (!found || !found->info || found->info->connectionList.empty() || !found->room)
        return found;
    // Names not found in the room and items that are inactive or hidden drop out; if none remain,
    // the original hit stands.
    std::vector<HOMItem*> connected;
    for (const std::string& name : found->info->connectionList) {
        HOMItem* item = FindItemByName(found->room->items, name);
        if (item && item->Active && item->IsVisible())
            connected.push_back(item);
    }
    if (connected.empty())
        return found;
    // Where connected items overlap, the order of the record's list decides.
    for (HOMItem* item : connected)
        if (item->HitTest(point))
            return item;
    HOMItem* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (HOMItem* item : connected) {
        const float distance = EdgeDistance(point, item->pos, item->size);
        // The strict comparison lets the earlier item win a tie.
        if (distance < best) {
            best = distance;
            nearest = item;
        }
    }
    return nearest;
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
    // The preferred item is the one with the lowest layer so far; on equal layers the first one
    // added stays.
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
    // Looked up again on every call, since the new item may have become the preferred one.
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
    // Starts below any possible score, so the first candidate is always taken; on a tie the
    // earlier one stays.
    float bestScore = -1.0f;
    for (size_t i = 0; i < candidates_.size(); ++i) {
        HOMItem* item = candidates_[i].item;
        float score = candidates_[i].votes;
        // The two factors multiply. A preferred item with 2 votes scores 4, yet another with 3
        // votes that combines with the reference scores 4.5 and wins.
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
