#pragma once
// The engine's application object: one per process, made by the program's
// entry and reached through Get. It fixes the order in which every engine
// service starts and stops, runs one frame per Tick, owns the window
// handler, the configuration, the save store, the application camera and
// the shut-down callbacks, and is where a game plugs in through its
// virtual operations. Main thread only.
//
// The entry drives it: construct it, create the window, Init once, Tick
// until it answers false, save the store when SavesOnShutdown answers
// false, Shutdown, delete it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/automated_test.h"
#include "engine/num/notify_event.h"
#include "engine/script/state_holder.h"
#include "engine/util/stepped_time.h"

class Achievements;
class GameRMS;
class GameSettings;
class WindowHandler;
namespace camera { class FbCamera; }
namespace gameflow { class UIState; }
namespace ui { class UIWidget; }

class GameApp {
public:
    // A function without arguments that drops global state at exit. Early
    // ones run before the engine services stop, late ones after the save
    // store is gone.
    using ShutdownFunction = void (*)();
    struct ShutdownEntry {
        ShutdownFunction function;
        bool early;
    };

    static constexpr int32_t kDefaultLoadTotal = 1000;
    static constexpr const char* kConfigFile = "config.ini";
    static constexpr const char* kConfigTable = "Config";
    static constexpr const char* kFirstState = "loading";
    static constexpr const char* kDeveloperModeKey = "DeveloperMode";
    static constexpr const char* kContentFolderKey = "ContentFolder";
    // The warning kind of profiles the save store could not read.
    static constexpr int32_t kProfilesSkippedWarning = 4;

    // The global application pointer; null before construction and after
    // destruction.
    static GameApp* Get();
    // The application's save store; null without an application or store.
    static GameRMS* GetRMS();

    // Takes the handler, reads the text table of the system's language and
    // opens the log. The script path is not read.
    GameApp(WindowHandler* handler, const std::string& scriptPath, const std::string& logPath);
    // Deletes the handler and the test.
    virtual ~GameApp();
    GameApp(const GameApp&) = delete;
    GameApp& operator=(const GameApp&) = delete;

    // --- Virtual operations, in slot order -----------------------------------

