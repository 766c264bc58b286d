#pragma once
// The real game run in this process as a player runs it: the program's
// entry in the program folder with the window offscreen, driven only by
// input pushed into the system's event queue, frame by frame through the
// flow manager, with screenshots read back from the renderer.
#include <SDL2/SDL.h>
#include <sys/stat.h>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "engine/app/achievements.h"
#include "engine/app/game_application.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_manager.h"
#include "engine/gameflow/credit_state.h"
#include "engine/gameflow/flow_relay.h"
#include "engine/gameflow/game_flow_manager.h"
#include "engine/gameflow/loading/boot_loader.h"
#include "engine/gameflow/loading/loading_state.h"
#include "engine/gameflow/popups/ui_popup_manager.h"
#include "engine/lang/str_man.h"
#include "engine/render/graphics.h"
#include "engine/rms/game_rms.h"
#include "engine/ui/ui_manager.h"
#include "engine/ui/ui_widget.h"
#include "engine/util/log.h"
#include "game/app/wyr_app.h"
#include "game/app/wyr_entry.h"
#include "game/hud/goal_notice.h"
#include "game/hud/wyr_hud_link.h"
#include "game/journal/wyr_tutorial.h"
#include "game/popups/wyr_difficulty_ui.h"
#include "game/states/wyr_game_state.h"
#include "game/states/wyr_main_menu_state.h"
#include "hom/actions/sequences/hom_action_sequence_manager.h"
#include "hom/drag/hom_drag_item.h"
#include "hom/game_state/hom_game_state.h"
#include "hom/inventory/hom_inventory.h"
#include "hom/inventory/inventory_slot.h"
#include "hom/items/hom_item.h"
#include "hom/items/hom_item_registry.h"
#include "hom/overlays/hom_popup_container.h"
#include "hom/overlays/hom_popup_manager.h"
#include "hom/overlays/story/hom_chapter_overlay.h"
#include "hom/rooms/hom_room.h"
#include "hom/save/hom_game_rms.h"
#include "hom/save/profile_data.h"
#include "hom/stories/hom_story.h"
#include "hom/stories/hom_story_summary.h"
#include "hom/tables/items/item_data.h"
#include "hom/transitions/hom_item_transition.h"
#include "hom/transitions/hom_item_transition_manager.h"
#include "hom/video/hom_video_state.h"
#include "tests/support/demo_files.h"
#include "tests/support/log_capture.h"
#include "tests/support/scoped_env.h"
#include "tests/support/temp_dir.h"

namespace gametest {

constexpr int kWidth = 1366;
constexpr int kHeight = 768;
// Frames a second of game time: a test's game runs on a fixed step, as fast
// as its frames are drawn, so that it waits on game time, not on the clock.
constexpr int kFramesPerSecond = 20;

// The program's arguments for a test's run: the window at the design size,
// the fixed step.
std::vector<std::string> RunArguments();

// Generous: a working game is far quicker. A step fails only once it has
// taken both the time and the frames: on a loaded machine a frame can take
// seconds, and the game's time, which is what the step waits on, advances one
// fixed step per frame. 1,800 frames are a minute and a half of game time,
// and a stuck step is named well before the test program's own timeout.
constexpr auto kStepDeadline = std::chrono::seconds(60);
constexpr int kStepDeadlineFrames = 1800;
inline const std::string kSaveFolder = "data/Quillfen/Emberlorn_Veils_of_Amber_CE/";
// Places in the rooms, in screen fractions, as the scene files put them:
// the doors' centres and the oil can on the hall's floor.
constexpr float kHallDoorX = 1180.0f / kWidth;
constexpr float kHallDoorY = 376.0f / kHeight;
constexpr float kStudyExitX = 200.0f / kWidth;
constexpr float kStudyExitY = 376.0f / kHeight;
constexpr float kGardenDoorX = 1250.0f / kWidth;
constexpr float kGardenDoorY = 376.0f / kHeight;
constexpr float kOilCanX = 808.0f / kWidth;
constexpr float kOilCanY = 568.0f / kHeight;

// One back-buffer picture read back from the renderer.
struct Shot {
    uint32_t width = 0, height = 0, bytesPerPixel = 0;
    std::vector<uint8_t> pixels;

