/*
 * Ties one popup to one panel and switches that panel on and off. The constructor finds or loads
 * the panel, routes its close buttons here and leaves it hidden; Show and Hide then choose between
 * an instant change, the panel's own effect, a hook and the shared animations. A close button ends
 * in Close, which hands over to the manager's hide queue while a dimmer exists, and the manager
 * calls back into Hide. After a failed load Show and Hide do nothing and child lookups give null.
 */
#include "engine/gameflow/popups/ui_popup.h"

#include "engine/app/game_application.h"
#include "engine/audio/audio.h"
#include "engine/gameflow/game_flow_manager.h"
#include "engine/gameflow/navigation_step.h"
#include "engine/gameflow/popups/ui_popup_animations.h"
#include "engine/gameflow/popups/ui_popup_manager.h"
#include "engine/ui/ui_manager.h"
#include "engine/ui/ui_panel.h"
#include "engine/util/log.h"

namespace gameflow {

namespace {

// Hooks and animations are left out while the program shuts down.
bool AppRunning()
{
    const GameApp* app = GameApp::Get();
    return app && !app->shuttingDown;
}

void PlaySound(const char* sound) { GameFlowManager::Get().GetAudio().PlaySound(sound, 1.0f); }

// "settings" is "ui/settings.ui"; names with a folder or an extension stay.
std::string LayoutPath(const std::string& name)
{
    std::string path = name;
    if (path.find('/') == std::string::npos)
        path = "ui/" + path;
    if (name.find('.') == std::string::npos)
        path += ".ui";
    return path;
}

// The direct child of that name, if any.
ui::UIWidget* DirectChild(ui::UIWidget& parent, const std::string& childName)
{
    ui::UIWidget* child = parent.FindChild(childName);
    return child && child->GetParent() == &parent ? child : nullptr;
}

} // namespace

UIPopup::UIPopup(const std::string& popupName, const std::string& closeName)
    : name(popupName), layoutKey(popupName), closeWidgetName(closeName)
{
    ui::UIManager& manager = ui::UIManager::Get();
    if (!popupName.empty()) {
        layoutKey = LayoutPath(popupName);
        // A panel already loaded under the given name is taken over, and layoutKey goes back to
        // that name. The manager compares requests with both name and layoutKey, so the popup is
        // found by either when the two differ.
        root = manager.FindPanel(popupName);
        if (root)
            layoutKey = popupName;
        else
            root = manager.LoadPanel(layoutKey);
    }
    rootIsPanel = root && root->GetKind() == ui::UIPanelWidget::kKind;
    if (root) {
        name = root->GetName();
        std::vector<ui::UIWidget*> closers;
        root->CollectTagged(closers, "button", "close", true);
        for (ui::UIWidget* closer : closers)
            closer->SetEventCallback<&UIPopup::OnCloseButton>(ui::kEventLmbRelease, this);
        // Unlike a tagged button, this widget closes the popup without giving closeWidget the
        // first say. The root is ruled out, or a release on the panel itself would close it.
        if (!closeWidgetName.empty())
            if (ui::UIWidget* named = root->FindChild(closeWidgetName); named && named != root)
                named->SetEventCallback<&UIPopup::OnCloseWidget>(ui::kEventLmbRelease, this);
    }
    // A panel taken over or just loaded may be visible. A virtual call from a constructor runs
    // this class's own HideNow.
    HideNow();
}

void UIPopup::Show(const FlowCallback& /*callback*/, bool immediate)
{
    if (!root)
        return;
    if (rootIsPanel && !immediate)
        root->Show();
    else
        root->SetVisible(true);
    SetUpBackground();
    ui::UIManager::Get().BringToFront(root);

    bool animated = false;
    if (!immediate && !rootIsPanel && AppRunning())
        animated = (showHook && showHook(this, showHookData)) ||
                   UIPopupAnimations::Get().Play(UIPopupAnimations::kOpening, root, 0.0f, false);
    // An earlier closing animation may have left the root elsewhere, so it goes back to the origin
    // unless a hook or an animation has taken over.
    if (!animated)
        root->SetLocalPos(math::Vec2(0.0f, 0.0f));

    navigationIndex = 0;
    SetHighlighted("", false);
    UIPopupManager::Get().shown.Notify(this);
}

void UIPopup::SetUpBackground()
{
    const UIPopupManager& manager = UIPopupManager::Get();
    // Without a dimmer that closes on clicks, the root blocks the pointer for as long as the
    // background has not been set up. Once it has, backgroundPending is false and the root no
    // longer blocks by itself.
    if (!manager.dimmer || !manager.dimmerClicksClose) {
        root->blockAll = backgroundPending;
        return;
    }
    if (!backgroundPending)
        return;
    backgroundPending = false;
    root->blockAll = false;

    std::vector<ui::UIWidget*> backgrounds;
    root->CollectTagged(backgrounds, "background", "", false);
    if (backgrounds.empty()) {
        // Without tagged backgrounds the choice goes by shape and name. An only child counts if it
        // has an off image; with several children a popup named "shop" tries "shop_bg", then
        // "shopbg". An only child without the image is still tried as "shopbg".
        const bool single = root->Count() == 1;
        ui::UIWidget* only = single ? *root->begin() : nullptr;
        ui::UIWidget* background = only && only->HasStateImage(ui::UIWidget::kSpriteOff) ? only : nullptr;
        if (!background && !single)
            background = DirectChild(*root, name + "_bg");
        if (!background)
            background = DirectChild(*root, name + "bg");
        if (background)
            backgrounds.push_back(background);
    }
    for (ui::UIWidget* background : backgrounds)
        background->blockAll = true;
}

void UIPopup::Hide(const FlowCallback& /*callback*/, bool immediate)
{
    if (!root || !root->IsVisible())
        return;
    SetHighlighted("", false);
    if (immediate) {
        root->SetVisible(false);
    } else if (rootIsPanel) {
        root->Hide();
    } else {
        // The closing animation is played with hideAtEnd, so the root stays visible until its
        // movers have run. It is hidden here only when neither the hook nor an animation took
        // over.
        const bool animated = AppRunning() && ((hideHook && hideHook(this, hideHookData)) ||
                                               UIPopupAnimations::Get().Play(UIPopupAnimations::kClosing, root,
                                                                             0.0f, true));
        if (!animated)
            root->SetVisible(false);
    }
    // With an animation this is sent when the closing starts, not when it ends.
    UIPopupManager::Get().hidden.Notify(this);
}

void UIPopup::HideNow()
{
    if (root && root->IsVisible())
        root->SetVisible(false);
}

void UIPopup::Navigate(int32_t horizontal, int32_t vertical, int32_t action)
{
    if (navigation.empty())
        return;
    ui::UIWidget* widget = StepNavigation(navigation, navigationIndex, vertical);
    if (vertical != 0)
        PlaySound("button_rollover");
    if (!widget)
        return;
    for (ui::UIWidget* entry : navigation)
        if (entry)
            entry->SetMouseState(ui::UIWidget::kMouseNone);
    widget->SetMouseState(ui::UIWidget::kMouseOver);

    if (action == 1) {
        widget->FireEvent(ui::kEventLmbRelease);
        PlaySound("button_press");
    }
    if (horizontal == -1 || horizontal == 1) {
        widget->FireEvent(horizontal == -1 ? ui::kEventLeftKey : ui::kEventRightKey);
        PlaySound("button_rollover");
    }
}

ui::UIWidget* UIPopup::FindChild(const std::string& childName) const
{
    return root ? root->FindChild(childName) : nullptr;
}

void UIPopup::SetCloseWidget(ui::UIWidget* widget, int32_t event)
{
    closeWidget = widget;
    closeEvent = event;
    // Passing null takes the widget away but leaves closable as it was, so a closable popup can
    // still be closed by the back key.
    if (widget)
        closable = true;
}

void UIPopup::SetCloseWidgetByName(const std::string& widgetName)
{
    SetCloseWidget(FindChild(widgetName), ui::kEventLmbRelease);
}

void UIPopup::SetChildCallback(const std::string& widgetName, void* object,
                               ui::UIWidget::EventCallback::Function function, int32_t event)
{
    if (ui::UIWidget* widget = FindChild(widgetName))
        widget->SetEventCallback(event, object, function);
}

void UIPopup::SetChildVisible(const std::string& widgetName, bool visible)
{
    if (ui::UIWidget* widget = FindChild(widgetName))
        widget->SetVisible(visible);
}

void UIPopup::SetChildText(const std::string& widgetName, const std::u16string& text, const std::string& suffix)
{
    ui::UIWidget* widget = FindChild(widgetName);
    if (!widget)
        return;
    // With "btn_ok" and "_txt" this looks for "btn_ok_txt" inside the button. If the lookup gave
    // the widget itself, the new text would be emptied again right after it was set.
    ui::UIWidget* inner = suffix.empty() ? nullptr : widget->FindChild(widgetName + suffix);
    if (inner && inner != widget) {
        inner->SetTextW(text);
        widget->SetText("");
    } else {
        widget->SetTextW(text);
    }
}

void UIPopup::AddNavigationWidget(const std::string& widgetName)
{
    if (ui::UIWidget* widget = FindChild(widgetName))
        navigation.push_back(widget);
}

void UIPopup::SetHighlighted(const std::string& widgetName, bool on)
{
    // Earlier marks go first, so at most one widget is left marked, and an empty name or a false
    // flag is a plain clear.
    for (ui::UIWidget* widget : highlighted) {
        widget->SetSelected(false);
        widget->UpdateMouseOver(false);
    }
    highlighted.clear();
    if (widgetName.empty() || !on)
        return;
    if (ui::UIWidget* widget = FindChild(widgetName)) {
        widget->SetSelected(true);
        widget->UpdateMouseOver(false);
        highlighted.push_back(widget);
    }
}

void UIPopup::AddTransitionWidget(const std::string& widgetName, const std::string& state,
                                  const std::string& transition, const FlowCallback& before)
{
    ui::UIWidget* widget = FindChild(widgetName);
    if (!widget) {
        LOG_MSG(util::MSG_ERROR, "ui_popup") << "No ui Widget " << widgetName << " exists in the pupup " << name;
        return;
    }
    GameFlowManager::Get().GetTransitions().AddWidgetTransition(widget, state, transition, before,
                                                                 FlowCallback{this, &CloseFromTransition});
}

void UIPopup::CloseFromTransition(void* popup, void* /*argument*/) { static_cast<UIPopup*>(popup)->Close(); }

void UIPopup::Close()
{
    // A queued hide reaches the manager's Close, which also restacks the dimmer; the request is
    // dropped while the root has an active mover. Without a dimmer the popup starts hiding within
    // this call.
    if (UIPopupManager::Get().dimmer)
        UIPopupManager::Get().HidePopup(name, FlowCallback(), false);
    else
        Hide(FlowCallback(), false);
}

void UIPopup::OnCloseButton(int32_t /*event*/, ui::UIWidget* widget)
{
    // The close widget gets the first say, so a box can treat a tagged close button as an answer.
    // Firing on the released widget itself is avoided, as that could lead straight back here.
    if (closeWidget && closeWidget != widget && closeWidget->FireEvent(closeEvent))
        return;
    Close();
}

void UIPopup::OnCloseWidget(int32_t /*event*/, ui::UIWidget* /*widget*/) { Close(); }

} // namespace gameflow
