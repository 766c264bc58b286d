#pragma once
// The program's wiring under test: the policy object's stages run as the
// program runs them, over a save store with one profile, the room fixture's
// rooms, a few items, and a small story (checkpoints, chapters, goals and
// global hints, built once for the program from in-memory files); and a
// playable game state that takes its rooms through the installed services.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "hom/game_state/hom_game_state.h"
#include "hom/save/hom_game_rms.h"
#include "tests/hom/rooms/room_kit.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace wirekit {

// Chapter "ch1" (room Study): c_enter (entering Study), c_lamp (keyword
// lamp, delayed). Chapter "ch2", reached with the keyword ch1_done:
// c_door (entering Bare). Goal "g1/rope": started by rope_seen, done by
// rope_used. Global hints in order: "beta_only" (version tag beta),
// "find_lamp" (map, until lamp; not in the room Bare, nor with the keyword
// lamp_hint_off), "open_door" (checkpoint c_door).
// Items: Key, Coin (a stack, its icon numbered by the count held), Doll (its icon a biped animation).
// Actions: clear_cursor, lamp_to_door (the lamp walks to the waypoint "door" in half a second), wave (the
// item "figure" plays "figure_wave", then waved makes it hintable). The layout "study"
// of the Study follows the desk with its waypoint 3 and its type-1 waypoints.

class PlayState : public hom::HOMGameState {
public:
    PlayState() : HOMGameState("play", nullptr, "") {}
    bool GoToRoom(const std::string& name) override { return SwapRoom(name); }
    void OnTick(float, bool) override {}
    using HOMGameState::SwapRoom;
};

class GameStore : public HOMGameRMS {
public:
    explicit GameStore(const std::string& folder) : HOMGameRMS(folder, "save.dat") {}
    bool UsesChunkedLayout() const override { return true; }
};

// Runs the policy's first stage, opens the store with the profile "Ann",
// then runs the data stages; ends it all afterwards.
class WiredTest : public ::testing::Test, public roomkit::RoomFixture {
protected:
    WiredTest();
    ~WiredTest() override;

    // Enters the state, in the room when one is named.
    void Enter(const std::string& room);

    testkit::TempDir folder;
    testkit::LogCapture log;
    std::unique_ptr<GameStore> store;
    std::unique_ptr<PlayState> state;
};

} // namespace wirekit
