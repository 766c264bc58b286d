#pragma once
// A screen of the strategy guide: a ".ui" panel driven by a GuideUI kind
// (the table of contents "toc", the page "page", the picture popup "popup",
// and whatever a game registers with Factory). The guide manager makes the
// screens, shows them through Show with a text argument that the kind
// reads, ticks the shown ones and hides a screen once it asks to close.
// Main thread only.
#include <string>

#include "engine/guide/guide_widget_hooks.h"
#include "engine/num/meta_factory.h"

namespace ui {
class UIWidget;
}

namespace guide {

class GuideManager;

class GuideUI {
public:
    using Factory = num::MetaFactory2<GuideUI, GuideManager*, ui::UIWidget*>;

    // The screen kinds by key (case ignored): "toc", "page" and "popup" are
    // registered at first use; a key registered already keeps its kind.
    static Factory& GetFactory();

    GuideUI(GuideManager* manager, ui::UIWidget* panel);
    virtual ~GuideUI();
    GuideUI(const GuideUI&) = delete;
    GuideUI& operator=(const GuideUI&) = delete;

    // --- Virtual operations, in slot order -------------------------------------

    // The kind's factory key.
    virtual std::string GetKind() const = 0;
    // Hooks "exit_btn" to RequestClose.
    virtual void Init();
    // Reset, then Fill; when it fills, the manager shows the screen.
    virtual bool Show(const std::string& argument);
    // The manager hides the screen.
    virtual void Hide();
    virtual void Update(float /*seconds*/) {}
    virtual void Refresh() {}
    virtual void Back() {}
    virtual void Forward() {}
    // The manager hides the screen at its next Update.
    virtual void RequestClose() { closeRequest_ = true; }
    // Loads the content the argument names; false when there is none.
    virtual bool Fill(const std::string& argument) = 0;
    virtual void Reset() { closeRequest_ = false; }

    GuideManager* GetManager() const { return manager_; }
    // Null once the UI manager destroyed it.
    ui::UIWidget* GetPanel() const { return panel_; }
    bool IsCloseRequested() const { return closeRequest_; }
    void SetCloseRequest(bool on) { closeRequest_ = on; }
    // The screen is on the manager's list of shown screens.
    bool IsShown() const;

protected:
    // The panel's widget of that name (depth first, case ignored), or null.
    ui::UIWidget* Find(const std::string& name) const;

    GuideWidgetHooks hooks_;
    GuideManager* manager_;
    ui::UIWidget* panel_;
    ui::UIWidget* exitButton_ = nullptr;
    bool closeRequest_ = false;

private:
    void OnExitClicked(int32_t event, ui::UIWidget* widget);
};

} // namespace guide
