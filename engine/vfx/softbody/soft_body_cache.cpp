/*
 * Keeps settled soft-body states by name and copies them in and out of bodies. LoadFile fills the
 * table from a Lua script, Store adds the present state of a body, and Apply puts a stored state
 * back. A name holds two sets of points and forces, and whether the body has local coordinates
 * picks the set. The table sits behind one mutex that is not recursive, so a method holding the
 * lock must not call another that takes it.
 */
#include "engine/vfx/softbody/soft_body_cache.h"

#include <cmath>

#include "engine/math/screen_metrics.h"
#include "engine/num/param_set.h"
#include "engine/script/lua_readers.h"
#include "engine/script/state_cache.h"
#include "engine/util/log.h"
#include "engine/vfx/softbody/soft_body.h"

namespace vfx {

namespace {

bool Finite(const math::Vec2& v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// The point records of a list; records without a column or row, or with a
// value that is no finite number, are skipped.
std::vector<SbdPointRecord> ReadPoints(const luaplus::Value& list)
{
    std::vector<SbdPointRecord> records;
    script::ForEachTable(list, [&records](const luaplus::Value& entry) {
        SbdPointRecord record;
        // The defaults mark what is missing: -1 for a column or row, NAN for a vector, so the one
        // test below drops an incomplete record. An index beyond the grid is not caught here;
        // Apply skips it when the body returns no point.
        record.x = script::GetInt(entry, "x", -1);
        record.y = script::GetInt(entry, "y", -1);
        const math::Vec2 none(NAN, NAN);
        record.LastPos = script::GetVec2(entry, "LastPos", none);
        record.Pos = script::GetVec2(entry, "Pos", none);
        record.Speed = script::GetVec2(entry, "Speed", none);
        if (record.x != -1 && record.y != -1 && Finite(record.LastPos) && Finite(record.Pos) &&
            Finite(record.Speed))
            records.push_back(record);
    });
    return records;
}

std::vector<std::string> ReadForces(const luaplus::Value& list)
{
    std::vector<std::string> states;
    const int32_t count = list.Count();
    // Lua lists count from 1. An entry that is not text is dropped, which shortens the list, and
    // Apply uses the list only if its length equals the body's number of forces.
    for (int32_t i = 1; i <= count; ++i)
        if (const luaplus::Value entry = list.Entry(i); entry.IsString())
            states.push_back(entry.ToString());
    return states;
}

} // namespace

SFXSoftbodyCache& SFXSoftbodyCache::Get()
{
    // Built on the first call; the language makes that initialisation thread-safe, so the worker
    // and the main thread may both come here first.
    static SFXSoftbodyCache cache;
    return cache;
}

void SFXSoftbodyCache::Clear()
{
    std::lock_guard<std::mutex> lock(mutex_);
    entries_.Clear();
}

// True for a name stored with either kind of coordinates, so Apply can still return false for a
// body of the other kind.
bool SFXSoftbodyCache::Contains(const std::string& name) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return entries_.Find(name) != nullptr;
}

void SFXSoftbodyCache::LoadFile(const std::string& path)
{
    // Clear takes and releases the lock itself. As it runs first, a script that does not load, or
    // is refused below, leaves the cache empty.
    Clear();
    script::StateCache& scripts = script::StateCache::Instance();
    luaplus::State* state = scripts.Load(path, false); // logs a script that does not load
    if (!state)
        return;
    const luaplus::Value cache = script::GetGlobal(state, "SoftbodyCache");
    const int32_t width = script::GetInt(cache, "Width", 0);
    const int32_t height = script::GetInt(cache, "Height", 0);
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    // The sign is tested before the casts, since a negative size would turn into a huge unsigned
    // one.
    if (width <= 0 || height <= 0 || static_cast<uint32_t>(width) != screen.width ||
        static_cast<uint32_t>(height) != screen.height) {
        LOG_MSG(util::MSG_FATAL, "vfx_softbody") << "Failed to load " << path
                                                 << " cache for this platform (screen resolution mismatch), "
                                                    "the soft bodies settle by warm-up instead";
        scripts.Release(state);
        return;
    }
    script::ForEachTable(script::GetField(cache, "Entries"), [this](const luaplus::Value& entry) {
        const std::string name = script::GetString(entry, "Name", "");
        if (name.empty())
            return;
        auto* info = new SbdCacheInfo;
        info->Name = name;
        info->FixedData = ReadPoints(script::GetField(entry, "FixedData"));
        info->UnfixedData = ReadPoints(script::GetField(entry, "UnfixedData"));
        info->FixedForces = ReadForces(script::GetField(entry, "FixedForces"));
        info->UnfixedForces = ReadForces(script::GetField(entry, "UnfixedForces"));
        // Locked per entry and only after its Lua values are read, so another thread waits for one
        // insertion and not for the whole file.
        std::lock_guard<std::mutex> lock(mutex_);
        if (info->FixedData.empty() && info->UnfixedData.empty()) {
            delete info;
            return;
        }
        // The first entry of a name stays.
        if (!entries_.Add(name, info))
            delete info;
    });
    scripts.Release(state);
}

bool SFXSoftbodyCache::Apply(const std::string& name, SFXSoftbody& body)
{
    std::lock_guard<std::mutex> lock(mutex_);
    const SbdCacheInfo* info = entries_.Find(name);
    if (!info)
        return false;
    const bool fixed = body.HasLocalCoordinates();
    const std::vector<SbdPointRecord>& records = fixed ? info->FixedData : info->UnfixedData;
    const std::vector<std::string>& states = fixed ? info->FixedForces : info->UnfixedForces;
    // The name may be known only from a body of the other coordinate kind; the caller then has to
    // settle this one itself.
    if (records.empty())
        return false;
    for (const SbdPointRecord& record : records) {
        SoftbodyPoint* point = body.GetPoint(record.x, record.y);
        if (!point || point->fixed)
            continue;
        // Moves the stored offset from the build position onto this body's own build position.
        // With a stored LastPos.x of 0.20 and Pos.x of 0.23, a point now built at 0.50 goes to
        // 0.53.
        point->x = record.Pos.x + point->build.x - record.LastPos.x;
        point->y = record.Pos.y + point->build.y - record.LastPos.y;
        point->vx = record.Speed.x;
        point->vy = record.Speed.y;
    }
    // States are matched to forces by index alone, so a differing count means the definition has
    // changed and the forces keep their freshly started state.
    if (!states.empty() && states.size() == body.forces.size())
        for (size_t i = 0; i < states.size(); ++i)
            body.forces[i]->LoadState(num::ParamSet(states[i]));
    return true;
}

void SFXSoftbodyCache::Store(const std::string& name, const SFXSoftbody& body)
{
    std::vector<SbdPointRecord> records;
    for (const SoftbodyPoint& point : body.points)
        if (!point.fixed)
            records.push_back(
                {point.column, point.row, point.build, math::Vec2(point.x, point.y), math::Vec2(point.vx, point.vy)});
    // A force that saves nothing still adds its text, which keeps the indices in step with the
    // body's forces.
    std::vector<std::string> states;
    for (const auto& force : body.forces) {
        num::ParamSet state;
        force->SaveState(state);
        std::string text;
        state.ToString(text);
        states.push_back(text);
    }
    std::lock_guard<std::mutex> lock(mutex_);
    // An entry already there is reused, so the set for the other coordinate kind survives; only
    // this body's kind is replaced.
    SbdCacheInfo* info = entries_.Find(name);
    if (!info) {
        info = new SbdCacheInfo;
        info->Name = name;
        entries_.Add(name, info);
    }
    const bool fixed = body.HasLocalCoordinates();
    (fixed ? info->FixedData : info->UnfixedData) = std::move(records);
    (fixed ? info->FixedForces : info->UnfixedForces) = std::move(states);
}

} // namespace vfx
