#pragma once
// The game's achievements: the engine's store and screens, paged four
// entries at a time, with locked icons and texts, one progress text per
// achievement and rows counted by their icons. The screen's hover panel
// shows the title, the description and the progress of the entry under the
// pointer. After the first achievement popup of a player who has the
// tutorials on, the achievement tutorial starts in the hidden-object state
// three updates later, once no popup, tutorial or item transition is
// running; it runs once per player. Main thread only.
#include <cstdint>

#include "engine/app/achievements.h"

namespace hom {
class HOMGameState;
}
namespace ui {
class UIProgress;
}

class WyrAchievements : public Achievements {
public:
    static constexpr const char* kTitleText = "title_text";
    static constexpr const char* kDescText = "desc_text";
    static constexpr const char* kProgressText = "progress_text";
    static constexpr const char* kProgressBar = "progress_bar";
    static constexpr const char* kSelectText = "SELECT_ACHIEVEMENT_TXT";
    static constexpr const char* kTutorial = "tutorial_achievement";
    // Updates between the popup and the tutorial.
    static constexpr int32_t kTutorialDelay = 3;
    static constexpr int32_t kTutorialsOnVariable = 9;
    static constexpr int32_t kTutorialShownVariable = 15;

    using Achievements::Achievements;

    void Tick(float seconds) override;
    int32_t GetScrollStep() const override { return 4; }
    bool RowsFollowIcons() const override { return true; }
    bool UsesSingleProgressText() const override { return true; }
    bool ShowsLockedIcons() const override { return true; }
    bool ShowsLockedBodies() const override { return true; }
    // The base's popup, then the tutorial's countdown when it is due.
    void ShowPopup() override;
    // The hidden-object state's leave: not while it is being left or
    // changes rooms, while a popup is open, while a dialog, story,
    // tutorial, chapter card or talk is on screen, or while its room runs
    // actions; always outside such a state.
    bool CanShowNotification() const override;

    ui::UIWidget* panel = nullptr; // the screen's root, once it is set up
    ui::UIWidget* titleText = nullptr;
    ui::UIWidget* descText = nullptr;
    ui::UIWidget* progressText = nullptr;
    ui::UIProgress* progressBar = nullptr;
    AchievementInfo* hovered = nullptr;
    int32_t tutorialCountdown = 0;
    // Set when the player first finishes the game in this run.
    bool gameFinished = false;

private:
    // The hover panel's widgets, bound once the screen exists.
    void BindPanel();
    void UpdateHover();
    void ShowEntry(const AchievementInfo* achievement);
    void UpdateTutorial();
    // The achievement shown in the fixed row under the pointer, or null.
    AchievementInfo* EntryUnderPointer();
    static hom::HOMGameState* ActiveGameState();
};
