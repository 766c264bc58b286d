#pragma once
// The game's application: its archives, fonts, save-file name, named
// cursors and demo screens on top of the engine's start-up. The game's data
// stage, states and screens join it as the hidden-object layer comes into
// the program.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/app/game_application.h"

class WindowCursorManager;
namespace app { class LinksShell; }

class WyrApp : public GameApp {
public:
    static constexpr const char* kMainArchive = "wy.arc";
    static constexpr const char* kDefaultFace = "DejaVuSans";
    // The game's screen transitions run at this share of their time.
    static constexpr float kTransitionTimeFactor = 0.5f;
    // The demo's title screen: the first state while no loading state is.
    static constexpr const char* kTitleState = "title";
    static constexpr const char* kTitleFile = "ui/title.ui";
    static constexpr const char* kStoryState = "story";
    static constexpr const char* kCreditsState = "credits";
    // The links panel's entry that the title's more-games button opens.
    static constexpr const char* kMoreGamesKey = "more_games";

    // Cursor identifiers of the game's named cursors.
    static constexpr int32_t kArrowCursor = 0;
    static constexpr int32_t kBusyCursor = 1;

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
    // Registers the game's screens once loading is done, and sets up the
    // links panel.
    void OnLoaded() override;
    // The frame, and the links panel while one of its panels is open.
    bool Tick() override;

    // The demo's screens: the title, whose buttons tell the story behind a
    // screen transition, show the credits and open the links panel; the
    // story, which fades back to the title; the credits.
    static void AddScreens(camera::FbCamera* frameCamera);
    std::string GetSaveFileName() const override;
    bool MountArchives() override;

private:
    // The title's more-games button: the links panel's panel opens and is
    // watched until it closes.
    static void OnMoreGames(void* app, int32_t event, ui::UIWidget* widget);

    // The UI manager attaches the links panel's entries to the panels it loads.
    std::unique_ptr<app::LinksShell> linksShell_;
    bool linksOpen_ = false;
    // The game's named cursors; the states' cursor requests reach it.
    std::unique_ptr<WindowCursorManager> cursors_;
};
