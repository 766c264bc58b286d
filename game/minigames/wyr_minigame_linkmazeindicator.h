#pragma once
// The game's link maze with lamps ("wy_linkmaze"): the framework's link
// maze, plus indicator items that light (are shown) while any token stands
// on one of their waypoints. An item-list entry whose CustomData reads
// "indicator[3,7]" names such a room item and the layout waypoints (by
// UID, separated by any of ",;:|") that light it; it never becomes a
// token. The maze is won once every indicator is lit and idle; a maze
// without indicators is won as soon as it is asked. A dragged token snaps
// onto a slot it comes near. Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "hom/minigames/kinds/links/hom_minigame_maze.h"

class WyrMinigameLinkMazeIndicator : public hom::HOMMinigameLinkMaze {
public:
    static constexpr const char* kKey = "wy_linkmaze";
    // A token lights an indicator this close (squared, screen fractions)
    // to where it stands on one of the indicator's waypoints.
    static constexpr float kLitDistanceSquared = 0.001f;

    struct INDICATOR {
        hom::HOMItem* item = nullptr;
        const hom::ItemListEntry* entry = nullptr;
        bool lit = false;
        std::vector<hom::WaypointInfo*> waypoints;
    };

    static void Register();

    using HOMMinigameLinkMaze::HOMMinigameLinkMaze;
    ~WyrMinigameLinkMazeIndicator() override;

    void Tick(float dt) override;
    void OnComplete() override;
    void Reset(const hom::MinigameResetItem* record) override;
    void SetupNodes(bool restored) override;
    // A token put down or walked on: the lamps follow.
    void DropNode(LINK_NODE* node) override;
    void SwapNodes(LINK_NODE* a, LINK_NODE* b) override;
    bool IsSolved() override;
    bool SnapsNearEnd() override { return true; }
    // Indicator entries are claimed here and never become tokens.
    bool SkipEntry(const hom::ItemListEntry* entry) override;

    // Each indicator lit when a token stands on one of its waypoints.
    void UpdateIndicators();

    std::vector<INDICATOR> indicators;
};
