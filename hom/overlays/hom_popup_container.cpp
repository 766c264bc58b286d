/*
 * Connects each popup screen to its engine popup and holds the screens by name, with a queue of
 * waiting requests for each. Register stores a screen and calls Init, which loads the layout and
 * hooks up callbacks that carry the screen's own pointer. Show on the container either shows the
 * screen, queues the request or drops it. An animated close ends in OnPanelSettled, which clears
 * the open flag and asks the container for the next request. The destructor has to undo the hooks,
 * since they would otherwise point at a deleted screen.
 */
#include "hom/overlays/hom_popup_container.h"

#include <algorithm>

#include "engine/app/game_application.h"
#include "engine/gameflow/popups/ui_popup.h"
#include "engine/gameflow/popups/ui_popup_manager.h"
#include "engine/ui/ui_manager.h"
#include "engine/ui/ui_widget.h"
#include "engine/ui/widget_event.h"
#include "engine/util/frame_timer.h"
#include "engine/util/log.h"
#include "hom/overlays/hom_popup_manager.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_popup_container";

} // namespace

// --- HOMUIPopup ----------------------------------------------------------------------------------

HOMUIPopup::~HOMUIPopup()
{
    // The two flags record how far Init got, so a popup that never loaded unsubscribes from
    // nothing.
    if (subscribed_)
        gameflow::UIPopupManager::Get().hidden.Unsubscribe(this);
    if (watching_ && !ui::UIManager::Destroyed())
        ui::UIManager::Get().widgetEvents[0].Unsubscribe(this);
    // OnWidgetDestroyed sets these pointers to null when the widgets die first, so no callback is
    // set on a destroyed widget.
    if (panel)
        panel->SetEventCallback(ui::kEventMoversDone, nullptr, nullptr);
    if (closeButton)
        closeButton->SetEventCallback(ui::kEventLmbRelease, nullptr, nullptr);
}

// The UI manager destroys panels it holds (a screen cleared for another);
// the engine's popup goes with its panel, and this one forgets both.
void HOMUIPopup::OnWidgetDestroyed(ui::UIWidget* widget, void* self, void*)
{
    // The notice arrives for other widgets too, hence the comparisons. The close button can go
    // alone, but the loss of the panel clears all three pointers.
    auto* owner = static_cast<HOMUIPopup*>(self);
    if (widget == owner->closeButton)
        owner->closeButton = nullptr;
    if (widget != owner->panel)
        return;
    owner->panel = nullptr;
    owner->closeButton = nullptr;
    owner->popup = nullptr;
}

void HOMUIPopup::TickCallback(gameflow::UIPopup*, void* self)
{
    static_cast<HOMUIPopup*>(self)->Tick(util::FrameTimer::Instance().SmoothedDelta());
}

void HOMUIPopup::ShownCallback(gameflow::UIPopup*, void* self) { static_cast<HOMUIPopup*>(self)->OnShown(); }

// Hide asks the overlay stack to hide the popup, while Close, reached through this callback, does
// this object's part of the hiding.
void HOMUIPopup::HideCallback(gameflow::UIPopup*, void* self) { static_cast<HOMUIPopup*>(self)->Close(); }

gameflow::UIPopup* HOMUIPopup::LoadLayout()
{
    // A popup named "pause" loads "ui/pause.ui" unless UseLayoutName says that the name is already
    // the path.
    const std::string path = UseLayoutName() ? GetName() : "ui/" + GetName() + ".ui";
    return HOMPopupManager::Get().RegisterUIPopup(path, &TickCallback, &ShownCallback, &HideCallback, this);
}

void HOMUIPopup::Init()
{
    popup = LoadLayout();
    if (!popup) {
        LOG_MSG(util::MSG_ERROR, kLog) << "ERROR!! Unable to load popup " << GetName() << " !!";
        return;
    }
    panel = popup->root;
    if (!panel) {
        LOG_MSG(util::MSG_ERROR, kLog) << "ERROR!! Popup " << GetName() << " does not have a valid panel!!";
        return;
    }
    // Subscribed as soon as the panel is known, because from here on the UI manager may destroy it
    // while this object still points to it.
    ui::UIManager::Get().widgetEvents[0].Subscribe(this, &OnWidgetDestroyed, nullptr);
    watching_ = true;
    if (IsModal())
        popup->modal = true;
    // A layout that needs a close widget but has none cannot be closed this way, even if
    // ClosesOnEscape allows it.
    popup->closable = ClosesOnEscape() && (!popup->needsCloseWidget || popup->closeWidget);
    closeButton = panel->FindChild(GetCloseButtonName());
    if (closeButton)
        closeButton->SetEventCallback(ui::kEventLmbRelease, this, &OnCloseButton);
    OnLoaded(panel);
    gameflow::UIPopupManager::Get().hidden.Subscribe(this, &OnEngineHidden, nullptr);
    subscribed_ = true;
}

void HOMUIPopup::OnCloseButton(void* self, int32_t, ui::UIWidget*) { static_cast<HOMUIPopup*>(self)->Hide(); }