    // Start-up; false when it failed (nothing after the failing step ran).
    virtual bool Init();
    virtual bool Shutdown();
    // One frame; false once the quit flag is set.
    virtual bool Tick();
    // Calls the interface manager's load-progress callback.
    virtual void ReportLoadProgress();
    // Stops a running test and closes the window, which sets the quit flag.
    virtual bool Quit();
    virtual bool ResetDevice();
    virtual bool IsCollectorsEdition() const { return false; }
    virtual bool IsSurveyVersion() const { return false; }
    virtual bool HasDistroID() const { return !distroId.empty(); }
    virtual bool IsStreamVersion() const { return false; }
    // True: Shutdown saves a changed store; false: the entry saves first.
    virtual bool SavesOnShutdown() const { return true; }
    // The window title from the localized title key, else `key`'s text,
    // else `key` itself; nothing changes when all of them are empty.
    virtual void SetWindowTitle(const std::string& key);
    virtual std::string GetTitleKey() const { return "GAME_TITLE"; }
    // The game's own parts of the start-up.
    virtual bool InitFonts() = 0;
    virtual bool InitScripts() = 0;
    virtual bool PostInit() = 0;
    // Enters the first state, "loading", once the game has registered it;
    // false when there is none, and the game runs its frames without a state.
    virtual bool CreateFirstState();
    // The loading state's preload is done: the game registers its states,
    // factories and menus here (calling the base first). The base ends the
    // start-up period, queues the window set-up's warnings and the save
    // store's lost profiles and, unless the states show them, shows the
    // first.
    virtual void OnLoaded();
    // Part of what OnLoaded does, done ahead of it in a loading frame of its
    // own, a step a call in OnLoaded's order; true once nothing is left to
    // do ahead. OnLoaded does whatever was not done ahead, then the rest.
    virtual bool PrepareOnLoaded() { return true; }
    virtual std::string GetSaveFileName() const = 0;
    virtual bool MountArchives() = 0;
    // Shows the first queued warning in the prompt box, unless a popup is
    // open; the rest wait for later calls.
    virtual void ShowMessage();
    // False: the application shows its warnings itself; true: the first
    // state entered once loading is over shows them from its tick.
    virtual bool ShowsOwnMessages() const { return false; }
    virtual bool AllowFullscreen() const { return true; }
    virtual bool ForceFullscreen() const { return false; }
    // The handler sleeps long per frame while the window is in the background.
    virtual bool SleepWhenInactive() const { return true; }
    // From now on each pass of the main loop advances the game's clock by
    // 1/framesPerSecond seconds and nothing sleeps: the game runs as fast as
    // its frames are drawn, at the same game time per frame on any machine
    // (the "-fixedstep" option). The system's clock comes back with the
    // application's end.
    void UseFixedStep(int32_t framesPerSecond);
    bool HasFixedStep() const { return steppedTime_ != nullptr; }
    // A profile created under this name gets the cheat-mode flag; empty (the
    // default of the configuration key CheatCode) gives no profile the flag.
    virtual std::string GetCheatCode() const { return cheatCode; }
    // The current profile's cheat-mode flag; true without a store.
    virtual bool IsCheatModeOn() const;
    virtual bool UseAutoReload() const { return false; }
    virtual std::string GetLocalizationPath(const std::string& language) const;
    virtual std::string GetDefaultLanguage() const { return "english"; }
    virtual std::string GetFontScript() const { return "fonts/fonts.lua"; }
    // Alt+Enter: the settings' full-screen switch, when it may switch now.
    // Without settings nothing changes, and the log says so once.
    virtual void ToggleFullscreen();
    // The settings screens may not switch the display mode.
    virtual bool IsDisplayModeLocked() const { return false; }
    // Whether the settings screens check a window against the desktop and
    // keep a profile's display mode.
    virtual bool SupportsDisplayModeSwitch() const { return true; }
    virtual bool UseLanguageFolders() const { return true; }
    // Rewrites a file path to the folder of the interface language
    // ("ui/main_menu.ui" -> "ui_french\main_menu.ui"); english paths stay.
    virtual void ChooseLanguage(std::string& path) const;
    virtual void StartTest(const std::string& argument);
    virtual void StopTest();
    virtual bool IsQuitRequested() const;
    virtual bool HasVersionTags() const { return true; }
    virtual bool UseVersionTags() const { return HasVersionTags(); }
    // The service start of Init; false on failure.
    virtual bool Startup();
    // Null: the game runs without a store (the default until a save store
    // is part of the program).
    virtual std::unique_ptr<GameRMS> CreateRMS();
    // Made at start-up, after the store; null without a store.
    virtual std::unique_ptr<Achievements> CreateAchievements();
    virtual std::unique_ptr<GameSettings> CreateSettings();
    virtual std::unique_ptr<app::AutomatedTest> CreateTest(const std::string& /*argument*/) { return nullptr; }
    // Reads the configuration file, makes and loads the store and chooses
    // the language of the run.
    virtual void LoadConfig(const std::string& path);
    // The edition and build tags that pick interface variants.
    virtual void AddVersionTags();
    // Prepares the settings screens and, for games on the engine's own
    // menu, makes the state "MainMenu" from "ui/main_menu.ui" and binds its
    // buttons. The game calls it once its states exist.
    virtual void SetupMainMenu();
    virtual bool UseDefaultMainMenu() const { return true; }
    // Asked first by the main menu's quit button; true keeps the settings'
    // quit question from opening.
    virtual bool OnMainMenuQuit(int32_t /*event*/, ui::UIWidget* /*widget*/) { return false; }

    // --- Services --------------------------------------------------------------

    // Developer mode, for the people who make the game's content: the
    // configuration's DeveloperMode or the program's developer switch
    // (RequestDeveloperMode before Init). Off for players. With it on the
    // configuration's ContentFolder (the program folder when it names none
    // or no folder) is mounted above the archives, and the editors save
    // there.
    void RequestDeveloperMode() { developerRequested_ = true; }
    bool IsDeveloperModeOn() const { return developerMode_; }
    // The editor keys of the engine's own objects: developer mode, or the
    // current profile's cheat-mode flag.
    bool AllowsDeveloperTools() const { return developerMode_ || IsCheatModeOn(); }

