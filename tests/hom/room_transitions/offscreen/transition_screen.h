#pragma once
// What the room-transition pixel tests share: the screen they draw on and a
// game state that goes to any room at once and ticks nothing of its own.
#include <cstdint>
#include <string>

#include "hom/game_state/hom_game_state.h"

namespace transition_test {

inline constexpr uint32_t kWidth = 1366;
inline constexpr uint32_t kHeight = 768;

class Play : public hom::HOMGameState {
public:
    Play() : HOMGameState("play", nullptr, "") {}
    bool GoToRoom(const std::string&) override { return true; }
    void OnTick(float, bool) override {}
};

} // namespace transition_test
