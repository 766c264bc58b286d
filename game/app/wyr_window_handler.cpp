/*
 * Keeps the save folder fixed: a different configured name is dropped with a warning, the same
 * name passes without one.
 */
#include "game/app/wyr_window_handler.h"

#include "engine/app/game_application.h"
#include "engine/util/log.h"

void WyrWindowHandler::SetSaveFolderName(const std::string& name)
{
    if (name == kSaveFolder)
        return;
    LOG_MSG(util::MSG_WARNING, "wyr_window_handler")
        << GameApp::kConfigFile << ": SaveFolder \"" << name << "\" is ignored; the game keeps its saves in "
        << kSaveFolder;
}
