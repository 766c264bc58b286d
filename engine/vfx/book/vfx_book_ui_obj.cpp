/*
 * Turns a live panel or widget into a book page by borrowing it for one draw. The constructor
 * looks both up once; drawing, position and size then prefer the widget and fall back to the
 * panel.
 */
#include "engine/vfx/book/vfx_book_ui_obj.h"

#include "engine/render/fonts/font.h"
#include "engine/ui/ui_manager.h"
#include "engine/ui/ui_widget.h"

namespace vfx {

VFXBookUIObj::VFXBookUIObj(const std::string& panelName, const std::string& widgetName)
    : panel(ui::UIManager::Get().FindPanel(panelName))
{
    if (!panel)
        return;
    if (!widgetName.empty())
        widget = panel->FindChild(widgetName);
    panel->UpdateSprites(true);
}

void VFXBookUIObj::RenderPage(const math::Vec2& offset)
{
    if (!panel)
        return;
    const math::Vec2 savedPosition = panel->GetLocalPos();
    // An offset of (0.5, 0) puts the panel at (-0.5, 0), so that point of it is drawn at the
    // origin.
    panel->SetLocalPos(-offset);
    ui::UIWidget* drawn = widget ? widget : panel;
    const bool wasVisible = drawn->IsVisible();
    drawn->SetVisible(true);
    // Text keeps the page's alpha as the clear left it.
    const bool textToCache = Font::TextToCache;
    Font::TextToCache = true;
    drawn->Render(false);
    // The earlier value goes back instead of false, so a caller that had already set it keeps it.
    Font::TextToCache = textToCache;
    drawn->SetVisible(wasVisible);
    panel->SetLocalPos(savedPosition);
}

math::Vec2 VFXBookUIObj::GetPosition() const
{
    if (const ui::UIWidget* shown = widget ? widget : panel)
        return shown->GetLocalPos();
    return VFXBookObj::GetPosition();
}

math::Vec2 VFXBookUIObj::GetSize() const
{
    if (const ui::UIWidget* shown = widget ? widget : panel)
        return shown->GetSize();
    return VFXBookObj::GetSize();
}

} // namespace vfx
