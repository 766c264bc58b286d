#pragma once
// The base of the puzzles in which the player joins nodes into paths. It
// reads per-entry placement data from the item list ("type" and "uid",
// numbers or range texts), places one node item on each matching waypoint
// of the layout, keeps one or more paths (ordered links between two
// nodes), draws them through a helper item among the room's items (quads
// of the path image, or textured lines), routes clicks on nodes to the
// kind's decisions, makes nodes on a path glow, runs rounds and marks the
// game finished. What a legal step is, when a path is complete and which
// waypoints neighbour each other are the kind's virtual operations; the
// game layer derives kinds of its own, so they stay virtual.
//
// HOMNodepathGraph lets the kinds search shortest paths (in links) between
// waypoints with the A* solver. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/vector.h"
#include "engine/num/param_set.h"
#include "engine/ui/sprites/ui_sprite.h"
#include "engine/vfx/lines/textured_line.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/hom_minigame_base.h"
#include "platform/micropather/micropather.h"

namespace hom {

class HOMMinigameFactory;
class HOMMinigameNodepathBase;
struct ItemListEntry;
struct WaypointInfo;

// The solver's view of the layout: states are waypoints, neighbours come
// from the owner's GetNeighbours (filtered), every step costs 1.
class HOMNodepathGraph : public micropather::Graph {
public:
    explicit HOMNodepathGraph(HOMMinigameNodepathBase* owner) : owner_(owner) {}

    float EstimateCost(void*, void*) override { return 1.0f; }
    void AdjacentStates(void* state, std::vector<micropather::Edge>& out) override;
    void PrintState(void*) override {}

    // Appends the waypoints of a shortest path, both ends included; false
    // for a missing end, equal ends or no path.
    bool FindPath(WaypointInfo* from, WaypointInfo* to, std::vector<WaypointInfo*>& out);

private:
    HOMMinigameNodepathBase* owner_;
};

// The room item that draws the owner's paths at its layer.
class HOMNodePathRenderHelper : public HOMItem {
public:
    HOMNodePathRenderHelper(HOMRoom* room, HOMMinigameNodepathBase* owner) : HOMItem(room), owner(owner) {}
    void RenderBody(const math::Vec2& topLeft, const math::Vec2& offset, float scale) override;
    bool HitTest(const math::Vec2&) override { return false; }
    std::string GetKindName() const override { return "__nodepath_render_helper"; }

    HOMMinigameNodepathBase* owner;
};

class HOMMinigameNodepathBase : public HOMMinigameBase {
public:
    static constexpr int32_t kFamily = 20;
    static constexpr int32_t kAutoLayer = 9999;
    // A range text may name at most this many types or UIDs per range.
    static constexpr int32_t kMaxRangeSpan = 4096;

    struct NodeData {
        const ItemListEntry* entry = nullptr;
        std::unique_ptr<num::ParamSet> params;
        std::vector<int32_t> types;
        std::vector<int32_t> uids;
    };
    struct Node {
        virtual ~Node() = default;
        HOMItem* item = nullptr;
        const ItemListEntry* entry = nullptr;
        WaypointInfo* waypoint = nullptr;
        const num::ParamSet* params = nullptr;
    };
    using Link = std::pair<Node*, Node*>;
    struct Path {
        std::unique_ptr<vfx::VFXTexturedLine> line;
        ui::UISprite sprite;
        std::vector<Link> links;
    };

    explicit HOMMinigameNodepathBase(HOMRoom* room);
    ~HOMMinigameNodepathBase() override;

    // --- Operations of the minigame base ------------------------------------------------
    bool SetData(const MinigameInfo* row) override;
    void ReadSettings() override;
    void Open() override;
    void Close() override;
    void Tick(float dt) override;
    bool IsRoundComplete() override;
    bool AllFound() override { return finished; }
    void OnComplete() override { finished = true; }
    int32_t OnItemClick(HOMGameItem* clicked) override;

