#pragma once
// The game's save store: the hidden-object store in the per-profile file
// layout (in which the profile data and the checkpoints keep no global
// binary blocks). A new or another chosen player reaches the disk at once
// and is shown on the main menu; a new player starts with the map's first
// area open and visited. A change of subgame in play sets the play screen
// up again for the new subgame. The game keeps
// its counters and switches in the profile's integer variables: the
// difficulty is variable 1, and variables 25 to 28 count one run only.
// Every save holds the play time up to it (WyrPlayClock).
#include <cstdint>
#include <string>

#include "hom/save/hom_game_rms.h"

class WyrGameRMS : public HOMGameRMS {
public:
    static constexpr int32_t kDifficultyVariable = 1;
    static constexpr int32_t kEasyDifficulty = 0;
    static constexpr int32_t kMediumDifficulty = 1;
    static constexpr int32_t kHardDifficulty = 2;
    // Above 0: the main game's map is open to the player.
    static constexpr int32_t kMapVariable = 7;
    // The run's counts: cleared at every start in every profile slot.
    static constexpr int32_t kFirstRunVariable = 25;
    static constexpr int32_t kLastRunVariable = 28;

    using HOMGameRMS::HOMGameRMS;

    // Variable 1 of the current profile of the live store; 0 without one.
    static int32_t CurrentDifficulty();
    // Clears variables 25 to 28 in all seven profile slots, used or not.
    static void ClearRunVariables(GameRMS& store);

    bool UsesChunkedLayout() const override { return true; }
    // The play time counted so far goes into the save with the progress.
    bool Save() override;
    // The map table's first area is open and visited for the new player.
    bool OnProfileAdded(int32_t index) override;
    void OnProfileSelected(int32_t index) override;
    void OnSubgameChanged(const std::string& oldSubgame, const std::string& newSubgame) override;
    int32_t GetDifficulty() const override { return GetIntVar(kDifficultyVariable); }
};
