#pragma once
// The open and save file dialogs of the in-game editors. The window installs
// the desktop's file chooser when it is made; whatever is installed answers
// the editors (the editor's dialog functions call it). The desktop chooser
// runs the "zenity" program when the desktop has it (a display and the
// program), without a shell, and waits for its answer.
#include <string>

namespace platform {

struct FileDialogRequest {
    bool save = false;
    std::string title;
    std::string extension; // without the dot
    std::string folder;    // where it opens; "" the current folder
};

class FileDialog {
public:
    virtual ~FileDialog() = default;
    // The chosen path; "" when cancelled, with the reason when no dialog
    // could be shown.
    virtual std::string Show(const FileDialogRequest& request, std::string* reason) = 0;
};

// Not owned; null: no dialog.
void SetFileDialog(FileDialog* dialog);
FileDialog* GetFileDialog();

// The desktop's file chooser.
FileDialog& DesktopFileDialog();

} // namespace platform
