/*
 * Reads numbers from the script constants by name, each with a default. Difficulty tunables first
 * get a suffix from the current profile's difficulty, so a change of difficulty takes effect at
 * the next call. Two timers bypass the table in developer mode.
 */
#include "game/data/wyr_tunables.h"

#include <cmath>

#include "engine/script/script_constants.h"
#include "engine/util/log.h"
#include "game/data/wyr_game_rms.h"
#include "hom/sys_opt/developer_policy.h"

namespace {

constexpr float kDeveloperTime = 1.0f;

float Tunable(const char* name, float fallback) { return script::ScriptConstants::Instance().GetFloat(name, fallback); }

bool DeveloperMode()
{
    hom::HOMDeveloperPolicy* policy = hom::HOMDeveloperPolicy::Get();
    return policy && policy->IsDeveloperMode();
}

} // namespace

std::string WyrTunables::DifficultySuffix()
{
    // The default case also covers a missing store, which reads as 0, and a stored value outside
    // the range, such as 5.
    switch (WyrGameRMS::CurrentDifficulty()) {
    case WyrGameRMS::kMediumDifficulty:
        return "_MEDIUM";
    case WyrGameRMS::kHardDifficulty:
        return "_HARD";
    default:
        return "_EASY";
    }
}

float WyrTunables::GetDifficultyTunable(const std::string& name, float fallback)
{
    // On hard, "HO_TIMER" is looked up as "HO_TIMER_HARD"; when that is absent the fallback is
    // returned, and the plain name is not tried.
    return script::ScriptConstants::Instance().GetFloat(name + DifficultySuffix(), fallback);
}

float WyrTunables::GetShowGoalsTime() { return Tunable("SHOW_GOALS_TIME", 4.0f); }
float WyrTunables::GetShowHelpTime() { return Tunable("SHOW_HELP_TIME", 4.0f); }
float WyrTunables::GetNpcHintTime() { return Tunable("NPC_HINT_TIME", 15.0f); }
float WyrTunables::GetGlobalHintTime() { return Tunable("GLOBAL_HINT_TIME", 4.0f); }
float WyrTunables::GetShowHintTime() { return Tunable("SHOW_HINT_TIME", 4.0f); }
float WyrTunables::GetHintPetScale() { return Tunable("HINT_PET_SCALE", 1.0f); }
float WyrTunables::GetFloatGoalTime() { return Tunable("FLOAT_GOAL_TIME", 5.0f); }

// The mode is tested first, so the one second holds for every difficulty.
float WyrTunables::GetHOTimer() { return DeveloperMode() ? kDeveloperTime : GetDifficultyTunable("HO_TIMER", 15.0f); }
float WyrTunables::GetGlintTimer() { return GetDifficultyTunable("GLINT_TIMER", 15.0f); }
float WyrTunables::GetHOPenalty() { return GetDifficultyTunable("HO_PENALTY", 4.0f); }
float WyrTunables::GetSkipTimer()
{
    return DeveloperMode() ? kDeveloperTime : GetDifficultyTunable("SKIP_TIMER", 15.0f);
}

// A count beyond what an integer holds (or not a number) is no count: the
// default stands in for it.
int32_t WyrTunables::GetHOMaxMisclickCount()
{
    constexpr float kDefault = 10.0f;
    const float count = GetDifficultyTunable("HO_MAX_MISCLICK_COUNT", kDefault);
    // The bound is the largest float below 2^31. Converting a NaN or a float outside the integer's
    // range is undefined, so the test has to come before the cast.
    if (!std::isfinite(count) || std::fabs(count) >= 2147483520.0f) {
        LOG_MSG(util::MSG_BADDATA, "wyr_tunables") << "infos/constants.lua: HO_MAX_MISCLICK_COUNT" << DifficultySuffix()
                                                   << " = " << count << " is no count; " << kDefault << " is used";
        return static_cast<int32_t>(kDefault);
    }
    // The cast cuts toward zero: 7.9 gives 7. A negative number in range passes through as it is.
    return static_cast<int32_t>(count);
}
