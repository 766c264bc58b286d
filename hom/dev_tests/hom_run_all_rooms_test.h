#pragma once
// The automated room walk ("runallrooms"): a soak test that jumps between
// random rooms, opens every minigame of the game once over the current room,
// solves or closes it, dismisses popups and skips videos, with the game
// running four times faster while the walk itself steps every half second
// of real time. It ends with a "Done!!" prompt once every minigame has been
// dealt with; Escape ends it at the next frame without one. Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/input/keyboard_listener.h"
#include "hom/dev_tests/auto_script.h"

namespace hom {

class HOMGameState;
struct MinigameInfo;

class HOMRunAllRoomsTest : public AutoScript, public input::KeyboardListener {
public:
    static constexpr const char* kName = "runallrooms";
    static constexpr float kSpeed = 4.0f;
    static constexpr float kStepTime = 0.5f;

    HOMRunAllRoomsTest();

    std::string GetName() const override { return kName; }
    float GetSpeed() const override { return kSpeed; }
    void Start(const std::string& argument) override;
    void Stop() override;
    void Tick(float dt) override;
    bool IsFinished() const override { return finished; }
    // Leaving the state the walk runs in ends it.
    void OnStateChanging(gameflow::GameState* from, gameflow::GameState* to) override;
    void OnStateChanged(gameflow::GameState* now, gameflow::GameState* previous) override;

    void OnKeyDown(const input::KeyState& key) override;

    bool finished = false;
    std::vector<std::string> rooms;
    std::vector<const MinigameInfo*> minigames;
    HOMGameState* gameState = nullptr;
    float stepTimer = 0.0f;
    int32_t currentRoom = -1;
    int32_t currentMinigame = -1;
    bool minigameTurn = false;

private:
    void Step();
    // Each step below answers true when it ran (and so ends the step).
    bool CloseForRoomChange();
    bool SkipScenes();
    bool HideEnginePopup();
    bool DealWithOverlay();
    void MinigameTurn();
    void RoomTurn();
    void DropCurrentMinigame();
    // A random index below count, other than the previous one when count > 1.
    static int32_t Draw(int32_t count, int32_t previous);
};

} // namespace hom
