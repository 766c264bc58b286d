#pragma once
// The owner of every popup. Show and hide requests are queued and carried
// out once per frame (shows first, each queue in the order it was asked),
// optionally held back by popup layers; shown popups stand over a shared
// full-screen dimmer that fades in behind them and out once none needs it;
// one popup may be kept in front as the focus popup; the back key closes
// the top popup. The prompt and the Yes/No box are popups of fixed names
// whose buttons answer through the caller's callbacks.
//
// It is the program's popup link (popup_link.h). Process-wide, built on
// first use; it forgets a popup whose panel the UI manager destroys. Main
// thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/gameflow/flow_callback.h"
#include "engine/gameflow/popups/popup_link.h"
#include "engine/gameflow/popups/ui_popup.h"
#include "engine/num/named_set.h"
#include "engine/num/notify_event.h"
#include "engine/ui/ui_widget.h"

namespace gameflow {

class UIPopupManager : public PopupLink {
public:
    // What a show request that layering holds back does.
    enum QueueMode : int32_t { kQueueKeep = 0, kQueueDrop = 1, kQueueNever = 2 };
    // An answer of the prompt or the Yes/No box: called with the event and
    // the pressed widget.
    using Callback = ui::UIWidget::EventCallback;

    static constexpr const char* kPromptName = "Prompt";
    static constexpr const char* kYesNoName = "Yesno";
    static constexpr float kDefaultFadeTime = 0.5f;

    // One queued request.
    struct PopupData {
        std::string name;
        FlowCallback callback;
        bool immediate = false;
        bool takeFocus = false;
        int32_t sequence = 0; // requests run in ascending sequence
        int32_t layer = 0;
        int32_t queueMode = kQueueKeep;
    };

    struct PopupButton {
        std::string popup;
        ui::UIWidget* button = nullptr;
        FlowCallback click;
        FlowCallback result;
    };

    static UIPopupManager& Get();
    // Makes the manager the program's popup link unless one is installed;
    // Disconnect takes it out again.
    static void Connect();
    static void Disconnect();

    ~UIPopupManager() override;

    // --- Popups -------------------------------------------------------------------

    // The popup of that name or layout key, else a new one loaded from it.
    UIPopup* RegisterPopup(const std::string& popupName, const std::string& closeWidgetName);
    // The first popup of that name or layout key (case ignored). With
    // bringToFront it moves to the front of the list; an unknown name with
    // create is registered from "ui/<name>.ui", and with bringToFront also
    // shown at once, without request or dimmer.
    UIPopup* FindPopup(const std::string& popupName, bool bringToFront, bool create);
    UIPopup* FindPopupByRoot(const ui::UIWidget* widget) const;
    // Queues a show for the next Tick unless the popup is shown or asked
    // already; null for a popup without panel and, unless it may, during a
    // change of state.
    UIPopup* ShowPopup(const std::string& popupName, const FlowCallback& callback, bool immediate, bool takeFocus);
    // Queues a hide of a shown popup whose panel is not animating.
    void HidePopup(const std::string& popupName, const FlowCallback& callback, bool immediate);
    // The back key: fires the top closable popup's close widget, or asks to
    // hide it, while dimmer clicks close (or allowClose). True when handled.
    bool CloseTopPopup(bool force, UIPopup** out, bool allowClose);
    bool IsRootMoving(const UIPopup* popup) const;
    // The focus popup, else the shown popup highest in the drawing order.
    UIPopup* GetTopPopup() const;
    void HideAll(bool animated, const FlowCallback& callback);
    // Puts the dimmer and the popups (shown or asked) back on top.
    void RaisePopups();
    // Once: the dimmer panel; ignored while one exists.
    void SetDimmer(const std::string& file, bool clicksClose, float fadeTime);
    // Shown popups (and queued show requests); how many of those shown are
    // modeless goes to `modeless` when given.
    int32_t CountVisible(bool includePending, int32_t* modeless) const;
    // The same over popups whose panel has movers.
    int32_t CountAnimating(bool includePending, int32_t* modeless) const;
    int32_t CountVisibleModal() const;
    // Navigation of the first shown popup in list order.
    virtual void ForwardNavigation(int32_t horizontal, int32_t vertical, int32_t action);

