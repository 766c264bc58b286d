#pragma once
// The journal screen: the popup "ui/journal.ui" in which the player reads
// the journal. The screen owns a row of tabs (the story tab, and the goals
// tab when the policy object asks for one), switches between them once the
// current tab is not busy, hands the frame's update and drawing to the
// current tab, and offers the developer shortcut that adds every entry.
// One screen per run, made through the policy object at the first ask.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "engine/ui/ui_widget.h"
#include "engine/ui/widget_event.h"

namespace gameflow {
class UIPopup;
}

namespace hom {

class HOMJournalUI;

// A tab of the screen: its page area, its tab button and its close button,
// found by name in the screen's panel.
class HOMJournalTabUI {
public:
    explicit HOMJournalTabUI(ui::UIWidget* panel);
    // Unhooks the buttons it hooked.
    virtual ~HOMJournalTabUI();
    HOMJournalTabUI(const HOMJournalTabUI&) = delete;
    HOMJournalTabUI& operator=(const HOMJournalTabUI&) = delete;

    virtual void Show(const std::string& entryName, int32_t entryIndex);
    virtual void Hide();
    // What the tab holds only while it shows.
    virtual void ReleaseResources(bool /*isCurrent*/) {}
    virtual void Update(float /*dt*/) {}
    virtual void RenderUnder(const math::Vec2& /*pos*/, float /*alpha*/) {}
    virtual void RenderOver(const math::Vec2& /*pos*/, float /*alpha*/) {}
    // Drawn at the helper widget's place among the panel's children.
    virtual void RenderInPanel(const math::Vec2& /*pos*/, float /*alpha*/) {}
    virtual void BindWidgets();
    // A switch to another tab and a close wait while the tab is busy.
    virtual bool IsBusy() { return false; }
    virtual std::string GetScreenName() { return "journal"; }
    virtual std::string GetTabName() { return "journal"; }
    virtual std::string GetButtonName() = 0;
    virtual std::string GetCloseButtonName() = 0;
    virtual std::string GetPageAreaName() = 0;
    virtual bool HidesOwnButton() { return true; }
    // The screen switches to this tab once the current one is not busy.
    virtual void OnTabButton();
    virtual void OnClose();

    ui::UIWidget* GetPanel() const { return panel; }
    ui::UIWidget* GetPageArea() const { return pageArea; }
    ui::UIWidget* GetButton() const { return button; }
    ui::UIWidget* GetCloseButton() const { return closeButton; }

protected:
    // Hooks the widget's left-button release to the member (taking the
    // event and the widget), remembering the widget so that the destructor
    // unhooks it. Nothing for a null widget.
    template <auto Method, typename T> void Hook(ui::UIWidget* widget, T* object)
    {
        if (widget && widget->SetEventCallback<Method>(ui::kEventLmbRelease, object))
            hooked_.push_back(widget);
    }

    ui::UIWidget* panel; // the screen's; not owned
    ui::UIWidget* pageArea = nullptr;
    ui::UIWidget* button = nullptr;
    ui::UIWidget* closeButton = nullptr;

private:
    void OnButtonEvent(int32_t, ui::UIWidget*) { OnTabButton(); }
    void OnCloseEvent(int32_t, ui::UIWidget*) { OnClose(); }

    std::vector<ui::UIWidget*> hooked_;
};

class HOMJournalUI {
public:
    static constexpr const char* kDebugGroup = "Journal";
    static constexpr const char* kAddAllItem = "Add all entries";
    static constexpr int32_t kAddAllId = 9999;

    HOMJournalUI() = default;
    // Deletes the tabs and unhooks the popup and the panel.
    virtual ~HOMJournalUI();
    HOMJournalUI(const HOMJournalUI&) = delete;
    HOMJournalUI& operator=(const HOMJournalUI&) = delete;

    // The one screen, made through the policy object and loaded at the
    // first call; null while journals are off or the policy makes none.
    static HOMJournalUI* Get();
    // The screen when it has been made; never makes it.
    static HOMJournalUI* Existing();
    // Deletes the screen Get made; the next Get makes a new one.
    static void Destroy();
    // Every record of the journal table added to the current journal,
    // then the screen opened.
    static void AddAllEntries(HOMJournalUI* screen);

    virtual void Open(const std::string& entryName, int32_t entryIndex);
    virtual void Close();
    // Ticked by the popup manager while the popup shows.
    virtual void Update(float dt);
    virtual void RenderUnder(const math::Vec2& pos, float alpha);
    virtual void RenderOver(const math::Vec2& pos, float alpha);
    virtual void SetPendingTab(HOMJournalTabUI* tab);
    // Non-zero shows and hides the popup at once, without its animation.
    virtual void SetMode(uint8_t newMode) { mode = newMode; }
    virtual std::string GetLayoutName() { return "journal"; }
    virtual std::string GetCloseSound() { return ""; }
    virtual bool ClosesOnPanelClick() { return true; }
    virtual void Load();
    virtual void CreateTabs();
    virtual void OnTabChanged(HOMJournalTabUI* /*tab*/) {}
    virtual bool ResetsTabOnOpen() { return true; }
    virtual bool ClearsNewOnOpen() { return true; }

    gameflow::UIPopup* GetPopup() const { return popup; }
    ui::UIWidget* GetPanel() const { return panel; }
    HOMJournalTabUI* GetCurrentTab() const { return currentTab; }
    HOMJournalTabUI* GetPendingTab() const { return pendingTab; }
    const std::vector<HOMJournalTabUI*>& GetTabs() const { return tabs; }
    bool IsPanelVisible() const;

protected:
    gameflow::UIPopup* popup = nullptr;
    ui::UIWidget* panel = nullptr; // the popup's root; null when loading failed
    HOMJournalTabUI* currentTab = nullptr;
    HOMJournalTabUI* pendingTab = nullptr;
    uint8_t mode = 0;
    std::vector<HOMJournalTabUI*> tabs; // owned

private:
    static void Tick(gameflow::UIPopup* popup, void* self);
    // The engine hid the popup by itself (the Escape key): the screen
    // closes as its close button closes it.
    static void OnEngineHidden(gameflow::UIPopup* hidden, void* self, void*);
    void OnPanelClick(int32_t event, ui::UIWidget* widget);
    bool DebugMenuOn() const;

    std::string layoutName_; // as Load registered the popup
    bool hookedPanel_ = false;
    bool subscribed_ = false;
    bool open_ = false; // shown by Open, not yet closed
};

// Makes the screen the journal's way to its panel and the game state's way
// to draw it; off puts the do-nothing defaults back.
void InstallJournalScreen(bool on);

} // namespace hom
