#pragma once
// The bonus area's minigame page "minigame_list": the replayable minigames,
// and picking one replays it in the minigame replay state, which comes
// back to this list afterwards. An entry is open in cheat mode; otherwise
// its Unlock must hold, and then one that is not for sale and whose
// minigame sets no completed keyword is open, one whose minigame has been
// completed is open, and one bought is open.
#include <string>
#include <vector>

#include "hom/bonus/hom_ce_content_data.h"
#include "hom/bonus/hom_ce_replay_list_ui.h"

namespace hom {

class HOMCEMinigameListUI : public HOMCEReplayListUI<MinigameReplayInfo> {
public:
    static constexpr const char* kName = "minigame_list";

    std::string GetName() const override { return kName; }
    // False without a save store, or when the minigame table has no row
    // of the entry's name.
    bool IsAccessible(const MinigameReplayInfo* entry) override;

protected:
    int32_t KindId() const override;
    HOMGameState* ReplayState() const override;
    bool& ReplayStarted() override;
    void CollectEntries(std::vector<MinigameReplayInfo*>& out) override;
};

} // namespace hom
