#pragma once
// The game's hidden-object play state, "game": the rooms it plays come from
// the room cache. The main menu starts or continues the game in it; it
// opens on the profile's current room, the hall for a new profile. Around
// the framework's room work it keeps the game's rules: it counts play time
// by the calendar clock (into every save made while it plays), starts the
// first tutorial once when a new game begins, counts the rooms visited and
// the chapters done for the achievements, saves on every room change at the
// main-room save level, keeps only a return to the menu pending when an
// in-room sequence cancels changes, and holds the room still while the
// heads-up display's panels slide. Its screen holds the inventory bar and
// the hint button.
#include <cstdint>
#include <memory>
#include <string>

#include "game/data/wyr_play_clock.h"
#include "game/hud/wyr_game_ui.h"
#include "game/states/wyr_progress_counters.h"
#include "hom/game_state/hom_game_state.h"

class WyrGameState : public hom::HOMGameState {
public:
    static constexpr const char* kName = "game"; // its name in the game flow
    static constexpr const char* kScreenFile = "ui/game_screen.ui";
    // Where a profile without a current room begins.
    static constexpr const char* kFirstRoom = "hall";
    // The screen transition back to the menu when the room fails to load.
    static constexpr const char* kLeaveTransition = "swirl";
    // The pause menu that Escape opens.
    static constexpr const char* kPausePopup = "pause";
    // The screen transition into and out of play.
    static constexpr const char* kTransition = "fade";
    // The profile's integer variables of play time: the whole game's and
    // the current run's, in seconds.
    static constexpr int32_t kPlayTimeVariable = WyrPlayClock::kPlayTimeVariable;
    static constexpr int32_t kRunPlayTimeVariable = WyrPlayClock::kRunPlayTimeVariable;
    // The save level from which every room change writes the save (each
    // level keeps the saves of the lower ones).
    static constexpr int32_t kRoomSaveLevel = 1;
    // The developer keys (virtual-key codes).
    static constexpr int32_t kCheatKey = 'H';
    static constexpr int32_t kDumpKey = 'K';
    static constexpr int32_t kMapKey = 'M';
    static constexpr int32_t kLoseFocusKey = 'P';
    static constexpr int32_t kRoomCheatKey = 'R';
    static constexpr const char* kCheatAction = "TEST_CHEAT";
    static constexpr const char* kMapAction = "GO_MAP";
    static constexpr const char* kTestMinigame = "testgame";
    static constexpr const char* kRoomCheatPopup = "__hom_roomcheat_ui_";

    explicit WyrGameState(camera::FbCamera* camera);

    // The room the current profile stands in: its subgame's current room,
    // the first room when it has none.
    static std::string ProfileRoom();

    // Starts the play clock; takes the profile's room unless a room or a
    // chapter is on its way or the room is the current one already, and
    // builds the current inventory's bar on the screen (the current
    // profile may have changed since the last visit).
    void OnEnter() override;
    // The play clock stops: the seconds played since entering go to the
    // play-time variables, as they do before every save while it runs.
    void OnExit() override;
    // Loads the room: it becomes the profile's current room, kept in the
    // save, and the inventory takes it in; a first entry counts as a room
    // visited; at the room save level the store saves at once. A room that cannot be loaded answers false.
    bool GoToRoom(const std::string& name) override;
    // Only a pending return to the main menu survives the end of an
    // in-room sequence.
    bool TutorialMayCancelState(const std::string& name) override;
    // The profile's saved tutorial step starts again on entering while the
    // player has tutorials on, unless a new game's tutorial is waiting.
    bool ResumesTutorialOnEnter() override;
    // The room ticks with no time while a panel of the display slides.
    bool IsPaused() override;
    std::string GetStateTransitionName() override { return kTransition; }
    bool IsPlayState() override { return true; }
    // A waiting refresh of the journal button; the pending tutorial: waits
    // while an overlay or a popup is open, then starts the first tutorial
    // (easy and medium only) and marks it offered.
    void OnTick(float dt, bool flag) override;
    // A global hint shows on the display on easy and medium.
    bool RunHintAction(const hom::GlobalHintView* record, int32_t mode, hom::HOMRoom* room) override;
    // Escape closes the top popup, and with none open shows the pause
    // menu. The developer keys work only in developer mode.
    void OnKeyDown(const input::KeyState& key) override;
    // The lose-focus notice, unless a popup is open.
    void Resume() override;

    // Set by the start of play; the next frame that can starts the tutorial.
    bool pendingTutorial = false;
    // Stamped at the entry; its enterTime is the calendar second of the
    // last entry, moved on as the time played is counted.
    WyrPlayClock playClock;

    // Adds the seconds since the last entry (when more than none) to the
    // play-time variables, and moves the entry time on.
    void AddPlayTimeSinceEnter() { playClock.Add(); }

private:
    // The game's heads-up display, made with the state.
    std::unique_ptr<WyrGameUI> hud_;
    // The counters of rooms visited and chapters done.
    WyrProgressCounters counters_;

    // True when the key was a developer key and taken.
    bool DeveloperKey(const input::KeyState& key);
};

// The operations with which the other states send the player into play;
// each does nothing without the state "game". The asking state, when
// given, makes the switch itself; else the flow fades to the game.
//
// Play at the room; the tutorial switch starts the first tutorial there.
void EnterPlay(const std::string& room, bool tutorial, hom::HOMGameState* asking = nullptr);
// Play at the start of the chapter, without the tutorial.
void EnterPlayAtChapter(const std::string& chapter, hom::HOMGameState* asking = nullptr);
// The seconds played since the game state was entered go to the
// play-time variables without leaving it.
void AddPlayTimeSinceEnter();