    // --- The prompt and the Yes/No box -----------------------------------------------
    // The texts are text keys or ready text, shown as they are. Null (with
    // a logged error for a box without its widgets) when nothing is shown.

    UIPopup* ShowPrompt(const std::u16string& title, const std::u16string& message, const std::u16string& button,
                        const Callback& callback, bool immediate, bool takeFocus, bool modal);
    UIPopup* ShowYesNo(const std::u16string& question, const Callback& onYes, const Callback& onNo, bool immediate,
                       const std::u16string& yesText, const std::u16string& noText, bool takeFocus, bool modal);

    // --- PopupLink -----------------------------------------------------------------------

    // Carries out the queued requests, keeps the focus popup in front and
    // places or fades the dimmer.
    void Tick() override;
    bool CloseTopPopup() override { return CloseTopPopup(false, nullptr, false); }
    // Releasing the widget runs the click callback and asks for the popup.
    void RegisterPopupButton(ui::UIWidget* button, const std::string& popupName, const FlowCallback& click,
                             const FlowCallback& result) override;
    int32_t CountOpen() const override { return CountVisible(true, nullptr); }
    // Not immediate, taking the focus, modal.
    void ShowPrompt(const std::string& titleKey, const std::string& textKey, const std::string& buttonKey) override;
    bool ShowYesNo(const std::string& textKey, const std::string& yesKey, const std::string& noKey, Answer onYes,
                   void* user) override;

    // --- State ----------------------------------------------------------------------------

    num::NotifyEvent<UIPopup> shown;
    num::NotifyEvent<UIPopup> hidden; // also for a dropped layered request
    num::NotifyEvent<UIPopup> showRequested;
    num::NotifyEvent<UIPopup> hideRequested;
    num::NamedSet<PopupData*> showRequests{true, true, false};
    num::NamedSet<PopupData*> hideRequests{true, true, false};
    std::vector<std::unique_ptr<PopupButton>> buttons;
    std::vector<std::unique_ptr<UIPopup>> popups; // the front is the one brought forward last
    ui::UIWidget* yesButton = nullptr;
    ui::UIWidget* noButton = nullptr;
    ui::UIWidget* yesText = nullptr;
    ui::UIWidget* noText = nullptr;
    Callback yesCallback;
    Callback noCallback;
    Callback promptCallback;
    ui::UIWidget* dimmer = nullptr;
    float dimmerColour[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    float dimmerFadeTime = kDefaultFadeTime;
    UIPopup* focusPopup = nullptr;
    bool dimmerClicksClose = false;
    // Show requests wait for popups of higher layers (the game's policy
    // turns it on).
    bool layering = false;

private:
    UIPopupManager();

    void PerformShowRequests();
    void PerformHideRequests();
    void Open(const PopupData& request);
    void Close(const PopupData& request);
    // The dimmer under the focus popup or the highest shown popup that uses
    // it; faded out and hidden once none does.
    void PlaceDimmer(int32_t shownCount);
    // Faded from its colour's alpha to 0, then hidden.
    void FadeOutDimmer();
    void ReleaseMouseCapture();
    // The request queue as a list in ascending sequence, taken out of the set.
    static std::vector<std::unique_ptr<PopupData>> TakeSorted(num::NamedSet<PopupData*>& requests);
    static int32_t Count(const num::NamedSet<PopupData*>& requests) { return static_cast<int32_t>(requests.Count()); }

    void OnDimmerEvent(int32_t event, ui::UIWidget* widget);
    void OnPopupButton(int32_t event, ui::UIWidget* widget);
    void OnPromptButton(int32_t event, ui::UIWidget* widget);
    void OnYesNoButton(int32_t event, ui::UIWidget* widget);
    // The link's Yes/No answer, as a yes callback.
    static void OnLinkYes(void* self, int32_t event, ui::UIWidget* widget);
    // Drops every pointer to a widget the UI manager destroys.
    static void OnWidgetDestroyed(ui::UIWidget* widget, void* self, void* user);
    void Forget(const ui::UIWidget* widget);

    Answer linkAnswer_ = nullptr;
    void* linkUser_ = nullptr;
};

} // namespace gameflow
