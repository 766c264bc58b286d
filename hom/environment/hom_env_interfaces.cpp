/*
 * Holds the shared parts of the environment families: the spawners' pending count and spawn
 * places, and the parsing of specs and ranges.
 */
#include "hom/environment/hom_env_interfaces.h"

#include <utility>

#include "engine/math/random.h"
#include "engine/util/tokenizer.h"
#include "hom/tables/critters/environment_tables.h"

namespace hom {

bool HOMEnvSpawner::TakePending()
{
    // A finished spawner gives nothing, even with spawns still pending.
    if (finished || pending <= 0)
        return false;
    --pending;
    return true;
}

math::Vec2 HOMEnvSpawner::GetSpawnPos(const EnvCritterInfo* kind)
{
    if (!kind)
        return {0.0f, 1.0f};
    const float t = math::Random::Instance().RangeFloat(kind->MinSpawnPos, kind->MaxSpawnPos);
    switch (kind->SpawnPos) {
    case EnvSpawnPos::Bottom:
        return {t, 1.0f};
    case EnvSpawnPos::Top:
        return {t, 0.0f};
    case EnvSpawnPos::Left:
        return {0.0f, t};
    case EnvSpawnPos::Right:
        return {1.0f, t};
    case EnvSpawnPos::Point:
        // For a point the two limits are its x and y, not a range, and t goes unused.
        return {kind->MinSpawnPos, kind->MaxSpawnPos};
    }
    return {0.0f, 1.0f};
}

void SplitSpec(const std::string& spec, std::string& key, std::string& params)
{
    util::SplitBrackets(spec, key, params, '[', ']');
}

math::Vec2 SortedRange(const num::ParamSet& params, const char* name, float low, float high)
{
    math::Vec2 range = params.GetVec2(name, low, high);
    // Text giving (5, 2) becomes (2, 5), so callers can use x as the minimum.
    if (range.x > range.y)
        std::swap(range.x, range.y);
    return range;
}

} // namespace hom
