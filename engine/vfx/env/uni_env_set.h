#pragma once
// A named environment of the unified-environment table: an ordered cycle of
// gust entries, each played as an envelope wind (env_force.h) that rises,
// holds and falls, followed by a pause. The table ("infos/
// unified_environment.lua") is read by the hidden-object layer's design
// tables (hom/tables/effects/unified_environment_data.h).
#include <string>
#include <vector>

namespace vfx {

struct VFXUniEnvEntry {
    float ForceX = 0.0f; // force at full strength
    float ForceY = 0.0f;
    float AttackTimeMin = 0.0f; // rise, seconds
    float AttackTimeMax = 0.0f;
    float SustainTimeMin = 0.0f; // hold
    float SustainTimeMax = 0.0f;
    float DecayTimeMin = 0.0f; // fall
    float DecayTimeMax = 0.0f;
    float PauseTimeMin = 0.0f; // after the entry
    float PauseTimeMax = 0.0f;
    float Gravity = 1.0f; // passed on to the environment's users
};

struct VFXUniEnvSet {
    std::string Name;
    std::vector<VFXUniEnvEntry> Entries; // in file order
};

} // namespace vfx
