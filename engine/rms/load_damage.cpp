/*
 * Tallies dropped sections in one map keyed by a store's address, apart from the store itself, so
 * a count lasts until ForgetDroppedSections erases it.
 */
#include "engine/rms/load_damage.h"

#include <map>

#include "engine/rms/game_rms.h"

namespace rms {

namespace {

// Main thread only, as the stores are.
std::map<const GameRMS*, int32_t>& Dropped()
{
    static std::map<const GameRMS*, int32_t> dropped;
    return dropped;
}

} // namespace

void NoteDroppedSection(const GameRMS& store) { ++Dropped()[&store]; }

int32_t GetDroppedSections(const GameRMS& store)
{
    const auto found = Dropped().find(&store);
    return found == Dropped().end() ? 0 : found->second;
}

bool LeftDataOut(const GameRMS& store) { return store.GetSkippedProfiles() > 0 || GetDroppedSections(store) > 0; }

// Without this, a new store at a reused address would inherit the old count.
void ForgetDroppedSections(const GameRMS& store) { Dropped().erase(&store); }

} // namespace rms
