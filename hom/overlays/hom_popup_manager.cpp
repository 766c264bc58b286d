/*
 * Runs a top-first stack of overlays and decides on each tick which of them run, freeze, open,
 * close or leave. Pushed overlays wait in requests; Tick counts the engine's popups, walks entries
 * from the top, removes the closed ones and then lets requests into the stack. Input walks the
 * same list downwards until an overlay takes it, while drawing goes upwards from the topmost
 * opaque overlay. The modal count that Tick stores is what the input routes read between ticks.
 * Overlays are held by raw pointer and freed here, so whoever pushes one must not delete it.
 */
#include "hom/overlays/hom_popup_manager.h"

#include <algorithm>
#include <string>

#include "engine/app/game_application.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "hom/sys_opt/hom_interaction_manager.h"
#include "hom/overlays/hom_overlay.h"
#include "hom/overlays/hom_popup_container.h"

using hom::HOMOverlay;

namespace {

constexpr const char* kLog = "hom_popup_manager";

// Without an application object this answers false, so CloseAll then uses the normal close
// animations.
bool ShuttingDown()
{
    GameApp* app = GameApp::Get();
    return app && app->shuttingDown;
}

} // namespace

HOMPopupManager& HOMPopupManager::Get()
{
    static HOMPopupManager manager;
    return manager;
}

HOMPopupManager::HOMPopupManager()
{
    // Built first, so the engine's manager outlives this one. A popup the
    // engine loads on its own is recorded when it is first asked for.
    gameflow::UIPopupManager::Get().showRequested.Subscribe(this, &OnEngineRequest, nullptr);
    hom::ShownPopups::Install(this);
}

HOMPopupManager::~HOMPopupManager()
{
    // Detached before anything is freed, so neither the engine's event nor the shown-popups hook
    // can reach a half-destroyed manager.
    gameflow::UIPopupManager::Get().showRequested.Unsubscribe(this);
    hom::ShownPopups::Install(nullptr);
    for (OverlayEntry& entry : entries)
        delete entry.overlay;
    // A request still waiting owns its overlay. Once activated, the pointer is copied into entries
    // and the request erased, so an overlay is in one list or the other when this runs.
    for (auto& request : requests)
        delete request->entry.overlay;
    for (HOMOverlay* overlay : deferredDeletes)
        delete overlay;
}

// --- The stack ---------------------------------------------------------------------------------

void HOMPopupManager::PushOverlay(HOMOverlay* overlay, bool blocking, const std::string& openAnimation,
                                  const std::string& closeAnimation, const std::string& backdrop)
{
    // A null overlay is dropped without an event or a change to the counts.
    if (!overlay)
        return;
    auto request = std::make_unique<OverlayRequest>();
    request->entry = {overlay, openAnimation, closeAnimation, backdrop};
    request->blocking = blocking;
    request->announced = true;
    requests.push_back(std::move(request));
    // Both counts are raised early so that readers notice the push before the next tick. Tick then
    // overwrites them: runCount with the overlays that ran, overlayCount with the size of entries,
    // which leaves out requests still waiting.
    ++overlayCount;
    if (blocking)
        ++runCount;
    OverlayAdded.Notify(overlay);
}

// Reached from ActivateRequest, or from Tick when an entry that was added unopened runs for the
// first time. Listeners hear OverlayOpened before Open is called.
void HOMPopupManager::OpenEntry(OverlayEntry& entry)
{
    OverlayOpened.Notify(entry.overlay);
    entry.overlay->Open(entry.openAnimation, entry.backdrop);
}

void HOMPopupManager::CountEnginePopups()
{
    // The engine's total includes popups that let input through, and those are subtracted: 3
    // visible with 1 passing input gives visiblePopups 3 and modalPopups 2.
    int32_t passInput = 0;
    visiblePopups = gameflow::UIPopupManager::Get().CountVisible(true, &passInput);
    modalPopups = visiblePopups - passInput;
}

void HOMPopupManager::TickUIPopups(float dt)
{
    if (dt > 0.0f)
        CountRegistered(true);
}

