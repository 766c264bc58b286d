#pragma once
// The base of the kinds whose pieces slide along the links of a layout
// from slot to slot: a drag picks the link nearest the pointer (an empty
// neighbour first), the piece follows the link, and the release leaves it
// at the nearer end. The lines stay where the layout put them, as tracks
// between slots. Waypoints named by EmptyID and EmptySlots start as empty
// slots. Only its subclasses are created. Main thread only.
#include <cstdint>
#include <vector>

#include "hom/minigames/kinds/links/hom_minigame_links.h"

namespace hom {

class HOMMinigameLinkSlider : public HOMMinigameLinksBase {
public:
    using HOMMinigameLinksBase::HOMMinigameLinksBase;

    bool CanReset() override;
    bool SupportsReset() override { return true; }
    void ReadSettings() override;
    void Reset(const MinigameResetItem* record) override;
    // position is the piece's top-left corner; drop: the piece is let go.
    void MoveNodeTo(LINK_NODE* node, const math::Vec2& position, bool drop) override;
    void DropNode(LINK_NODE* node) override;
    void UpdateLinkPoints(LINK_PAIR* /*link*/) override {}
    // An empty slot gets a node without item or entry.
    bool SkipWaypoint(WaypointInfo* waypoint) override;
    void ClearAll() override;

    virtual bool CanSlideAlong(LINK_NODE* /*node*/, LINK_PAIR* /*link*/) { return true; }
    virtual bool RequiresEmptyTarget() { return true; }
    virtual bool SnapsNearEnd() { return false; }
    virtual bool UsesSizeThreshold() { return false; }

    // The piece's other end of the link.
    static LINK_NODE* OtherEnd(const LINK_PAIR* link, const LINK_NODE* node)
    {
        return link->a == node ? link->b : link->a;
    }
    // Where the piece of the node stands on the slot.
    static math::Vec2 SlotPos(const LINK_NODE* slot, const HOMItem* piece);
    // The slide link among the node's links: the nearest to the point that
    // leads to an empty slot, else the nearest; null when none is allowed
    // (or, with RequiresEmptyTarget, none is empty).
    LINK_PAIR* ChooseSlideLink(LINK_NODE* node, const math::Vec2& point, bool* noEmpty);
    // The piece leaves its slot: the slide link chosen from the point
    // becomes the slide link. Without one, a drop places the piece (back on
    // its slot when every neighbour is taken); false then.
    bool BeginSlide(LINK_NODE* node, const math::Vec2& position, const math::Vec2& point, bool drop);

    // The link the held piece slides along; null when none.
    LINK_PAIR* slideLink = nullptr;
    std::vector<int32_t> emptySlots;
    int32_t emptyID = -1;
};

} // namespace hom
