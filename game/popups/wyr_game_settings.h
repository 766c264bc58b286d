#pragma once
// The game's settings screens: the engine's, with the difficulty button
// ("change_difficulty") shown only in the main menu of a player who has
// started a game, where it opens the difficulty popup to change it, and
// the game's button sound for the sound test. Main thread only.
#include "engine/app/game_settings.h"

class WyrGameSettings : public GameSettings {
public:
    static constexpr const char* kDifficultyButton = "change_difficulty";
    static constexpr const char* kDifficultyPopup = "difficulty";
    static constexpr const char* kTestSound = "button_press";
    // The profile's count of games started.
    static constexpr int32_t kGamesStartedVariable = 0;

    // The current state is the main menu.
    static bool IsInMainMenu();

    void SetupSettingsScreen(ui::UIWidget* popup, bool bind) override;
    void PlaySoundTest(int32_t event, ui::UIWidget* widget) override;

private:
    // A player who has started a game may change the difficulty from the menu.
    static bool MayChangeDifficulty();
    void OnChangeDifficulty(int32_t event, ui::UIWidget* widget);
};
