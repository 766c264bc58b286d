// The layout file: five optional global tables (Settings, Waypoints, Links,
// Paths, Volumes), read through the Lua state cache and written back in the
// same shape. Positions saved at another screen size are centred on this
// one while loading; saving stamps the current size.
#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/math/screen_metrics.h"
#include "engine/num/named_set.h"
#include "engine/script/lua_readers.h"
#include "engine/script/state_cache.h"
#include "engine/script/write_lua.h"
#include "engine/util/log.h"
#include "hom/rooms/hom_layout.h"
#include "platform/luaplus/lua_state.h"

namespace hom {

namespace {

// Turns a layout into Lua tables and back, with UIDs standing in for the pointers that links and
// paths hold in memory. Load clears the layout, then reads in dependency order: the settings give
// the scale for positions, waypoints must exist before links and paths can look them up, and
// splines are built once at the end. Bad entries are skipped or repaired one by one and do not
// fail the load. Save writes through WriteMarks and then refreshes a cached state of the same
// file.
constexpr const char* kLog = "hom_layout";
// Radii up to this size are not written and read back as 0.
constexpr float kRadiusEpsilon = 0.00001f;

// Works in two passes: every waypoint is read first, and only then do those without a usable UID
// get one, when the counter has passed the highest UID in the file. With UIDs 3, 3, 7 and none,
// the counter reaches 7, the second waypoint becomes 8 and the last 9. Numbering during the first
// pass could hand out a UID that a later entry claims.
void ReadWaypoints(HOMLayout& layout, const luaplus::Value& list)
{
    num::NamedSet<WaypointInfo*> tags(false, true, false);
    std::vector<WaypointInfo*> withoutUID;
    std::unordered_set<int32_t> uids;
    script::ForEachTable(list, [&](const luaplus::Value& entry) {
        auto* waypoint = new WaypointInfo(&layout);
        // Scaling uses the layout's original size, so Load has to read Settings before this.
        waypoint->Pos = layout.ScaleFromOrigSize(script::ReadVec2(entry, "Pos", {0.0f, 0.0f}));
        waypoint->Type = script::ReadInt(entry, "Type", 0);
        waypoint->Rot = script::ReadFloat(entry, "Rot", 0.0f);
        waypoint->Radius = script::ReadFloat(entry, "Radius", 0.0f);
        waypoint->Layer = script::ReadInt(entry, "Layer", -1);
        waypoint->Alignment = script::ReadInt(entry, "Alignment", 0);
        waypoint->CustomType = script::ReadInt(entry, "CustomType", -1);
        waypoint->UID = script::ReadInt(entry, "UID", 0);
        // A UID below 1, or one an earlier waypoint has, counts as missing.
        if (waypoint->UID > 0 && !uids.insert(waypoint->UID).second) {
            LOG_MSG(util::MSG_BADDATA, kLog) << "Duplicate UID " << waypoint->UID
                                             << " found on a waypoint; it gets a new one";
            withoutUID.push_back(waypoint);
        } else if (waypoint->UID <= 0) {
            withoutUID.push_back(waypoint);
        } else if (waypoint->UID > layout.uidCounter) {
            layout.uidCounter = waypoint->UID;
        }
        // 0 is no layer in the files.
        if (waypoint->Layer == 0)
            waypoint->Layer = -1;
        waypoint->SetTag(script::ReadString(entry, "Tag", ""));
        if (!waypoint->Tag.empty()) {
            if (tags.Has(waypoint->Tag)) {
                LOG_MSG(util::MSG_BADDATA, kLog) << "Duplicate tag '" << waypoint->Tag
                                                 << "' found on waypoint UID: " << waypoint->UID;
                // The first waypoint with a tag keeps it; a later one stays in the layout but
                // loses its tag.
                waypoint->SetTag("");
            } else {
                tags.Add(waypoint->Tag, waypoint);
            }
        }
        // The list owns the waypoint from here and keeps the file's order, which saving writes out
        // again.
        layout.AddWaypoint(waypoint);
    });
    // Each of these is already in the list, so NextUID's search for a free number sees the UIDs
    // given earlier in this loop.
    for (WaypointInfo* waypoint : withoutUID)
        waypoint->UID = layout.NextUID();
}

void ReadLinks(HOMLayout& layout, const luaplus::Value& list)
{
    script::ForEachTable(list, [&](const luaplus::Value& entry) {
        const int32_t from = script::ReadInt(entry, "LinkFrom", 0);
        const int32_t to = script::ReadInt(entry, "LinkTo", 0);
        const bool oneWay = script::ReadBool(entry, "OneWay", false);
        const bool tagged = script::ReadBool(entry, "IsTagged", false);
        // 0 stands for a missing end and drops the entry silently; a UID that no waypoint has is
        // logged instead.
        if (from == 0 || to == 0)
            return;
        if (layout.AddLinkByUID(from, to, oneWay))
            layout.links.back()->IsTagged = tagged;
        else
            LOG_MSG(util::MSG_WARNING, kLog) << "Could not load links " << from << ", " << to << " from layout "
                                             << layout.path << " !!!";
    });
}

void ReadPaths(HOMLayout& layout, const luaplus::Value& list)
{
    script::ForEachTable(list, [&](const luaplus::Value& entry) {
        const luaplus::Value listed = script::GetField(entry, "PathPoints");
        // The UIDs may stand in a PathPoints table or directly in the path's own table; saving
        // uses the first form.
        const luaplus::Value& points = listed.IsTable() ? listed : entry;
        PathInfo* path = nullptr;
        const int32_t count = points.Count();
        // Lua lists count from 1. The first UID that names a waypoint creates the path, and
        // entries that are no numbers, unknown UIDs and repeats are left out: 4, 9, 4, 12 without
        // a waypoint 9 gives a path through 4 and 12.
        for (int32_t index = 1; index <= count; ++index) {
            const luaplus::Value point = points.Entry(index);
            if (!point.IsNumber())
                continue;
            const int32_t uid = point.ToInt(0);
            WaypointInfo* waypoint = uid != 0 ? layout.FindWaypointByUID(uid) : nullptr;
            if (!waypoint)
                continue;
            if (!path)
                path = layout.CreatePath(waypoint);
            else
                layout.AddPathPoint(path, waypoint);
        }
        if (!path)
            return;
        // Checked after filtering, so a list such as 4, 4 ends with one point and is dropped
        // again.
        if (path->points.size() < 2) {
            layout.RemovePath(path, true);
            return;
        }
        path->Linear = script::ReadBool(entry, "Linear", false);
        path->Closed = script::ReadBool(entry, "Closed", false);
    });
    // Runs after Linear and Closed are set, since both shape the spline.
    layout.RebuildPaths(nullptr);
}

void ReadVolumes(HOMLayout& layout, const luaplus::Value& list)
{
    script::ForEachTable(list, [&](const luaplus::Value& entry) {
        const math::Vec2 from = layout.ScaleFromOrigSize(script::ReadVec2(entry, "From", {0.0f, 0.0f}));
        const math::Vec2 to = layout.ScaleFromOrigSize(script::ReadVec2(entry, "To", {0.0f, 0.0f}));
        // Only identical corners give a squared length of 0. A volume flat on one axis stays: from
        // (0.2, 0.3) to (0.2, 0.7) gives 0 + 0.16.
        const math::Vec2 extent = to - from;
        // A volume whose corners coincide covers nothing.
        if (extent.x * extent.x + extent.y * extent.y > 0.0f)
            layout.AddVolume(from, to, script::ReadInt(entry, "Type", 0));
    });
}

// Positions go out as they are, because Save stamps the current screen size beside them. Radius,
// Tag and the flags are written only when set; the readers' defaults restore the rest.
void WriteMarks(const HOMLayout& layout, script::WriteLua& out)
{
    out.BeginTable("Waypoints");
    for (uint32_t at = 0; at < layout.waypoints.Count(); ++at) {
        const WaypointInfo& waypoint = *layout.waypoints[at];
        out.BeginTable("");
        out.WriteInt("UID", waypoint.UID);
        out.WriteVec2("Pos", waypoint.Pos);
        out.WriteInt("Type", waypoint.Type);
        out.WriteFloat("Rot", waypoint.Rot);
        out.WriteInt("Layer", waypoint.Layer);
        out.WriteInt("Alignment", waypoint.Alignment);
        out.WriteInt("CustomType", waypoint.CustomType);
        if (waypoint.Radius > kRadiusEpsilon)
            out.WriteFloat("Radius", waypoint.Radius);
        if (!waypoint.Tag.empty())
            out.WriteString("Tag", waypoint.Tag);
        out.EndTable(true);
    }
    out.EndTable(false);

    out.BeginTable("Links");
    for (const auto& link : layout.links) {
        out.BeginTable("");
        // Links and path points are saved by number, so the UIDs must be unique for them to find
        // the same waypoints on loading.
        out.WriteInt("LinkFrom", link->from->UID);
        out.WriteInt("LinkTo", link->to->UID);
        if (link->OneWay)
            out.WriteInt("OneWay", 1);
        if (link->IsTagged)
            out.WriteInt("IsTagged", 1);
        out.EndTable(true);
    }
    out.EndTable(false);

    out.BeginTable("Paths");
    for (const auto& path : layout.paths) {
        // Paths too short for a spline may exist in memory but are not saved.
        if (path->points.size() < 2)
            continue;
        out.BeginTable("");
        if (path->Linear)
            out.WriteInt("Linear", 1);
        if (path->Closed)
            out.WriteInt("Closed", 1);
        out.BeginTable("PathPoints");
        for (const WaypointInfo* point : path->points)
            out.WriteLine(std::to_string(point->UID) + ",");
        out.EndTable(true);
        out.EndTable(true);
    }
    out.EndTable(false);

    out.BeginTable("Volumes");
    for (const auto& volume : layout.volumes) {
        out.BeginTable("");
        out.WriteVec2("From", volume->lower);
        out.WriteVec2("To", volume->upper);
        out.WriteInt("Type", volume->Type);
        out.EndTable(true);
    }
    out.EndTable(false);
}

} // namespace

bool HOMLayout::Load(const std::string& filePath)
{
    // The old content goes before the file is tried, so a failed load leaves an empty layout that
    // already carries the new path.
    Clear();
    path = filePath;
    uidCounter = 0;
    script::StateCache& cache = script::StateCache::Instance();
    luaplus::State* state = cache.Load(filePath, false);
    if (!state)
        return false;
    // A file without Settings must not inherit the size of the layout loaded before; with 0
    // ScaleFromOrigSize returns positions unchanged.
    OrigWidth = OrigHeight = 0;
    if (const luaplus::Value settings = script::GetGlobal(state, "Settings"); settings.IsTable()) {
        OrigWidth = script::ReadInt(settings, "OrigWidth", 0);
        OrigHeight = script::ReadInt(settings, "OrigHeight", 0);
    }
    ReadWaypoints(*this, script::GetGlobal(state, "Waypoints"));
    ReadLinks(*this, script::GetGlobal(state, "Links"));
    ReadPaths(*this, script::GetGlobal(state, "Paths"));
    ReadVolumes(*this, script::GetGlobal(state, "Volumes"));
    // The state is given back only after the last table has been read from it.
    cache.Release(state);
    return true;
}

bool HOMLayout::Save(const std::string& filePath)
{
    script::WriteLua out;
    if (!out.Open(filePath)) {
        LOG_MSG(util::MSG_ERROR, kLog) << "Unable to save layout file " << filePath << "!";
        return false;
    }
    // The path changes once the file is open, so a save that cannot open it leaves the layout with
    // its former path.
    path = filePath;
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    out.BeginTable("Settings");
    out.WriteUInt("OrigWidth", screen.width);
    out.WriteUInt("OrigHeight", screen.height);
    out.EndTable(false);
    WriteMarks(*this, out);
    // A write that failed on the way leaves no half file behind.
    if (!out.Close()) {
        LOG_MSG(util::MSG_ERROR, kLog) << "Unable to save layout file " << filePath << "!";
        return false;
    }
    script::StateCache& cache = script::StateCache::Instance();
    // Load reads through this cache, so a state held from before the save is reloaded; otherwise
    // the next Load could get the old tables.
    if (cache.Find(filePath))
        cache.Reload(filePath);
    return true;
}

} // namespace hom
