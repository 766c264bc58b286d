#pragma once
// The game's tuning numbers, read at each call from the constants table
// (infos/constants.lua) with a default for a name the table does not hold.
// A difficulty tunable is looked up only under its name with the suffix of
// the current profile's difficulty (variable 1): "_MEDIUM" for 1, "_HARD"
// for 2, "_EASY" for anything else. Main thread only.
#include <cstdint>
#include <string>

class WyrTunables {
public:
    // "_EASY", "_MEDIUM" or "_HARD" for the current profile's difficulty.
    static std::string DifficultySuffix();
    // The name with the difficulty's suffix, else the default.
    static float GetDifficultyTunable(const std::string& name, float fallback);

    // Plain tunables, in seconds unless told.
    static float GetShowGoalsTime();
    static float GetShowHelpTime();
    static float GetNpcHintTime();
    static float GetGlobalHintTime();
    static float GetShowHintTime();
    // A factor on the companion's widget.
    static float GetHintPetScale();
    static float GetFloatGoalTime();

    // Difficulty tunables. The search timer and the skip's charge take a
    // second while the policy object is in developer mode, without reading.
    static float GetHOTimer();
    static float GetGlintTimer();
    static float GetHOPenalty();
    static float GetSkipTimer();
    // Whole misclicks: the fraction of the table's number is dropped.
    static int32_t GetHOMaxMisclickCount();
};