    // --- The family's operations, in slot order -----------------------------------------
    virtual void RenderPaths(const math::Vec2& origin, float scale);
    virtual void RefreshNodeGlows();
    virtual float GetDefaultPathSize() { return 4.0f; }
    virtual bool UsesPathImages() { return true; }
    virtual bool AllowsToggle() { return false; }
    virtual bool UsesPathGlow() { return true; }
    virtual bool UsesRounds() { return false; }
    virtual bool UsesGraph() { return false; }
    virtual bool UsesTexturedLines() { return false; }
    virtual bool UsesPathCount() { return false; }
    virtual bool CreatesNodesInactive() { return false; }
    virtual Node* NewNode() { return new Node; }
    virtual void LoadItemListNodes();
    virtual void CreatePaths();
    virtual void CreatePathImages();
    virtual void InitPathTexture();
    virtual bool SkipItemListEntry(const ItemListEntry* /*entry*/) { return false; }
    virtual bool KeepNodeData(NodeData* /*record*/) { return true; }
    virtual void SetupFromLayout(int32_t round);
    virtual HOMLayout* GetRoundLayout(int32_t /*round*/) { return layout; }
    virtual void SetupWaypointNode(WaypointInfo* waypoint);
    virtual void OnNodeCreated(Node* /*node*/) {}
    virtual void ClearNodes();
    virtual void OnNodeRemoved(Node* /*node*/) {}
    virtual bool CanSelectNode(Node* node) = 0;
    virtual bool IsPathComplete() = 0;
    virtual void ReportNodeResult(Node* node, bool correct);
    virtual void OnPathComplete();
    virtual bool IsNodeLinked(Node* node);
    virtual bool CanUnlinkNode(Node* /*node*/) { return true; }
    virtual int32_t AddLink(Node* a, Node* b);
    virtual void RemoveLinksOfNode(Node* node);
    virtual int32_t ClearAllLinks();
    virtual void ClearPathEffects();
    virtual void GetNeighbours(WaypointInfo* waypoint, std::vector<WaypointInfo*>& out, bool filtered) = 0;
    virtual void RenderPath(Path* path, const math::Vec2& origin, float scale);

    // --- Further operations -------------------------------------------------------------
    Node* FindNodeByWaypoint(const WaypointInfo* waypoint) const;
    Node* FindNodeByItem(const HOMItem* item) const;
    Path* GetCurrentPath();
    int32_t FindLinkIndex(const Node* a, const Node* b);
    bool IsNodeOnAnyPath(const Node* node);
    // The name of path number (0-based) for the image text of CustomData.
    std::string PathImageName(int32_t path) const;
    // Whether a node of the current path ends its last link; null for none.
    Node* PathEnd();
    Node* PathStart();

    // --- State ----------------------------------------------------------------------------
    std::vector<Node*> nodes;
    std::vector<std::unique_ptr<NodeData>> nodeData;
    std::vector<std::unique_ptr<Path>> paths;
    // Owned by the room's item list.
    HOMNodePathRenderHelper* renderHelper = nullptr;
    std::unique_ptr<HOMNodepathGraph> graph;
    int32_t roundCounter = 0;
    bool roundPending = false;
    bool finished = false;
    bool glowRefreshPending = false;
    bool pathSizeGiven = false;
    float PathSize = 4.0f;
    int32_t PathLayer = kAutoLayer;
    bool PathOnTop = false;
    int32_t PathCount = 1;
    int32_t currentPath = 0;
    int32_t pathLayerUsed = 0;

protected:
    // What every node kind's click goes through first: the base's checks,
    // with a closing minigame taking no click.
    int32_t ClickPrelude(HOMItem* item);
    // The room's hint on the node's item; 2, or 0 without one.
    int32_t HintNode(Node* node);
    void SetGlow(HOMItem* item, bool on);

private:
    // An effect retired from the room may have covered a node's glow.
    static void OnItemRetired(HOMItem* item, void* self, void* user);
};

// The node-path kinds of the framework, registered from their own sources.
void RegisterNodeKinds(HOMMinigameFactory& factory);

} // namespace hom
