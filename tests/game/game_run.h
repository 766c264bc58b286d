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
inline std::vector<std::string> RunArguments()
{
    return {"-size", std::to_string(kWidth), std::to_string(kHeight), "-fixedstep", std::to_string(kFramesPerSecond)};
}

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
    std::vector<double> Mean(float left, float top, float width, float height) const
    {
        std::vector<double> sum(bytesPerPixel, 0.0);
        const uint32_t x0 = static_cast<uint32_t>(left * this->width);
        const uint32_t y0 = static_cast<uint32_t>(top * this->height);
        const uint32_t x1 = static_cast<uint32_t>((left + width) * this->width);
        const uint32_t y1 = static_cast<uint32_t>((top + height) * this->height);
        const uint32_t pitch = static_cast<uint32_t>(pixels.size() / this->height);
        for (uint32_t y = y0; y < y1; ++y)
            for (uint32_t x = x0; x < x1; ++x)
                for (uint32_t c = 0; c < bytesPerPixel; ++c)
                    sum[c] += pixels[y * pitch + x * bytesPerPixel + c];
        for (double& s : sum)
            s /= static_cast<double>((x1 - x0) * (y1 - y0));
        return sum;
    }
};

inline double Distance(const std::vector<double>& a, const std::vector<double>& b)
{
    double d = 0.0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
        d += std::abs(a[i] - b[i]);
    return d;
}

// Pixels of the rectangle (screen fractions) that differ between two shots.
inline int Changed(const Shot& a, const Shot& b, float left, float top, float width, float height)
{
    const uint32_t pitch = static_cast<uint32_t>(a.pixels.size() / a.height);
    int changed = 0;
    for (uint32_t y = static_cast<uint32_t>(top * a.height); y < static_cast<uint32_t>((top + height) * a.height); ++y)
        for (uint32_t x = static_cast<uint32_t>(left * a.width); x < static_cast<uint32_t>((left + width) * a.width);
             ++x) {
            const size_t at = y * pitch + x * a.bytesPerPixel;
            int d = 0;
            for (uint32_t c = 0; c < 3; ++c)
                d += std::abs(static_cast<int>(a.pixels[at + c]) - static_cast<int>(b.pixels[at + c]));
            changed += d > 6 ? 1 : 0;
        }
    return changed;
}

// Input as the system delivers it; positions are screen fractions.
inline void Push(SDL_Event event) { SDL_PushEvent(&event); }

inline void MoveTo(float x, float y)
{
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = static_cast<int32_t>(x * kWidth);
    e.motion.y = static_cast<int32_t>(y * kHeight);
    Push(e);
}

inline void Button(float x, float y, bool down)
{
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = static_cast<int32_t>(x * kWidth);
    e.button.y = static_cast<int32_t>(y * kHeight);
    Push(e);
}

inline void Key(SDL_Keycode key, bool down)
{
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = key;
    e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
    Push(e);
}

inline void Type(const char* text)
{
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    SDL_strlcpy(e.text.text, text, sizeof(e.text.text));
    Push(e);
}

inline gameflow::GameFlowManager& Flow() { return gameflow::GameFlowManager::Get(); }

inline ui::UIWidget* Widget(const char* name) { return ui::UIManager::Get().FindWidget(name); }

inline bool Shown(const char* name)
{
    const ui::UIWidget* widget = Widget(name);
    return widget && widget->IsVisibleInTree();
}

// The hint button shown and its orbs charged: a click on it asks for a
// hint (after a hint the orbs take their recharge time first).
inline bool HintButtonReady()
{
    const WyrGameUI* hud = WyrGameUI::Get();
    return Shown(WyrGameUI::kHintButton) && hud && hud->IsHintReady() && !hud->IsPanelSliding();
}

// No goal banner fading across the play screen and the goals' panel away:
// pictures compared with one another would hold them at other places.
inline bool NoGoalBanner()
{
    WyrGameUI* hud = WyrGameUI::Get();
    const GoalNotice* notice = hud ? hud->GetGoalNotice() : nullptr;
    return !hud || ((!notice || !notice->IsBannerLive()) && hud->GetPanelState(WyrGameUI::kGoalsPanel) == HudPanel::kHidden);
}

