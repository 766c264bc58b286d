#pragma once
// The game's hidden-object play state: the rooms it plays come from the
// room cache. The main menu's play button leads to it; it opens on the
// profile's current room, the hall for a new profile.
#include <string>

#include "hom/hom_game_state.h"

class WyrPlayState : public hom::HOMGameState {
public:
    static constexpr const char* kName = "play"; // its name in the game flow
    static constexpr const char* kInventoryBarFile = "ui/inventory_bar.ui";
    // Where a profile without a current room begins.
    static constexpr const char* kFirstRoom = "hall";

    explicit WyrPlayState(camera::FbCamera* camera);

    // The room the current profile stands in: its subgame's current room,
    // the first room when it has none.
    static std::string ProfileRoom();

    // Takes the profile's room unless it is the current one already, and
    // shows the inventory bar with the current inventory's slots (the
    // current profile may have changed since the last visit).
    void OnEnter() override;
    void OnExit() override;
    // The room taken becomes the profile's current room, kept in the save.
    bool GoToRoom(const std::string& name) override;
    void OnTick(float /*dt*/, bool /*flag*/) override {}
    // The room is drawn after the interface panels; the inventory bar is
    // drawn again over it, so that the room never hides it.
    bool RenderOverUI() override;
    bool IsPlayState() override { return true; }

private:
    ui::UIWidget* inventoryBar = nullptr;
};
