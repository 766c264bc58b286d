// The main menu: the rules by which its buttons start, continue or refuse
// the main game and the bonus chapter, and the real menu as a player meets
// it: the profile box that opens once its halves are in, a new game into
// the hall, a restart that continues there through the start clip, and the
// clip skipped by a click only once the halves are out.
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/audio_data.h"
#include "engine/audio/audio_manager.h"
#include "engine/rms/game_rms.h"
#include "engine/ui/effect_entries.h"
#include "engine/ui/widgets/ui_videowidget.h"
#include "game/states/wyr_main_menu_state.h"
#include "game/rules/wyr_start_rules.h"
#include "game/data/wyr_game_rms.h"
#include "tests/game/game_run.h"
#include "tests/game/steps/capture_hearing.h"

namespace {

using namespace gametest;
using wyr_start::Change;
using wyr_start::Facts;
using wyr_start::Outcome;
using wyr_start::Plan;

// Picks which rule function a table row runs. In the table below, Play and Epilogue rows carry
// unconfirmed facts, as from a first click, while Main and Bonus rows carry confirmed ones and
// enter the rules one step later.
enum class StartButton { Play, Epilogue, Main, Bonus };

// One row of the rules table: the facts given to the rule and the whole plan expected back. Rows
// are filled by position, so a new field must go at the end or be added to every row. `what`
// labels a failure, and `message` stays "" where the plan tells the player nothing.
struct StartCase {
    const char* what;
    StartButton button;
    Facts facts;
    Outcome outcome;
    const char* message;
    bool tutorial;
    std::vector<Change> changes;
};

// Builds the facts of a row by position, and the first six arguments are all integers, so a
// swapped pair still compiles. With(0, 0, 1, 0, 1, 0, true, true) is a started, confirmed game
// whose run is already counted and whose timers already run. The has... facts are not set here;
// they keep their defaults, and a test that needs one missing clears it afterwards.
Facts With(int32_t mainFinished, int32_t bonusFinished, int32_t run, int32_t bonusRun, int32_t timers,
           int32_t tutorialStage, bool started, bool confirmed, bool video = true)
{
    Facts facts;
    facts.mainFinished = mainFinished;
    facts.bonusFinished = bonusFinished;
    facts.runCounted = run;
    facts.bonusRunCounted = bonusRun;
    facts.timersStarted = timers;
    facts.tutorialStage = tutorialStage;
    facts.started = started;
    facts.confirmed = confirmed;
    facts.videoStarts = video;
    return facts;
}

// The changes a start may make to the profile's variables. The middle field is true for the two
// games-started counters and false for the once-a-run marks: in the menu test below the games
// counter reads 1 after the first start and 2 after the second.
const Change kCountGame{wyr_start::kGamesStarted, true, 1};
const Change kRunCounted{wyr_start::kRunCounted, false, 1};
const Change kTimers{wyr_start::kTimersStarted, false, 1};
const Change kCountBonus{wyr_start::kBonusGamesStarted, true, 1};
const Change kBonusCounted{wyr_start::kBonusRunCounted, false, 1};

// Runs the rule a row names. The switch has no default, so a compiler that warns about unhandled
// enumerators can point at a new button that was forgotten here; the empty plan after it only
// serves a value outside the enum.
Plan Decide(const StartCase& c)
{
    switch (c.button) {
    case StartButton::Play: return wyr_start::PlayButton(c.facts);
    case StartButton::Epilogue: return wyr_start::EpilogueButton(c.facts);
    case StartButton::Main: return wyr_start::MainStart(c.facts);
    case StartButton::Bonus: return wyr_start::BonusStart(c.facts);
    }
    return {};
}

// Checks the rules as plain functions from facts to a plan, with no game running. A plan only
// lists its changes, so a row that waits for the clip or asks the difficulty must come back with
// an empty list: nothing is counted until the start really happens.
TEST(WyrStartRulesTest, TheMenusStartsOverTheProfilesVariables)
{
    const StartCase cases[] = {
        {"play after the main game is finished", StartButton::Play, With(1, 0, 0, 0, 0, 0, true, false),
         Outcome::Message, "GAME_OVER_TXT", false, {}},
        {"play on a started game waits for the start clip", StartButton::Play, With(0, 0, 0, 0, 0, 0, true, false),
         Outcome::PlayVideo, "", false, {}},
        {"play on a started game without a clip continues at once", StartButton::Play,
         With(0, 0, 0, 0, 0, 0, true, false, false), Outcome::EnterSavedRoom, "", false,
         {kTimers, kCountGame, kRunCounted}},
        {"a continuation counts the game once a run", StartButton::Main, With(0, 0, 0, 0, 0, 0, true, true),
         Outcome::EnterSavedRoom, "", false, {kTimers, kCountGame, kRunCounted}},
        {"a second continuation in the run counts nothing", StartButton::Main, With(0, 0, 1, 0, 1, 0, true, true),
         Outcome::EnterSavedRoom, "", false, {kTimers}},
        {"a new game asks the difficulty first and changes nothing", StartButton::Play,
         With(0, 0, 0, 0, 0, 0, false, false), Outcome::AskDifficulty, "", false, {}},
        {"a new game with the tutorial not offered yet", StartButton::Main, With(0, 0, 0, 0, 0, 0, false, true),
         Outcome::EnterFirstRoom, "", true, {kCountGame, kRunCounted, kTimers}},
        {"a new game after the tutorial was offered", StartButton::Main, With(0, 0, 1, 0, 1, 1, false, true),
         Outcome::EnterFirstRoom, "", false, {kCountGame, kRunCounted, kTimers}},
        {"epilogue before the main game is finished", StartButton::Epilogue, With(0, 0, 0, 0, 0, 0, false, false),
         Outcome::Message, "FINISH_MAIN_GAME_FIRST", false, {}},
        {"epilogue after the bonus chapter is finished", StartButton::Epilogue, With(1, 1, 0, 0, 0, 0, true, false),
         Outcome::Message, "GAME_OVER_TXT", false, {}},
        {"epilogue after the main game waits for the start clip", StartButton::Epilogue,
         With(1, 0, 0, 0, 0, 0, false, false), Outcome::PlayVideo, "", false, {}},
        {"an unstarted bonus chapter starts the last chapter", StartButton::Bonus, With(1, 0, 0, 0, 0, 0, false, true),
         Outcome::EnterChapter, "", false, {kCountBonus, kBonusCounted}},
        {"an unstarted bonus chapter without a clip starts at once", StartButton::Epilogue,
         With(1, 0, 0, 0, 0, 0, false, false, false), Outcome::EnterChapter, "", false, {kCountBonus, kBonusCounted}},
        {"a started bonus chapter continues, counted once a run", StartButton::Bonus, With(1, 0, 0, 0, 0, 0, true, true),
         Outcome::EnterSavedRoom, "", false, {kCountBonus, kBonusCounted}},
        {"a started bonus chapter continued again in the run", StartButton::Bonus, With(1, 0, 0, 1, 0, 0, true, true),
         Outcome::EnterSavedRoom, "", false, {}},
    };
    // Expectations rather than assertions, so one wrong row does not hide the rows after it.
    for (const StartCase& c : cases) {
        const Plan plan = Decide(c);
        EXPECT_EQ(plan.outcome, c.outcome) << c.what;
        EXPECT_EQ(plan.message, c.message) << c.what;
        EXPECT_EQ(plan.tutorial, c.tutorial) << c.what;
        // The vectors are compared in order, so the sequence of changes is part of the rule. A
        // continuation starts the timers first ({kTimers, kCountGame, kRunCounted}), a new game
        // starts them last.
        EXPECT_EQ(plan.changes, c.changes) << c.what;
    }
}

// Takes away one thing a start depends on at a time. The facts for the missing room and the
// missing chapter otherwise equal table rows that do enter a room or a chapter, so the cleared
// flag alone turns the outcome into Nothing.
TEST(WyrStartRulesTest, WhatIsMissingStartsNothing)
{
    Facts noMenu = With(0, 0, 0, 0, 0, 0, true, false);
    noMenu.hasMenu = false;
    EXPECT_EQ(wyr_start::MainStart(noMenu).outcome, Outcome::Nothing) << "an unconfirmed continuation needs the menu";
    EXPECT_EQ(wyr_start::BonusStart(noMenu).outcome, Outcome::Nothing);
    Facts noRoom = With(0, 0, 0, 0, 0, 0, false, true);
    noRoom.hasFirstRoom = false;
    EXPECT_EQ(wyr_start::MainStart(noRoom).outcome, Outcome::Nothing) << "a new game needs a first room";
    Facts noChapter = With(1, 0, 0, 0, 0, 0, false, true);
    noChapter.hasChapter = false;
    EXPECT_EQ(wyr_start::BonusStart(noChapter).outcome, Outcome::Nothing);
    // The straight timer restarts only at the run's first start.
    EXPECT_TRUE(wyr_start::MainStart(With(0, 0, 0, 0, 0, 0, true, true)).restartStraight);
    // Here runCounted and timersStarted are both 1, against 0 in the call above.
    EXPECT_FALSE(wyr_start::MainStart(With(0, 0, 1, 0, 1, 0, true, true)).restartStraight);
}

// A place on the menu where no button lies, in either half.
constexpr float kEmptyX = 0.15f, kEmptyY = 0.75f;

// Drives the real menu through a scripted player. The steps are polled: one that returns false is
// asked again, so a step must tolerate being run many times before its moment comes.
class WyrMainMenuTest : public GameRunTest {
protected:
    // Null whenever another state is current, such as during boot or once the hall is entered, so
    // each step checks it before use.
    static WyrMainMenuState* Menu() { return dynamic_cast<WyrMainMenuState*>(Flow().GetCurrentState()); }
    // Reads a variable of the running game's profile. It needs a live game, so the tests call it
    // inside a step and keep the value for checks after Play returns.
    static int32_t Var(int32_t index) { return GameApp::GetRMS()->GetIntVar(index); }

