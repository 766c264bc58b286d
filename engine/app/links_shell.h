#pragma once
// The application's side of the UI manager's panel loading: every panel
// that loads gets the links panel's entries attached. The shell's other
// answers (screen rectangle, version tags, window cursors) stay the
// interface's defaults.
#include "engine/ui/ui_shell.h"

namespace app {

class LinksShell : public ui::UIShell {
public:
    void AttachLinksPanel(ui::UIWidget* panel) override;
};

} // namespace app