void HOMPopupManager::Tick(float dt)
{
    // Cleared before the popup callbacks run, so a registration made anywhere in this tick is
    // still seen after the pass.
    registryChanged = false;
    // Popup callbacks come before the engine count, so a popup that one of them shows or hides
    // already affects which overlays run in this pass.
    if (dt > 0.0f)
        CountRegistered(true);
    CountEnginePopups();
    const bool modal = modalPopups > 0;
    if (modal)
        hom::HOMInteractionManager::Get().SetDefaultCursor(true, false);

    // Rebuilt from nothing by the pass, which also discards the early increment made by
    // PushOverlay.
    runCount = 0;
    anyAnimating = false;
    bool frozenBelow = false;
    bool holdRequests = false;
    std::vector<HOMOverlay*> toFront;
    // Index-based: an overlay's own calls may not touch the list, but the
    // entries are read afresh each step all the same.
    ticking_ = true;
    for (size_t i = 0; i < entries.size(); ++i) {
        OverlayEntry& entry = entries[i];
        HOMOverlay* overlay = entry.overlay;
        if (overlay->closed || !overlay->visible)
            continue;
        // Three conditions must hold: time moves forward, no modal popup stands in the way, and
        // nothing above blocks unless this overlay is busy. With A on top blocking, B busy and C
        // not, A and B tick while C gets TickFrozen.
        const bool runs = dt > 0.0f && (!modal || overlay->RunsUnderModalPopup()) &&
                          (!frozenBelow || overlay->IsBusy());
        // A frozen overlay skips the rest of the loop body. It is therefore not opened, its close
        // request waits, and it does not freeze the entries below it, even if it would block them
        // when running.
        if (!runs) {
            overlay->TickFrozen();
            if (overlay->WantsFront())
                toFront.push_back(overlay);
            continue;
        }
        // Entries appended to the bottom without being opened get their opening here, at the first
        // tick in which they may run.
        if (!overlay->opened)
            OpenEntry(entry);
        overlay->Tick(dt);
        ++runCount;
        // Its tick closed every overlay (CloseAll): nothing is left to run.
        if (i >= entries.size() || entries[i].overlay != overlay)
            break;
        // A running overlay of this kind keeps all waiting requests out of the stack for this
        // tick.
        if (overlay->ClosesOthers())
            holdRequests = true;
        // The request stays pending while the overlay is not ready or an animation is playing, and
        // is tested again on the next tick in which it runs.
        if (overlay->closeRequested) {
            if (overlay->ReadyToClose() && !overlay->closed && overlay->animState == HOMOverlay::kIdle) {
                OverlayClosing.Notify(overlay);
                overlay->Close(entries[i].closeAnimation);
            }
        } else if (overlay->WantsFront()) {
            toFront.push_back(overlay);
        }
        if (overlay->BlocksBelow())
            frozenBelow = true;
        // Read after the close step, so a state change made by Close counts in the same tick.
        if (overlay->animState != HOMOverlay::kIdle)
            anyAnimating = true;
    }
    // Reordering waits until the pass is over, because moving entries during it would make the
    // index skip or repeat overlays. The last one collected ends on top: from A, B, C with B and C
    // asking, the order becomes B, A, C and then C, B, A.
    for (HOMOverlay* overlay : toFront)
        MoveToTop(overlay);
    ticking_ = false;
    // Overlays taken out by CloseAll during the pass can be freed now that none of their methods
    // is on the call stack. toFront may still have named some of them, which is harmless because
    // MoveToTop only compares pointers.
    for (HOMOverlay* overlay : closedInPass_)
        delete overlay;
    closedInPass_.clear();

    // Popups registered during the pass are counted now. Callbacks stay off, since the popups have
    // had their frame already.
    if (registryChanged) {
        registryChanged = false;
        CountEnginePopups();
        CountRegistered(false);
    }
    // A paused tick ends here: closed overlays stay listed and requests keep waiting. Written as a
    // negation, the test also stops on NaN.
    if (!(dt > 0.0f))
        return;
    // Closed entries leave before requests are tried, so a new overlay entering an emptied stack
    // finds itself alone and opens at once.
    RemoveClosed();
    if (!holdRequests) {
        // The index moves on only past a refused request, because erasing an accepted one brings
        // the next to the same place. Each request is a separate heap object, so a listener that
        // pushes another overlay may grow the vector without moving the one being activated.
        for (size_t i = 0; i < requests.size();) {
            const bool closesOthers = requests[i]->entry.overlay->ClosesOthers();
            if (!ActivateRequest(*requests[i])) {
                ++i;
                continue;
            }
            requests.erase(requests.begin() + static_cast<std::ptrdiff_t>(i));
            // Nothing else may enter in the same tick after an overlay that closes others.
            if (closesOthers)
                break;
        }
    }
    overlayCount = static_cast<int32_t>(entries.size());
    DeleteDeferred();
}

