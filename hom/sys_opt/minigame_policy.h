#pragma once
// The policy object's answers about minigames: the widget names of their
// panels, the generic panel's extra widget, the end wait, snapping, ratios
// and rotations of puzzle kinds, statistics, the completion sound, closing,
// events, the rules a minigame starts with, its room and its exit cursor.
#include <cstdint>
#include <string>
#include <vector>

namespace hom {

class HOMMinigame;
class HOMMinigameBase;

class HOMMinigamePolicy {
public:
    // The policy object while it lives; null before and after.
    static HOMMinigamePolicy* Get();

    virtual std::string GetHintButtonName() { return "hintbtn"; }
    virtual std::string GetMinigameCloseName() { return "minigame_close"; }
    virtual std::string GetMinigameSkipName() { return "minigame_skip"; }
    virtual std::string GetMinigameResetName() { return "minigame_reset"; }
    virtual std::string GetMinigameProgressName() { return "minigame_progress"; }
    virtual std::string GetMinigameSubProgressName() { return "minigame_subprogress"; }
    virtual std::string GetMinigamePanelName() { return "panel_minigame"; }
    virtual std::string GetActiveAreaName() { return "active_area"; }
    virtual bool GenUIShowsExtraWidget() { return false; }
    virtual float GetMinigameEndDuration() { return 2.0f; }
    virtual float GetSnapDistance() { return 10.0f; }
    virtual float GetRatioByKind(int32_t kind, int32_t difficulty);
    virtual bool TracksMinigameStats() { return false; }
    virtual bool PlaysMinigameCompleteSound(HOMMinigame*) { return true; }
    virtual bool ClosesMinigameDirectly() { return false; }
    virtual bool RegistersMinigameEvents() { return false; }
    // The rule texts the minigame starts with; none here.
    virtual void GetDefaultMinigameRules(HOMMinigameBase* /*minigame*/, std::vector<std::string>& /*rules*/) {}
    virtual std::string GetDefaultMinigameRoom() { return ""; }
    virtual bool JigsawRotatesClockwise() { return false; }
    virtual bool SwapRotatesClockwise() { return false; }
    // The cursor outside a minigame that a click there would close, when
    // its row names none.
    virtual std::string GetMinigameExitCursor() { return ""; }

protected:
    HOMMinigamePolicy() = default;
    virtual ~HOMMinigamePolicy();
};

} // namespace hom
