#pragma once
// The overlay stack: the one owner of every overlay shown above the room.
// Pushed overlays wait as requests until the next tick activates them; the
// stack then opens, ticks, draws and closes them, decides which of them run
// and which wait frozen beneath a blocking one, and is offered every key,
// click, cursor move, hint request and right click before the room.
//
// It also keeps the hidden-object layer's registry of engine popups: named
// records with callbacks, the show and hide calls, and the counts of open,
// blocking and modal popups. While a modal engine popup is visible only
// overlays that run under modal popups tick or take input, and the stack
// takes every input event.
//
// One instance, built at first use, which then answers the shown popups
// of sys_opt/shown_popups.h; main thread only. The class lives in the
// global namespace.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/gameflow/popups/ui_popup_manager.h"
#include "engine/math/vector.h"
#include "engine/num/named_set.h"
#include "engine/num/notify_event.h"
#include "hom/sys_opt/shown_popups.h"

namespace hom {
class HOMOverlay;
}

// A registered engine popup.
struct POPUP_DATA {
    using Callback = void (*)(gameflow::UIPopup* popup, void* data);

    std::string name;
    gameflow::UIPopup* popup = nullptr;
    Callback tick = nullptr;
    Callback show = nullptr;
    Callback hide = nullptr;
    void* data = nullptr;
};

class HOMPopupManager : public hom::ShownPopups {
public:
    // One stack entry: the overlay (owned) and its animation and backdrop
    // specs, each "name" or "name[params]"; empty: none.
    struct OverlayEntry {
        hom::HOMOverlay* overlay = nullptr;
        std::string openAnimation;
        std::string closeAnimation;
        std::string backdrop;
    };
    struct OverlayRequest {
        OverlayEntry entry;
        bool blocking = false;
        bool announced = false; // OverlayAdded has been sent
    };

    static HOMPopupManager& Get();
    ~HOMPopupManager() override;
    HOMPopupManager(const HOMPopupManager&) = delete;
    HOMPopupManager& operator=(const HOMPopupManager&) = delete;

    // --- The stack ----------------------------------------------------------------------
    // Takes the overlay; it is activated by the next Tick.
    void PushOverlay(hom::HOMOverlay* overlay, bool blocking, const std::string& openAnimation,
                     const std::string& closeAnimation, const std::string& backdrop);
    void Tick(float dt);
    // Only the registered popups' frame, for screens that have no overlays
    // (the menus): the front one ticks.
    void TickUIPopups(float dt);
    // Queued requests survive.
    void CloseAll(bool animated);

    // type -1: any; an empty name matches any.
    hom::HOMOverlay* FindOverlay(const std::string& name, int32_t type, const hom::HOMOverlay* exclude) const;
    bool HasOverlay(const std::string& name, bool openedOnly) const;
    bool HasOverlayOfType(const std::vector<int32_t>& types, const hom::HOMOverlay* exclude) const;
    // Bit n for type n.
    bool HasOverlayOfTypeMask(uint32_t mask, const hom::HOMOverlay* exclude) const;
    bool IsAnimating() const;
    bool IsSceneVisible() const;
    bool AllShowHUD() const;
    bool AllShowHUDControls() const;
    bool AllAllowRoomSounds() const;
    void* GetActiveEditor() const;
    bool IsGameBlocked(bool popupsOnly) const;
    bool IsPresenting() const;
    bool IsPopupFree() const { return visiblePopups <= 0; }
    bool IsModalPopupVisible() const { return modalPopups > 0; }
    // The counts as the parts below the stack read them.
    int32_t VisiblePopups() const override { return visiblePopups; }
    bool ModalPopupShown() const override { return IsModalPopupVisible(); }
    bool HasRequests() const { return !requests.empty(); }
    bool HasEntries() const { return !entries.empty(); }
    // The first entry from the top that is opened, visible and not closed.
    hom::HOMOverlay* TopOpened() const;

    // --- Input: true when taken (the room must not see it) ------------------------------
    bool OnKeyDown(int32_t key);
    bool OnClick(const math::Vec2& pos, int32_t flag);
    bool OnButtonClick(int32_t button, const math::Vec2& pos, int32_t flag);
    bool OnPanelClick(const math::Vec2& pos, int32_t flag);
    bool OnMouseMove(const math::Vec2& from, const math::Vec2& to);
    bool OnRightClick();
    // 0 none, 1 given, 3 unavailable.
    int32_t Hint(int32_t arg);

