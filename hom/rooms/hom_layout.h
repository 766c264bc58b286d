#pragma once
// A layout: the invisible construction marks a designer places over a room
// or a minigame scene. Waypoints are numbered (and optionally tagged)
// points with a type, rotation, layer, alignment and hit radius; links join
// two waypoints; paths are splines through waypoints; volumes are
// axis-aligned rectangles with a type. Rooms place layered items on
// waypoints and ask the volumes where items belong; mover actions send
// items to waypoints. A waypoint can follow a room item through an item
// link. One layout lives in "layouts/<name>.lua" (tables Settings,
// Waypoints, Links, Paths, Volumes), read and written here
// (hom_layout_file.cpp); queries are in hom_layout_query.cpp, item links
// and the items standing on waypoints in hom_layout_items.cpp.
// Positions are screen fractions. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/editor/game_base.h"
#include "engine/math/spline_cache.h"
#include "engine/math/vector.h"
#include "engine/num/object_list.h"

namespace editor {
class EditorMain;
}

namespace hom {

class HOMItem;
class HOMLayout;
class HOMRoom;
struct LayoutItemLinkInfo;

// The top-left corner of an object of that size placed on the point:
// alignment 1 stands it on the point (bottom centre), any other centres it.
math::Vec2 GetAlignedTopLeft(int32_t alignment, const math::Vec2& point, const math::Vec2& size);
// "bottomcenter" for 1, "middle" otherwise.
std::string GetAlignmentName(int32_t alignment);

struct WaypointInfo {
    explicit WaypointInfo(HOMLayout* owner) : layout(owner) {}

    // Tag and its case-insensitive hash (0 for an empty tag), the only thing
    // compared when waypoints are looked up by tag.
    void SetTag(const std::string& tag);
    // Pos moved with the waypoint's linked item; Pos alone while the layout
    // editor is open, since the editor edits stored positions.
    math::Vec2 GetPos() const;
    // Within 15 pixels of the effective position, or within Radius (in
    // screen widths) when asked and that is larger.
    bool IsNear(const math::Vec2& point, bool useRadius) const;

    HOMLayout* layout;
    int32_t UID = 0;
    int32_t Type = 0;
    // As stored, without the item link's displacement.
    math::Vec2 Pos{0.0f, 0.0f};
    float Rot = 0.0f; // degrees
    float Radius = 0.0f;
    int32_t Layer = -1;
    int32_t CustomType = -1;
    int32_t Alignment = 0;
    std::string Tag;
    uint32_t tagHash = 0;
};

struct LinkInfo {
    WaypointInfo* from = nullptr;
    WaypointInfo* to = nullptr;
    bool OneWay = false; // usable from -> to only
    bool IsTagged = false;
};

struct PathInfo {
    bool Contains(const WaypointInfo* waypoint) const;
    // The point whose effective position is nearest; the earlier on ties.
    WaypointInfo* FindNearestPoint(const math::Vec2& point) const;

    // Null while the path has fewer than two points.
    std::unique_ptr<math::SplineCache2D> spline;
    std::vector<WaypointInfo*> points;
    bool Linear = false;
    bool Closed = false;
};

struct VolumeInfo {
    // Edges included.
    bool Contains(const math::Vec2& point) const;
    // Closer than 6 pixels (on the width) to one of the four edges.
    bool IsNearEdge(const math::Vec2& point) const;
    // inside: all four corners of the box a..b lie in the volume; otherwise
    // whether the box overlaps it.
    bool TestBox(const math::Vec2& a, const math::Vec2& b, bool inside) const;

    math::Vec2 lower{0.0f, 0.0f};
    math::Vec2 upper{0.0f, 0.0f};
    int32_t Type = 0;
};

// A room item that moves the waypoints of its types and UIDs.
struct ItemLinkInfo {
    HOMItem* item = nullptr;
    std::vector<int32_t> types;
    std::vector<int32_t> uids;
};

class HOMLayout : public editor::GameBase {
public:
    // ownsRoom: the room is the layout's alone; it goes back to the room
    // cache with the layout.
    HOMLayout(HOMRoom* room, bool ownsRoom);
    ~HOMLayout() override;
    HOMLayout(const HOMLayout&) = delete;
    HOMLayout& operator=(const HOMLayout&) = delete;

    // --- The file (hom_layout_file.cpp) ----------------------------------------------
    bool Save(const std::string& path) override;
    // Replaces the whole content; false (and empty) when the file does not run.
    bool Load(const std::string& path) override;
    // Removes the layered items, every mark and item link; always true.
    bool Clear() override;
    std::string GetTypeName() const override { return "layout"; }
    // A position saved at OrigWidth x OrigHeight, centred on the current screen.
    math::Vec2 ScaleFromOrigSize(const math::Vec2& position) const;

