#pragma once
// The rules by which the main menu's buttons start, continue or refuse the
// main game and the bonus chapter, over the profile's integer variables:
// what the start does and which variables it changes. The menu state
// gathers the facts, asks here and carries the plan out.
#include <cstdint>
#include <string>
#include <vector>

namespace wyr_start {

// The profile's integer variables the rules read and write.
constexpr int32_t kGamesStarted = 0;
constexpr int32_t kTutorialStage = 2;
constexpr int32_t kMainFinished = 14;
constexpr int32_t kBonusGamesStarted = 23;
constexpr int32_t kBonusFinished = 24;
constexpr int32_t kRunCounted = 25;
constexpr int32_t kBonusRunCounted = 26;
constexpr int32_t kTimersStarted = 28;

constexpr const char* kGameOverText = "GAME_OVER_TXT";
constexpr const char* kFinishMainFirstText = "FINISH_MAIN_GAME_FIRST";
constexpr const char* kOkText = "OK_TXT";
constexpr const char* kGameTimer = "game_timer";
constexpr const char* kStraightTimer = "straight_timer";
constexpr const char* kMainSubgame = "main";
constexpr const char* kBonusSubgame = "ce";

struct Facts {
    int32_t mainFinished = 0;    // variable 14
    int32_t bonusFinished = 0;   // variable 24
    int32_t runCounted = 0;      // variable 25
    int32_t bonusRunCounted = 0; // variable 26
    int32_t timersStarted = 0;   // variable 28
    int32_t tutorialStage = 0;   // variable 2
    bool started = false;        // the subgame has a saved room to continue at
    bool confirmed = false;      // the start video has run or was skipped
    bool hasMenu = true;         // the menu state exists
    bool videoStarts = true;     // the menu has a start video to play
    bool hasFirstRoom = true;    // the room table names a first room
    bool hasChapter = true;      // the chapter table names a last chapter
};

enum class Outcome {
    Nothing,        // nothing to start
    Message,        // a message box: `message` with the OK button
    PlayVideo,      // the start video plays; the start waits for its end
    EnterSavedRoom, // play at the subgame's saved room
    EnterFirstRoom, // play at the room table's first room
    EnterChapter,   // play at the start of the chapter table's last chapter
    AskDifficulty,  // the difficulty popup; the player's choice starts the new game
};

struct Change {
    int32_t variable = 0;
    bool add = false; // add the value, else set it
    int32_t value = 0;
    bool operator==(const Change&) const = default;
};

struct Plan {
    Outcome outcome = Outcome::Nothing;
    std::string message;
    bool tutorial = false;     // the first tutorial starts with play
    bool startTimers = false;  // the achievements' game and straight timers
    bool restartStraight = false;
    std::vector<Change> changes; // applied in order before play begins
};

// The play button: the main game, unless it is finished.
Plan PlayButton(const Facts& facts);
// The epilogue button: the bonus chapter once the main game is finished
// and while the bonus chapter is not.
Plan EpilogueButton(const Facts& facts);
// The main game's start or continuation, its subgame current.
Plan MainStart(const Facts& facts);
// The bonus chapter's, its subgame current.
Plan BonusStart(const Facts& facts);

} // namespace wyr_start

// True while the current profile plays the bonus chapter.
bool IsInBonusGame();
