// The layout's searches and hit tests on waypoints, links, paths and
// volumes, and the correction that keeps a point or an item inside the
// volumes. Distances in pixels are measured as (dx * W, dy * H).
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/math/geometry.h"
#include "engine/math/screen_metrics.h"
#include "engine/num/hash_string.h"
#include "engine/util/string_utils.h"
#include "hom/items/hom_item.h"
#include "hom/rooms/hom_layout.h"

namespace hom {

namespace {

constexpr float kHitPixels = 15.0f;
constexpr float kLinePixels = 6.0f;
// Starting value for the nearest searches, far above distances measured in screen fractions.
constexpr float kFarAway = 1e11f;

// Scales each axis by its own screen size, so the result is round on the screen. At 1920 x 1080 a
// gap of (0.01, 0.01) is 19.2 by 10.8 pixels and gives about 485. The value stays squared, so
// limits must be squared before comparing.
float PixelDistanceSquared(const math::Vec2& a, const math::Vec2& b)
{
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    const float dx = (a.x - b.x) * static_cast<float>(screen.width);
    const float dy = (a.y - b.y) * static_cast<float>(screen.height);
    return dx * dx + dy * dy;
}

// Takes the vector as it is, in screen fractions, without the pixel scaling of
// PixelDistanceSquared.
float LengthSquared(const math::Vec2& v) { return math::Dot(v, v); }

// A zero or negative distance asks for the default of 6 pixels, turned into a fraction of the
// width: 0.003125 at 1920.
float LineLimit(float maxDistance)
{
    return maxDistance > 0.0f ? maxDistance : kLinePixels * math::GetScreenMetrics().invWidth;
}

// A negative type is the wildcard for the searches below, so a stored type is matched only from 0
// up.
bool OfType(int32_t own, int32_t type) { return type < 0 || own == type; }

// Of the volumes of the type, the move (from the candidate moves) with
// the smallest length; (0, 0) when there is no volume of the type.
template <typename Move>
math::Vec2 ShortestMove(const std::vector<std::unique_ptr<VolumeInfo>>& volumes, int32_t type, Move move)
{
    math::Vec2 best{0.0f, 0.0f};
    float bestLength = std::numeric_limits<float>::max();
    for (const auto& volume : volumes) {
        if (!OfType(volume->Type, type))
            continue;
        const math::Vec2 delta = move(*volume);
        // The comparison is strict, so of two equally short moves the one of the earlier volume is
        // kept.
        if (const float length = LengthSquared(delta); length < bestLength) {
            bestLength = length;
            best = delta;
        }
    }
    return best;
}

// Appends the volumes of the type that pass the test.
template <typename Test>
int32_t CollectVolumes(const std::vector<std::unique_ptr<VolumeInfo>>& volumes, std::vector<VolumeInfo*>& out,
                       int32_t type, Test test)
{
    int32_t added = 0;
    for (const auto& volume : volumes) {
        if (OfType(volume->Type, type) && test(*volume)) {
            out.push_back(volume.get());
            ++added;
        }
    }
    return added;
}

} // namespace

// Alignment 1 puts the point at the bottom centre of the box, and other values put it in the
// middle. For the point (0.5, 0.8) and the size (0.2, 0.3) the corner is (0.4, 0.5) with 1 and
// (0.4, 0.65) otherwise.
math::Vec2 GetAlignedTopLeft(int32_t alignment, const math::Vec2& point, const math::Vec2& size)
{
    if (alignment == 1)
        return {point.x - size.x * 0.5f, point.y - size.y};
    return {point.x - size.x * 0.5f, point.y - size.y * 0.5f};
}

// Splits the values the same way as GetAlignedTopLeft: whatever is not 1 reads as middle.
std::string GetAlignmentName(int32_t alignment) { return alignment == 1 ? "bottomcenter" : "middle"; }

// --- Waypoints ---------------------------------------------------------------------------------

math::Vec2 WaypointInfo::GetPos() const
{
    // In play the waypoint follows its linked item. With an editor attached, or without a layout,
    // the stored Pos is returned as it is, so editing works on the stored place and not on a
    // shifted one.
    return layout && !layout->editor ? Pos + layout->GetLinkOffset(this) : Pos;
}

bool WaypointInfo::IsNear(const math::Vec2& point, bool useRadius) const
{
    // Radius is a fraction of the screen width, and it can only widen the 15 pixel minimum. At
    // 1920 a Radius of 0.05 gives 96 pixels, while 0.005 would be 9.6 and stays at 15.
    float radius = kHitPixels;
    if (useRadius)
        radius = std::max(radius, Radius * static_cast<float>(math::GetScreenMetrics().width));
    return PixelDistanceSquared(GetPos(), point) < radius * radius;
}

WaypointInfo* HOMLayout::FindWaypointByUID(int32_t uid) const
{
    for (uint32_t at = 0; at < waypoints.Count(); ++at)
        if (waypoints[at]->UID == uid)
            return waypoints[at];
    return nullptr;
}

// Looks for a tag first and tries the name as a UID only after that, so a waypoint tagged "12"
// wins over the one with UID 12. An empty name finds nothing.
WaypointInfo* HOMLayout::FindWaypoint(const std::string& name, bool allowUID) const
{
    if (name.empty())
        return nullptr;
    const uint32_t hash = num::HashString(name, true);
    // Tags are compared by hash and not by text, so tagHash has to match the Tag. Waypoints
    // without a tag are passed over whatever their hash holds.
    for (uint32_t at = 0; at < waypoints.Count(); ++at)
        if (!waypoints[at]->Tag.empty() && waypoints[at]->tagHash == hash)
            return waypoints[at];
    if (allowUID && util::IsNumeric(name, false, false))
        return FindWaypointByUID(std::atoi(name.c_str()));
    return nullptr;
}

int32_t HOMLayout::GetWaypoints(std::vector<WaypointInfo*>& out, int32_t type) const
{
    int32_t added = 0;
    for (uint32_t at = 0; at < waypoints.Count(); ++at) {
        if (OfType(waypoints[at]->Type, type)) {
            out.push_back(waypoints[at]);
            ++added;
        }
    }
    return added;
}

// Measures in screen fractions, not in pixels: on a wide screen 0.1 across and 0.1 down count as
// equally far, though they differ in pixels. There is no distance limit, so null means that no
// waypoint of the type was found.
WaypointInfo* HOMLayout::FindNearestWaypoint(const math::Vec2& point, int32_t type) const
{
    WaypointInfo* nearest = nullptr;
    float best = kFarAway;
    for (uint32_t at = 0; at < waypoints.Count(); ++at) {
        WaypointInfo* waypoint = waypoints[at];
        if (!OfType(waypoint->Type, type))
            continue;
        if (const float distance = std::sqrt(LengthSquared(waypoint->GetPos() - point)); distance < best) {
            best = distance;
            nearest = waypoint;
        }
    }
    return nearest;
}

WaypointInfo* HOMLayout::FindWaypointAt(const math::Vec2& point, int32_t type) const
{
    // Walks from the last waypoint to the first, so among overlapping ones the later wins, which
    // is also the one the debug view draws on top. The decrement sits in the test because the
    // index is unsigned: the body sees Count() - 1 down to 0, and an empty list ends at once.
    for (uint32_t at = waypoints.Count(); at-- > 0;) {
        WaypointInfo* waypoint = waypoints[at];
        // Both branches use the 15 pixel limit; a waypoint's Radius does not enlarge its clickable
        // spot.
        if (type < 0 ? PixelDistanceSquared(waypoint->GetPos(), point) < kHitPixels * kHitPixels
                     : waypoint->Type == type && waypoint->IsNear(point, false))
            return waypoint;
    }
    return nullptr;
}

// Sets the layer, or adds to it when absolute is off, and takes the item on the waypoint along.
void HOMLayout::ShiftWaypointLayers(int32_t value, bool absolute, int32_t type)
{
    for (uint32_t at = 0; at < waypoints.Count(); ++at) {
        WaypointInfo* waypoint = waypoints[at];
        if (!OfType(waypoint->Type, type))
            continue;
        waypoint->Layer = absolute ? value : waypoint->Layer + value;
        if (HOMItem* item = GetWaypointItem(waypoint))
            item->SetLayer(absolute ? value : item->layer + value, false);
    }
}

// --- Links --------------------------------------------------------------------------------------

LinkInfo* HOMLayout::FindLink(const WaypointInfo* a, const WaypointInfo* b) const
{
    for (const auto& link : links) {
        // A match in the stored direction counts for one-way links too; the reverse direction
        // needs a link that is open both ways.
        if (link->from == a && link->to == b)
            return link.get();
        if (link->from == b && link->to == a)
            return link->OneWay ? nullptr : link.get();
    }
    return nullptr;
}

int32_t HOMLayout::GetLinksFrom(const WaypointInfo* waypoint, std::vector<LinkInfo*>& out) const
{
    int32_t added = 0;
    for (const auto& link : links) {
        // A null waypoint collects the whole list. Otherwise a one-way link counts at its starting
        // end only, so the result holds the links by which the waypoint can be left.
        if (!waypoint || link->from == waypoint || (link->to == waypoint && !link->OneWay)) {
            out.push_back(link.get());
            ++added;
        }
    }
    return added;
}

LinkInfo* HOMLayout::FindLinkAt(const math::Vec2& point, float maxDistance) const
{
    LinkInfo* nearest = nullptr;
    // The limit is also the first best distance, so a link at the limit or beyond it is never
    // taken. A maxDistance above zero is in screen fractions, like the positions.
    float best = LineLimit(maxDistance);
    for (const auto& link : links) {
        const float distance = math::DistanceToSegment(link->from->GetPos(), link->to->GetPos(), point);
        if (distance < best) {
            best = distance;
            nearest = link.get();
        }
    }
    return nearest;
}

// --- Paths --------------------------------------------------------------------------------------

bool PathInfo::Contains(const WaypointInfo* waypoint) const
{
    return std::find(points.begin(), points.end(), waypoint) != points.end();
}

// Compares the path's waypoints only, not the curve between them. A path without points gives
// null.
WaypointInfo* PathInfo::FindNearestPoint(const math::Vec2& point) const
{
    WaypointInfo* nearest = nullptr;
    float best = kFarAway;
    for (WaypointInfo* waypoint : points) {
        if (const float distance = std::sqrt(LengthSquared(waypoint->GetPos() - point)); distance < best) {
            best = distance;
            nearest = waypoint;
        }
    }
    return nearest;
}

int32_t HOMLayout::GetPathsWithWaypoint(const WaypointInfo* waypoint, std::vector<PathInfo*>& out) const
{
    int32_t added = 0;
    for (const auto& path : paths) {
        // A null waypoint takes all paths, which GetPathsBetween has to keep in mind.
        if (!waypoint || path->Contains(waypoint)) {
            out.push_back(path.get());
            ++added;
        }
    }
    return added;
}

// Finds the paths that hold all the wanted waypoints, in whatever order they lie on the path. An
// empty request returns 0 instead of matching everything.
int32_t HOMLayout::GetPathsWithAll(const std::vector<WaypointInfo*>& wanted, std::vector<PathInfo*>& out) const
{
    if (wanted.empty())
        return 0;
    int32_t added = 0;
    for (const auto& path : paths) {
        // A quick way out before the slower search. Repeats in the wanted list count here as well:
        // asking for the same waypoint twice passes over a path with a single point.
        if (path->points.size() < wanted.size())
            continue;
        if (std::all_of(wanted.begin(), wanted.end(), [&](const WaypointInfo* w) { return path->Contains(w); })) {
            out.push_back(path.get());
            ++added;
        }
    }
    return added;
}

int32_t HOMLayout::GetPathsBetween(WaypointInfo* a, WaypointInfo* b, std::vector<PathInfo*>& out) const
{
    // With one waypoint missing, the other alone decides. With both missing the answer is 0, since
    // passing null on to GetPathsWithWaypoint would return all paths.
    if (a && b)
        return GetPathsWithAll({a, b}, out);
    if (a || b)
        return GetPathsWithWaypoint(a ? a : b, out);
    return 0;
}

// Picks the path whose curve runs closest to the point. Paths without a spline cannot be hit this
// way, but they can still be found through their waypoints in the second step.
PathInfo* HOMLayout::FindPathAt(const math::Vec2& point, float maxDistance) const
{
    const float limit = LineLimit(maxDistance);
    PathInfo* nearest = nullptr;
    float best = kFarAway;
    for (const auto& path : paths) {
        if (!path->spline)
            continue;
        math::Vec2 onCurve;
        if (!path->spline->ProjectPoint(point, &onCurve, limit))
            continue;
        if (const float distance = std::sqrt(LengthSquared(onCurve - point)); distance < best) {
            best = distance;
            nearest = path.get();
        }
    }
    // With the default limit only the curves count, and the search ends here.
    if (nearest || maxDistance <= 0.0f)
        return nearest;
    // Near a point of a path counts too when the caller gave a distance.
    const WaypointInfo* waypoint = FindNearestWaypoint(point, -1);
    if (!waypoint || std::sqrt(LengthSquared(waypoint->GetPos() - point)) >= maxDistance)
        return nullptr;
    // Only the single nearest waypoint is tried. If it lies on several paths the first in the list
    // is returned, and if it lies on none the result is null.
    for (const auto& path : paths)
        if (path->Contains(waypoint))
            return path.get();
    return nullptr;
}

// --- Volumes ------------------------------------------------------------------------------------

bool VolumeInfo::Contains(const math::Vec2& point) const
{
    // The borders belong to the volume. KeepPointInVolume relies on this, since it moves a point
    // exactly onto a border.
    return point.x >= lower.x && point.x <= upper.x && point.y >= lower.y && point.y <= upper.y;
}

bool VolumeInfo::IsNearEdge(const math::Vec2& point) const
{
    const float limit = kLinePixels * math::GetScreenMetrics().invWidth;
    // The corners run around the rectangle, so neighbours in the array form a side; the modulo
    // joins the last corner to the first. A point just outside counts as near too.
    const math::Vec2 corners[4] = {lower, {upper.x, lower.y}, upper, {lower.x, upper.y}};
    for (int edge = 0; edge < 4; ++edge)
        if (math::DistanceToSegment(corners[edge], corners[(edge + 1) % 4], point) < limit)
            return true;
    return false;
}

bool VolumeInfo::TestBox(const math::Vec2& a, const math::Vec2& b, bool inside) const
{
    // A volume is a rectangle along the axes, so if the four corners are in it the whole box is.
    // The corners a and b may come in either order.
    if (inside)
        return Contains(a) && Contains(b) && Contains({b.x, a.y}) && Contains({a.x, b.y});
    const math::Vec2 boxCentre{(a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f};
    const math::Vec2 centre{(lower.x + upper.x) * 0.5f, (lower.y + upper.y) * 0.5f};
    const float halfX = std::abs(b.x - a.x) * 0.5f + (upper.x - lower.x) * 0.5f;
    const float halfY = std::abs(b.y - a.y) * 0.5f + (upper.y - lower.y) * 0.5f;
    // Two boxes overlap when their centres are closer than the sum of the half sizes on both axes.
    // Mere touching does not count: 0 to 1 and 1 to 2 have centres 1 apart and half sizes adding
    // up to 1.
    return std::abs(boxCentre.x - centre.x) < halfX && std::abs(boxCentre.y - centre.y) < halfY;
}

bool HOMLayout::IsInVolume(const math::Vec2& point, int32_t type) const
{
    return std::any_of(volumes.begin(), volumes.end(),
                       [&](const auto& volume) { return OfType(volume->Type, type) && volume->Contains(point); });
}

int32_t HOMLayout::GetVolumes(std::vector<VolumeInfo*>& out, int32_t type) const
{
    return CollectVolumes(volumes, out, type, [](const VolumeInfo&) { return true; });
}

int32_t HOMLayout::GetVolumesAt(const math::Vec2& point, std::vector<VolumeInfo*>& out, int32_t type,
                                bool edgeFirst) const
{
    // A volume whose edge is near takes precedence and is returned alone, even if the point lies
    // inside others. Without such an edge, all volumes that contain the point are added.
    if (edgeFirst) {
        for (const auto& volume : volumes) {
            if (OfType(volume->Type, type) && volume->IsNearEdge(point)) {
                out.push_back(volume.get());
                return 1;
            }
        }
    }
    return CollectVolumes(volumes, out, type, [&](const VolumeInfo& volume) { return volume.Contains(point); });
}

int32_t HOMLayout::GetVolumesTouchingBox(const math::Vec2& a, const math::Vec2& b, std::vector<VolumeInfo*>& out,
                                         int32_t type, bool inside) const
{
    return CollectVolumes(volumes, out, type, [&](const VolumeInfo& volume) { return volume.TestBox(a, b, inside); });
}

// One volume has to hold the whole box; a box lying across two adjoining volumes is not inside.
bool HOMLayout::IsBoxInVolume(const math::Vec2& a, const math::Vec2& b, int32_t type) const
{
    return std::any_of(volumes.begin(), volumes.end(), [&](const auto& volume) {
        return OfType(volume->Type, type) && volume->TestBox(a, b, true);
    });
}

// Moves a point that is outside to the closest spot in a volume of the type. With testOnly the
// point stays and the move is only reported through outDelta. False means no correction, and
// outDelta is then not written.
bool HOMLayout::KeepPointInVolume(math::Vec2& point, int32_t type, bool testOnly, math::Vec2* outDelta) const
{
    if (volumes.empty() || IsInVolume(point, type))
        return false;
    if (testOnly && !outDelta)
        return true;
    const math::Vec2 delta = ShortestMove(volumes, type, [&](const VolumeInfo& volume) {
        // Clamping each axis gives the closest point of the rectangle: (1.2, 0.5) against 0 to 1
        // becomes (1, 0.5), a move of (-0.2, 0). It requires lower not to exceed upper on either
        // axis.
        const math::Vec2 clamped{std::clamp(point.x, volume.lower.x, volume.upper.x),
                                 std::clamp(point.y, volume.lower.y, volume.upper.y)};
        return clamped - point;
    });
    // The point is outside all volumes of the type by now, so a zero move means that there is none
    // of that type to move into.
    if (LengthSquared(delta) <= 0.0f)
        return false;
    if (!testOnly)
        point = point + delta;
    if (outDelta)
        *outDelta = delta;
    return true;
}

// The same correction for an item's box: the smallest shift among the volumes is applied to the
// item, or only reported with testOnly.
bool HOMLayout::KeepItemInVolume(HOMItem* item, int32_t type, bool testOnly, math::Vec2* outDelta) const
{
    if (volumes.empty() || !item)
        return false;
    math::Vec2 low = item->GetPos(true);
    math::Vec2 high = low + item->size;
    // A tolerance below 1 shrinks the tested box around its centre, so the item may stick out a
    // little. With a width of 0.2 and a tolerance of 0.5, 0.05 goes from each side and the middle
    // 0.1 is tested.
    if (const float tolerance = item->GetConstrainTolerance(); tolerance < 1.0f) {
        const math::Vec2 inset{item->size.x * (1.0f - tolerance) * 0.5f, item->size.y * (1.0f - tolerance) * 0.5f};
        low = low + inset;
        high = high - inset;
    }
    if (IsBoxInVolume(low, high, type))
        return false;
    if (testOnly && !outDelta)
        return true;
    const math::Vec2 delta = ShortestMove(volumes, type, [&](const VolumeInfo& volume) {
        // Per axis: the low edge onto the volume's, else the high edge onto the volume's.
        const auto axis = [](float lo, float hi, float volumeLo, float volumeHi) {
            // The low edge is tested first, so it decides when both edges stick out: 0.1 to 0.9
            // against 0.2 to 0.6 gives +0.1.
            if (lo < volumeLo)
                return volumeLo - lo;
            return hi > volumeHi ? volumeHi - hi : 0.0f;
        };
        return math::Vec2{axis(low.x, high.x, volume.lower.x, volume.upper.x),
                          axis(low.y, high.y, volume.lower.y, volume.upper.y)};
    });
    if (LengthSquared(delta) <= 0.0f)
        return false;
    // The move was worked out on the shrunken box, but as a shift it applies equally to the item's
    // real position.
    if (!testOnly)
        item->SetPos(item->GetPos(true) + delta, true);
    if (outDelta)
        *outDelta = delta;
    return true;
}

} // namespace hom
