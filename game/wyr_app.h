#pragma once
// The game's application: its archives, fonts and save-file name on top of
// the engine's start-up. The game's data stage, states and screens join it
// as the hidden-object layer and the game flow come into the program.
#include <string>

#include "engine/app/game_application.h"

class WyrApp : public GameApp {
public:
    static constexpr const char* kMainArchive = "wy.arc";
    static constexpr const char* kDefaultFace = "DejaVuSans";

    WyrApp(WindowHandler* handler, const std::string& scriptPath, const std::string& logPath);

    bool InitFonts() override;
    bool InitScripts() override;
    // Applies the development settings: the notification box shows bad
    // data when the configuration's DevNotifications asks for it.
    bool PostInit() override;
    bool Shutdown() override;
    std::string GetSaveFileName() const override;
    bool MountArchives() override;
};
