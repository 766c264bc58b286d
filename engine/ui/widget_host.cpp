/*
 * Chooses the host that widgets talk to and gives the base answers, which the inert host uses as
 * they are. An installed host comes first, then the UI manager.
 */
#include "engine/ui/widget_host.h"

#include "engine/input/mouse.h"
#include "engine/ui/ui_manager.h"

namespace ui {

WidgetHost& WidgetHost::Current()
{
    if (WidgetHost* installed = Installed())
        return *installed;
    // Destroyed is asked before Get, so a late call does not reach for a manager that is gone.
    if (!UIManager::Destroyed())
        return UIManager::Get();
    // Never destroyed: widgets of other singletons may still go later.
    static WidgetHost* const inert = new WidgetHost;
    return *inert;
}

math::Vec2 WidgetHost::PointerPos() const
{
    return input::Mouse::Instance().GetCursorPos(0);
}

void WidgetHost::GetScreenRect(math::Vec2& min, math::Vec2& max) const
{
    min = math::Vec2(0.0f, 0.0f);
    max = math::Vec2(1.0f, 1.0f);
}

const std::string& WidgetHost::DefaultFont() const
{
    static const std::string font = "SmallFont";
    return font;
}

} // namespace ui
