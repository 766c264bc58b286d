#pragma once
// The game's window handler: the Win32 handler with the game's own folder
// for its user files.
#include <string>

#include "engine/app/window_handler_win32.h"

class WyrWindowHandler : public WindowHandlerWin32 {
public:
    static constexpr const char* kSaveFolder = "Emberlorn_Veils_of_Amber_CE";

    std::string GetSaveFolderName() const override { return kSaveFolder; }
    // The configuration's SaveFolder cannot move the game's saves: a key
    // naming another folder is logged as ignored.
    void SetSaveFolderName(const std::string& name) override;
};
