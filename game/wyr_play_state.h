#pragma once
// The game's hidden-object play state: the rooms it plays come from the
// room cache. Registered with the game's screens; the menu leads to it once
// the game has rooms to play.
#include "hom/hom_game_state.h"

class WyrPlayState : public hom::HOMGameState {
public:
    static constexpr const char* kName = "play"; // its name in the game flow
    static constexpr const char* kInventoryBarFile = "ui/inventory_bar.ui";

    explicit WyrPlayState(camera::FbCamera* camera);

    // Shows the inventory bar and builds the current inventory's slots on
    // it (the current profile may have changed since the last visit).
    void OnEnter() override;
    void OnExit() override;
    bool GoToRoom(const std::string& name) override { return SwapRoom(name); }
    void OnTick(float /*dt*/, bool /*flag*/) override {}
    bool IsPlayState() override { return true; }

private:
    ui::UIWidget* inventoryBar = nullptr;
};
