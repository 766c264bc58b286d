#pragma once
// The game's application: its archives, fonts and save-file name on top of
// the engine's start-up. The game's data stage, states and screens join it
// as the hidden-object layer and the game flow come into the program.
#include <memory>
#include <string>

#include "engine/app/game_application.h"

class WindowCursorManager;

class WyrApp : public GameApp {
public:
    static constexpr const char* kMainArchive = "wy.arc";
    static constexpr const char* kDefaultFace = "DejaVuSans";

    // Cursor identifiers of the game's named cursors.
    static constexpr int32_t kArrowCursor = 0;
    static constexpr int32_t kBusyCursor = 1;

    // Installs the window cursor as the application's cursor.
    WyrApp(WindowHandler* handler, const std::string& scriptPath, const std::string& logPath);
    ~WyrApp() override;

    bool InitFonts() override;
    bool InitScripts() override;
    bool PostInit() override;
    std::string GetSaveFileName() const override;
    bool MountArchives() override;

private:
    // The game's named cursors; the states' cursor requests reach it.
    std::unique_ptr<WindowCursorManager> cursors_;
};
