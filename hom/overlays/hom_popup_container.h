#pragma once
// The popup screens of the hidden-object layer and the game: each kind of
// screen is a HOMUIPopup around one engine popup, loaded from its layout and
// registered with the overlay stack's popup registry, and held by name in
// the one HOMPopupContainer, which shows it or, when it is open already and
// may queue, keeps the request until it has closed. Main thread only.
#include <deque>
#include <memory>
#include <string>

#include "engine/num/named_set.h"

namespace gameflow {
class UIPopup;
}

namespace ui {
class UIWidget;
}

namespace hom {

class HOMUIPopup {
public:
    HOMUIPopup() = default;
    virtual ~HOMUIPopup();
    HOMUIPopup(const HOMUIPopup&) = delete;
    HOMUIPopup& operator=(const HOMUIPopup&) = delete;

    // Also the container's key.
    virtual std::string GetName() const = 0;
    virtual std::string GetCloseButtonName() const { return "close_btn"; }
    virtual bool ShowInstantly() { return false; }
    virtual bool HideInstantly() { return false; }
    virtual bool TakesFocus() { return false; }
    virtual bool CanQueue() { return false; }
    // True: the name is the layout path; else "ui/<name>.ui".
    virtual bool UseLayoutName() { return false; }
    virtual bool IsModal() { return false; }
    virtual bool ClosesOnEscape() { return true; }
    virtual void Show(const std::string& text, void* object);
    virtual void Hide();
    virtual void OnHidden() { open = false; }
    virtual gameflow::UIPopup* LoadLayout();
    // Finds the kind's widgets.
    virtual void OnLoaded(ui::UIWidget* root) = 0;
    // Fills the screen; false cancels the show.
    virtual bool OnShow(const std::string& text, void* object) = 0;
    virtual void OnShown() {}
    virtual void Close();
    virtual void Tick(float /*dt*/) {}
    virtual void OnClosed() {}

    // Loads and wires the popup; the container calls it once.
    void Init();
    // Whether it is open: shown, or asked to show. The engine's popup
    // manager can hide every popup at once without a notice (HideAll): an
    // open flag left behind by that counts as hidden from here on.
    bool IsOpen();

    gameflow::UIPopup* popup = nullptr; // the engine's
    ui::UIWidget* panel = nullptr;
    ui::UIWidget* closeButton = nullptr;
    bool open = false;

private:
    static void OnCloseButton(void* self, int32_t event, ui::UIWidget* widget);
    static void OnPanelSettled(void* self, int32_t event, ui::UIWidget* widget);
    static void OnEngineHidden(gameflow::UIPopup* hidden, void* self, void* user);
    static void OnWidgetDestroyed(ui::UIWidget* widget, void* self, void* user);
    static void TickCallback(gameflow::UIPopup* popup, void* self);
    static void ShownCallback(gameflow::UIPopup* popup, void* self);
    static void HideCallback(gameflow::UIPopup* popup, void* self);
    bool subscribed_ = false;
    bool watching_ = false; // the UI manager's widget-destroyed notice
};

class HOMPopupContainer {
public:
    struct Request {
        std::string text;
        void* object = nullptr;
    };
    struct HOMPopupSet {
        std::unique_ptr<HOMUIPopup> popup;
        std::deque<Request> queue; // oldest first
    };

    static HOMPopupContainer& Get();

    // Takes the popup and runs its Init, unless its name is held already
    // (then it is deleted); null is ignored.
    void Register(HOMUIPopup* popup);
    void Show(const std::string& name, const std::string& text, void* object);
    bool ShowNext(const std::string& name);
    HOMUIPopup* Find(const std::string& name) const;
    // The popup of that name and its queue go; a later Register of the name
    // takes a new one.
    void Remove(const std::string& name);
    // Every popup object counts as hidden.
    void Reset();
    void Clear();

private:
    HOMPopupContainer() = default;
    static void ClearAtShutdown();

    num::NamedSet<HOMPopupSet*> sets_{true, true, false};
};

} // namespace hom