    // --- Marks ---------------------------------------------------------------------------
    // A new waypoint with the next UID.
    WaypointInfo* CreateWaypoint(const math::Vec2& pos, int32_t type, float rot, int32_t layer, int32_t customType);
    void AddWaypoint(WaypointInfo* waypoint);
    // With deleteIt the waypoint's item, links and path places go too, and
    // the highest UID is handed out again.
    void RemoveWaypoint(WaypointInfo* waypoint, bool deleteIt);
    bool RemoveWaypointAt(const math::Vec2& point, int32_t type, bool deleteIt);
    void RenumberWaypoints();
    // The UID after the counter, which advances; once the counter is at the
    // top, the lowest UID no waypoint has.
    int32_t NextUID();
    LinkInfo* AddLink(WaypointInfo* from, WaypointInfo* to, bool oneWay);
    // False when either UID names no waypoint.
    bool AddLinkByUID(int32_t fromUID, int32_t toUID, bool oneWay);
    // Without deleteIt the caller takes the link.
    void RemoveLink(LinkInfo* link, bool deleteIt);
    void RemoveLinksOf(const WaypointInfo* waypoint);
    void ClearLinks() { links.clear(); }
    PathInfo* CreatePath(WaypointInfo* waypoint);
    void AddPath(PathInfo* path);
    // False when the path already holds the waypoint.
    bool AddPathPoint(PathInfo* path, WaypointInfo* waypoint);
    void RemovePath(PathInfo* path, bool deleteIt);
    // From the path, or from every path when none is given; deleteShort
    // drops paths left with fewer than two points.
    void RemoveWaypointFromPaths(const WaypointInfo* waypoint, PathInfo* path, bool deleteShort);
    void ClearPaths() { paths.clear(); }
    void RebuildSpline(PathInfo* path);
    // Every path through the waypoint, every path for none.
    void RebuildPaths(const WaypointInfo* waypoint);
    void AddVolume(const math::Vec2& cornerA, const math::Vec2& cornerB, int32_t type);
    void RemoveVolume(VolumeInfo* volume, bool deleteIt);
    void ClearVolumes() { volumes.clear(); }

    // --- Queries (hom_layout_query.cpp); type < 0 means any type ---------------------
    WaypointInfo* FindWaypointByUID(int32_t uid) const;
    // By tag (case ignored); failing that, with allowUID, a numeric name as a UID.
    WaypointInfo* FindWaypoint(const std::string& name, bool allowUID) const;
    int32_t GetWaypoints(std::vector<WaypointInfo*>& out, int32_t type) const;
    WaypointInfo* FindNearestWaypoint(const math::Vec2& point, int32_t type) const;
    // The waypoint added last wins.
    WaypointInfo* FindWaypointAt(const math::Vec2& point, int32_t type) const;
    void ShiftWaypointLayers(int32_t value, bool absolute, int32_t type);
    // Null when the first link joining the two is one-way from b to a.
    LinkInfo* FindLink(const WaypointInfo* a, const WaypointInfo* b) const;
    int32_t GetLinksFrom(const WaypointInfo* waypoint, std::vector<LinkInfo*>& out) const;
    // maxDistance <= 0: 6 pixels.
    LinkInfo* FindLinkAt(const math::Vec2& point, float maxDistance) const;
    int32_t GetPathsWithWaypoint(const WaypointInfo* waypoint, std::vector<PathInfo*>& out) const;
    int32_t GetPathsWithAll(const std::vector<WaypointInfo*>& waypoints, std::vector<PathInfo*>& out) const;
    int32_t GetPathsBetween(WaypointInfo* a, WaypointInfo* b, std::vector<PathInfo*>& out) const;
    PathInfo* FindPathAt(const math::Vec2& point, float maxDistance) const;
    bool IsInVolume(const math::Vec2& point, int32_t type) const;
    int32_t GetVolumes(std::vector<VolumeInfo*>& out, int32_t type) const;
    int32_t GetVolumesAt(const math::Vec2& point, std::vector<VolumeInfo*>& out, int32_t type, bool edgeFirst) const;
    int32_t GetVolumesTouchingBox(const math::Vec2& a, const math::Vec2& b, std::vector<VolumeInfo*>& out,
                                  int32_t type, bool inside) const;
    bool IsBoxInVolume(const math::Vec2& a, const math::Vec2& b, int32_t type) const;
    // Move the point (or the item) by the shortest way into a volume of the
    // type; true when it was outside. testOnly leaves it where it is.
    bool KeepPointInVolume(math::Vec2& point, int32_t type, bool testOnly, math::Vec2* outDelta) const;
    bool KeepItemInVolume(HOMItem* item, int32_t type, bool testOnly, math::Vec2* outDelta) const;

