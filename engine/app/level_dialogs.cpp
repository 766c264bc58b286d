#include "engine/app/level_dialogs.h"

#include "engine/app/language_functions.h"
#include "engine/app/language_switch.h"
#include "engine/util/log.h"

namespace util {

namespace {

std::string ShowDialog(const char* defaultTitle, const std::string& extension, const std::string& title,
                       const std::string& folder)
{
    const bool leftFullScreen = app::IsWindowFullScreen() && app::LeaveFullScreenForDialog();
    LOG_MSG(MSG_WARNING, "level_dialogs")
        << "No desktop dialog here: \"" << (title.empty() ? defaultTitle : title) << "\" ("
        << (extension.empty() ? "Title" : extension) << " in " << (folder.empty() ? "." : folder)
        << ") answers no file";
    if (leftFullScreen)
        app::RestoreFullScreen();
    return "";
}

} // namespace

std::string ShowLoadLevelDialog(const std::string& extension, const std::string& title, const std::string& folder)
{
    return ShowDialog("Load Level", extension, title, folder);
}

std::string ShowSaveLevelDialog(const std::string& extension, const std::string& title, const std::string& folder)
{
    return ShowDialog("Save Level", extension, title, folder);
}

} // namespace util