    // Two pictures of a video widget's clip some frames apart, once `ready`
    // holds: where the rest of the screen stands still, the area changes
    // only when the clip's own pictures are drawn.
    struct ClipShots {
        // A shot without pixels has not been delivered yet; the steps use that as their sign to
        // keep waiting.
        Shot first, later;
        // Stays -1 until the first picture is requested, which also marks that the area below has
        // been recorded.
        int32_t firstFrame = -1;
        float left = 0.0f, top = 0.0f, width = 0.0f, height = 0.0f;

        int ChangedInArea() const { return Changed(first, later, left, top, width, height); }
    };

    // Adds two steps to the player. They hold `shots` and `player` by reference and `widget` as a
    // bare pointer, so all three must live until Play has returned. `ready` is copied, and it
    // guards only the first picture; the second waits for the clip alone.
    static void AddClipShots(Player& player, const char* widget, int32_t frames, ClipShots& shots,
                             std::function<bool()> ready)
    {
        player.Add(std::string("a first picture of the clip of ") + widget, [&player, widget, &shots, ready] {
            const auto* clip = dynamic_cast<const ui::UIVideoWidget*>(Widget(widget));
            if (!clip || !clip->video || !ready())
                return false;
            // The request is answered later, so this step runs again while the picture is on its
            // way. The guard keeps the frame number and area from the moment of the request
            // instead of overwriting them on each poll.
            if (shots.firstFrame < 0) {
                shots.firstFrame = clip->video->CurrentFrame();
                shots.left = clip->GetPos().x;
                shots.top = clip->GetPos().y;
                shots.width = clip->GetSize().x;
                shots.height = clip->GetSize().y;
                player.RequestShot(&shots.first);
            }
            return !shots.first.pixels.empty();
        });
        player.Add(std::string("a later picture of the clip of ") + widget, [&player, widget, frames, &shots] {
            const auto* clip = dynamic_cast<const ui::UIVideoWidget*>(Widget(widget));
            if (!clip || !clip->video)
                return false;
            // The distance is taken without its sign, so a clip that starts over also counts. With
            // a first picture at frame 40 and `frames` 5, frame 45 is far enough, and so is frame
            // 3 after a restart.
            if (shots.later.pixels.empty() && std::abs(clip->video->CurrentFrame() - shots.firstFrame) >= frames)
                player.RequestShot(&shots.later);
            return !shots.later.pixels.empty();
        });
    }
};

TEST_F(WyrMainMenuTest, ANewGameOnMediumReachesTheHallAndARestartContinuesThereThroughTheStartClip)
{
    // The results are declared outside the block because the steps write to them while the game
    // runs and the checks read them after the player is gone.
    bool boxOnceIn = false;
    int32_t started = -1;
    bool tutorialStaged = false;
    ClipShots idle;
    {
        Player player;
        ThroughBootToMenu(player);
        player.Add("the new-profile box opens once both halves are in", [&boxOnceIn] {
            const WyrMainMenuState* menu = Menu();
            if (!menu)
                return false;
            // Sampled on the first poll that finds the box on screen. A later look could find the
            // halves in even if the box had come too early.
            if (Shown("NAME")) {
                boxOnceIn = menu->PanelsShown();
                return true;
            }
            return false;
        });
        AddProfileSteps(player, "Ada");
        AddClipShots(player, "StopVideo", 5, idle, [] { return OnMenu(); });
        AddPlay(player, "DIFF_NORMAL");
        player.Add("a new game starts at once in the hall", [&] {
            if (RoomName() != "hall")
                return false;
            started = Var(wyr_start::kGamesStarted);
            // Holds whether the run was counted and the timers were started, the two marks a new
            // game leaves besides the counter.
            tutorialStaged = Var(wyr_start::kRunCounted) == 1 && Var(wyr_start::kTimersStarted) == 1;
            return true;
        });
        player.AddQuit();
        EXPECT_EQ(Play(player), 0);
    }
    EXPECT_TRUE(boxOnceIn) << "the box waits for the menu's halves";
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(tutorialStaged);
    // The idle clip's coloured frames fill most of its 96 x 96 pixels.
    EXPECT_GT(idle.ChangedInArea(), 3000) << "the idle clip shows behind the menu";

    // Again: the profile continues in the hall through the start clip; a
    // click while the halves slide does nothing, one once they are out
    // starts the game at once.
    bool ignoredWhileSliding = false;
    bool skipped = false;
    int32_t startedAgain = -1;
    Player again;
    ThroughBootToMenu(again);
    // Clicks the button directly and expects no difficulty question: the profile left by the first
    // play has a started game, which the rules answer with the start clip.
    again.Add("the play button", [&again] {
        again.Click(Widget("PLAY_GAME"));
        return true;
    });
    again.Add("the start clip plays while the halves slide out", [&again] {
        const WyrMainMenuState* menu = Menu();
        // The click must land while the top half is still moving, so the step waits for exactly
        // that state. The empty spot makes sure no button can react in place of the clip.
        if (!menu || !menu->startVideoPlaying || menu->topPanel.GetState() != ui::UIGenSlidingPanel::kSlidingOut)
            return false;
        again.Click(kEmptyX, kEmptyY);
        return true;
    });
    again.Add("the click while sliding did nothing", [&ignoredWhileSliding] {
        const WyrMainMenuState* menu = Menu();
        // Looks once and passes on either way; an ignored click leaves the clip playing and no
        // change of state under way.
        ignoredWhileSliding = menu && menu->startVideoPlaying && !Flow().IsChanging();
        return true;
    });
    // Once the halves are out nothing but the clip moves over the menu.
    ClipShots start;
    // Two frames apart are enough here, and both halves must be hidden first, or their movement
    // would count as a changed picture.
    AddClipShots(again, "StartVideo", 2, start, [] {
        const WyrMainMenuState* menu = Menu();
        return menu && menu->startVideoPlaying && menu->topPanel.GetState() == ui::UIGenSlidingPanel::kHidden &&
               menu->bottomPanel.GetState() == ui::UIGenSlidingPanel::kHidden;
    });
    again.Add("a click once the halves are out", [&again] {
        const WyrMainMenuState* menu = Menu();
        if (!menu || menu->topPanel.GetState() != ui::UIGenSlidingPanel::kHidden ||
            menu->bottomPanel.GetState() != ui::UIGenSlidingPanel::kHidden)
            return false;
        again.Click(kEmptyX, kEmptyY);
        return true;
    });
    again.Add("the game starts before the clip's end", [&skipped] {
        const WyrMainMenuState* menu = Menu();
        // If the menu is already gone the moment was missed; the step ends with `skipped` still
        // false, so the test fails at its check instead of waiting on.
        if (!menu)
            return true;
        if (menu->startVideoPlaying)
            return false;
        // An unfinished clip together with a state change under way tells a skip from a clip that
        // simply ran to its end.
        skipped = menu->startVideo && !menu->startVideo->IsFinished() && Flow().IsChanging();
        return true;
    });
    again.Add("standing in the hall again", [&startedAgain] {
        if (RoomName() != "hall")
            return false;
        startedAgain = Var(wyr_start::kGamesStarted);
        return true;
    });
    again.AddQuit();
    EXPECT_EQ(Play(again), 0);
    EXPECT_TRUE(ignoredWhileSliding);
    EXPECT_TRUE(skipped) << "the click skips the rest of the clip";
    // The start clip stands at the screen's centre, away from the idle clip.
    EXPECT_GT(Changed(start.first, start.later, 0.45f, 0.47f, 0.1f, 0.08f), 3000)
        << "the start clip shows over the menu";
    EXPECT_EQ(startedAgain, 2) << "the continuation counts the game once";
}

// Gives an empty name when there is no database or no music is playing, so callers can compare the
// result without checking either.
std::string PlayingTrack()
{
    const audio::AudioManager& layer = audio::AudioManager::Get();
    return layer.GetDatabase() && layer.IsMusicPlaying() ? layer.GetDatabase()->GetMusicName(layer.GetCurrentMusic())
                                                         : std::string();
}

// The sound card is the capture device, which mixes only when asked.
class WyrMainMenuHearingTest : public WyrMainMenuTest {
protected:
    // Switched on before the test body starts the game and off again in the destructor, so tests
    // that run later in the same process do not inherit the capture device.
    WyrMainMenuHearingTest() { bass::SetCaptureDefault(true); }
    ~WyrMainMenuHearingTest() override { bass::SetCaptureDefault(false); }

