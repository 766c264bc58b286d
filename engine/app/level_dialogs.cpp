/*
 * Shows the platform's file dialog for the editors, stepping out of full screen around it.
 * ShowDialog does the work for all three public functions. The load and save functions answer just
 * the path, so a cancel and a missing dialog look alike there, while AskDesktopForFile tells them
 * apart.
 */
#include "engine/app/level_dialogs.h"

#include "engine/app/language_functions.h"
#include "engine/app/language_switch.h"
#include "engine/util/log.h"
#include "platform/win32/file_dialog.h"

namespace util {

namespace {

constexpr const char* kNoFile = "answers no file";

// The chosen path in `chosen`; false when no dialog could be shown (logged
// with the reason and what happens instead).
bool ShowDialog(bool save, const std::string& extension, const std::string& title, const std::string& folder,
                const char* instead, std::string& chosen)
{
    // The order matters: a windowed game must not reach LeaveFullScreenForDialog, which may show a
    // prompt. When that call refuses, this stays false and full screen is not restored below.
    const bool leftFullScreen = app::IsWindowFullScreen() && app::LeaveFullScreenForDialog();
    platform::FileDialogRequest request;
    request.save = save;
    request.title = title.empty() ? (save ? "Save Level" : "Load Level") : title;
    request.extension = extension.empty() ? "Title" : extension;
    request.folder = folder.empty() ? "." : folder;
    std::string reason;
    // Emptied first, so that old text in the caller's string is not taken for a choice when there
    // is no dialog.
    chosen.clear();
    if (platform::FileDialog* dialog = platform::GetFileDialog())
        chosen = dialog->Show(request, &reason);
    else
        reason = "there is no window";
    if (!reason.empty())
        LOG_MSG(MSG_WARNING, "level_dialogs")
            << "No desktop dialog here: \"" << request.title << "\" (" << request.extension << " in "
            << request.folder << ") " << instead << ": " << reason;
    if (leftFullScreen)
        app::RestoreFullScreen();
    // True with an empty path means the player cancelled.
    return reason.empty();
}

} // namespace

std::string ShowLoadLevelDialog(const std::string& extension, const std::string& title, const std::string& folder)
{
    std::string chosen;
    ShowDialog(false, extension, title, folder, kNoFile, chosen);
    return chosen;
}

std::string ShowSaveLevelDialog(const std::string& extension, const std::string& title, const std::string& folder)
{
    std::string chosen;
    ShowDialog(true, extension, title, folder, kNoFile, chosen);
    return chosen;
}

bool AskDesktopForFile(bool save, const std::string& extension, const std::string& title, const std::string& folder,
                       std::string& chosen)
{
    return ShowDialog(save, extension, title, folder, "is asked in the game", chosen);
}

} // namespace util
