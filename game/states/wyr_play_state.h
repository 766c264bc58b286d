#pragma once
// The game's hidden-object play state: the rooms it plays come from the
// room cache. The main menu's play button leads to it; it opens on the
// profile's current room, the hall for a new profile. Its screen holds the
// inventory bar and the hint button.
#include <cstdint>
#include <memory>
#include <string>

#include "game/wyr_game_ui.h"
#include "hom/game_state/hom_game_state.h"

class WyrPlayState : public hom::HOMGameState {
public:
    static constexpr const char* kName = "play"; // its name in the game flow
    static constexpr const char* kScreenFile = "ui/game_screen.ui";
    // Where a profile without a current room begins.
    static constexpr const char* kFirstRoom = "hall";
    // The screen transition of Escape back to the menu.
    static constexpr const char* kLeaveTransition = "swirl";

    explicit WyrPlayState(camera::FbCamera* camera);

    // The room the current profile stands in: its subgame's current room,
    // the first room when it has none.
    static std::string ProfileRoom();

    // Takes the profile's room unless it is the current one already, and
    // builds the current inventory's bar on the screen (the current profile
    // may have changed since the last visit).
    void OnEnter() override;
    // The room taken becomes the profile's current room, kept in the save;
    // at the save level of main room loads the store saves it at once.
    bool GoToRoom(const std::string& name) override;
    void OnTick(float /*dt*/, bool /*flag*/) override {}
    bool IsPlayState() override { return true; }
    // The profile's saved tutorial step starts again on entering while
    // the player has tutorials on.
    bool ResumesTutorialOnEnter() override;
    // Escape, while the room is playing, no change of room is on its way
    // and no popup takes the key, saves and returns to the main menu, the
    // room twisting away as it goes.
    void OnKeyDown(const input::KeyState& key) override;
    // The game's own entries: the widgets demo screen.
    void AddDebugMenu() override;

private:
    // The game's heads-up display, made with the state.
    std::unique_ptr<WyrGameUI> hud_;

    // The hint button asks the game state's chain of hint sources.
    void OnHintButton(int32_t event, ui::UIWidget* widget);
};
