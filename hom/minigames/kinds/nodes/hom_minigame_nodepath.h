#pragma once
// Two node-path kinds. The node path: one path from a start waypoint to an
// end waypoint along the layout's links, with an optional order rule
// ("order" of each entry, wrapping at MaxOrder), wrong links that may be
// drawn and undone, and a hint and auto-solve through the path graph.
// Connect the dots: the layout's waypoints in ascending UID order form a
// cycle; the first step from the picked dot fixes the direction and the
// loop closes by itself. Main thread only.
#include <cstdint>
#include <vector>

#include "hom/minigames/kinds/nodes/hom_minigame_nodepathbase.h"

namespace hom {

// What the two kinds share: the start waypoint the row names by StartID,
// ResetOnWrong, a reset that clears every link, and the warning when
// automators ended without a win.
class HOMMinigameStartPathBase : public HOMMinigameNodepathBase {
public:
    using HOMMinigameNodepathBase::HOMMinigameNodepathBase;

    void ReadSettings() override;
    bool SupportsReset() override { return true; }
    void Reset(const MinigameResetItem* record) override;
    void OnAutomatorDone() override;

    WaypointInfo* startWaypoint = nullptr;
    int32_t StartID = -1;
    bool ResetOnWrong = false;
};

class HOMMinigameNodePath : public HOMMinigameStartPathBase {
public:
    using HOMMinigameStartPathBase::HOMMinigameStartPathBase;

    void ReadSettings() override;
    void OnComplete() override;
    int32_t ShowHint(int32_t value) override;
    bool GetStateFlags(int32_t& flags) override;

    void RefreshNodeGlows() override;
    void SetupFromLayout(int32_t round) override;
    bool CanSelectNode(Node* node) override;
    bool IsPathComplete() override;
    void ReportNodeResult(Node* node, bool correct) override;
    void RemoveLinksOfNode(Node* node) override;
    int32_t ClearAllLinks() override;
    void GetNeighbours(WaypointInfo* waypoint, std::vector<WaypointInfo*>& out, bool filtered) override;
    void OnNodeCreated(Node* node) override;
    bool CanUnlinkNode(Node* node) override;
    bool AllowsToggle() override { return !DisableToggle; }
    bool UsesGraph() override { return true; }

    bool IsNextOrder(int32_t a, int32_t b) const;
    bool CanLink(Node* from, Node* to) const;
    bool HasLayoutLink(Node* a, Node* b) const;

    WaypointInfo* endWaypoint = nullptr;
    int32_t EndID = -1;
    int32_t MaxOrder = 0;
    int32_t wrongLinkIndex = -1;
    bool DisableStartGlow = false;
    bool hasOrderZero = false;
    bool AllowWrongLink = false;
    bool DisableToggle = false;
    bool solvingFromStart = false;
    bool startGlowToggled = false;

private:
    static int32_t OrderOf(const Node* node, int32_t fallback);
};

class HOMMinigameConnectTheDots : public HOMMinigameStartPathBase {
public:
    using HOMMinigameStartPathBase::HOMMinigameStartPathBase;

    void ReadSettings() override;
    void OnComplete() override;
    int32_t ShowHint(int32_t value) override;

    void RefreshNodeGlows() override;
    void SetupFromLayout(int32_t round) override;
    bool CanSelectNode(Node* node) override;
    bool IsPathComplete() override;
    void ReportNodeResult(Node* node, bool correct) override;
    void RemoveLinksOfNode(Node* node) override;
    int32_t ClearAllLinks() override;
    void GetNeighbours(WaypointInfo*, std::vector<WaypointInfo*>&, bool) override {}

    int32_t IndexOfDot(const WaypointInfo* waypoint) const;
    int32_t StepBetween(const Node* a, const Node* b) const;

    Node* startNode = nullptr;
    int32_t direction = 0;
    bool OneWay = false;
    std::vector<WaypointInfo*> dots;
};

} // namespace hom