    // The capture device mixes a frame's share of sound; true once the music
    // channel has been played into that mix (the menu's clips have sound of
    // their own, so the mix alone does not tell music from them).
    static bool MusicHeard()
    {
        // Mixing comes first because the channel's position moves only as sound is mixed. Each
        // call therefore advances the sound by a thirtieth of a second, so it belongs in a step
        // that is polled once a frame.
        Hear(1.0 / 30);
        const audio::AudioManager& audio = audio::AudioManager::Get();
        return audio.IsMusicPlaying() && audio.GetAudio().GetChannelPosition(audio.GetMusicChannel()) > 0.0f;
    }
};

TEST_F(WyrMainMenuHearingTest, TheIntroPlaysInSilenceAndTheMenusThemeFollowsIt)
{
    bool handed = false;
    bool silent = true;
    bool halvesHidden = true;
    int introFrames = 0;
    std::string after;
    Player player;
    // The second argument is polled in the menu and watches the intro frame by frame, returning
    // true only once the menu has no intro any more.
    ThroughBootToMenu(player, [&] {
        auto* menu = dynamic_cast<WyrMainMenuState*>(Flow().GetCurrentState());
        if (!menu)
            return false;
        // The loading screen's break-up, handed over by the loading state.
        handed = handed || menu->HasIntro();
        if (!menu->HasIntro())
            return true;
        ++introFrames;
        // Once music has been heard the short circuit stops asking, so the failure sticks for the
        // rest of the intro.
        silent = silent && !MusicHeard();
        halvesHidden = halvesHidden && menu->topPanel.GetState() == ui::UIGenSlidingPanel::kHidden;
        return false;
    });
    player.Add("the menu's theme heard after the intro", [&after] {
        // Stored on each poll, so a run that ends without the theme still reports the last track
        // found.
        after = PlayingTrack();
        return after == WyrMainMenuState::kMusic && MusicHeard();
    });
    player.AddQuit();
    EXPECT_EQ(Play(player), 0);
    EXPECT_TRUE(handed);
    // `silent` and `halvesHidden` start out true and would pass without a single look; this count
    // proves they were really tested.
    EXPECT_GT(introFrames, 10) << "the intro was watched as it played";
    EXPECT_TRUE(silent) << "no music while the intro plays";
    EXPECT_TRUE(halvesHidden) << "the halves wait for the intro";
    EXPECT_EQ(after, WyrMainMenuState::kMusic);
}

} // namespace
