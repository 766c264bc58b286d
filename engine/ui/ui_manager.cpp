// The UI manager's panels and its input state: focus, text focus, capture,
// drag, pressed widgets and registered texts, and what it answers widgets
// as their host.
#include "engine/ui/ui_manager.h"

#include <strings.h>

#include <algorithm>

#include "engine/console/console.h"
#include "engine/math/touch_scroll.h"
#include "engine/render/fonts/freetype_font_host.h"
#include "engine/script/load_progress.h"
#include "engine/ui/ui_shell.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/ui_widget.h"

namespace ui {

namespace {

bool g_destroyed = false;

// The loading bar's step for every script that loads, through the hook
// the application sets on the manager.
void ReportLoadProgress()
{
    if (g_destroyed)
        return;
    UIManager& manager = UIManager::Get();
    if (manager.loadProgress)
        manager.loadProgress(manager.loadProgressData);
}

// Touch scrollers leave presses on the interface to it.
class InterfaceCover : public TouchScroll::UiCover {
public:
    bool IsOverUI(const math::Vec2& point) const override { return !g_destroyed && UIManager::Get().IsOverUI(point); }
};

// The fonts pick their fallback faces by the interface's language.
class InterfaceFontHost : public FreetypeFontHost {
public:
    bool InterfaceLanguage(std::string& language) const override
    {
        if (g_destroyed)
            return false;
        language = UIManager::Get().language;
        return true;
    }
};

InterfaceCover g_cover;
InterfaceFontHost g_fontHost;

int32_t PointerSlot(int32_t pointer)
{
    return std::clamp(pointer, 0, UIManager::kPointerCount - 1);
}

} // namespace

UIManager& UIManager::Get()
{
    static UIManager manager;
    return manager;
}

bool UIManager::Destroyed()
{
    return g_destroyed;
}

UIManager::UIManager()
{
    tipTimer.remaining = -1.0f;
    script::SetLoadProgressReporter(&ReportLoadProgress);
    TouchScroll::UiCover::Install(&g_cover);
    FreetypeFontHost::Install(&g_fontHost);
}

UIManager::~UIManager()
{
    // From here on widgets reach the inert host: the manager is going.
    g_destroyed = true;
    script::SetLoadProgressReporter(nullptr);
    if (&TouchScroll::UiCover::Current() == &g_cover)
        TouchScroll::UiCover::Install(nullptr);
    if (&FreetypeFontHost::Current() == &g_fontHost)
        FreetypeFontHost::Install(nullptr);
    ClearAll();
}

// --- Panels ---------------------------------------------------------------------------

UIWidget* UIManager::CreateWidget(const std::string& name)
{
    auto* widget = new UIWidget(nullptr, name);
    AddPanel(widget);
    return widget;
}

void UIManager::AddPanel(UIWidget* widget)
{
    if (!widget || HasPanel(widget))
        return;
    panels.push_back(widget);
    widget->isTopLevel = true;
}

bool UIManager::RemovePanel(UIWidget* widget, bool destroy)
{
    const auto it = std::find(panels.begin(), panels.end(), widget);
    if (!widget || it == panels.end())
        return false;
    panels.erase(it);
    if (destroy)
        EventDispatch::Destroy(widget);
    else
        widget->isTopLevel = false;
    return true;
}

bool UIManager::HasPanel(const UIWidget* widget) const
{
    return widget && std::find(panels.begin(), panels.end(), widget) != panels.end();
}

int32_t UIManager::PanelIndex(const UIWidget* widget) const
{
    const auto it = std::find(panels.begin(), panels.end(), widget);
    return it == panels.end() ? 0 : static_cast<int32_t>(it - panels.begin());
}

UIWidget* UIManager::TopPanel(bool onlyVisible, int32_t* index) const
{
    for (size_t i = panels.size(); i-- > 0;) {
        if (onlyVisible && !panels[i]->IsVisible())
            continue;
        if (index)
            *index = static_cast<int32_t>(i);
        return panels[i];
    }
    return nullptr;
}

void UIManager::BringToFront(UIWidget* widget)
{
    const auto it = std::find(panels.begin(), panels.end(), widget);
    if (it != panels.end())
        std::rotate(it, it + 1, panels.end());
}

void UIManager::SendToBack(UIWidget* widget)
{
    const auto it = std::find(panels.begin(), panels.end(), widget);
    if (it != panels.end())
        std::rotate(panels.begin(), it, it + 1);
}

void UIManager::PlaceBelow(UIWidget* widget, UIWidget* other)
{
    if (widget == other || !HasPanel(widget) || !HasPanel(other))
        return;
    panels.erase(std::find(panels.begin(), panels.end(), widget));
    panels.insert(std::find(panels.begin(), panels.end(), other), widget);
}

UIWidget* UIManager::FindPanel(const std::string& name) const
{
    for (UIWidget* panel : panels)
        if (strcasecmp(panel->GetName().c_str(), name.c_str()) == 0)
            return panel;
    return nullptr;
}

UIWidget* UIManager::FindWidget(const std::string& name) const
{
    for (UIWidget* panel : panels)
        if (UIWidget* found = panel->FindChild(name))
            return found;
    return nullptr;
}

void UIManager::ClearAll()
{
    // Emptied first: the destroyed notices must not find these again.
    std::vector<UIWidget*> going;
    going.swap(panels);
    for (UIWidget* panel : going)
        EventDispatch::Destroy(panel);
    UIWidget* tips = tipsPanel;
    tipsPanel = nullptr;
    EventDispatch::Destroy(tips);
    // The files that did not load are tried again by the next interface
    // (the next run of the game in this process).
    invalidPanels.Clear();
}

// --- Input state ------------------------------------------------------------------------

void UIManager::SetEnabled(bool on)
{
    if (!on)
        ReleaseCapture(nullptr);
    input::KeyboardListener::enabled = on;
    input::MouseListener::enabled = on;
}

void UIManager::SetFocus(UIWidget* widget)
{
    if (widget == activeWidget)
        return;
    activeWidget = widget;
    textFocus = nullptr;
}

void UIManager::SetTextFocus(UIWidget* widget)
{
    if (!widget || !widget->IsTextEditable()) {
        activeWidget = nullptr;
        draggedWidget = nullptr;
        textFocus = nullptr;
        return;
    }
    activeWidget = widget;
    draggedWidget = nullptr;
    textFocus = &widget->text;
    textFocus->SelectAll();
}

bool UIManager::IsTextInputActive() const
{
    if (!InputOn() || !textFocus || !textFocus->owner)
        return false;
    return textFocus->owner->IsVisibleInTree() && !textFocus->owner->HasMovers();
}

void UIManager::SetCapture(UIWidget* widget)
{
    if (widget == captureWidget)
        return;
    if (captureWidget)
        ReleaseCapture(nullptr);
    captureWidget = widget;
}

void UIManager::ReleaseCapture(UIWidget* widget)
{
    if (widget) {
        if (widget == captureWidget)
            captureWidget = nullptr;
        return;
    }
    EventDispatch scope;
    UIWidget* held = captureWidget;
    if (held && !releasingCapture_) {
        // The release may ask for the capture's end itself.
        releasingCapture_ = true;
        held->OnRelease(PointerPos(), UIWidget::kLeftButton);
        releasingCapture_ = false;
    }
    captureWidget = nullptr;
}

void UIManager::SetDragged(UIWidget* widget)
{
    if (widget == draggedWidget)
        return;
    draggedWidget = widget;
    if (widget)
        dragStartPos = widget->GetPos();
}

void UIManager::AddPressed(int32_t pointer, UIWidget* widget)
{
    std::vector<UIWidget*>& list = pressed[PointerSlot(pointer)];
    if (widget && std::find(list.begin(), list.end(), widget) == list.end())
        list.push_back(widget);
}

bool UIManager::IsPressedBy(int32_t pointer, const UIWidget* widget) const
{
    const std::vector<UIWidget*>& list = pressed[PointerSlot(pointer)];
    return std::find(list.begin(), list.end(), widget) != list.end();
}

void UIManager::RegisterText(UIText* text)
{
    if (text && std::find(texts.begin(), texts.end(), text) == texts.end())
        texts.push_back(text);
}

void UIManager::UnregisterText(UIText* text)
{
    texts.erase(std::remove(texts.begin(), texts.end(), text), texts.end());
    if (textFocus == text)
        textFocus = nullptr;
}

bool UIManager::IsOverUI(const math::Vec2& pos)
{
    return IsOverPanels(pos, &UIWidget::HitsClickable);
}

bool UIManager::IsOverBackground(const math::Vec2& pos)
{
    return IsOverPanels(pos, &UIWidget::HitsBackground);
}

bool UIManager::IsOverPanels(const math::Vec2& pos, bool (UIWidget::*hits)(const math::Vec2&))
{
    if (!enabled)
        return false;
    if (captureWidget)
        return true;
    return std::any_of(panels.begin(), panels.end(),
                       [&](UIWidget* panel) { return panel->IsShown() && (panel->*hits)(pos); });
}

UIWidget* UIManager::WidgetAt(const math::Vec2& pos, bool clickableOnly, UIWidget* exclude)
{
    if (!enabled)
        return nullptr;
    if (captureWidget && captureWidget != exclude) {
        UIWidget* found = captureWidget->FindWidgetAt(pos, clickableOnly);
        return found ? found : captureWidget;
    }
    // A panel answers itself when it holds the point and nothing inside it
    // qualifies, unless only clickable widgets count.
    for (size_t i = panels.size(); i-- > 0;) {
        UIWidget* panel = panels[i];
        if (panel == exclude || !panel->IsShown())
            continue;
        if (UIWidget* found = panel->FindWidgetAt(pos, clickableOnly))
            return found;
    }
    return nullptr;
}

void UIManager::RunScript(const std::string& line)
{
    console::Console::Instance().Execute(line);
}

// --- Widget host ------------------------------------------------------------------------

void UIManager::GetScreenRect(math::Vec2& min, math::Vec2& max) const
{
    UIShell::Current().GetScreenRect(min, max);
}

void UIManager::OnWidgetEvent(int32_t event, UIWidget* widget)
{
    if (event >= 0 && event < kEventCount)
        widgetEvents[event + 1].Notify(widget);
}

void UIManager::OnWidgetDestroyed(UIWidget* widget)
{
    widgetEvents[0].Notify(widget);
    // Nothing may keep pointing at it.
    for (UIWidget** slot : {&activeWidget, &navFocus, &popupWidget, &draggedWidget, &captureWidget, &tipWidget,
                            &tipsPanel, &screenPanel})
        if (*slot == widget)
            *slot = nullptr;
    if (textFocus == &widget->text)
        textFocus = nullptr;
    for (std::vector<UIWidget*>& list : pressed)
        list.erase(std::remove(list.begin(), list.end(), widget), list.end());
    panels.erase(std::remove(panels.begin(), panels.end(), widget), panels.end());
}

} // namespace ui
