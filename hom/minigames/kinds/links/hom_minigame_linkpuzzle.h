#pragma once
// The link puzzle: a shuffled arrangement of pieces on slots joined by
// links, restored by sliding pieces into empty neighbours until every
// piece stands in its home slot, unturned when the row turns pieces. A
// slot of the row's CustomType turns a piece released on it by one step
// instead of judging it. The start is shuffled by legal slides, or with
// FreeShuffle by exchanging random pairs (which also allows hints); an
// entry's "startwp" names the waypoint its piece starts on. Main thread only.
#include <cstdint>

#include "hom/minigames/kinds/links/hom_minigame_linkslider.h"

namespace hom {

class HOMMinigameFactory;

class HOMMinigameLinkPuzzle : public HOMMinigameLinkSlider {
public:
    // A whole turn has at most this many steps.
    static constexpr int32_t kMaxRotateAngles = 360;
    static constexpr int32_t kMinShuffles = 25;

    using HOMMinigameLinkSlider::HOMMinigameLinkSlider;

    void ReadSettings() override;
    void Tick(float dt) override;
    void OnComplete() override;
    int32_t ShowHint(int32_t value) override;
    void SetupNodes(bool restored) override;
    void DropNode(LINK_NODE* node) override;
    void SwapNodePositions(LINK_NODE* a, LINK_NODE* b) override;
    bool IsSolved() override { return solved; }
    bool CanSelectNode(LINK_NODE* /*node*/) override { return !solved; }
    bool SnapsNearEnd() override { return true; }
    bool UsesSizeThreshold() override { return true; }

    virtual void Shuffle(int32_t count);
    virtual bool IsArranged();

    // The piece's turn rounded to the nearest step (to 0 without steps).
    void SnapRotation(LINK_NODE* node);
    bool IsDummy(const LINK_NODE* node) const;
    // The slides of a piece into an empty neighbour that is not its home: (from, to).
    void CollectShuffleMoves(std::vector<std::pair<LINK_NODE*, LINK_NODE*>>& out);
    // The piece of the first node moves to the second's slot and the other
    // way round, at once, and the records follow.
    void ExchangeAtOnce(LINK_NODE* a, LINK_NODE* b);
    // The same through the item animation when it takes the moves.
    void ExchangeAnimated(LINK_NODE* a, LINK_NODE* b);
    LINK_NODE* NodeWithHome(const WaypointInfo* home) const;
    LINK_NODE* NodeWithSlot(const WaypointInfo* slot) const;

    bool solved = false;
    bool checkPending = false;
    int32_t rotateAngles = -1;
    int32_t customType = -1;
    int32_t dummyID = -1;
    bool noShuffle = false;
    bool freeShuffle = false;
};

void RegisterLinkPuzzle(HOMMinigameFactory& factory);

} // namespace hom