    // The mean of each channel over a rectangle given in screen fractions.
    std::vector<double> Mean(float left, float top, float width, float height) const;
};

double Distance(const std::vector<double>& a, const std::vector<double>& b);

// Pixels of the rectangle (screen fractions) that differ between two shots.
int Changed(const Shot& a, const Shot& b, float left, float top, float width, float height);

// Input as the system delivers it; positions are screen fractions.
inline void Push(SDL_Event event) { SDL_PushEvent(&event); }

void MoveTo(float x, float y);

void Button(float x, float y, bool down);

void Key(SDL_Keycode key, bool down);

void Type(const char* text);

inline gameflow::GameFlowManager& Flow() { return gameflow::GameFlowManager::Get(); }

inline ui::UIWidget* Widget(const char* name) { return ui::UIManager::Get().FindWidget(name); }

bool Shown(const char* name);

// The hint button shown and its orbs charged: a click on it asks for a
// hint (after a hint the orbs take their recharge time first).
bool HintButtonReady();

// No goal banner fading across the play screen and the goals' panel away:
// pictures compared with one another would hold them at other places.
bool NoGoalBanner();

// No screen is changing, no popup is on its way in or out, and no dimmer is
// fading away.
bool Settled();

// A new game is asking for its difficulty.
bool DifficultyAsked();

// The menu is up and takes clicks: its intro over and both its halves in.
bool OnMenu();

// The inventory bar's slot that shows the item, null when none does (an
// item still flying into the bar is not shown yet).
const hom::InventorySlot* SlotOf(const char* name);

// The current inventory holds the item.
bool HasFind(const char* name);

// The name of the item on the pointer; empty for none.
std::string Carried();

// The centre of a widget, in screen fractions.
inline float CentreX(const ui::UIWidget* w) { return w->GetPos().x + w->GetSize().x / 2; }
inline float CentreY(const ui::UIWidget* w) { return w->GetPos().y + w->GetSize().y / 2; }

// Plays the game frame by frame through the flow manager the program runs:
// after each of its frames the next step looks at the game and may push
// input. A step that does not finish by its deadline fails the run, which
// then closes as the window's close button would.
class Player : public gameflow::FlowRelay {
public:
    struct Step {
        std::string what;
        std::function<bool()> done; // true once the step is over
    };

    void Add(std::string what, std::function<bool()> done) { steps_.push_back({std::move(what), std::move(done)}); }

    void Tick() override;

    bool Finished() const { return next_ == steps_.size(); }

    // A last step that closes the window as its close button does.
    void AddQuit();

    // Moves the pointer there and presses; the release follows next frame.
    void Click(float x, float y);
    void Click(const ui::UIWidget* widget) { Click(CentreX(widget), CentreY(widget)); }

    // Asks for a picture of the next frame; the step waits on `shot`.
    void RequestShot(Shot* shot);

    // A step that takes shots of the next frames until one passes the check;
    // the step's deadline fails a check that never passes.
    void AddShotUntil(std::string what, Shot& shot, std::function<bool(const Shot&)> check);

    bool failed = false;
    std::string failedStep;

private:
    static void OnShot(ScreenshotRequest* request);

    std::vector<Step> steps_;
    size_t next_ = 0;
    bool release_ = false;
    float releaseX_ = 0.0f, releaseY_ = 0.0f;
    bool started_ = false;
    std::chrono::steady_clock::time_point stepStart_;
    int stepFrames_ = 0;
};

class GameRunTest : public ::testing::Test {
protected:
    GameRunTest();
    ~GameRunTest() override;

    // Runs the game with the player's steps; the exit code.
    int Play(Player& player);

    // Waits for the boot pages, skipping each one the loader accepts a skip
    // for with a click, then for the interactive main menu; `beforeMenu`,
    // when given, is a step once the boot pages are over.
    void ThroughBootToMenu(Player& player, std::function<bool()> beforeMenu = {});

    // The menu opens the new-profile box by itself while there is no
    // profile; the name typed and OK make the profile, back on the menu.
    // The test's player has been offered the first tutorial already, so
    // that a new game goes straight into play.
    static void AddProfileSteps(Player& player, const std::string& name);

    // The settings' box of achievement notices set, as its click sets it:
    // the save's flag and the achievements' switch.
    static void AddAchievementNotices(Player& player, bool on);

    // The new-profile box the menu opens, the name typed and OK pressed:
    // the profile made, back on the menu. The test's player has switched
    // the achievement notices off, which would otherwise wait on the
    // screen for a click wherever the way earns an achievement.
    static void AddNewProfile(Player& player, const std::string& name);

    // The name typed into the create-profile box, once it shows, and its OK
    // button pressed.
    static void AddNameSteps(Player& player, const std::string& name);

    // The play state, entered, settled and standing in a room.
    static hom::HOMRoom* RoomInPlay();

    // The item of that name in the room in play, or null.
    static hom::HOMItem* ItemInPlay(const char* name);

    // The first running flight of the item, or null.
    static hom::HOMItemTransition* FlightOf(hom::HOMItem* item);

    // The room the play state stands in, once no change of room is on its
    // way (the transition between two rooms ended); empty elsewhere.
    static std::string RoomName();

    // The room the current profile's save names.
    static std::string SavedRoom();

    // Plays the run with its log captured; the lines logged from the last
    // MarkLog on (a step calls it where what the test looks at begins).
    std::vector<testkit::LogCapture::Line> PlayLogged(Player& player);
    void MarkLog() { logFrom_ = capture_ ? capture_->Lines().size() : 0; }

    // The name of the save file in the user's folder; empty while there is
    // none.
    std::string SaveFileName() const;
    std::string SaveFileBytes() const;

    // A find clicked off the floor (x, y in screen fractions) and shown in
    // its slot once its flight into the bar is over.
    static void AddPickUp(Player& player, const char* item, float x, float y);

    // An item taken from its slot onto the pointer, as a click on the slot does.
    static void AddTakeFromSlot(Player& player, const char* name);

