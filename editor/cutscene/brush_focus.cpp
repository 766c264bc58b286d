/*
 * Clears the interface's text focus when the manager finds no widget at the given point.
 */
#include "editor/cutscene/brush_focus.h"

#include "engine/ui/ui_manager.h"

namespace cutscene {

void ReleaseTextFocusOffWidgets(const math::Vec2& screen)
{
    ui::UIManager& manager = ui::UIManager::Get();
    if (!manager.WidgetAt(screen, false, nullptr))
        manager.SetTextFocus(nullptr);
}

} // namespace cutscene
