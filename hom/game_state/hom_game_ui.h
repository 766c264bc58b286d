#pragma once
// The play screen's heads-up display as the hidden-object layer sees it
// (hint button, inventory, journal and map buttons). The game derives its
// display from it; the hidden-object play states and the bonus area reach
// the one live display through Get. The newest display constructed is the
// current one; destroying it leaves none, so a game that replaces its
// display destroys the old one before making the new one. Main thread only.
#include <cstdint>

namespace hom {

class HOMGameUI {
public:
    // The current display, null when there is none.
    static HOMGameUI* Get();

    HOMGameUI();
    virtual ~HOMGameUI();
    HOMGameUI(const HOMGameUI&) = delete;
    HOMGameUI& operator=(const HOMGameUI&) = delete;

    // A play state was entered.
    virtual void OnEnter() = 0;
    // Every frame of a play state, with its frame time.
    virtual void Update(float dt) = 0;
    // The play state is left.
    virtual void OnExit() {}
    // The derived display takes its screen here.
    virtual void Load() = 0;

    // 1 while a bonus minigame is replayed, else 0.
    int32_t replay = 0;
};

} // namespace hom
