#pragma once
// The base of every minigame whose pieces are nodes joined by drawn lines.
// It places one sprite per waypoint of the minigame's layout, chosen from
// the item list (an entry's CustomData lists the waypoint UIDs it may
// stand on; none means any; IsStatic wins over the random pool), joins the
// nodes with the layout's links, draws every link through one links item,
// lets the player drag nodes (pushing them apart) or, in swap mode, click
// two nodes to exchange them, keeps the lines on the nodes while they move
// and can darken the links that cross others. Winning is the kind's
// answer to IsSolved; the base turns it into Solve and the end effect.
// Kinds (and the game's own mazes) derive from it, so the operations stay
// virtual.
//
// A node is a slot: its slot waypoint never changes, while the item in it
// (and the home waypoint where that item was first placed) can move to
// another node through SwapNodes.
//
// Sources: hom_minigame_links.cpp (settings, set-up, nodes, links,
// crossings), hom_minigame_links_play.cpp (tick, drags, clicks, hover,
// rounds, completion). Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "hom/minigames/hom_minigame_base.h"

namespace hom {

class HOMItemLinks;
class HOMMinigameFactory;
struct ItemListEntry;
struct LinkInfo;
struct WaypointInfo;

class HOMMinigameLinksBase : public HOMMinigameBase {
public:
    static constexpr int32_t kFamily = 14;
    // Links that share a node cross when they leave it this close in angle.
    static constexpr float kSharedNodeDegrees = 0.5f;
    static constexpr uint32_t kLineColour = 0xFFFFFFFFu;
    static constexpr uint32_t kDarkColour = 0xFF808080u;

    struct LINK_NODE {
        virtual ~LINK_NODE() = default;
        // Null for an empty slot.
        HOMItem* item = nullptr;
        const ItemListEntry* entry = nullptr;
        // The waypoint this node stands for; never changes.
        WaypointInfo* slot = nullptr;
        // Where the item now in this slot was first placed.
        WaypointInfo* home = nullptr;
    };
    struct LINK_PAIR {
        LINK_NODE* a = nullptr;
        LINK_NODE* b = nullptr;
        int32_t lineId = 0;
        // From a's end to b's end, screen fractions.
        std::vector<math::Vec2> points;
    };
    struct LINK_BGITEM {
        HOMItem* item = nullptr;
        int32_t roundMin = -1;
        int32_t roundMax = -1;
    };
    // A node item with the waypoint it was placed on and the layout links
    // leaving that waypoint; matched is the node found on the waypoint.
    struct LINK_ITEMSET {
        LINK_NODE* matched = nullptr;
        WaypointInfo* waypoint = nullptr;
        std::vector<LinkInfo*> links;
    };

    explicit HOMMinigameLinksBase(HOMRoom* room);
    ~HOMMinigameLinksBase() override;

    // --- Operations of the minigame base ------------------------------------------------
    bool IsIdle() override;
    bool SetData(const MinigameInfo* row) override;
    void ReadSettings() override;
    void Open() override;
    void Close() override;
    void Tick(float dt) override;
    bool IsRoundComplete() override;
    void UpdateProgress() override;
    void OnComplete() override {}
    bool ItemAnimOption() override { return true; }
    int32_t OnItemClick(HOMGameItem* clicked) override;
    bool OnClickOutside() override;
    bool GetItemState(HOMItem* item, int32_t& flags) override;