    // Ignored for a null function or once shut-down has begun; otherwise an
    // earlier entry of the same function goes and the new one is appended.
    void AddShutdownCallback(ShutdownFunction function, bool early);
    // Restarts the progress count; a positive total replaces the old one.
    void SetLoadProgressTotal(int32_t total);
    // Queues a warning for the player unless it is queued already: 0 the
    // screen is too small for a window, 1 portrait screens are not
    // supported, 2 no sound device, 3 weak graphics hardware, 4 profiles of
    // the save file could not be read.
    void AddWarning(int32_t kind);
    // "Build version major.minor" into the "Version" widget of each of the
    // panels that carry one, where loaded.
    void SetVersion(int32_t major, int32_t minor);
    // Binds each named main-menu button of the menu's screen to the
    // application's handler of that name (see SetupMainMenu's list); a
    // missing widget is logged by the state.
    void BindMainMenuButtons(gameflow::UIState& menu, const std::vector<std::string>& buttons);

    // Keys of the configuration table; the default for a missing key, a
    // value of another type, or no table at all. A bool key takes a number
    // as well (non-zero is true).
    bool ReadConfigBool(const std::string& key, bool fallback) const;
    int32_t ReadConfigInt(const std::string& key, int32_t fallback) const;
    std::string ReadConfigString(const std::string& key, const std::string& fallback) const;

    // The start-up window and device: windowed or full screen, falling
    // back to a window, giving up after a second failure.
    bool SetupWindow();
    // The letterbox offsets of the design area in the back buffer; then
    // screenSizeChanged fires.
    void UpdateScreenOffsets(bool fullScreen);
    // Asked by the game flow manager before it draws: true (after a pause)
    // while nothing should be drawn.
    bool ShouldSkipRender();
    // Asked by the game flow manager while the device is lost.
    void TryRecoverDevice();

    // The progress routine the interface manager calls once per loaded item.
    static bool ProgressFrame(void* application);

    // --- State -------------------------------------------------------------------

    std::unique_ptr<camera::FbCamera> camera;
    std::unique_ptr<WindowHandler> handler;
    script::StateHolder config;
    ui::UIWidget* loadingPanel = nullptr;    // owned by the interface manager
    ui::UIWidget* loadingProgress = nullptr;
    int32_t loadCount = 0;
    int32_t loadTotal = kDefaultLoadTotal;
    bool progressFramesOff = false;
    bool initialising = false;
    std::unique_ptr<GameRMS> rms;
    std::unique_ptr<Achievements> achievements;
    std::unique_ptr<GameSettings> settings;
    std::unique_ptr<app::AutomatedTest> test;
    std::string saveFileCode = "qfn";
    std::string distroId;
    std::string cheatCode;
    bool fullscreen = false;
    bool windowedTooSmallPending = false;
    bool portraitPending = false;
    std::vector<ShutdownEntry> shutdownCallbacks;
    std::vector<int32_t> warnings;
    bool initialised = false;
    bool shuttingDown = false;
    // Fired after the screen size or the visible part of the design area
    // changed, with the application.
    num::NotifyEvent<GameApp> screenSizeChanged;

private:
    class Views;

    void ChooseRunLanguage();
    // Loads the language's text table, or the fallbacks.
    void LoadLanguage(const std::string& language);
    void RunShutdownCallbacks(bool early);
    bool CreateDevice(bool fullScreen);

    // Mounts the content folder of developer mode: the configuration's
    // folder when it is there, else the program folder.
    void MountContentFolder();

    std::unique_ptr<Views> views_;
    std::unique_ptr<util::SteppedTime> steppedTime_;
    bool developerRequested_ = false;
    bool developerMode_ = false;
    double lastProgressTime_ = -1.0; // of the last progress frame; -1 before the first
};