void HOMUIPopup::OnEngineHidden(gameflow::UIPopup* hidden, void* self, void*)
{
    auto* owner = static_cast<HOMUIPopup*>(self);
    // The notice is shared by the engine's popups, so those of other screens are ignored.
    if (hidden != owner->popup)
        return;
    owner->open = false;
    owner->OnClosed();
}

bool HOMUIPopup::IsOpen()
{
    // A popup that was asked to show may not be visible yet. Its name in showRequests keeps it
    // counted as open until then.
    if (open && popup && !popup->IsVisible() && !gameflow::UIPopupManager::Get().showRequests.Has(popup->name))
        OnHidden();
    return open;
}

void HOMUIPopup::Show(const std::string& text, void* object)
{
    // The screen is filled before it is shown, and a refusal leaves the open flag as it was.
    if (!OnShow(text, object))
        return;
    open = HOMPopupManager::Get().ShowUIPopup(GetName(), ShowInstantly(), TakesFocus()) != nullptr;
}

void HOMUIPopup::Hide() { HOMPopupManager::Get().HideUIPopup(GetName(), HideInstantly()); }

void HOMUIPopup::Close()
{
    if (HideInstantly()) {
        open = false;
        return;
    }
    // The popup still counts as open while its panel moves out, so requests made meanwhile can
    // queue.
    if (panel)
        panel->SetEventCallback(ui::kEventMoversDone, this, &OnPanelSettled);
}

void HOMUIPopup::OnPanelSettled(void* self, int32_t, ui::UIWidget* widget)
{
    auto* owner = static_cast<HOMUIPopup*>(self);
    // Movers can also finish with the panel still visible. The hook then stays in place and waits
    // for the end of the hide.
    if (!widget || widget->IsVisible())
        return;
    // This must come before ShowNext: Show on a popup that still counts as open would put the
    // request back at the end of the queue.
    owner->open = false;
    // The hook goes before the next show can set it again.
    widget->SetEventCallback(ui::kEventMoversDone, nullptr, nullptr);
    if (owner->CanQueue())
        HOMPopupContainer::Get().ShowNext(owner->GetName());
}

// --- HOMPopupContainer ---------------------------------------------------------------------------

HOMPopupContainer& HOMPopupContainer::Get()
{
    static HOMPopupContainer made;
    // Every application empties it as it shuts down, not only the first
    // one: a process may run the game more than once, and the next run must
    // not meet the popups of a run that is gone.
    GameApp* app = GameApp::Get();
    // Get runs many times for one application, so the callback is added only if its list does not
    // hold it yet.
    if (app && std::none_of(app->shutdownCallbacks.begin(), app->shutdownCallbacks.end(),
                            [](const GameApp::ShutdownEntry& entry) { return entry.function == &ClearAtShutdown; }))
        app->AddShutdownCallback(&ClearAtShutdown, true);
    return made;
}

void HOMPopupContainer::ClearAtShutdown() { Get().Clear(); }

void HOMPopupContainer::Register(HOMUIPopup* popup)
{
    if (!popup)
        return;
    // Ownership is taken before the name check, so the early return for a name already held
    // deletes the new popup.
    std::unique_ptr<HOMUIPopup> owned(popup);
    const std::string name = popup->GetName();
    if (sets_.Find(name))
        return;
    auto* set = new HOMPopupSet;
    set->popup = std::move(owned);
    // Added before Init, so the popup can already be found by name while it loads.
    sets_.Add(name, set);
    set->popup->Init();
}

HOMUIPopup* HOMPopupContainer::Find(const std::string& name) const
{
    const HOMPopupSet* set = sets_.Find(name);
    return set ? set->popup.get() : nullptr;
}

void HOMPopupContainer::Remove(const std::string& name) { sets_.Remove(name, true); }

void HOMPopupContainer::Show(const std::string& name, const std::string& text, void* object)
{
    HOMPopupSet* set = sets_.Find(name);
    if (!set) {
        LOG_MSG(util::MSG_FATAL, kLog) << "Cannot find " << name << " popup!";
        return;
    }
    HOMUIPopup& popup = *set->popup;
    if (!popup.IsOpen())
        popup.Show(text, object);
    else if (popup.CanQueue())
        set->queue.push_back({text, object});
}

bool HOMPopupContainer::ShowNext(const std::string& name)
{
    HOMPopupSet* set = sets_.Find(name);
    if (!set || !set->popup->CanQueue() || set->queue.empty())
        return false;
    // Copied because pop_front destroys the entry before Show uses it.
    const Request next = set->queue.front();
    set->queue.pop_front();
    Show(name, next.text, next.object);
    // True means that a request was taken from the queue, even if OnShow then refused it.
    return true;
}

void HOMPopupContainer::Reset()
{
    // Only OnHidden runs here; the queues keep their requests.
    for (const auto item : sets_)
        item.value->popup->OnHidden();
}

void HOMPopupContainer::Clear() { sets_.Clear(); }

} // namespace hom
