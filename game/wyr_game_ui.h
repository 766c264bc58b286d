#pragma once
// The game's heads-up display: the play screen ("ui/game_screen.ui") of
// whichever play state is entered, the play state's own or the bonus
// minigame replay's. While a minigame is replayed the buttons of its
// screen that lead to the player's progress (the map, the journal, the
// guide and the help) are hidden; the play state's own screen is left as
// it is. The play state makes it with itself and destroys it when it goes.
#include "hom/game_state/hom_game_ui.h"

namespace ui {
class UIWidget;
}

class WyrGameUI : public hom::HOMGameUI {
public:
    WyrGameUI() = default;

    // Takes the entered state's screen; hides its progress buttons while
    // a minigame is replayed.
    void OnEnter() override;
    void Update(float dt) override;
    // The screen of the active hidden-object state; none without one.
    void Load() override;

    // The screen taken at the last entering.
    ui::UIWidget* GetScreen() const { return screen_; }

private:
    void HideProgressButtons();

    ui::UIWidget* screen_ = nullptr;
};
