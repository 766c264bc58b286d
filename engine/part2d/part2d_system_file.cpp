// A particle system's file: reading, writing and copying.
#include "engine/math/screen_metrics.h"
#include "engine/part2d/part2d_rescale.h"
#include "engine/part2d/part2d_system.h"
#include "engine/script/lua_readers.h"
#include "engine/script/script_helper.h"
#include "engine/script/write_lua.h"
#include "engine/util/log.h"
#include "platform/luaplus/lua_state.h"

namespace part2d {

namespace {

// Where a particle file's sizes are not usable, the current screen's.
void ReadSourceSize(const luaplus::Value& table, int32_t& width, int32_t& height)
{
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    width = static_cast<int32_t>(screen.width);
    height = static_cast<int32_t>(screen.height);
    if (!table.IsTable())
        return;
    const int32_t w = script::GetInt(table, "SrcWidth", width);
    const int32_t h = script::GetInt(table, "SrcHeight", height);
    // The sizes are taken as a pair: a zero or negative value in either field drops both, so the
    // shape never mixes a bad value with a good one.
    if (w > 0 && h > 0) {
        width = w;
        height = h;
    }
}

} // namespace

bool Part2DSystem::Load(const std::string& path)
{
    // Read appends groups only when it succeeds; the source size it sets is
    // put back on failure. The groups name the file in their reports while
    // they read.
    const int32_t width = SrcWidth;
    const int32_t height = SrcHeight;
    std::string previousName = std::move(name);
    name = path;
    std::unique_ptr<luaplus::State> state = script::CreateState(false);
    if (!state || !script::LoadScriptFile(*state, path) || !Read(*state)) {
        SrcWidth = width;
        SrcHeight = height;
        name = std::move(previousName);
        LOG_MSG(util::MSG_ERROR, "part2d") << "\t Error loading Particle system object " << path;
        return false;
    }
    return true;
}

bool Part2DSystem::Read(luaplus::State& state)
{
    // The members are filled first because the fit below is built from them.
    ReadSourceSize(script::GetGlobal(&state, "System"), SrcWidth, SrcHeight);
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    const Part2DRescale fit{SrcWidth, SrcHeight, static_cast<int32_t>(screen.width),
                            static_cast<int32_t>(screen.height)};
    // Compares exact sizes, while the fit itself judges by aspect. A file made for 800 x 600 and
    // shown at 1600 x 1200 does get the fit, which then changes nothing as the shapes agree. With
    // equal sizes the groups receive null.
    const bool rescale = SrcWidth != fit.screenWidth || SrcHeight != fit.screenHeight;
    uint32_t leftOut = 0;
    script::ForEachTable(script::GetGlobal(&state, "Part2D"), [&](const luaplus::Value& entry) {
        // Entries past the limit are counted instead of read, which gives one report after the
        // loop rather than one per entry. With 30 groups held and 5 in the file, 2 are added and 3
        // left out.
        if (groups.size() >= kMaxGroups) {
            ++leftOut;
            return;
        }
        auto group = std::make_unique<Part2DGroup>(this);
        group->Read(entry, rescale ? &fit : nullptr);
        groups.push_back(std::move(group));
    });
    if (leftOut > 0)
        LOG_MSG(util::MSG_BADDATA, "part2d") << "A particle system holds " << kMaxGroups << " groups at most; "
                                             << leftOut << " are left out";
    return !groups.empty();
}

bool Part2DSystem::Save(const std::string& path)
{
    name = path;
    script::WriteLua writer;
    writer.SetFixedFloats(true);
    if (!writer.Open(path))
        return false;
    Write(writer);
    // Write returns true in every case, so the result of saving rests on Close.
    return writer.Close();
}

bool Part2DSystem::Write(script::WriteLua& writer)
{
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    // The groups' values were fitted to the current screen when they were read, so the file must
    // name that screen. With the old size in it, the next load could scale them a second time.
    SrcWidth = static_cast<int32_t>(screen.width);
    SrcHeight = static_cast<int32_t>(screen.height);
    writer.BeginTable("Part2D");
    for (const std::unique_ptr<Part2DGroup>& group : groups)
        group->Write(writer);
    writer.EndTable(false);
    // This table may follow the groups although Read needs it first: Load runs the whole script
    // before Read looks up either global.
    writer.BeginTable("System");
    writer.WriteUInt("SrcWidth", screen.width);
    writer.WriteUInt("SrcHeight", screen.height);
    writer.EndTable(false);
    return true;
}

std::unique_ptr<Part2DSystem> Part2DSystem::Clone() const
{
    auto copy = std::make_unique<Part2DSystem>();
    CloneInto(*copy);
    return copy;
}

void Part2DSystem::CloneInto(Part2DSystem& target) const
{
    // The target's old groups are destroyed here, so pointers obtained from its GetGroup or
    // AddGroup end with them.
    target.groups.clear();
    // Only the name and the groups are carried over. The target keeps its own position, tint and
    // source size; for a system fresh from Clone these are the constructor's.
    target.name = name;
    for (const std::unique_ptr<Part2DGroup>& group : groups) {
        // Bound to the target and not to this system, so the copy does not point back at a system
        // that may go before it.
        auto copy = std::make_unique<Part2DGroup>(&target);
        group->Clone(*copy);
        target.groups.push_back(std::move(copy));
    }
}

} // namespace part2d
