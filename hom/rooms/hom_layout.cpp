// The layout's life and its marks: creating and removing waypoints, links,
// paths and volumes, building a path's spline, and what the layout does
// when its room or its items go away.
#include "hom/rooms/hom_layout.h"

#include <algorithm>
#include <limits>

#include "editor/editor_main.h"
#include "engine/math/screen_metrics.h"
#include "engine/num/hash_string.h"
#include "hom/sys_opt/hom_interaction_manager.h"
#include "hom/items/hom_item.h"
#include "hom/items/hom_item_registry.h"
#include "hom/rooms/hom_room.h"
#include "hom/rooms/hom_room_cache.h"
#include "hom/rooms/layout_editor/hom_layout_editor.h"

namespace hom {

namespace {

// Keeps a layout's marks consistent with one another as they come and go. The lists own waypoints,
// links, paths and volumes, while links, path points and waypoint items refer to waypoints by
// plain pointer, so deleting a waypoint must first clear those references. Splines are derived
// from path points and are refreshed by RebuildSpline or RebuildPaths, not by adding or removing a
// point. Room cache and item registry events arrive through the two free functions below, from the
// constructor's subscriptions until the destructor ends them.
constexpr float kSplineSpacing = 0.001f;
constexpr int kSplineNodes = 50;

void OnRoomReleasedEvent(HOMRoom* room, void* subscriber, void*)
{
    static_cast<HOMLayout*>(subscriber)->OnRoomReleased(room);
}

void OnItemGoneEvent(HOMItem* item, void* subscriber, void*) { static_cast<HOMLayout*>(subscriber)->OnItemGone(item); }

// Takes the element out of an owning list; without deleteIt the caller
// owns it from then on.
template <typename T> void TakeOut(std::vector<std::unique_ptr<T>>& list, T* element, bool deleteIt)
{
    const auto found = std::find_if(list.begin(), list.end(), [&](const auto& held) { return held.get() == element; });
    if (found == list.end())
        return;
    // Erasing an entry destroys what it still holds, so the pointer is released first when the
    // element has to outlive its place in the list.
    if (!deleteIt)
        static_cast<void>(found->release());
    list.erase(found);
}

} // namespace

HOMLayout::HOMLayout(HOMRoom* layoutRoom, bool ownsLayoutRoom) : room(layoutRoom), ownsRoom(ownsLayoutRoom)
{
    // The layout's own address is the subscriber: the free functions cast it back to reach the
    // member, and the destructor unsubscribes with the same pointer.
    HOMRoomCache::Get().Event(HOMRoomCache::kReleased).Subscribe(this, &OnRoomReleasedEvent, nullptr);
    HOMItemRegistry& registry = HOMItemRegistry::Get();
    registry.Event(HOMItemRegistry::kDestroyed).Subscribe(this, &OnItemGoneEvent, nullptr);
    registry.Event(HOMItemRegistry::kRemoved).Subscribe(this, &OnItemGoneEvent, nullptr);
}

// The order matters: the editor works on this layout and closes first, then the subscriptions end,
// and only then does an owned room go back, so its release cannot call into a layout that is being
// destroyed.
HOMLayout::~HOMLayout()
{
    CloseEditor();
    HOMRoomCache::Get().Event(HOMRoomCache::kReleased).Unsubscribe(this);
    HOMItemRegistry& registry = HOMItemRegistry::Get();
    registry.Event(HOMItemRegistry::kDestroyed).Unsubscribe(this);
    registry.Event(HOMItemRegistry::kRemoved).Unsubscribe(this);
    // The room owns the items standing on waypoints.
    waypointItems.clear();
    if (ownsRoom && room) {
        HOMRoom* owned = room;
        room = nullptr;
        HOMRoomCache::Get().ReleaseRoom(owned);
    }
}

// Links and paths hold plain pointers to waypoints, so they go before the waypoints are freed. The
// UID counter and the original screen size are left alone; Load resets them itself.
bool HOMLayout::Clear()
{
    ClearLayeredItems();
    links.clear();
    paths.clear();
    volumes.clear();
    waypoints.Clear();
    itemLinks.clear();
    return true;
}

math::Vec2 HOMLayout::ScaleFromOrigSize(const math::Vec2& position) const
{
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    const auto W = static_cast<int32_t>(screen.width);
    const auto H = static_cast<int32_t>(screen.height);
    if (OrigWidth <= 0 || OrigHeight <= 0 || (OrigWidth == W && OrigHeight == H))
        return position;
    // The saved screen is laid centred over the current one without stretching. Saved at 1024 wide
    // and shown at 1280, ex is 0.8: x 0 becomes 0.1, 0.5 stays 0.5 and 1 becomes 0.9. On a smaller
    // screen ex exceeds 1 and edge positions can fall outside 0..1.
    const float ex = static_cast<float>(OrigWidth) * screen.invWidth;
    const float ey = static_cast<float>(OrigHeight) * screen.invHeight;
    return {position.x * ex + (1.0f - ex) * 0.5f, position.y * ey + (1.0f - ey) * 0.5f};
}

// --- Waypoints -------------------------------------------------------------------------------

void WaypointInfo::SetTag(const std::string& tag)
{
    // Text and hash have to change together; assigning Tag directly would leave lookups comparing
    // the old hash.
    Tag = tag;
    tagHash = tag.empty() ? 0u : num::HashString(tag, true);
}

WaypointInfo* HOMLayout::CreateWaypoint(const math::Vec2& pos, int32_t type, float rot, int32_t layer,
                                        int32_t customType)
{
    auto* waypoint = new WaypointInfo(this);
    waypoint->UID = NextUID();
    waypoint->Pos = pos;
    waypoint->Type = type;
    waypoint->Rot = rot;
    waypoint->Layer = layer;
    waypoint->CustomType = customType;
    waypoints.Add(waypoint);
    return waypoint;
}

// At the top of the range the counter stays put and the search starts from 1 on every call, so a
// returned UID must be on a listed waypoint before the next call, or the same number comes back.
int32_t HOMLayout::NextUID()
{
    if (uidCounter < std::numeric_limits<int32_t>::max())
        return ++uidCounter;
    int32_t uid = 1;
    while (FindWaypointByUID(uid))
        ++uid;
    return uid;
}

// Takes the waypoint as it is: its UID is neither assigned nor checked, and uidCounter does not
// follow it.
void HOMLayout::AddWaypoint(WaypointInfo* waypoint) { waypoints.Add(waypoint); }

// Without deleteIt the waypoint only leaves the list: its links, path places and item still refer
// to it, so it has to stay alive as long as they do.
void HOMLayout::RemoveWaypoint(WaypointInfo* waypoint, bool deleteIt)
{
    if (!waypoint)
        return;
    if (deleteIt) {
        if (GetWaypointItem(waypoint))
            RemoveLayeredItem(waypoint, true);
        RemoveLinksOf(waypoint);
        RemoveWaypointFromPaths(waypoint, nullptr, true);
        // The waypoint is already out of its paths, so asking for the paths through it would find
        // none; all splines are rebuilt instead.
        RebuildPaths(nullptr);
        // Only the latest number can be taken back. With the counter at 5, deleting waypoint 5
        // makes the next one 5 again, while deleting waypoint 3 leaves a gap.
        if (waypoint->UID == uidCounter)
            --uidCounter;
    }
    waypoints.Remove(waypoint, deleteIt);
}

bool HOMLayout::RemoveWaypointAt(const math::Vec2& point, int32_t type, bool deleteIt)
{
    WaypointInfo* waypoint = FindWaypointAt(point, type);
    if (!waypoint)
        return false;
    // The UID stays handed out here.
    const int32_t counter = uidCounter;
    RemoveWaypoint(waypoint, deleteIt);
    uidCounter = counter;
    return true;
}

// Numbers the waypoints from 1 in list order and leaves the counter at the last one. Links and
// paths hold pointers, so they keep their waypoints.
void HOMLayout::RenumberWaypoints()
{
    uidCounter = 0;
    for (uint32_t at = 0; at < waypoints.Count(); ++at)
        waypoints[at]->UID = ++uidCounter;
}

// --- Links -------------------------------------------------------------------------------------

LinkInfo* HOMLayout::AddLink(WaypointInfo* from, WaypointInfo* to, bool oneWay)
{
    // Each link is allocated on its own, so the returned pointer stays valid while the list grows.
    links.push_back(std::make_unique<LinkInfo>(LinkInfo{from, to, oneWay, false}));
    return links.back().get();
}

bool HOMLayout::AddLinkByUID(int32_t fromUID, int32_t toUID, bool oneWay)
{
    WaypointInfo* from = FindWaypointByUID(fromUID);
    WaypointInfo* to = FindWaypointByUID(toUID);
    if (!from || !to)
        return false;
    AddLink(from, to, oneWay);
    return true;
}

void HOMLayout::RemoveLink(LinkInfo* link, bool deleteIt) { TakeOut(links, link, deleteIt); }

void HOMLayout::RemoveLinksOf(const WaypointInfo* waypoint)
{
    std::erase_if(links, [&](const auto& link) { return link->from == waypoint || link->to == waypoint; });
}

// --- Paths ---------------------------------------------------------------------------------------

PathInfo* HOMLayout::CreatePath(WaypointInfo* waypoint)
{
    auto path = std::make_unique<PathInfo>();
    path->points.push_back(waypoint);
    paths.push_back(std::move(path));
    return paths.back().get();
}

void HOMLayout::AddPath(PathInfo* path)
{
    // The list takes ownership, so a path it already holds must not go in twice; both entries
    // would delete it.
    const bool held = std::any_of(paths.begin(), paths.end(), [&](const auto& p) { return p.get() == path; });
    if (path && !held)
        paths.emplace_back(path);
}

// Keeps a waypoint at most once in a path, which lets RemoveWaypointFromPaths stop at the first
// match. The spline is not rebuilt here.
bool HOMLayout::AddPathPoint(PathInfo* path, WaypointInfo* waypoint)
{
    if (!path || path->Contains(waypoint))
        return false;
    path->points.push_back(waypoint);
    return true;
}

void HOMLayout::RemovePath(PathInfo* path, bool deleteIt) { TakeOut(paths, path, deleteIt); }

void HOMLayout::RemoveWaypointFromPaths(const WaypointInfo* waypoint, PathInfo* path, bool deleteShort)
{
    // Short paths are gathered first and dropped after the loop, because RemovePath erases from
    // the very list being walked. Those left in place keep their old spline until the next
    // rebuild.
    std::vector<PathInfo*> shortened;
    for (const auto& held : paths) {
        if (path && held.get() != path)
            continue;
        auto& points = held->points;
        const auto found = std::find(points.begin(), points.end(), waypoint);
        if (found == points.end())
            continue;
        points.erase(found);
        if (points.size() < 2)
            shortened.push_back(held.get());
    }
    if (deleteShort)
        for (PathInfo* dropped : shortened)
            RemovePath(dropped, true);
}

// Refills the existing spline object when there is one. Nodes come from the stored Pos, not
// GetPos, so an item link's displacement does not bend the curve.
void HOMLayout::RebuildSpline(PathInfo* path)
{
    if (path->points.size() < 2) {
        path->spline.reset();
        return;
    }
    if (!path->spline)
        path->spline = std::make_unique<math::SplineCache2D>(kSplineSpacing, kSplineNodes);
    math::SplineCache2D& spline = *path->spline;
    spline.kind = path->Linear ? math::Spline2D::kStraight : math::Spline2D::kCatmullRom;
    spline.closed = path->Closed;
    spline.Clear();
    for (const WaypointInfo* point : path->points)
        spline.AddNode(point->Pos);
}

void HOMLayout::RebuildPaths(const WaypointInfo* waypoint)
{
    for (const auto& path : paths)
        if (!waypoint || path->Contains(waypoint))
            RebuildSpline(path.get());
}

// --- Volumes ---------------------------------------------------------------------------------------

void HOMLayout::AddVolume(const math::Vec2& cornerA, const math::Vec2& cornerB, int32_t type)
{
    auto volume = std::make_unique<VolumeInfo>();
    // The corners may come in either order and are sorted on each axis: (0.6, 0.2) and (0.3, 0.5)
    // give lower (0.3, 0.2) and upper (0.6, 0.5).
    volume->lower = {std::min(cornerA.x, cornerB.x), std::min(cornerA.y, cornerB.y)};
    volume->upper = {std::max(cornerA.x, cornerB.x), std::max(cornerA.y, cornerB.y)};
    volume->Type = type;
    volumes.push_back(std::move(volume));
}

void HOMLayout::RemoveVolume(VolumeInfo* volume, bool deleteIt) { TakeOut(volumes, volume, deleteIt); }

// --- Editor and room hooks ----------------------------------------------------------------------

void HOMLayout::OpenEditor()
{
    if (editor)
        return;
    editor = std::make_unique<HOMLayoutEditor>(this);
    editor->Activate();
    HOMInteractionManager::Get().SetDefaultCursor(true, true);
}

void HOMLayout::CloseEditor()
{
    if (editor)
        editor->Deactivate();
    editor.reset();
}

// Serves both registry events. It reads the item's room, so the item must still be readable when
// the event comes; items of other rooms are ignored.
void HOMLayout::OnItemGone(const HOMItem* item)
{
    if (!item || !room || item->room != room)
        return;
    ForgetItem(item);
    RemoveItemLink(item);
}

// Once room is null the destructor has nothing to release, so an owned room that has already gone
// back is not released twice.
void HOMLayout::OnRoomReleased(const HOMRoom* released)
{
    if (!released || released != room)
        return;
    CloseEditor();
    // The room owns the items standing on waypoints.
    waypointItems.clear();
    room = nullptr;
}

} // namespace hom