// No screen is changing, no popup is on its way in or out, and no dimmer is
// fading away.
inline bool Settled()
{
    // In play the room holds its clicks while a HUD panel slides (the
    // display stands still, mid-slide, in the other states).
    const bool inPlay = dynamic_cast<const WyrGameState*>(Flow().GetCurrentState()) != nullptr;
    if (Flow().IsTransitionRunning() || (inPlay && WyrHudLink::Current().IsPanelSliding()))
        return false;
    gameflow::UIPopupManager& popups = gameflow::UIPopupManager::Get();
    const gameflow::UIPopup* top = popups.GetTopPopup();
    if (top)
        return !popups.IsRootMoving(top);
    // The dimmer fading out after the last popup still takes the clicks.
    return !popups.dimmer || !popups.dimmer->IsVisibleInTree();
}

// A new game is asking for its difficulty.
inline bool DifficultyAsked()
{
    const hom::HOMUIPopup* popup = hom::HOMPopupContainer::Get().Find(WyrDifficultyUI::kName);
    return popup && popup->open;
}

// The menu is up and takes clicks: its intro over and both its halves in.
inline bool OnMenu()
{
    const auto* menu = dynamic_cast<const WyrMainMenuState*>(Flow().GetCurrentState());
    return menu && !menu->HasIntro() && menu->PanelsShown() && Settled();
}

// The inventory bar's slot that shows the item, null when none does (an
// item still flying into the bar is not shown yet).
inline const hom::InventorySlot* SlotOf(const char* name)
{
    if (!hom::HOMInventory::HasCurrent())
        return nullptr;
    const hom::HOMInventory& inventory = hom::HOMInventory::Current();
    for (int32_t i = 0; i < inventory.GetSlotCount(); ++i) {
        const hom::InventorySlot* slot = inventory.GetSlot(i);
        if (slot && slot->entry && slot->entry->item && slot->entry->item->name == name &&
            slot->entry->ShownCount() > 0)
            return slot;
    }
    return nullptr;
}

// The current inventory holds the item.
inline bool HasFind(const char* name)
{
    return hom::HOMInventory::HasCurrent() && hom::HOMInventory::Current().HasItem(name, true, false);
}

// The name of the item on the pointer; empty for none.
inline std::string Carried()
{
    const hom::ItemInfo* item = hom::HOMDragItem::Get().GetItem();
    return item ? item->name : std::string();
}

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

    void Tick() override
    {
        FlowRelay::Tick();
        // A click's release comes a frame after its press, as a hand's does.
        if (release_) {
            Button(releaseX_, releaseY_, false);
            release_ = false;
            return;
        }
        if (next_ >= steps_.size() || failed)
            return;
        const auto now = std::chrono::steady_clock::now();
        if (!started_) {
            started_ = true;
            stepStart_ = now;
        }
        if (steps_[next_].done()) {
            ++next_;
            stepStart_ = now;
            stepFrames_ = 0;
        } else if (++stepFrames_ > kStepDeadlineFrames && now - stepStart_ > kStepDeadline) {
            failed = true;
            failedStep = steps_[next_].what + " (state " + Flow().GetCurrentStateName() +
                         (Settled() ? ", settled" : ", moving") + ")";
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
        }
    }

    bool Finished() const { return next_ == steps_.size(); }

    // A last step that closes the window as its close button does.
    void AddQuit()
    {
        Add("the window closes", [] {
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
            return true;
        });
    }

    // Moves the pointer there and presses; the release follows next frame.
    void Click(float x, float y)
    {
        MoveTo(x, y);
        Button(x, y, true);
        release_ = true;
        releaseX_ = x;
        releaseY_ = y;
    }
    void Click(const ui::UIWidget* widget) { Click(CentreX(widget), CentreY(widget)); }

    // Asks for a picture of the next frame; the step waits on `shot`.
    void RequestShot(Shot* shot)
    {
        *shot = Shot();
        Graphics::Get()->RequestScreenshot("first_light", ScreenshotRequest::kInMemory, &Player::OnShot, shot);
    }

    // A step that takes shots of the next frames until one passes the check;
    // the step's deadline fails a check that never passes.
    void AddShotUntil(std::string what, Shot& shot, std::function<bool(const Shot&)> check)
    {
        auto asked = std::make_shared<bool>(false);
        Add(std::move(what), [this, &shot, check, asked] {
            if (*asked && shot.pixels.empty())
                return false;
            if (*asked && check(shot))
                return true;
            RequestShot(&shot);
            *asked = true;
            return false;
        });
    }

    bool failed = false;
    std::string failedStep;

