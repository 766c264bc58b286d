#pragma once
// The game's application: its archives, fonts, save-file name, named
// cursors and demo screens on top of the engine's start-up. The game's data
// stage, states and screens join it as the hidden-object layer comes into
// the program.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/game_application.h"
#include "game/app/wyr_picture_warm_up.h"

namespace app { class LinksShell; }
namespace vfs { class Archive; }

class WyrApp : public GameApp {
public:
    static constexpr const char* kMainArchive = "wy.arc";
    // Its presence makes the collector's edition.
    static constexpr const char* kCollectorsArchive = "ce_wy.arc";
    static constexpr const char* kDefaultFace = "DejaVuSans";
    // The game's screen transitions run at this share of their time.
    static constexpr float kTransitionTimeFactor = 0.5f;
    // The main menu, the game's hub once loading is done.
    static constexpr const char* kMainMenuFile = "ui/main_menu.ui";
    // The links panel's entry that the menu's more-games button opens.
    static constexpr const char* kMoreGamesKey = "more_games";
    static constexpr const char* kDimmerFile = "ui/fade_panel.ui";
    static constexpr float kDimmerFadeTime = 0.5f;

    // Installs the window cursor as the application's cursor.
    WyrApp(WindowHandler* handler, const std::string& scriptPath, const std::string& logPath);
    ~WyrApp() override;

    bool InitFonts() override;
    bool InitScripts() override;
    // Applies the development settings: the notification box shows bad
    // data when the configuration's DevNotifications asks for it.
    bool PostInit() override;
    bool Shutdown() override;
    // Registers the loading screen as the first state (unless one is
    // registered already), then enters it.
    bool CreateFirstState() override;
    // Registers the game's screens and sets the main menu up once loading
    // is done.
    void OnLoaded() override;
    // One of the hand-over's steps before its last (the policy's data, the
    // screens, the guide, the dialogs and the menu's set-up), so that no
    // loading frame builds them all.
    bool PrepareOnLoaded() override;
    // The game's own menu state takes the engine's place.
    bool UseDefaultMainMenu() const override { return false; }
    // The menu shows the warnings of start-up one after another.
    bool ShowsOwnMessages() const override { return true; }
    // The settings screens, the popups' dimmer, the menu's buttons and the
    // links panel's popups.
    void SetupMainMenu() override;
    // The frame, and the links panel while one of its panels is open; while
    // loading, a share of the design tables and pictures first (WarmUpAhead).
    bool Tick() override;

    // The game's screens: the main menu, which starts and continues the
    // game and the bonus chapter, the game state with the travel map that its map button opens,
    // the video, the credits, the end scene, which leads into the credits,
    // and the collectibles room; the collector's edition's own states only in
    // that edition. Only the rows from `first` up to `end` of that order.
    static void AddScreens(camera::FbCamera* frameCamera, bool collectorsEdition, size_t first = 0,
                           size_t end = SIZE_MAX);
    std::string GetSaveFileName() const override;
    // The game's own save store, with the hidden-object data.
    std::unique_ptr<GameRMS> CreateRMS() override;
    // "wy.arc"; with it "ce_wy.arc" when present, and for each language
    // file "localization/<Name>.bin" the archive "<name>.arc", tagged with
    // its language. All of them come off again at Shutdown.
    bool MountArchives() override;
    // The game's achievements, settings screens and automated room walk
    // are made here; until the game has its own kinds, the engine's
    // achievements and settings serve and there is no walk.
    std::unique_ptr<Achievements> CreateAchievements() override;
    std::unique_ptr<GameSettings> CreateSettings() override;
    std::unique_ptr<app::AutomatedTest> CreateTest(const std::string& argument) override;
    // The engine's configuration, then the run's counts cleared in every
    // profile.
    void LoadConfig(const std::string& path) override;
    // True once "ce_wy.arc" was mounted.
    bool IsCollectorsEdition() const override { return collectorsEdition_; }
    // Until the first state exists the extra frame work waits.
    bool IsStartingUp() const { return !initialised; }
    // True once the start found one of the game's files damaged and ended
    // the run: the program then exits with a failure.
    bool StartFailed() const { return startFailed_; }

private:
    // A share of the design tables and of the screens' pictures, read before
    // the frame while the loading screen has not handed over: not beside its
    // preload worker, which reads files of its own, nor in the frame that
    // hands over.
    void WarmUpAhead();
    // The hand-over's steps, by number, each once; after a failed one the
    // others do nothing.
    void RunHandOverStep(int32_t step);
    // Logs and tells the player that one of the game's files is missing or
    // damaged; the caller then ends the start.
    void ReportDamagedFile(const std::string& file);
    // The menu's more-games button: the links panel's panel opens and is
    // watched until it closes.
    static void OnMoreGames(void* app, int32_t event, ui::UIWidget* widget);

    // The UI manager attaches the links panel's entries to the panels it loads.
    std::unique_ptr<app::LinksShell> linksShell_;
    bool linksOpen_ = false;
    // The archives MountArchives mounted; Shutdown takes them off again.
    std::vector<const vfs::Archive*> mountedArchives_;
    bool collectorsEdition_ = false;
    bool startFailed_ = false;
    int32_t handOverSteps_ = 0;
    WyrPictureWarmUp pictures_;
};
