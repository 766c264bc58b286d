#pragma once
// The game state that replays a bonus minigame: entered with the replay
// entry's name as its pending room, it opens that minigame in its room
// (the entry's Room, else the minigame's own), lets the player play it
// once more and, once no overlay is left, goes back to the state it came
// from (through a fade) and shows the bonus menu, which reopens the
// minigame list. The player's progress is left as it was: while the state
// is entered the save store's keywords are temporary and dropped on
// leaving, items record nothing, the inventory is locked and shows no
// counts, achievements are suspended and minigames neither read nor write
// their saved state; leaving gives each of these its old value back. The
// first one constructed is the replay state the minigame list uses. Main
// thread only.
#include <cstdint>
#include <string>

#include "hom/bonus/bonus_replay.h"
#include "hom/game_state/hom_game_state.h"

namespace hom {

struct MinigameReplayInfo;

class HOMCEMinigameState : public HOMGameState, public ReplayRegistration<HOMCEMinigameState> {
public:
    static constexpr const char* kStateName = "ce_minigame";
    static constexpr const char* kLayout = "ui/game_screen.ui";
    static constexpr const char* kTransition = "fade";
    static constexpr const char* kLog = "hom_ce_minigame_state";
    // The guards, in the order they are saved and restored.
    enum Guard : int32_t {
        kKeywordMode = 0,
        kItemSaveMode,
        kInventoryLock,
        kInventoryCounts,
        kAchievementsSuspended,
        kMinigameSavesDisabled,
        kGuardCount,
    };
    static constexpr int32_t kNotSaved = -1;

    using HOMGameState::HOMGameState;

    std::string GetName() const override { return stateName; }
    void OnEnter() override;
    void OnExit() override;
    // The pending room name on entering is the replay entry's.
    bool GoToRoom(const std::string& name) override { return Start(name); }
    void OnTick(float /*dt*/, bool /*flag*/) override { CheckDone(); }
    std::string GetStateTransitionName() override { return kTransition; }
    bool TicksAchievements() override { return false; }
    bool IsPlayState() override { return true; }

    // Loads the replay room and pushes the minigame's overlay; false (the
    // state then returns at its next frame) when the entry, its minigame,
    // a room for it, the room's load or the minigame's opening fails.
    virtual bool Start(const std::string& name);
    // Once the replay's overlays are gone, asks for the way back, once.
    virtual void CheckDone();
    virtual void ReturnToPrevious();
    virtual bool ReturnsToBonusMenu() { return true; }

    MinigameReplayInfo* replayEntry = nullptr;
    std::string returnState;
    int32_t saved[kGuardCount] = {kNotSaved, kNotSaved, kNotSaved, kNotSaved, kNotSaved, kNotSaved};
    bool done = false;

private:
    void SaveGuards();
    void RestoreGuards();
    void ReleaseReplayRoom();
};

} // namespace hom
