// The UI manager's frame: the tick of the panels with the navigation
// focus, the window cursor, the tooltips and the hover after movers; the
// drawing of the panels; fitting them to the screen; language and font
// changes; and letting go of images only hidden widgets use.
#include <algorithm>

#include "engine/math/screen_metrics.h"
#include "engine/render/fonts/font_manager.h"
#include "engine/res/res_man.h"
#include "engine/ui/screen_variants.h"
#include "engine/ui/sprites/sprite_registry.h"
#include "engine/ui/ui_manager.h"
#include "engine/ui/ui_shell.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/ui_widget.h"
#include "engine/ui/widgets/ui_notifications.h"
#include "engine/util/log.h"
#include "engine/util/profiler.h"

namespace ui {

namespace {

// The first shown widget of the tree with a next link: the widget itself,
// then its children from the top, depth first.
UIWidget* FirstLinked(UIWidget* widget)
{
    if (!widget->IsVisible() || !widget->IsActive())
        return nullptr;
    if (!widget->next.empty())
        return widget;
    UIWidget* found = nullptr;
    widget->VisitChildren(true, [&](UIWidget* child) {
        found = FirstLinked(child);
        return found != nullptr;
    });
    return found;
}

} // namespace

void UIManager::Tick(float dt)
{
    util::ProfileSample sample("UI");
    EventDispatch scope;
    // Log entries handed over from any thread reach the widgets here.
    UINotifications::Get().Update();
    UpdateNavFocus();

    UIShell& shell = UIShell::Current();
    const bool trackCursor = widgetCursors && input::MouseListener::enabled && shell.HasWindowCursors();
    std::string cursorName;
    bool cursorFound = false;
    // Below a shown panel that pauses what lies under it, time stands still.
    bool paused = false;
    ToPanels([&](UIWidget* panel) {
        const bool fullStep = !paused;
        panel->Tick(fullStep ? dt : 0.0f);
        if (!HasPanel(panel) || !panel->IsShown())
            return false; // gone or hidden while it ticked
        if (trackCursor && fullStep && !cursorFound) {
            if (UIWidget* hovered = panel->FindHoveredClickable()) {
                cursorName = hovered->GetCursorName();
                cursorFound = true;
            }
        }
        paused = paused || panel->pausesBelow;
        return false;
    });
    if (trackCursor)
        shell.SetWindowCursor(cursorName);

    TickTooltip(dt);
    if (tipsPanel)
        tipsPanel->Tick(dt);
    if (draggedWidget)
        FontManager::Get().Printf(math::Vec2(0.2f, 0.2f), "%.2f, %.2f", dragStartPos.x, dragStartPos.y);
    if (moversChanged) {
        RefreshHover();
        moversChanged = false;
    }
}

void UIManager::UpdateNavFocus()
{
    if (navFocus && !navFocus->IsShown())
        navFocus = nullptr;
    if (navFocus)
        return;
    ToPanels([&](UIWidget* panel) {
        navFocus = FirstLinked(panel);
        return navFocus != nullptr;
    });
}

void UIManager::RefreshHover()
{
    // Under a blocking widget only selected widgets keep their hover.
    bool blocked = false;
    ToPanels([&](UIWidget* panel) {
        blocked = panel->UpdateMouseOver(blocked) || blocked;
        return false;
    });
}

void UIManager::Render(const math::Vec2& offset, float zoom)
{
    if (!enabled)
        return;
    drawnWidgets = 0;
    drawnPanels = 0;
    util::ProfileSample sample("UI_Render");
    for (size_t i = 0; i < panels.size(); ++i) {
        UIWidget* panel = panels[i];
        if (!panel->IsVisible())
            continue;
        panel->SetRenderTransform(offset, zoom);
        panel->Render(false);
        panel->RenderPost();
        ++drawnPanels;
    }
    if (tipsPanel) {
        tipsPanel->Render(false);
        tipsPanel->RenderPost();
    }
    // Above everything.
    if (draggedWidget)
        draggedWidget->Render(true);
}

// --- Tooltips ---------------------------------------------------------------------------

void UIManager::ChooseTooltip(const std::vector<UIWidget*>& walked)
{
    if (tipWidget && tipsPanel) {
        tipsPanel->VisitChildren(false, [&](UIWidget* tooltip) {
            if (tooltip != tipWidget)
                tooltip->Hide();
            return false;
        });
    }
    UIWidget* const previous = tipWidget;
    const std::string previousText = tipText;
    tipText.clear();
    tipWidget = nullptr;

    for (UIWidget* panel : walked)
        if (HasPanel(panel))
            panel->FireEntering(tipText);

    if (tipsPanel && !tipText.empty()) {
        if (UIWidget* tooltip = tipsPanel->Find(tipText)) {
            tipWidget = tooltip;
            tipTimer.duration = 0.0f;
            tipTimer.remaining = 0.0f;
        }
    }
    if (!tipText.empty() && tipText != previousText) {
        LOG_MSG(util::MSG_COMMENT, "ui_manager")
            << "TIP: new tip set. Name = " << (tipWidget ? tipWidget->GetName() : tipText);
        LOG_MSG(util::MSG_COMMENT, "ui_manager") << "TIP: m_CurTipID = " << tipText;
        if (tipsPanel) {
            LOG_MSG(util::MSG_COMMENT, "ui_manager") << "TIP: tips panel children count = " << tipsPanel->Count();
            LOG_MSG(util::MSG_COMMENT, "ui_manager") << "TIP: tips panel name = " << tipsPanel->GetName();
        } else {
            LOG_MSG(util::MSG_COMMENT, "ui_manager") << "TIP: panel is null!";
        }
    }
    if (tipWidget && tipWidget == previous) {
        tipWidget->Show(); // the same tooltip again: no delay
        return;
    }
    // The earlier tooltip goes, unless a mouse_over took the tips panel away.
    const bool stillThere = previous && tipsPanel &&
                            tipsPanel->VisitChildren(false, [&](UIWidget* tooltip) { return tooltip == previous; });
    if (stillThere)
        previous->Hide();
}

void UIManager::TickTooltip(float dt)
{
    if (!tipWidget)
        return;
    tipTimer.Tick(dt);
    if (!tipTimer.IsExpired())
        return;
    tipWidget->Show();
    tipWidget->FitToText(true);
    // Below right of the pointer, flipped to the other side at the edges.
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    const math::Vec2 gap(kTipOffsetPixels / static_cast<float>(screen.width),
                         kTipOffsetPixels / static_cast<float>(screen.height));
    const math::Vec2 extent = tipWidget->GetSize();
    math::Vec2 at = mousePos + gap;
    if (at.x + extent.x > 1.0f)
        at.x = mousePos.x - extent.x - gap.x;
    if (at.y + extent.y > 1.0f)
        at.y = mousePos.y - extent.y - gap.y;
    at.x = std::max(at.x, 0.0f);
    at.y = std::max(at.y, 0.0f);
    tipWidget->SetLocalPos(at);
}

void UIManager::HideTooltip()
{
    if (tipWidget)
        tipWidget->Hide();
    tipWidget = nullptr;
    tipText.clear();
}

// --- Screen, language and fonts --------------------------------------------------------

void UIManager::FitPanelsToScreen(bool onlyVisible, UIWidget* widget)
{
    // Moving widgets fires their hover events.
    EventDispatch scope;
    math::Vec2 low, high;
    GetScreenRect(low, high);
    if (widget) {
        const UIWidget* parent = widget->GetParent();
        if (parent && !widget->floating) {
            const math::Vec2 parentHigh = parent->GetPos() + parent->GetSize();
            low = math::Vec2(std::max(low.x, parent->GetPos().x), std::max(low.y, parent->GetPos().y));
            high = math::Vec2(std::min(high.x, parentHigh.x), std::min(high.y, parentHigh.y));
        }
        widget->FitToRect(low, high);
    } else {
        ToPanels([&](UIWidget* panel) {
            if (!onlyVisible || panel->IsVisible())
                panel->FitToRect(low, high);
            return false;
        });
    }
    refitted.Notify(this);
}

void UIManager::ResetInput()
{
    ToPanels([](UIWidget* panel) {
        panel->ResetInput();
        return false;
    });
}

void UIManager::ApplyLanguage()
{
    ScreenVariants::Current().ApplyLanguage(language);
    ToPanels([](UIWidget* panel) {
        panel->ReloadLocalizedImages();
        return false;
    });
    if (tipsPanel)
        tipsPanel->ReloadLocalizedImages();
    SpriteRegistry::Current().DropLocalizedPages();
}

void UIManager::ReapplyFonts()
{
    for (UIWidget* panel : panels)
        panel->ApplyFont();
    for (UIText* text : texts)
        text->Relayout(); // looks its font up again
    if (tipsPanel)
        tipsPanel->ApplyFont();
}

void UIManager::RelocaliseAll()
{
    for (UIWidget* panel : panels)
        panel->Relocalise();
    for (UIText* text : texts)
        text->Relayout();
    if (tipsPanel)
        tipsPanel->Relocalise();
}

void UIManager::ReleaseHiddenOnlyImages()
{
    UIWidget::AssetCatalog catalog(true, true, false);
    for (UIWidget* panel : panels)
        panel->CollectAssets(catalog, false);
    for (const auto item : catalog)
        if (item.value->shownUses == 0 && item.value->hiddenUses > 0)
            res::ResMan::Get().ReleaseResource(item.value->name);
}

} // namespace ui