    // --- Item links and waypoint items (hom_layout_items.cpp) -------------------------
    math::Vec2 GetLinkOffset(const WaypointInfo* waypoint) const;
    HOMItem* FindLinkedItem(const WaypointInfo* waypoint) const;
    // Rebuilds the item links from a layout-item-link record of the room.
    void SetupItemLinks(const LayoutItemLinkInfo* entry);
    void LinkItemToType(HOMItem* item, int32_t type);
    void LinkItemToUIDs(HOMItem* item, const std::vector<int32_t>& uids);
    void RemoveItemLink(const HOMItem* item);
    void ClearItemLinks() { itemLinks.clear(); }
    ItemLinkInfo* FindItemLink(const HOMItem* item) const;

    HOMItem* GetWaypointItem(const WaypointInfo* waypoint) const;
    int32_t GetWaypointItems(std::vector<HOMItem*>& out, int32_t type) const;
    // False when the waypoint is taken or the item stands on one already.
    bool AddWaypointItem(HOMItem* item, WaypointInfo* waypoint, bool place);
    // A new room item of the image, standing on the waypoint; null without a room.
    HOMItem* AddLayeredItem(const std::string& itemName, const std::string& imageName, WaypointInfo* waypoint);
    void PlaceLayeredItems();
    // Exchanges the waypoints of two items (without moving them); the
    // number of items that got a waypoint.
    int32_t SwapWaypointItems(HOMItem* itemA, HOMItem* itemB, WaypointInfo** outWaypointOfA,
                              WaypointInfo** outWaypointOfB);
    void RemoveLayeredItem(WaypointInfo* waypoint, bool deleteItem);
    void ClearLayeredItems();
    void ForgetItem(const HOMItem* item);

    // --- Debug view (hom_layout_render.cpp) ---------------------------------------------
    // Volumes, links, paths and waypoints in the colours of their types,
    // with the volumes' types and the waypoints' numbers; while the editor
    // is open the link under its pointer and links crossing others stand
    // out, and the editor draws last.
    void Render(const math::Vec2& offset, float scale);
    // The room's two passes, when the layout owns its room.
    void RenderOwnedRoom(const math::Vec2& offset, float scale);

    // --- Editor and room hooks ------------------------------------------------------------
    // The editor over this layout: saving and loading it through the file
    // dialogs of the "layouts" folder. Opening an open one does nothing.
    void OpenEditor();
    void CloseEditor();
    // An item destroyed or dropped from the layout's room.
    void OnItemGone(const HOMItem* item);
    // The room went back to the room cache: the layout goes on without it.
    void OnRoomReleased(const HOMRoom* released);

    HOMRoom* room;
    std::string path;
    bool ownsRoom;
    // File order; owns its waypoints.
    num::ObjectList<WaypointInfo> waypoints{true};
    std::vector<std::unique_ptr<LinkInfo>> links;
    std::vector<std::unique_ptr<PathInfo>> paths;
    std::vector<std::unique_ptr<VolumeInfo>> volumes;
    std::vector<std::pair<WaypointInfo*, HOMItem*>> waypointItems;
    std::vector<std::unique_ptr<ItemLinkInfo>> itemLinks;
    // The highest UID handed out or read.
    int32_t uidCounter = 0;
    // The screen size in pixels that the positions were saved at.
    int32_t OrigWidth = 0;
    int32_t OrigHeight = 0;
    // Null while closed.
    std::unique_ptr<editor::EditorMain> editor;

private:
    // The layer of an item standing on the waypoint: the room's override
    // for the waypoint's type, else the waypoint's own.
    int32_t RoomLayerFor(const WaypointInfo* waypoint) const;
    // The waypoint's linked item adopts the item.
    void AttachToLinkedItem(const WaypointInfo* waypoint, HOMItem* item) const;
    // The item's link record, made when it has none; null (logged) for an
    // item standing on a waypoint.
    ItemLinkInfo* LinkRecordFor(HOMItem* item);
    // Out of its room's item list (the layout's room when it has none).
    void DropFromRoom(HOMItem* item, bool deleteItem) const;
};

// Opaque 0xAARRGGBB of a waypoint or volume type; white past the ninth.
uint32_t GetWaypointTypeColour(int32_t type);

} // namespace hom
