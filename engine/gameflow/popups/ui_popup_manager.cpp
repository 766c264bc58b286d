/*
 * Owns the popups and turns requests to show or hide them into changes made once per frame.
 * ShowPopup queues a popup that is not yet visible and HidePopup one that is; Tick carries out the
 * shows, then the hides, with Open and Close arranging the dimmer, the stacking and the focus
 * around the popup's own Show and Hide. The popup list also serves as an order: ShowPopup moves a
 * known popup to its front, and Close and ForwardNavigation search from there. The widgets belong
 * to the UI manager, so Forget drops the pointers to each one that is destroyed.
 */
#include "engine/gameflow/popups/ui_popup_manager.h"

#include <strings.h>

#include <algorithm>

#include "engine/gameflow/game_flow_manager.h"
#include "engine/math/colour.h"
#include "engine/ui/ui_manager.h"
#include "engine/util/log.h"

namespace gameflow {

namespace {

bool SameName(const std::string& a, const std::string& b) { return strcasecmp(a.c_str(), b.c_str()) == 0; }

// A popup in its closing animation still counts as shown, since its root stays visible until the
// queued hide runs.
bool IsShown(const UIPopup& popup) { return popup.root && popup.root->IsVisible(); }

} // namespace

UIPopupManager& UIPopupManager::Get()
{
    static UIPopupManager manager;
    return manager;
}

void UIPopupManager::Connect()
{
    if (!Installed())
        Install(&Get());
}

void UIPopupManager::Disconnect()
{
    if (Installed() == &Get())
        Install(nullptr);
}

UIPopupManager::UIPopupManager()
{
    ui::UIManager::Get().widgetEvents[0].Subscribe(this, &OnWidgetDestroyed, nullptr);
}

UIPopupManager::~UIPopupManager()
{
    if (Installed() == this)
        Install(nullptr);
    // At program end the UI manager may be gone before this object, and only a living one can be
    // unsubscribed from.
    if (!ui::UIManager::Destroyed())
        ui::UIManager::Get().widgetEvents[0].Unsubscribe(this);
}

// --- Popups --------------------------------------------------------------------------

UIPopup* UIPopupManager::RegisterPopup(const std::string& popupName, const std::string& closeWidgetName)
{
    for (const auto& popup : popups)
        if (SameName(popup->name, popupName) || SameName(popup->layoutKey, popupName))
            return popup.get();
    // make_unique cannot reach the private constructor, which is open to this class as a friend.
    // The popup is kept even if its panel failed to load; its root is then null and ShowPopup
    // refuses it.
    popups.push_back(std::unique_ptr<UIPopup>(new UIPopup(popupName, closeWidgetName)));
    return popups.back().get();
}

UIPopup* UIPopupManager::FindPopup(const std::string& popupName, bool bringToFront, bool create)
{
    const auto found = std::find_if(popups.begin(), popups.end(), [&](const auto& popup) {
        return SameName(popup->name, popupName) || SameName(popup->layoutKey, popupName);
    });
    if (found != popups.end()) {
        // The pointer is taken before the rotation, after which found refers to another element.
        // Rotating [A, B, C] for C gives [C, A, B], so the others keep their order.
        UIPopup* popup = found->get();
        if (bringToFront)
            std::rotate(popups.begin(), found, found + 1);
        return popup;
    }
    if (!create)
        return nullptr;
    // "shop" is registered as "ui/shop.ui". If that layout is already registered but its panel has
    // another name, the search above misses it, and RegisterPopup still finds it by layoutKey
    // instead of making a second popup.
    UIPopup* popup = RegisterPopup("ui/" + popupName + ".ui", "closebutton");
    if (bringToFront)
        popup->Show(FlowCallback(), false);
    return popup;
}

UIPopup* UIPopupManager::FindPopupByRoot(const ui::UIWidget* widget) const
{
    for (const auto& popup : popups)
        if (popup->root == widget)
            return popup.get();
    return nullptr;
}

UIPopup* UIPopupManager::ShowPopup(const std::string& popupName, const FlowCallback& callback, bool immediate,
                                   bool takeFocus)
{
    UIPopup* popup = FindPopup(popupName, true, true);
    if (!popup || !popup->root)
        return nullptr;
    if (GameFlowManager::Get().IsChanging() && !popup->showDuringTransition)
        return nullptr;
    // Asking again for a popup that is visible or already queued changes nothing: the second
    // callback is dropped, and the popup is returned all the same.
    if (!popup->root->IsVisible() && !showRequests.Has(popup->name)) {
        // The number of requests already waiting becomes the sequence, so the third one gets 2.
        // Layer and queue mode are taken as they stand now; changing them on the popup later does
        // not affect this request.
        auto* request = new PopupData{popup->name, callback, immediate, takeFocus, Count(showRequests), popup->layer,
                                      popup->queueMode};
        showRequests.Add(popup->name, request);
        showRequested.Notify(popup);
    }
    return popup;
}

void UIPopupManager::HidePopup(const std::string& popupName, const FlowCallback& callback, bool immediate)
{
    UIPopup* popup = FindPopup(popupName, false, false);
    if (!popup)
        return;
    // While the root has an active mover the request is dropped, not kept for later. The focus
    // below is given up in either case.
    if (IsShown(*popup) && !popup->root->HasActiveMover() && !hideRequests.Has(popup->name)) {
        auto* request = new PopupData{popup->name, callback, immediate, false, Count(hideRequests), popup->layer,
                                      popup->queueMode};
        hideRequests.Add(popup->name, request);
        hideRequested.Notify(popup);
    }
    if (popup == focusPopup)
        focusPopup = nullptr;
}

bool UIPopupManager::IsRootMoving(const UIPopup* popup) const
{
    return popup && popup->root && popup->root->HasMovers();
}

UIPopup* UIPopupManager::GetTopPopup() const
{
    if (focusPopup)
        return focusPopup;
    const ui::UIManager& manager = ui::UIManager::Get();
    UIPopup* top = nullptr;
    int32_t topIndex = -1;
    for (const auto& popup : popups) {
        if (!IsShown(*popup))
            continue;
        const int32_t index = manager.PanelIndex(popup->root);
        if (index > topIndex) {
            topIndex = index;
            top = popup.get();
        }
    }
    return top;
}

// --- The frame ----------------------------------------------------------------------

void UIPopupManager::Tick()
{
    // Shows go before hides, so when one popup replaces another the new one is already visible by
    // the time Close looks at which popups remain.
    if (showRequests.Count() > 0)
        PerformShowRequests();
    if (hideRequests.Count() > 0)
        PerformHideRequests();

    ui::UIManager& manager = ui::UIManager::Get();
    // The focus popup is put back on top whenever another panel has risen above it, including a
    // popup just opened without taking the focus.
    if (focusPopup && focusPopup->root && manager.TopPanel(true) != focusPopup->root)
        manager.BringToFront(focusPopup->root);

    const int32_t shownCount = CountVisible(false, nullptr);
    if (dimmer && dimmer->IsVisible())
        PlaceDimmer(shownCount);
}

std::vector<std::unique_ptr<UIPopupManager::PopupData>> UIPopupManager::TakeSorted(
    num::NamedSet<PopupData*>& requests)
{
    // The requests leave the set before any of them runs, so requests made by callbacks during the
    // run start a fresh set. Removal needs its own loop, as it would disturb the iteration, and
    // passes false because the unique pointers now own the requests.
    std::vector<std::unique_ptr<PopupData>> taken;
    for (const auto& item : requests)
        taken.emplace_back(item.value);
    for (const auto& request : taken)
        requests.Remove(request->name, false);
    // Sequences can repeat: a request held back with 1 may be alone in the set when a new one
    // arrives and also gets 1. The stable sort leaves such a pair in the set's order.
    std::stable_sort(taken.begin(), taken.end(),
                     [](const auto& a, const auto& b) { return a->sequence < b->sequence; });
    return taken;
}

void UIPopupManager::PerformShowRequests()
{
    std::vector<std::unique_ptr<PopupData>> requests = TakeSorted(showRequests);
    // The level is the layer a request must reach to open. With a shown popup on layer 1, a
    // request for layer 0 is held back or dropped and one for layer 1 opens. The start of -1 lets
    // layer 0 through when nothing is shown.
    int32_t level = -1;
    if (layering) {
        for (const auto& popup : popups) {
            if (!IsShown(*popup))
                continue;
            level = std::max(level, popup->layer);
            if (level >= 2)
                break;
        }
    }
    std::vector<std::unique_ptr<PopupData>> waiting;
    for (auto& request : requests) {
        if (layering && request->queueMode != kQueueNever && request->layer < level) {
            if (request->queueMode == kQueueDrop) {
                // Listeners are told that a dropped popup is hidden although it never opened, so
                // one waiting for its end is not left waiting.
                if (UIPopup* popup = FindPopup(request->name, false, true))
                    hidden.Notify(popup);
            } else {
                waiting.push_back(std::move(request));
            }
            continue;
        }
        // Popups opened in this run raise the level too, so order matters: layer 1 then layer 0
        // holds back the second, while layer 0 then layer 1 opens both.
        level = std::max(level, request->layer);
        Open(*request);
    }
    // Held back: they keep their place for a later frame, unless the popup
    // was asked for again meanwhile.
    for (auto& request : waiting) {
        if (!showRequests.Has(request->name)) {
            // The order in which arguments are evaluated is not fixed, so without this copy the
            // name could be read after release() had emptied the pointer.
            const std::string key = request->name;
            showRequests.Add(key, request.release());
        }
    }
}

void UIPopupManager::PerformHideRequests()
{
    for (const auto& request : TakeSorted(hideRequests))
        Close(*request);
}

void UIPopupManager::Open(const PopupData& request)
{
    UIPopup* popup = FindPopup(request.name, false, true);
    if (!popup)
        return;
    ui::UIManager& manager = ui::UIManager::Get();
    if (dimmer && !popup->modeless) {
        if (!dimmer->IsVisible() || dimmer->HasMovers()) {
            // A fade under way goes on from where it stands.
            const float alpha = dimmer->IsVisible() ? math::GetAlpha(dimmer->color) : 0.0f;
            // A dimmer fading out has a hide queued behind the fade; left in place, that would
            // hide it under the new popup. With a full alpha of 0.6 and a fade caught at 0.2, it
            // now climbs from 0.2 to 0.6.
            dimmer->ClearMovers();
            dimmer->SetVisible(true);
            if (request.immediate) {
                dimmer->SetColorRGBA(dimmerColour[0], dimmerColour[1], dimmerColour[2], dimmerColour[3]);
            } else {
                dimmer->SetColorRGBA(dimmerColour[0], dimmerColour[1], dimmerColour[2], alpha);
                ui::UIWidget::StartFade(dimmer, 0.0f, dimmerFadeTime, alpha, dimmerColour[3]);
            }
            dimmer->PrepareTextures();
        }
        // The dimmer goes up first and the popup's Show then raises its own root, which leaves the
        // dimmer right beneath it.
        manager.BringToFront(dimmer);
    }
    if (popup->root)
        popup->root->PrepareTextures();
    popup->Show(request.callback, request.immediate);
    if (request.takeFocus)
        focusPopup = popup;
    ReleaseMouseCapture();
}

void UIPopupManager::Close(const PopupData& request)
{
    UIPopup* popup = FindPopup(request.name, false, false);
    if (!popup || !IsShown(*popup) || popup->root->HasActiveMover())
        return;
    if (dimmer && dimmer->IsVisible()) {
        // Restacking is needed only when the closing popup is the first shown one in the list that
        // uses the dimmer. The search for the next one goes on from there and accepts a modeless
        // popup too.
        const auto first = std::find_if(popups.begin(), popups.end(),
                                        [](const auto& p) { return IsShown(*p) && !p->modeless; });
        if (first != popups.end() && first->get() == popup) {
            const auto next = std::find_if(first + 1, popups.end(), [](const auto& p) { return IsShown(*p); });
            // The dimmer under the next popup; the closing one stays on top
            // while it animates.
            if (next != popups.end()) {
                ui::UIManager& manager = ui::UIManager::Get();
                manager.BringToFront(dimmer);
                manager.BringToFront((*next)->root);
                manager.BringToFront(popup->root);
            }
        }
    }
    popup->Hide(request.callback, request.immediate);
    if (popup == focusPopup)
        focusPopup = nullptr;
    ReleaseMouseCapture();
}

void UIPopupManager::PlaceDimmer(int32_t shownCount)
{
    if (shownCount > 0) {
        ui::UIWidget* target = nullptr;
        // A focus popup that uses the dimmer settles the place. Otherwise the highest such panel
        // does: with indices 4 and 7 the dimmer goes under 7. If only modeless popups are left
        // there is no target, and the dimmer fades out.
        if (focusPopup && !focusPopup->modeless) {
            target = focusPopup->root;
        } else {
            const ui::UIManager& manager = ui::UIManager::Get();
            int32_t topIndex = -1;
            for (const auto& popup : popups) {
                if (!IsShown(*popup) || popup->modeless)
                    continue;
                const int32_t index = manager.PanelIndex(popup->root);
                if (index > topIndex) {
                    topIndex = index;
                    target = popup->root;
                }
            }
        }
        if (target) {
            ui::UIManager::Get().PlaceBelow(dimmer, target);
            return;
        }
    }
    // The fade takes several frames and this runs in each of them; without the test it would start
    // over from full strength every time.
    if (!dimmer->HasMovers())
        FadeOutDimmer();
}

void UIPopupManager::FadeOutDimmer()
{
    dimmer->ClearMovers();
    dimmer->SetColorRGBA(dimmerColour[0], dimmerColour[1], dimmerColour[2], dimmerColour[3]);
    ui::UIWidget::StartFade(dimmer, 0.0f, dimmerFadeTime, dimmerColour[3], 0.0f);
    ui::UIWidget::StartHide(dimmer);
}

void UIPopupManager::ReleaseMouseCapture()
{
    // The manager guards against a release inside the release.
    ui::UIManager& manager = ui::UIManager::Get();
    if (manager.captureWidget)
        manager.ReleaseCapture(nullptr);
}

// --- Closing ----------------------------------------------------------------------------

bool UIPopupManager::CloseTopPopup(bool force, UIPopup** out, bool allowClose)
{
    // With force nothing is closed: the call only tells whether the top popup could be closed and
    // hands it over in out.
    const bool mayClose = !force && (dimmerClicksClose || allowClose);
    UIPopup* candidate = nullptr;
    if (out)
        *out = nullptr;
    if (force || !ui::UIManager::Get().captureWidget) {
        UIPopup* top = focusPopup ? focusPopup : GetTopPopup();
        if (top && top->closable && !IsRootMoving(top))
            candidate = top;
        if (out)
            *out = candidate;
    }
    if (!candidate) {
        if (force)
            return false;
        // With nothing to close, the key still counts as used while a show is waiting or a popup
        // is moving, so the caller does not act on it in the middle of a change.
        return Count(showRequests) > 0 ||
               std::any_of(popups.begin(), popups.end(), [this](const auto& popup) { return IsRootMoving(popup.get()); });
    }
    // A box waiting for its answer without a button to press for it stays.
    if (!candidate->closeWidget &&
        ((promptCallback.IsSet() && SameName(candidate->name, kPromptName)) ||
         ((yesCallback.IsSet() || noCallback.IsSet()) && SameName(candidate->name, kYesNoName))))
        return !force;
    if (mayClose) {
        // The close widget's callback comes first, so the back key gives the same answer as its
        // button. The popup is hidden from here only if the event was not taken.
        if (candidate->closeWidget && candidate->closeWidget->FireEvent(candidate->closeEvent))
            return true;
        HidePopup(candidate->name, FlowCallback(), false);
    }
    return true;
}

void UIPopupManager::HideAll(bool animated, const FlowCallback& callback)
{
    for (const auto& popup : popups) {
        // The instant way sends no hidden notification, and the animated way leaves a popup that
        // is already moving to finish. Waiting show requests are untouched in both and can still
        // open at the next Tick.
        if (!animated)
            popup->HideNow();
        else if (!popup->root || (popup->root->IsVisible() && !popup->root->HasMovers()))
            popup->Hide(callback, false);
    }
    if (dimmer && !animated) {
        dimmer->ClearMovers();
        dimmer->SetVisible(false);
    } else if (dimmer && dimmer->IsVisible()) {
        FadeOutDimmer();
    }
    focusPopup = nullptr;
    ReleaseMouseCapture();
}

void UIPopupManager::RaisePopups()
{
    ui::UIManager& manager = ui::UIManager::Get();
    // Raising a panel reorders the list being walked, so the panels are collected first. Raising
    // them in the order found keeps their order among themselves.
    std::vector<ui::UIWidget*> raised;
    for (ui::UIWidget* panel : manager.panels) {
        if (panel->IsVisible()) {
            if (panel == dimmer || FindPopupByRoot(panel))
                raised.push_back(panel);
        } else if (showRequests.Count() > 0) {
            for (const auto& item : showRequests) {
                const std::string& requested = item.value->name;
                if (SameName(panel->GetName(), requested) || SameName(panel->GetName(), "ui/" + requested + ".ui")) {
                    raised.push_back(panel);
                    break;
                }
            }
        }
    }
    for (ui::UIWidget* panel : raised)
        manager.BringToFront(panel);
}

// --- The dimmer and the buttons ----------------------------------------------------

void UIPopupManager::SetDimmer(const std::string& file, bool clicksClose, float fadeTime)
{
    if (dimmer)
        return;
    ui::UIWidget* panel = ui::UIManager::Get().LoadPanel(file);
    if (!panel)
        return;
    dimmerFadeTime = fadeTime;
    dimmerClicksClose = clicksClose;
    dimmer = panel;
    // The colour from the layout is kept as the dimmer's full strength, the target of each fade
    // in, because fading changes the widget's own colour.
    const math::Vec4 colour = math::ToRGBA(panel->color);
    dimmerColour[0] = colour.x;
    dimmerColour[1] = colour.y;
    dimmerColour[2] = colour.z;
    dimmerColour[3] = colour.w;
    panel->SetVisible(false);
    if (panel->HasStateImage(ui::UIWidget::kSpriteOff))
        panel->blockAll = true;
    if (clicksClose)
        for (int32_t event : {ui::kEventLmbClick, ui::kEventRmbClick, ui::kEventLmbRelease, ui::kEventRmbRelease})
            panel->SetEventCallback<&UIPopupManager::OnDimmerEvent>(event, this);
}

void UIPopupManager::OnDimmerEvent(int32_t event, ui::UIWidget* /*widget*/)
{
    if (event == ui::kEventLmbRelease && dimmerClicksClose)
        CloseTopPopup(false, nullptr, false);
}

void UIPopupManager::RegisterPopupButton(ui::UIWidget* button, const std::string& popupName,
                                         const FlowCallback& click, const FlowCallback& result)
{
    if (!button)
        return;
    for (const auto& record : buttons) {
        if (record->button == button) {
            LOG_MSG(util::MSG_ERROR, "ui_popup") << "There's already a popup registered for " << button->GetName();
            return;
        }
    }
    buttons.push_back(std::make_unique<PopupButton>(PopupButton{popupName, button, click, result}));
    button->SetEventCallback<&UIPopupManager::OnPopupButton>(ui::kEventLmbRelease, this);
}

void UIPopupManager::OnPopupButton(int32_t /*event*/, ui::UIWidget* widget)
{
    const auto record = std::find_if(buttons.begin(), buttons.end(),
                                     [widget](const auto& entry) { return entry->button == widget; });
    if (record == buttons.end())
        return;
    // The click may change the records: what the request needs is copied.
    const PopupButton pressed = **record;
    if (pressed.click.IsSet())
        pressed.click(nullptr);
    ShowPopup(pressed.popup, pressed.result, false, false);
}

// --- Counts and navigation -------------------------------------------------------------

int32_t UIPopupManager::CountVisible(bool includePending, int32_t* modeless) const
{
    // Two shown popups, one of them modeless, and three queued shows give 5 with includePending,
    // while modeless receives 1: waiting requests are not split by kind.
    int32_t count = 0;
    int32_t withoutDimmer = 0;
    for (const auto& popup : popups) {
        if (!IsShown(*popup))
            continue;
        ++count;
        withoutDimmer += popup->modeless ? 1 : 0;
    }
    if (modeless)
        *modeless = withoutDimmer;
    return count + (includePending ? Count(showRequests) : 0);
}

int32_t UIPopupManager::CountAnimating(bool includePending, int32_t* modeless) const
{
    int32_t count = 0;
    int32_t withoutDimmer = 0;
    for (const auto& popup : popups) {
        if (!IsRootMoving(popup.get()))
            continue;
        ++count;
        withoutDimmer += popup->modeless ? 1 : 0;
    }
    if (modeless)
        *modeless = withoutDimmer;
    return count + (includePending ? Count(showRequests) : 0);
}

int32_t UIPopupManager::CountVisibleModal() const
{
    return static_cast<int32_t>(
        std::count_if(popups.begin(), popups.end(), [](const auto& popup) { return IsShown(*popup) && popup->modal; }));
}

void UIPopupManager::ForwardNavigation(int32_t horizontal, int32_t vertical, int32_t action)
{
    // The list order decides here, not the focus popup: the first shown entry gets the input and
    // the rest get none.
    for (const auto& popup : popups) {
        if (IsShown(*popup)) {
            popup->Navigate(horizontal, vertical, action);
            return;
        }
    }
}

// --- Widgets that go ------------------------------------------------------------------

void UIPopupManager::OnWidgetDestroyed(ui::UIWidget* widget, void* self, void* /*user*/)
{
    static_cast<UIPopupManager*>(self)->Forget(widget);
}

void UIPopupManager::Forget(const ui::UIWidget* widget)
{
    if (dimmer == widget)
        dimmer = nullptr;
    for (ui::UIWidget** slot : {&yesButton, &noButton, &yesText, &noText})
        if (*slot == widget)
            *slot = nullptr;
    std::erase_if(buttons, [widget](const auto& record) { return record->button == widget; });
    for (auto it = popups.begin(); it != popups.end();) {
        UIPopup& popup = **it;
        if (popup.root != widget) {
            // A widget inside a panel can go before the panel does. Its pointers are dropped, or
            // the next Navigate or SetHighlighted would use a dead widget. The popup stays
            // closable, so the back key can still hide it.
            std::erase(popup.navigation, widget);
            std::erase(popup.highlighted, widget);
            if (popup.closeWidget == widget)
                popup.closeWidget = nullptr;
            ++it;
            continue;
        }
        // Its panel is gone: a later request loads the layout again.
        showRequests.Remove(popup.name, true);
        // Requests are filed by name, so they are removed while the popup still holds it. Erasing
        // the popup then ends every pointer to it, which is why the focus is cleared before.
        hideRequests.Remove(popup.name, true);
        if (focusPopup == &popup)
            focusPopup = nullptr;
        it = popups.erase(it);
    }
}

} // namespace gameflow
