#pragma once
// The game's main menu, "mainmenu": a hidden-object state without a room on
// "ui/main_menu.ui". It plays the intro the loading state hands it, slides
// its top and bottom panels in (and out for a start), plays "theme_main"
// once the intro is over, shows the profile's name, and starts or
// continues the main game or the bonus chapter after a short start video
// that a click skips, while an idle clip loops behind the menu. With no
// profile the profile-creation screen opens once both panels are in.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/ui/movers/ui_sliding_panel.h"
#include "game/states/wyr_menu_intro.h"
#include "game/rules/wyr_start_rules.h"
#include "hom/game_state/hom_game_state.h"

namespace ui {
class UIVideoWidget;
}

class WyrMainMenuState : public hom::HOMGameState {
public:
    static constexpr const char* kName = "mainmenu";
    static constexpr const char* kScreenFile = "ui/main_menu.ui";
    static constexpr const char* kMusic = "theme_main";
    static constexpr const char* kTopPanel = "panel_top";
    static constexpr const char* kBottomPanel = "panel_bottom";
    static constexpr const char* kPlayerName = "PlayerName";
    static constexpr const char* kPlayButton = "PLAY_GAME";
    static constexpr const char* kBonusButton = "bonus";
    static constexpr const char* kEpilogueButton = "EPILOGUE";
    static constexpr const char* kCollectiblesButton = "Achievements";
    static constexpr const char* kStartVideo = "StartVideo";
    static constexpr const char* kStopVideo = "StopVideo";
    // The panels slide a full screen height away.
    static constexpr float kSlideDistance = 1.0f;
    // Variables the menu's entry and refresh read.
    static constexpr int32_t kNoSkipVariable = 19;
    static constexpr int32_t kAchievementsSuspendedVariable = 29;
    static constexpr const char* kNoSkipKeyword = "achiev_text_noskip";

    explicit WyrMainMenuState(camera::FbCamera* camera);
    ~WyrMainMenuState() override;

    // The intro the menu plays when it is next entered; null for none.
    void SetIntro(std::unique_ptr<WyrMenuIntro> intro);
    bool HasIntro() const { return intro_ != nullptr; }
    const WyrMenuIntro* Intro() const { return intro_.get(); }

    void OnEnter() override;
    void OnExit() override;
    void Tick(float dt) override;
    bool RenderOverUI() override;
    // The menu has no room.
    bool GoToRoom(const std::string& /*name*/) override { return true; }
    // No music while the intro plays.
    std::string GetMusicName() override { return intro_ ? std::string() : std::string(kMusic); }
    // Without a profile, the profile-creation screen once both panels are in.
    void OnTick(float dt, bool flag) override;
    // A click speeds the intro up, and while the start video plays with
    // the panels out starts the waiting game at once.
    void OnRelease(Button button, Pointer pointer) override;

    // The start video: answers true when it plays (or already did), false
    // when the menu has none. It slides both panels out.
    bool PlayStartVideo();
    // Name in the profile, achievements' suspension, goal notice.
    void Refresh();
    // Both panels in place (a panel the screen lacks counts as in place).
    bool PanelsShown() const;

    ui::UIStdSlidingPanel topPanel;
    ui::UIStdSlidingPanel bottomPanel;
    ui::UIWidget* playerName = nullptr;
    ui::UIWidget* bonusButton = nullptr;
    ui::UIWidget* epilogueButton = nullptr;
    ui::UIWidget* collectiblesButton = nullptr;
    ui::UIVideoWidget* startVideo = nullptr;
    ui::UIVideoWidget* stopVideo = nullptr;
    bool firstEnter = true;
    bool startVideoPlaying = false;
    bool bonusRequested = false;

private:
    void BindWidgets();
    void SlideIn();
    bool PanelsMoving() const;
    // The start that waited for the start video, at once.
    void StartWaiting();
    void OnPlayButton(int32_t event, ui::UIWidget* widget);
    void OnEpilogueButton(int32_t event, ui::UIWidget* widget);

    std::unique_ptr<WyrMenuIntro> intro_;
};

// The main game started or continued from the menu; unconfirmed, a
// continuation first plays the menu's start video.
void StartMainGame(bool confirmed);
// The bonus chapter started or continued; unconfirmed, after the video.
void StartBonusGame(bool confirmed);
// The facts of the current profile the start rules read for the named
// subgame; the profile's current subgame stays as it is.
wyr_start::Facts GatherStartFacts(const std::string& subgame, bool confirmed);
