/*
 * Moves a dragged piece along one link of the layout and settles it on one of the two slots that
 * link joins. Free slots are nodes without an item, made by SkipWaypoint from the ids ReadSettings
 * collects, so the settings must be read before the nodes are built. MoveNodeTo takes a link
 * through BeginSlide once the drag is long enough, keeps the piece on it while the drag lasts, and
 * on a drop swaps the nodes if the slot changed. slideLink carries that choice from call to call
 * until a drop, a snap at an end or ClearAll resets it.
 */
#include "hom/minigames/kinds/links/hom_minigame_linkslider.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/math/geometry.h"
#include "engine/math/screen_metrics.h"
#include "engine/util/tokenizer.h"
#include "hom/items/hom_item.h"
#include "hom/rooms/hom_layout.h"

namespace hom {

namespace {

// A piece starts sliding once dragged this far, in pixels.
constexpr float kStartPixels = 6.0f;
constexpr float kNoDistance = 9999.0f;

float Squared(const math::Vec2& v) { return v.x * v.x + v.y * v.y; }

} // namespace

// A set slideLink means a piece is between slots. Reset relies on it being null when it places the
// pieces.
bool HOMMinigameLinkSlider::CanReset() { return !slideLink && SupportsReset() && !IsEndEffectActive(false); }

void HOMMinigameLinkSlider::ReadSettings()
{
    HOMMinigameLinksBase::ReadSettings();
    // 2147483520 is the largest float below 2^31; casting a larger one to int32_t would be
    // undefined. A negative id means none.
    emptyID = static_cast<int32_t>(std::clamp(GetCustomValue("EmptyID", -1.0f), -1.0f, 2147483520.0f));
    emptySlots.clear();
    // Negative ids and repeats are dropped: "3+7+3" leaves 3 and 7.
    for (const std::string& token : util::Tokenize(GetCustomString("EmptySlots", std::string()), "+")) {
        const int32_t uid = std::atoi(token.c_str());
        if (uid >= 0 && std::find(emptySlots.begin(), emptySlots.end(), uid) == emptySlots.end())
            emptySlots.push_back(uid);
    }
}

bool HOMMinigameLinkSlider::SkipWaypoint(WaypointInfo* waypoint)
{
    const bool empty = (emptyID >= 0 && waypoint->UID == emptyID) ||
                       std::find(emptySlots.begin(), emptySlots.end(), waypoint->UID) != emptySlots.end();
    if (!empty)
        return false;
    LINK_NODE* node = NewNode();
    // Home is set as well as slot, so that Reset can find the node that belongs on this waypoint
    // even when it is an empty one.
    node->slot = node->home = waypoint;
    nodes.push_back(node);
    return true;
}

void HOMMinigameLinkSlider::ClearAll()
{
    HOMMinigameLinksBase::ClearAll();
    slideLink = nullptr;
}

math::Vec2 HOMMinigameLinkSlider::SlotPos(const LINK_NODE* slot, const HOMItem* piece)
{
    return AlignedPos(slot->slot, piece ? piece->size : math::Vec2(0.0f, 0.0f));
}

HOMMinigameLinksBase::LINK_PAIR* HOMMinigameLinkSlider::ChooseSlideLink(LINK_NODE* node, const math::Vec2& point,
                                                                        bool* noEmpty)
{
    // One pass runs two searches: the nearest link of all, and the nearest whose other end has no
    // item. With an occupied neighbour at 0.02 and an empty one at 0.05, the link at 0.05 is
    // returned. noEmpty is reported separately because a null result alone does not tell the
    // caller why.
    LINK_PAIR* nearest = nullptr;
    LINK_PAIR* nearestEmpty = nullptr;
    float best = kNoDistance;
    float bestEmpty = kNoDistance;
    for (LINK_PAIR* link : links) {
        if ((link->a != node && link->b != node) || !CanSlideAlong(node, link) || link->points.size() < 2)
            continue;
        const float distance = math::DistanceToSegment(link->points.front(), link->points.back(), point);
        if (distance < best) {
            best = distance;
            nearest = link;
        }
        if (!OtherEnd(link, node)->item && distance < bestEmpty) {
            bestEmpty = distance;
            nearestEmpty = link;
        }
    }
    *noEmpty = !nearestEmpty;
    if (RequiresEmptyTarget() && !nearestEmpty)
        return nullptr;
    return nearestEmpty ? nearestEmpty : nearest;
}

bool HOMMinigameLinkSlider::BeginSlide(LINK_NODE* node, const math::Vec2& position, const math::Vec2& point, bool drop)
{
    bool noEmpty = false;
    slideLink = ChooseSlideLink(node, point, &noEmpty);
    if (slideLink)
        return true;
    if (drop)
        HOMMinigameLinksBase::MoveNodeTo(node, RequiresEmptyTarget() && noEmpty ? SlotPos(node, node->item) : position,
                                         true);
    return false;
}

void HOMMinigameLinkSlider::MoveNodeTo(LINK_NODE* node, const math::Vec2& position, bool drop)
{
    if (!node || !node->item)
        return;
    HOMItem* piece = node->item;
    const math::Vec2 size = piece->size;
    const math::Vec2 centre = position + size * 0.5f;
    const float pixel = 1.0f / static_cast<float>(math::GetScreenMetrics().width);
    // Either a quarter of the mean side, so 0.02 for a piece of 0.08 by 0.08, or six pixels as a
    // fraction of the screen width, 0.003125 at 1920.
    const float threshold = UsesSizeThreshold() ? (size.x + size.y) / 8.0f : kStartPixels * pixel;

    if (!slideLink) {
        // Below the threshold no link is chosen yet, and a drop goes straight to the base.
        if (std::sqrt(Squared(position - piece->GetPos(true))) < threshold) {
            if (drop)
                HOMMinigameLinksBase::MoveNodeTo(node, position, true);
            return;
        }
        if (!BeginSlide(node, position, centre, drop))
            return;
    }

    if (!drop) {
        // Only the first and last points of the link count: the track is the straight line between
        // them.
        const math::Vec2 onLink =
            math::ClosestPointOnSegment(slideLink->points.front(), slideLink->points.back(), centre, true);
        HOMMinigameLinksBase::MoveNodeTo(node, GetAlignedTopLeft(node->slot->Alignment, onLink, size), false);
        if (!SnapsNearEnd())
            return;
        const float near = threshold / 3.0f;
        const math::Vec2 at = piece->GetPos(true);
        for (LINK_NODE* end : {slideLink->b, slideLink->a}) {
            if (std::sqrt(Squared(SlotPos(end, piece) - at)) >= near)
                continue;
            // Dropped at once, as if released here.
            const math::Vec2 keptGrab = grabOffset;
            // The drop branch adds grabOffset to its distances, but at is the piece's own corner,
            // so the offset is zero for this call and restored for the drag that goes on. With
            // slideLink cleared, the next move must pass the threshold and choose again.
            grabOffset = {0.0f, 0.0f};
            MoveNodeTo(node, at, true);
            grabOffset = keptGrab;
            slideLink = nullptr;
            return;
        }
        return;
    }

    LINK_NODE* a = slideLink->a;
    LINK_NODE* b = slideLink->b;
    LINK_NODE* other = OtherEnd(slideLink, node);
    // The far slot is taken, so the piece goes back to its own.
    if (other->item && other != node) {
        HOMMinigameLinksBase::MoveNodeTo(node, SlotPos(node, piece), true);
        return;
    }
    const float toA = Squared(SlotPos(a, piece) - position + grabOffset);
    const float toB = Squared(SlotPos(b, piece) - position + grabOffset);
    LINK_NODE* winner = toA < toB ? a : b;
    HOMMinigameLinksBase::MoveNodeTo(node, SlotPos(winner, piece), true);
    if (winner != node)
        SwapNodes(node, winner);
}

void HOMMinigameLinkSlider::DropNode(LINK_NODE* node)
{
    HOMMinigameLinksBase::DropNode(node);
    slideLink = nullptr;
}

void HOMMinigameLinkSlider::Reset(const MinigameResetItem* record)
{
    for (LINK_NODE* node : nodes) {
        // Finds the node whose home is this slot and swaps it in, empty slots included.
        if (node->home != node->slot)
            for (LINK_NODE* owner : nodes)
                if (owner->home == node->slot) {
                    SwapNodes(node, owner);
                    break;
                }
        if (node->item) {
            const math::Vec2 at = SlotPos(node, node->item);
            // Placed on the slot first, so that MoveNodeTo sees no distance, stays below its
            // threshold and passes the drop on to the base without choosing a link.
            node->item->SetPos(at, true);
            MoveNodeTo(node, at, true);
        }
    }
    UpdateLinks(nullptr);
    HOMMinigameLinksBase::Reset(record);
}

} // namespace hom