private:
    static void OnShot(ScreenshotRequest* request)
    {
        auto* shot = static_cast<Shot*>(request->userData);
        if (!request->succeeded)
            return;
        shot->width = request->width;
        shot->height = request->height;
        shot->bytesPerPixel = request->format;
        shot->pixels = request->pixels;
    }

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
    GameRunTest()
    {
        mkdir(dir_.Join("data").c_str(), 0700);
        mkdir(dir_.Join("run").c_str(), 0700);
    }
    ~GameRunTest() override
    {
        app::FlowLink::Install(nullptr);
        util::Log::Instance().Close();
    }

    // Runs the game with the player's steps; the exit code.
    int Play(Player& player)
    {
        app::FlowLink::Install(&player);
        const int code = WyrMain(RunArguments());
        app::FlowLink::Install(nullptr);
        EXPECT_FALSE(player.failed) << "stuck at: " << player.failedStep;
        EXPECT_TRUE(player.Finished());
        return code;
    }

    // Waits for the boot pages, skipping each one the loader accepts a skip
    // for with a click, then for the interactive main menu; `beforeMenu`,
    // when given, is a step once the boot pages are over.
    void ThroughBootToMenu(Player& player, std::function<bool()> beforeMenu = {})
    {
        player.Add("the boot pages show", [this, &player] {
            auto* loading = dynamic_cast<gameflow::LoadingState*>(Flow().GetCurrentState());
            return loading && loading->bootLoader && loading->bootLoader->CurrentPage();
        });
        player.Add("a click skips each boot page", [this, &player] {
            auto* loading = dynamic_cast<gameflow::LoadingState*>(Flow().GetCurrentState());
            gameflow::BootLoader* boot = loading ? loading->bootLoader.get() : nullptr;
            if (!boot)
                return true;
            if (boot->skipRequested)
                skipped_ = std::max(skipped_, boot->pageIndex + 1);
            else if (boot->CurrentPage()) {
                player.Click(0.5f, 0.5f);
            }
            return false;
        });
        if (beforeMenu)
            player.Add("before the menu", std::move(beforeMenu));
        player.Add("the loading screen hands over to the main menu", [&] { return OnMenu(); });
    }

    // The menu opens the new-profile box by itself while there is no
    // profile; the name typed and OK make the profile, back on the menu.
    // The test's player has been offered the first tutorial already, so
    // that a new game goes straight into play.
    static void AddProfileSteps(Player& player, const std::string& name)
    {
        AddNewProfile(player, name);
        player.Add("the first tutorial counted as offered", [] {
            GameApp::GetRMS()->SetIntVar(WyrTutorial::kTutorialStageVar, 1);
            return true;
        });
    }

    // The settings' box of achievement notices set, as its click sets it:
    // the save's flag and the achievements' switch.
    static void AddAchievementNotices(Player& player, bool on)
    {
        player.Add(on ? "achievement notices on" : "achievement notices off", [on] {
            GameApp::GetRMS()->SetNotificationsFlag(on);
            if (GameApp::Get()->achievements)
                GameApp::Get()->achievements->SetNotificationsOn(on);
            return true;
        });
    }

    // The new-profile box the menu opens, the name typed and OK pressed:
    // the profile made, back on the menu. The test's player has switched
    // the achievement notices off, which would otherwise wait on the
    // screen for a click wherever the way earns an achievement.
    static void AddNewProfile(Player& player, const std::string& name)
    {
        player.Add("the new-profile box opens", [] { return Shown("NAME") && Settled(); });
        AddNameSteps(player, name);
        player.Add("the profile exists", [name] {
            const GameRMS* store = GameApp::GetRMS();
            return store->GetProfileCount() == 1 && store->GetCurrentProfileName() == name && OnMenu() &&
                   !Shown("NAME");
        });
        AddAchievementNotices(player, false);
    }

    // The name typed into the create-profile box, once it shows, and its OK
    // button pressed.
    static void AddNameSteps(Player& player, const std::string& name)
    {
        player.Add("the name typed", [name] {
            if (!Shown("NAME") || !Settled())
                return false;
            for (int i = 0; i < 24; ++i) {
                Key(SDLK_BACKSPACE, true);
                Key(SDLK_BACKSPACE, false);
            }
            Type(name.c_str());
            return true;
        });
        player.Add("OK pressed", [&player, name] {
            if (Widget("NAME")->GetText() != name)
                return false;
            player.Click(Widget("OKWidget"));
            return true;
        });
    }

    // The play state, entered, settled and standing in a room.
    static hom::HOMRoom* RoomInPlay()
    {
        if (Flow().GetCurrentStateName() != WyrGameState::kName || !Settled())
            return nullptr;
        auto* play = dynamic_cast<WyrGameState*>(Flow().GetCurrentState());
        return play ? play->currentRoom : nullptr;
    }

    // The item of that name in the room in play, or null.
    static hom::HOMItem* ItemInPlay(const char* name)
    {
        hom::HOMRoom* room = RoomInPlay();
        return room ? room->FindItem(name, false, nullptr) : nullptr;
    }

    // The first running flight of the item, or null.
    static hom::HOMItemTransition* FlightOf(hom::HOMItem* item)
    {
        std::vector<hom::HOMItemTransition*> found;
        if (!item || !hom::HOMItemTransitionManager::Get().FindTransitions(item, nullptr, nullptr, &found))
            return nullptr;
        return found.front();
    }

    // The room the play state stands in, once no change of room is on its
    // way (the transition between two rooms ended); empty elsewhere.
    static std::string RoomName()
    {
        const hom::HOMRoom* room = RoomInPlay();
        auto* play = dynamic_cast<WyrGameState*>(Flow().GetCurrentState());
        return room && !play->IsRoomChangePending() ? room->GetName() : std::string();
    }

    // The room the current profile's save names.
    static std::string SavedRoom()
    {
        const hom::ProfileInfo* profile = hom::HOMProfileData::Get().GetCurrent();
        return profile && profile->currentSubgame ? profile->currentSubgame->currentRoom : std::string();
    }

    // Plays the run with its log captured; the lines logged from the last
    // MarkLog on (a step calls it where what the test looks at begins).
    std::vector<testkit::LogCapture::Line> PlayLogged(Player& player)
    {
        testkit::LogCapture capture;
        capture_ = &capture;
        logFrom_ = 0;
        EXPECT_EQ(Play(player), 0);
        capture_ = nullptr;
        if (player.failed)
            std::cerr << capture.All();
        return {capture.Lines().begin() + static_cast<std::ptrdiff_t>(std::min(logFrom_, capture.Lines().size())),
                capture.Lines().end()};
    }
    void MarkLog() { logFrom_ = capture_ ? capture_->Lines().size() : 0; }

    // The name of the save file in the user's folder; empty while there is
    // none.
    std::string SaveFileName() const
    {
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(dir_.Join(kSaveFolder), error))
            if (entry.path().extension() == ".rms")
                return entry.path().filename().string();
        return std::string();
    }
    std::string SaveFileBytes() const
    {
        const std::string name = SaveFileName();
        return name.empty() ? std::string() : dir_.ReadFile(kSaveFolder + name);
    }

    // A find clicked off the floor (x, y in screen fractions) and shown in
    // its slot once its flight into the bar is over.
    static void AddPickUp(Player& player, const char* item, float x, float y)
    {
        player.Add(std::string("the ") + item + " clicked", [&player, x, y] {
            player.Click(x, y);
            return true;
        });
        player.Add(std::string("the ") + item + " in its slot", [item] { return SlotOf(item) && Settled(); });
    }

    // An item taken from its slot onto the pointer, as a click on the slot does.
    static void AddTakeFromSlot(Player& player, const char* name)
    {
        player.Add(std::string("the ") + name + " taken from its slot", [&player, name] {
            const hom::InventorySlot* slot = SlotOf(name);
            if (!slot || !Settled() || !Carried().empty())
                return false;
            player.Click(slot->mainWidget);
            return true;
        });
        player.Add(std::string("the ") + name + " carried", [name] { return Carried() == name; });
    }

    // The item taken from its slot and used where the pointer then clicks:
    // on another slot's item, or at a place in the room.
    static void AddUse(Player& player, const char* carried, std::function<void()> click)
    {
        AddTakeFromSlot(player, carried);
        player.Add(std::string("the ") + carried + " used", [click] {
            click();
            return true;
        });
    }

    // A click at the place (screen fractions), as a step of its own.
    static void AddClick(Player& player, const std::string& what, float x, float y)
    {
        player.Add(what, [&player, x, y] {
            player.Click(x, y);
            return true;
        });
    }
    static void AddClick(Player& player, const std::string& what, const math::Vec2& at)
    {
        AddClick(player, what, at.x, at.y);
    }

    // The pointer pressed at one height, moved across in steps of a frame
    // each and released: as a hand drags.
    static void AddDrag(Player& player, const std::string& what, float fromX, float toX, float y)
    {
        constexpr int kSteps = 8;
        player.Add(what + ": pressed", [fromX, y] {
            MoveTo(fromX, y);
            Button(fromX, y, true);
            return true;
        });
        for (int step = 1; step <= kSteps; ++step) {
            const float x = fromX + (toX - fromX) * static_cast<float>(step) / kSteps;
            player.Add(what + ": moved", [x, y] {
                MoveTo(x, y);
                return true;
            });
        }
        player.Add(what + ": released", [toX, y] {
            Button(toX, y, false);
            return true;
        });
    }

    // Waits for the condition over a few frames at least.
    static void AddWait(Player& player, const std::string& what, std::function<bool()> done)
    {
        auto frames = std::make_shared<int>(0);
        player.Add(what, [frames, done] { return ++*frames > 3 && done(); });
    }


    // A picture once the pointer has rested there (screen fractions) a few
    // frames, with no goal banner on its way across (the pictures these
    // shots are compared with would hold it at another alpha).
    static void AddShot(Player& player, const std::string& what, const math::Vec2& rest, Shot& shot)
    {
        auto frames = std::make_shared<int>(0);
        player.Add(what, [&player, &shot, rest, frames] {
            if (*frames == 0 && !NoGoalBanner())
                return false;
            if (*frames == 0)
                MoveTo(rest.x, rest.y);
            if (++*frames == 5)
                player.RequestShot(&shot);
            return !shot.pixels.empty();
        });
    }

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
    void AddIntoStudy(Player& player)
    {
        AddProfileSteps(player, "Ada");
        IntoTheStudy(player);
    }

    // The menu's play button; the log is looked at from here on. A new
    // game is played on the difficulty of that button, easy unless told.
    // A new game opens with the story, which the kit's player skips and
    // whose summary it closes, as a player in a hurry does.
    void AddPlay(Player& player, const char* difficulty = "DIFF_EASY")
    {
        player.Add("the play button", [this, &player] {
            MarkLog();
            player.Click(Widget("PLAY_GAME"));
            return true;
        });
        auto newGame = std::make_shared<bool>(false);
        AddDifficultyChosen(player, difficulty, newGame);
        AddStorySkipped(player, newGame);
    }

    // The story overlay on the overlay stack; null when none.
    static hom::HOMOverlay* StoryOverlay()
    {
        return HOMPopupManager::Get().FindOverlay("", hom::HOMOverlay::kStory, nullptr);
    }

    // The popup that sums up a skipped story; null before its first use.
    static hom::HOMStorySummary* StorySummary()
    {
        return dynamic_cast<hom::HOMStorySummary*>(hom::HOMPopupContainer::Get().Find(hom::HOMStorySummary::kName));
    }

    // The story told over the hall (a new game opens with it) skipped by its
    // button, its summary closed, and the player in the hall: when `due` is
    // given, only while it holds (a continued game has no opening). `story`
    // and `summary`, when given, take a picture of each before its button is
    // clicked.
    static void AddStorySkipped(Player& player, std::shared_ptr<const bool> due = {}, Shot* story = nullptr,
                                Shot* summary = nullptr)
    {
        auto skip = [due] { return due && !*due; };
        auto ready = [](const ui::UIWidget* widget) {
            return widget && widget->IsVisibleInTree() && !widget->HasMoversInTree() && Settled();
        };
        player.Add("a story plays over the hall", [skip, ready] {
            const hom::HOMStory* told = hom::HOMStory::Find();
            return skip() || (StoryOverlay() && told && told->IsActive() && ready(told->skipButton));
        });
        if (story)
            player.AddShotUntil("a picture of the story", *story, [](const Shot&) { return true; });
        player.Add("the story's skip button clicked", [&player, skip] {
            if (!skip())
                player.Click(hom::HOMStory::Find()->skipButton);
            return true;
        });
        player.Add("the story's summary up", [skip, ready] {
            const hom::HOMStorySummary* shown = StorySummary();
            return skip() || (shown && shown->open && ready(shown->closeButton));
        });
        if (summary)
            player.AddShotUntil("a picture of the summary", *summary, [](const Shot&) { return true; });
        player.Add("the story's summary closed", [&player, skip] {
            if (!skip())
                player.Click(StorySummary()->closeButton);
            return true;
        });
        player.Add("the story over, the player in the hall", [skip] {
            const hom::HOMStorySummary* summary = StorySummary();
            return skip() || (!StoryOverlay() && summary && !summary->open && RoomName() == "hall");
        });
    }

    // Escape in play opens the pause menu, whose "Main menu" button leads
    // back to the main menu.
    static void AddPauseToMenu(Player& player)
    {
        player.Add("Escape pressed", [] {
            Key(SDLK_ESCAPE, true);
            Key(SDLK_ESCAPE, false);
            return true;
        });
        player.Add("the pause menu's main-menu button", [&player] {
            const hom::HOMUIPopup* pause = hom::HOMPopupContainer::Get().Find("pause");
            ui::UIWidget* button = pause && pause->panel ? pause->panel->FindChild("button4") : nullptr;
            if (!button || !button->IsVisibleInTree() || !Settled())
                return false;
            player.Click(button);
            return true;
        });
        player.Add("back on the menu", [] { return OnMenu(); });
    }

    // After the play button: a new game's difficulty popup answered by the
    // button of that name, or the saved game on its way.
    // `newGame`, when given, notes which of the two it was.
    static void AddDifficultyChosen(Player& player, const char* button, std::shared_ptr<bool> newGame = {})
    {
        player.Add(std::string("the difficulty ") + button + " chosen, or a saved game going on", [&player, button,
                                                                                                   newGame] {
            if (DifficultyAsked()) {
                const hom::HOMUIPopup* popup = hom::HOMPopupContainer::Get().Find(WyrDifficultyUI::kName);
                ui::UIWidget* choice = popup->panel ? popup->panel->FindChild(button) : nullptr;
                if (!choice || !choice->IsVisibleInTree() || !Settled())
                    return false;
                player.Click(choice);
                if (newGame)
                    *newGame = true;
                return true;
            }
            const auto* menu = dynamic_cast<const WyrMainMenuState*>(Flow().GetCurrentState());
            return !menu || menu->startVideoPlaying || Flow().IsChanging();
        });
    }

    // From the menu into the study, through the hall's door.
    void IntoTheStudy(Player& player, const char* difficulty = "DIFF_EASY")
    {
        AddPlay(player, difficulty);
        player.Add("standing in the hall", [] { return RoomName() == "hall"; });
        player.Add("the hall's chest is open, as its key would open it", [] {
            HOMGameRMS* store = HOMGameRMS::Get();
            return store && store->SetKeywords("hall_chest_open", false, nullptr, true) >= 0;
        });
        player.Add("the door to the study clicked", [&player] {
            player.Click(kHallDoorX, kHallDoorY);
            return true;
        });
    }

    // The chest's lock taken as solved, as its code would solve it, so its
    // search opens from the chest's front.
    static void AddChestUnlocked(Player& player)
    {
        player.Add("the chest's lock solved", [] {
            HOMGameRMS* store = HOMGameRMS::Get();
            return store && store->SetKeywords("chest_unlocked", false, nullptr, true) >= 0;
        });
    }

    // The chapter's title card on the overlay stack; null when none.
    static hom::HOMChapterOverlay* ChapterCard()
    {
        return static_cast<hom::HOMChapterOverlay*>(
            HOMPopupManager::Get().FindOverlay("", hom::HOMOverlay::kChapter, nullptr));
    }

    // The title card that a chapter's first room shows: once in full view,
    // a click on it, and it is gone; then the chapter's opening clip, skipped
    // by its button, and the player back in the chapter's room.
    static void AddChapterCardAway(Player& player)
    {
        auto music = std::make_shared<float>(-1.0f);
        player.Add("the chapter's card in full view", [music] {
            const hom::HOMChapterOverlay* card = ChapterCard();
            *music = MusicVolume();
            return card && card->panel && card->panel->IsVisible() && card->textAlpha >= 1.0f;
        });
        AddClick(player, "the chapter's card clicked", 0.5f, 0.3f);
        player.Add("the chapter's card gone", [] { return ChapterCard() == nullptr; });
        AddOpeningClipSkipped(player, music);
    }

    // The music volume the sound device plays at.
    static float MusicVolume() { return audio::AudioManager::Get().GetAudio().GetMusicVolume(); }

    // The full-screen video state, once it plays a video; null elsewhere.
    static HOMVideoState* PlayingVideo()
    {
        auto* state = dynamic_cast<HOMVideoState*>(Flow().GetCurrentState());
        return state && state->wrapper && !state->done && Settled() ? state : nullptr;
    }

    // The opening clip that follows chapter 2's card: it plays, its skip
    // button is clicked, and the player stands in the garden again with the
    // music, which the clip faded out, back at the volume noted before it.
    static void AddOpeningClipSkipped(Player& player, std::shared_ptr<const float> musicBefore)
    {
        player.Add("the opening clip plays", [] {
            const HOMVideoState* state = PlayingVideo();
            return state && state->videoName == "garden_opening";
        });
        player.Add("the clip's skip button clicked", [&player] {
            const HOMVideoState* state = PlayingVideo();
            if (!state || !state->skipWidget || !state->skipWidget->IsVisibleInTree())
                return false;
            player.Click(state->skipWidget);
            return true;
        });
        player.Add("back in the garden, the music back", [musicBefore] {
            return RoomName() == "garden" && MusicVolume() == *musicBefore;
        });
    }

    // Standing in the study, the room's transition over, for a while.
    static void AddInTheStudy(Player& player)
    {
        auto frames = std::make_shared<int>(0);
        player.Add("standing in the study, its transition over", [frames] {
            const hom::HOMGameState* state = hom::HOMGameState::GetActive();
            return RoomName() == "study" && state && !state->roomTransition && Settled() && ++*frames > 10;
        });
    }

    // Standing in the study at rest: the pan from the last room over and
    // the first visit's intro run to its end (the lamp lit, its light on the
    // wall), so that the room looks the same from here on but for what the
    // test does in it.
    static void AddStudyAtRest(Player& player)
    {
        player.Add("standing in the study, its pan and its intro over", [] {
            hom::HOMRoom* room = RoomInPlay();
            const hom::HOMGameState* state = hom::HOMGameState::GetActive();
            if (RoomName() != "study" || !state || state->roomTransition)
                return false;
            const hom::HOMItem* light = room->FindItem("study_lamp_light", false, nullptr);
            return light && light->IsVisible() && light->actions.Empty() &&
                   hom::HOMActionSequenceManager::Get().RoomRuns(room).empty();
        });
    }

    // The step reads the room the profile's save names.
    static void AddSavedRoom(Player& player, std::string& room)
    {
        player.Add("the profile's room", [&room] {
            room = SavedRoom();
            return true;
        });
    }

    // The texts of the lines at any of the levels, one to a line.
    static std::string TextsAt(const std::vector<testkit::LogCapture::Line>& lines,
                               std::initializer_list<int32_t> levels)
    {
        std::string out;
        for (const testkit::LogCapture::Line& line : lines)
            if (std::find(levels.begin(), levels.end(), line.level) != levels.end())
                out += line.text + "\n";
        return out;
    }

    testkit::TempDir dir_;
    testkit::ScopedEnv data_{"XDG_DATA_HOME", dir_.Join("data").c_str()};
    testkit::ScopedEnv runtime_{"XDG_RUNTIME_DIR", dir_.Join("run").c_str()};
    testkit::WorkingFolder cwd_{QUILLFEN_BIN_DIR};
    int skipped_ = 0;
    testkit::LogCapture* capture_ = nullptr;
    size_t logFrom_ = 0;
};

} // namespace gametest
