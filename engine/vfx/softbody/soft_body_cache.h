#pragma once
// Settled states of soft bodies, by soft-body file name, made for one
// screen size: the loading screen reads the cache file made for the
// program's screen ("precache/sbd_cache.lua", table SoftbodyCache), and
// every body settled by warm-up adds its state in memory, so a body that
// loads again starts settled. A file made for another screen size is
// refused whole; the bodies then settle by warm-up.
//
// The loading screen's worker reads the file while the main thread runs:
// the entries are guarded.
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "engine/num/named_set.h"

namespace vfx {

class SFXSoftbody;

struct SbdPointRecord {
    int32_t x = -1; // column
    int32_t y = -1; // row
    math::Vec2 LastPos; // the point's build position when the record was made
    math::Vec2 Pos;
    math::Vec2 Speed;
};

struct SbdCacheInfo {
    std::string Name;
    // For bodies with local coordinates (fixed) and without.
    std::vector<SbdPointRecord> FixedData;
    std::vector<SbdPointRecord> UnfixedData;
    // One parameter-set text per force, in the body's order.
    std::vector<std::string> FixedForces;
    std::vector<std::string> UnfixedForces;
};

class SFXSoftbodyCache {
public:
    static constexpr const char* kDefaultFile = "precache/sbd_cache.lua";

    static SFXSoftbodyCache& Get();

    // Forgets every entry, then reads the file; entries without points are
    // dropped.
    void LoadFile(const std::string& path);
    // Copies the state stored under the name into the body's free points
    // (and its forces when their number matches); false without one.
    bool Apply(const std::string& name, SFXSoftbody& body);
    // Records the body's free points and its forces' states.
    void Store(const std::string& name, const SFXSoftbody& body);
    void Clear();
    bool Contains(const std::string& name) const;

private:
    SFXSoftbodyCache() = default;

    mutable std::mutex mutex_;
    num::NamedSet<SbdCacheInfo*> entries_{true, true, false};
};

} // namespace vfx
