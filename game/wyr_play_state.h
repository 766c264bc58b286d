#pragma once
// The game's hidden-object play state: the rooms it plays come from the
// room cache. Registered with the game's screens; the menu leads to it once
// the game has rooms to play.
#include "hom/hom_game_state.h"

class WyrPlayState : public hom::HOMGameState {
public:
    static constexpr const char* kName = "play"; // its name in the game flow

    explicit WyrPlayState(camera::FbCamera* camera);

    bool GoToRoom(const std::string& name) override { return SwapRoom(name); }
    void OnTick(float /*dt*/, bool /*flag*/) override {}
    bool IsPlayState() override { return true; }
};