    // --- The family's operations, in slot order -------------------------------------------
    virtual HOMItemLinks* CreateLinksItem();
    virtual LINK_NODE* NewNode() { return new LINK_NODE; }
    virtual void SetupLinkObjects();
    virtual void SetLinksAlpha(float value, bool withNodeItems);
    virtual void SetupNodes(bool restored);
    virtual void ShowRoundItems(int32_t round);
    virtual HOMItem* CreateNode(const ItemListEntry* entry, WaypointInfo* waypoint);
    virtual void MoveNodeTo(LINK_NODE* node, const math::Vec2& position, bool noPush);
    virtual void DropNode(LINK_NODE* node);
    virtual bool NodesOverlap(LINK_NODE* a, LINK_NODE* b, math::Vec2& push);
    virtual bool PushNodeApart(LINK_NODE* node, bool apply);
    virtual bool LinksCross(LINK_PAIR* first, LINK_PAIR* second, math::Vec2* point);
    virtual void InitLink(LINK_PAIR* link);
    virtual void UpdateLinkPoints(LINK_PAIR* link);
    virtual void UpdateLinks(LINK_NODE* node);
    virtual void SwapNodePositions(LINK_NODE* a, LINK_NODE* b);
    virtual void UpdateHover();
    virtual bool IsDragging() { return held && !swapItems; }
    virtual bool IsSolved() = 0;
    virtual bool CanSelectNode(LINK_NODE* /*node*/) { return true; }
    virtual int32_t GetLinkPointCount() { return 2; }
    virtual bool GetLinkFlag() { return false; }
    virtual bool PushWhileDragging() { return true; }
    virtual bool ShowsLinksItem() { return true; }
    virtual bool NoPushOnDrop() { return true; }
    virtual bool IsInteractive() { return true; }
    virtual bool RequiresLinks() { return true; }
    virtual bool NamesNodesByWaypoint() { return false; }
    virtual bool SkipWaypoint(WaypointInfo* /*waypoint*/) { return false; }
    virtual bool SkipEntry(const ItemListEntry* /*entry*/) { return false; }
    virtual bool ClaimsEntry(WaypointInfo* /*waypoint*/, const ItemListEntry* /*entry*/) { return false; }
    virtual void OnNodeCreated(LINK_NODE* /*node*/) {}
    virtual void SwapNodes(LINK_NODE* a, LINK_NODE* b);
    virtual void ClearAll();

    // --- Further operations ---------------------------------------------------------------
    // Either direction; null when no link joins them.
    LINK_PAIR* FindLink(const LINK_NODE* a, const LINK_NODE* b) const;
    // Appends every link with the node at an end; the number appended.
    int32_t GetLinksOfNode(const LINK_NODE* node, std::vector<LINK_PAIR*>& out) const;
    // The item's position plus half its size; the slot waypoint's position without an item.
    static math::Vec2 NodeCentre(const LINK_NODE* node);
    // Half the smaller side of the node's item; 0 without one.
    static float NodeRadius(const LINK_NODE* node);
    // Where an object of the size stands on the waypoint.
    static math::Vec2 AlignedPos(const WaypointInfo* waypoint, const math::Vec2& size);
    // The drag session's pick filter.
    static bool CanDragItem(HOMItem* item, void* self);
    // The item animation's arrival event: the node holding the item is dropped.
    static void OnItemArrived(HOMItem* item, void* self, void* user);
    LINK_NODE* NodeOf(const HOMItem* item) const;

    // --- State ----------------------------------------------------------------------------
    std::vector<LINK_NODE*> nodes;
    std::vector<LINK_PAIR*> links;
    std::vector<LINK_BGITEM*> backgroundItems;
    LINK_NODE* hover = nullptr;
    LINK_NODE* held = nullptr;
    // Pointer minus the held item's position at the press.
    math::Vec2 grabOffset{0.0f, 0.0f};
    // The pointer in room coordinates as the drag session saw it last.
    math::Vec2 pointer{0.0f, 0.0f};
    bool darkenIntersect = false;
    bool altIntersectImage = false;
    bool swapItems = false;
    bool dragClick = false;
    int32_t dragSession = 0;
    // Owned by the room's item list.
    HOMItemLinks* linksItem = nullptr;

protected:
    // The node to recompute lines for: null (every link) while crossings are darkened.
    LINK_NODE* LinesFor(LINK_NODE* node) const { return darkenIntersect ? nullptr : node; }
    static void GlowOff(LINK_NODE* node);
    void TickDrag();
    // What every click goes through first: the base's checks, with a closing
    // minigame taking no click and an end effect a rule started ending it.
    int32_t ClickPrelude(HOMItem* item);

private:
    bool subscribedToAnim_ = false;
};

// The link kinds of the framework, registered from their own sources.
void RegisterLinkKinds(HOMMinigameFactory& factory);

} // namespace hom
