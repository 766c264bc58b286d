#pragma once
// The game's heads-up display: the play screen ("ui/game_screen.ui") of
// whichever play state is entered, the play state's own or the bonus
// minigame replay's. While a minigame is replayed the buttons that lead to
// the player's progress (the map, the journal, the guide and the help)
// are hidden; they come back with the next play state entered. The play
// state makes it with itself and destroys it when it goes.
#include <string>

#include "hom/game_state/hom_game_ui.h"

namespace ui {
class UIWidget;
}

class WyrGameUI : public hom::HOMGameUI {
public:

    WyrGameUI() = default;

    // Takes the entered state's screen and shows its buttons as the
    // replay flag says.
    void OnEnter() override;
    void Update(float dt) override;
    // The screen of the active hidden-object state; none without one.
    void Load() override;

    ui::UIWidget* GetScreen() const { return screen_; }

private:
    void ShowProgressButtons();

    ui::UIWidget* screen_ = nullptr;
    int32_t shownFor_ = -1; // the replay flag the buttons were last set for
};
