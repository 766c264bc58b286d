// The developer console in the running game: its key opens nothing, and
// the lines it is given reach the game's policy object, which lets only
// the commands that need no developer mode act.
#include <gtest/gtest.h>

#include "engine/console/console.h"
#include "tests/game/game_run.h"

namespace {

using namespace gametest;

class WyrConsoleRunTest : public GameRunTest {};

TEST_F(WyrConsoleRunTest, TheConsoleKeyStaysShutAndOnlyTheDebugCommandActsInTheHall)
{
    Player player;
    ThroughBootToMenu(player);
    AddProfileSteps(player, "Cleo");
    AddPlay(player);
    player.Add("standing in the hall", [] { return RoomName() == "hall"; });
    bool keyOpened = true;
    player.Add("the console's key pressed", [] {
        Key(SDLK_F11, true);
        Key(SDLK_F11, false);
        return true;
    });
    bool roomAsked = true;
    bool fpsOn = false;
    bool fpsOff = true;
    player.Add("the console's lines given", [&] {
        console::Console& console = console::Console::Instance();
        keyOpened = console.open;
        hom::HOMGameState* state = hom::HOMGameState::GetActive();
        if (!state)
            return false;
        console.Execute(":room study");
        roomAsked = state->IsRoomChangePending();
        console.Execute(":debug FPS");
        fpsOn = state->showFrameRate;
        console.Execute(":debug fps");
        fpsOff = state->showFrameRate;
        return true;
    });
    player.AddQuit();
    Play(player);
    EXPECT_FALSE(keyOpened) << "the console key is disabled in this game";
    EXPECT_FALSE(roomAsked) << "changing room needs developer mode";
    EXPECT_TRUE(fpsOn);
    EXPECT_FALSE(fpsOff);
}

} // namespace
