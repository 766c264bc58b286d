#pragma once
// One popup: a panel of widgets from a layout file that the popup manager
// shows over the screen and hides again, with the panel's own effects or
// the popup animations. The popup wires the panel's close buttons and
// offers small operations that fill its widgets. Only the manager creates
// popups, and it owns them; the panel belongs to the UI manager.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/gameflow/flow_callback.h"
#include "engine/ui/ui_widget.h"

namespace gameflow {

class UIPopupManager;

class UIPopup {
public:
    // Replaces the popup animations of Show or Hide when it answers true.
    using Hook = bool (*)(UIPopup* popup, uint64_t data);

    virtual ~UIPopup() = default;
    UIPopup(const UIPopup&) = delete;
    UIPopup& operator=(const UIPopup&) = delete;

    // The callbacks are those of the request; the popup does not call them.
    virtual void Show(const FlowCallback& callback, bool immediate);
    virtual void Hide(const FlowCallback& callback, bool immediate);
    // Hides a shown root at once.
    virtual void HideNow();
    // Keyboard and pad navigation over the navigation list.
    virtual void Navigate(int32_t horizontal, int32_t vertical, int32_t action);

    const std::string& GetName() const { return name; }
    bool IsVisible() const { return root && root->IsVisible(); }
    ui::UIWidget* FindChild(const std::string& childName) const;

    // A non-null widget makes the popup closable: the back key fires the
    // event on it.
    void SetCloseWidget(ui::UIWidget* widget, int32_t event);
    void SetCloseWidgetByName(const std::string& widgetName);
    void SetChildCallback(const std::string& widgetName, void* object, ui::UIWidget::EventCallback::Function function,
                          int32_t event);
    void SetChildVisible(const std::string& widgetName, bool visible);
    // The text goes to the child named widget name + suffix when the suffix
    // is given and that child exists (the widget's own text is emptied),
    // else to the widget.
    void SetChildText(const std::string& widgetName, const std::u16string& text, const std::string& suffix);
    void AddNavigationWidget(const std::string& widgetName);
    void ClearNavigation() { navigation.clear(); }
    // Clears the selected mark this popup set; with a name and on, marks
    // that widget.
    void SetHighlighted(const std::string& widgetName, bool on);
    // Releasing the widget changes to the state behind a transition and
    // closes this popup once the screen is covered.
    void AddTransitionWidget(const std::string& widgetName, const std::string& state, const std::string& transition,
                             const FlowCallback& before);
    // Through the manager's hide requests while it has a dimmer.
    void Close();

    // --- State; owners set the flags and the layer directly ----------------------

    std::string name;        // the panel's own name once loaded
    std::string layoutKey;   // the registration name as a layout path
    std::string closeWidgetName;
    ui::UIWidget* root = nullptr; // the UI manager's; null when loading failed
    bool backgroundPending = true;
    bool closable = false;
    bool showDuringTransition = false;
    bool modal = false;
    bool modeless = false;   // no dimmer behind it
    bool needsCloseWidget = false;
    std::vector<ui::UIWidget*> navigation;
    int32_t navigationIndex = 0;
    std::vector<ui::UIWidget*> highlighted;
    Hook showHook = nullptr;
    Hook hideHook = nullptr;
    uint64_t showHookData = 0;
    uint64_t hideHookData = 0;
    int32_t layer = 0;
    int32_t queueMode = 0;   // a show request layering holds back: 0 waits, 1 is dropped, 2 never held
    ui::UIWidget* closeWidget = nullptr;
    int32_t closeEvent = ui::kEventLmbRelease;
    bool rootIsPanel = false;

private:
    friend class UIPopupManager;

    // Finds or loads the panel and wires its close buttons; hidden after.
    UIPopup(const std::string& popupName, const std::string& closeName);

    // The first Show beside a dimmer whose clicks close: only the popup's
    // background blocks the pointer, so clicks beside it reach the dimmer.
    void SetUpBackground();
    // A widget tagged as a close button was released.
    void OnCloseButton(int32_t event, ui::UIWidget* widget);
    void OnCloseWidget(int32_t event, ui::UIWidget* widget);
    static void CloseFromTransition(void* popup, void* argument);
};

} // namespace gameflow