void HOMPopupManager::MoveToTop(HOMOverlay* overlay)
{
    const auto found =
        std::find_if(entries.begin(), entries.end(), [overlay](const OverlayEntry& e) { return e.overlay == overlay; });
    // Rotating the range up to and including the found entry puts it first and keeps the order of
    // the rest. An overlay no longer in the stack is ignored.
    if (found != entries.end())
        std::rotate(entries.begin(), found, found + 1);
}

void HOMPopupManager::RemoveClosed()
{
    // Walks backwards so that an erase shifts only entries already visited. Listeners are told
    // while the entry is still listed and the overlay still exists.
    for (size_t i = entries.size(); i-- > 0;) {
        HOMOverlay* overlay = entries[i].overlay;
        if (!overlay->closed)
            continue;
        OverlayRemoved.Notify(overlay);
        entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(i));
        // An overlay that cannot be deleted yet leaves the stack but stays owned by
        // deferredDeletes, which is polled at the end of each tick with positive time.
        if (overlay->CanDelete())
            delete overlay;
        else
            deferredDeletes.push_back(overlay);
    }
}

void HOMPopupManager::DeleteDeferred()
{
    for (size_t i = deferredDeletes.size(); i-- > 0;) {
        if (!deferredDeletes[i]->CanDelete())
            continue;
        delete deferredDeletes[i];
        deferredDeletes.erase(deferredDeletes.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

// Returns false when the request has to wait. The first attempt closes whatever conflicts, and the
// caller keeps the request for a later tick, when those overlays no longer count if they are
// closed by then.
bool HOMPopupManager::ActivateRequest(OverlayRequest& request)
{
    HOMOverlay* overlay = request.entry.overlay;
    const bool closesOthers = overlay->ClosesOthers();
    if (closesOthers || overlay->ReplacesSameType()) {
        bool conflicted = false;
        for (OverlayEntry& entry : entries) {
            HOMOverlay* other = entry.overlay;
            // An overlay that closes others conflicts with every entry not yet closed, one that
            // replaces its own type only with entries of equal type.
            if (other->closed || (!closesOthers && other->type != overlay->type))
                continue;
            conflicted = true;
            if (other->opened) {
                OverlayClosing.Notify(other);
                other->CloseNow();
            } else {
                // Never opened, so it is only marked; no OverlayClosing is sent and RemoveClosed
                // collects it.
                other->closed = true;
            }
        }
        if (conflicted)
            return false;
    }
    if (!request.announced)
        OverlayAdded.Notify(overlay);
    // A blocking overlay goes on top and opens at once. Any other goes to the bottom and opens now
    // only if it asks to or is alone; otherwise Tick opens it.
    if (request.blocking) {
        entries.insert(entries.begin(), request.entry);
        OpenEntry(entries.front());
        return true;
    }
    entries.push_back(request.entry);
    if (overlay->OpensImmediately() || entries.size() == 1)
        OpenEntry(entries.back());
    return true;
}

// With animation, overlays start closing and stay in the stack until later ticks remove them.
// Without it, entries is empty on return and every overlay in it is freed, or handed to the
// running pass to free.
void HOMPopupManager::CloseAll(bool animated)
{
    if (animated) {
        // Hide callbacks run before the engine hides its popups, while each popup is still
        // visible. The loop walks popupRecords directly, so a callback must not add or drop
        // records.
        for (const auto& record : popupRecords)
            if (record->hide && record->popup && record->popup->IsVisible())
                record->hide(record->popup, record->data);
    }
    gameflow::UIPopupManager::Get().HideAll(animated, gameflow::FlowCallback());
    if (!animated)
        hom::HOMPopupContainer::Get().Reset();
    const bool shuttingDown = ShuttingDown();
    for (OverlayEntry& entry : entries) {
        HOMOverlay* overlay = entry.overlay;
        // Unopened overlays and those in mid-animation get no Close call; on the instant path they
        // are still removed below.
        if (!overlay->opened || overlay->animState != HOMOverlay::kIdle)
            continue;
        if (animated)
            OverlayClosing.Notify(overlay);
        overlay->Close(shuttingDown ? std::string() : entry.closeAnimation);
    }
    if (animated)
        return;
    // Taken out first: a listener that asks the stack sees it without them.
    std::vector<OverlayEntry> gone;
    gone.swap(entries);
    for (OverlayEntry& entry : gone) {
        OverlayRemoved.Notify(entry.overlay);
        // Called from inside an overlay's tick, this must not free the overlay whose code is still
        // running, so Tick deletes it after the pass.
        if (ticking_)
            closedInPass_.push_back(entry.overlay);
        else
            delete entry.overlay;
    }
}

// --- Queries -----------------------------------------------------------------------------------

HOMOverlay* HOMPopupManager::FindOverlay(const std::string& name, int32_t type, const HOMOverlay* exclude) const
{
    // Entries are searched from the top, so the topmost match wins. Overlays still waiting in
    // requests are not found, and any negative type matches all types.
    for (const OverlayEntry& entry : entries) {
        const HOMOverlay* overlay = entry.overlay;
        if (overlay->closed || overlay == exclude || (type >= 0 && overlay->type != type))
            continue;
        if (name.empty() || util::EqualsNoCase(overlay->name, name))
            return entry.overlay;
    }
    return nullptr;
}

bool HOMPopupManager::HasOverlay(const std::string& name, bool openedOnly) const
{
    // Unlike in FindOverlay, an empty name is no wildcard here; it is compared like any other.
    return std::any_of(entries.begin(), entries.end(), [&](const OverlayEntry& entry) {
        const HOMOverlay* overlay = entry.overlay;
        return !overlay->closed && (!openedOnly || overlay->opened) && util::EqualsNoCase(overlay->name, name);
    });
}

bool HOMPopupManager::HasOverlayOfType(const std::vector<int32_t>& types, const HOMOverlay* exclude) const
{
    // Types {2, 5} give 4 + 32 = 36. Types outside 0 to 31 have no bit and are dropped, and an
    // empty list gives 0, which matches nothing.
    uint32_t mask = 0;
    for (int32_t type : types)
        if (type >= 0 && type < 32)
            mask |= 1u << type;
    return HasOverlayOfTypeMask(mask, exclude);
}

bool HOMPopupManager::HasOverlayOfTypeMask(uint32_t mask, const HOMOverlay* exclude) const
{
    return std::any_of(entries.begin(), entries.end(), [&](const OverlayEntry& entry) {
        const HOMOverlay* overlay = entry.overlay;
        // The range test has to come before the shift, since shifting by a negative count or by 32
        // and more is undefined.
        return !overlay->closed && overlay != exclude && overlay->type >= 0 && overlay->type < 32 &&
               (mask & (1u << overlay->type)) != 0;
    });
}

bool HOMPopupManager::IsAnimating() const
{
    // An idle overlay that holds scripts counts as animating too, which IsPresenting does not
    // consider.
    return std::any_of(entries.begin(), entries.end(), [](const OverlayEntry& entry) {
        return !entry.overlay->closed && (entry.overlay->animState != HOMOverlay::kIdle || entry.overlay->HoldsScripts());
    });
}

bool HOMPopupManager::IsSceneVisible() const
{
    // An empty stack answers true, and an entry that has not opened yet hides nothing.
    return std::all_of(entries.begin(), entries.end(), [](const OverlayEntry& entry) {
        return entry.overlay->closed || !entry.overlay->opened || entry.overlay->IsSeeThrough();
    });
}

bool HOMPopupManager::AllShowHUD() const
{
    // Entries that are not opened yet have a say here, unlike in IsSceneVisible; only closed ones
    // are passed over.
    return std::all_of(entries.begin(), entries.end(),
                       [](const OverlayEntry& e) { return e.overlay->closed || e.overlay->ShowsHUD(); });
}

bool HOMPopupManager::AllShowHUDControls() const
{
    return std::all_of(entries.begin(), entries.end(),
                       [](const OverlayEntry& e) { return e.overlay->closed || e.overlay->ShowsHUDControls(); });
}

bool HOMPopupManager::AllAllowRoomSounds() const
{
    return std::all_of(entries.begin(), entries.end(),
                       [](const OverlayEntry& e) { return e.overlay->closed || e.overlay->AllowsRoomSounds(); });
}

void* HOMPopupManager::GetActiveEditor() const
{
    // The topmost opened, idle overlay with an editor supplies it; those without one are skipped.
    for (const OverlayEntry& entry : entries) {
        HOMOverlay* overlay = entry.overlay;
        if (overlay->closed || overlay->animState != HOMOverlay::kIdle || !overlay->opened)
            continue;
        if (void* editor = overlay->GetEditor())
            return editor;
    }
    return nullptr;
}

bool HOMPopupManager::IsGameBlocked(bool popupsOnly) const
{
    // This branch asks the engine afresh, whereas the one below relies on the stored modalPopups.
    if (popupsOnly) {
        int32_t passInput = 0;
        return gameflow::UIPopupManager::Get().CountVisible(true, &passInput) > passInput;
    }
    return modalPopups > 0 ||
           std::any_of(entries.begin(), entries.end(), [](const OverlayEntry& e) { return e.overlay->BlocksBelow(); });
}

bool HOMPopupManager::IsPresenting() const
{
    int32_t passInput = 0;
    if (gameflow::UIPopupManager::Get().CountAnimating(true, &passInput) > passInput)
        return true;
    return std::any_of(entries.begin(), entries.end(),
                       [](const OverlayEntry& e) { return e.overlay->animState != HOMOverlay::kIdle; });
}

HOMOverlay* HOMPopupManager::TopOpened() const
{
    for (const OverlayEntry& entry : entries)
        if (entry.overlay->opened && entry.overlay->visible && !entry.overlay->closed)
            return entry.overlay;
    return nullptr;
}

// --- Input ---------------------------------------------------------------------------------------

bool HOMPopupManager::Eligible(const OverlayEntry& entry) const
{
    const HOMOverlay* overlay = entry.overlay;
    return overlay->opened && overlay->visible && (modalPopups <= 0 || entry.overlay->RunsUnderModalPopup());
}

// Offers an event to eligible entries from the top down until one takes it; a handler that returns
// false passes it to the entry below.
template <typename Handler> bool HOMPopupManager::Route(bool skipsAnimation, const Handler& handler)
{
    // While an overlay waits to enter, input is swallowed, so a second click cannot reach the room
    // before the first click's overlay appears.
    if (!requests.empty())
        return true;
    // The size is read again at each step and the overlay is not touched after its handler
    // returns, so a handler that empties the stack simply ends the loop.
    for (size_t i = 0; i < entries.size(); ++i) {
        if (!Eligible(entries[i]))
            continue;
        HOMOverlay* overlay = entries[i].overlay;
        // An animating overlay takes the event without seeing it. The three click routes also cut
        // the animation short; keys, cursor moves and right clicks do not.
        if (overlay->animState != HOMOverlay::kIdle) {
            if (skipsAnimation)
                overlay->SkipAnimation();
            return true;
        }
        if (handler(overlay))
            return true;
    }
    return modalPopups > 0;
}

bool HOMPopupManager::OnKeyDown(int32_t key)
{
    constexpr int32_t kEscape = 27;
    // The engine's top popup gets Escape first, even while requests wait. Overlays see the key
    // only if no popup was closed.
    if (key == kEscape && gameflow::UIPopupManager::Get().CloseTopPopup())
        return true;
    return Route(false, [key](HOMOverlay* overlay) { return overlay->OnKeyDown(key); });
}

bool HOMPopupManager::OnClick(const math::Vec2& pos, int32_t flag)
{
    return Route(true, [&](HOMOverlay* overlay) { return overlay->OnClick(pos, flag); });
}

bool HOMPopupManager::OnButtonClick(int32_t button, const math::Vec2& pos, int32_t flag)
{
    return Route(true, [&](HOMOverlay* overlay) { return overlay->OnButtonClick(button, pos, flag); });
}

bool HOMPopupManager::OnPanelClick(const math::Vec2& pos, int32_t flag)
{
    return Route(true, [&](HOMOverlay* overlay) { return overlay->OnPanelClick(pos, flag); });
}

bool HOMPopupManager::OnMouseMove(const math::Vec2& from, const math::Vec2& to)
{
    return Route(false, [&](HOMOverlay* overlay) { return overlay->OnMouseMove(from, to); });
}

bool HOMPopupManager::OnRightClick()
{
    return Route(false, [](HOMOverlay* overlay) { return overlay->OnRightClick(); });
}

// Follows the same order as Route but answers with a code: the first nonzero one from the top
// wins, and an animating overlay stops the search with 3.
int32_t HOMPopupManager::Hint(int32_t arg)
{
    if (!requests.empty())
        return 0;
    for (const OverlayEntry& entry : entries) {
        if (!Eligible(entry))
            continue;
        if (entry.overlay->animState != HOMOverlay::kIdle)
            return 3;
        if (const int32_t code = entry.overlay->Hint(arg))
            return code;
    }
    return modalPopups > 0 ? 3 : 0;
}

// --- Drawing -------------------------------------------------------------------------------------

void HOMPopupManager::Render(const math::Vec2& offset, float zoom)
{
    // Needed before the subtraction below, which would wrap around for an empty list.
    if (entries.empty())
        return;
    // Finds the topmost opaque overlay, as everything beneath it is covered. With a see-through
    // entry 0 and an opaque entry 1 out of four, entries 1 and 0 are drawn and 2 and 3 skipped. If
    // none is opaque, drawing starts at the bottom.
    size_t start = entries.size() - 1;
    for (size_t i = 0; i < entries.size(); ++i) {
        HOMOverlay* overlay = entries[i].overlay;
        if (!overlay->closed && overlay->opened && overlay->visible && !overlay->IsSeeThrough()) {
            start = i;
            break;
        }
    }
    // Counts down from start to 0, bottom to top, so higher overlays paint over lower ones; the
    // decrement inside the test keeps the unsigned index from wrapping.
    for (size_t i = start + 1; i-- > 0;) {
        HOMOverlay* overlay = entries[i].overlay;
        if (overlay->closed || !overlay->opened || !overlay->visible)
            continue;
        overlay->RenderBackdrop(offset, zoom);
        overlay->Render(offset, zoom);
    }
}

void HOMPopupManager::RenderTop(const math::Vec2& offset, float zoom)
{
    for (const OverlayEntry& entry : entries)
        if (entry.overlay->opened && !entry.overlay->closed) {
            entry.overlay->RenderTop(offset, zoom);
            return;
        }
}

void HOMPopupManager::RenderDebug(const math::Vec2& offset, float zoom)
{
    for (const OverlayEntry& entry : entries)
        if (entry.overlay->opened && !entry.overlay->closed) {
            entry.overlay->RenderDebug(offset, zoom);
            return;
        }
}

void HOMPopupManager::DebugDump()
{
    std::string title = " START OVERLAY DEBUG INFO";
    title.resize(83, ' ');
    LOG_MSG(util::MSG_COMMENT, kLog) << std::string(80, '-');
    LOG_MSG(util::MSG_COMMENT, kLog) << title;
    LOG_MSG(util::MSG_COMMENT, kLog) << " ";
    LOG_MSG(util::MSG_COMMENT, kLog) << "ACTIVE OVERLAYS : " << entries.size();
    for (const OverlayEntry& entry : entries) {
        entry.overlay->DebugDump();
        LOG_MSG(util::MSG_COMMENT, kLog) << " ";
    }
    LOG_MSG(util::MSG_COMMENT, kLog) << " ";
}
