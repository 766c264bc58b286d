#pragma once
// The game's timer puzzle ("wytiming"): the framework's timer puzzle with
// two reaction clips, the room's video items named after the minigame's
// row, Name + "_correct" and Name + "_wrong". The first plays after every
// correct stop, the second after every wrong one; each hides again at its
// end, and the puzzle stays busy until both have ended. Without the clips
// it plays as the framework's timer puzzle. Main thread only.
#include "hom/minigames/kinds/selection/hom_minigame_timer.h"

namespace hom {
class HOMItemVideo;
}

class WyrMinigameTimer : public hom::HOMMinigameTimer {
public:
    static constexpr const char* kKey = "wytiming";

    static void Register();

    using HOMMinigameTimer::HOMMinigameTimer;
    ~WyrMinigameTimer() override;

    void Tick(float dt) override;
    void OnItemCorrect(hom::HOMItem* item, int32_t value, bool playSound) override;
    int32_t OnItemWrong(hom::HOMItem* item) override;
    bool IsBusy() override;
    // The timers, then the two clips looked up in the room.
    void SetupEntries() override;

    hom::HOMItemVideo* correctVideo = nullptr;
    hom::HOMItemVideo* wrongVideo = nullptr;
    bool playing = false;

private:
    hom::HOMItemVideo* FindVideo(const char* suffix);
    void Play(hom::HOMItemVideo* video);
};
