/*
 * Passes a loaded panel on to UIGameLink, which does the attaching.
 */
#include "engine/app/links_shell.h"

#include "engine/gameflow/ui_game_links.h"

namespace app {

void LinksShell::AttachLinksPanel(ui::UIWidget* panel) { gameflow::UIGameLink::AttachToPanel(panel); }

} // namespace app
