#pragma once
// Link match: the node items start scattered over the area of their
// waypoints and must be put back on waypoints so that the items on linked
// waypoints are joined by links. Any item may stand on any waypoint: only
// the pattern of links counts. The pieces are moved by the minigame's item
// animation (its arrival event drops them), not dragged by the links base.
// Main thread only.
#include <cstdint>
#include <vector>

#include "hom/minigames/kinds/links/hom_minigame_links_multiround.h"

namespace hom {

class HOMMinigameFactory;

class HOMMinigameLinkMatch : public HOMMinigameLinksMultiRound {
public:
    using HOMMinigameLinksMultiRound::HOMMinigameLinksMultiRound;
    ~HOMMinigameLinkMatch() override;

    // Every item centred on its own waypoint, and the game won.
    void OnComplete() override;
    void SetupNodes(bool restored) override;
    bool IsRoundSolved() override;
    bool IsInteractive() override { return false; }
    bool RequiresLinks() override { return false; }
    void ClearAll() override;

    // The first item set standing for the waypoint; null for none.
    LINK_ITEMSET* SetOf(const WaypointInfo* waypoint) const;

    std::vector<LINK_ITEMSET*> itemSets;

private:
    void DeleteItemSets();
};

void RegisterLinkMatch(HOMMinigameFactory& factory);

} // namespace hom
