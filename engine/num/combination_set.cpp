/*
 * Builds dial locks from a Lua table and holds each one twice: in the name set, which owns it and
 * refuses a taken name, and in a vector that keeps creation order for the bulk operations. Load
 * gets a script state from the cache, passes each usable entry through Create, SetValues and
 * Reset, and releases the state once the values have been read.
 */
#include "engine/num/combination_set.h"

#include "engine/script/state_cache.h"
#include "engine/util/log.h"
#include "platform/luaplus/lua_state.h"

namespace num {

namespace {

// The numbers of the entry's "Combination" list, truncated; anything else in
// it is skipped.
std::vector<int32_t> ReadTargets(const luaplus::Value& list)
{
    std::vector<int32_t> targets;
    const int32_t count = list.Count();
    for (int32_t i = 1; i <= count; ++i) {
        const luaplus::Value value = list.Entry(i);
        if (value.IsNumber())
            targets.push_back(value.ToInt(0));
    }
    return targets;
}

} // namespace

Combination* CombinationSet::Create(int32_t positions, const std::string& name)
{
    if (positions < 2)
        return nullptr;
    auto* combination = new Combination(positions, name);
    // The key is the combination's own name, not the argument, because the constructor replaces an
    // empty name with a generated one. A refused combination was never taken over by the set, so
    // it is deleted here.
    if (!set_.Add(combination->GetName(), combination)) {
        delete combination;
        return nullptr;
    }
    created_.push_back(combination);
    return combination;
}

bool CombinationSet::Load(const std::string& scriptName)
{
    script::StateCache& cache = script::StateCache::Instance();
    luaplus::State* state = cache.Load(scriptName, false);
    if (!state) {
        LOG_MSG(util::MSG_ERROR, "combination") << "Could not load combination set from file " << scriptName << " !!";
        return false;
    }

    // A missing table only clears this flag instead of returning, so that the state is still
    // released below.
    bool ok = true;
    const luaplus::Value table = state->Globals().Field("Combinations");
    if (!table.IsTable()) {
        LOG_MSG(util::MSG_WARNING, "combination")
            << "Could not find table header 'Combinations' from file " << scriptName << " !!";
        ok = false;
    } else {
        const int32_t count = table.Count();
        for (int32_t k = 1; k <= count; ++k) {
            const luaplus::Value entry = table.Entry(k);
            if (!entry.IsTable())
                continue;
            const std::string name = entry.Field("Name").ToString();
            const int32_t positions = entry.Field("Positions").ToInt(0);
            const int32_t start = entry.Field("StartIdx").ToInt(-1);
            const std::vector<int32_t> targets = ReadTargets(entry.Field("Combination"));
            // Checked before Create, so an unusable entry does not occupy its name and a later
            // entry can still take it.
            if (positions < 2 || targets.empty()) {
                LOG_MSG(util::MSG_WARNING, "combination") << "Could not read combination index " << k << " !!";
                continue;
            }
            Combination* combination = Create(positions, name);
            if (!combination) {
                // Only a name already taken gets here.
                LOG_MSG(util::MSG_WARNING, "combination") << "Error creating combination index " << k << " !!";
                continue;
            }
            // Targets come first: Reset on a combination without them leaves the dial at 0 and
            // ignores the start.
            combination->SetValues(targets);
            combination->Reset(start);
            LOG_MSG(util::MSG_COMMENT, "combination")
                << "Read combination index " << k << " with " << positions << " positions and "
                << static_cast<int32_t>(targets.size()) << " elements";
        }
    }
    cache.Release(state);

    if (created_.empty()) {
        LOG_MSG(util::MSG_WARNING, "combination") << "No combinations loaded from file " << scriptName << " !!";
        return false;
    }
    // Skipped entries do not count as failure: one good entry out of three still gives true.
    return ok;
}

void CombinationSet::MarkAllSolved()
{
    for (Combination* combination : created_)
        combination->SetSolved(true);
}

void CombinationSet::ResetAll(bool keepPositions)
{
    // -1 is never a position, so it makes Reset pick a random one. Progress and the solved flag
    // are cleared in both cases.
    for (Combination* combination : created_)
        combination->Reset(keepPositions ? combination->GetPosition() : -1);
}

} // namespace num
