#include "engine/app/level_dialogs.h"

#include "engine/app/language_functions.h"
#include "engine/app/language_switch.h"
#include "engine/util/log.h"
#include "platform/win32/file_dialog.h"

namespace util {

namespace {

std::string ShowDialog(bool save, const std::string& extension, const std::string& title, const std::string& folder)
{
    const bool leftFullScreen = app::IsWindowFullScreen() && app::LeaveFullScreenForDialog();
    platform::FileDialogRequest request;
    request.save = save;
    request.title = title.empty() ? (save ? "Save Level" : "Load Level") : title;
    request.extension = extension.empty() ? "Title" : extension;
    request.folder = folder.empty() ? "." : folder;
    std::string reason;
    std::string chosen;
    if (platform::FileDialog* dialog = platform::GetFileDialog())
        chosen = dialog->Show(request, &reason);
    else
        reason = "there is no window";
    if (!reason.empty())
        LOG_MSG(MSG_WARNING, "level_dialogs")
            << "No desktop dialog here: \"" << request.title << "\" (" << request.extension << " in "
            << request.folder << ") answers no file: " << reason;
    if (leftFullScreen)
        app::RestoreFullScreen();
    return chosen;
}

} // namespace

std::string ShowLoadLevelDialog(const std::string& extension, const std::string& title, const std::string& folder)
{
    return ShowDialog(false, extension, title, folder);
}

std::string ShowSaveLevelDialog(const std::string& extension, const std::string& title, const std::string& folder)
{
    return ShowDialog(true, extension, title, folder);
}

} // namespace util