    // The item taken from its slot and used where the pointer then clicks:
    // on another slot's item, or at a place in the room.
    static void AddUse(Player& player, const char* carried, std::function<void()> click);

    // A click at the place (screen fractions), as a step of its own.
    static void AddClick(Player& player, const std::string& what, float x, float y);
    static void AddClick(Player& player, const std::string& what, const math::Vec2& at);

    // The pointer pressed at one height, moved across in steps of a frame
    // each and released: as a hand drags.
    static void AddDrag(Player& player, const std::string& what, float fromX, float toX, float y);

    // Waits for the condition over a few frames at least.
    static void AddWait(Player& player, const std::string& what, std::function<bool()> done);


    // A picture once the pointer has rested there (screen fractions) a few
    // frames, with no goal banner on its way across (the pictures these
    // shots are compared with would hold it at another alpha).
    static void AddShot(Player& player, const std::string& what, const math::Vec2& rest, Shot& shot);

    // The item of that name, of that kind, while the room in play is that
    // room; null otherwise.
    template <typename Kind = hom::HOMItem> static Kind* RoomItem(const char* room, const char* name)
    {
        hom::HOMRoom* current = RoomInPlay();
        return current && current->GetName() == room ? dynamic_cast<Kind*>(hom::FindItemByName(current->items, name))
                                                     : nullptr;
    }

    // From the menu into the study: a profile made, Play, the hall's chest
    // opened as its key would open it, and the hall's door clicked.
    void AddIntoStudy(Player& player);

    // The menu's play button; the log is looked at from here on. A new
    // game is played on the difficulty of that button, easy unless told.
    // A new game opens with the story, which the kit's player skips and
    // whose summary it closes, as a player in a hurry does.
    void AddPlay(Player& player, const char* difficulty = "DIFF_EASY");

    // The story overlay on the overlay stack; null when none.
    static hom::HOMOverlay* StoryOverlay();

    // The popup that sums up a skipped story; null before its first use.
    static hom::HOMStorySummary* StorySummary();

    // The story told over the hall (a new game opens with it) skipped by its
    // button, its summary closed, and the player in the hall: when `due` is
    // given, only while it holds (a continued game has no opening). `story`
    // and `summary`, when given, take a picture of each before its button is
    // clicked.
    static void AddStorySkipped(Player& player, std::shared_ptr<const bool> due = {}, Shot* story = nullptr,
                                Shot* summary = nullptr);

    // Escape in play opens the pause menu, whose "Main menu" button leads
    // back to the main menu.
    static void AddPauseToMenu(Player& player);

    // After the play button: a new game's difficulty popup answered by the
    // button of that name, or the saved game on its way.
    // `newGame`, when given, notes which of the two it was.
    static void AddDifficultyChosen(Player& player, const char* button, std::shared_ptr<bool> newGame = {});

    // From the menu into the study, through the hall's door.
    void IntoTheStudy(Player& player, const char* difficulty = "DIFF_EASY");

    // The chest's lock taken as solved, as its code would solve it, so its
    // search opens from the chest's front.
    static void AddChestUnlocked(Player& player);

    // The chapter's title card on the overlay stack; null when none.
    static hom::HOMChapterOverlay* ChapterCard();

    // The title card that a chapter's first room shows: once in full view,
    // a click on it, and it is gone; then the chapter's opening clip, skipped
    // by its button, and the player back in the chapter's room.
    static void AddChapterCardAway(Player& player);

    // The music volume the sound device plays at.
    static float MusicVolume() { return audio::AudioManager::Get().GetAudio().GetMusicVolume(); }

    // The full-screen video state, once it plays a video; null elsewhere.
    static HOMVideoState* PlayingVideo();

    // The opening clip that follows chapter 2's card: it plays, its skip
    // button is clicked, and the player stands in the garden again with the
    // music, which the clip faded out, back at the volume noted before it.
    static void AddOpeningClipSkipped(Player& player, std::shared_ptr<const float> musicBefore);

    // Standing in the study, the room's transition over, for a while.
    static void AddInTheStudy(Player& player);

    // Standing in the study at rest: the pan from the last room over and
    // the first visit's intro run to its end (the lamp lit, its light on the
    // wall), so that the room looks the same from here on but for what the
    // test does in it.
    static void AddStudyAtRest(Player& player);

    // The step reads the room the profile's save names.
    static void AddSavedRoom(Player& player, std::string& room);

    // The texts of the lines at any of the levels, one to a line.
    static std::string TextsAt(const std::vector<testkit::LogCapture::Line>& lines,
                               std::initializer_list<int32_t> levels);

    testkit::TempDir dir_;
    testkit::ScopedEnv data_{"XDG_DATA_HOME", dir_.Join("data").c_str()};
    testkit::ScopedEnv runtime_{"XDG_RUNTIME_DIR", dir_.Join("run").c_str()};
    testkit::WorkingFolder cwd_{QUILLFEN_BIN_DIR};
    int skipped_ = 0;
    testkit::LogCapture* capture_ = nullptr;
    size_t logFrom_ = 0;
};

} // namespace gametest
