/*
 * Scatters the node items at random and accepts any placement whose links agree with the layout's.
 * Setup makes an item set for each node that has both an item and a home waypoint, holding that
 * waypoint and the layout links found from it. The solved check assigns an item to each set's
 * waypoint, then looks for a link between the assigned items wherever the layout has one. The sets
 * are owned here and rebuilt at each setup, after the base's own part.
 */
#include "hom/minigames/kinds/links/hom_minigame_linkmatch.h"

#include <algorithm>

#include "engine/math/random.h"
#include "engine/util/log.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/delete_owned.h"
#include "hom/minigames/hom_minigame_factory.h"
#include "hom/rooms/hom_layout.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_minigame_linkmatch.cpp";

} // namespace

void RegisterLinkMatch(HOMMinigameFactory& factory)
{
    factory.Register("linkmatch", &MakeMinigame<HOMMinigameLinkMatch>, true);
}

HOMMinigameLinkMatch::~HOMMinigameLinkMatch() { DeleteItemSets(); }

void HOMMinigameLinkMatch::DeleteItemSets()
{
    DeleteOwned(itemSets);
}

void HOMMinigameLinkMatch::ClearAll()
{
    // The sets point at nodes that go now.
    DeleteItemSets();
    HOMMinigameLinksMultiRound::ClearAll();
}

void HOMMinigameLinkMatch::SetupNodes(bool restored)
{
    HOMMinigameLinksMultiRound::SetupNodes(restored);
    DeleteItemSets();
    // The corners start reversed so that the first waypoint within 0 to 1 replaces both. Homes at
    // (0.2, 0.6) and (0.7, 0.3) give a box from (0.2, 0.3) to (0.7, 0.6).
    math::Vec2 min{1.0f, 1.0f};
    math::Vec2 max{0.0f, 0.0f};
    for (LINK_NODE* node : nodes) {
        if (!node->item || !node->home)
            continue;
        auto* set = new LINK_ITEMSET;
        set->waypoint = node->home;
        if (layout)
            layout->GetLinksFrom(node->home, set->links);
        itemSets.push_back(set);
        const math::Vec2 at = node->home->GetPos();
        min = {std::min(min.x, at.x), std::min(min.y, at.y)};
        max = {std::max(max.x, at.x), std::max(max.y, at.y)};
    }
    math::Random& random = math::Random::Instance();
    for (LINK_NODE* node : nodes) {
        if (!node->item)
            continue;
        node->item->SetPos(random.RangeVec2(min, max), true);
        PushNodeApart(node, true);
        KeepItemInBounds(node->item);
    }
    // The links are updated once, after the last item has been placed.
    UpdateLinks(nullptr);
}

HOMMinigameLinksBase::LINK_ITEMSET* HOMMinigameLinkMatch::SetOf(const WaypointInfo* waypoint) const
{
    for (LINK_ITEMSET* set : itemSets)
        if (set->waypoint == waypoint)
            return set;
    return nullptr;
}

bool HOMMinigameLinkMatch::IsRoundSolved()
{
    // Without sets both checks below would pass and an empty board would count as solved.
    if (itemSets.empty())
        return false;
    // Matches left from the previous check would make their items count as taken.
    for (LINK_ITEMSET* set : itemSets)
        set->matched = nullptr;
    // Each waypoint takes the first item over it that no earlier waypoint took.
    for (LINK_ITEMSET* set : itemSets) {
        const math::Vec2 at = set->waypoint->GetPos();
        for (LINK_NODE* node : nodes) {
            if (!node->item)
                continue;
            const bool taken = std::any_of(itemSets.begin(), itemSets.end(),
                                           [node](const LINK_ITEMSET* other) { return other->matched == node; });
            if (!taken && node->item->HitTest(at)) {
                set->matched = node;
                break;
            }
        }
        if (!set->matched)
            return false;
    }
    // Every layout link must join the items matched at its two ends.
    for (LINK_ITEMSET* set : itemSets)
        for (const LinkInfo* link : set->links) {
            if (!link || !link->from || !link->to) {
                LOG_MSG(util::MSG_FATAL, kLog) << "--- PROGRAMMER ASSERT!!! ---";
                return false;
            }
            // Both matched pointers are set by now, since one unmatched waypoint has already ended
            // the check. A link to a waypoint that has no set counts as not joined.
            const LINK_ITEMSET* from = SetOf(link->from);
            const LINK_ITEMSET* to = SetOf(link->to);
            if (!from || !to || !FindLink(from->matched, to->matched))
                return false;
        }
    return true;
}

void HOMMinigameLinkMatch::OnComplete()
{
    // The half size turns a centre into the corner that SetPos takes: a waypoint at (0.5, 0.5) and
    // a size of (0.1, 0.2) give (0.45, 0.4).
    for (LINK_NODE* node : nodes)
        if (node->item && node->home)
            node->item->SetPos(node->home->GetPos() - node->item->size * 0.5f, true);
    UpdateLinks(nullptr);
    HOMMinigameLinksMultiRound::OnComplete();
}

} // namespace hom
