#pragma once
// The link maze: pieces walk along the link network to their target slots
// (the "wp" parameter of their item-list entry), one link at a time; at a
// slot the next link is the one that runs the way the pointer moves. Pieces
// move at most one screen width a second and turn to face where they go.
// A skip walks the remaining pieces home step by step along the shortest
// path; a hint moves the first unsolved piece one slot along it. The game
// derives mazes of its own, so the operations stay virtual. Main thread only.
#include <cstdint>
#include <set>
#include <vector>

#include "engine/math/angles.h"
#include "hom/minigames/kinds/links/hom_minigame_linkslider.h"

namespace hom {

class HOMMinigameFactory;

class HOMMinigameLinkMaze : public HOMMinigameLinkSlider {
public:
    struct MAZE_ROTATOR {
        HOMItem* item = nullptr;
        math::Rotator rotator;
    };
    static constexpr float kTurnSpeed = 1800.0f;

    using HOMMinigameLinkSlider::HOMMinigameLinkSlider;
    ~HOMMinigameLinkMaze() override;

    void ReadSettings() override;
    void Tick(float dt) override;
    void OnComplete() override;
    int32_t ShowHint(int32_t value) override;
    void SetupNodes(bool restored) override;
    void MoveNodeTo(LINK_NODE* node, const math::Vec2& position, bool drop) override;
    bool IsSolved() override;
    bool CanSelectNode(LINK_NODE* /*node*/) override { return !walking; }
    bool NoPushOnDrop() override { return false; }
    // Entries travel with the pieces.
    void SwapNodes(LINK_NODE* a, LINK_NODE* b) override;
    void ClearAll() override;

    virtual bool HintJumpsToTarget() { return false; }

    // The target slot UID of the entry: its "wp" parameter, 0 without one.
    static int32_t TargetOf(const ItemListEntry* entry);
    bool IsDummy(const LINK_NODE* node) const;
    // Breadth-first over the links the piece may slide along, occupancy
    // ignored; target -1 is the node's own target. The path runs from the
    // node to the found node, both included.
    bool FindPath(LINK_NODE* node, int32_t target, std::vector<LINK_NODE*>& path);
    // The first node with a piece that is not on its target; none when all are.
    LINK_NODE* FirstUnsolvedNode();
    MAZE_ROTATOR* RotatorOf(const HOMItem* item);

    std::vector<MAZE_ROTATOR*> rotators;
    math::Vec2 lastPointer{0.0f, 0.0f};
    // Unit, or zero while the pointer has not moved with the button down.
    math::Vec2 dragDirection{0.0f, 0.0f};
    // The piece being walked home after a skip.
    LINK_NODE* walking = nullptr;
    std::vector<LINK_NODE*> walkPath;
    int32_t dummyID = -1;
    bool noRotate = false;

private:
    void DeleteRotators();
    void TickWalk();
    // Pieces whose target no path reaches: left where they are by the walk.
    std::set<const HOMItem*> unreachable_;
};

void RegisterLinkMaze(HOMMinigameFactory& factory);

} // namespace hom