    // --- Drawing, at the game state's scroll offset and zoom -----------------------------
    void Render(const math::Vec2& offset, float zoom);
    void RenderTop(const math::Vec2& offset, float zoom);
    void RenderDebug(const math::Vec2& offset, float zoom);
    void DebugDump();

    // --- Engine popups ---------------------------------------------------------------------
    // Named by the path's part between its first "/" and its last ".".
    gameflow::UIPopup* RegisterUIPopup(const std::string& layoutPath, POPUP_DATA::Callback tick,
                                       POPUP_DATA::Callback show, POPUP_DATA::Callback hide, void* data);
    // Null when the engine refuses the popup.
    gameflow::UIPopup* ShowUIPopup(const std::string& name, bool instant, bool takeFocus);
    bool HideUIPopup(const std::string& name, bool instant);
    gameflow::UIPopup* FindUIPopup(const std::string& name);
    // The engine's one-button prompt, modal.
    gameflow::UIPopup* ShowPromptWide(const std::u16string& title, const std::u16string& message,
                                      const std::u16string& button, const gameflow::UIPopupManager::Callback& callback,
                                      bool immediate, bool takeFocus);
    // The engine's Yes/No box, arguments in its order.
    gameflow::UIPopup* ShowYesNo(const std::string& message, const gameflow::UIPopupManager::Callback& onYes,
                                 const gameflow::UIPopupManager::Callback& onNo, bool immediate,
                                 const std::u16string& yesText, const std::u16string& noText, bool takeFocus,
                                 bool modal);
    gameflow::UIPopup* ShowYesNoWide(const std::u16string& message, const gameflow::UIPopupManager::Callback& onYes,
                                     const gameflow::UIPopupManager::Callback& onNo, bool immediate,
                                     const std::u16string& yesText, const std::u16string& noText, bool takeFocus,
                                     bool modal);
    void OnEnginePopupRegistered(gameflow::UIPopup* popup);
    const POPUP_DATA* FindRecord(const std::string& name) const { return popupRegistry.Find(name); }

    // --- State ---------------------------------------------------------------------------------
    int32_t visiblePopups = 0;
    int32_t openRegisteredPopups = 0;
    int32_t blockingRegisteredPopups = 0;
    int32_t modalPopups = 0;
    int32_t overlayCount = 0;
    int32_t runCount = 0;
    bool anyAnimating = false;
    bool registryChanged = false;
    num::NamedSet<POPUP_DATA*> popupRegistry{false, true, false};
    std::vector<std::unique_ptr<POPUP_DATA>> popupRecords;
    std::vector<OverlayEntry> entries; // the first is the top
    std::vector<std::unique_ptr<OverlayRequest>> requests; // oldest first
    std::vector<hom::HOMOverlay*> deferredDeletes;
    num::NotifyEvent<hom::HOMOverlay> OverlayAdded;
    num::NotifyEvent<hom::HOMOverlay> OverlayOpened;
    num::NotifyEvent<hom::HOMOverlay> OverlayClosing;
    num::NotifyEvent<hom::HOMOverlay> OverlayRemoved;

private:
    HOMPopupManager();
    static void OnEngineRequest(gameflow::UIPopup* popup, void* self, void* user);

    // Counts of the engine's visible (and queued) popups; with a modal one
    // the cursor goes back to the default.
    void CountEnginePopups();
    // The registry's open and blocking counts; with callbacks, each open
    // front popup whose panel is still also ticks.
    void CountRegistered(bool callbacks);
    // Drops the records of popups the engine no longer has.
    void PruneRegistry();
    bool ActivateRequest(OverlayRequest& request);
    void OpenEntry(OverlayEntry& entry);
    // Whether an entry takes input now.
    bool Eligible(const OverlayEntry& entry) const;
    // Steps 2-4 of every input route; `handler` answers an eligible idle entry.
    template <typename Handler> bool Route(bool skipsAnimation, const Handler& handler);
    void MoveToTop(hom::HOMOverlay* overlay);
    void RemoveClosed();
    void DeleteDeferred();

    // While the pass over the entries runs, CloseAll keeps the overlays it
    // takes out here, deleted after the pass: the one ticking is among them.
    bool ticking_ = false;
    std::vector<hom::HOMOverlay*> closedInPass_;
};

namespace hom {

// The engine's one-button prompt with texts in UTF-8.
gameflow::UIPopup* ShowPrompt(const std::string& title, const std::string& message, const std::string& button,
                              const gameflow::UIPopupManager::Callback& callback, bool immediate, bool takeFocus);

} // namespace hom
